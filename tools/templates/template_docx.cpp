/*
 * Builds a Word template package for one style and one insurer by assembling WordprocessingML as
 * strings. Small free functions turn Font, Para and Cell values into run, paragraph, cell, row and
 * table XML. Writer composes these into the document, header, footer, styles and settings parts.
 * The document part holds a cover chosen by the style, a greeting on a new page, one section per
 * order key with an illustration section after the plan, and a contact box. Each placeholder sits
 * inside a numbered bookmark. make() zips the parts together with fixed content-type and
 * relationship parts, whose rId values the section properties refer to.
 */
#include "template_docx.h"

#include "document/word_xml.h"
#include "document/zip_archive.h"

#include <QStringList>

namespace TemplateDocx {
namespace {

const char* const kW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
const char* const kR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// A4 in twips; the text width (11906 - 2 x 1304) leaves room for the 450-point product table.
constexpr int kPageW = 11906, kPageH = 16838, kMarginSide = 1304, kMarginTop = 1440, kMarginBottom = 1304;
constexpr int kTextW = kPageW - 2 * kMarginSide;
const QString kWhite = QStringLiteral("FFFFFF");

// All text and attribute values that come from the style or insurer pass through this before
// entering XML.
QString esc(const QString& s) { return xmlEscaped(s); }

// Passed to rPr(). east is the East Asian face and latin is the face for ASCII, high ANSI and
// complex script text. An empty field or a zero spacing writes nothing for that property.
struct Font {
    QString east, latin;
    int halfPts = 21;  // 10.5 pt, the usual body size in Chinese documents
    bool bold = false, italic = false;
    QString colour;
    int spacing = 0;  // extra letter spacing, twips
};

// Builds the run properties. The size is always written, in half-points, while fonts, bold,
// italic, colour and spacing appear only when set. Their order follows the schema's sequence for
// rPr.
QString rPr(const Font& f) {
    QString x = QStringLiteral("<w:rPr>");
    if (!f.east.isEmpty() || !f.latin.isEmpty()) {
        x += QStringLiteral("<w:rFonts");
        if (!f.latin.isEmpty())
            x += QStringLiteral(" w:ascii=\"%1\" w:hAnsi=\"%1\" w:cs=\"%1\"").arg(esc(f.latin));
        if (!f.east.isEmpty()) x += QStringLiteral(" w:eastAsia=\"%1\"").arg(esc(f.east));
        x += QStringLiteral("/>");
    }
    if (f.bold) x += QStringLiteral("<w:b/><w:bCs/>");
    if (f.italic) x += QStringLiteral("<w:i/><w:iCs/>");
    if (!f.colour.isEmpty()) x += QStringLiteral("<w:color w:val=\"%1\"/>").arg(f.colour);
    if (f.spacing) x += QStringLiteral("<w:spacing w:val=\"%1\"/>").arg(f.spacing);
    x += QStringLiteral("<w:sz w:val=\"%1\"/><w:szCs w:val=\"%1\"/>").arg(f.halfPts);
    return x + QStringLiteral("</w:rPr>");
}

QString run(const QString& text, const Font& f) {
    // xml:space="preserve" keeps leading and trailing spaces, such as the space shaded headings
    // put before their text.
    return QStringLiteral("<w:r>") + rPr(f) + QStringLiteral("<w:t xml:space=\"preserve\">") + esc(text) +
           QStringLiteral("</w:t></w:r>");
}

// Characters stacked one per line (a vertical name that every word processor shows alike).
QString stackedRun(const QString& text, const Font& f) {
    // All characters share one run and one set of properties, with a line break before every
    // character but the first.
    QString x = QStringLiteral("<w:r>") + rPr(f);
    for (int i = 0; i < text.size(); ++i) {
        if (i) x += QStringLiteral("<w:br/>");
        x += QStringLiteral("<w:t>") + esc(text.mid(i, 1)) + QStringLiteral("</w:t>");
    }
    return x + QStringLiteral("</w:r>");
}

// A bookmark around placeholder text, which shows where the text goes in the bare template.
QString mark(int number, const QString& placeholder, const Font& f) {
    // The bookmark id and name share the number, so mark(2, …) produces a bookmark named book2.
    // Numbers are fixed per placeholder, so names stay distinct within a document only while each
    // section key appears once in order.
    return QStringLiteral("<w:bookmarkStart w:id=\"%1\" w:name=\"book%1\"/>").arg(number) + run(placeholder, f) +
           QStringLiteral("<w:bookmarkEnd w:id=\"%1\"/>").arg(number);
}

// side is the element name (top, left, insideH …), val the border type, eighths the width in
// eighths of a point (36 is 4.5 pt) and spacePt the gap to the text in points.
QString line(const char* side, const QString& val, int eighths, int spacePt, const QString& colour) {
    return QStringLiteral("<w:%1 w:val=\"%2\" w:sz=\"%3\" w:space=\"%4\" w:color=\"%5\"/>")
        .arg(QLatin1String(side), val)
        .arg(eighths)
        .arg(spacePt)
        .arg(colour);
}

// The default of −1 for before, after and lineSpacing means "not written", so the style's value
// applies. Zero indents are likewise omitted. Border fields hold ready-made line() XML.
struct Para {
    QString style;
    bool keepNext = false;
    bool pageBreakBefore = false;
    QString top, left, bottom, right;  // border lines
    QString fill;
    int before = -1, after = -1, lineSpacing = -1;  // twips; line in 240ths
    int indLeft = 0, indRight = 0, firstLine = 0;
    QString jc;
    QString sectPr;
};

// Children are appended in the order the schema's pPr sequence requires, from pStyle through jc,
// with sectPr last. The pPr element is left out entirely when nothing is set.
QString para(const Para& p, const QString& runs) {
    QString x;
    if (!p.style.isEmpty()) x += QStringLiteral("<w:pStyle w:val=\"%1\"/>").arg(p.style);
    if (p.keepNext) x += QStringLiteral("<w:keepNext/>");
    if (p.pageBreakBefore) x += QStringLiteral("<w:pageBreakBefore/>");
    // pBdr is written only if at least one of the four border strings is non-empty.
    if (!(p.top + p.left + p.bottom + p.right).isEmpty())
        x += QStringLiteral("<w:pBdr>") + p.top + p.left + p.bottom + p.right + QStringLiteral("</w:pBdr>");
    if (!p.fill.isEmpty()) x += QStringLiteral("<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"%1\"/>").arg(p.fill);
    if (p.before >= 0 || p.after >= 0 || p.lineSpacing >= 0) {
        x += QStringLiteral("<w:spacing");
        if (p.before >= 0) x += QStringLiteral(" w:before=\"%1\"").arg(p.before);
        if (p.after >= 0) x += QStringLiteral(" w:after=\"%1\"").arg(p.after);
        // lineRule auto makes the line value 240ths of a line, so 360 means one and a half lines.
        if (p.lineSpacing >= 0) x += QStringLiteral(" w:line=\"%1\" w:lineRule=\"auto\"").arg(p.lineSpacing);
        x += QStringLiteral("/>");
    }
    // All three indents are written together once any of them is non-zero.
    if (p.indLeft || p.indRight || p.firstLine)
        x += QStringLiteral("<w:ind w:left=\"%1\" w:right=\"%2\" w:firstLine=\"%3\"/>")
                 .arg(p.indLeft)
                 .arg(p.indRight)
                 .arg(p.firstLine);
    if (!p.jc.isEmpty()) x += QStringLiteral("<w:jc w:val=\"%1\"/>").arg(p.jc);
    x += p.sectPr;
    return QStringLiteral("<w:p>") + (x.isEmpty() ? QString() : QStringLiteral("<w:pPr>") + x + QStringLiteral("</w:pPr>")) +
           runs + QStringLiteral("</w:p>");
}

// width is in twips. A negative marginSide keeps the table's default side margins. content must
// hold at least one paragraph, which the empty accent strip row satisfies with an empty para().
struct Cell {
    int width = 0;
    QString fill;
    QString borders;  // inner xml of tcBorders
    QString content;  // paragraphs
    int marginSide = -1;
};

QString cell(const Cell& c) {
    QString pr = QStringLiteral("<w:tcW w:w=\"%1\" w:type=\"dxa\"/>").arg(c.width);
    if (!c.borders.isEmpty()) pr += QStringLiteral("<w:tcBorders>") + c.borders + QStringLiteral("</w:tcBorders>");
    if (!c.fill.isEmpty()) pr += QStringLiteral("<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"%1\"/>").arg(c.fill);
    if (c.marginSide >= 0)
        pr += QStringLiteral("<w:tcMar><w:left w:w=\"%1\" w:type=\"dxa\"/><w:right w:w=\"%1\" w:type=\"dxa\"/></w:tcMar>")
                  .arg(c.marginSide);
    // Cell content is always vertically centred.
    pr += QStringLiteral("<w:vAlign w:val=\"center\"/>");
    return QStringLiteral("<w:tc><w:tcPr>") + pr + QStringLiteral("</w:tcPr>") + c.content + QStringLiteral("</w:tc>");
}

QString row(const QVector<Cell>& cells, int height) {
    QString x = QStringLiteral("<w:tr>");
    // A layout row (a cover panel, the contact box) is one block: never parted by a page break.
    x += QStringLiteral("<w:trPr><w:cantSplit/>");
    // hRule atLeast makes the height a minimum that grows with content; a height of 0 writes no
    // height at all.
    if (height > 0) x += QStringLiteral("<w:trHeight w:val=\"%1\" w:hRule=\"atLeast\"/>").arg(height);
    x += QStringLiteral("</w:trPr>");
    for (const Cell& c : cells) x += cell(c);
    return x + QStringLiteral("</w:tr>");
}

// A nil value on all six edges, inner ones included, removes every table rule.
QString noBorders() {
    QString b;
    for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"})
        b += QStringLiteral("<w:%1 w:val=\"nil\"/>").arg(QLatin1String(side));
    return b;
}

// A layout table (cover panels, the contact box): fixed widths, no borders unless given.
QString table(const QVector<int>& widths, const QString& rows, const QString& jc = QStringLiteral("center"),
              const QString& borders = QString()) {
    // The table width is the sum of the column widths, so the widths passed in must already fit
    // kTextW.
    int total = 0;
    for (int w : widths) total += w;
    QString x = QStringLiteral("<w:tbl><w:tblPr><w:tblW w:w=\"%1\" w:type=\"dxa\"/><w:jc w:val=\"%2\"/>").arg(total).arg(jc);
    x += QStringLiteral("<w:tblBorders>") + (borders.isEmpty() ? noBorders() : borders) + QStringLiteral("</w:tblBorders>");
    // A fixed layout stops the word processor from resizing columns to their content. The tblLook
    // flags turn off conditional table formatting.
    x += QStringLiteral("<w:tblLayout w:type=\"fixed\"/><w:tblLook w:val=\"0000\" w:firstRow=\"0\" w:lastRow=\"0\" "
                        "w:firstColumn=\"0\" w:lastColumn=\"0\" w:noHBand=\"1\" w:noVBand=\"1\"/></w:tblPr><w:tblGrid>");
    for (int w : widths) x += QStringLiteral("<w:gridCol w:w=\"%1\"/>").arg(w);
    return x + QStringLiteral("</w:tblGrid>") + rows + QStringLiteral("</w:tbl>");
}

// Holds references to the style and insurer, so both must outlive the Writer. Every method is
// const and returns a complete XML string; document() chains cover(), section() and contactBox(),
// and make() calls the part methods one by one.
class Writer {
public:
    Writer(const PlanStyle& s, const PlanInsurer& i) : s_(s), ins_(i) {}

