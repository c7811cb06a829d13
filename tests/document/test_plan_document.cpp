// The proposal builder, checked by reading the produced document back.
#include "docx_reader.h"
#include "document/plan_document.h"
#include "document/word_xml.h"
#include "document/zip_archive.h"
#include "plan_styles.h"
#include "template_docx.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <tuple>

namespace {

// Scans PlanStyles::builtIn() for the first style whose name matches exactly. When no name matches
// it returns a default-constructed PlanStyle rather than failing, so a misspelled style name shows
// up later as a wrong template, not here.
PlanStyle style(const QString& name) {
    for (const PlanStyle& s : PlanStyles::builtIn())
        if (s.name == name) return s;
    return {};
}

// Builds the template in memory from the named built-in style and the first of
// PlanStyles::insurers(). It defaults to "风格一". Each call builds fresh bytes, so a test that edits
// a part through withPart changes only its own copy.
QByteArray taikangTemplate(const QString& styleName = QStringLiteral("风格一")) {
    return TemplateDocx::make(style(styleName), PlanStyles::insurers().first());
}

// Each field is chosen to exercise one conversion that the expectations below check: a newline
// that splits paragraphs, XML-special characters, a tab, fees printed to two decimals, a benefit
// with and without list items, and a date that needs zero padding.
PlanDocumentInput samplePlan() {
    PlanDocumentInput in;
    TjihuashuRec& h = in.header;
    h.HoldName = "王经理";
    h.StyleCode = "tk风格一";
    h.PlanTitle = "王经理家庭保障计划";
    // Read back through book9 as "第一段\r第二段", it becomes two paragraphs, and both keep the
    // template's PlanBody style.
    h.YinyanText = "第一段\n第二段";
    // Quotes, an apostrophe, an ampersand and angle brackets must come back verbatim from book19,
    // so the builder has to escape them in the XML.
    h.HuabaoxianText = "\"保险\"是'爱' & <责任>";
    h.JieshuyuText = "谢谢您的信任";
    h.AgentCall = "小李";
    h.TelCall = "手机";
    h.TelNumber = "13900000000";
    // The tab survives into book11 unchanged.
    h.InsuCharText = "保障全面\t终身";
    h.CompanyAddress = "北京市朝阳区";
    h.TotalFeeText = "3234.5";
    h.MonthFeeText = "269.54";
    TInsuRec a;
    a.InsuName = "重大疾病(分红型)";
    a.Amount = "100000";
    // A double that is printed as "1234.50" in the product table, and as the first-year premium in
    // the yearly table.
    a.Fee = 1234.50;
    a.Benefit = "<li>身故保障100000元</li><li>重疾保障100000元</li><li>每年领取红利</li>";
    TInsuRec b;
    b.InsuName = "意外伤害";
    b.Amount = "50000";
    b.Fee = 2000;
    // No list item, so this product's benefit cell comes out empty.
    b.Benefit = "无分项";
    in.basket = {a, b};
    in.userName = "agent1";
    // Printed in book18 as "2004年03月09日", with month and day padded to two digits.
    in.date = QDate(2004, 3, 9);
    return in;
}

// The template with one part replaced.
QByteArray withPart(const QByteArray& docx, const QString& name, const QByteArray& data) {
    ZipArchive zip(docx);
    zip.write(name, data);
    // finish() returns the whole archive again. Every other part stays as TemplateDocx::make
    // produced it, so a case can break exactly one part.
    return zip.finish();
}

// The sample plan for an insured of 30: the first line states its flows; the second, saved
// before lines kept them, is left out of the illustration.
PlanDocumentInput illustratedPlan() {
    // Only the first line gets terms and flows. The second line has no Flows text, so the note at
    // book25 lists it by name as left out of the illustration.
    PlanDocumentInput in = samplePlan();
    in.header.InsurantName = "王小明";
    in.header.InsurantSex = "男";
    in.header.InsurantAge = "30";
    in.basket[0].InsuTerm = "终身";
    in.basket[0].PayTerm = "20年";
    in.basket[0].PayMethod = "年交";
    // TermsOf starts the flows from the line's own term fields. add() returns the flows, so the
    // two level covers chain onto it before the result is stored as JSON text.
    Illustration::LineFlows flows = Illustration::TermsOf(in.basket[0]);
    flows.add(Illustration::Level(Illustration::Risk::Death, 100000)).add(Illustration::Level(Illustration::Risk::CriticalIllness, 100000));
    in.basket[0].Flows = Illustration::ToJsonText(flows);
    return in;
}

// Searches under root in document order for an element whose qualified name, prefix included,
// equals name. It returns an empty node when there is none, which callers test with ASSERT_TRUE.
pugi::xml_node firstNamed(pugi::xml_node root, const char* name) {
    return root.find_node([name](pugi::xml_node n) { return std::strcmp(n.name(), name) == 0; });
}

}  // namespace

