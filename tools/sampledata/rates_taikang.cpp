// Sample rate tables of Taikang (see rate_model.h for the model and its assumptions). The keys
// come from the dialogs' declarations; each function here prices one key.
#include "products/kit.h"
#include "products/taikang/songheyannian.h"
#include "rate_model.h"
#include "sample_data.h"

#include <cmath>

namespace SampleData {

namespace {
using namespace RateModel;
using Products::LeadingNumber;




// Regular premiums over `payments` years, or 0 when fewer than `minPayments` remain.
double annualRate(int age, Sex sex, const Cover& cover, int payments, int minPayments = 1) {
    if (payments < minPayments || cover.years < payments) return 0.0;
    return GrossPremium(age, sex, cover, payments);
}

// Paid for a number of years or up to an age ("年交到55岁"): fewer than minPayments to an age
// are not sold.
double regularRate(const RateKey& k, const Cover& cover, int minPaymentsToAge) {
    const PayKey pay = ParsePayKey(k.key);
    if (pay.toAge > 0) return annualRate(k.age, SexOf(k), cover, pay.toAge - k.age, minPaymentsToAge);
    return annualRate(k.age, SexOf(k), cover, pay.years);
}

// A table storing each pay mode's own rate: the half-yearly and monthly rates are the rounded
// annual rate times the factors.
double byMode(const PayKey& pay, double roundedAnnual) {
    return roundedAnnual * Products::PayModeFactor(StoredModeFactors, pay.mode);
}

// 重大疾病(分红型), per 10000: illness or death pays the sum, the survivor gets it at 100. Fewer
// than five payments to an age are not sold.
double zhongdajibing(const RateKey& k) {
    Cover c = CoverToAge(k.age, 100, 10000, 10000);
    c.illnessEndsCover = true;
    return regularRate(k, c, 5);
}

// 吉祥相伴定期保险, per 1000: term life for the term's years, not sold beyond age 70.
double jixiangxiangban(const RateKey& k) {
    const PayKey pay = ParsePayKey(k.key);
    const int n = pay.years;
    if (k.age + n > 70) return 0.0;
    return GrossPremium(k.age, SexOf(k), CoverToAge(k.age, k.age + n, 1000, 0), pay.single ? 1 : n);
}

// 世纪长安终身保险, per 1000 and per pay mode: twice the sum on illness or death before 60,
// the sum after; the sum to the survivor at 60. Payments must end by 70.
double shijichangan(const RateKey& k) {
    const int age = k.age;
    Cover c;
    c.years = TableEndAge - age;
    c.illnessEndsCover = true;
    c.onDeath = [age](int t) { return age + t < 60 ? 2000.0 : 1000.0; };
    c.onSurvival = [age](int t) { return age + t == 60 ? 1000.0 : 0.0; };
    const PayKey pay = ParsePayKey(k.key);
    if (pay.single) return GrossPremium(age, SexOf(k), c, 1);
    const int n = pay.years;
    return byMode(pay, age + n > 70 ? 0.0 : Round2(GrossPremium(age, SexOf(k), c, n)));
}

// 福寿两全保险, per 1000 and per pay mode: endowment of the term's length. Terms up to eight
// years are sold for a single payment only.
double fushouliangquan(const RateKey& k) {
    const PayKey pay = ParsePayKey(k.key);
    const int n = pay.years;
    const Cover c = CoverToAge(k.age, k.age + n, 1000, 1000);
    if (pay.single) return GrossPremium(k.age, SexOf(k), c, 1);
    return byMode(pay, n <= 8 ? 0.0 : Round2(GrossPremium(k.age, SexOf(k), c, n)));
}

// 免交保险费特约: percent of the main premium. Disability waives the main premiums still due;
// one rate for both sexes (their mean); not sold when the term runs beyond 65.
double mianjiaobaofei(const RateKey& k) {
    const int age = k.age;
    const int n = LeadingNumber(k.key);
    if (age + n > 65) return 0.0;
    double total = 0.0;
    for (Sex sex : {Sex::Male, Sex::Female}) {
        double alive = 1.0, waived = 0.0, annuity = 0.0;
        for (int t = 0; t < n; ++t) {
            annuity += Discount(t) * alive;
            const double d = Disability(age + t, sex);
            double remaining = 0.0;  // premiums of years t+1 .. n-1, valued at the end of year t
            for (int j = 0; j < n - t - 1; ++j) remaining += Discount(j);
            waived += Discount(t + 1) * alive * d * remaining;
            alive *= 1.0 - d - Mortality(age + t, sex);
        }
        total += waived / annuity / (1.0 - RegularLoading);
    }
    return 100.0 * total / 2.0;
}

// 松鹤延年两全保险(分红型): the sum insured one unit buys. Maturity pays the sum, death the sum
// and the premiums paid. Payments must end by the policy's end; a single premium needs five years.
double songheyannian(const RateKey& k) {
    const int age = k.age;
    const Sex sex = SexOf(k);
    const int end = LeadingNumber(k.value(QStringLiteral("InsuTerm")).toString());
    const PayKey pay = ParsePayKey(k.key);
    const auto plan = Products::Songheyannian::Plan(pay.single, pay.years == 20 ? 1 : 0);
    const bool sold = plan.payments == 1 ? end - age >= 5 : age + plan.payments <= end;
    if (!sold) return 0.0;
    const Cover unit = CoverToAge(age, end, 1, 1);
    const double loading = plan.payments == 1 ? SingleLoading : RegularLoading;
    const double funds = (1.0 - loading) * plan.perUnit * PremiumAnnuity(age, sex, unit, plan.payments) -
                         plan.perUnit * ReturnedPremiumValue(age, sex, unit, plan.payments);
    return funds / BenefitValue(age, sex, unit);
}

// 新天福两全保险(分红型), per 1000: the sum on death, or to the survivor at 100.
double xintianfu(const RateKey& k) { return regularRate(k, CoverToAge(k.age, 100, 1000, 1000), 5); }

// 新天寿两全保险(分红型), per 1000: 10 % of the sum every third policy year, the sum on death or
// at 100. Payments must end by 75.
double xintianshou(const RateKey& k) {
    Cover c = CoverToAge(k.age, 100, 1000, 1000);
    c.onSurvival = [years = c.years](int t) { return (t == years ? 1000.0 : 0.0) + (t % 3 == 0 ? 100.0 : 0.0); };
    const int n = ParsePayKey(k.key).years;
    return k.age + n > 75 ? 0.0 : GrossPremium(k.age, SexOf(k), c, n);
}

// 世纪宝贝两全保险(分红型), per 1000: 20 % of the sum each year from 18 to 21, the sum on death
// or at 100.
double shijibaobei(const RateKey& k) {
    const int age = k.age;
    Cover c = CoverToAge(age, 100, 1000, 1000);
    c.onSurvival = [age, years = c.years](int t) {
        const int x = age + t;
        return (t == years ? 1000.0 : 0.0) + (x >= 18 && x <= 21 ? 200.0 : 0.0);
    };
    const PayKey pay = ParsePayKey(k.key);
    if (pay.single) return GrossPremium(age, SexOf(k), c, 1);
    return annualRate(age, SexOf(k), c, pay.toAge - age);
}

// 世纪长乐终身分红保险, per 1000: the sum on death or total disability. Payments must end by 70.
double shijichangle(const RateKey& k) {
    Cover c = CoverToAge(k.age, TableEndAge, 1000, 0);
    c.disabilityEndsCover = true;
    const PayKey pay = ParsePayKey(k.key);
    if (pay.single) return GrossPremium(k.age, SexOf(k), c, 1);
    return k.age + pay.years > 70 ? 0.0 : GrossPremium(k.age, SexOf(k), c, pay.years);
}

// 世纪之星两全保险(分红型)B, per 1000: six yearly payments, the sum on death or at 25. The
// dialog prices half-yearly and monthly payment with factors.
double shijizhixing(const RateKey& k) { return GrossPremium(k.age, SexOf(k), CoverToAge(k.age, 25, 1000, 1000), 6); }


// 世纪泰康住院医疗, yuan a year per plan ("基本二档+可选一档"): the basic grade covers 30 % of its
// limit (10000 a grade) per stay on average, the optional grade pays 20 yuan a grade for ten
// days. The two highest optional grades are not sold above 50.
double shijitaikang(const RateKey& k) {
    const QStringList parts = k.key.split(QStringLiteral("+可选"));
    const int base = GradeNumber(parts.value(0).mid(2));  // after "基本"
    const int extra = parts.size() > 1 ? GradeNumber(parts[1]) : 0;
    if (extra >= 4 && k.age > 50) return 0.0;
    return HospitalPremium(k.age, SexOf(k), 0.3 * 10000 * base + 10 * 20 * extra);
}

// 附加世纪泰康住院医疗(费用型), yuan a year per grade: 80 % of the costs, 30 % of the limit per
// stay on average; limits 5000 a grade. The fourth grade is not sold above 55.
double fujiashijitaikang(const RateKey& k) {
    const int grade = GradeNumber(k.key);
    if (grade == 4 && k.age > 55) return 0.0;
    return HospitalPremium(k.age, SexOf(k), 0.8 * 0.3 * 5000 * grade);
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
