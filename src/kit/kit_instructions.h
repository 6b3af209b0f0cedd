// The instruction page's text, in German, for the chart settings of the
// set: what to print and how, what to cut along, how to stack, set and read
// the planisphere. Pango markup in UTF-8 (the PDF's text encoding; the rest
// of the program speaks Windows-1252).
#pragma once

#include <string>

#include "chart/star_chart.h"
#include "kit/kit_picture.h"

// "50° n.B.", without the padding of the sheets' labels.
std::string KitLatitudeText(const StarChart& chart);

std::string KitTitle(const StarChart& chart);
std::string InstructionMarkup(const StarChart& chart);
// The caption under the picture of the assembled planisphere.
std::string PictureCaption(const StarChart& chart, const KitMoment& moment);