    Font heading(int pts, const QString& colour, bool bold = true) const {
        // Converts points to half-points for the size; heading(15, …) gives 30 half-points, or 15
        // pt.
        return Font{s_.headingFont, s_.latinFont, pts * 2, bold, false, colour};
    }
    Font body(int halfPts = 21, const QString& colour = QString()) const {
        // An empty colour falls back to the style's ink colour.
        return Font{s_.bodyFont, s_.latinFont, halfPts, false, false, colour.isEmpty() ? s_.ink : colour};
    }

    // The lines of the cover that name the customer, the agent and the date.
    QString coverInfo(const QString& jc, const QString& colour, int indLeft = 0, const QString& leftBar = QString()) const {
        // Labels are 12 pt (24 half-points) and values are the same font in bold. Each line is its
        // own paragraph with 100 twips after it.
        const Font label = body(24, colour);
        Font value = label;
        value.bold = true;
        Para p;
        p.jc = jc;
        p.indLeft = indLeft;
        // An optional ready-made left border becomes a bar beside all five lines.
        p.left = leftBar;
        p.after = 100;
        QString x;
        x += para(p, run(QStringLiteral("敬呈："), label) + mark(2, QStringLiteral("〔客户称谓〕"), value) +
                         run(QStringLiteral("　惠存"), label));
        x += para(p, run(QStringLiteral("代理人："), label) + mark(3, QStringLiteral("〔代理人称谓〕"), value) +
                         run(QStringLiteral("（"), label) + mark(4, QStringLiteral("〔代理人姓名〕"), value) +
                         run(QStringLiteral("）"), label));
        x += para(p, mark(5, QStringLiteral("〔电话〕"), label) + run(QStringLiteral("："), label) +
                         mark(6, QStringLiteral("〔联系电话〕"), value));
        x += para(p, run(QStringLiteral("公司地址："), label) + mark(7, QStringLiteral("〔公司地址〕"), label));
        // The date uses bookmark 18, separate from the 2–7 run above it.
        x += para(p, run(QStringLiteral("日期："), label) + mark(18, QStringLiteral("〔日期〕"), label));
        return x;
    }

