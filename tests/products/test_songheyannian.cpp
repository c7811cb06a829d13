// 松鹤延年: units, the payout label, the payout sentences and the line it adds.
#include "illustration/illustration.h"
#include "products/kit.h"
#include "products/taikang/songheyannian.h"
#include "products_test_support.h"
#include "support/test_data.h"

using namespace Products;

namespace {

// Tests the 松鹤延年 dialog through a ProductSession: the fixture seeds one rate row, each test enters
// control values, then clicks the MonLab1 label or OK and checks the returned Outcome and the
// control texts. The seeded row fixes the figures used throughout. Two units give a 30000 sum and
// a 2000 yearly premium, ten times over, so 20000 in premiums. The payout base is (30000 + 20000)
// / 1000 = 50, multiplied by the factor named in each case. The label only shows the payout; OK
// adds the line whose benefit text carries the same figures, and the illustration then pays them.
const QString kSonghe = "松鹤延年两全保险(分红型)";

class SongheyannianDialog : public DataTest {
protected:
    void SetUp() override {
        // 30-year-old man, to 60, ten yearly payments: one unit insures 15000.
        SetRate(1, kSonghe, {30, "保至60岁", "10年年交", "男"}, 15000.0);
    }
    // Opens the declaration named kSonghe for a man; the default age of 30 is the only one the
    // fixture's row matches.
    ProductSession session(int age = 30) { return ProductSession(Taikang(kSonghe), age, "男", 1); }
};

// The label reports the payout without adding anything: no message, no line, and the picker stays
// open. With 2 units the base is 50 thousands, so 50 × 60.06 = 3003.00 a year over 20 years.
TEST_F(SongheyannianDialog, PayoutLabelForEachWayOfPayout) {
    struct Case {
        QString getMethod, getTerm, label;
    } const cases[] = {
        {"年领", "20年", "--> 3003.00元"},   // (30000 + 20000) / 1000 × 60.06
        {"月领", "30年", "--> 186.50元"},    // 50 × 3.73
        {"年领", "10年", "--> 5407.00元"},   // 50 × 108.14
        {"一次性", "", "--> 50000.00元"},    // S + P
    };
    for (const Case& c : cases) {
        ProductSession s = session();
        // The label starts empty, so any text afterwards comes from this click alone.
        EXPECT_EQ(s.text("MonLab"), "");
        Enter(s, {{"edNum", "2"}, {"cbInsuTerm", "保至60岁"}, {"cbGetMethod", c.getMethod}});
        // The lump-sum case has no term to choose, because that choice leaves cbGetTerm empty and
        // disabled.
        if (!c.getTerm.isEmpty()) Enter(s, {{"cbGetTerm", c.getTerm}});
        const Outcome out = s.click("MonLab1");
        EXPECT_FALSE(out.message);
        EXPECT_FALSE(out.closePicker);
        EXPECT_TRUE(out.lines.isEmpty());
        EXPECT_EQ(s.text("MonLab"), c.label) << c.getMethod.toStdString();
    }
}

// OK builds the same figures into a sentence. Monthly: 186.50 × 12 × 30 = 67140.00 from 60 to 89.
// Yearly: 3003.00 × 20 = 60060.00 from 60 to 79. The lump sum is 50000.00 at 60.
TEST_F(SongheyannianDialog, OkAddsTheLineWithThePayoutSentence) {
    struct Case {
        QString getMethod, getTerm, sentence;
    } const cases[] = {
        {"年领", "20年", "3003.00元/年，从60岁领至79岁，共领取60060.00元"},
        {"月领", "30年", "186.50元/月，从60岁领至89岁，共领取67140.00元"},
        {"一次性", "", "50000.00元，60岁时一次性领取"},
    };
    for (const Case& c : cases) {
        ProductSession s = session();
        Enter(s, {{"edNum", "2"}, {"cbInsuTerm", "保至60岁"}, {"cbGetMethod", c.getMethod}});
        if (!c.getTerm.isEmpty()) Enter(s, {{"cbGetTerm", c.getTerm}});
        const Outcome out = s.ok();
        // Streaming message->text is only reached when the assertion fails, which is when a
        // message exists.
        ASSERT_FALSE(out.message) << out.message->text.toStdString();
        ASSERT_EQ(out.lines.size(), 1);
        EXPECT_TRUE(out.closePicker);
        TInsuRec expected;
        expected.InsuName = "松鹤延年两全保险(分红型)";
        // 30000 is the two units at 15000 each from the seeded rate.
        expected.Amount = "30000";
        expected.InsuTerm = "保至60岁";
        expected.PayTerm = "10年";
        expected.PayMethod = "年交";
        expected.Fee = 2000;
        expected.Benefit = Li("满期生存金" + c.sentence + "。(此处不含应领红利，详见利益演示表)") +
                           Li("身故保险金30000.00元+所交保费") + Li("每年从保险公司领取红利(利率由公司每年宣布)");
        expected.InsuChar = "22";
        // Benefit is compared on its own first, so a mismatch prints the two texts side by side
        // before the whole record is compared.
        EXPECT_EQ(out.lines[0].Benefit, expected.Benefit);
        EXPECT_EQ(Rendered(out.lines[0]), expected);
    }
}

// The illustration pays what the label and the sentence say: the payout in the rows of the ages
// it names, their total the sentence's total; ten premiums of 2000; death the sum and the
// premiums until the payout starts.
TEST_F(SongheyannianDialog, IllustrationPaysTheScheduleItsLabelStates) {
    // perYear is what a single payout year shows in the survival column; the monthly case is
    // 186.50 × 12 = 2238.00 a year.
    struct Case {
        QString getMethod, getTerm;
        double perYear, total;
        int firstAge, lastAge;
    } const cases[] = {
        {"年领", "20年", 3003.00, 60060.00, 60, 79},
        {"月领", "30年", 186.50 * 12, 67140.00, 60, 89},
        {"一次性", "", 50000.00, 50000.00, 60, 60},
    };
    for (const Case& c : cases) {
        ProductSession s = session();
        Enter(s, {{"edNum", "2"}, {"cbInsuTerm", "保至60岁"}, {"cbGetMethod", c.getMethod}});
        if (!c.getTerm.isEmpty()) Enter(s, {{"cbGetTerm", c.getTerm}});
        const Outcome out = s.ok();
        ASSERT_EQ(out.lines.size(), 1);
        const Illustration::LineIllustration ill =
            Illustration::IllustrateLine(out.lines[0], 30, "男", Illustration::SampleBasis());
        const std::string name = c.getMethod.toStdString();
        // The illustration must end in the last payout year: 79, 89, or 60 for the lump sum.
        ASSERT_EQ(ill.rows.last().age, c.lastAge) << name;
        for (const Illustration::YearRow& r : ill.rows) {
            const bool paying = r.age >= c.firstAge && r.age <= c.lastAge;
            // Every row outside firstAge..lastAge must pay no survival benefit at all.
            EXPECT_NEAR(r.survival, paying ? c.perYear : 0.0, 1e-9) << name << " age " << r.age;
            EXPECT_DOUBLE_EQ(r.premium, r.year <= 10 ? 2000 : 0) << name << " year " << r.year;
            // Before payout starts, death pays the 30000 sum plus the premiums paid so far,
            // matching the "+所交保费" benefit item.
            if (r.age < c.firstAge) {
                EXPECT_DOUBLE_EQ(r.deathBenefit, 30000 + r.cumulativePremium) << name;
            }
        }
        EXPECT_NEAR(ill.rows.last().cumulativeSurvival, c.total, 1e-6) << name;
        // Ten premiums of 2000.
        EXPECT_DOUBLE_EQ(ill.rows.last().cumulativePremium, 20000) << name;
    }
}

// The second argument selects the mode: 0 is yearly, 1 monthly and 2 the lump sum. The last paying
// age is start + years − 1, so 55 + 10 − 1 = 64. The monthly total is 10 × 12 × 30 = 3600.00; the
// lump sum ignores the years.
TEST_F(SongheyannianDialog, SentencesRunFromTheStartAgeOverThePeriod) {
    EXPECT_EQ(Products::InstalmentSentence(55, 0, 10, 100), "100.00元/年，从55岁领至64岁，共领取1000.00元");
    EXPECT_EQ(Products::InstalmentSentence(70, 1, 30, 10), "10.00元/月，从70岁领至99岁，共领取3600.00元");
    EXPECT_EQ(Products::InstalmentSentence(65, 2, 0, 1234.5), "1234.50元，65岁时一次性领取");
}

// Selecting 趸交 empties and disables the pay term, and going back to 年交 restores its first item.
// The get method at index 2 does the same to the get term, and index 1 restores "10年".
TEST_F(SongheyannianDialog, SinglePremiumAndLumpSumSwitches) {
    ProductSession s = session();
    s.choose("cbPayTerm", 1);
    s.choose("cbPayMethod", 1);  // 趸交
    EXPECT_EQ(s.index("cbPayTerm"), -1);
    EXPECT_FALSE(s.state("cbPayTerm").enabled);
    s.choose("cbPayMethod", 0);
    EXPECT_EQ(s.text("cbPayTerm"), "10年");
    EXPECT_TRUE(s.state("cbPayTerm").enabled);
    s.choose("cbGetMethod", 2);
    EXPECT_EQ(s.index("cbGetTerm"), -1);
    EXPECT_FALSE(s.state("cbGetTerm").enabled);
    s.choose("cbGetMethod", 1);
    EXPECT_EQ(s.text("cbGetTerm"), "10年");
    EXPECT_TRUE(s.state("cbGetTerm").enabled);

    // 趸交: 5000 a unit once, an empty pay term in the basket.
    SetRate(1, kSonghe, {30, "保至55岁", "趸交", "男"}, 6000.0);
    ProductSession t = session();
    Enter(t, {{"cbPayMethod", "趸交"}, {"edNum", "3"}});
    const Outcome out = t.ok();
    ASSERT_EQ(out.lines.size(), 1);
    EXPECT_EQ(out.lines[0].PayTerm, "");
    EXPECT_EQ(out.lines[0].PayMethod, "趸交");
    // Three units: 18000 sum and a 15000 single premium.
    EXPECT_EQ(out.lines[0].Fee, 15000);
    EXPECT_EQ(out.lines[0].Amount, "18000");
    // (18000 + 15000) / 1000 × 108.14 a year for ten years from 55.
    EXPECT_EQ(out.lines[0].Benefit,
              Li("满期生存金3568.62元/年，从55岁领至64岁，共领取35686.20元。(此处不含应领红利，详见利益演示表)") +
                  Li("身故保险金18000.00元+所交保费") + Li("每年从保险公司领取红利(利率由公司每年宣布)"));
}

// The rate table is dropped first, so the error for ages 9 and 65 shows the age limits (10 to 64)
// are checked before any query.
TEST_F(SongheyannianDialog, RefusalsAndFailures) {
    // The age is checked before any database access.
    TEnQuery(1).ExecuteSQL("drop table Tbsongheyannian");
    for (int age : {9, 65}) {
        ProductSession s = session(age);
        const Outcome out = s.ok();
        ASSERT_TRUE(out.message);
        EXPECT_EQ(out.message->kind, Message::Kind::Error);
        EXPECT_EQ(out.message->text, "被保险人的年龄已经超过了购买年龄(64岁)或不到购买年龄(10岁)。");
    }
}

TEST_F(SongheyannianDialog, ZeroRateMissingRowAndEmptyUnits) {
    // Sample data: at 50 twenty payments do not fit before 60.
    ProductSession s = session(50);
    Enter(s, {{"cbInsuTerm", "保至60岁"}, {"cbPayTerm", "20年"}});
    // The zero-rate prompt names the insurance term, the age and the pay key, and comes the same
    // way from the label and from OK.
    for (const QString& control : {QString("MonLab1"), QString("btnOk")}) {
        const Outcome out = s.click(control);
        ASSERT_TRUE(out.message);
        EXPECT_EQ(out.message->kind, Message::Kind::Prompt);
        EXPECT_EQ(out.message->text, "在保至60岁情况下：50岁不能20年年交");
        EXPECT_TRUE(out.lines.isEmpty());
        EXPECT_FALSE(out.closePicker);
    }
    EXPECT_EQ(s.text("MonLab"), "");

    // An empty unit count cannot be converted: an error, nothing added.
    ProductSession e = session();
    Enter(e, {{"cbInsuTerm", "保至60岁"}, {"edNum", ""}});
    // An empty unit count is an Error, unlike "00" below, which converts to 0 and gets a Prompt.
    Outcome out = e.ok();
    ASSERT_TRUE(out.message);
    EXPECT_EQ(out.message->kind, Message::Kind::Error);
    EXPECT_TRUE(out.lines.isEmpty());

    // Zero units buy nothing: asked for, by the label and by OK.
    for (const QString& control : {QString("MonLab1"), QString("btnOk")}) {
        ProductSession z = session();
        // "00" passes the conversion as zero units, which is asked for again with focus on edNum.
        Enter(z, {{"edNum", "00"}});
        out = z.click(control);
        ASSERT_TRUE(out.message);
        EXPECT_EQ(out.message->kind, Message::Kind::Prompt);
        EXPECT_EQ(out.message->text, "请输入购买份数！");
        EXPECT_EQ(out.message->focus, "edNum");
        EXPECT_TRUE(out.lines.isEmpty());
        EXPECT_EQ(z.text("MonLab"), "");
    }

    // No row: the label stays, OK closes without adding.
    TEnQuery(1).ExecuteSQL("delete from Tbsongheyannian where Age=?", {30});
    ProductSession m = session();
    out = m.click("MonLab1");
    EXPECT_FALSE(out.message);
    EXPECT_EQ(m.text("MonLab"), "");
    out = m.ok();
    EXPECT_FALSE(out.message);
    EXPECT_TRUE(out.lines.isEmpty());
    EXPECT_TRUE(out.closePicker);
}

}  // namespace
