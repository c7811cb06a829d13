/*
 * Shows a borderless, always-on-top start-up window of fixed size, centred on the primary screen,
 * whose whole picture comes from paintArtwork. paintEvent hands its painter to that static method,
 * which any other painter can also use on the same 399 x 258 grid.
 */
#include "app/splash.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

TSplashFm::TSplashFm()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setFixedSize(399, 258);
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->geometry();
        // The screen's origin is added so that a primary screen not at (0, 0) is still centred; a
        // 1920 x 1080 screen at the origin gives (760, 411) by integer division.
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
}

void TSplashFm::paintArtwork(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 258);
    sky.setColorAt(0, QColor(15, 127, 207));
    sky.setColorAt(1, QColor(151, 174, 216));
    p.fillRect(QRect(0, 0, 399, 258), sky);
    // An umbrella over a family of three circles: protection.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    QPainterPath canopy;
    canopy.moveTo(40, 120);
    // Half of the 140 x 140 circle boxed at (40, 50): the arc starts at 180 degrees (the left
    // point, 40,120), sweeps 180 degrees clockwise over the top to (180, 120), and its chord then
    // closes the dome.
    canopy.arcTo(40, 50, 140, 140, 180, -180);
    canopy.closeSubpath();
    p.drawPath(canopy);
    p.setPen(QPen(QColor(255, 255, 255, 230), 4));
    p.drawLine(110, 120, 110, 190);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(232, 228, 200));
    p.drawEllipse(QPointF(85, 160), 13, 13);
    p.drawEllipse(QPointF(135, 160), 13, 13);
    p.drawEllipse(QPointF(110, 172), 9, 9);

    p.setPen(Qt::white);
    QFont title("Noto Sans CJK SC", 28, QFont::Bold);
    p.setFont(title);
    p.drawText(QRect(190, 60, 200, 50), Qt::AlignLeft | Qt::AlignVCenter, "Tovanel");
    QFont sub("Noto Sans CJK SC", 13);
    p.setFont(sub);
    p.drawText(QRect(190, 110, 200, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("保险计划书制作系统"));
    QFont small("Noto Sans CJK SC", 9);
    p.setFont(small);
    p.drawText(QRect(190, 140, 200, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("版本 2.0"));
    p.setPen(QColor(20, 40, 80));
    p.drawText(QRect(10, 228, 379, 20), Qt::AlignCenter, QStringLiteral("正在启动，请稍候……"));
}

void TSplashFm::paintEvent(QPaintEvent*) {
    // Painted anew rather than from a stored picture, so it is sharp at any screen scale.
    QPainter p(this);
    paintArtwork(p);
}