    QString titleMark(const QString& colour, int halfPts) const {
        // heading(0, …) is only a way to get the heading faces and bold; the size is replaced
        // right away.
        Font f = heading(0, colour);
        f.halfPts = halfPts;
        return mark(1, QStringLiteral("〔计划书标题〕"), f);
    }

    QString ornaments(int count) const {
        QStringList parts;
        for (int i = 0; i < count; ++i) parts << s_.ornament;
        // Joins copies with an ideographic space; ornaments(5) gives five ornaments and four
        // spaces.
        return parts.join(QStringLiteral("　"));
    }

    QString cover() const {
        // Points to half-points, so titleSize 28 gives 56.
        const int title = s_.titleSize * 2;
        QString x;
        Para centre;
        centre.jc = QStringLiteral("center");
        if (s_.cover == "band") {
            Para c = centre;
            c.after = 120;
            QString inner = para(c, run(ins_.name, [&] { Font f = heading(24, kWhite); f.spacing = 120; return f; }()));
            inner += para(c, run(QStringLiteral("保 险 建 议 书"), heading(14, s_.tint, false)));
            Para t = centre;
            t.before = 360;
            inner += para(t, titleMark(kWhite, title));
            // A one-column table whose first row is the primary-coloured band. Its minimum height
            // is 4600 twips and its side margins 400. The second row is a 160-twip accent strip
            // whose cell holds an empty paragraph.
            x += table({kTextW}, row({Cell{kTextW, s_.primary, {}, inner, 400}}, 4600) +
                                     row({Cell{kTextW, s_.accent, {}, para(Para(), QString())}}, 160));
            Para m = centre;
            m.before = 900;
            x += para(m, run(s_.motto, [&] { Font f = heading(16, s_.primary, false); f.spacing = 60; return f; }()));
            Para o = centre;
            o.before = 200;
            x += para(o, run(ornaments(5), heading(12, s_.accent, false)));
            Para gap;
            gap.before = 1400;
            x += para(gap, QString());
            // The contact panel is a 6400-twip tinted table with a 4.5 pt primary bar on its left.
            x += table({6400}, row({Cell{6400, s_.tint,
                                         line("left", "single", 36, 0, s_.primary),
                                         coverInfo(QStringLiteral("left"), s_.ink), 300}}, 0));
        } else if (s_.cover == "centered") {
            Para o = centre;
            o.before = 300;
            x += para(o, run(ornaments(3), heading(16, s_.accent, false)));
            Para n = centre;
            n.before = 360;
            x += para(n, run(ins_.name, [&] { Font f = heading(26, s_.primary); f.spacing = 200; return f; }()));
            // The Latin face fills both font slots, at 10 pt with 60 twips of letter spacing.
            x += para(centre, run(QStringLiteral("INSURANCE  PROPOSAL"), Font{s_.latinFont, s_.latinFont, 20, false, false, s_.accent, 60}));
            Para t = centre;
            t.before = 2200;
            t.after = 240;
            // Double accent rules above and below the title paragraph, 14 pt from the text.
            t.top = line("top", "double", 6, 14, s_.accent);
            t.bottom = line("bottom", "double", 6, 14, s_.accent);
            x += para(t, titleMark(s_.primary, title));
            Para m = centre;
            m.before = 200;
            x += para(m, run(s_.motto, [&] { Font f = body(26, s_.ink); f.italic = true; return f; }()));
            Para gap;
            gap.before = 2600;
            x += para(gap, QString());
            x += coverInfo(QStringLiteral("center"), s_.ink);
        } else if (s_.cover == "frame") {
            QString inner;
            Para o = centre;
            o.before = 200;
            inner += para(o, run(ornaments(7), heading(12, s_.accent, false)));
            Para n = centre;
            n.before = 900;
            inner += para(n, run(ins_.name, [&] { Font f = heading(24, s_.primary); f.spacing = 160; return f; }()));
            inner += para(centre, run(QStringLiteral("保险建议书"), [&] { Font f = heading(15, s_.accent, false); f.spacing = 240; return f; }()));
            Para t = centre;
            t.before = 1700;
            inner += para(t, titleMark(s_.primary, title));
            Para m = centre;
            m.before = 240;
            inner += para(m, run(s_.motto, body(26, s_.ink)));
            Para r = centre;
            r.before = 300;
            r.after = 1500;
            inner += para(r, run(ornaments(3), heading(14, s_.accent, false)));
            inner += coverInfo(QStringLiteral("center"), s_.ink);
            Para o2 = centre;
            o2.before = 500;
            inner += para(o2, run(ornaments(7), heading(12, s_.accent, false)));
            // The double frame is 2.25 pt wide on all four edges.
            const QString frame = line("top", "double", 18, 0, s_.primary) + line("left", "double", 18, 0, s_.primary) +
                                  line("bottom", "double", 18, 0, s_.primary) + line("right", "double", 18, 0, s_.primary);
            // A minimum row height of 13200 twips fits within the 14094 twips (16838 − 1440 −
            // 1304) of text height, so the frame fills the cover without spilling. The row cannot
            // be split across pages.
            x += table({kTextW}, row({Cell{kTextW, s_.page.isEmpty() ? s_.tint : s_.page, {}, inner, 500}}, 13200),
                       QStringLiteral("center"), frame);
        } else if (s_.cover == "left") {
            Para n;
            n.before = 200;
            // A 6 pt primary bar 12 pt from the text, indented 240 twips, runs beside the name and
            // subtitle lines.
            n.left = line("left", "single", 48, 12, s_.primary);
            n.indLeft = 240;
            x += para(n, run(ins_.name, heading(22, s_.primary)));
            x += para(n, run(QStringLiteral("保险建议书 · INSURANCE PROPOSAL"), heading(11, s_.accent, false)));
            Para t;
            t.before = 2400;
            t.after = 200;
            t.bottom = line("bottom", "single", 18, 8, s_.accent);
            x += para(t, titleMark(s_.primary, title));
            x += para(Para(), run(s_.motto, body(26, s_.ink)));
            Para gap;
            gap.before = 2600;
            x += para(gap, QString());
            x += coverInfo(QStringLiteral("left"), s_.ink, 240, line("left", "single", 12, 12, s_.accent));
        } else if (s_.cover == "split") {
            Para side = centre;
            // The insurer name is stacked one character per line, in white on the primary column.
            QString left = para(side, stackedRun(ins_.name, [&] { Font f = heading(30, kWhite); return f; }()));
            Para gap = centre;
            gap.before = 600;
            left += para(gap, run(s_.ornament, heading(16, s_.accent, false)));
            left += para(gap, stackedRun(QStringLiteral("保险建议书"), heading(14, s_.tint, false)));
            QString right;
            Para r;
            r.indLeft = 200;
            right += para(r, run(QStringLiteral("PROPOSAL"), Font{s_.latinFont, s_.latinFont, 28, true, false, s_.accent, 80}));
            Para t = r;
            t.before = 2400;
            t.after = 200;
            right += para(t, titleMark(s_.primary, title));
            Para m = r;
            m.bottom = line("bottom", "single", 12, 10, s_.accent);
            right += para(m, run(s_.motto, body(24, s_.ink)));
            Para g2 = r;
            g2.before = 3400;
            right += para(g2, QString());
            right += coverInfo(QStringLiteral("left"), s_.ink, 200);
            // The left column is 2300 twips and the right one takes the remaining 6998 of kTextW.
            // Both share the 13200-twip minimum height of the frame cover.
            x += table({2300, kTextW - 2300},
                       row({Cell{2300, s_.primary, {}, left, 100}, Cell{kTextW - 2300, s_.tint, {}, right, 300}}, 13200));
        } else {  // minimal
            // Reached for "minimal" and for any cover value not named above.
            Para top;
            top.bottom = line("bottom", "single", 8, 6, s_.accent);
            x += para(top, run(ins_.name, heading(12, s_.primary)) +
                               run(QStringLiteral("　|　保险建议书"), body(20, s_.accent)));
            Para t;
            // Title, motto and info lines are all right-aligned. The motto paragraph copies the
            // title's alignment but resets its spacing.
            t.jc = QStringLiteral("right");
            t.before = 4200;
            t.after = 160;
            x += para(t, titleMark(s_.primary, title));
            Para m = t;
            m.before = 0;
            m.after = 0;
            m.bottom = line("bottom", "single", 4, 8, s_.primary);
            x += para(m, run(s_.motto, body(24, s_.accent)));
            Para gap;
            gap.before = 2200;
            x += para(gap, QString());
            x += coverInfo(QStringLiteral("right"), s_.ink);
        }
        return x;
    }

