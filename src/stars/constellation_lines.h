// The constellation figures ("STERNB.LIN") drawn between the stars.
#pragma once

#include "stars/star_catalogue.h"

void DrawConstellationLines(const StarTable& stars);
