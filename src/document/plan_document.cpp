/*
 * Builds the proposal .docx from a style template. The template is read with a size cap, unpacked
 * as a zip, and its main part is loaded as WordXml. Every required bookmark is checked before
 * anything is written; then the header texts, the product table and, where the template has those
 * bookmarks, the illustration pages, tables and chart are written in. The updated main part and,
 * if present, the core properties go back into the same ZipArchive, whose finish() gives the
 * bytes. Any failure returns a PlanBuildResult holding only a user message and no document.
 */
#include "document/plan_document.h"

#include "document/new_file.h"
#include "document/word_chart.h"
#include "document/word_xml.h"
#include "document/zip_archive.h"
#include "plan/money_text.h"
#include "plan/plan_draft.h"
#include "plan/plan_fields.h"
#include "plan/plan_logic.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

// Four columns summing to 450 pt. plainTable turns each width into twentieths of a point, so 100
// pt becomes 2000. The headings are matched to the widths by index.
const int kPlanTableWidthsPt[4] = {100, 50, 50, 250};
const char* const kPlanTableHeadings[4] = {"险种名称", "保额/元", "保费/元", "利益"};

namespace {
// Paths of the package parts inside the .docx zip archive.
const QString kMainPart = QStringLiteral("word/document.xml");
const QString kStylesPart = QStringLiteral("word/styles.xml");
const QString kCorePart = QStringLiteral("docProps/core.xml");
const QString kDocumentRels = QStringLiteral("word/_rels/document.xml.rels");
const QString kContentTypes = QStringLiteral("[Content_Types].xml");
// A template may style the product table by defining this table style.
const QString kTableStyle = QStringLiteral("PlanTable");
const QString kBlue = QStringLiteral("0000FF");
}  // namespace

// Takes the inner text of each <li> item, matched case-insensitively; text between or outside
// items is dropped. A '\r' follows an item only when more than 7 characters remain after its close
// tag, so a short tail gives no empty last line. Example: "<li>A</li><li>B</li>" leaves 10
// characters after the first close tag (separator added) and 0 after the second, giving "A\rB".
QString BenefitLinesToText(const QString& benefit) {
    static const QString open = QStringLiteral("<li>");
    static const QString close = QStringLiteral("</li>");
    QString result;
    QString rest = benefit;
    for (;;) {
        const int start = rest.indexOf(open, 0, Qt::CaseInsensitive);
        if (start < 0) break;
        const int end = rest.indexOf(close, start + open.size(), Qt::CaseInsensitive);
        if (end < 0) {
            // An item never closed runs to the end of the text.
            result += rest.mid(start + open.size());
            break;
        }
        result += rest.mid(start + open.size(), end - start - open.size());
        const int after = end + close.size();
        if (rest.size() - after > 7) result += QLatin1Char('\r');
        rest = rest.mid(after);
    }
    return result;
}

// Eighteen names, and MakeWordPlan refuses a template that lacks any one of them.
const QStringList& PlanBookmarkNames() {
    static const QStringList names = {"book1",  "book2",  "book3",  "book4",  "book5",  "book6",
                                      "book7",  "book8",  "book9",  "book11", "book12", "book13",
                                      "book14", "book15", "book16", "book17", "book18", "book19"};
    return names;
}

const QStringList& PlanIllustrationBookmarkNames() {
    static const QStringList names = {"book20", "book21", "book22", "book23", "book24", "book25"};
    return names;
}

QString PlanDateText(const QDate& date) { return date.toString(QStringLiteral("yyyy年MM月dd日")); }

// Gives no text when the user name is blank or already inside the alias. Otherwise it gives the
// name, bracketed only when an alias exists. Example: alias "" and name "N" give {"N", false}.
AgentName AgentNameBesideAlias(const QString& alias, const QString& userName) {
    const QString a = alias.trimmed();
    const QString n = userName.trimmed();
    if (n.isEmpty() || a.contains(n)) return {QString(), false};
    return {n, !a.isEmpty()};
}