    QString sectionHeading(int index, const QString& text) const {
        // Seven numerals are enough for the five order keys plus the inserted illustration
        // section. value() yields an empty string beyond them.
        static const QStringList numerals = {"一", "二", "三", "四", "五", "六", "七"};
        Para p;
        // Heading1 supplies outline level and spacing. keepNext is also set directly so the
        // heading stays with the first paragraph of its section.
        p.style = QStringLiteral("Heading1");
        p.keepNext = true;
        if (s_.heading == "bar") {
            p.left = line("left", "single", 36, 8, s_.primary);
            p.fill = s_.tint;
            return para(p, run(text, heading(15, s_.primary)));
        }
        if (s_.heading == "underline") {
            p.bottom = line("bottom", "single", 12, 4, s_.accent);
            return para(p, run(text, heading(15, s_.primary)));
        }
        if (s_.heading == "shaded") {
            p.fill = s_.primary;
            p.indLeft = 0;
            // The leading space keeps the white text off the edge of the filled paragraph.
            return para(p, run(QStringLiteral(" ") + text, heading(14, kWhite)));
        }
        if (s_.heading == "boxed") {
            const QString b = line("top", "single", 8, 4, s_.primary);
            p.top = b;
            p.left = line("left", "single", 8, 4, s_.primary);
            p.bottom = line("bottom", "single", 8, 4, s_.primary);
            p.right = line("right", "single", 8, 4, s_.primary);
            p.fill = s_.tint;
            p.jc = QStringLiteral("center");
            // Indents of 2600 twips on both sides leave a centred box 9298 − 5200 = 4098 twips
            // wide.
            p.indLeft = 2600;
            p.indRight = 2600;
            return para(p, run(text, heading(14, s_.primary)));
        }
        if (s_.heading == "ornament") {
            p.jc = QStringLiteral("center");
            return para(p, run(s_.ornament + QStringLiteral("　"), heading(14, s_.accent, false)) +
                               run(text, heading(15, s_.primary)) +
                               run(QStringLiteral("　") + s_.ornament, heading(14, s_.accent, false)));
        }
        // numbered
        p.bottom = line("bottom", "dotted", 6, 4, s_.accent);
        // The numeral and its 、 are in the accent colour, while the heading text is in the primary
        // colour.
        return para(p, run(numerals.value(index) + QStringLiteral("、"), heading(15, s_.accent)) +
                           run(text, heading(15, s_.primary)));
    }

