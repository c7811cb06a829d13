/*
 * Builds the proposal's benefit chart as a DrawingML scatter chart part and registers that part in
 * a Word package. ChartPart takes every year row of the plan and caches its age as an x value and
 * each of the three chart lines as y values, so the part carries its own figures and needs no
 * embedded workbook. The axis bounds and tick step come from ChartAxesOf. AddChartPart then stores
 * the part under the first free chart name and relationship id and adds the matching relationship
 * and content type. It returns the id that a drawing run in the main part (WordXml::insertChart)
 * must reference.
 */
#include "document/word_chart.h"

#include "document/word_xml.h"
#include "document/zip_archive.h"
#include "illustration/chart_lines.h"

#include <algorithm>
#include <cmath>

namespace WordChart {

namespace {

// Package paths that AddChartPart reads, extends and writes back.
const QString kDocumentRels = QStringLiteral("word/_rels/document.xml.rels");
const QString kContentTypes = QStringLiteral("[Content_Types].xml");

// The axes name each other by these ids.
constexpr int kAgeAxis = 510001;
constexpr int kMoneyAxis = 510002;

// Escapes &, <, > and " before encoding as UTF-8, so series names and titles can sit inside
// element content.
QByteArray text(const QString& s) { return xmlEscaped(s).toUtf8(); }

// Text properties: size in hundredths of a point; a vertical title is turned a quarter left.
QByteArray textProperties(int size, bool bold = false) {
    // The b attribute is always written, as 1 or 0; axis labels, legend and chart space all pass
    // 900, which is 9 pt.
    return "<c:txPr><a:bodyPr/><a:lstStyle/><a:p><a:pPr><a:defRPr sz=\"" + QByteArray::number(size) + "\" b=\"" +
           (bold ? "1" : "0") + "\"/></a:pPr><a:endParaRPr lang=\"zh-CN\"/></a:p></c:txPr>";
}

// The size and weight go on both the paragraph default and the run. rot is in 60000ths of a
// degree, so -5400000 turns the title by -90 degrees, which reads from bottom to top.
QByteArray title(const QString& s, int size, bool bold, bool vertical = false) {
    const QByteArray run = "sz=\"" + QByteArray::number(size) + "\" b=\"" + (bold ? "1" : "0") + "\"";
    return "<c:title><c:tx><c:rich><a:bodyPr" + QByteArray(vertical ? " rot=\"-5400000\" vert=\"horz\"" : "") +
           "/><a:lstStyle/><a:p><a:pPr><a:defRPr " + run + "/></a:pPr><a:r><a:rPr lang=\"zh-CN\" " + run +
           "/><a:t>" + text(s) + "</a:t></a:r></a:p></c:rich></c:tx><c:overlay val=\"0\"/></c:title>";
}

// Width is in EMU, with 12700 per point: 9525 is 0.75 pt, 28575 is 2.25 pt and 6350 is 0.5 pt.
QByteArray line(const char* colour, int widthEmu) {
    return "<a:ln w=\"" + QByteArray::number(widthEmu) + "\" cap=\"rnd\"><a:solidFill><a:srgbClr val=\"" + colour +
           "\"/></a:solidFill><a:round/></a:ln>";
}

// A cell range of the notional sheet the cached values stand for: the ages in column A, the
// series in B to D, names in row 1.
QByteArray range(char column, int rows) {
    const QByteArray c(1, column);
    // Row 1 holds the series name, so data starts at row 2: range('B', 30) gives
    // Sheet1!$B$2:$B$31.
    return "Sheet1!$" + c + "$2:$" + c + "$" + QByteArray::number(rows + 1);
}

// Appended piece by piece: a proposal writes some 450 of these points.
void appendNumbers(QByteArray& x, const QByteArray& formula, const char* format, const QVector<QByteArray>& values) {
    // ptCount must equal the number of pt elements; idx counts from 0 in row order.
    x.append("<c:numRef><c:f>").append(formula).append("</c:f><c:numCache><c:formatCode>").append(format);
    x.append("</c:formatCode><c:ptCount val=\"").append(QByteArray::number(values.size())).append("\"/>");
    for (int i = 0; i < values.size(); ++i)
        x.append("<c:pt idx=\"").append(QByteArray::number(i)).append("\"><c:v>").append(values[i]).append("</c:v></c:pt>");
    x.append("</c:numCache></c:numRef>");
}

QByteArray axisLine() { return "<c:spPr>" + line("808080", 9525) + "</c:spPr>"; }

}  // namespace

// Builds the values first, then the XML in one buffer. The x values of every series are the same
// ages, and each y series is a chart line formatted by IllustrationMoney.
QByteArray ChartPart(const Illustration::PlanIllustration& plan) {
    using Illustration::IllustrationMoney;
    const QVector<Illustration::YearRow>& rows = plan.rows;
    const auto& lines = Illustration::ChartLines();
    QVector<QByteArray> ages;
    QVector<QByteArray> values[3];
    for (const Illustration::YearRow& r : rows) {
        ages << QByteArray::number(r.age);
        for (size_t s = 0; s < lines.size(); ++s) values[s] << IllustrationMoney(lines[s].value(r)).toLatin1();
    }
    const Illustration::ChartAxes axes = Illustration::ChartAxesOf(plan);
    const int last = axes.lastAge;
    const int step = axes.ageStep;
    // The age axis starts on a tick.
    const int from = axes.firstAge / step * step;

    QByteArray x;
    // A rough size guess: each row adds about 160 bytes to each of the three series.
    x.reserve(4096 + rows.size() * 3 * 160);
    x += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
         "<c:chartSpace xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" "
         "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
         "<c:date1904 val=\"0\"/><c:lang val=\"zh-CN\"/><c:roundedCorners val=\"0\"/><c:chart>";
    x += title(Illustration::ChartTitle(), 1200, true);
    x += "<c:autoTitleDeleted val=\"0\"/><c:plotArea><c:layout/>"
         "<c:scatterChart><c:scatterStyle val=\"lineMarker\"/><c:varyColors val=\"0\"/>";
    // Series s takes its name from row 1 of column B, C or D and its values from the same column.
    for (int s = 0; s < 3; ++s) {
        const QByteArray column(1, char('B' + s));
        const QByteArray index = QByteArray::number(s);
        x += "<c:ser><c:idx val=\"" + index + "\"/><c:order val=\"" + index + "\"/><c:tx><c:strRef><c:f>Sheet1!$" +
             column + "$1</c:f><c:strCache><c:ptCount val=\"1\"/><c:pt idx=\"0\"><c:v>" +
             text(QString::fromUtf8(lines[s].name)) + "</c:v></c:pt></c:strCache></c:strRef></c:tx><c:spPr>" +
             line(lines[s].colour, 28575) + "</c:spPr><c:marker><c:symbol val=\"none\"/></c:marker><c:xVal>";
        appendNumbers(x, range('A', rows.size()), "General", ages);
        x += "</c:xVal><c:yVal>";
        appendNumbers(x, range(char('B' + s), rows.size()), "0.00", values[s]);
        x += "</c:yVal><c:smooth val=\"0\"/></c:ser>";
    }
    // The scatterChart lists both axis ids; each valAx below names its own id in axId and the
    // other one in crossAx.
    x += "<c:axId val=\"" + QByteArray::number(kAgeAxis) + "\"/><c:axId val=\"" + QByteArray::number(kMoneyAxis) +
         "\"/></c:scatterChart>";
    // Ages along the bottom; each axis sits at the other's low end.
    x += "<c:valAx><c:axId val=\"" + QByteArray::number(kAgeAxis) +
         "\"/><c:scaling><c:orientation val=\"minMax\"/><c:max val=\"" + QByteArray::number(last) +
         "\"/><c:min val=\"" + QByteArray::number(from) + "\"/></c:scaling><c:delete val=\"0\"/><c:axPos val=\"b\"/>" +
         title(Illustration::ChartAgeTitle(), 900, false) +
         "<c:numFmt formatCode=\"0\" sourceLinked=\"0\"/><c:majorTickMark val=\"out\"/><c:minorTickMark val=\"none\"/>"
         "<c:tickLblPos val=\"low\"/>" +
         axisLine() + textProperties(900) + "<c:crossAx val=\"" + QByteArray::number(kMoneyAxis) +
         "\"/><c:crosses val=\"min\"/><c:crossBetween val=\"midCat\"/><c:majorUnit val=\"" + QByteArray::number(step) +
         "\"/></c:valAx>";
    // Money up the left from 0, whole yuan on the labels.
    x += "<c:valAx><c:axId val=\"" + QByteArray::number(kMoneyAxis) +
         "\"/><c:scaling><c:orientation val=\"minMax\"/><c:max val=\"" +
         QByteArray::number(axes.moneyTop, 'g', 15) +
         "\"/><c:min val=\"0\"/></c:scaling><c:delete val=\"0\"/><c:axPos val=\"l\"/><c:majorGridlines><c:spPr>" +
         line("D9D9D9", 6350) + "</c:spPr></c:majorGridlines>" + title(Illustration::ChartMoneyTitle(), 900, false, true) +
         "<c:numFmt formatCode=\"#,##0\" sourceLinked=\"0\"/><c:majorTickMark val=\"out\"/>"
         "<c:minorTickMark val=\"none\"/><c:tickLblPos val=\"low\"/>" +
         axisLine() + textProperties(900) + "<c:crossAx val=\"" + QByteArray::number(kAgeAxis) +
         "\"/><c:crosses val=\"min\"/><c:crossBetween val=\"midCat\"/></c:valAx>";
    // The plot area has no fill and no border, and the chart space is white with no border. Blank
    // cells show as gaps rather than zeros.
    x += "<c:spPr><a:noFill/><a:ln><a:noFill/></a:ln></c:spPr></c:plotArea>"
         "<c:legend><c:legendPos val=\"b\"/><c:overlay val=\"0\"/>" +
         textProperties(900) +
         "</c:legend><c:plotVisOnly val=\"1\"/><c:dispBlanksAs val=\"gap\"/></c:chart>"
         "<c:spPr><a:solidFill><a:srgbClr val=\"FFFFFF\"/></a:solidFill><a:ln><a:noFill/></a:ln></c:spPr>" +
         textProperties(900) + "</c:chartSpace>";
    return x;
}

// Nothing is changed unless both the relationships and the content types can be read. The chart
// part is written first, then the two edited parts.
QString AddChartPart(ZipArchive& zip, const QByteArray& chartPart) {
    QByteArray rels, types;
    if (!zip.read(kDocumentRels, &rels) || !zip.read(kContentTypes, &types)) return QString();
    // A template may carry charts of its own: the first name and id not taken.
    int n = 1;
    QString id;
    // The name and the id must both be free for the same n. For example, if chart1.xml already
    // exists, n becomes 2 and the id ends in 2.
    for (;; ++n) {
        id = QStringLiteral("rIdTovanelChart%1").arg(n);
        if (!zip.contains(QStringLiteral("word/charts/chart%1.xml").arg(n)) &&
            !rels.contains("Id=\"" + id.toLatin1() + '"'))
            break;
    }
    const QByteArray target = "charts/chart" + QByteArray::number(n) + ".xml";
    // Inserting just before the closing tags makes the new Relationship and Override the last
    // children.
    const int relsEnd = rels.lastIndexOf("</Relationships>");
    const int typesEnd = types.lastIndexOf("</Types>");
    if (relsEnd < 0 || typesEnd < 0) return QString();
    rels.insert(relsEnd, "<Relationship Id=\"" + id.toLatin1() +
                             "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/chart\" "
                             "Target=\"" + target + "\"/>");
    // PartName is absolute within the package, so it is written as /word/charts/chartN.xml.
    types.insert(typesEnd, "<Override PartName=\"/word/" + target +
                               "\" ContentType=\"application/vnd.openxmlformats-officedocument.drawingml.chart+xml\"/>");
    if (!zip.write(QStringLiteral("word/") + QString::fromLatin1(target), chartPart) ||
        !zip.write(kDocumentRels, rels) || !zip.write(kContentTypes, types))
        return QString();
    return id;
}

}  // namespace WordChart
