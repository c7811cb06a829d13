// The benefit illustration: lines stated in the flow vocabulary, turned into figures by year.
#include "illustration/illustration.h"
#include "plan/money_text.h"

#include <QJsonDocument>
#include <cmath>
#include <gtest/gtest.h>

using namespace Illustration;

namespace {

TInsuRec lineWith(const QString& name, const LineFlows& flows, const QString& payMethod = QStringLiteral("年交")) {
    TInsuRec line;
    line.InsuName = name;
    line.PayMethod = payMethod;
    line.Fee = flows.premiums.perPayment;
    line.Flows = ToJsonText(flows);
    return line;
}

LineFlows flows(double fee, int perYear, Premiums::Span span, int payValue, Cover cover, QVector<Benefit> benefits) {
    LineFlows f;
    f.premiums = {fee, perYear, span, payValue};
    f.cover = cover;
    f.benefits = std::move(benefits);
    return f;
}

SampleBasis noCharges() {
    SampleBasis b;
    b.surrenderCharges.clear();
    return b;
}

}  // namespace

TEST(FlowTerms, PrintedTermsAreRead) {
    const struct {
        const char* term;
        Cover::Kind kind;
        int value;
    } covers[] = {
        {"终身", Cover::Kind::WholeLife, kLastAge}, {"20年", Cover::Kind::Years, 20}, {"10年期", Cover::Kind::Years, 10},
        {"保至60岁", Cover::Kind::ToAge, 60},       {"至17岁", Cover::Kind::ToAge, 17}, {"一年", Cover::Kind::Years, 1},
        {"到55岁", Cover::Kind::ToAge, 55},
    };
    for (const auto& c : covers) {
        const auto cover = CoverFromTerm(QString::fromUtf8(c.term));
        ASSERT_TRUE(cover) << c.term;
        EXPECT_EQ(cover->kind, c.kind) << c.term;
        EXPECT_EQ(cover->value, c.value) << c.term;
    }
    for (const char* unreadable : {"", "同主险", "同主险交费期间"}) EXPECT_FALSE(CoverFromTerm(QString::fromUtf8(unreadable))) << unreadable;

    const struct {
        const char* payMethod;
        const char* payTerm;
        const char* insuTerm;
        Premiums::Span span;
        int value, perYear;
    } premiums[] = {
        {"年交", "20年", "终身", Premiums::Span::Years, 20, 1},      {"月交", "10年", "终身", Premiums::Span::Years, 10, 12},
        {"趸交", "", "终身", Premiums::Span::Single, 1, 1},           {"一次交", "10年", "20年", Premiums::Span::Single, 1, 1},
        {"年交", "到60岁", "终身", Premiums::Span::ToAge, 60, 1},     {"年交", "终身交费", "终身", Premiums::Span::WholeLife, 1, 1},
        {"年交", "同主保险", "5年期", Premiums::Span::Years, 5, 1},  // paid while it covers
    };
    for (const auto& p : premiums) {
        TInsuRec line;
        line.PayMethod = QString::fromUtf8(p.payMethod);
        line.PayTerm = QString::fromUtf8(p.payTerm);
        line.InsuTerm = QString::fromUtf8(p.insuTerm);
        const auto read = PremiumsFromLine(line);
        ASSERT_TRUE(read) << p.payTerm;
        const bool counted = p.span != Premiums::Span::WholeLife && p.span != Premiums::Span::Single;
        EXPECT_EQ(read->span, p.span) << p.payMethod << p.payTerm;
        if (counted) {
            EXPECT_EQ(read->value, p.value) << p.payTerm;
        }
        EXPECT_EQ(read->paymentsPerYear, p.perYear) << p.payMethod;
    }
}