    QString bodyText(int number, const QString& placeholder) const {
        Para p;
        p.style = QStringLiteral("PlanBody");
        // PlanBody supplies the 420-twip first-line indent, justification and 1.5 line spacing.
        return para(p, mark(number, placeholder, body()));
    }

    QString section(const QString& key, int index) const {
        // Any key other than the five handled below falls through to the closing section at the
        // end.
        if (key == "intro")
            return sectionHeading(index, QStringLiteral("引言")) + bodyText(9, QStringLiteral("〔引言内容〕"));
        if (key == "quote") {
            Para p;
            p.style = QStringLiteral("PlanBody");
            // A 3 pt accent bar 10 pt from the text, with 300-twip indents on both sides.
            p.left = line("left", "single", 24, 10, s_.accent);
            // Headings with a panel of the same tint would run into the block.
            if (s_.heading != "bar" && s_.heading != "boxed") p.fill = s_.tint;
            p.indLeft = 300;
            p.indRight = 300;
            Font f = body(21, s_.ink);
            f.italic = true;
            return sectionHeading(index, QStringLiteral("名家话保险")) +
                   para(p, mark(19, QStringLiteral("〔名家话保险内容〕"), f));
        }
        if (key == "feature")
            return sectionHeading(index, QStringLiteral("保单特色")) + bodyText(11, QStringLiteral("〔保单特色内容〕"));
        if (key == "plan") {
            Para t;
            t.jc = QStringLiteral("center");
            t.before = 120;
            t.keepNext = true;  // the table's closing paragraph stays with the note
            Para note;
            note.before = 80;
            note.after = 120;
            return sectionHeading(index, QStringLiteral("保障计划")) +
                   para(t, mark(12, QStringLiteral("〔保障计划表〕"), body(21, s_.accent))) +
                   para(note, run(QStringLiteral("注：保额、保费单位为元；利益说明仅供参考，具体以保险合同条款为准。"),
                                  body(17, QStringLiteral("7F7F7F"))));
        }
        // Not part of the style's order list; document() inserts it after each plan section. Its
        // placeholders use bookmarks 20–25.
        if (key == "illustration") {
            Para centre;
            centre.jc = QStringLiteral("center");
            centre.before = 120;
            Para sub;
            sub.keepNext = true;
            sub.before = 240;
            sub.after = 80;
            Para note;
            note.before = 60;
            note.after = 120;
            Font who = body(21, s_.ink);
            who.bold = true;
            const Font small = body(17, QStringLiteral("7F7F7F"));
            Para lines;
            lines.style = QStringLiteral("PlanBody");
            Para insured;
            insured.keepNext = true;  // the heading, the insured and the table start a page together
            insured.after = 80;
            return sectionHeading(index, QStringLiteral("保障明细与利益演示")) +
                   para(insured, mark(20, QStringLiteral("〔被保险人〕"), who)) +
                   para(centre, mark(21, QStringLiteral("〔保障明细表〕"), body(21, s_.accent))) +
                   para(sub, run(QStringLiteral("保障责任一览"), heading(12, s_.primary))) +
                   para(lines, mark(22, QStringLiteral("〔保障责任〕"), body())) +
                   para(sub, run(QStringLiteral("利益演示表（单位：元）"), heading(12, s_.primary))) +
                   para(centre, mark(23, QStringLiteral("〔利益演示表〕"), body(21, s_.accent))) +
                   para(note, mark(25, QStringLiteral("〔示例说明〕"), small)) +
                   para(centre, mark(24, QStringLiteral("〔利益演示图〕"), body(21, s_.accent)));
        }
        // Reached for "closing" and for any key not matched above.
        return sectionHeading(index, QStringLiteral("结束语")) + bodyText(13, QStringLiteral("〔结束语内容〕"));
    }

