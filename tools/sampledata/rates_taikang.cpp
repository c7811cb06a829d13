// Sample rate tables of Taikang (see rate_model.h for the model and its assumptions).
#include "rate_model.h"
#include "sample_data.h"

#include <cmath>

namespace SampleData {

namespace {
using namespace RateModel;

const QStringList kSexes = {QStringLiteral("男"), QStringLiteral("女")};
const QStringList kGrades = {QStringLiteral("一档"), QStringLiteral("二档"), QStringLiteral("三档"),
                             QStringLiteral("四档"), QStringLiteral("五档")};
const QStringList kKeyColumns = {"Age", "PayMethod", "Sex", "Fee"};

double v(int years) { return std::pow(1.0 + Interest, -years); }

// Whole-life style cover to `endAge`: `benefit` on death, `maturity` to a survivor at endAge.
Cover toAge(int age, int endAge, double benefit, double maturity) {
    Cover c;
    c.years = endAge - age;
    c.onDeath = [benefit](int) { return benefit; };
    c.onSurvival = [years = c.years, maturity](int t) { return t == years ? maturity : 0.0; };
    return c;
}

// Rows of a table keyed by age, PayMethod key and sex. rate(age, sex) gives 0 for combinations
// that are not sold.
struct KeyedRate {
    QString key;
    std::function<double(int age, Sex sex)> rate;
};

std::vector<QVariantList> keyedRows(int minAge, int maxAge, const std::vector<KeyedRate>& keys) {
    std::vector<QVariantList> rows;
    for (int age = minAge; age <= maxAge; ++age)
        for (const KeyedRate& k : keys)
            for (const QString& sex : kSexes) rows.push_back({age, k.key, sex, Round2(k.rate(age, SexOf(sex)))});
    return rows;
}

// Regular premiums over `payments` years, or 0 when fewer than `minPayments` remain.
double annualRate(int age, Sex sex, const Cover& cover, int payments, int minPayments = 1) {
    if (payments < minPayments || cover.years < payments) return 0.0;
    return GrossPremium(age, sex, cover, payments);
}

// 重大疾病(分红型), per 10000: illness or death pays the sum, the survivor gets it at 100.
void zhongdajibing(QSqlDatabase& db) {
    auto cover = [](int age) {
        Cover c = toAge(age, 100, 10000, 10000);
        c.illnessEndsCover = true;
        return c;
    };
    std::vector<KeyedRate> keys;
    for (int n : {10, 15, 20})
        keys.push_back({QString("%1年年交").arg(n), [=](int a, Sex s) { return annualRate(a, s, cover(a), n); }});
    for (int end : {55, 60, 65})  // fewer than five payments are not sold
        keys.push_back({QString("年交到%1岁").arg(end),
                        [=](int a, Sex s) { return annualRate(a, s, cover(a), end - a, 5); }});
    InsertRows(db, "Tbzhongdajibing", kKeyColumns, keyedRows(0, 55, keys));
}

// 吉祥相伴定期保险, per 1000: term life, not sold beyond age 70.
void jixiangxiangban(QSqlDatabase& db) {
    std::vector<KeyedRate> keys;
    for (int n : {10, 20, 30}) {
        auto cover = [n](int age) { return toAge(age, age + n, 1000, 0); };
        keys.push_back({QString("%1年年交").arg(n),
                        [=](int a, Sex s) { return a + n > 70 ? 0.0 : GrossPremium(a, s, cover(a), n); }});
        keys.push_back({QString("%1年趸交").arg(n),
                        [=](int a, Sex s) { return a + n > 70 ? 0.0 : GrossPremium(a, s, cover(a), 1); }});
    }
    InsertRows(db, "Tbjixiangxiangban", kKeyColumns, keyedRows(16, 60, keys));
}

// 世纪长安终身保险, per 1000 and per pay mode: twice the sum on illness or death before 60,
// the sum after; the sum to the survivor at 60. Payments must end by 70.
void shijichangan(QSqlDatabase& db) {
    auto cover = [](int age) {
        Cover c;
        c.years = TableEndAge - age;
        c.illnessEndsCover = true;
        c.onDeath = [age](int t) { return age + t < 60 ? 2000.0 : 1000.0; };
        c.onSurvival = [age](int t) { return age + t == 60 ? 1000.0 : 0.0; };
        return c;
    };
    std::vector<KeyedRate> keys;
    keys.push_back({"一次交", [=](int a, Sex s) { return GrossPremium(a, s, cover(a), 1); }});
    for (int n : {5, 10, 15, 20}) {
        auto annual = [=](int a, Sex s) { return a + n > 70 ? 0.0 : Round2(GrossPremium(a, s, cover(a), n)); };
        keys.push_back({QString("%1年年交").arg(n), annual});
        keys.push_back({QString("%1年半年交").arg(n), [=](int a, Sex s) { return annual(a, s) * HalfYearFactor; }});
        keys.push_back({QString("%1年月交").arg(n), [=](int a, Sex s) { return annual(a, s) * MonthFactor; }});
    }
    InsertRows(db, "Tbshijichangan", kKeyColumns, keyedRows(16, 55, keys));
}

// 福寿两全保险, per 1000 and per pay mode: endowment of the pay term's length. Terms up to
// eight years are sold for a single payment only.
void fushouliangquan(QSqlDatabase& db) {
    std::vector<KeyedRate> keys;
    for (int n : {3, 5, 8, 10, 20, 30}) {
        auto cover = [n](int age) { return toAge(age, age + n, 1000, 1000); };
        auto annual = [=](int a, Sex s) { return n <= 8 ? 0.0 : Round2(GrossPremium(a, s, cover(a), n)); };
        keys.push_back({QString("%1年年交").arg(n), annual});
        keys.push_back({QString("%1年一次交").arg(n), [=](int a, Sex s) { return GrossPremium(a, s, cover(a), 1); }});
        keys.push_back({QString("%1年半年交").arg(n), [=](int a, Sex s) { return annual(a, s) * HalfYearFactor; }});
        keys.push_back({QString("%1年月交").arg(n), [=](int a, Sex s) { return annual(a, s) * MonthFactor; }});
    }
    InsertRows(db, "Tbfushouliangquan", kKeyColumns, keyedRows(0, 60, keys));
}

// 免交保险费特约: percent of the main premium. Disability waives the main premiums still due;
// one rate for both sexes (their mean); not sold when the term runs beyond 65.
void mianjiaobaofei(QSqlDatabase& db) {
    auto percent = [](int age, int n) {
        if (age + n > 65) return 0.0;
        double total = 0.0;
        for (Sex sex : {Sex::Male, Sex::Female}) {
            double alive = 1.0, waived = 0.0, annuity = 0.0;
            for (int t = 0; t < n; ++t) {
                annuity += v(t) * alive;
                const double d = Disability(age + t, sex);
                double remaining = 0.0;  // premiums of years t+1 .. n-1, valued at the end of year t
                for (int k = 0; k < n - t - 1; ++k) remaining += v(k);
                waived += v(t + 1) * alive * d * remaining;
                alive *= 1.0 - d - Mortality(age + t, sex);
            }
            total += waived / annuity / (1.0 - RegularLoading);
        }
        return 100.0 * total / 2.0;
    };
    std::vector<QVariantList> rows;
    for (int age = 16; age <= 99; ++age)
        for (int n : {5, 10, 15, 20, 30}) rows.push_back({age, QString("%1年期").arg(n), Round2(percent(age, n))});
    InsertRows(db, "Tbmianjiaobaofei", {"Age", "InsuTerm", "FeePer"}, rows);
}

// 松鹤延年两全保险(分红型): the sum insured one unit buys. Maturity pays the sum, death the sum
// and the premiums paid. Payments must end by the policy's end; a single premium needs five years.
void songheyannian(QSqlDatabase& db) {
    struct Pay {
        QString key;
        double premium;
        int payments;
    };
    const Pay pays[] = {{"10年年交", 1000, 10}, {"20年年交", 500, 20}, {"趸交", 5000, 1}};
    std::vector<QVariantList> rows;
    for (int age = 10; age <= 64; ++age)
        for (int end : {55, 60, 65, 70})
            for (const Pay& p : pays)
                for (const QString& sexText : kSexes) {
                    const Sex sex = SexOf(sexText);
                    const int years = end - age;
                    double sum = 0.0;
                    const bool sold = p.payments == 1 ? years >= 5 : age + p.payments <= end;
                    if (sold) {
                        const Cover unit = toAge(age, end, 1, 1);
                        const double loading = p.payments == 1 ? SingleLoading : RegularLoading;
                        const double funds = (1.0 - loading) * p.premium * PremiumAnnuity(age, sex, unit, p.payments) -
                                             p.premium * ReturnedPremiumValue(age, sex, unit, p.payments);
                        sum = funds / BenefitValue(age, sex, unit);
                    }
                    rows.push_back({age, QString("保至%1岁").arg(end), p.key, sexText, Round2(sum)});
                }
    InsertRows(db, "Tbsongheyannian", {"Age", "InsuTerm", "PayMethod", "Sex", "Fee"}, rows);
}

// 新天福两全保险(分红型), per 1000: the sum on death, or to the survivor at 100.
void xintianfu(QSqlDatabase& db) {
    auto cover = [](int age) { return toAge(age, 100, 1000, 1000); };
    std::vector<KeyedRate> keys;
    for (int n : {10, 20})
        keys.push_back({QString("%1年年交").arg(n), [=](int a, Sex s) { return annualRate(a, s, cover(a), n); }});
    for (int end : {55, 60, 65})
        keys.push_back({QString("年交到%1岁").arg(end),
                        [=](int a, Sex s) { return annualRate(a, s, cover(a), end - a, 5); }});
    InsertRows(db, "Tbxintianfu", kKeyColumns, keyedRows(0, 60, keys));
}

// 新天寿两全保险(分红型), per 1000: 10 % of the sum every third policy year, the sum on death or
// at 100. Payments must end by 75.
void xintianshou(QSqlDatabase& db) {
    auto cover = [](int age) {
        Cover c = toAge(age, 100, 1000, 1000);
        c.onSurvival = [years = c.years](int t) { return (t == years ? 1000.0 : 0.0) + (t % 3 == 0 ? 100.0 : 0.0); };
        return c;
    };
    std::vector<KeyedRate> keys;
    for (int n : {10, 20})
        keys.push_back({QString("%1年年交").arg(n),
                        [=](int a, Sex s) { return a + n > 75 ? 0.0 : GrossPremium(a, s, cover(a), n); }});
    InsertRows(db, "Tbxintianshou", kKeyColumns, keyedRows(0, 60, keys));
}

// 世纪宝贝两全保险(分红型), per 1000: 20 % of the sum each year from 18 to 21, the sum on death
// or at 100.
void shijibaobei(QSqlDatabase& db) {
    auto cover = [](int age) {
        Cover c = toAge(age, 100, 1000, 1000);
        c.onSurvival = [age, years = c.years](int t) {
            const int x = age + t;
            return (t == years ? 1000.0 : 0.0) + (x >= 18 && x <= 21 ? 200.0 : 0.0);
        };
        return c;
    };
    std::vector<KeyedRate> keys = {
        {"年交至17岁", [=](int a, Sex s) { return annualRate(a, s, cover(a), 17 - a); }},
        {"趸交", [=](int a, Sex s) { return GrossPremium(a, s, cover(a), 1); }},
    };
    InsertRows(db, "Tbshijibaobei", kKeyColumns, keyedRows(0, 14, keys));
}

// 世纪长乐终身分红保险, per 1000: the sum on death or total disability. Payments must end by 70.
void shijichangle(QSqlDatabase& db) {
    auto cover = [](int age) {
        Cover c = toAge(age, TableEndAge, 1000, 0);
        c.disabilityEndsCover = true;
        return c;
    };
    std::vector<KeyedRate> keys;
    for (int n : {10, 15, 20, 30})
        keys.push_back({QString("%1年年交").arg(n),
                        [=](int a, Sex s) { return a + n > 70 ? 0.0 : GrossPremium(a, s, cover(a), n); }});
    keys.push_back({"趸交", [=](int a, Sex s) { return GrossPremium(a, s, cover(a), 1); }});
    InsertRows(db, "Tbshijichangle", kKeyColumns, keyedRows(0, 60, keys));
}

// 世纪之星两全保险(分红型)B, per 1000: six yearly payments, the sum on death or at 25. The
// dialog prices half-yearly and monthly payment with factors.
void shijizhixing(QSqlDatabase& db) {
    auto cover = [](int age) { return toAge(age, 25, 1000, 1000); };
    InsertRows(db, "Tbshijizhixing", kKeyColumns,
               keyedRows(0, 17, {{"年交", [=](int a, Sex s) { return GrossPremium(a, s, cover(a), 6); }}}));
}

// One year of hospital cover: the expected claims of the year, discounted and loaded.
double hospitalPremium(int age, Sex sex, double expectedPerStay) {
    return HospitalStay(age, sex) * expectedPerStay * v(1) / (1.0 - RegularLoading);
}

// 世纪泰康住院医疗, yuan a year per plan: the basic grade covers 30 % of its limit (10000 a grade)
// per stay on average, the optional grade pays 20 yuan a grade for ten days. The two highest
// optional grades are not sold above 50.
void shijitaikang(QSqlDatabase& db) {
    std::vector<QVariantList> rows;
    for (int age = 0; age <= 60; ++age)
        for (int base = 1; base <= 5; ++base)
            for (int extra = 0; extra <= 5; ++extra)
                for (const QString& sex : kSexes) {
                    QString plan = QStringLiteral("基本") + kGrades[base - 1];
                    if (extra > 0) plan += QStringLiteral("+可选") + kGrades[extra - 1];
                    const bool sold = !(extra >= 4 && age > 50);
                    const double fee = sold ? hospitalPremium(age, SexOf(sex), 0.3 * 10000 * base + 10 * 20 * extra) : 0.0;
                    rows.push_back({age, plan, sex, Round2(fee)});
                }
    InsertRows(db, "Tbshijitaikang", {"Age", "Grade", "Sex", "Fee"}, rows);
}

// 附加世纪泰康住院医疗(费用型), yuan a year per grade: 80 % of the costs, 30 % of the limit per
// stay on average; limits 5000 a grade. The fourth grade is not sold above 55.
void fujiashijitaikang(QSqlDatabase& db) {
    std::vector<QVariantList> rows;
    for (int age = 0; age <= 60; ++age)
        for (int grade = 1; grade <= 4; ++grade)
            for (const QString& sex : kSexes) {
                const bool sold = !(grade == 4 && age > 55);
                const double fee = sold ? hospitalPremium(age, SexOf(sex), 0.8 * 0.3 * 5000 * grade) : 0.0;
                rows.push_back({age, kGrades[grade - 1], sex, Round2(fee)});
            }
    InsertRows(db, "Tbfujiashijitaikang", {"Age", "Grade", "Sex", "Fee"}, rows);
}

}  // namespace

std::vector<RateFiller> TaikangRateFillers() {
    const QString db = QStringLiteral("taikang");
    return {
        {db, "Tbzhongdajibing", zhongdajibing},   {db, "Tbjixiangxiangban", jixiangxiangban},
        {db, "Tbshijichangan", shijichangan},     {db, "Tbfushouliangquan", fushouliangquan},
        {db, "Tbmianjiaobaofei", mianjiaobaofei}, {db, "Tbsongheyannian", songheyannian},
        {db, "Tbxintianfu", xintianfu},           {db, "Tbxintianshou", xintianshou},
        {db, "Tbshijibaobei", shijibaobei},       {db, "Tbshijichangle", shijichangle},
        {db, "Tbshijizhixing", shijizhixing},     {db, "Tbshijitaikang", shijitaikang},
        {db, "Tbfujiashijitaikang", fujiashijitaikang},
    };
}

}  // namespace SampleData
