// The question sequence: asks every question of a chart into Chart and
// Answers, proposing the last answers.
#pragma once

void AskChartSettings();
