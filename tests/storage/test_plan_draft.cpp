#include "plan_fixture.h"
#include "plan/money_text.h"
#include "plan/rounding.h"
#include "plan/plan_draft.h"
#include "plan/plan_logic.h"

#include <QJsonDocument>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {
using Field = DraftProblem::Field;

PlanDraft filledDraft() {
    PlanDraft d;
    d.company = 1;
    d.HoldName = " 王经理 ";
    d.InsurantName = " 小王 ";
    d.InsurantSex = "女";
    d.InsurantAge = "35";
    d.basket = sampleBasket(2);
    d.InsuCharTitle = " 保障全面 ";
    d.InsuCharText = "特色正文";
    d.fengge = "风格五";
    d.PlanTitle = " 家庭保障计划书";
    d.YinyanTitle = "家庭保障";
    d.YinyanText = "引言正文\n第二行";
    d.HuabaoxianTitle = "胡适谈保险";
    d.HuabaoxianText = "名言";
    d.JieshuyuTitle = "感谢信任";
    d.JieshuyuText = "结束";
    d.AgentCall = "王经理'";
    d.TelCall = "手机";
    d.TelNumber = "139 0000 0000";
    return d;
}
}  // namespace

// The checks of 保存 in their order; a pasted age is no longer stored as 0.
// A line of sum insured 1 with only a name and a fee.
static TInsuRec feeLine(const QString& name, double fee, const QString& insuChar = QString()) {
    TInsuRec line;
    line.InsuName = name;
    line.Amount = "1";
    line.Fee = fee;
    line.InsuChar = insuChar;
    return line;
}

TEST(PlanDraftChecks, SaveChecksInOrder) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        QString holder, age;
        QVector<double> fees;
        QString message;
        Field focus;
    };
    const QString required = "请先填写完必填信息！", noLines = "没有添加险种，不能保存！",
                  notNumber = "被保险人年龄必须是数字！";
    const QString secondFee = "basket line 2: Fee must be a finite number of yuan, less than 1e12 in size";
    const Case cases[] = {
        {"  ", "35", {1}, required, Field::HoldName},
        {"王", "", {1}, required, Field::HoldName},
        {"王", "三十", {}, noLines, Field::None},
        {"王", "三十", {1}, notNumber, Field::InsurantAge},
        {"王", "3a", {1}, notNumber, Field::InsurantAge},
        {"王", " ", {1}, notNumber, Field::InsurantAge},
        {"王", "-5", {1}, notNumber, Field::InsurantAge},
        {"王", "+5", {1}, notNumber, Field::InsurantAge},
        {"王", "３５", {1}, notNumber, Field::InsurantAge},
        {"王", "1000", {1}, notNumber, Field::InsurantAge},
        {"王", "30", {1, inf}, secondFee, Field::None},
        {"王", "30", {1, -inf}, secondFee, Field::None},
        {"王", "30", {1, std::nan("")}, secondFee, Field::None},
        {"王", "30", {1, 1e64}, secondFee, Field::None},
        {"王", "30", {9e11, 9e11}, "basket: the total of the fees must be less than 1e12 yuan", Field::None},
        {"王", " 35 ", {1200.5, 0}, "", Field::None},
        {"王", "0", {-1}, "", Field::None},
    };
    for (const Case& c : cases) {
        PlanDraft d;
        d.HoldName = c.holder;
        d.InsurantAge = c.age;
        for (double fee : c.fees) d.basket << feeLine("险", fee, "22");
        const DraftProblem p = d.checkSave();
        EXPECT_EQ(p.message, c.message) << c.age.toStdString();
        EXPECT_EQ(p.focus, c.focus) << c.age.toStdString();
    }
}

TEST(PlanDraftChecks, SavedRowAndHeaderFollowTheFormsRules) {
    const PlanDraft d = filledDraft();
    const SavedPlan row = d.toSavedPlan();
    EXPECT_EQ(row.HoldName, "王经理");
    EXPECT_EQ(row.InsurantName, "小王");
    EXPECT_EQ(row.InsurantAge, 35);
    EXPECT_EQ(row.Title, " 家庭保障计划书");  // the library columns are stored as shown
    EXPECT_EQ(row.InsuChar, " 保障全面 ");

    const TjihuashuRec h = d.toHeader("关于", "地址");
    EXPECT_EQ(h.StyleCode, "tk风格五");
    EXPECT_EQ(h.PlanTitle, "家庭保障计划书");
    EXPECT_EQ(h.InsuCharTitle, "保障全面");
    EXPECT_EQ(h.YinyanText, "引言正文\n第二行");
    EXPECT_EQ(h.CompanyAddress, "地址");
    // A monthly second line, each payment as shown.
    EXPECT_EQ(h.TotalFeeText, MoneyText(RoundToFen(d.basket[0].Fee) + 12 * RoundToFen(d.basket[1].Fee)));

    // A reopened plan holds the stored titles and the lines as the browser gave them.
    const PlanDraft back = PlanDraft::fromSavedPlan(1, row, d.basket);
    EXPECT_EQ(back.toSavedPlan().Title, row.Title);
    EXPECT_EQ(back.InsurantAge, "35");
    EXPECT_EQ(back.basket, d.basket);
}

