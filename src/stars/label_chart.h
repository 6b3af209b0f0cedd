// The chart the placer of names works on, as the sheets are drawn: the
// projection of the chart's disc (turned with a set chart), the disc's edge,
// the limit and the star symbols' sizes.
#pragma once

#include "chart/star_chart.h"
#include "stars/label_placer.h"

LabelChart ChartAsDrawn(const StarChart& sky);
