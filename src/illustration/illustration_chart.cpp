#include "illustration/illustration_chart.h"

#include <QBuffer>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace Illustration {

namespace {

// A round upper bound for the money axis, a little above the largest value.
double niceCeiling(double v) {
    if (v <= 0) return 1.0;
    const double power = std::pow(10.0, std::floor(std::log10(v)));
    for (double step : {1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0})
        if (step * power >= v) return step * power;
    return 10 * power;
}

QLineSeries* series(const QString& name, const QColor& colour, qreal width) {
    auto* s = new QLineSeries;
    s->setName(name);
    QPen pen(colour);
    pen.setWidthF(width);
    s->setPen(pen);
    return s;
}

}  // namespace

QChart* MakeChart(const PlanIllustration& plan) {
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("利益演示（现金价值为示例数据）"));
    QLineSeries* premiums = series(QStringLiteral("累计保费"), QColor(0xC0, 0x50, 0x20), 2.5);
    QLineSeries* death = series(QStringLiteral("身故保险金"), QColor(0x1F, 0x4E, 0x79), 2.5);
    QLineSeries* back = series(QStringLiteral("累计生存给付+现金价值"), QColor(0x38, 0x8E, 0x3C), 2.5);
    double top = 0;
    for (const YearRow& r : plan.rows) {
        premiums->append(r.age, r.cumulativePremium);
        death->append(r.age, r.deathBenefit);
        const double given = r.cumulativeSurvival + r.cashValue;
        back->append(r.age, given);
        top = std::max({top, r.cumulativePremium, r.deathBenefit, given});
    }
    for (QLineSeries* s : {premiums, death, back}) chart->addSeries(s);

    auto* ages = new QValueAxis;
    ages->setTitleText(QStringLiteral("年龄（岁）"));
    ages->setLabelFormat(QStringLiteral("%d"));
    const int first = plan.rows.isEmpty() ? plan.issueAge : plan.rows.first().age;
    const int last = plan.rows.isEmpty() ? plan.issueAge + 1 : std::max(plan.rows.last().age, first + 1);
    ages->setRange(first, last);
    // Ticks on round ages: every 5 years, every 10 over a long span.
    ages->setTickType(QValueAxis::TicksDynamic);
    ages->setTickInterval(last - first > 40 ? 10 : last - first > 10 ? 5 : 1);
    ages->setTickAnchor(0);
    auto* money = new QValueAxis;
    money->setTitleText(QStringLiteral("金额（元）"));
    money->setLabelFormat(QStringLiteral("%.0f"));
    money->setRange(0, niceCeiling(top * 1.05));  // no line on the frame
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

QByteArray ChartPicture(const PlanIllustration& plan, const QSize& pixels) {
    QGraphicsScene scene;
    QChart* chart = MakeChart(plan);
    scene.addItem(chart);  // the scene owns it now
    chart->setAnimationOptions(QChart::NoAnimation);
    // Type sized for print: the picture is scaled down to 16 cm in the proposal.
    QFont font = chart->font();
    font.setPixelSize(std::max(12, pixels.height() / 30));
    chart->setTitleFont([&] { QFont f = font; f.setBold(true); f.setPixelSize(font.pixelSize() * 5 / 4); return f; }());
    chart->legend()->setFont(font);
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsFont(font);
        axis->setTitleFont(font);
    }
    chart->resize(pixels);
    // Without a view nothing lays the chart out: do it now, at the final size and type.
    if (QGraphicsLayout* layout = chart->layout()) {
        layout->invalidate();
        layout->activate();
    }
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)), chart->geometry());
    }
    QByteArray picture;
    QBuffer buffer(&picture);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 92);
    return picture;
}

QByteArray ProposalChartPicture(const PlanIllustration& plan) { return ChartPicture(plan, QSize(1600, 800)); }

}  // namespace Illustration