// The total is what the customer pays in the first policy year: a monthly line counts twelve
// times, each payment as it is shown (to the fen), so the total is the sum of the figures shown.
TEST(PlanTotals, FirstPolicyYearOfEveryPayMode) {
    auto lineOf = [](const char* mode, double fee) {
        TInsuRec r;
        r.InsuName = "险";
        r.PayMethod = mode;
        r.Fee = fee;
        return r;
    };
    struct Case {
        Basket basket;
        QString total, month;
    } const cases[] = {
        {{lineOf("年交", 8000), lineOf("月交", 22.5325)}, "8270.36", "689.20"},  // 12 × 22.53
        {{lineOf("年交", 1000), lineOf("半年交", 520), lineOf("季交", 265), lineOf("月交", 90)}, "4180.00", "348.33"},
        {{lineOf("趸交", 30000), lineOf("一次性", 200), lineOf("", 0)}, "30200.00", "2516.67"},
        {{lineOf("年交", 1200.5), lineOf("年交", 300)}, "1500.50", "125.04"},
        {{lineOf("年交", 13.618), lineOf("年交", 13194.1)}, "13207.72", "1100.64"},
        {{lineOf("年交", 0.005), lineOf("年交", 0.005), lineOf("年交", 0.005)}, "0.03", "0.00"},  // 0.01 three times
    };
    for (const Case& c : cases) {
        PlanDraft d = filledDraft();
        d.basket = c.basket;
        const TjihuashuRec h = d.toHeader("", "");
        EXPECT_EQ(h.TotalFeeText, c.total);
        EXPECT_EQ(h.MonthFeeText, c.month);
    }
    EXPECT_EQ(LineFeeText(lineOf("月交", 22.5)), "22.50(月交)");
    EXPECT_EQ(LineFeeText(lineOf("趸交", 30000)), "30000.00(趸交)");
    EXPECT_EQ(LineFeeText(lineOf("年交", 1234.5)), "1234.50");
    EXPECT_EQ(LineFeeText(lineOf("年交", 13.618)), "13.62");
    EXPECT_EQ(LineFeeText(lineOf("", 0)), "0.00");
}

// tovanel-cli reads the plan file into a draft: the same header, style prefix checked, and totals
// that come from the lines whatever the file says.
TEST(PlanDraftChecks, PlanFileRoundTripAndStyleAndTotals) {
    const PlanDraft d = filledDraft();
    PlanFile file;
    QString error;
    ASSERT_TRUE(PlanJson::fromJson(QJsonDocument(PlanJson::toJson(d.toPlanFile("关于", "地址", "张三"))).toJson(),
                                   file, &error))
        << error.toStdString();
    PlanDraft back;
    ASSERT_TRUE(PlanDraft::fromPlanFile(file, back, &error)) << error.toStdString();
    const TjihuashuRec a = d.toHeader("关于", "地址"), b = back.toHeader("关于", "地址");
    for (int i = 0; i < TjihuashuRec::FieldCount; ++i) EXPECT_EQ(a.field(i), b.field(i)) << i;
    EXPECT_EQ(back.basket, d.basket);

    file.header.TotalFeeText = "abc";
    file.header.MonthFeeText = "abc";
    file.basket = {feeLine("甲", 1200.5), feeLine("乙", 300)};
    ASSERT_TRUE(PlanDraft::fromPlanFile(file, back, &error));
    EXPECT_EQ(back.toHeader("", "").TotalFeeText, "1500.50");
    EXPECT_EQ(back.toHeader("", "").MonthFeeText, "125.04");

    struct Case { QString code; bool ok; QString result; };
    const Case cases[] = {
        {"tk风格三", true, "风格三"},
        {" 风格十六 ", true, "风格十六"},
        {"", true, ""},
        {"tp风格一", false, "style code tp风格一 is not company 1's (tk)"},
    };
    for (const Case& c : cases) {
        file.header.StyleCode = c.code;
        error.clear();
        ASSERT_EQ(PlanDraft::fromPlanFile(file, back, &error), c.ok) << c.code.toStdString();
        EXPECT_EQ(c.ok ? back.fengge : error, c.result);
    }
}
