#pragma once
// What the illustration's chart shows, alike in the plan form's window and the proposal: three
// lines by age (cumulative premiums, the death benefit, and what the policies have given back:
// cumulative survival payments plus the cash value), and the axes' ranges.
#include "illustration/illustration.h"

#include <QString>
#include <array>

namespace Illustration {

struct ChartLine {
    const char* name;    // the legend's text (UTF-8)
    const char* colour;  // RRGGBB
    double (*value)(const YearRow& row);
};
const std::array<ChartLine, 3>& ChartLines();

QString ChartTitle();
QString ChartAgeTitle();
QString ChartMoneyTitle();

struct ChartAxes {
    int firstAge = 0;
    int lastAge = 1;
    int ageStep = 1;      // ticks on round ages: every 5 years, every 10 over a long span
    double moneyTop = 1;  // a round bound a little above the largest value: no line on the frame
};
ChartAxes ChartAxesOf(const PlanIllustration& plan);

}  // namespace Illustration
