// The instruction page's text, in German, for the chart settings of the
// set: what to print and how, what to cut along, how to stack, set and read
// the planisphere. Pango markup in UTF-8 (the PDF's text encoding; the rest
// of the program speaks Windows-1252).
#pragma once

#include <string>

#include "kit/kit_picture.h"

// "50° n.B.", without the padding of the sheets' labels.
std::string KitLatitudeText();

std::string KitTitle();
std::string InstructionMarkup();
// The caption under the picture of the assembled planisphere.
std::string PictureCaption(const KitMoment& moment);
