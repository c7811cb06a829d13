// The text libraries and their windows, the style chooser and the preview window, on a
// fresh copy of the sample databases.
#include "app/messages.h"
#include "data/data_error.h"
#include "data/dm.h"
#include "data/en_query.h"
#include "data/globals.h"
#include "docx_reader.h"
#include "document/library_forms.h"
#include "document/print_form.h"
#include "document/style_chooser.h"
#include "document/text_library.h"
#include "plan_styles.h"
#include "style_preview.h"
#include "template_docx.h"
#include "support/test_data.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

using namespace TextLibrary;

namespace {

class Library : public DataTest {
protected:
    void SetUp() override {
        CompanyIndex = 1;
        // The grab folder, when given, receives a picture of each window (to look at them).
        grabDir = qEnvironmentVariable("TOVANEL_GRAB_DIR");
    }
    void grab(QWidget& w, const QString& name) {
        if (grabDir.isEmpty()) return;
        w.show();
        w.grab().save(grabDir + "/" + name + ".png");
    }
    QString grabDir;
    Messages::Recorder messages;
};

int rowsWithTitle(QTableWidget* grid, const QString& title) {
    int n = 0;
    for (int r = 0; r < grid->rowCount(); ++r) n += grid->item(r, 1)->text() == title;
    return n;
}

void selectTitle(QTableWidget* grid, const QString& title) {
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, 1)->text() == title) grid->setCurrentCell(r, 1);
}

}  // namespace

TEST_F(Library, TextsAreStoredExactly) {
    const QString memo = "他说：\"保险是'爱'\"；\n第二行 -- ; drop table TbInfo;";
    const int id = addSection(CompanyIndex, "引言", "  带空格的标题  ", memo);
    QVector<SectionText> rows = sections(CompanyIndex, "引言");
    auto it = std::find_if(rows.begin(), rows.end(), [id](const SectionText& s) { return s.ID == id; });
    ASSERT_NE(it, rows.end());
    EXPECT_EQ(it->Title, "带空格的标题");
    EXPECT_EQ(it->Memo, memo);
    EXPECT_EQ(it->Memo1, memo);

    updateSection(CompanyIndex, id, "结束语", "新标题", "x'y");
    rows = sections(CompanyIndex, "结束语");
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [id](const SectionText& s) { return s.ID == id && s.Memo1 == "x'y"; }));
    deleteSection(CompanyIndex, id);
    rows = sections(CompanyIndex, "结束语");
    EXPECT_TRUE(std::none_of(rows.begin(), rows.end(), [id](const SectionText& s) { return s.ID == id; }));
}

// Another agent changed or deleted a text after this program read it: an edit or a delete here
// writes nothing over it and says why; read again, the text can be edited.
TEST_F(Library, ChangesToATextAnotherAgentChangedAreRefused) {
    const int id = addSection(CompanyIndex, "引言", "共用", "原文");
    ASSERT_FALSE(sections(CompanyIndex, "引言").isEmpty());
    const auto otherAgent = [&](const QString& sql, const QVariantList& values) { TEnQuery(1).ExecuteSQL(sql, values); };
    const auto refused = [&](const std::function<void()>& change, const char* says) {
        try {
            change();
            ADD_FAILURE() << "no conflict reported";
        } catch (const DataError& e) {
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(says))) << e.text().toStdString();
        }
    };
    otherAgent("Update TbInfo set Memo=?, Memo1=? where ID=?", {"他的新文", "他的新文", id});
    refused([&] { updateSection(CompanyIndex, id, "引言", "共用", "我的改动"); }, "已被其他人修改");
    refused([&] { deleteSection(CompanyIndex, id); }, "已被其他人修改");
    TEnQuery q(1);
    q.RunSQL("Select Memo1 from TbInfo where ID=?", {id});
    EXPECT_EQ(q.AsString("Memo1"), "他的新文");

    sections(CompanyIndex, "引言");  // read again
    updateSection(CompanyIndex, id, "引言", "共用", "我的改动");
    otherAgent("Delete from TbInfo where ID=?", {id});
    refused([&] { updateSection(CompanyIndex, id, "引言", "共用", "再改"); }, "已被其他人删除");
    deleteSection(CompanyIndex, id);  // already gone: nothing to say
    q.RunSQL("Select count(*) as N from TbInfo where ID=?", {id});
    EXPECT_EQ(q.AsInteger("N"), 0);
}

