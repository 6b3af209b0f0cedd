// The font the kit's text is set in, and whether it can be.
#pragma once

// The family Pango is asked for; the package that brings it.
constexpr const char* KitFontFamily = "DejaVu Sans";
constexpr const char* KitFontPackage = "fonts-dejavu-core";

// Throws StepError, naming the family and its package, unless the font
// that the family resolves to has a glyph for every character of the kit's
// text (an empty font configuration resolves to nothing, and the PDF would
// have no text at all). Then sets Pango's default font map to 72 dpi, the
// resolution of all the kit's layouts, so that their fonts are looked up
// once and not once more for the map's own resolution.
void RequireKitFont();