// The cases fix the contract: each <li> item becomes one line, and lines are joined with a bare
// \r. There is no trailing \r unless more than seven characters follow the last item. Text with no
// item gives an empty string.
TEST(BenefitLinesToText, OneLinePerItem) {
    const struct {
        const char* benefit;
        const char* text;
    } cases[] = {
        {"", ""},
        {"没有分项", ""},
        {"<li>A</li>", "A"},
        {"<li>身故保障100000元</li><li>每年从保险公司领取红利(利率由公司每年宣布)</li>",
         "身故保障100000元\r每年从保险公司领取红利(利率由公司每年宣布)"},
        {"<li>A</li><li>B</li><li>C</li>", "A\rB\rC"},
        {"<LI>A</Li><li>B</LI>", "A\rB"},       // tags in any case
        {"前言<li>A</li>", "A"},                // text before the first item is dropped
        {"<li>A</li>1234567", "A"},             // seven characters after an item: no break
        {"<li>A</li>12345678", "A\r"},          // more than seven: a break, as the rule says
        {"<li></li><li>B</li>", "\rB"},         // an empty item keeps its line
        {"<li>A", "A"},                         // an item never closed runs to the end
    };
    // Each expected text is compared as UTF-8, and the failing input is printed.
    for (const auto& c : cases)
        EXPECT_EQ(BenefitLinesToText(QString::fromUtf8(c.benefit)), QString::fromUtf8(c.text)) << c.benefit;
}

// Every bookmark is checked for its text and for occurring exactly once after filling. Filling
// must neither duplicate nor drop the markers, because the agent and contact checks below find
// their paragraphs through them.
TEST(PlanDocument, EveryBookmarkHoldsItsText) {
    const PlanBuildResult r = MakeWordPlan(taikangTemplate(), "tk风格一.docx", samplePlan());
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    DocxReader doc(r.docx);
    ASSERT_TRUE(doc.ok());
    const struct {
        const char* bookmark;
        const char* text;
    } expected[] = {
        {"book1", "王经理家庭保障计划"}, {"book2", "王经理"},        {"book3", "小李"},
        {"book4", "agent1"},             {"book5", "手机"},          {"book6", "13900000000"},
        {"book7", "北京市朝阳区"},       {"book8", "王经理"},        {"book9", "第一段\r第二段"},
        {"book11", "保障全面\t终身"},    {"book13", "谢谢您的信任"}, {"book14", "小李"},
        {"book15", "agent1"},            {"book16", "手机"},         {"book17", "13900000000"},
        {"book18", "2004年03月09日"},    {"book19", "\"保险\"是'爱' & <责任>"},
    };
    // Some bookmarks hold the same source field twice: the holder's name at book2 and book8, and
    // the agent's alias at book3 and book14. Both copies must be filled.
    for (const auto& e : expected) {
        EXPECT_EQ(doc.bookmarkText(e.bookmark), QString::fromUtf8(e.text)) << e.bookmark;
        EXPECT_EQ(doc.bookmarkCount(e.bookmark), 1) << e.bookmark;
    }
    // No placeholder of the template is left anywhere.
    EXPECT_FALSE(QString::fromUtf8(doc.part("word/document.xml")).contains(QStringLiteral("〔")));

    // The second line of the introduction is a paragraph formatted like the first.
    pugi::xml_node first = doc.bookmarkParagraph("book9");
    // The paragraph created by the split is the next w:p sibling. Its copied w:pPr must carry the
    // same style name as the original.
    pugi::xml_node second = first.next_sibling("w:p");
    EXPECT_STREQ(first.child("w:pPr").child("w:pStyle").attribute("w:val").value(), "PlanBody");
    EXPECT_STREQ(second.child("w:pPr").child("w:pStyle").attribute("w:val").value(), "PlanBody");
    EXPECT_EQ(DocxReader::paragraphText(second), QStringLiteral("第二段"));
}

// The product table sits at book12. It must be centred, and its grid must be 2000/1000/1000/5000
// wide, matching every cell's own width below.
TEST(PlanDocument, ProductTableHasItsShapeAndTexts) {
    const PlanBuildResult r = MakeWordPlan(taikangTemplate(), "tk风格一.docx", samplePlan());
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    DocxReader doc(r.docx);
    pugi::xml_node table = doc.tableAt("book12");
    ASSERT_TRUE(table);
    EXPECT_STREQ(table.child("w:tblPr").child("w:jc").attribute("w:val").value(), "center");
    EXPECT_EQ(DocxReader::gridWidths(table), (QVector<int>{2000, 1000, 1000, 5000}));

    // cells() returns one vector of CellInfo per w:tr. The basket of two lines gives a heading
    // row, two product rows and a total row.
    const auto rows = DocxReader::cells(table);
    ASSERT_EQ(rows.size(), 4);  // heading, two products, total
    // Fees get two decimals (2000 → "2000.00"). Benefit items are joined with \r. The total row
    // has text only in its last cell: "总计：" + TotalFeeText + "元", four spaces, then "每月：" +
    // MonthFeeText + "元", both copied as strings.
    const QStringList texts[4] = {
        {"险种名称", "保额/元", "保费/元", "利益"},
        {"重大疾病(分红型)", "100000", "1234.50", "身故保障100000元\r重疾保障100000元\r每年领取红利"},
        {"意外伤害", "50000", "2000.00", ""},
        {"", "", "", "总计：3234.5元    每月：269.54元"},
    };
    const int widths[4] = {2000, 1000, 1000, 5000};
    for (int r = 0; r < 4; ++r) {
        ASSERT_EQ(rows[r].size(), 4);
        for (int c = 0; c < 4; ++c) {
            const CellInfo& cell = rows[r][c];
            EXPECT_EQ(cell.text, texts[r][c]) << r << "," << c;
            EXPECT_EQ(cell.width, widths[c]) << r << "," << c;
            EXPECT_EQ(cell.vAlign, "center") << r << "," << c;
            // Only the heading row is checked for the blue colour and centring.
            if (r == 0) {
                EXPECT_EQ(cell.colour, "0000FF") << c;
                EXPECT_EQ(cell.jc, "center") << c;
            }
        }
    }
    EXPECT_EQ(rows[1][3].paragraphs, 3);  // one paragraph per benefit item
    EXPECT_EQ(rows[3][3].jc, "center");
    EXPECT_EQ(rows[1][0].colour, "");     // product rows keep the template's colour
}

