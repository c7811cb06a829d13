/*
 * Builds the benefit chart's content from a plan's yearly rows: a fixed table of three lines, each
 * with legend text, colour and a per-row value, plus the axis ranges. ChartAxesOf reads every row
 * through each line's value, so the money axis covers all three.
 */
#include "illustration/chart_lines.h"

#include <algorithm>
#include <cmath>

namespace Illustration {

namespace {

// Rounds v up to the first of 1, 1.2, …, 10 times its power of ten that reaches it, e.g. 3700 →
// 4000; zero or negative gives 1.
double niceCeiling(double v) {
    if (v <= 0) return 1.0;
    const double power = std::pow(10.0, std::floor(std::log10(v)));
    for (double step : {1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0}) {
        if (step * power >= v) return step * power;
    }
    return 10 * power;
}

}  // namespace

const std::array<ChartLine, 3>& ChartLines() {
    static const std::array<ChartLine, 3> lines = {{
        {"累计保费", "C05020", [](const YearRow& r) { return r.cumulativePremium; }},
        {"身故保险金", "1F4E79", [](const YearRow& r) { return r.deathBenefit; }},
        {"累计生存给付+现金价值", "388E3C", [](const YearRow& r) { return r.cumulativeSurvival + r.cashValue; }},
    }};
    return lines;
}

QString ChartTitle() { return QStringLiteral("利益演示（现金价值为示例数据）"); }
QString ChartAgeTitle() { return QStringLiteral("年龄（岁）"); }
QString ChartMoneyTitle() { return QStringLiteral("金额（元）"); }

ChartAxes ChartAxesOf(const PlanIllustration& plan) {
    ChartAxes a;
    a.firstAge = plan.rows.isEmpty() ? plan.issueAge : plan.rows.first().age;
    // With no rows the age axis spans issueAge to issueAge + 1, and lastAge stays above firstAge,
    // so the span is never zero.
    a.lastAge = plan.rows.isEmpty() ? plan.issueAge + 1 : std::max(plan.rows.last().age, a.firstAge + 1);
    // A span of 30 years gives ticks every 5, 45 every 10, 8 every year.
    a.ageStep = a.lastAge - a.firstAge > 40 ? 10 : a.lastAge - a.firstAge > 10 ? 5 : 1;
    double top = 0;
    for (const YearRow& r : plan.rows) {
        for (const ChartLine& l : ChartLines()) top = std::max(top, l.value(r));
    }
    // 5% headroom: a top of 950000 becomes 997500, then 1000000.
    a.moneyTop = niceCeiling(top * 1.05);
    return a;
}

}  // namespace Illustration