QVector<QPair<QString, QString>> PlanBookmarkTexts(const PlanDocumentInput& in) {
    const TjihuashuRec& h = in.header;
    QVector<QPair<QString, QString>> out;
    for (const PlanField& f : PlanHeaderFields()) {
        // One header field may feed several bookmarks; its value is read through the field's
        // pointer to a TjihuashuRec member.
        for (const QString& bookmark : f.bookmarks) out.append({bookmark, h.*f.header});
    }
    // The agent's name and the date are the proposal's own, not the plan's.
    const QString agentName = AgentNameBesideAlias(h.AgentCall, in.userName).text;
    out += {{"book4", agentName}, {"book15", agentName}, {"book18", PlanDateText(in.date)}};
    // In bookmark order, book1 (the title) last: it is filled after the product table.
    auto order = [](const QString& name) { return name == QLatin1String("book1") ? 1000 : name.mid(4).toInt(); };
    std::sort(out.begin(), out.end(), [&](const auto& a, const auto& b) { return order(a.first) < order(b.first); });
    return out;
}

// Rejects any code that could name a path outside Report: a slash of either kind, "..", or NUL.
// Example: appPath "/opt/app" and code " A1 " give "/opt/app/Report/A1.docx". Code "../x" gives
// empty, which MakeWordPlan reports as an invalid style.
QString PlanTemplatePath(const QString& appPath, const QString& styleCode) {
    const QString code = styleCode.trimmed();
    if (code.isEmpty() || code.contains('/') || code.contains('\\') || code.contains(QLatin1String("..")) ||
        code.contains(QChar(0)))
        return QString();
    QString base = appPath;
    if (!base.isEmpty() && !base.endsWith('/')) base += '/';
    return base + QStringLiteral("Report/") + code + QStringLiteral(".docx");
}

