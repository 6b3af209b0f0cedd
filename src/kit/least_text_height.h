// How low a text laid out with Pango can be in another column, from one
// layout of it: the instruction page tries fewer sizes with it.
#pragma once

#include <pango/pango.h>

#include <vector>

// A paragraph of a layout wrapped at words, in Pango units.
struct ParagraphExtent {
    long long width = 0;   // its lines' widths added up, the spaces where they break left out
    int lowestLine = 0;    // the lowest any line of it can be: its lowest run, or its line when it is empty
    int widestBreak = 0;   // more than a break's space and any kerning lost there: its tallest run
    bool empty = true;     // no runs: one line, whatever the column
};

// The layout's paragraphs, from its lines.
std::vector<ParagraphExtent> ParagraphExtents(PangoLayout* layout);

// A height the paragraphs cannot go below, wrapped at words to a column
// `width` wide (Pango units), at any width: a paragraph's lines, each no
// wider than the column but for the space where it breaks, hold all of its
// width, so it takes at least its width over the column and a break's
// space, in whole lines, each at least its lowest line high.
long long LeastTextHeight(const std::vector<ParagraphExtent>& paragraphs, int width);
