// Proposals laid out by a real word processor: every style with the longest cover texts and a
// basket long enough to run over pages, converted to PDF by LibreOffice and read back page by
// page.
#include "document/plan_document.h"
#include "plan_styles.h"
#include "template_docx.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

constexpr int kProducts = 6;
constexpr int kBenefitLines = 6;

PlanDocumentInput worstCase(const QString& styleCode) {
    PlanDocumentInput in;
    TjihuashuRec& h = in.header;
    h.HoldName = QStringLiteral("王先生");
    h.StyleCode = styleCode;
    h.PlanTitle = QStringLiteral("王先生全家幸福安康终身保障暨子女教育养老规划综合保障计划书之一");
    h.YinyanText = QStringLiteral("尊敬的客户，感谢您给予我们的信任。").repeated(12);
    h.HuabaoxianText = QStringLiteral("保险是一种爱与责任。");
    h.JieshuyuText = QStringLiteral("祝您生活愉快！");
    h.AgentCall = QStringLiteral("李文华（业务经理）");
    h.TelCall = QStringLiteral("手机");
    h.TelNumber = QStringLiteral("13924297305");
    h.InsuCharText = QStringLiteral("保障全面，交费灵活。");
    h.CompanyAddress = QStringLiteral("广东省深圳市福田区深南大道1234号人寿大厦\r二十八层2801至2805室\r邮编518000  电话0755-12345678");
    h.TotalFeeText = QStringLiteral("7428");
    h.MonthFeeText = QStringLiteral("619.00");
    for (int i = 1; i <= kProducts; ++i) {
        TInsuRec line;
        line.InsuName = QStringLiteral("吉祥相伴定期寿险%1").arg(i);
        line.Amount = QStringLiteral("100000");
        line.PayMethod = QStringLiteral("年交");
        line.Fee = 1234.5 + i;
        for (int k = 1; k <= kBenefitLines; ++k)
            line.Benefit += QStringLiteral("<li>第%1项：被保险人于保险期间内身故或全残，本公司按基本保险金额给付保险金。</li>").arg(k);
        in.basket << line;
    }
    in.userName = QStringLiteral("李文华");
    in.date = QDate(2026, 12, 13);
    return in;
}

QString run(const QString& program, const QStringList& args, int timeoutMs = 180000) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pageCount(const QString& pdf) {
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : info.split('\n'))
        if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
    return 0;
}

QString pageText(const QString& pdf, int page) {
    QString text = run(QStringLiteral("pdftotext"),
                       {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

}  // namespace

TEST(DocumentPages, CoversFitAndRowsAreNeverParted) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList files;
    const QVector<PlanInsurer>& insurers = PlanStyles::insurers();
    int index = 0;
    for (const PlanStyle& style : PlanStyles::builtIn()) {
        // The styles go round the insurers, so every company name sits on some cover.
        const PlanInsurer& insurer = insurers[index++ % insurers.size()];
        const QString code = insurer.prefix + style.name;
        const PlanBuildResult r =
            MakeWordPlan(TemplateDocx::make(style, insurer), code + ".docx", worstCase(code));
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        QFile f(dir.filePath(code + ".docx"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(r.docx);
        files << f.fileName();
    }
    const QString profile = QUrl::fromLocalFile(dir.filePath("profile")).toString();
    QProcess soffice;
    soffice.setWorkingDirectory(dir.path());
    soffice.start(QStringLiteral("soffice"), QStringList{"-env:UserInstallation=" + profile, "--headless",
                                                         "--convert-to", "pdf", "--outdir", dir.path()} + files);
    ASSERT_TRUE(soffice.waitForFinished(300000)) << "LibreOffice did not finish";
    ASSERT_EQ(soffice.exitCode(), 0) << soffice.readAllStandardError().toStdString();

    for (const QString& docx : files) {
        const QString pdf = docx.left(docx.size() - 5) + ".pdf";
        const std::string name = QFileInfo(docx).fileName().toStdString();
        const int pages = pageCount(pdf);
        ASSERT_GE(pages, 3) << name;
        // The cover holds the whole title and the whole contact block; the body starts on page 2.
        const QString cover = pageText(pdf, 1);
        EXPECT_TRUE(cover.contains(QStringLiteral("综合保障计划书之一"))) << name;
        EXPECT_TRUE(cover.contains(QStringLiteral("日期：2026年12月13日"))) << name;
        EXPECT_TRUE(pageText(pdf, 2).contains(QStringLiteral("尊敬的王先生"))) << name;
        // A product row parted by a page would leave its first benefit line on one page and
        // its last on the next.
        int totalPage = 0, notePage = 0, lastRowPage = 0;
        for (int page = 2; page <= pages; ++page) {
            const QString text = pageText(pdf, page);
            EXPECT_EQ(text.count(QStringLiteral("第1项")), text.count(QStringLiteral("第%1项").arg(kBenefitLines)))
                << name << " page " << page;
            // The first page naming the last product: the product table comes before the cover table.
            if (!lastRowPage && text.contains(QStringLiteral("定期寿险%1").arg(kProducts))) lastRowPage = page;
            if (text.contains(QStringLiteral("总计："))) totalPage = page;
            if (text.contains(QStringLiteral("注：保额"))) notePage = page;
        }
        EXPECT_GT(totalPage, 0) << name;
        EXPECT_EQ(totalPage, lastRowPage) << name;
        EXPECT_EQ(notePage, totalPage) << name;
    }
}