namespace {

// A table of the given column widths (points) with the blue, centred heading row.
WordTable plainTable(const QVector<int>& widthsPt, const QStringList& headings, const QString& styleId) {
    WordTable t;
    // Widths go in twentieths of a point: 50 pt becomes 1000.
    for (int w : widthsPt) t.columnWidths << w * 20;
    t.styleId = styleId;
    QVector<WordTableCell> heading;
    // The heading row is always row 0 of every table built here.
    for (const QString& h : headings) heading << WordTableCell{h, true, kBlue};
    t.rows << heading;
    return t;
}

WordTable productTable(const PlanDocumentInput& in, const QString& styleId) {
    QStringList headings;
    for (const char* h : kPlanTableHeadings) headings << QString::fromUtf8(h);
    WordTable t = plainTable(QVector<int>(std::begin(kPlanTableWidthsPt), std::end(kPlanTableWidthsPt)), headings, styleId);
    for (const TInsuRec& rec : in.basket) {
        t.rows << QVector<WordTableCell>{{rec.InsuName, false, {}},
                                         {rec.Amount, false, {}},
                                         {LineFeeText(rec), false, {}},
                                         {BenefitLinesToText(rec.Benefit), false, {}}};
    }
    // The total row leaves the first three cells empty and puts the total and monthly fee texts in
    // the last, widest column.
    const QString total = QStringLiteral("总计：") + in.header.TotalFeeText + QStringLiteral("元    每月：") +
                          in.header.MonthFeeText + QStringLiteral("元");
    t.rows << QVector<WordTableCell>{{}, {}, {}, {total, true, {}}};
    // The total never starts a page alone: it keeps with the last product, and both with
    // the note under the table.
    t.keepWithNextFrom = t.rows.size() - 2;
    return t;
}

QString fileLabel(const QString& name) { return QFileInfo(name).fileName(); }


// A blank term prints as a dash, so no cover cell is left empty.
QString termText(const QString& text) { return text.trimmed().isEmpty() ? QStringLiteral("—") : text.trimmed(); }

// Each line's cover: insured period, paying period, pay mode, premium.
WordTable coverTable(const PlanDocumentInput& in, const QString& styleId) {
    WordTable t = plainTable({150, 80, 80, 60, 80}, {"险种名称", "保险期间", "交费期间", "交费方式", "保费/元"}, styleId);
    for (const TInsuRec& rec : in.basket)
        t.rows << QVector<WordTableCell>{{rec.InsuName, false, {}},
                                         {termText(rec.InsuTerm), true, {}},
                                         {termText(rec.PayTerm), true, {}},
                                         {termText(rec.PayMethod), true, {}},
                                         {MoneyText(rec.Fee), true, {}}};
    return t;
}

// The plan's figures by year, to the fen: every year to 20, then every fifth, and the last.
WordTable illustrationTable(const Illustration::PlanIllustration& ill, const QString& styleId) {
    // Only the first kPlainColumns cells of each row are used; the columns past them belong to the
    // dividend table.
    WordTable t = plainTable({38, 30, 60, 64, 66, 60, 66, 70},
                             {"保单年度", "年龄", "当年保费", "累计保费", "身故保险金", "当年生存给付", "累计生存给付",
                              "现金价值(示例)"},
                             styleId);
    for (const Illustration::YearRow& r : Illustration::RowsForPrint(ill.rows)) {
        QVector<WordTableCell> row;
        for (const QString& text : Illustration::RowCells(r, ill).mid(0, Illustration::kPlainColumns))
            row << WordTableCell{text, true, {}};
        t.rows << row;
    }
    return t;
}

// The participating lines' dividends at the three rates, on the printed years: each rate's
// yearly and cumulative dividend and the death benefit with the dividends to date.
WordTable dividendTable(const Illustration::PlanIllustration& ill, const QString& styleId) {
    using Illustration::kPlainColumns;
    // Year and age columns come first, then three per dividend scale. The headings and cells from
    // kPlainColumns on are taken to come in that same count, so each column gets a width.
    QVector<int> widths = {34, 26};
    for (int k = 0; k < Illustration::kDividendScales; ++k) widths << 44 << 50 << 56;
    WordTable t = plainTable(widths, QStringList{"保单年度", "年龄"} + Illustration::RowHeadings(ill).mid(kPlainColumns), styleId);
    t.caption = QStringLiteral("分红演示（红利不保证，按示例红利率计算）");
    for (const Illustration::YearRow& r : Illustration::RowsForPrint(ill.rows)) {
        const QStringList cells = Illustration::RowCells(r, ill);
        // Cells 0 and 1 are year and age. The plain figures up to kPlainColumns are skipped
        // because the illustration table already shows them.
        QVector<WordTableCell> row = {{cells[0], true, {}}, {cells[1], true, {}}};
        for (const QString& text : cells.mid(kPlainColumns)) row << WordTableCell{text, true, {}};
        t.rows << row;
    }
    return t;
}

// The properties a word processor shows for the file: this plan's title and its agent, not
// the template's.
QByteArray coreProperties(const PlanDocumentInput& in, const QDateTime& now) {
    // Creator and last editor are the logged-in user, or the alias when no user name is given.
    // Created and modified share one UTC stamp, and every text is XML-escaped.
    const QString agent = in.userName.trimmed().isEmpty() ? in.header.AgentCall.trimmed() : in.userName.trimmed();
    const QString stamp = now.toUTC().toString(Qt::ISODate);
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                          "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
                          "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
                          "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
                          "<dc:title>%1</dc:title><dc:subject>%2</dc:subject><dc:creator>%3</dc:creator>"
                          "<cp:lastModifiedBy>%3</cp:lastModifiedBy>"
                          "<dcterms:created xsi:type=\"dcterms:W3CDTF\">%4</dcterms:created>"
                          "<dcterms:modified xsi:type=\"dcterms:W3CDTF\">%4</dcterms:modified></cp:coreProperties>")
        .arg(xmlEscaped(in.header.PlanTitle), xmlEscaped(QStringLiteral("保险建议书 · ") + in.header.HoldName),
             xmlEscaped(agent), stamp)
        .toUtf8();
}


}  // namespace

PlanBuildResult MakeWordPlan(const QString& templatePath, const PlanDocumentInput& input) {
    PlanBuildResult result;
    // PlanTemplatePath returns empty for a rejected style code, so this case is reported as an
    // invalid style rather than as a missing file.
    if (templatePath.isEmpty()) {
        result.error = QStringLiteral("计划书风格“%1”无效，未生成计划书。").arg(input.header.StyleCode);
        return result;
    }
    QFile f(templatePath);
    if (!f.exists()) {
        result.error = QStringLiteral("找不到计划书模板“%1”，未生成计划书。").arg(fileLabel(templatePath));
        return result;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("无法读取计划书模板“%1”，未生成计划书。").arg(fileLabel(templatePath));
        return result;
    }
    // Read in pieces up to the cap: a link to a device such as /dev/zero has no size and no end.
    QByteArray bytes;
    char chunk[64 * 1024];
    for (;;) {
        const qint64 got = f.read(chunk, sizeof chunk);
        if (got < 0) {
            result.error = QStringLiteral("无法读取计划书模板“%1”，未生成计划书。").arg(fileLabel(templatePath));
            return result;
        }
        if (got == 0) break;
        // The check runs before the append, so at most kMaxTemplateBytes are ever held. A file of
        // exactly the cap is still accepted.
        if (bytes.size() + got > kMaxTemplateBytes) {
            result.error = QStringLiteral("计划书模板“%1”超过 %2 MB，不是有效的模板，未生成计划书。")
                               .arg(fileLabel(templatePath))
                               .arg(kMaxTemplateBytes / (1024 * 1024));
            return result;
        }
        bytes.append(chunk, got);
    }
    return MakeWordPlan(bytes, templatePath, input);
}

