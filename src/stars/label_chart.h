// The chart the placer of names works on, as the sheets are drawn: the
// projection of Sky and Chart (turned with a set chart), the disc's edge,
// the limit and the star symbols' sizes.
#pragma once

#include "stars/label_placer.h"

LabelChart ChartAsDrawn();
