/*
 * Reduces one finished Pango layout to each paragraph's total width and its lowest and tallest
 * runs, then bounds from these how low the text can get in another column, without laying it out
 * again.
 */
#include "kit/least_text_height.h"

#include <algorithm>
#include <climits>

std::vector<ParagraphExtent> ParagraphExtents(PangoLayout* layout) {
    std::vector<ParagraphExtent> paragraphs;
    for (GSList* l = pango_layout_get_lines_readonly(layout); l != nullptr; l = l->next) {
        auto* line = static_cast<PangoLayoutLine*>(l->data);
        if (line->is_paragraph_start || paragraphs.empty()) paragraphs.emplace_back();
        ParagraphExtent& paragraph = paragraphs.back();
        PangoRectangle lineBox;
        pango_layout_line_get_extents(line, nullptr, &lineBox);
        paragraph.width += lineBox.width;
        if (line->runs == nullptr && paragraph.empty) paragraph.lowestLine = lineBox.height;
        for (GSList* r = line->runs; r != nullptr; r = r->next) {
            const auto* run = static_cast<PangoLayoutRun*>(r->data);
            PangoRectangle runBox;
            pango_glyph_string_extents(run->glyphs, run->item->analysis.font, nullptr, &runBox);
            // Taken by run, not by line, since another wrapping may leave the lowest run alone on
            // a line.
            paragraph.lowestLine = paragraph.empty ? runBox.height : std::min(paragraph.lowestLine, runBox.height);
            paragraph.widestBreak = std::max(paragraph.widestBreak, runBox.height);
            paragraph.empty = false;
        }
    }
    return paragraphs;
}

long long LeastTextHeight(const std::vector<ParagraphExtent>& paragraphs, int width) {
    long long height = 0;
    for (const ParagraphExtent& paragraph : paragraphs) {
        const long long perLine = static_cast<long long>(width) + paragraph.widestBreak;
        // Rounded up to whole lines: a width of 250 in a column of 100 with a widest break of 10
        // gives 359 / 110 = 3. Runs of no width still take one line.
        const long long lines = paragraph.empty ? 1 : std::max(1LL, (paragraph.width + perLine - 1) / perLine);
        height += lines * paragraph.lowestLine;
    }
    return height;
}