PlanBuildResult MakeWordPlan(const QByteArray& templateBytes, const QString& templateName,
                             const PlanDocumentInput& input) {
    PlanBuildResult result;
    const QString label = fileLabel(templateName);
    const QString broken = QStringLiteral("计划书模板“%1”已损坏，无法读取，未生成计划书。").arg(label);

    // The main part and the styles part are the only parts read whole here, and both sizes are
    // checked before either is read.
    ZipArchive zip(templateBytes);
    // A small archive can unpack to gigabytes; its parts are held whole, so they are capped too.
    for (const QString& part : {kMainPart, kStylesPart}) {
        if (zip.entrySize(part) > kMaxTemplateBytes) {
            result.error = QStringLiteral("计划书模板“%1”的内容超过 %2 MB，不是有效的模板，未生成计划书。")
                               .arg(label)
                               .arg(kMaxTemplateBytes / (1024 * 1024));
            return result;
        }
    }
    QByteArray mainPart;
    if (!zip.isOpen() || !zip.read(kMainPart, &mainPart)) {
        result.error = broken;
        return result;
    }
    WordXml doc;
    if (!doc.load(mainPart)) {
        result.error = broken;
        return result;
    }

    // Every bookmark is checked before anything is written: a half-filled plan is no plan.
    QStringList missing;
    for (const QString& name : PlanBookmarkNames())
        if (!doc.hasBookmark(name)) missing << QStringLiteral("“%1”").arg(name);
    if (!missing.isEmpty()) {
        result.error = QStringLiteral("计划书模板“%1”中缺少书签%2，未生成计划书。").arg(label, missing.join(QStringLiteral("、")));
        return result;
    }

    QString styleId;
    QByteArray styles;
    // The custom table style is used only when styles.xml defines it. Otherwise styleId stays
    // empty and the tables get no style.
    if (zip.contains(kStylesPart) && zip.read(kStylesPart, &styles) &&
        styles.contains(QByteArray("w:styleId=\"") + kTableStyle.toUtf8() + '"'))
        styleId = kTableStyle;

    bool filled = true;
    const QVector<QPair<QString, QString>> texts = PlanBookmarkTexts(input);
    // Every entry except the last (book1) is filled first. Because of &&, the first failure skips
    // every later write, and doc.errorString() is reported below.
    for (const auto& [name, text] : texts.mid(0, texts.size() - 1)) filled = filled && doc.setBookmarkText(name, text);
    filled = filled && doc.insertTable(QStringLiteral("book12"), productTable(input, styleId));
    filled = filled && doc.setBookmarkText(texts.last().first, texts.last().second);
    // With no name beside the alias, the template's brackets around book4 and book15, full-width
    // or ASCII, are removed so no empty "（）" remains. These removals do not change filled.
    if (!AgentNameBesideAlias(input.header.AgentCall, input.userName).bracketed)
        for (const char* name : {"book4", "book15"}) doc.dropMarksAround(QString::fromLatin1(name), QStringLiteral("（("), QStringLiteral("）)"));
    // A contact number without a caption reads as the number alone, not "：number".
    if (input.header.TelCall.trimmed().isEmpty())
        for (const char* name : {"book5", "book16"}) doc.dropMarksAround(QString::fromLatin1(name), QString(), QStringLiteral("：:"));

    // The illustration pages, where the template has them.
    if (filled && doc.hasBookmark(QStringLiteral("book23"))) {
        int age = 0;
        // An age that does not parse or is above kLastAge gives an empty illustration and a note
        // in its place, not an error.
        const bool aged = PlanDraft::ageValue(input.header.InsurantAge, &age) && age <= Illustration::kLastAge;
        const Illustration::PlanIllustration ill =
            aged ? Illustration::IllustratePlan(input.basket, age, input.header.InsurantSex, input.basis)
                 : Illustration::PlanIllustration();
        QStringList summary;
        for (const Illustration::ProtectionItem& p : ill.summary) summary << p.text;
        const QString note = aged ? Illustration::PlanNote(ill) : QStringLiteral("未填写被保险人年龄，无法演示利益。");
        const QPair<QString, QString> texts[] = {{"book20", Illustration::InsuredLine(input.header.InsurantName, input.header.InsurantSex,
                                                                                       input.header.InsurantAge)},
                                                 {"book22", summary.join('\n')},
                                                 {"book25", note}};
        // Every illustration bookmark except book23 is optional and is filled only when present.
        for (const auto& [name, text] : texts)
            if (doc.hasBookmark(name)) filled = filled && doc.setBookmarkText(name, text);
        if (doc.hasBookmark(QStringLiteral("book21")))
            filled = filled && doc.insertTable(QStringLiteral("book21"), coverTable(input, styleId));
        // The dividend table follows the illustration table at book23 only when some line is
        // participating.
        QVector<WordTable> tables = {illustrationTable(ill, styleId)};
        if (ill.anyParticipating) tables << dividendTable(ill, styleId);
        filled = filled && doc.insertTables(QStringLiteral("book23"), tables);
        // The chart goes in as a chart part the word processor draws: no picture is made here.
        if (filled && aged && !ill.rows.isEmpty() && doc.hasBookmark(QStringLiteral("book24"))) {
            // The chart part goes into the same archive before the main part is saved. An empty
            // name is reported as a broken template.
            const QString chart = WordChart::AddChartPart(zip, WordChart::ChartPart(ill));
            if (chart.isEmpty()) {
                result.error = broken;
                return result;
            }
            filled = doc.insertChart(QStringLiteral("book24"), chart, kChartWidthEmu, kChartHeightEmu,
                                     QStringLiteral("利益演示图"));
        } else if (filled && doc.hasBookmark(QStringLiteral("book24"))) {
            filled = doc.setBookmarkText(QStringLiteral("book24"), QString());
        }
    }
    if (!filled) {
        result.error = QStringLiteral("计划书模板“%1”的书签无法填写（%2），未生成计划书。").arg(label, doc.errorString());
        return result;
    }

    // A template without the properties part has nowhere declared for one; it stays without.
    if (zip.contains(kCorePart) && !zip.write(kCorePart, coreProperties(input, QDateTime::currentDateTime()))) {
        result.error = broken;
        return result;
    }
    if (!zip.write(kMainPart, doc.save())) {
        result.error = broken;
        return result;
    }
    // finish() packs every part written above. An empty result is the only failure that can arise
    // at this step.
    result.docx = zip.finish();
    if (result.docx.isEmpty()) result.error = QStringLiteral("计划书生成失败：无法写出文档压缩包（模板“%1”）。").arg(label);
    return result;
}