TEST_F(Library, RemovingAnAliasBlanksOnlyItsColumn) {
    const int id = addAgentEntry(CompanyIndex, AgentList::Call, " 小李 ");
    TEnQuery(1).ExecuteSQL("Update TbInfo3 set TelName=? where ID=?", {"办公室", id});
    removeAgentEntry(CompanyIndex, AgentList::Call, id);
    TEnQuery q(1);
    q.RunSQL("Select * from TbInfo3 where ID=?", {id});
    ASSERT_FALSE(q.Eof());  // the row stays
    EXPECT_EQ(q.AsString("Call"), "");
    const QVector<Entry> tel = agentEntries(CompanyIndex, AgentList::TelName);
    EXPECT_TRUE(std::any_of(tel.begin(), tel.end(), [id](const Entry& e) { return e.ID == id && e.text == "办公室"; }));
    const QVector<Entry> calls = agentEntries(CompanyIndex, AgentList::Call);
    EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [id](const Entry& e) { return e.ID == id; }));
}

TEST_F(Library, CompanyInfoKeepsOneRow) {
    TEnQuery(1).ExecuteSQL("Delete from TbInfo2");
    EXPECT_EQ(companyInfo(CompanyIndex).About, "");
    saveCompany(CompanyIndex, "  北京  ", "介绍\n第二行");
    saveResume(CompanyIndex, "  简历 ");
    saveCompany(CompanyIndex, "上海", "新介绍");
    TEnQuery q(1);
    q.RunSQL("Select count(*) as n from TbInfo2");
    EXPECT_EQ(q.AsInteger("n"), 1);
    const CompanyInfo info = companyInfo(CompanyIndex);
    EXPECT_EQ(info.Address, "上海");
    EXPECT_EQ(info.About, "新介绍");
    EXPECT_EQ(info.Resume, "  简历 ");  // the résumé is stored as typed
}

TEST_F(Library, GridEditorAddsEditsAndDeletes) {
    TyinyanFm form;
    grab(form, "yinyanFm");
    EXPECT_EQ(form.windowTitle(), "计划书引言");
    EXPECT_FALSE(form.edTitle->isEnabled());
    // Locked while browsing, the title still reads black, not grey.
    EXPECT_EQ(form.edTitle->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::black));
    EXPECT_TRUE(form.Memo1->isReadOnly());
    EXPECT_FALSE(form.btnSave->isEnabled());

    form.addClick();
    EXPECT_EQ(form.EditMode, "Add");
    EXPECT_TRUE(form.edTitle->isEnabled());
    form.saveClick();  // no title
    EXPECT_EQ(messages.lastText(), "请填入引言标题！");
    EXPECT_EQ(form.EditMode, "Add");

    form.edTitle->setText("  测试引言 ");
    form.Memo1->setPlainText("第一行\n第二行");
    form.saveClick();
    EXPECT_EQ(form.EditMode, "");
    EXPECT_FALSE(form.btnSave->isEnabled());
    EXPECT_EQ(rowsWithTitle(form.grid, "测试引言"), 1);

    selectTitle(form.grid, "测试引言");
    form.gridClick();
    EXPECT_EQ(form.Memo1->toPlainText(), "第一行\n第二行");
    form.modClick();
    form.edTitle->setText("改过的引言");
    form.saveClick();
    EXPECT_EQ(rowsWithTitle(form.grid, "测试引言"), 0);
    EXPECT_EQ(rowsWithTitle(form.grid, "改过的引言"), 1);

    selectTitle(form.grid, "改过的引言");
    messages.answers = {false, true};
    form.delClick();
    EXPECT_EQ(messages.lastText(), "是否真要删除 改过的引言 ？");
    EXPECT_TRUE(messages.shown.back().defaultNo);
    EXPECT_EQ(rowsWithTitle(form.grid, "改过的引言"), 1);  // answered No
    selectTitle(form.grid, "改过的引言");
    form.delClick();
    EXPECT_EQ(rowsWithTitle(form.grid, "改过的引言"), 0);
}