    QString contactBox() const {
        // Three lines in a tinted cell: a heading and the agent's details, reusing the same
        // placeholders as the cover under bookmarks 14–17.
        const Font label = body(21, s_.ink);
        Font value = label;
        value.bold = true;
        Para p;
        p.after = 60;
        QString inner = para(p, run(QStringLiteral("您的专属保险顾问"), heading(12, s_.primary)));
        inner += para(p, run(QStringLiteral("代理人："), label) + mark(14, QStringLiteral("〔代理人称谓〕"), value) +
                             run(QStringLiteral("（"), label) + mark(15, QStringLiteral("〔代理人姓名〕"), value) +
                             run(QStringLiteral("）"), label));
        inner += para(p, mark(16, QStringLiteral("〔电话〕"), label) + run(QStringLiteral("："), label) +
                             mark(17, QStringLiteral("〔联系电话〕"), value));
        // Top and bottom rules are 1.5 pt and the sides 0.5 pt, so the box reads as a horizontal
        // band.
        const QString box = line("top", "single", 12, 0, s_.accent) + line("left", "single", 4, 0, s_.accent) +
                            line("bottom", "single", 12, 0, s_.accent) + line("right", "single", 4, 0, s_.accent);
        Para gap;
        gap.before = 360;
        // A 360-twip empty paragraph separates the box from the last section. The 5200-twip table
        // is aligned right.
        return para(gap, QString()) +
               table({5200}, row({Cell{5200, s_.tint, {}, inner, 240}}, 0), QStringLiteral("right"), box);
    }

    QString sectPr() const {
        // rId3 and rId4 must match the header and footer entries in kDocumentRels.
        QString x = QStringLiteral("<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rId3\"/>"
                                   "<w:footerReference w:type=\"default\" r:id=\"rId4\"/>");
        x += QStringLiteral("<w:pgSz w:w=\"%1\" w:h=\"%2\"/>").arg(kPageW).arg(kPageH);
        x += QStringLiteral("<w:pgMar w:top=\"%1\" w:right=\"%2\" w:bottom=\"%3\" w:left=\"%2\" w:header=\"720\" "
                            "w:footer=\"680\" w:gutter=\"0\"/>")
                 .arg(kMarginTop)
                 .arg(kMarginSide)
                 .arg(kMarginBottom);
        if (s_.pageBorder != "none") {
            // Kinds containing "Gap" are 2.25 pt, "triple" 0.75 pt and all others 1 pt. The
            // pageBorder text is written straight into the XML as the border type.
            const int sz = s_.pageBorder.contains("Gap") ? 18 : s_.pageBorder == "triple" ? 6 : 8;
            x += QStringLiteral("<w:pgBorders w:offsetFrom=\"page\">");
            // offsetFrom="page" together with space 24 places each border 24 pt from the paper
            // edge.
            for (const char* side : {"top", "left", "bottom", "right"}) x += line(side, s_.pageBorder, sz, 24, s_.accent);
            x += QStringLiteral("</w:pgBorders>");
        }
        // titlePg gives the first page its own empty header and footer, so the cover shows
        // neither.
        return x + QStringLiteral("<w:cols w:space=\"425\"/><w:titlePg/></w:sectPr>");
    }

    QString document() const {
        QString body = cover();
        // The body starts on a new page without an extra paragraph that a full cover would
        // push onto a page of its own.
        Para greet;
        // A page break property on the greeting paragraph starts the body on a new page without an
        // extra paragraph.
        greet.pageBreakBefore = true;
        greet.before = 120;
        greet.after = 240;
        Font g = heading(13, s_.ink);
        body += para(greet, run(QStringLiteral("尊敬的 "), g) + mark(8, QStringLiteral("〔客户称谓〕"), g) +
                                run(QStringLiteral("："), g));
        // The illustration pages follow the plan table in every style.
        int number = 0;
        // number counts every emitted section, including the illustration, so numbered headings
        // run on without gaps.
        for (const QString& key : s_.order) {
            body += section(key, number++);
            if (key == "plan") body += section(QStringLiteral("illustration"), number++);
        }
        body += contactBox();
        QString x = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                   "<w:document xmlns:w=\"%1\" xmlns:r=\"%2\">")
                        .arg(QLatin1String(kW), QLatin1String(kR));
        // The background element is written only when a page colour is set; settings() adds the
        // matching display flag.
        if (!s_.page.isEmpty()) x += QStringLiteral("<w:background w:color=\"%1\"/>").arg(s_.page);
        return x + QStringLiteral("<w:body>") + body + sectPr() + QStringLiteral("</w:body></w:document>");
    }

