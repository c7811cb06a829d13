/*
 * Draws a style's preview picture with QPainter onto a fixed 408 x 522 canvas. The picture has a
 * grey gradient background, a mock body page, the style's cover page overlapping it, and a caption
 * band in the primary colour. make() owns the QImage and QPainter and hands both, with the style,
 * to the local Painter class; Painter's methods lay out shapes at fixed pixel offsets inside the
 * rectangles they are given. Each method changes the shared painter's pen, brush and font and
 * leaves them changed, so every step sets what it needs before it draws.
 */
#include "style_preview.h"

#include <QFont>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace StylePreview {
namespace {

// Prefixes '#' so a six-digit RRGGBB field of the style parses as a QColor name; for example
// "336699" becomes #336699.
QColor colour(const QString& rrggbb) { return QColor(QStringLiteral("#") + rrggbb); }

// The CJK faces of the machine that stand in for the fonts a template names.
QFont font(const QString& documentFont, qreal px, bool bold = false) {
    // A face name containing 黑 selects the sans face, and any other name, including an empty one,
    // gets the serif face. The second family is the fallback for glyphs the first one lacks.
    const bool sans = documentFont.contains(QStringLiteral("黑")) || documentFont.contains(QStringLiteral("雅黑"));
    QFont f;
    f.setFamilies({sans ? QStringLiteral("Noto Sans CJK SC") : QStringLiteral("Noto Serif CJK SC"),
                   QStringLiteral("Noto Sans CJK SC")});
    // Pixel size is truncated to an int and floored at 6, so 8.5 becomes 8 and 4 becomes 6.
    f.setPixelSize(qMax(6, int(px)));
    f.setBold(bold);
    return f;
}

// Keeps references to the caller's QPainter and style, so both must outlive it. Every coordinate
// it receives is in image pixels, and later drawing paints over earlier drawing.
class Painter {
public:
    Painter(QPainter& p, const PlanStyle& s) : p_(p), s_(s) {}

    // Sets font and pen on every call, because page(), heading() and others leave their own pen
    // behind. The default alignment centres the text both ways inside r.
    void text(const QRectF& r, const QString& t, const QFont& f, const QColor& c, int align = Qt::AlignHCenter | Qt::AlignVCenter) {
        p_.setFont(f);
        p_.setPen(c);
        p_.drawText(r, align, t);
    }

    // Grey bars standing for lines of text.
    void textLines(qreal x, qreal y, qreal w, int count, qreal gap = 7, const QColor& c = QColor(170, 170, 170)) {
        // With no pen the bars get no outline, so each one stays exactly 2.2 px tall.
        p_.setPen(Qt::NoPen);
        p_.setBrush(c);
        for (int i = 0; i < count; ++i) {
            // The last bar is 60% of the width, like the short end of a paragraph; with count 3
            // and w 200 the widths are 200, 200 and 120.
            const qreal lw = (i == count - 1) ? w * 0.6 : w;
            p_.drawRect(QRectF(x, y + i * gap, lw, 2.2));
        }
    }

    void page(const QRectF& r) {
        p_.setPen(Qt::NoPen);
        // The shadow is translucent black shifted 4 right and 5 down, drawn before the page so
        // only its right and bottom edges show.
        p_.setBrush(QColor(0, 0, 0, 40));
        p_.drawRect(r.translated(4, 5));
        // An empty page field falls back to white.
        p_.setBrush(s_.page.isEmpty() ? QColor(Qt::white) : colour(s_.page));
        p_.drawRect(r);
        if (s_.pageBorder == "none") return;
        QPen pen(colour(s_.accent));
        // Border kinds containing "Gap" get a 2.4 px outer line; all others get 1 px, with dotted
        // and dashed only changing the pen style.
        pen.setWidthF(s_.pageBorder.contains("Gap") ? 2.4 : 1.0);
        if (s_.pageBorder == "dotted") pen.setStyle(Qt::DotLine);
        if (s_.pageBorder == "dashed") pen.setStyle(Qt::DashLine);
        p_.setPen(pen);
        p_.setBrush(Qt::NoBrush);
        // The first border line sits 7 px inside the page edge.
        const QRectF inner = r.adjusted(7, 7, -7, -7);
        p_.drawRect(inner);
        if (s_.pageBorder == "double" || s_.pageBorder.contains("Gap") || s_.pageBorder == "triple") {
            QPen thin = pen;
            thin.setWidthF(0.8);
            p_.setPen(thin);
            p_.drawRect(inner.adjusted(3, 3, -3, -3));
            if (s_.pageBorder == "triple") p_.drawRect(inner.adjusted(6, 6, -6, -6));
        }
    }

