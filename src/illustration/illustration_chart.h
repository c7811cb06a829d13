#pragma once
// The illustration's chart: cumulative premiums against the death benefit and against what the
// policies have given back (cumulative survival payments plus the cash value), by age.
#include "illustration/illustration.h"

#include <QByteArray>
#include <QSize>

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

namespace Illustration {

// A new chart (the caller owns it) for a window or a picture.
QChart* MakeChart(const PlanIllustration& plan);

// The chart drawn as a JPEG picture of the given size in pixels, for the proposal. Needs a
// QApplication. JPEG because a chart is drawn for every proposal: it encodes in a tenth of a
// PNG's time, and at print size its edges look the same.
QByteArray ChartPicture(const PlanIllustration& plan, const QSize& pixels);

// The chart for the proposal: 1600 × 800 pixels, printed 16 cm wide.
QByteArray ProposalChartPicture(const PlanIllustration& plan);

}  // namespace Illustration