    QString header() const {
        Para p;
        // Same mapping as the preview: any headerAlign other than "center" or "right" gives left.
        p.jc = s_.headerAlign == "center" ? QStringLiteral("center") : s_.headerAlign == "right" ? QStringLiteral("right") : QStringLiteral("left");
        p.bottom = line("bottom", "single", 6, 4, s_.accent);
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:hdr xmlns:w=\"%1\" xmlns:r=\"%2\">")
                   .arg(QLatin1String(kW), QLatin1String(kR)) +
               para(p, run(ins_.name, heading(10, s_.primary)) + run(QStringLiteral("　保险建议书"), body(18, QStringLiteral("7F7F7F")))) +
               QStringLiteral("</w:hdr>");
    }

    QString footer() const {
        Para p;
        p.jc = QStringLiteral("center");
        const Font f = body(18, s_.primary);
        // The PAGE field carries "2" as its cached result, since titlePg keeps this footer off
        // page 1 and it first appears on page 2.
        const QString page = QStringLiteral("<w:fldSimple w:instr=\" PAGE \">") + run(QStringLiteral("2"), f) +
                             QStringLiteral("</w:fldSimple>");
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:ftr xmlns:w=\"%1\" xmlns:r=\"%2\">")
                   .arg(QLatin1String(kW), QLatin1String(kR)) +
               para(p, run(s_.ornament + QStringLiteral("  第 "), f) + page + run(QStringLiteral(" 页  ") + s_.ornament, f)) +
               QStringLiteral("</w:ftr>");
    }

    QString styles() const {
        // The Latin face fills the ascii, hAnsi and cs slots and the body face fills eastAsia,
        // making them the document-wide defaults.
        const QString fonts = QStringLiteral("<w:rFonts w:ascii=\"%1\" w:hAnsi=\"%1\" w:eastAsia=\"%2\" w:cs=\"%1\"/>")
                                  .arg(esc(s_.latinFont), esc(s_.bodyFont));
        QString x = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:styles xmlns:w=\"%1\">")
                        .arg(QLatin1String(kW));
        // Defaults are 10.5 pt text in the ink colour, zero space after paragraphs and single line
        // spacing; paragraph and run settings override them.
        x += QStringLiteral("<w:docDefaults><w:rPrDefault><w:rPr>") + fonts +
             QStringLiteral("<w:color w:val=\"%1\"/><w:kern w:val=\"2\"/><w:sz w:val=\"21\"/><w:szCs w:val=\"21\"/>"
                            "<w:lang w:val=\"en-US\" w:eastAsia=\"zh-CN\" w:bidi=\"ar-SA\"/></w:rPr></w:rPrDefault>"
                            "<w:pPrDefault><w:pPr><w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/></w:pPr>"
                            "</w:pPrDefault></w:docDefaults>")
                     .arg(s_.ink);
        x += QStringLiteral("<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/>"
                            "<w:qFormat/><w:pPr><w:widowControl w:val=\"0\"/></w:pPr></w:style>");
        // Heading1 uses the heading face for East Asian text, 15 pt bold in the primary colour, at
        // outline level 0 so headings appear in the navigation pane. The paragraph after a heading
        // defaults to PlanBody.
        x += QStringLiteral("<w:style w:type=\"paragraph\" w:styleId=\"Heading1\"><w:name w:val=\"heading 1\"/>"
                            "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"PlanBody\"/><w:qFormat/><w:pPr><w:keepNext/>"
                            "<w:spacing w:before=\"360\" w:after=\"180\" w:line=\"300\" w:lineRule=\"auto\"/><w:outlineLvl w:val=\"0\"/></w:pPr>"
                            "<w:rPr><w:rFonts w:eastAsia=\"%1\"/><w:b/><w:color w:val=\"%2\"/><w:sz w:val=\"30\"/></w:rPr></w:style>")
                 .arg(esc(s_.headingFont), s_.primary);
        // A 420-twip first-line indent equals two 10.5 pt characters.
        x += QStringLiteral("<w:style w:type=\"paragraph\" w:customStyle=\"1\" w:styleId=\"PlanBody\"><w:name w:val=\"Plan Body\"/>"
                            "<w:basedOn w:val=\"Normal\"/><w:qFormat/><w:pPr><w:spacing w:after=\"120\" w:line=\"360\" w:lineRule=\"auto\"/>"
                            "<w:ind w:firstLine=\"420\"/><w:jc w:val=\"both\"/></w:pPr></w:style>");
        x += QStringLiteral("<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"TableNormal\"><w:name w:val=\"Normal Table\"/>"
                            "<w:uiPriority w:val=\"99\"/><w:semiHidden/><w:unhideWhenUsed/><w:tblPr><w:tblInd w:w=\"0\" w:type=\"dxa\"/>"
                            "<w:tblCellMar><w:top w:w=\"0\" w:type=\"dxa\"/><w:left w:w=\"108\" w:type=\"dxa\"/>"
                            "<w:bottom w:w=\"0\" w:type=\"dxa\"/><w:right w:w=\"108\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr></w:style>");
        QString borders;
        // The PlanTable style has 1 pt primary outer rules and 0.5 pt accent inner rules. Its
        // first row is bold on the tint colour and its text is 9.5 pt.
        for (const char* side : {"top", "left", "bottom", "right"}) borders += line(side, "single", 8, 0, s_.primary);
        borders += line("insideH", "single", 4, 0, s_.accent) + line("insideV", "single", 4, 0, s_.accent);
        x += QStringLiteral("<w:style w:type=\"table\" w:customStyle=\"1\" w:styleId=\"PlanTable\"><w:name w:val=\"Plan Table\"/>"
                            "<w:basedOn w:val=\"TableNormal\"/><w:uiPriority w:val=\"59\"/><w:pPr><w:spacing w:before=\"40\" "
                            "w:after=\"40\" w:line=\"276\" w:lineRule=\"auto\"/><w:jc w:val=\"left\"/></w:pPr>"
                            "<w:rPr><w:sz w:val=\"19\"/><w:szCs w:val=\"19\"/></w:rPr><w:tblPr><w:tblBorders>") +
             borders +
             QStringLiteral("</w:tblBorders><w:tblCellMar><w:top w:w=\"40\" w:type=\"dxa\"/><w:left w:w=\"60\" w:type=\"dxa\"/>"
                            "<w:bottom w:w=\"40\" w:type=\"dxa\"/><w:right w:w=\"60\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr>"
                            "<w:tblStylePr w:type=\"firstRow\"><w:rPr><w:b/></w:rPr><w:tcPr><w:shd w:val=\"clear\" w:color=\"auto\" "
                            "w:fill=\"%1\"/></w:tcPr></w:tblStylePr></w:style>")
                 .arg(s_.tint);
        return x + QStringLiteral("</w:styles>");
    }

    QString settings() const {
        QString x = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:settings xmlns:w=\"%1\">"
                                   "<w:zoom w:percent=\"100\"/>")
                        .arg(QLatin1String(kW));
        // Word shows the background colour only with this flag, so it is set exactly when
        // document() writes a background.
        if (!s_.page.isEmpty()) x += QStringLiteral("<w:displayBackgroundShape/>");
        // compatibilityMode 15 asks Word to lay out the document in its current mode rather than a
        // compatibility mode.
        return x + QStringLiteral("<w:defaultTabStop w:val=\"420\"/><w:characterSpacingControl w:val=\"compressPunctuation\"/>"
                                  "<w:compat><w:compatSetting w:name=\"compatibilityMode\" "
                                  "w:uri=\"http://schemas.microsoft.com/office/word\" w:val=\"15\"/></w:compat></w:settings>");
    }