// A row is never parted by a page break, and the last product row, the total row and the
// paragraph after the table (which keeps with the note) hold together.
TEST(PlanDocument, RowsHoldTogetherAcrossPages) {
    const PlanBuildResult r = MakeWordPlan(taikangTemplate(), "tk风格一.docx", samplePlan());
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    DocxReader doc(r.docx);
    const pugi::xml_node table = doc.tableAt("book12");
    int row = 0;
    for (pugi::xml_node tr : table.children("w:tr")) {
        EXPECT_TRUE(tr.child("w:trPr").child("w:cantSplit")) << row;
        // With four rows (0 heading, 1 first product, 2 last product, 3 total), rows 2 and 3 carry
        // keepNext on every paragraph. The last product row is thus held to the total, and the
        // total to the paragraph after the table. Rows 0 and 1 must not carry it.
        const bool keeps = row >= 2;  // heading, product 1 | product 2 (last), total
        for (pugi::xml_node tc : tr.children("w:tc"))
            for (pugi::xml_node p : tc.children("w:p"))
                EXPECT_EQ(bool(p.child("w:pPr").child("w:keepNext")), keeps) << row;
        ++row;
    }
    // Confirms the table has exactly four rows, so the fixed row >= 2 threshold above matches the
    // two-line basket.
    ASSERT_EQ(row, 4);
    // The element right after the table must be a paragraph that itself keeps with the next one.
    // The paragraph after it must begin with "注：".
    const pugi::xml_node after = table.next_sibling();
    EXPECT_STREQ(after.name(), "w:p");
    EXPECT_TRUE(after.child("w:pPr").child("w:keepNext"));
    EXPECT_TRUE(DocxReader::paragraphText(after.next_sibling("w:p")).startsWith(QStringLiteral("注：")));
}

// The agent line reads "代理人：<alias>（<user>）" only when the name adds something.
TEST(PlanDocument, AgentLineNamesTheAgentOnce) {
    // The expectations show the user name in full-width brackets after the alias. It is left out
    // when the alias already holds it (second and last cases). Spaces in the alias are kept as
    // given, and with both empty only the caption "代理人：" remains.
    const struct {
        const char* alias;
        const char* user;
        const char* line;
    } cases[] = {
        {"小李", "李文华", "代理人：小李（李文华）"},
        {"李文华（泰康人寿业务经理）", "李文华", "代理人：李文华（泰康人寿业务经理）"},
        {"小李", "", "代理人：小李"},
        {"", "李文华", "代理人：李文华"},
        {"", "", "代理人："},
        {" 李文华 ", " 李文华", "代理人： 李文华 "},
    };
    for (const auto& c : cases) {
        PlanDocumentInput in = samplePlan();
        in.header.AgentCall = QString::fromUtf8(c.alias);
        in.userName = QString::fromUtf8(c.user);
        const PlanBuildResult r = MakeWordPlan(taikangTemplate(), "tk风格一.docx", in);
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        DocxReader doc(r.docx);
        // The agent line appears at two places, book4 and book15. Both paragraphs must read the
        // same.
        for (const char* mark : {"book4", "book15"})
            EXPECT_EQ(DocxReader::paragraphText(doc.bookmarkParagraph(mark)), QString::fromUtf8(c.line))
                << c.alias << " / " << c.user << " at " << mark;
    }
    // The contact line likewise: a number without its caption stands alone.
    for (const auto& [caption, number, text] : {std::tuple{"手机", "139", "手机：139"}, std::tuple{"", "139", "139"},
                                                std::tuple{"", "", ""}}) {
        // Caption and number are joined by a full-width colon. A number with an empty caption
        // stands alone, and with both empty the paragraph is empty.
        PlanDocumentInput in = samplePlan();
        in.header.TelCall = QString::fromUtf8(caption);
        in.header.TelNumber = QString::fromUtf8(number);
        const PlanBuildResult r = MakeWordPlan(taikangTemplate(), "tk风格一.docx", in);
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        DocxReader doc(r.docx);
        for (const char* mark : {"book5", "book16"})
            EXPECT_EQ(DocxReader::paragraphText(doc.bookmarkParagraph(mark)), QString::fromUtf8(text)) << caption << mark;
    }
}