    void infoLines(qreal x, qreal y, qreal w, Qt::Alignment align) {
        const QStringList lines = {QStringLiteral("敬呈：王先生 惠存"), QStringLiteral("代理人：小李"),
                                   QStringLiteral("手机：139 0000 0000"), QStringLiteral("日期：2004年03月09日")};
        for (int i = 0; i < lines.size(); ++i)
            text(QRectF(x, y + i * 13, w, 12), lines[i], font(s_.bodyFont, 8.5), colour(s_.ink), align | Qt::AlignVCenter);
    }

    void cover(const QRectF& r) {
        page(r);
        const QColor primary = colour(s_.primary), accent = colour(s_.accent), tint = colour(s_.tint), ink = colour(s_.ink);
        const QString insurer = QStringLiteral("××人寿");
        const QString title = QStringLiteral("家庭保障计划书");
        // Scales the point size in the style to preview pixels; titleSize 28 gives a 20.16 px
        // title.
        const qreal tsize = s_.titleSize * 0.72;
        const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
        // Repeats the ornament three times, separated by spaces, for the decorative row.
        QString orn = s_.ornament + QStringLiteral(" ") + s_.ornament + QStringLiteral(" ") + s_.ornament;
        if (s_.cover == "band") {
            // The coloured band takes 32% of the page height; for h 370 that is 118.4 px, and the
            // 4 px accent strip starts right under it.
            p_.fillRect(QRectF(x + 16, y + 22, w - 32, h * 0.32), primary);
            p_.fillRect(QRectF(x + 16, y + 22 + h * 0.32, w - 32, 4), accent);
            text(QRectF(x, y + 34, w, 22), insurer, font(s_.headingFont, 17, true), Qt::white);
            text(QRectF(x, y + 58, w, 14), QStringLiteral("保 险 建 议 书"), font(s_.headingFont, 10), tint);
            text(QRectF(x, y + 78, w, tsize + 8), title, font(s_.headingFont, tsize, true), Qt::white);
            text(QRectF(x, y + h * 0.45, w, 16), s_.motto, font(s_.headingFont, 11), primary);
            text(QRectF(x, y + h * 0.51, w, 12), orn, font(s_.headingFont, 9), accent);
            // The info box is 64% of the page width and centred (18% margin each side). A 4 px
            // primary stripe marks its left edge.
            const QRectF box(x + w * 0.18, y + h * 0.64, w * 0.64, 62);
            p_.fillRect(box, tint);
            p_.fillRect(QRectF(box.x(), box.y(), 4, box.height()), primary);
            infoLines(box.x() + 10, box.y() + 5, box.width() - 14, Qt::AlignLeft);
        } else if (s_.cover == "centered") {
            text(QRectF(x, y + 24, w, 18), orn, font(s_.headingFont, 12), accent);
            text(QRectF(x, y + 48, w, 26), insurer, font(s_.headingFont, 19, true), primary);
            text(QRectF(x, y + 74, w, 12), QStringLiteral("INSURANCE PROPOSAL"), font(s_.latinFont, 7.5), accent);
            const qreal ty = y + h * 0.40;
            QPen pen(accent, 0.8);
            p_.setPen(pen);
            for (qreal dy : {0.0, 2.5}) p_.drawLine(QPointF(x + 34, ty + dy), QPointF(x + w - 34, ty + dy));
            text(QRectF(x, ty + 6, w, tsize + 8), title, font(s_.headingFont, tsize, true), primary);
            // The pen is set again because text() replaced it with the title colour; both double
            // rules use the accent pen.
            p_.setPen(pen);
            // The lower rule sits tsize + 16 px below the upper one, so it follows the title
            // height.
            for (qreal dy : {0.0, 2.5}) p_.drawLine(QPointF(x + 34, ty + tsize + 16 + dy), QPointF(x + w - 34, ty + tsize + 16 + dy));
            text(QRectF(x, ty + tsize + 24, w, 16), s_.motto, font(s_.bodyFont, 10), ink);
            infoLines(x, y + h * 0.70, w, Qt::AlignHCenter);
        } else if (s_.cover == "frame") {
            // The frame is inset 16 px at the sides and 18 px at top and bottom, and a second
            // rectangle sits 4 px inside it.
            const QRectF f = r.adjusted(16, 18, -16, -18);
            // Uses the page colour, or the tint when the style gives no page colour.
            p_.fillRect(f, s_.page.isEmpty() ? tint : colour(s_.page));
            QPen pen(primary, 1.6);
            p_.setPen(pen);
            p_.setBrush(Qt::NoBrush);
            p_.drawRect(f);
            p_.drawRect(f.adjusted(4, 4, -4, -4));
            text(QRectF(x, f.y() + 12, w, 14), orn + QStringLiteral(" ") + orn, font(s_.headingFont, 9), accent);
            text(QRectF(x, y + h * 0.17, w, 26), insurer, font(s_.headingFont, 18, true), primary);
            text(QRectF(x, y + h * 0.17 + 26, w, 14), QStringLiteral("保 险 建 议 书"), font(s_.headingFont, 10), accent);
            text(QRectF(x, y + h * 0.38, w, tsize + 8), title, font(s_.headingFont, tsize, true), primary);
            text(QRectF(x, y + h * 0.38 + tsize + 12, w, 16), s_.motto, font(s_.bodyFont, 10), ink);
            infoLines(x, y + h * 0.64, w, Qt::AlignHCenter);
        } else if (s_.cover == "left") {
            p_.fillRect(QRectF(x + 20, y + 26, 5, 40), primary);
            text(QRectF(x + 32, y + 24, w, 24), insurer, font(s_.headingFont, 17, true), primary, Qt::AlignLeft | Qt::AlignVCenter);
            text(QRectF(x + 32, y + 48, w, 14), QStringLiteral("保险建议书 · PROPOSAL"), font(s_.headingFont, 8.5), accent,
                 Qt::AlignLeft | Qt::AlignVCenter);
            const qreal ty = y + h * 0.40;
            text(QRectF(x + 22, ty, w, tsize + 8), title, font(s_.headingFont, tsize, true), primary, Qt::AlignLeft | Qt::AlignVCenter);
            p_.fillRect(QRectF(x + 22, ty + tsize + 12, w - 60, 2.5), accent);
            text(QRectF(x + 22, ty + tsize + 18, w, 16), s_.motto, font(s_.bodyFont, 10), ink, Qt::AlignLeft | Qt::AlignVCenter);
            p_.fillRect(QRectF(x + 22, y + h * 0.70, 2, 52), accent);
            infoLines(x + 30, y + h * 0.70, w, Qt::AlignLeft);
        } else if (s_.cover == "split") {
            // The left panel is a quarter of the page width and the right panel takes the rest
            // less margins; for w 262 that is 65.5 px and 168.5 px.
            const QRectF left(x + 14, y + 18, w * 0.25, h - 36), right(x + 14 + w * 0.25, y + 18, w * 0.75 - 28, h - 36);
            p_.fillRect(left, primary);
            p_.fillRect(right, tint);
            QFont vf = font(s_.headingFont, 17, true);
            // Stacks the insurer name one character per 24 px row to imitate vertical type; four
            // characters fill 40 to 136 px, clear of the ornament at 150 and the stacked subtitle
            // from 180.
            for (int i = 0; i < insurer.size(); ++i)
                text(QRectF(left.x(), left.y() + 40 + i * 24, left.width(), 22), insurer.mid(i, 1), vf, Qt::white);
            text(QRectF(left.x(), left.y() + 150, left.width(), 16), s_.ornament, font(s_.headingFont, 12), accent);
            const QString sub = QStringLiteral("保险建议书");
            for (int i = 0; i < sub.size(); ++i)
                text(QRectF(left.x(), left.y() + 180 + i * 15, left.width(), 14), sub.mid(i, 1), font(s_.headingFont, 10), tint);
            text(QRectF(right.x() + 10, right.y() + 10, right.width(), 18), QStringLiteral("PROPOSAL"), font(s_.latinFont, 12, true),
                 accent, Qt::AlignLeft | Qt::AlignVCenter);
            const qreal ty = y + h * 0.36;
            // The title is drawn at 90% size so it fits the narrower right panel.
            text(QRectF(right.x() + 10, ty, right.width() - 12, tsize + 8), title, font(s_.headingFont, tsize * 0.9, true), primary,
                 Qt::AlignLeft | Qt::AlignVCenter);
            text(QRectF(right.x() + 10, ty + tsize + 10, right.width(), 16), s_.motto, font(s_.bodyFont, 9), ink,
                 Qt::AlignLeft | Qt::AlignVCenter);
            p_.fillRect(QRectF(right.x() + 10, ty + tsize + 28, right.width() - 24, 1.5), accent);
            infoLines(right.x() + 10, y + h * 0.70, right.width(), Qt::AlignLeft);
        } else {  // minimal
            // Reached for "minimal" and for any cover value not named above. Title, motto and info
            // lines are all right-aligned 22 px from the page edge.
            text(QRectF(x + 22, y + 22, w, 14), insurer + QStringLiteral("  |  保险建议书"), font(s_.headingFont, 9, true), primary,
                 Qt::AlignLeft | Qt::AlignVCenter);
            p_.fillRect(QRectF(x + 22, y + 38, w - 44, 1.2), accent);
            const qreal ty = y + h * 0.46;
            text(QRectF(x, ty, w - 22, tsize + 8), title, font(s_.headingFont, tsize, true), primary, Qt::AlignRight | Qt::AlignVCenter);
            text(QRectF(x, ty + tsize + 8, w - 22, 16), s_.motto, font(s_.bodyFont, 10), accent, Qt::AlignRight | Qt::AlignVCenter);
            p_.fillRect(QRectF(x + w * 0.35, ty + tsize + 28, w * 0.65 - 22, 1), primary);
            infoLines(x, y + h * 0.74, w - 22, Qt::AlignRight);
        }
    }

