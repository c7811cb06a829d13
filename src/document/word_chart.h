#pragma once
// The proposal's benefit chart as a chart the word processor draws itself (a DrawingML chart
// part): the lines of illustration/chart_lines.h by age. The figures travel in the part's caches, so no workbook is embedded and no
// picture is drawn here: writing a proposal needs no GUI.
#include "illustration/illustration.h"

#include <QByteArray>
#include <QString>

class ZipArchive;

namespace WordChart {

// The chart part (c:chartSpace) for the plan's rows: every year, to the fen.
QByteArray ChartPart(const Illustration::PlanIllustration& plan);

// Adds the chart part to the package under word/charts/, with its relationship from the main
// part and its content type. Returns the relationship id; empty when the package's relationships
// or content types cannot be read or written.
QString AddChartPart(ZipArchive& zip, const QByteArray& chartPart);

}  // namespace WordChart