TEST_F(Library, GridEditorWithEmptyLibraryShowsNothing) {
    TEnQuery(1).ExecuteSQL("Delete from TbInfo where Flag=?", {"结束语"});
    TjieshuyuFm form;
    EXPECT_EQ(form.grid->rowCount(), 0);
    EXPECT_EQ(form.edTitle->text(), "");
    form.modClick();  // nothing focused: nothing happens
    form.delClick();
    EXPECT_EQ(form.EditMode, "");
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(Library, TitleAndAgentWindowsFollowTheTables) {
    TjihuashuFm titles;
    grab(titles, "jihuashuFm");
    const int before = titles.TitleTree->topLevelItemCount();
    titles.edTitle->setText("   ");
    titles.addClick();
    EXPECT_EQ(messages.lastText(), "请输入要增加的标题!");
    titles.edTitle->setText(" 新计划书 ");
    titles.addClick();
    ASSERT_EQ(titles.TitleTree->topLevelItemCount(), before + 1);
    QTreeWidgetItem* added = titles.TitleTree->topLevelItem(before);
    EXPECT_EQ(added->text(1), "新计划书");
    titles.TitleTree->setCurrentItem(added);
    titles.deleteClick();
    EXPECT_EQ(titles.TitleTree->topLevelItemCount(), before);

    TqitaFm agent;
    grab(agent, "qitaFm");
    agent.edTel->setText("");
    agent.addClick(AgentList::Tel);
    EXPECT_EQ(messages.lastText(), "请输入要增加的联系方式!");
    agent.edTelName->setText("测试传真号");
    agent.addClick(AgentList::TelName);
    const auto items = agent.TelNameTree->findItems("测试传真号", Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    agent.TelNameTree->setCurrentItem(items.first());
    agent.removeClick(AgentList::TelName);
    EXPECT_TRUE(agent.TelNameTree->findItems("测试传真号", Qt::MatchExactly).isEmpty());
}

TEST_F(Library, CompanyWindowsSaveAndClose) {
    TgongsiFm company;
    grab(company, "gongsiFm");
    company.edAdd->setText(" 深圳 ");
    company.Memo1->setPlainText("关于我们");
    EXPECT_TRUE(company.saveClick());
    EXPECT_EQ(companyInfo(CompanyIndex).Address, "深圳");

    TgerenFm personal;
    grab(personal, "gerenFm");
    personal.Memo1->setPlainText("十年从业经验\n");
    EXPECT_TRUE(personal.saveClick());
    EXPECT_EQ(companyInfo(CompanyIndex).Resume, "十年从业经验\n");

    TEnQuery(1).ExecuteSQL("Alter Table TbInfo2 Rename To TbInfo2Gone");  // saving fails
    TgerenFm broken;
    EXPECT_FALSE(broken.saveClick());
    EXPECT_EQ(messages.lastText(), "信息保存失败！");
    EXPECT_EQ(messages.shown.back().title, "提示");
}

TEST_F(Library, StyleChooserReturnsTheFocusedStyle) {
    QDir().mkpath(data.appPath() + "image");
    TfenggeFm form;
    grab(form, "fenggeFm_nopicture");
    EXPECT_EQ(form.windowTitle(), "选择建议书风格");
    ASSERT_EQ(form.TreeList1->topLevelItemCount(), 16);
    EXPECT_TRUE(form.Image1->text().contains("风格一.jpg"));  // no picture: the box says so
    ASSERT_TRUE(StylePreview::make(PlanStyles::builtIn()[0]).save(data.appPath() + "image/风格一.jpg"));
    TfenggeFm withPicture;
    grab(withPicture, "fenggeFm");
    EXPECT_FALSE(withPicture.Image1->pixmap().isNull());

    form.TreeList1->setCurrentItem(form.TreeList1->topLevelItem(15));
    form.confirm();
    EXPECT_EQ(form.StyleName, "风格十六");
    EXPECT_EQ(form.result(), QDialog::Accepted);

    TfenggeFm cancelled;
    cancelled.btnCancel->click();
    EXPECT_EQ(cancelled.StyleName, "");
}

TEST_F(Library, PreviewWindowWritesANewDocumentAndOpensIt) {
    QDir().mkpath(data.appPath() + "Report");
    {
        QFile f(data.appPath() + "Report/tk风格三.docx");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TemplateDocx::make(PlanStyles::builtIn()[2], PlanStyles::insurers()[0]));
    }
    QTemporaryDir out;
    TPrintFm::outputFolderOverride() = out.filePath("计划书");
    QStringList opened;
    bool handlerPresent = true;
    // The desktop's opener comes back when the test ends: later tests use it.
    struct Restore {
        std::function<bool(const QString&)> opener = TPrintFm::opener();
        ~Restore() { TPrintFm::opener() = opener; }
    } restore;
    TPrintFm::opener() = [&](const QString& path) {
        opened << path;
        return handlerPresent;
    };
    LoginUserName = "agent1";
    TjihuashuRec header;
    header.HoldName = "张三";
    header.StyleCode = "tk风格三";
    header.TotalFeeText = "100";
    header.MonthFeeText = "8.33";
    TInsuRec line;
    line.InsuName = "定期寿险";
    line.Amount = "100000";
    line.Fee = 100;
    line.Benefit = "<li>身故保障100000元</li>";

    TPrintFm form(header, {line});
    grab(form, "PrintFm");
    EXPECT_EQ(form.windowTitle(), "计划书预览");
    EXPECT_TRUE(form.btnOk->isDefault());
    EXPECT_FALSE(form.lbBusy->isVisible());
    const QString first = form.btnOkClick();
    const QString second = form.btnOkClick();  // each 确定 makes one more document
    ASSERT_FALSE(first.isEmpty());
    EXPECT_NE(first, second);
    EXPECT_EQ(opened, (QStringList{first, second}));
    EXPECT_TRUE(messages.shown.isEmpty());
    // The window says where the document went and opens its folder on request.
    EXPECT_TRUE(form.lbSaved->text().contains(second));
    form.btnOpenFolder->click();
    EXPECT_EQ(opened.back(), QFileInfo(second).absolutePath());
    grab(form, "PrintFmSaved");
    QFile f(first);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    DocxReader doc(f.readAll());
    EXPECT_EQ(doc.bookmarkText("book4"), "agent1");
    EXPECT_EQ(doc.bookmarkText("book2"), "张三");

    handlerPresent = false;
    const QString third = form.btnOkClick();
    EXPECT_FALSE(third.isEmpty());
    EXPECT_EQ(messages.lastText(), "由于您的计算机中没有安装Word，\n请先安装后再预览计划书！\n计划书已保存为：" + third);
    EXPECT_EQ(messages.shown.back().title, "错误");

    messages.clear();
    header.StyleCode = "tk风格四";  // no such template here
    TPrintFm missing(header, {line});
    EXPECT_TRUE(missing.btnOkClick().isEmpty());
    EXPECT_TRUE(messages.lastText().contains("tk风格四.docx"));
    EXPECT_EQ(QDir(out.filePath("计划书")).entryList(QDir::Files).size(), 3);
    TPrintFm::outputFolderOverride().clear();
}

// "导出PDF": the document as "确定" writes it, laid out as PDF beside it.
class PreviewPdf : public Library {
protected:
    void SetUp() override {
        Library::SetUp();
        QDir().mkpath(data.appPath() + "Report");
        QFile f(data.appPath() + "Report/tk风格三.docx");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TemplateDocx::make(PlanStyles::builtIn()[2], PlanStyles::insurers()[0]));
        TPrintFm::outputFolderOverride() = out.filePath("计划书");
        TPrintFm::opener() = [this](const QString& path) {
            opened << path;
            return true;
        };
        header.HoldName = "张三";
        header.StyleCode = "tk风格三";
        header.TotalFeeText = "100";
        header.MonthFeeText = "8.33";
        line.InsuName = "定期寿险";
        line.Amount = "100000";
        line.Fee = 100;
        line.Benefit = "<li>身故保障100000元</li>";
    }
    void TearDown() override {
        TPrintFm::outputFolderOverride().clear();
        TPrintFm::opener() = savedOpener;
        TPrintFm::pdfExporter() = savedExporter;
    }
    QStringList files(const QString& suffix) const {
        return QDir(out.filePath("计划书")).entryList({"*" + suffix}, QDir::Files, QDir::Name);
    }
    const std::function<bool(const QString&)> savedOpener = TPrintFm::opener();
    const std::function<PdfExportResult(const QString&)> savedExporter = TPrintFm::pdfExporter();
    QTemporaryDir out;
    QStringList opened;
    TjihuashuRec header;
    TInsuRec line;
};

