#include "app/pictures.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Every picture is drawn on a 24 x 24 grid; selected tells a tree node's second look.
using Drawing = void (*)(QPainter& p, bool selected);

class PaintedIconEngine : public QIconEngine {
public:
    explicit PaintedIconEngine(Drawing draw) : draw_(draw) {}

    void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        if (mode == QIcon::Disabled) p->setOpacity(p->opacity() * 0.35);
        p->translate(rect.topLeft());
        p->scale(rect.width() / 24.0, rect.height() / 24.0);
        draw_(*p, mode == QIcon::Selected);
        p->restore();
    }

    // Asked for in device pixels, so a high-resolution screen gets a picture of its own size.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            paint(&p, QRect(QPoint(0, 0), size), mode, state);
        }
        return QPixmap::fromImage(image);
    }

    QIconEngine* clone() const override { return new PaintedIconEngine(draw_); }

private:
    Drawing draw_;
};

QIcon painted(Drawing draw) { return QIcon(new PaintedIconEngine(draw)); }

QPen outline(const QColor& c, qreal width = 1.0) {
    QPen pen(c, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void page(QPainter& p, const QRectF& r, const QColor& lines) {
    const qreal fold = r.width() * 0.3;
    QPainterPath sheet;
    sheet.moveTo(r.left(), r.top());
    sheet.lineTo(r.right() - fold, r.top());
    sheet.lineTo(r.right(), r.top() + fold);
    sheet.lineTo(r.right(), r.bottom());
    sheet.lineTo(r.left(), r.bottom());
    sheet.closeSubpath();
    p.setPen(outline(QColor(70, 90, 130)));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    p.setBrush(QColor(205, 215, 235));
    p.drawPolygon(QPolygonF({QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold),
                             QPointF(r.right(), r.top() + fold)}));
    p.setPen(outline(lines, 1.2));
    for (qreal y = r.top() + fold + 2.5; y < r.bottom() - 2; y += 3)
        p.drawLine(QPointF(r.left() + 2.5, y), QPointF(r.right() - 2.5, y));
}

void folder(QPainter& p, bool open) {
    const QColor back(220, 165, 45), front(250, 205, 90), edge(160, 110, 20);
    QPainterPath body;
    body.moveTo(2, 3.5);
    body.lineTo(9, 3.5);
    body.lineTo(11, 6);
    body.lineTo(21, 6);
    body.lineTo(21, 21);
    body.lineTo(2, 21);
    body.closeSubpath();
    p.setPen(outline(edge));
    p.setBrush(back);
    p.drawPath(body);
    if (open) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5, 3, 13, 9));
        p.setBrush(front);
        p.drawPolygon(QPolygonF({QPointF(2, 21), QPointF(5.5, 10), QPointF(23, 10), QPointF(19.5, 21)}));
    } else {
        p.setBrush(front);
        p.drawRect(QRectF(2, 9, 19, 12));
    }
}

void drawNew(QPainter& p, bool) {
    page(p, QRectF(4, 2, 14, 19), QColor(150, 180, 225));
    p.setPen(outline(QColor(30, 120, 50)));
    p.setBrush(QColor(60, 170, 80));
    p.drawEllipse(QPointF(17.5, 17.5), 5, 5);
    p.setPen(outline(Qt::white, 1.8));
    p.drawLine(QPointF(17.5, 14.5), QPointF(17.5, 20.5));
    p.drawLine(QPointF(14.5, 17.5), QPointF(20.5, 17.5));
}

void drawOpen(QPainter& p, bool) { folder(p, true); }

void drawSave(QPainter& p, bool) {
    p.setPen(outline(QColor(20, 60, 130)));
    p.setBrush(QColor(45, 105, 195));
    p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
    p.setBrush(QColor(225, 230, 240));
    p.drawRect(QRectF(6.5, 3, 11, 7));
    p.setBrush(QColor(45, 105, 195));
    p.drawRect(QRectF(14, 4.5, 2.2, 4));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 13, 12, 8));
    p.setPen(outline(QColor(150, 170, 210), 1.0));
    p.drawLine(QPointF(8, 15.5), QPointF(16, 15.5));
    p.drawLine(QPointF(8, 18.2), QPointF(16, 18.2));
}

void drawSetup(QPainter& p, bool) {
    QPainterPath gear;
    gear.addEllipse(QPointF(12, 12), 7.2, 7.2);
    for (int i = 0; i < 8; ++i) {
        QPainterPath tooth;
        tooth.addRoundedRect(QRectF(-2.2, -10.5, 4.4, 5), 0.8, 0.8);
        QTransform t;
        t.translate(12, 12);
        t.rotate(i * 45.0);
        gear = gear.united(t.map(tooth));
    }
    QPainterPath hole;
    hole.addEllipse(QPointF(12, 12), 3, 3);
    p.setPen(outline(QColor(55, 70, 100)));
    p.setBrush(QColor(120, 140, 175));
    p.drawPath(gear.subtracted(hole));
}