// The file's own properties name this plan and its agent, and failures are told in Chinese.
TEST(PlanDocument, PropertiesAndErrorsSpeakForThePlan) {
    const PlanBuildResult r = MakeWordPlan(taikangTemplate(), "tk风格一.docx", samplePlan());
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    pugi::xml_document core;
    const QByteArray xml = DocxReader(r.docx).part("docProps/core.xml");
    ASSERT_TRUE(core.load_buffer(xml.constData(), size_t(xml.size())));
    const pugi::xml_node props = core.child("cp:coreProperties");
    // The title comes from PlanTitle and the creator from userName, not from the template's own
    // properties.
    EXPECT_EQ(QString::fromUtf8(props.child_value("dc:title")), QStringLiteral("王经理家庭保障计划"));
    EXPECT_EQ(QString::fromUtf8(props.child_value("dc:creator")), QStringLiteral("agent1"));

    // A bookmark running from the cover into a table cannot be filled: the reason is Chinese.
    QByteArray doc = DocxReader(taikangTemplate()).part("word/document.xml");
    // Moves the end of bookmark id 7 (book7, as the expected error names it) from its place to
    // just before the closing of the last paragraph in the last table cell. Its start stays
    // outside the table.
    const int end = doc.indexOf("<w:bookmarkEnd w:id=\"7\"/>");
    ASSERT_GT(end, 0);
    // Removes exactly the tag's byte length, so the surrounding XML stays well formed.
    doc.remove(end, int(qstrlen("<w:bookmarkEnd w:id=\"7\"/>")));
    const int lastCell = doc.lastIndexOf("</w:p></w:tc>");
    doc.insert(lastCell, "<w:bookmarkEnd w:id=\"7\"/>");
    // This overload takes the template bytes and a display name. The bookmark that cannot be
    // filled must fail the whole build with a Chinese reason naming it.
    const PlanBuildResult broken = MakeWordPlan(withPart(taikangTemplate(), "word/document.xml", doc), "x.docx", samplePlan());
    EXPECT_FALSE(broken.ok());
    EXPECT_TRUE(broken.error.contains(QStringLiteral("书签“book7”跨越了多个表格单元格"))) << broken.error.toStdString();
}

// The illustration pages: the insured, each line's cover, the protection, the yearly table and
// the chart as a chart part; a template without their bookmarks builds as before.
TEST(PlanDocument, IllustrationPagesAreFilledWhereTheTemplateHasThem) {
    PlanDocumentInput in = illustratedPlan();
    const PlanBuildResult r = MakeWordPlan(taikangTemplate(), "tk风格一.docx", in);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    DocxReader doc(r.docx);
    // The insured's name, sex and age are joined with full-width spaces (U+3000), and the age
    // carries "岁".
    EXPECT_EQ(doc.bookmarkText("book20"), QStringLiteral("被保险人：王小明　性别：男　投保年龄：30岁"));
    // The cover table has a heading row plus one row per basket line. The line without terms
    // prints "—" in its term cell.
    const auto cover = DocxReader::cells(doc.tableAt("book21"));
    ASSERT_EQ(cover.size(), 3);
    EXPECT_EQ(cover[1][1].text, QStringLiteral("终身"));
    EXPECT_EQ(cover[1][2].text, QStringLiteral("20年"));
    EXPECT_EQ(cover[2][1].text, QStringLiteral("—"));  // a line that prints no term
    EXPECT_EQ(doc.bookmarkText("book22"), QStringLiteral("身故 100000.00元（第2保单年度）\r重疾 100000.00元（第2保单年度）"));
    const auto years = DocxReader::cells(doc.tableAt("book23"));
    // Row 1 is policy year 1 at age 31 for an insured of 30. Rows 1 to 20 are years 1 to 20, so
    // row 21 is year 25, which is why at least 22 rows are required.
    ASSERT_GE(years.size(), 22);
    EXPECT_EQ(years[1][0].text, "1");
    EXPECT_EQ(years[1][1].text, "31");
    EXPECT_EQ(years[1][2].text, "1234.50");  // to the fen, as the window and the CLI print it
    EXPECT_EQ(years[21][0].text, "25");   // every year to 20, then every fifth
    EXPECT_TRUE(doc.bookmarkText("book25").contains(QStringLiteral("示例")));
    EXPECT_TRUE(doc.bookmarkText("book25").contains(QStringLiteral("未列入利益演示及保障汇总：意外伤害")));
    // A participating line brings the dividends at three rates, each marked as not guaranteed.
    EXPECT_TRUE(doc.bookmarkText("book25").contains(QStringLiteral("红利不保证")));
    // The dividend wording must also reach the body outside book25, as a heading and a column
    // caption.
    const QString body = QString::fromUtf8(doc.part("word/document.xml"));
    EXPECT_TRUE(body.contains(QStringLiteral("分红演示（红利不保证")));
    EXPECT_TRUE(body.contains(QStringLiteral("累积红利(高2.5%，非保证)")));
    EXPECT_FALSE(doc.part("word/charts/chart1.xml").isEmpty());  // the chart: see NativeChart*
    EXPECT_FALSE(QString::fromUtf8(doc.part("word/document.xml")).contains(QStringLiteral("〔")));

    // No age: no figures, and the note says why; no chart part.
    in.header.InsurantAge.clear();
    const PlanBuildResult noAge = MakeWordPlan(taikangTemplate(), "tk风格一.docx", in);
    ASSERT_TRUE(noAge.ok()) << noAge.error.toStdString();
    DocxReader without(noAge.docx);
    EXPECT_EQ(DocxReader::cells(without.tableAt("book23")).size(), 1);
    EXPECT_TRUE(without.bookmarkText("book25").contains(QStringLiteral("年龄")));
    EXPECT_TRUE(without.part("word/charts/chart1.xml").isEmpty());  // nothing to draw without an age
    EXPECT_FALSE(without.part("word/document.xml").contains("drawingml/2006/chart"));
    EXPECT_FALSE(without.part("[Content_Types].xml").contains("chart"));

    // A template made before these pages existed.
    QByteArray xml = DocxReader(taikangTemplate()).part("word/document.xml");
    // Renaming every illustration bookmark to "gone" yields a template without those pages. The
    // build must still succeed and fill the ordinary bookmarks such as book2.
    for (const QString& name : PlanIllustrationBookmarkNames())
        xml.replace(QStringLiteral("w:name=\"%1\"").arg(name).toUtf8(), "w:name=\"gone\"");
    const PlanBuildResult old = MakeWordPlan(withPart(taikangTemplate(), "word/document.xml", xml), "old.docx", samplePlan());
    ASSERT_TRUE(old.ok()) << old.error.toStdString();
    EXPECT_EQ(DocxReader(old.docx).bookmarkText("book2"), QStringLiteral("王经理"));
}