TEST(FlowTerms, StatementSurvivesJsonAndOldLinesAreLeftOut) {
    LineFlows f = flows(1234.5, 12, Premiums::Span::ToAge, 60, {Cover::Kind::ToAge, 70},
                        {Level(Risk::Death, 100000).firstYear(0.1).until(60), Annuity(Risk::Pension, 1200, 60, 10).guaranteed(10),
                         AtAges(Risk::Education, 5000, {18, 19}), EveryYears(Risk::Pension, 300, 3, 3),
                         Growing(Risk::CriticalIllness, 50000, 0.05, true), Waiver(Risk::Disability),
                         PremiumsOrCashValue(), ReturnOfPremiums(Risk::Death).growingBy(0.1).ofJointInsured(),
                         CashValueBenefit(), Advance(Risk::Death, 5000, 100000)});
    f.insuredAge = 3;
    f.premiums.everyYears = 3;
    LineFlows back;
    ASSERT_TRUE(FromJson(ToJson(f), back, nullptr));
    EXPECT_EQ(ToJsonText(back), ToJsonText(f));

    // A broken or hostile statement is refused, and the line then has no flows at all.
    const char* const broken[] = {
        R"({"premiums":{"span":"years","perPayment":1e308},"cover":{"kind":"years"},"benefits":[]})",
        R"({"premiums":{"span":"years","perPayment":-5},"cover":{"kind":"years"},"benefits":[]})",
        R"({"premiums":{"span":"years"},"cover":{"kind":"years"},"benefits":[{"kind":"annuity","risk":"pension","amount":1e300}]})",
        R"({"premiums":{"span":"years"},"cover":{"kind":"years"},"benefits":[{"kind":"returnOfPremiums","risk":"death","growth":1e9}]})",
        R"({"premiums":{"span":"years"},"cover":{"kind":"years"},"benefits":[{"kind":"atAges","risk":"education","ages":[18,-4]}]})",
        R"({"premiums":{"span":"years"},"cover":{"kind":"years"},"benefits":[],"insuredAge":500})",
    };
    for (const char* text : broken) {
        LineFlows read;
        QString why;
        EXPECT_FALSE(FromJson(QJsonDocument::fromJson(text).object(), read, &why)) << text;
        EXPECT_FALSE(why.isEmpty()) << text;
        TInsuRec line;
        line.Flows = QString::fromUtf8(text);
        EXPECT_FALSE(FlowsOf(line)) << text;
    }

    // A line saved before lines kept their flows gives no figures, never a guessed one: the plan
    // leaves it out and says so.
    TInsuRec old;
    old.InsuName = "意外伤害保险";
    old.Amount = "200000";
    old.Fee = 800;
    old.PayMethod = "年交";
    old.InsuTerm = "一年";
    EXPECT_FALSE(FlowsOf(old));
    const PlanIllustration plan =
        IllustratePlan({old, lineWith("定期", flows(100, 1, Premiums::Span::Years, 5, {Cover::Kind::Years, 5},
                                                    {Level(Risk::Death, 50000)}))},
                       30, "男", SampleBasis());
    EXPECT_EQ(plan.leftOut, QStringList{"意外伤害保险"});
    ASSERT_EQ(plan.rows.size(), 5);
    EXPECT_DOUBLE_EQ(plan.rows[1].deathBenefit, 50000);
    EXPECT_TRUE(PlanNote(plan).contains("未列入利益演示及保障汇总：意外伤害保险")) << PlanNote(plan).toStdString();
}