void drawTools(QPainter& p, bool) {
    p.setPen(outline(QColor(30, 35, 50)));
    p.setBrush(QColor(70, 80, 105));
    p.drawRoundedRect(QRectF(4, 2, 16, 20), 2, 2);
    p.setBrush(QColor(205, 235, 205));
    p.drawRect(QRectF(6.5, 4.5, 11, 4.5));
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const bool equals = row == 2 && col == 2;
            p.setBrush(equals ? QColor(245, 150, 50) : QColor(220, 225, 235));
            p.drawRoundedRect(QRectF(6.5 + col * 4, 11 + row * 3.6, 3, 2.6), 0.6, 0.6);
        }
}

void drawInfo(QPainter& p, bool) {
    QRadialGradient sea(QPointF(9.5, 8.5), 11);
    sea.setColorAt(0, QColor(120, 190, 245));
    sea.setColorAt(1, QColor(30, 105, 190));
    p.setPen(outline(QColor(20, 75, 150)));
    p.setBrush(sea);
    p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
    p.setPen(outline(QColor(255, 255, 255, 200), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12, 12), 4.2, 9.5);
    p.drawLine(QPointF(12, 2.5), QPointF(12, 21.5));
    p.drawLine(QPointF(2.5, 12), QPointF(21.5, 12));
    p.drawLine(QPointF(4, 7.2), QPointF(20, 7.2));
    p.drawLine(QPointF(4, 16.8), QPointF(20, 16.8));
}

void drawLibrary(QPainter& p, bool) {
    const struct {
        QRectF r;
        QColor c;
    } books[] = {{QRectF(3, 5, 5, 16), QColor(200, 70, 60)},
                 {QRectF(8.5, 7, 4.5, 14), QColor(70, 150, 90)},
                 {QRectF(13.5, 3, 5, 18), QColor(60, 110, 190)}};
    for (const auto& b : books) {
        p.setPen(outline(b.c.darker(150)));
        p.setBrush(b.c);
        p.drawRect(b.r);
        p.setPen(outline(QColor(255, 255, 255, 170), 1.0));
        p.drawLine(QPointF(b.r.left() + 1, b.r.top() + 2.5), QPointF(b.r.right() - 1, b.r.top() + 2.5));
        p.drawLine(QPointF(b.r.left() + 1, b.r.bottom() - 2.5), QPointF(b.r.right() - 1, b.r.bottom() - 2.5));
    }
    p.setPen(outline(QColor(120, 85, 50), 1.6));
    p.drawLine(QPointF(1.5, 21.5), QPointF(22.5, 21.5));
    // A fourth book leaning on the others.
    p.save();
    p.translate(19, 21);
    p.rotate(-18);
    p.setPen(outline(QColor(150, 120, 40)));
    p.setBrush(QColor(225, 185, 70));
    p.drawRect(QRectF(0, -15, 4, 15));
    p.restore();
}

void drawExit(QPainter& p, bool) {
    p.setPen(outline(QColor(95, 60, 30)));
    p.setBrush(QColor(165, 110, 65));
    p.drawRect(QRectF(4, 3, 10, 18));
    p.setBrush(QColor(250, 215, 110));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(11.8, 12.5), 1.1, 1.1);
    p.setPen(outline(QColor(205, 45, 45), 2.2));
    p.drawLine(QPointF(12.5, 12), QPointF(21, 12));
    p.setPen(outline(QColor(205, 45, 45), 1.0));
    p.setBrush(QColor(205, 45, 45));
    p.drawPolygon(QPolygonF({QPointF(17.5, 7.5), QPointF(22.5, 12), QPointF(17.5, 16.5)}));
}

// Two arrows going opposite ways: one insurer for another.
void drawSwitch(QPainter& p, bool) {
    const QColor blue(40, 110, 200), green(60, 150, 70);
    p.setPen(outline(blue, 2.2));
    p.drawLine(QPointF(3, 7.5), QPointF(17, 7.5));
    p.setPen(outline(blue));
    p.setBrush(blue);
    p.drawPolygon(QPolygonF({QPointF(16, 3), QPointF(21.5, 7.5), QPointF(16, 12)}));
    p.setPen(outline(green, 2.2));
    p.drawLine(QPointF(21, 16.5), QPointF(7, 16.5));
    p.setPen(outline(green));
    p.setBrush(green);
    p.drawPolygon(QPolygonF({QPointF(8, 12), QPointF(2.5, 16.5), QPointF(8, 21)}));
}

void drawFolderNode(QPainter& p, bool selected) { folder(p, selected); }

void drawDocumentNode(QPainter& p, bool selected) {
    page(p, QRectF(5, 2, 14, 20), selected ? QColor(40, 110, 200) : QColor(160, 170, 190));
}

}  // namespace

QIcon toolbarIcon(ToolbarPicture picture) {
    switch (picture) {
    case ToolbarPicture::New: return painted(&drawNew);
    case ToolbarPicture::Open: return painted(&drawOpen);
    case ToolbarPicture::Save: return painted(&drawSave);
    case ToolbarPicture::Setup: return painted(&drawSetup);
    case ToolbarPicture::Tools: return painted(&drawTools);
    case ToolbarPicture::Info: return painted(&drawInfo);
    case ToolbarPicture::Library: return painted(&drawLibrary);
    case ToolbarPicture::Exit: return painted(&drawExit);
    case ToolbarPicture::Switch: return painted(&drawSwitch);
    }
    return QIcon();
}

QIcon nodeIcon(NodePicture picture) {
    return painted(picture == NodePicture::Folder ? &drawFolderNode : &drawDocumentNode);
}
