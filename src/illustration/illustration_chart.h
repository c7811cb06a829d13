#pragma once
// The illustration's chart in the plan form's window: the lines of chart_lines.h by age, drawn
// with the charting widgets. The proposal writes the same lines as a chart part of its own.
#include "illustration/illustration.h"

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

namespace Illustration {

// A new chart (the caller owns it) for a window.
QChart* MakeChart(const PlanIllustration& plan);

}  // namespace Illustration
