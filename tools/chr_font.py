"""Writer of stroke fonts in the BGI ".CHR" layout that sternkarte reads.

Layout: a 128-byte text header, then at 128 the font header ('+', the
character count, the first code, the start of the stroke data counted from
128, capital height, baseline distance, descender), the offset table at 144,
the width table, and the stroke commands: two bytes (x, y), each a 7-bit
two's-complement coordinate with an operation bit in bit 7. Bit 7 of both
bytes set draws to the point; bit 7 of x only moves to it; two zero bytes end
the character.
"""

import struct

HEADER_SIZE = 128
FONT_HEADER_SIZE = 16
OFFSET_TABLE_POS = HEADER_SIZE + FONT_HEADER_SIZE
END_MARK = b"\x00\x00"


def _coordinate(value):
    if not -64 <= value <= 63:
        raise ValueError("coordinate %d does not fit 7 bits" % value)
    return value & 0x7F


def encode_point(x, y, pen_down):
    return bytes([0x80 | _coordinate(x), (0x80 if pen_down else 0) | _coordinate(y)])


def encode_glyph(glyph):
    """Stroke commands of a glyph: each stroke from a move, then a pen-up
    point at the advance, so that the reader (which advances by the largest
    x it meets) steps by the advance, and the end mark."""
    out = bytearray()
    for stroke in glyph.strokes:
        out += encode_point(*stroke[0], pen_down=False)
        for point in stroke[1:]:
            out += encode_point(*point, pen_down=True)
    out += encode_point(glyph.advance, 0, pen_down=False)
    return bytes(out + END_MARK)


def _text_header(description, name, data_size):
    text = b"PK\x08\x08" + description.encode("ascii") + b"\x1a"
    fields = struct.pack("<H4sHBB", HEADER_SIZE, name.encode("ascii"), data_size, 1, 0)
    header = text + fields
    if len(header) > HEADER_SIZE:
        raise ValueError("description too long for the header")
    return header.ljust(HEADER_SIZE, b"\x00")


def build_font(glyphs, first_char, char_count, cap_height, descender, description, name):
    """The file as bytes. glyphs maps a code to its glyph; a code without a
    glyph gets only the end mark (it draws nothing and does not advance)."""
    strokes = bytearray(END_MARK)  # shared by every code without a glyph
    offsets, widths = [], []
    for code in range(first_char, first_char + char_count):
        glyph = glyphs.get(code)
        if glyph is None:
            offsets.append(0)
            widths.append(0)
        else:
            offsets.append(len(strokes))
            widths.append(glyph.advance)
            strokes += encode_glyph(glyph)
    tables = struct.pack("<%dH" % char_count, *offsets) + bytes(widths)
    stroke_pos = OFFSET_TABLE_POS + len(tables)
    font_header = struct.pack("<cHBBHBBBb5x", b"+", char_count, 0, first_char,
                              stroke_pos - HEADER_SIZE, 0, cap_height, 0, descender)
    body = font_header + tables + bytes(strokes)
    return _text_header(description, name, len(body)) + body
