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

// The chart drawn as a JPEG picture of the given size in pixels. Needs a QApplication. The
// proposal no longer carries it (its chart is a chart part, document/word_chart.h); the
// illustration benchmark still times the drawing.
QByteArray ChartPicture(const PlanIllustration& plan, const QSize& pixels);

// The picture at the size the proposal once printed: 1600 × 800 pixels.
QByteArray ProposalChartPicture(const PlanIllustration& plan);

}  // namespace Illustration