// Worked figures for lines of different shapes, issued at 35 to a man.
TEST(LineIllustration, PremiumsAndPaymentsFallInTheirYears) {
    const SampleBasis basis;
    // A monthly fee of 100 for 10 years: 1200 a year, cover 20 years, death 50000; the first
    // year pays a tenth of the sum and the premiums instead.
    const LineIllustration term = IllustrateLine(
        lineWith("定期", flows(100, 12, Premiums::Span::Years, 10, {Cover::Kind::Years, 20},
                               {Level(Risk::Death, 50000).firstYear(0.1)}), "月交"),
        35, "男", basis);
    ASSERT_EQ(term.coverYears, 20);
    EXPECT_EQ(term.payingYears, 10);
    EXPECT_DOUBLE_EQ(term.rows[0].premium, 1200);
    EXPECT_DOUBLE_EQ(term.rows[9].cumulativePremium, 12000);
    EXPECT_DOUBLE_EQ(term.rows[10].premium, 0);
    EXPECT_DOUBLE_EQ(term.rows[0].deathBenefit, 5000 + 1200);
    EXPECT_DOUBLE_EQ(term.rows[1].deathBenefit, 50000);
    EXPECT_EQ(term.rows[0].age, 36);
    EXPECT_EQ(term.rows.last().age, 55);

    // A child of 5: education 2000 a year at 18 to 21, maturity 10000 at 25, premiums to 17.
    const LineIllustration child = IllustrateLine(
        lineWith("少儿", flows(900, 1, Premiums::Span::ToAge, 17, {Cover::Kind::ToAge, 25},
                               {Annuity(Risk::Education, 2000, 18, 4), AtMaturity(10000), Level(Risk::Death, 10000)})),
        5, "女", basis);
    ASSERT_EQ(child.coverYears, 20);
    EXPECT_EQ(child.payingYears, 12);
    double education = 0;
    for (const YearRow& r : child.rows) {
        const double expected = (r.age >= 18 && r.age <= 21 ? 2000 : 0) + (r.age == 25 ? 10000 : 0);
        EXPECT_DOUBLE_EQ(r.survival, expected) << "age " << r.age;
        education += r.age <= 21 ? r.survival : 0;
    }
    EXPECT_DOUBLE_EQ(education, 8000);
    EXPECT_DOUBLE_EQ(child.rows.last().cumulativeSurvival, 18000);
    EXPECT_DOUBLE_EQ(child.rows.last().cashValue, 0);  // all paid out at maturity

    // Twice the sum before 60, the sum after; every third year a tenth of the sum.
    const LineIllustration whole = IllustrateLine(
        lineWith("终身", flows(3000, 1, Premiums::Span::Years, 20, {Cover::Kind::WholeLife, kLastAge},
                               {Level(Risk::Death, 200000).until(60), Level(Risk::Death, 100000).after(60),
                                EveryYears(Risk::Pension, 10000, 3, 3)})),
        35, "男", basis);
    EXPECT_EQ(whole.coverYears, kLastAge - 35);
    EXPECT_DOUBLE_EQ(whole.rows[24].deathBenefit, 200000);  // age 60
    EXPECT_DOUBLE_EQ(whole.rows[25].deathBenefit, 100000);  // age 61
    EXPECT_DOUBLE_EQ(whole.rows[2].survival, 10000);
    EXPECT_DOUBLE_EQ(whole.rows[3].survival, 0);
    EXPECT_DOUBLE_EQ(whole.rows[5].survival, 10000);
}

// A pure endowment bought with one premium is worth, each year, the sum discounted for interest
// and survival: the reserve the cash value comes from, checked against the formula.
TEST(LineIllustration, CashValueIsTheNetPremiumReserve) {
    const SampleBasis basis = noCharges();
    const int age = 40, n = 10;
    const double sum = 100000;
    const LineIllustration l = IllustrateLine(
        lineWith("满期", flows(60000, 1, Premiums::Span::Single, 1, {Cover::Kind::Years, n}, {AtMaturity(sum)})), age,
        "男", basis);
    for (int t = 1; t < n; ++t) {
        double survive = 1;
        for (int k = t; k < n; ++k) survive *= 1 - basis.mortality(age + k, false);
        const double expected = sum * std::pow(1 + basis.interest, t - n) * survive;
        EXPECT_NEAR(l.rows[t - 1].cashValue, expected, 1e-6 * sum) << "year " << t;
    }
    EXPECT_DOUBLE_EQ(l.rows[n - 1].cashValue, 0);

    // With the default charges the early years keep back most of it, the later ones nothing.
    const LineIllustration charged = IllustrateLine(
        lineWith("满期", flows(60000, 1, Premiums::Span::Single, 1, {Cover::Kind::Years, 20}, {AtMaturity(sum)})), age,
        "男", SampleBasis());
    const LineIllustration free = IllustrateLine(
        lineWith("满期", flows(60000, 1, Premiums::Span::Single, 1, {Cover::Kind::Years, 20}, {AtMaturity(sum)})), age,
        "男", basis);
    EXPECT_NEAR(charged.rows[0].cashValue, 0.2 * free.rows[0].cashValue, 0.005);
    EXPECT_DOUBLE_EQ(charged.rows[11].cashValue, free.rows[11].cashValue);

    // Yearly medical cover builds no reserve.
    const LineIllustration medical = IllustrateLine(
        lineWith("医疗", flows(300, 1, Premiums::Span::Years, 1, {Cover::Kind::Years, 1}, {AnnualLimit(Risk::Medical, 30000)})),
        age, "男", basis);
    EXPECT_DOUBLE_EQ(medical.rows[0].cashValue, 0);
}