TEST_F(PreviewPdf, ExportShowsItIsBusyThenSaysWhereThePdfWent) {
    TPrintFm form(header, {line});
    form.show();
    struct {
        QString busyText, holder;
        bool waitCursor = false, buttonsOff = false, stayedOpen = false;
    } seen;
    PdfExportResult answer;
    TPrintFm::pdfExporter() = [&](const QString& docx) {
        seen.busyText = form.lbBusy->isVisible() ? form.lbBusy->text() : QString();
        const QCursor* cursor = QGuiApplication::overrideCursor();
        seen.waitCursor = cursor && cursor->shape() == Qt::WaitCursor;
        seen.buttonsOff = !form.btnOk->isEnabled() && !form.btnPdf->isEnabled() && !form.btnCancel->isEnabled();
        form.closeButton()->click();  // closing waits for the export
        seen.stayedOpen = form.isVisible();
        grab(form, "PrintFmBusy");
        QFile written(docx);
        if (written.open(QIODevice::ReadOnly)) seen.holder = DocxReader(written.readAll()).bookmarkText("book2");
        PdfExportResult r = answer;
        if (r.ok()) {
            r.path = PdfPathBeside(docx);
            QFile pdf(r.path);
            if (pdf.open(QIODevice::WriteOnly)) pdf.write("%PDF-1.4");
        }
        return r;
    };
    const QString pdf = form.btnPdfClick();
    EXPECT_EQ(seen.busyText, "正在导出PDF，请稍候……");
    EXPECT_TRUE(seen.waitCursor);
    EXPECT_TRUE(seen.buttonsOff);
    EXPECT_TRUE(seen.stayedOpen);
    EXPECT_EQ(seen.holder, "张三");
    ASSERT_EQ(files(".docx").size(), 1);
    const QString first = files(".docx").first();
    EXPECT_EQ(pdf, PdfPathBeside(out.filePath("计划书/" + first)));
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.lastText().toStdString();
    EXPECT_TRUE(opened.isEmpty());  // the PDF is for sending: its folder opens on request
    EXPECT_TRUE(form.lbSaved->text().contains(pdf));
    EXPECT_TRUE(form.btnOpenFolder->isVisible());
    EXPECT_FALSE(form.lbBusy->isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(form.btnPdf->isEnabled());
    grab(form, "PrintFmPdf");

    // A failed conversion keeps the document and says where it is; exporting again lays out
    // the same document, no copy of it.
    answer.error = "LibreOffice 转换PDF失败（退出代码 1）。";
    EXPECT_TRUE(form.btnPdfClick().isEmpty());
    EXPECT_EQ(files(".docx"), QStringList{first});
    const QString written = out.filePath("计划书/" + first);
    EXPECT_EQ(messages.lastText(), answer.error + "\n计划书已保存为：" + written);
    EXPECT_EQ(form.lbSaved->text(), "计划书已保存为：" + written);
    EXPECT_EQ(files(".pdf").size(), 1);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    form.btnCancel->click();
    EXPECT_FALSE(form.isVisible());
}

// 确定 opens the document in the word processor, which the preview must not cover; 导出PDF then
// lays out that document; 打开文件夹 says where the folder is when nothing can open it.
TEST_F(PreviewPdf, ExportAfterOkUsesItsDocumentAndAMissingFolderProgramIsNamed) {
    TPrintFm form(header, {line});
    EXPECT_FALSE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    QStringList laidOut;
    TPrintFm::pdfExporter() = [&](const QString& docx) {
        laidOut << docx;
        return PdfExportResult{PdfPathBeside(docx), QString()};
    };
    const QString docx = form.btnOkClick();
    ASSERT_FALSE(docx.isEmpty());
    EXPECT_EQ(form.btnPdfClick(), PdfPathBeside(docx));
    EXPECT_EQ(laidOut, QStringList{docx});
    EXPECT_EQ(files(".docx").size(), 1);
    EXPECT_EQ(opened, QStringList{docx});
    // The agent deleted it meanwhile: the export writes it again.
    ASSERT_TRUE(QFile::remove(docx));
    EXPECT_FALSE(form.btnPdfClick().isEmpty());
    EXPECT_EQ(files(".docx").size(), 1);
    ASSERT_EQ(laidOut.size(), 2);
    EXPECT_TRUE(QFile::exists(laidOut.back()));

    TPrintFm::opener() = [](const QString&) { return false; };
    form.btnOpenFolder->click();
    EXPECT_EQ(messages.lastText(), "没有可以打开文件夹的程序（xdg-open 找不到文件管理器）。\n计划书在这个文件夹里：" +
                                       QFileInfo(docx).absolutePath());

    // The desktop's own opener: with no program for folders it starts nothing and says so.
    QTemporaryDir bin;
    const QString started = bin.filePath("started");
    auto script = [&](const QString& name, const QByteArray& body) {
        QFile f(bin.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + body + "\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    };
    script("xdg-mime", "exit 0");
    script("xdg-open", "touch '" + started.toUtf8() + "'");
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8() + ":" + path);
    EXPECT_FALSE(savedOpener(QFileInfo(docx).absolutePath()));
    qputenv("PATH", path);
    QThread::msleep(200);  // a program started would have left its mark by now
    EXPECT_FALSE(QFile::exists(started));
}

namespace {
QString toolOutput(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
}  // namespace

// The installed LibreOffice, as the agent's desktop has it.
TEST_F(PreviewPdf, LibreOfficeLaysTheProposalOutBesideTheDocument) {
    // The window keeps handling events (painting) while LibreOffice works.
    int ticksDuringExport = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticksDuringExport; });
    TPrintFm::pdfExporter() = [&](const QString& docx) {
        tick.start(0);
        const PdfExportResult r = savedExporter(docx);
        tick.stop();
        return r;
    };
    TPrintFm form(header, {line});
    const QString pdf = form.btnPdfClick();
    ASSERT_FALSE(pdf.isEmpty()) << messages.lastText().toStdString();
    EXPECT_GT(ticksDuringExport, 0);
    ASSERT_EQ(files(".docx").size(), 1);
    EXPECT_EQ(pdf, PdfPathBeside(out.filePath("计划书/" + files(".docx").first())));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
    const QString info = toolOutput("pdfinfo", {pdf});
    const int pages = info.section("Pages:", 1).section('\n', 0, 0).trimmed().toInt();
    EXPECT_GE(pages, 2) << info.toStdString();
    const QString text = toolOutput("pdftotext", {pdf, "-"}).remove(' ');
    EXPECT_TRUE(text.contains("张三") && text.contains("定期寿险") && text.contains("总计：100元")) << text.toStdString();
}

// tovanel-cli document: the same builder, driven by a plan file.
TEST_F(Library, CliWritesTheDocumentOrSaysWhyNot) {
    QDir().mkpath(data.appPath() + "Report");
    {
        QFile f(data.appPath() + "Report/rs风格十六.docx");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TemplateDocx::make(PlanStyles::builtIn()[15], PlanStyles::insurers()[3]));
    }
    const QString planPath = data.appPath() + "plan.json";
    const QStringList docxOut = {"--out", data.appPath() + "out.docx"};
    auto run = [&](const QString& styleCode, QString* err, const QStringList& outputs) {
        QFile plan(planPath);
        plan.open(QIODevice::WriteOnly | QIODevice::Truncate);
        plan.write(QStringLiteral("{\"company\": 4, \"header\": {\"HoldName\": \"李女士\", \"StyleCode\": \"%1\", "
                                  "\"InsurantAge\": \"30\", \"InsurantSex\": \"女\", "
                                  "\"TotalFeeText\": \"1500\", \"MonthFeeText\": \"125.00\"}, "
                                  "\"basket\": [{\"InsuName\": \"鸿泰\", \"Amount\": \"10份\", \"Fee\": 1500, "
                                  "\"Benefit\": \"<li>满期领取</li>\", \"Flows\": {\"benefits\": [{\"amount\": 20000, "
                                  "\"kind\": \"level\", \"risk\": \"death\"}], \"cover\": {\"kind\": \"years\", \"value\": 20}, "
                                  "\"premiums\": {\"paymentsPerYear\": 1, \"perPayment\": 1500, \"span\": \"years\", "
                                  "\"value\": 10}}}], \"user\": \"agent9\", \"date\": \"2004-03-09\"}")
                       .arg(styleCode)
                       .toUtf8());
        plan.close();
        QProcess cli;
        // No display to be had: the CLI draws nothing, so it needs none.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "no-such-platform");
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        cli.setProcessEnvironment(env);
        cli.start(TOVANEL_CLI, QStringList{"document", "--plan", planPath, "--data", data.appPath()} + outputs);
        cli.waitForFinished(180000);
        *err = QString::fromUtf8(cli.readAllStandardError());
        return cli.exitCode();
    };
    QString err;
    // The company's prefix is added; LibreOffice lays the same document out as PDF.
    const QString pdf = data.appPath() + "out.pdf";
    ASSERT_EQ(run("风格十六", &err, docxOut + QStringList{"--pdf", pdf}), 0) << err.toStdString();
    QFile pdfFile(pdf);
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdfFile.read(5).startsWith("%PDF"));
    QFile out(data.appPath() + "out.docx");
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    DocxReader doc(out.readAll());
    EXPECT_EQ(doc.bookmarkText("book15"), "agent9");
    EXPECT_EQ(doc.bookmarkText("book18"), "2004年03月09日");
    EXPECT_EQ(DocxReader::cells(doc.tableAt("book12")).size(), 3);
    // The chart is a chart part for the word processor to draw, holding a year per row.
    EXPECT_TRUE(doc.part("word/charts/chart1.xml").contains("<c:ptCount val=\"20\"/>"));
    EXPECT_TRUE(doc.part("word/document.xml").contains("drawingml/2006/chart"));

    EXPECT_NE(run("rs风格二", &err, docxOut), 0);
    EXPECT_TRUE(err.contains("rs风格二.docx")) << err.toStdString();
    EXPECT_EQ(err.count('\n'), 1);
    EXPECT_NE(run("tk风格十六", &err, docxOut), 0);  // another insurer's style
    // A PDF alone, into a folder that is not there.
    const QString nowhere = data.appPath() + "无此文件夹/out.pdf";
    EXPECT_EQ(run("风格十六", &err, {"--pdf", nowhere}), 1);
    EXPECT_TRUE(err.contains(nowhere) && err.contains("文件夹不存在")) << err.toStdString();
}