private:
    const PlanStyle& s_;
    const PlanInsurer& ins_;
};

// Lists a content type for every part make() writes; a part missing here would make the package
// invalid.
const char* const kContentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "<Override PartName=\"/word/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
    "<Override PartName=\"/word/settings.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml\"/>"
    "<Override PartName=\"/word/header1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>"
    "<Override PartName=\"/word/footer1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml\"/>"
    "<Override PartName=\"/docProps/core.xml\" ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
    "<Override PartName=\"/docProps/app.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.extended-properties+xml\"/>"
    "</Types>";

// Package-level relationships point to the main document and the two property parts.
const char* const kPackageRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"word/document.xml\"/>"
    "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" Target=\"docProps/core.xml\"/>"
    "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties\" Target=\"docProps/app.xml\"/>"
    "</Relationships>";

// rId3 and rId4 here are the ids sectPr() uses for the header and footer.
const char* const kDocumentRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
    "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings\" Target=\"settings.xml\"/>"
    "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/header\" Target=\"header1.xml\"/>"
    "<Relationship Id=\"rId4\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer\" Target=\"footer1.xml\"/>"
    "</Relationships>";

}  // namespace

// Returns only the main document part as UTF-8, without packaging it.
QByteArray documentXml(const PlanStyle& style, const PlanInsurer& insurer) {
    return Writer(style, insurer).document().toUtf8();
}

QByteArray make(const PlanStyle& style, const PlanInsurer& insurer) {
    const Writer w(style, insurer);
    // The package title joins the insurer name, the fixed proposal label and the style name in
    // full-width brackets.
    const QString title = insurer.name + QStringLiteral("保险建议书（") + style.name + QStringLiteral("）");
    const QString core =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                       "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
                       "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
                       "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><dc:title>%1</dc:title>"
                       "<dc:creator>Tovanel</dc:creator></cp:coreProperties>")
            .arg(esc(title));
    const QString app = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                       "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\">"
                                       "<Application>Tovanel</Application></Properties>");
    ZipArchive zip;
    // Writes the entries in sequence, with [Content_Types].xml first. && stops at the first failed
    // write.
    bool ok = zip.write("[Content_Types].xml", kContentTypes) && zip.write("_rels/.rels", kPackageRels) &&
              zip.write("docProps/core.xml", core.toUtf8()) && zip.write("docProps/app.xml", app.toUtf8()) &&
              zip.write("word/_rels/document.xml.rels", kDocumentRels) &&
              zip.write("word/document.xml", w.document().toUtf8()) && zip.write("word/styles.xml", w.styles().toUtf8()) &&
              zip.write("word/settings.xml", w.settings().toUtf8()) && zip.write("word/header1.xml", w.header().toUtf8()) &&
              zip.write("word/footer1.xml", w.footer().toUtf8());
    // On any failed write the result is an empty QByteArray, not a partial archive.
    return ok ? zip.finish() : QByteArray();
}

}  // namespace TemplateDocx