// The plan's figures are the lines' figures added up, to the end of the longest line.
TEST(PlanIllustration, SumsTheLinesAndSummarisesByRisk) {
    const Basket basket = {
        lineWith("终身寿", flows(5000, 1, Premiums::Span::Years, 20, {Cover::Kind::WholeLife, kLastAge},
                                 {Level(Risk::Death, 500000), Level(Risk::CriticalIllness, 200000)})),
        lineWith("养老", flows(800, 12, Premiums::Span::ToAge, 60, {Cover::Kind::ToAge, 79},
                               {Annuity(Risk::Pension, 12000, 60, 20), ReturnOfPremiums(Risk::Death).until(59)}), "月交"),
        lineWith("医疗", flows(400, 1, Premiums::Span::Years, 1, {Cover::Kind::Years, 1},
                               {AnnualLimit(Risk::Medical, 30000), DailyAllowance(100)})),
        lineWith("意外", flows(200, 1, Premiums::Span::Years, 1, {Cover::Kind::Years, 1},
                               {Level(Risk::AccidentDeath, 300000), Waiver(Risk::Disability)})),
    };
    const SampleBasis basis;
    const PlanIllustration plan = IllustratePlan(basket, 30, "女", basis);
    ASSERT_EQ(plan.rows.size(), kLastAge - 30);
    EXPECT_EQ(plan.rows.last().age, kLastAge);
    for (const YearRow& row : plan.rows) {
        YearRow sum;
        for (const TInsuRec& line : basket) {
            const LineIllustration l = IllustrateLine(line, 30, "女", basis);
            if (row.year > l.rows.size()) continue;
            const YearRow& r = l.rows[row.year - 1];
            sum.premium += r.premium;
            sum.deathBenefit += r.deathBenefit;
            sum.survival += r.survival;
            sum.cashValue += r.cashValue;
        }
        EXPECT_NEAR(row.premium, sum.premium, 1e-9) << row.year;
        EXPECT_NEAR(row.deathBenefit, sum.deathBenefit, 1e-9) << row.year;
        EXPECT_NEAR(row.survival, sum.survival, 1e-9) << row.year;
        EXPECT_NEAR(row.cashValue, sum.cashValue, 1e-9) << row.year;
    }
    EXPECT_DOUBLE_EQ(plan.rows[0].premium, 5000 + 9600 + 400 + 200);
    EXPECT_DOUBLE_EQ(plan.rows[29].cumulativeSurvival, 12000);  // age 60
    EXPECT_DOUBLE_EQ(plan.rows.last().cumulativeSurvival, 240000);

    QStringList summary;
    for (const ProtectionItem& p : plan.summary) summary << p.text;
    // Each figure is what the rows pay, with the year it is taken from: the death benefit of the
    // second year (the sum and two years' premiums returned by the pension line) and its peak in
    // the last year the premiums come back; the pension's yearly amount and what the rows pay
    // in all (20 × 12000).
    EXPECT_EQ(summary, (QStringList{"身故 519200.00元（第2保单年度），最高 778400.00元（第29保单年度，59岁）",
                                    "意外身故 300000.00元（第1保单年度）", "重疾 200000.00元（第2保单年度）", "残疾 豁免保费",
                                    "医疗 每年 30000元", "住院津贴 每天 100元",
                                    "养老/年金 每年 12000.00元（60岁起），合计 240000.00元（60岁至79岁）"}))
        << summary.join('|').toStdString();
}