    // Every heading occupies a 16 px band starting at y. Only the numbered style uses index.
    void heading(qreal x, qreal y, qreal w, int index, const QString& t) {
        const QColor primary = colour(s_.primary), accent = colour(s_.accent), tint = colour(s_.tint);
        const QFont f = font(s_.headingFont, 10, true);
        const QRectF r(x, y, w, 16);
        if (s_.heading == "bar") {
            p_.fillRect(r, tint);
            p_.fillRect(QRectF(x, y, 4, 16), primary);
            text(r.adjusted(9, 0, 0, 0), t, f, primary, Qt::AlignLeft | Qt::AlignVCenter);
        } else if (s_.heading == "underline") {
            text(r, t, f, primary, Qt::AlignLeft | Qt::AlignVCenter);
            p_.fillRect(QRectF(x, y + 17, w, 1.6), accent);
        } else if (s_.heading == "shaded") {
            p_.fillRect(r, primary);
            text(r.adjusted(5, 0, 0, 0), t, f, Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
        } else if (s_.heading == "boxed") {
            const QRectF b(x + w * 0.28, y, w * 0.44, 16);
            p_.fillRect(b, tint);
            p_.setPen(QPen(primary, 1));
            p_.setBrush(Qt::NoBrush);
            p_.drawRect(b);
            text(b, t, f, primary);
        } else if (s_.heading == "ornament") {
            text(r, s_.ornament + QStringLiteral(" ") + t + QStringLiteral(" ") + s_.ornament, f, primary);
        } else {
            // value() gives an empty string past the fifth entry, so a later heading gets only the
            // 、 before its text.
            static const QStringList numerals = {"一", "二", "三", "四", "五"};
            text(r, numerals.value(index) + QStringLiteral("、") + t, f, primary, Qt::AlignLeft | Qt::AlignVCenter);
            QPen pen(accent, 1, Qt::DotLine);
            p_.setPen(pen);
            p_.drawLine(QPointF(x, y + 17), QPointF(x + w, y + 17));
        }
    }

    void bodyPage(const QRectF& r) {
        page(r);
        const qreal x = r.x() + 20, w = r.width() - 40;
        // Any headerAlign other than "center" or "right" aligns the running header left.
        const int align = s_.headerAlign == "center" ? Qt::AlignHCenter : s_.headerAlign == "right" ? Qt::AlignRight : Qt::AlignLeft;
        text(QRectF(x, r.y() + 14, w, 12), QStringLiteral("××人寿 保险建议书"), font(s_.headingFont, 7.5, true), colour(s_.primary),
             align | Qt::AlignVCenter);
        p_.fillRect(QRectF(x, r.y() + 27, w, 1), colour(s_.accent));
        // Content starts 36 px below the page top, under the header rule at 27 px.
        qreal y = r.y() + 36;
        // An order key missing from this table gives an empty heading text through value().
        static const QHash<QString, QString> names = {{"intro", QStringLiteral("引言")},
                                                      {"quote", QStringLiteral("名家话保险")},
                                                      {"feature", QStringLiteral("保单特色")},
                                                      {"plan", QStringLiteral("保障计划")},
                                                      {"closing", QStringLiteral("结束语")}};
        // Stops once y comes within 40 px of the page bottom. With the page make() passes (top 92,
        // height 352) no section starts below 404. Each section takes 24 px for its heading, plus
        // 48, 30 or 28 px for its body.
        for (int i = 0; i < s_.order.size() && y < r.bottom() - 40; ++i) {
            heading(x, y, w, i, names.value(s_.order[i]));
            y += 24;
            if (s_.order[i] == "plan") {
                // The column proportions total 450 and are scaled to w; for w 208 they give about
                // 46.2, 23.1, 23.1 and 115.6 px.
                const qreal widths[4] = {100, 50, 50, 250};
                qreal cx = x;
                p_.setPen(QPen(colour(s_.primary), 0.8));
                for (int c = 0; c < 4; ++c) {
                    const qreal cw = w * widths[c] / 450;
                    p_.fillRect(QRectF(cx, y, cw, 10), colour(s_.tint));
                    p_.fillRect(QRectF(cx + 3, y + 4, cw * 0.5, 2.2), QColor(0, 0, 255));
                    p_.setBrush(Qt::NoBrush);
                    // Outlines four 10 px rows per column; only the first row gets the tint fill.
                    for (int row = 0; row < 4; ++row) p_.drawRect(QRectF(cx, y + row * 10, cw, 10));
                    cx += cw;
                }
                // The 40 px table plus an 8 px gap.
                y += 48;
            } else if (s_.order[i] == "quote") {
                // The quote panel starts 2 px above y and is 22 px tall, with a 3 px accent bar on
                // the left and three short text bars inside.
                p_.fillRect(QRectF(x, y - 2, w, 22), colour(s_.tint));
                p_.fillRect(QRectF(x, y - 2, 3, 22), colour(s_.accent));
                textLines(x + 8, y + 3, w - 14, 3, 6);
                y += 30;
            } else {
                textLines(x, y, w, 3);
                y += 28;
            }
        }
    }

private:
    QPainter& p_;
    const PlanStyle& s_;
};

}  // namespace

QImage make(const PlanStyle& style) {
    QImage img(408, 522, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A vertical gradient from light to slightly darker grey over the full image height.
    QLinearGradient bg(0, 0, 0, img.height());
    bg.setColorAt(0, QColor(236, 238, 242));
    bg.setColorAt(1, QColor(214, 218, 226));
    p.fillRect(img.rect(), bg);
    Painter d(p, style);
    // The body page is drawn first so the cover overlaps it: the cover spans x 14 to 276 over the
    // body page's 146 to 394. The body page also extends 60 px below the cover's bottom at 384.
    d.bodyPage(QRectF(146, 92, 248, 352));
    d.cover(QRectF(14, 14, 262, 370));
    const QColor primary = colour(style.primary);
    // The caption band fills the last 64 px, from 458 to 522. It shows the style name, then the
    // theme and motto in the tint colour.
    p.fillRect(QRectF(0, 458, img.width(), 64), primary);
    d.text(QRectF(0, 462, img.width(), 30), style.name, font(style.headingFont, 19, true), Qt::white);
    d.text(QRectF(0, 490, img.width(), 24), style.theme + QStringLiteral(" · ") + style.motto, font(style.bodyFont, 12),
           colour(style.tint));
    return img;
}

}  // namespace StylePreview