// The chart is drawn by the word processor: the drawing at book24 names a chart part through the
// main part's relationships, the part has its content type, and its cached values are the
// illustration's rows to the fen, by age.
TEST(PlanDocument, NativeChartAtTheBookmarkCarriesTheIllustrationRows) {
    // Replaces the first line's flows with a death cover plus a pension flow, so that
    // cumulativeSurvival becomes positive, as checked after the series loop.
    PlanDocumentInput in = illustratedPlan();
    // Survival payments as well, so that the third line is more than the cash value.
    Illustration::LineFlows flows = Illustration::TermsOf(in.basket[0]);
    flows.add(Illustration::Level(Illustration::Risk::Death, 100000)).add(Illustration::EveryYears(Illustration::Risk::Pension, 1000, 3, 3));
    in.basket[0].Flows = Illustration::ToJsonText(flows);
    const PlanBuildResult r = MakeWordPlan(taikangTemplate(), "tk风格一.docx", in);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    DocxReader doc(r.docx);

    // The inline drawing must sit in book24's paragraph. Its extent equals the two chart
    // constants, and its graphic data is a DrawingML chart pointing at a relationship id.
    const pugi::xml_node inlined = firstNamed(doc.bookmarkParagraph("book24"), "wp:inline");
    ASSERT_TRUE(inlined);
    EXPECT_EQ(firstNamed(inlined, "wp:extent").attribute("cx").as_llong(), kChartWidthEmu);
    EXPECT_EQ(firstNamed(inlined, "wp:extent").attribute("cy").as_llong(), kChartHeightEmu);
    EXPECT_STREQ(firstNamed(inlined, "a:graphicData").attribute("uri").value(),
                 "http://schemas.openxmlformats.org/drawingml/2006/chart");
    const std::string id = firstNamed(inlined, "c:chart").attribute("r:id").value();
    ASSERT_FALSE(id.empty());
    // Inserting the drawing must leave the bookmark present exactly once.
    EXPECT_EQ(doc.bookmarkCount("book24"), 1);

    pugi::xml_document rels, types, chart;
    const QByteArray relsXml = doc.part("word/_rels/document.xml.rels");
    const QByteArray typesXml = doc.part("[Content_Types].xml");
    ASSERT_TRUE(rels.load_buffer(relsXml.constData(), size_t(relsXml.size())));
    ASSERT_TRUE(types.load_buffer(typesXml.constData(), size_t(typesXml.size())));
    // Resolves the drawing's r:id through the main part's relationships. Target is relative to
    // word/, hence the prefix, and it must name charts/chart1.xml.
    const pugi::xml_node rel = rels.child("Relationships").find_child_by_attribute("Relationship", "Id", id.c_str());
    EXPECT_STREQ(rel.attribute("Type").value(), "http://schemas.openxmlformats.org/officeDocument/2006/relationships/chart");
    const QString part = QStringLiteral("word/") + QString::fromUtf8(rel.attribute("Target").value());
    EXPECT_EQ(part, "word/charts/chart1.xml");
    // Override PartName values are absolute, so the part is looked up with a leading slash.
    EXPECT_STREQ(types.child("Types")
                     .find_child_by_attribute("Override", "PartName", ("/" + part).toUtf8().constData())
                     .attribute("ContentType")
                     .value(),
                 "application/vnd.openxmlformats-officedocument.drawingml.chart+xml");
    const QByteArray chartXml = doc.part(part);
    ASSERT_TRUE(chart.load_buffer(chartXml.constData(), size_t(chartXml.size()))) << chartXml.left(200).toStdString();
    EXPECT_TRUE(firstNamed(chart, "c:externalData").empty());  // no workbook to go with it

    // The chart group holding c:ser and c:axId is taken as the second child of c:plotArea. The
    // builder must therefore write exactly one element before it.
    const pugi::xml_node plot = chart.child("c:chartSpace").child("c:chart").child("c:plotArea");
    // Recomputes the illustration from the same basket, age, sex and basis, so the chart's cached
    // values are compared against an independent result. There are kLastAge - 30 rows for an
    // insured of 30.
    const Illustration::PlanIllustration ill = Illustration::IllustratePlan(in.basket, 30, QStringLiteral("男"), in.basis);
    ASSERT_EQ(ill.rows.size(), Illustration::kLastAge - 30);
    // Each series is given by its legend name, its line colour in hex, and a function that picks
    // its value from a YearRow. The third series adds survival payments to the cash value.
    const struct {
        const char* name;
        const char* colour;
        double (*value)(const Illustration::YearRow&);
    } series[] = {
        {"累计保费", "C05020", [](const Illustration::YearRow& y) { return y.cumulativePremium; }},
        {"身故保险金", "1F4E79", [](const Illustration::YearRow& y) { return y.deathBenefit; }},
        {"累计生存给付+现金价值", "388E3C", [](const Illustration::YearRow& y) { return y.cumulativeSurvival + y.cashValue; }},
    };
    int s = 0;
    // Series are matched to the table by order. The ASSERT stops the loop before a fourth series
    // could index past the table.
    for (pugi::xml_node ser : plot.first_child().next_sibling().children("c:ser")) {
        ASSERT_LT(s, 3);
        EXPECT_STREQ(firstNamed(ser.child("c:tx"), "c:v").child_value(), series[s].name);
        EXPECT_STREQ(firstNamed(ser.child("c:spPr"), "a:srgbClr").attribute("val").value(), series[s].colour);
        const pugi::xml_node ages = firstNamed(ser.child("c:xVal"), "c:numCache");
        const pugi::xml_node values = firstNamed(ser.child("c:yVal"), "c:numCache");
        EXPECT_EQ(values.child("c:ptCount").attribute("val").as_int(), ill.rows.size());
        QStringList wrong;
        int i = 0;
        for (pugi::xml_node pt : values.children("c:pt")) {
            // QVector::value returns a default-constructed row past the end, so surplus points
            // compare against a zero row instead of crashing. The count is checked afterwards
            // against the row count.
            const Illustration::YearRow& row = ill.rows.value(i++);
            // Each age is found by the point's idx attribute, not by position, so the x and y
            // caches may list points in different orders.
            const QString age = QString::fromUtf8(ages.find_child_by_attribute("c:pt", "idx", pt.attribute("idx").value()).child_value("c:v"));
            const QString v = QString::fromUtf8(pt.child_value("c:v"));
            // Values are compared as text through IllustrationMoney, so the chart must print the
            // same rounding to the fen as that function.
            if (age != QString::number(row.age) || v != Illustration::IllustrationMoney(series[s].value(row)))
                wrong << QStringLiteral("%1岁 %2").arg(age, v);
        }
        EXPECT_EQ(i, ill.rows.size());
        EXPECT_TRUE(wrong.isEmpty()) << series[s].name << ": " << wrong.join(", ").toStdString();
        ++s;
    }
    EXPECT_EQ(s, 3);
    // Survival payments show in the third line, not only the cash value.
    EXPECT_GT(ill.rows.last().cumulativeSurvival, 0);

    // Each axis the chart plots on exists and crosses the other; money is counted from 0.
    std::set<std::string> plotted, crossed;
    // Collects the axis ids the chart group plots on. Each c:valAx must be one of them, and its
    // crossAx is gathered so both axes can be shown to cross each other.
    for (pugi::xml_node a : plot.first_child().next_sibling().children("c:axId")) plotted.insert(a.attribute("val").value());
    for (pugi::xml_node ax : plot.children("c:valAx")) {
        EXPECT_TRUE(plotted.count(ax.child("c:axId").attribute("val").value()));
        crossed.insert(ax.child("c:crossAx").attribute("val").value());
        if (std::strcmp(ax.child("c:axPos").attribute("val").value(), "l") == 0) {
            EXPECT_STREQ(ax.child("c:scaling").child("c:min").attribute("val").value(), "0");
        }
    }
    // Exactly two axes are expected, and the set of crossed ids must equal the set of plotted ids,
    // so each axis crosses the other.
    EXPECT_EQ(plotted.size(), 2u);
    EXPECT_EQ(crossed, plotted);
}