TEST(PlanIllustration, PrintedRowsAreEveryYearToTwentyThenEveryFifthAndTheLast) {
    QVector<YearRow> rows;
    for (int t = 1; t <= 33; ++t) rows << YearRow{t, 40 + t};
    QVector<int> years;
    for (const YearRow& r : RowsForPrint(rows)) years << r.year;
    QVector<int> expected;
    for (int t = 1; t <= 20; ++t) expected << t;
    expected << 25 << 30 << 33;
    EXPECT_EQ(years, expected);
}

// The promises products make, each worked out by hand on a line issued to a man.
TEST(LineIllustration, RowsKeepWhatTheBenefitsPromise) {
    const SampleBasis basis;
    auto death = [](const LineIllustration& l, int year) { return l.rows[year - 1].deathBenefit; };

    // A pension of 12000 from 60 with ten years guaranteed, premiums back before it starts:
    // 100000 paid by 60; a death at 61 owes the nine payments still due, at 69 one, at 70 none.
    const LineIllustration pension = IllustrateLine(
        lineWith("养老", flows(10000, 1, Premiums::Span::ToAge, 60, {Cover::Kind::WholeLife, kLastAge},
                               {Annuity(Risk::Pension, 12000, 60).guaranteed(10), ReturnOfPremiums(Risk::Death).until(60)})),
        50, "男", basis);
    EXPECT_DOUBLE_EQ(death(pension, 10), 100000);  // age 60: before the pension, the premiums
    EXPECT_DOUBLE_EQ(pension.rows[9].survival, 12000);
    EXPECT_DOUBLE_EQ(death(pension, 11), 9 * 12000);
    EXPECT_DOUBLE_EQ(death(pension, 19), 12000);
    EXPECT_DOUBLE_EQ(death(pension, 20), 0);

    // Premiums returned with 10% a year: one premium of 10000 is worth 12100 in the third
    // year; 1000 a year with 2.5% comes to 1025 + 1000 in the second.
    const LineIllustration grown = IllustrateLine(
        lineWith("万寿", flows(10000, 1, Premiums::Span::Single, 1, {Cover::Kind::Years, 10},
                               {ReturnOfPremiums(Risk::Death).growingBy(0.10), AtMaturity(20000)}), "趸交"),
        40, "男", basis);
    EXPECT_DOUBLE_EQ(death(grown, 1), 10000);
    EXPECT_DOUBLE_EQ(death(grown, 3), 12100);
    const LineIllustration interest = IllustrateLine(
        lineWith("教育", flows(1000, 1, Premiums::Span::Years, 5, {Cover::Kind::Years, 5},
                               {ReturnOfPremiums(Risk::Death).growingBy(0.025)})),
        5, "男", basis);
    EXPECT_DOUBLE_EQ(death(interest, 2), 2025);

    // 10000 every third year from 55 to 70: in years 1, 4, 7, 10 and 13 only.
    Premiums everyThird{10000, 1, Premiums::Span::ToAge, 70, 3};
    LineFlows f = flows(0, 1, Premiums::Span::Years, 1, {Cover::Kind::ToAge, 70}, {Level(Risk::Death, 50000), AtMaturity(50000)});
    f.premiums = everyThird;
    const LineIllustration third = IllustrateLine(lineWith("每3年交", f, "每3年交"), 55, "男", basis);
    ASSERT_EQ(third.rows.size(), 15);
    for (const YearRow& r : third.rows) EXPECT_DOUBLE_EQ(r.premium, (r.year - 1) % 3 == 0 ? 10000 : 0) << r.year;
    EXPECT_DOUBLE_EQ(third.rows.last().cumulativePremium, 50000);

    // A maturity at 100 ends a whole-life line there; a whole-life line running to the end of
    // the table is worth its death benefit in its last year.
    const LineIllustration matures = IllustrateLine(
        lineWith("两全", flows(2000, 1, Premiums::Span::Years, 20, {Cover::Kind::WholeLife, kLastAge},
                               {AtAges(Risk::Maturity, 10000, {100}), Level(Risk::Death, 10000)})),
        60, "男", basis);
    ASSERT_EQ(matures.rows.size(), 40);
    EXPECT_EQ(matures.rows.last().age, 100);
    EXPECT_DOUBLE_EQ(matures.rows.last().survival, 10000);
    const LineIllustration wholeLife = IllustrateLine(
        lineWith("终身", flows(2000, 1, Premiums::Span::Years, 20, {Cover::Kind::WholeLife, kLastAge},
                               {Level(Risk::Death, 50000)})),
        60, "男", basis);
    ASSERT_EQ(wholeLife.rows.size(), kLastAge - 60);
    EXPECT_DOUBLE_EQ(wholeLife.rows.last().cashValue, 50000);
    EXPECT_LT(wholeLife.rows[30].cashValue, 50000);

    // Death pays the cash value; or the larger of it and the premiums.
    const LineIllustration cash = IllustrateLine(
        lineWith("教育", flows(3000, 1, Premiums::Span::ToAge, 15, {Cover::Kind::ToAge, 21},
                               {AtAges(Risk::Education, 5000, {18, 19, 20, 21}), CashValueBenefit()})),
        3, "男", basis);
    for (const YearRow& r : cash.rows) EXPECT_DOUBLE_EQ(r.deathBenefit, r.cashValue) << r.year;
    EXPECT_GT(cash.rows[10].cashValue, 0);
    const LineIllustration larger = IllustrateLine(
        lineWith("年金", flows(10000, 1, Premiums::Span::Years, 10, {Cover::Kind::ToAge, 80},
                               {Annuity(Risk::Pension, 5000, 60), AtMaturity(50000), PremiumsOrCashValue()})),
        40, "男", basis);
    bool cashLarger = false;
    for (const YearRow& r : larger.rows) {
        EXPECT_DOUBLE_EQ(r.deathBenefit, std::max(r.cumulativePremium, r.cashValue)) << r.year;
        cashLarger = cashLarger || r.cashValue > r.cumulativePremium;
    }
    EXPECT_TRUE(cashLarger);  // the case the premiums alone would understate

    // "Before 60" covers the year that ends at 60, not the next.
    const LineIllustration before = IllustrateLine(
        lineWith("定期", flows(100, 1, Premiums::Span::Years, 20, {Cover::Kind::Years, 20}, {Level(Risk::Death, 1000).until(60)})),
        50, "男", basis);
    EXPECT_DOUBLE_EQ(death(before, 10), 1000);
    EXPECT_DOUBLE_EQ(death(before, 11), 0);
}