// A device that takes no bytes (a full disk) is a failed write, not a written document.
TEST_F(Library, CliReportsAWriteThatFailsAtTheEnd) {
    if (!QFileInfo::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    QDir().mkpath(data.appPath() + "Report");
    {
        QFile f(data.appPath() + "Report/rs风格十六.docx");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TemplateDocx::make(PlanStyles::builtIn()[15], PlanStyles::insurers()[3]));
    }
    const QString planPath = data.appPath() + "plan.json";
    {
        QFile plan(planPath);
        ASSERT_TRUE(plan.open(QIODevice::WriteOnly));
        plan.write(QStringLiteral("{\"company\": 4, \"header\": {\"HoldName\": \"李女士\", \"StyleCode\": \"风格十六\", "
                                  "\"TotalFeeText\": \"1500\", \"MonthFeeText\": \"125.00\"}, "
                                  "\"basket\": [{\"InsuName\": \"鸿泰\", \"Amount\": \"10份\", \"Fee\": 1500}]}")
                       .toUtf8());
    }
    // Also through a link, as a script might name it.
    const QString link = data.appPath() + "full.docx";
    ASSERT_TRUE(QFile::link("/dev/full", link));
    const QStringList runs[] = {{"--out", "/dev/full"}, {"--out", link}, {"--pdf", "/dev/full"}};
    for (const QStringList& output : runs) {
        const QString& out = output.last();
        QProcess cli;
        cli.start(TOVANEL_CLI, QStringList{"document", "--plan", planPath, "--data", data.appPath()} + output);
        ASSERT_TRUE(cli.waitForFinished(180000));
        const QString err = QString::fromUtf8(cli.readAllStandardError());
        EXPECT_EQ(cli.exitCode(), 1) << out.toStdString();
        EXPECT_TRUE(err.contains(out)) << err.toStdString();
        // The device is still a device: nothing was renamed over it.
        EXPECT_FALSE(QFileInfo(out).isFile()) << out.toStdString();
    }
}