// A yearly line prints its fee alone. Any other pay method is appended in brackets, as in
// "2000.00(月交)".
TEST(PlanDocument, FeeNotPaidYearlyShowsItsPayMode) {
    PlanDocumentInput in = samplePlan();
    in.basket[0].PayMethod = "年交";
    in.basket[1].PayMethod = "月交";
    const PlanBuildResult r = MakeWordPlan(taikangTemplate(), "tk风格一.docx", in);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    const auto rows = DocxReader::cells(DocxReader(r.docx).tableAt("book12"));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[1][2].text, "1234.50");
    EXPECT_EQ(rows[2][2].text, "2000.00(月交)");
}

// Uses a second built-in style to show the table shape does not depend on style one. With no
// lines, only the heading and total rows remain, and the total texts are still copied verbatim.
TEST(PlanDocument, EmptyBasketGivesHeadingAndTotalRows) {
    PlanDocumentInput in = samplePlan();
    in.basket.clear();
    in.header.TotalFeeText = "0";
    in.header.MonthFeeText = "0.00";
    const PlanBuildResult r = MakeWordPlan(taikangTemplate(QStringLiteral("风格八")), "tk风格八.docx", in);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    const auto rows = DocxReader::cells(DocxReader(r.docx).tableAt("book12"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1][3].text, QStringLiteral("总计：0元    每月：0.00元"));
}