// Money is counted in fen: each year's premium rounded once, the cumulative the sum of those.
TEST(LineIllustration, FiguresAreInFenAndCumulativesAddUp) {
    // 13.618 a month: 163.416 a year prints 163.42; three years 490.26, not 490.25.
    const LineIllustration l = IllustrateLine(
        lineWith("月交", flows(13.618, 12, Premiums::Span::Years, 3, {Cover::Kind::Years, 3}, {Level(Risk::Death, 10000)}), "月交"),
        30, "男", SampleBasis());
    EXPECT_DOUBLE_EQ(l.rows[0].premium, 163.42);
    EXPECT_EQ(IllustrationMoney(l.rows[2].cumulativePremium), "490.26");
    for (const YearRow& r : l.rows) EXPECT_EQ(IllustrationMoney(r.cashValue), FixedText(r.cashValue, 2));
    // The rule rounds as the printed texts do, ties and near-ties included.
    for (double v : {301.125, 1.005, 2.675, -2.675, 0.015, 12345.675, 163.416, 1e9 + 0.125, 99999999.995})
        EXPECT_EQ(IllustrationMoney(IllustrationFen(v)), FixedText(v, 2)) << v;
}

// A participating line carries its dividends at the three rates of the basis: each year a
// share of the line's reserve, never guaranteed, and their running sum.
TEST(LineIllustration, ParticipatingLinesCarryDividendsAtThreeRates) {
    SampleBasis basis = noCharges();
    const LineFlows endowment = flows(60000, 1, Premiums::Span::Single, 1, {Cover::Kind::Years, 10}, {AtMaturity(100000)});
    const LineIllustration plain = IllustrateLine(lineWith("两全", endowment, "趸交"), 40, "男", basis);
    const LineIllustration dividends = IllustrateLine(lineWith("两全(分红型)", endowment, "趸交"), 40, "男", basis);
    EXPECT_FALSE(plain.participating);
    EXPECT_EQ(plain.rows[3].dividend[1], 0);
    ASSERT_TRUE(dividends.participating);
    double sum = 0;
    for (const YearRow& r : dividends.rows) {
        // With no surrender charge the cash value is the reserve itself.
        EXPECT_DOUBLE_EQ(r.dividend[0], IllustrationFen(0.005 * r.cashValue)) << r.year;
        EXPECT_DOUBLE_EQ(r.dividend[2], IllustrationFen(0.025 * r.cashValue)) << r.year;
        sum += r.dividend[1];
        EXPECT_NEAR(r.cumulativeDividend[1], sum, 1e-6) << r.year;
    }
    const PlanIllustration plan = IllustratePlan({lineWith("两全(分红型)", endowment, "趸交")}, 40, "男", basis);
    EXPECT_TRUE(plan.anyParticipating);
    EXPECT_EQ(RowHeadings(plan).size(), 17);
    EXPECT_EQ(RowHeadings(plan)[8], QStringLiteral("当年红利(低0.5%，非保证)"));
    EXPECT_TRUE(PlanNote(plan).contains(QStringLiteral("红利不保证")));
}

