// tovanel-cli quote: the same engine from the command line, JSON out.
#include "data/en_query.h"
#include "products_test_support.h"
#include "support/test_data.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

// The outcome of one CLI run: the exit code, stdout parsed as a JSON object (an empty object when
// stdout is not one) and stderr as text.
struct CliRun {
    int code;
    QJsonObject json;
    QString err;
};

class QuoteCli : public DataTest {
protected:
    // Runs `quote` against the test's data folder, with the given arguments after it. The
    // 30-second wait is an EXPECT, so a hung run is still read and reported.
    CliRun quote(const QStringList& args) {
        QProcess p;
        p.start(TOVANEL_CLI, QStringList{"quote", "--data", data.appPath()} + args);
        EXPECT_TRUE(p.waitForFinished(30000));
        CliRun r{p.exitCode(), QJsonDocument::fromJson(p.readAllStandardOutput()).object(),
              QString::fromUtf8(p.readAllStandardError())};
        return r;
    }
    // Arguments for a product of company 1, with the age and sex of the insured (30 and 男 unless
    // given).
    static QStringList who(const QString& product, int age = 30, const QString& sex = "男") {
        return {"--company", "1", "--age", QString::number(age), "--sex", sex, "--product", product};
    }
};

TEST_F(QuoteCli, AddsTheLineWithOkPressedLast) {
    // The amount goes in as typed keys, so "1a0001" becomes 10001. --set picks a combo entry by
    // its text.
    const CliRun r = quote(who("意外伤害保险") + QStringList{"--amount", "1a0001", "--set", "cbWorkType=第三类"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QJsonArray added = r.json["added"].toArray();
    ASSERT_EQ(added.size(), 1);
    const QJsonObject line = added[0].toObject();
    EXPECT_EQ(line["InsuName"].toString(), "意外伤害保险");
    EXPECT_EQ(line["Amount"].toString(), "10001");  // the letter was dropped as it was typed
    // The fee follows 10001 / 1000 × 4 = 40.004.
    EXPECT_EQ(line["Fee"].toDouble(), 10001.0 / 1000 * 4);
    EXPECT_EQ(line["Benefit"].toString(), "<li>意外身故保障10001元</li><li>意外伤残金1000—10001元</li>");
    EXPECT_EQ(line["InsuChar"].toString(), "22");
    EXPECT_TRUE(r.json["message"].isNull());
    EXPECT_TRUE(r.json["pickerClosed"].toBool());
    EXPECT_TRUE(r.json["labels"].toObject().isEmpty());
}

TEST_F(QuoteCli, MessagesLabelsAndClose) {
    // An error message stops the purchase: nothing is added and the picker stays open.
    CliRun r = quote(who("重大疾病(分红型)", 56) + QStringList{"--set", "edInsuAmount=100000"});
    ASSERT_EQ(r.code, 0);
    EXPECT_TRUE(r.json["added"].toArray().isEmpty());
    EXPECT_FALSE(r.json["pickerClosed"].toBool());
    const QJsonObject m = r.json["message"].toObject();
    EXPECT_EQ(m["kind"].toString(), "error");
    EXPECT_EQ(m["title"].toString(), "错误");
    EXPECT_EQ(m["text"].toString(), "被保险人的年龄已经超过了购买年龄。");

    r = quote(who("吉祥相伴定期保险", 45) + QStringList{"--set", "cbInsuTerm=30年", "--amount", "1000"});
    EXPECT_EQ(r.json["message"].toObject()["kind"].toString(), "prompt");
    EXPECT_EQ(r.json["message"].toObject()["text"].toString(), "45岁不能30年年交");

    // Clicks run in the order given: MonLab1 shows the payout, then btnClose closes without adding
    // anything. The labels object reports the label's text.
    r = quote(who("松鹤延年两全保险(分红型)") + QStringList{"--set", "edNum=2", "--click", "MonLab1", "--click", "btnClose"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.json["added"].toArray().isEmpty());
    EXPECT_TRUE(r.json["pickerClosed"].toBool());
    EXPECT_TRUE(r.json["labels"].toObject()["MonLab"].toString().startsWith("--> "));
}

// Typed amounts as the dialogs read them: money keeps its fen, zero buys nothing.
TEST_F(QuoteCli, MoneyKeepsItsPointAndZeroIsNoPurchase) {
    SetRate(1, "免交保险费保险", {30, "10年期"}, 0.44);
    CliRun r = quote(who("免交保险费保险") + QStringList{"--set", "cbInsuTerm=10年期", "--set", "edFee=3095.1"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    ASSERT_EQ(r.json["added"].toArray().size(), 1);
    EXPECT_EQ(r.json["added"].toArray()[0].toObject()["Fee"].toDouble(), 0.44 * 3095.1 / 100);  // 13.62, not 136.18

    const struct {
        QStringList args;
        QString text;
    } zeros[] = {
        {{"--company", "2", "--age", "30", "--sex", "男", "--product", "附加意外伤害医疗", "--amount", "0"}, "请输入购买份数！"},
        {{"--company", "3", "--age", "30", "--sex", "男", "--product", "附加意外伤害医疗保险(2002)", "--set", "edInsuAmount=0"},
         "请输入保额！"},
    };
    for (const auto& z : zeros) {
        r = quote(z.args);
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_TRUE(r.json["added"].toArray().isEmpty());
        EXPECT_EQ(r.json["message"].toObject()["text"].toString(), z.text);
    }
}

TEST_F(QuoteCli, UsageErrorsExitTwo) {
    // Every case is a usage error: an unknown company, product or control, a combo value not in
    // its list, a pay term set where it cannot be, a click on a line edit, a sex other than the
    // two, or an amount for a dialog without an amount box. Each must exit with 2 and a single
    // non-empty line on stderr.
    const QList<QStringList> cases = {
        {"--company", "9", "--age", "30", "--sex", "男", "--product", "意外伤害保险"},
        who("没有这个险种"),
        who("意外伤害保险") + QStringList{"--set", "cbNoSuch=1"},
        who("意外伤害保险") + QStringList{"--set", "cbWorkType=第九类"},
        who("吉祥相伴定期保险") + QStringList{"--set", "cbPayMethod=趸交", "--set", "cbPayTerm=10年"},
        // 祥和's pay term is the insurance term's, never set on its own.
        {"--company", "4", "--age", "30", "--sex", "男", "--product", "祥和定期保险", "--set", "cbPayTerm=5年"},
        who("意外伤害保险") + QStringList{"--click", "edInsuAmount"},
        who("意外伤害保险", 30, "X"),
        who("世纪泰康住院医疗") + QStringList{"--amount", "1"},  // grades only: no amount box
    };
    for (const QStringList& args : cases) {
        const CliRun r = quote(args);
        EXPECT_EQ(r.code, 2) << args.join(' ').toStdString();
        EXPECT_FALSE(r.err.trimmed().isEmpty());
        EXPECT_EQ(r.err.trimmed().count('\n'), 0);
    }
}

}  // namespace
