#include "illustration/illustration_chart.h"

#include "illustration/chart_lines.h"

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

namespace Illustration {

QChart* MakeChart(const PlanIllustration& plan) {
    auto* chart = new QChart;
    chart->setTitle(ChartTitle());
    for (const ChartLine& line : ChartLines()) {
        auto* s = new QLineSeries;
        s->setName(QString::fromUtf8(line.name));
        QPen pen(QColor(QStringLiteral("#") + QString::fromLatin1(line.colour)));
        pen.setWidthF(2.5);
        s->setPen(pen);
        for (const YearRow& r : plan.rows) s->append(r.age, line.value(r));
        chart->addSeries(s);
    }

    const ChartAxes range = ChartAxesOf(plan);
    auto* ages = new QValueAxis;
    ages->setTitleText(ChartAgeTitle());
    ages->setLabelFormat(QStringLiteral("%d"));
    ages->setRange(range.firstAge, range.lastAge);
    ages->setTickType(QValueAxis::TicksDynamic);
    ages->setTickInterval(range.ageStep);
    ages->setTickAnchor(0);
    auto* money = new QValueAxis;
    money->setTitleText(ChartMoneyTitle());
    money->setLabelFormat(QStringLiteral("%.0f"));
    money->setRange(0, range.moneyTop);
    money->setTickCount(6);
    chart->addAxis(ages, Qt::AlignBottom);
    chart->addAxis(money, Qt::AlignLeft);
    for (QAbstractSeries* s : chart->series()) {
        s->attachAxis(ages);
        s->attachAxis(money);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

}  // namespace Illustration