TEST(PlanDocument, MissingTemplateOrBookmarkBuildsNothing) {
    const QByteArray good = taikangTemplate();
    QByteArray xml = DocxReader(good).part("word/document.xml");
    xml.replace("w:name=\"book7\"", "w:name=\"other\"");
    const QByteArray noBook7 = withPart(good, "word/document.xml", xml);

    QTemporaryDir dir;
    const struct {
        QString path;
        QByteArray bytes;  // written to path when not empty
        QString mentions;
    } cases[] = {
        {dir.filePath("Report/tk风格九.docx"), {}, "tk风格九.docx"},
        {dir.filePath("tk风格一.docx"), noBook7, "“book7”"},
        {dir.filePath("broken.docx"), "not a zip", "broken.docx"},
        {PlanTemplatePath(dir.path(), "../../etc/passwd"), {}, "../../etc/passwd"},
    };
    for (const auto& c : cases) {
        // Files are written only for the cases that supply bytes. The missing template and the
        // traversal case have none on disk.
        if (!c.bytes.isEmpty()) {
            QFile f(c.path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        PlanDocumentInput in = samplePlan();
        in.header.StyleCode = "../../etc/passwd";
        // This overload reads the template from the path. In the last case PlanTemplatePath has
        // returned an empty path, so the error can only name the code through in.header.StyleCode,
        // set just above.
        const PlanBuildResult r = MakeWordPlan(c.path, in);
        EXPECT_FALSE(r.ok()) << c.path.toStdString();
        EXPECT_TRUE(r.docx.isEmpty());
        EXPECT_TRUE(r.error.contains(c.mentions)) << r.error.toStdString();
    }
}

// A template is read only up to a cap: a link to an endless device, or a part that would
// unpack to more than the cap, is refused by name instead of filling the memory.
TEST(PlanDocument, OversizedTemplateIsRefusedByName) {
    QTemporaryDir dir;
    const QString endless = dir.filePath("tk风格二.docx");
    // A symbolic link to an endless device: reading it without a cap would never end.
    ASSERT_TRUE(QFile::link("/dev/zero", endless));
    // Spaces pack to next to nothing, so the archive itself is small.
    const QString bomb = dir.filePath("tk风格三.docx");
    {
        QFile f(bomb);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One part unpacks to one byte over kMaxTemplateBytes, while the archive stays under a
        // hundredth of the cap. The cap therefore has to apply to unpacked sizes, not just to the
        // file's size.
        f.write(withPart(taikangTemplate(), "word/document.xml", QByteArray(kMaxTemplateBytes + 1, ' ')));
        ASSERT_LT(f.size(), kMaxTemplateBytes / 100);
    }
    // Both paths must be refused by file name with the fixed size message, and produce no
    // document.
    for (const QString& path : {endless, bomb}) {
        const PlanBuildResult r = MakeWordPlan(path, samplePlan());
        EXPECT_FALSE(r.ok()) << path.toStdString();
        EXPECT_TRUE(r.docx.isEmpty());
        EXPECT_TRUE(r.error.contains(QFileInfo(path).fileName())) << r.error.toStdString();
        EXPECT_TRUE(r.error.contains("超过 32 MB")) << r.error.toStdString();
    }
}

// The code is joined as folder + "Report/" + code + ".docx", with or without a trailing slash on
// the folder. Blank codes, "..", and either kind of slash give an empty path.
TEST(PlanDocument, TemplatePathStaysInReportFolder) {
    EXPECT_EQ(PlanTemplatePath("/app/", "rs风格十六"), QStringLiteral("/app/Report/rs风格十六.docx"));
    EXPECT_EQ(PlanTemplatePath("/app", "tk风格一"), QStringLiteral("/app/Report/tk风格一.docx"));
    for (const char* bad : {"", "  ", "../tk风格一", "a/b", "a\\b", ".."})
        EXPECT_TRUE(PlanTemplatePath("/app/", QString::fromUtf8(bad)).isEmpty()) << bad;
}

// Bookmarks placed the ways a word processor may place them.
TEST(WordXml, ReplacesBookmarkContentWherePlaced) {
    const QString head = QStringLiteral("<w:document xmlns:w=\"w\"><w:body>");
    const QString tail = QStringLiteral("<w:sectPr/></w:body></w:document>");
    const struct {
        const char* body;
        const char* text;
        QStringList paragraphs;
    } cases[] = {
        // inside one paragraph, text around it stays
        {"<w:p><w:r><w:t>A</w:t></w:r><w:bookmarkStart w:id=\"1\" w:name=\"b\"/><w:r><w:t>old</w:t></w:r>"
         "<w:bookmarkEnd w:id=\"1\"/><w:r><w:t>B</w:t></w:r></w:p>",
         "new", {"AnewB"}},
        // an empty point
        {"<w:p><w:bookmarkStart w:id=\"1\" w:name=\"b\"/><w:bookmarkEnd w:id=\"1\"/></w:p>", "x", {"x"}},
        // across two paragraphs: they join
        {"<w:p><w:r><w:t>A</w:t></w:r><w:bookmarkStart w:id=\"1\" w:name=\"b\"/><w:r><w:t>x</w:t></w:r></w:p>"
         "<w:p><w:r><w:t>y</w:t></w:r></w:p>"
         "<w:p><w:r><w:t>z</w:t></w:r><w:bookmarkEnd w:id=\"1\"/><w:r><w:t>B</w:t></w:r></w:p>",
         "T", {"ATB"}},
        // start between paragraphs (a whole-paragraph bookmark)
        {"<w:bookmarkStart w:id=\"1\" w:name=\"b\"/><w:p><w:r><w:t>old</w:t></w:r><w:bookmarkEnd w:id=\"1\"/></w:p>",
         "new", {"new"}},
        // several lines split the paragraph; what followed the bookmark ends the last one
        {"<w:p><w:r><w:t>A</w:t></w:r><w:bookmarkStart w:id=\"1\" w:name=\"b\"/><w:bookmarkEnd w:id=\"1\"/>"
         "<w:r><w:t>B</w:t></w:r></w:p>",
         "1\r\n2\r3\n", {"A1", "2", "3", "B"}},
    };
    // Each case loads, fills bookmark "b", saves, parses the result again and collects the body's
    // paragraph texts in order.
    for (const auto& c : cases) {
        WordXml doc;
        ASSERT_TRUE(doc.load((head + QString::fromUtf8(c.body) + tail).toUtf8()));
        // setBookmarkText reports failure by returning false, so each case first checks that the
        // bookmark was found.
        ASSERT_TRUE(doc.setBookmarkText("b", QString::fromUtf8(c.text))) << c.body;
        pugi::xml_document out;
        const QByteArray saved = doc.save();
        ASSERT_TRUE(out.load_buffer(saved.constData(), size_t(saved.size())));
        QStringList paragraphs;
        for (pugi::xml_node p : out.child("w:document").child("w:body").children("w:p"))
            paragraphs << DocxReader::paragraphText(p);
        EXPECT_EQ(paragraphs, c.paragraphs) << c.body;
    }
}

// Drawing ids are unique in a document: a chart takes one past the largest the template uses,
// and a second chart the next.
TEST(WordXml, EachChartTakesAnUnusedDrawingId) {
    // The template already uses drawing id 7 on a picture named "logo".
    WordXml doc;
    ASSERT_TRUE(doc.load("<w:document xmlns:w=\"w\" xmlns:wp=\"wp\"><w:body><w:p><w:r><w:drawing><wp:inline>"
                         "<wp:docPr id=\"7\" name=\"logo\"/></wp:inline></w:drawing></w:r></w:p>"
                         "<w:p><w:bookmarkStart w:id=\"1\" w:name=\"a\"/><w:bookmarkEnd w:id=\"1\"/></w:p>"
                         "<w:p><w:bookmarkStart w:id=\"2\" w:name=\"b\"/><w:bookmarkEnd w:id=\"2\"/></w:p>"
                         "<w:sectPr/></w:body></w:document>"));
    // Arguments are the bookmark, the relationship id, the extent and the drawing name. Each call
    // must pick an id above every one already in the document, including ids added by earlier
    // calls.
    ASSERT_TRUE(doc.insertChart("a", "rId1", 100, 50, "一"));
    ASSERT_TRUE(doc.insertChart("b", "rId2", 100, 50, "二"));
    pugi::xml_document saved;
    const QByteArray xml = doc.save();
    ASSERT_TRUE(saved.load_buffer(xml.constData(), size_t(xml.size())));
    QStringList ids;
    // pugixml's XPath matches on the prefixed name, so "wp:docPr" finds the drawings in document
    // order: 7, then 8, then 9.
    for (const pugi::xpath_node& n : saved.select_nodes("//wp:docPr")) ids << QString::fromUtf8(n.node().attribute("id").value());
    EXPECT_EQ(ids, QStringList({"7", "8", "9"}));
}

// The only paragraph carries the section properties inside its w:pPr. Splitting it must copy its
// centring and its bold run properties to the new paragraph, while the section properties move to
// the last paragraph only.
TEST(WordXml, NewParagraphsKeepFormattingAndSectionBreakStaysLast) {
    WordXml doc;
    ASSERT_TRUE(doc.load(QByteArray(
        "<w:document xmlns:w=\"w\"><w:body><w:p><w:pPr><w:jc w:val=\"center\"/><w:sectPr w:id=\"s\"/></w:pPr>"
        "<w:bookmarkStart w:id=\"1\" w:name=\"b\"/><w:r><w:rPr><w:b/></w:rPr><w:t>old</w:t></w:r>"
        "<w:bookmarkEnd w:id=\"1\"/></w:p></w:body></w:document>")));
    ASSERT_TRUE(doc.setBookmarkText("b", "one\ntwo\u0001"));  // a control character cannot be stored
    pugi::xml_document out;
    const QByteArray saved = doc.save();
    ASSERT_TRUE(out.load_buffer(saved.constData(), size_t(saved.size())));
    QVector<pugi::xml_node> ps;
    for (pugi::xml_node p : out.child("w:document").child("w:body").children("w:p")) ps << p;
    ASSERT_EQ(ps.size(), 2);
    for (pugi::xml_node p : ps) {
        EXPECT_STREQ(p.child("w:pPr").child("w:jc").attribute("w:val").value(), "center");
        EXPECT_TRUE(p.child("w:r").child("w:rPr").child("w:b"));
    }
    EXPECT_FALSE(ps[0].child("w:pPr").child("w:sectPr"));
    EXPECT_TRUE(ps[1].child("w:pPr").child("w:sectPr"));
    EXPECT_EQ(DocxReader::paragraphText(ps[1]), QStringLiteral("two"));
}

// The name is the holder's name, then _yyyyMMdd_HHmmss, then .docx. A second save in the same
// second gets "(2)" instead of overwriting, and the first file keeps its bytes.
TEST(PlanDocumentFile, NeverReplacesAndStaysInFolder) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("计划书");  // created on first use
    const QDateTime when(QDate(2004, 3, 9), QTime(15, 30, 12));
    QString error;
    const QString first = SaveNewPlanDocument(folder, "王经理", when, "1", &error);
    const QString second = SaveNewPlanDocument(folder, "王经理", when, "2", &error);
    EXPECT_EQ(QFileInfo(first).fileName(), QStringLiteral("王经理_20040309_153012.docx"));
    EXPECT_EQ(QFileInfo(second).fileName(), QStringLiteral("王经理_20040309_153012(2).docx"));
    QFile f(first);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("1"));

    // Slashes, backslashes, dots and characters such as ":" and "*" in the name must not move the
    // file out of the folder.
    const QString odd = SaveNewPlanDocument(folder, "../../x/..\\y:*", when, "3", &error);
    EXPECT_EQ(QFileInfo(odd).absolutePath(), QDir(folder).absolutePath());
    // A blank holder name falls back to "计划书" before the timestamp.
    EXPECT_EQ(PlanDocumentFileName("  ", when), QStringLiteral("计划书_20040309_153012.docx"));
}