QString PlanDocumentFolder() {
    // Falls back to the home folder when the platform gives no documents folder.
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty()) docs = QDir::homePath();
    return QDir(docs).filePath(QStringLiteral("计划书"));
}

QString PlanDocumentFileName(const QString& holder, const QDateTime& when) {
    // The holder is typed by the agent: only characters that are safe in a file name on
    // every desktop stay, so the name cannot point anywhere else.
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    QString name;
    // Characters below U+0020 and those in forbidden are dropped. Leading dots are stripped so the
    // name can be neither hidden nor "..", and the rest is cut to 40 characters. Example: " ../张三
    // " becomes "..张三", then "张三", then "张三_" plus the yyyyMMdd_HHmmss stamp and ".docx".
    for (const QChar c : holder.trimmed()) {
        if (c.unicode() < 0x20 || forbidden.contains(c)) continue;
        name += c;
    }
    while (name.startsWith('.')) name.remove(0, 1);
    name = name.trimmed().left(40);
    // A holder made only of dots, slashes or control characters falls back to "计划书".
    if (name.isEmpty()) name = QStringLiteral("计划书");
    return name + QLatin1Char('_') + when.toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral(".docx");
}

QString SaveNewPlanDocument(const QString& folder, const QString& holder, const QDateTime& when,
                            const QByteArray& bytes, QString* error) {
    QDir dir(folder);
    // error is written without a null check, so callers must pass a valid pointer. mkpath also
    // creates any missing parent folders.
    if (!dir.exists() && !QDir().mkpath(folder)) {
        *error = QStringLiteral("无法创建文件夹“%1”。").arg(folder);
        return QString();
    }
    return WriteNewFile(dir.filePath(PlanDocumentFileName(holder, when)), bytes, error);
}