// What the summary says of pensions and education is what the rows pay over the years.
TEST(PlanIllustration, SummaryTotalsAreWhatTheRowsPay) {
    const Basket basket = {
        lineWith("养老", flows(5000, 1, Premiums::Span::Years, 20, {Cover::Kind::WholeLife, kLastAge},
                               {Annuity(Risk::Pension, 10000, 60), AtAges(Risk::Maturity, 0, {})})),
        lineWith("教育", flows(3000, 1, Premiums::Span::ToAge, 60, {Cover::Kind::ToAge, 70},
                               {Annuity(Risk::Education, 10000, 52, 4), AtAges(Risk::Education, 20000, {56})})),
    };
    const PlanIllustration plan = IllustratePlan(basket, 40, "男", SampleBasis());
    QStringList summary;
    for (const ProtectionItem& p : plan.summary) summary << p.text;
    // The pension pays from 60 to 105: 46 × 10000; education 4 × 10000 and 20000 more.
    EXPECT_EQ(summary, (QStringList{"养老/年金 每年 10000.00元（60岁起），合计 460000.00元（60岁至105岁）",
                                    "教育 每年 10000.00元（52岁起），合计 60000.00元（52岁至56岁）"}))
        << summary.join('|').toStdString();
}

// A line told by another person's ages (a child on a parent's plan) is summed up by theirs, and
// only as far as the plan's table runs. The child's premiums come back grown 10% a year:
// 500 × (1.1^20 − 1) / 0.1 = 28637.50 at 25.
TEST(PlanIllustration, AnotherPersonsPaymentsAreToldByTheirAges) {
    LineFlows child = flows(500, 1, Premiums::Span::ToAge, 25, {Cover::Kind::WholeLife, kLastAge},
                            {AtAges(Risk::Education, 5000, {18}), Annuity(Risk::Pension, 1000, 60),
                             Level(Risk::Death, 10000).until(25), ReturnOfPremiums(Risk::Death).growingBy(0.1).until(25).ofJointInsured()});
    child.insuredAge = 5;
    const PlanIllustration plan = IllustratePlan({lineWith("育英", child)}, 40, "男", SampleBasis());
    ASSERT_EQ(plan.rows.size(), kLastAge - 40);  // the parent's table: 65 years, the child to 70
    QStringList summary;
    for (const ProtectionItem& p : plan.summary) summary << p.text;
    EXPECT_EQ(summary, (QStringList{"身故 10000.00元（第2保单年度）",
                                    "连带被保险人身故 1050.00元（第2保单年度），最高 28637.50元（第20保单年度，连带被保险人25岁）",
                                    "养老/年金 每年 1000.00元（连带被保险人60岁起），合计 11000.00元（连带被保险人60岁至70岁）",
                                    "教育 合计 5000.00元（连带被保险人18岁）"}))
        << summary.join('|').toStdString();
}
