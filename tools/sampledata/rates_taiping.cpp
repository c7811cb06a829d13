// Sample rate tables of 太平人寿 (see rate_model.h for the model and its assumptions). The keys
// come from the dialogs' declarations; each function here prices one key. Smokers pay 20 % more
// on the tables that tell them apart.
#include "products/kit.h"
#include "rate_model.h"
#include "sample_data.h"

#include <cmath>

namespace SampleData {

namespace {
using namespace RateModel;
using Products::LeadingNumber;

constexpr double SmokerLoading = 1.2;



double smoker(const RateKey& k, double rate) {
    return k.value(QStringLiteral("Smoke")).toString() == QStringLiteral("吸烟") ? rate * SmokerLoading : rate;
}


// Yearly payments for a number of years or up to an age, or a single premium. Fewer than
// `minPayments` to an age, or payments beyond the cover, are not sold.
double payRate(const RateKey& k, const Cover& cover, int minPaymentsToAge) {
    const PayKey pay = ParsePayKey(k.key);
    if (pay.single) return GrossPremium(k.age, SexOf(k), cover, 1);
    const int payments = pay.toAge > 0 ? pay.toAge - k.age : pay.years;
    if (payments < (pay.toAge > 0 ? minPaymentsToAge : 1) || payments > cover.years) return 0.0;
    return GrossPremium(k.age, SexOf(k), cover, payments);
}

// 太平无忧(分红型), per 1000: critical illness or death pays the sum, the survivor gets it at 100.
double wuyou(const RateKey& k) {
    Cover c = CoverToAge(k.age, 100, 1000, 1000);
    c.illnessEndsCover = true;
    return smoker(k, payRate(k, c, 5));
}

// 太平一生(分红型), per 1000: the sum on death or at 100.
double yisheng(const RateKey& k) { return smoker(k, payRate(k, CoverToAge(k.age, 100, 1000, 1000), 5)); }

// 太平丰登(分红型), per 1000: endowment to the end the pay term sets (so many years from today,
// or to 55 or 60).
double fengdeng(const RateKey& k) {
    const PayKey pay = ParsePayKey(k.key);
    const int end = pay.toAge > 0 ? pay.toAge : k.age + pay.years;
    if (end - k.age < 5) return 0.0;
    return smoker(k, GrossPremium(k.age, SexOf(k), CoverToAge(k.age, end, 1000, 1000), end - k.age));
}

// 附加定期寿险, per 1000: term life while the premiums run, not beyond 75.
double dingqi(const RateKey& k) {
    const PayKey pay = ParsePayKey(k.key);
    const int end = pay.toAge > 0 ? pay.toAge : k.age + pay.years;
    if (end - k.age < 5 || end > 75) return 0.0;
    return smoker(k, GrossPremium(k.age, SexOf(k), CoverToAge(k.age, end, 1000, 0), end - k.age));
}

// 附加定期看护, one unit: 20 yuan a day after three days, a stay of ten days on average, level
// over the years the premiums run; not beyond 70.
double dingqikanhu(const RateKey& k) {
    const PayKey pay = ParsePayKey(k.key);
    const int end = pay.toAge > 0 ? pay.toAge : k.age + pay.years;
    if (end - k.age < 5 || end > 70) return 0.0;
    double claims = 0.0, annuity = 0.0;
    for (int t = 0; t < end - k.age; ++t) {
        claims += Discount(t + 1) * HospitalStay(k.age + t, SexOf(k)) * 20 * 7;
        annuity += Discount(t);
    }
    return claims / annuity / (1.0 - RegularLoading);
}

// 寿比南山附加养老两全保险(分红型), per 1000: the sum at the end age (the pension's value),
// the premiums paid back on death. Not sold to children under 16.
double yanglao(const RateKey& k) {
    if (k.age < 16) return 0.0;
    const int end = LeadingNumber(k.value(QStringLiteral("InsuTerm")).toString());
    Cover c = CoverToAge(k.age, end, 0, 1000);
    c.returnsPremiums = 1.0;
    const PayKey pay = ParsePayKey(k.key);
    return GrossPremium(k.age, SexOf(k), c, pay.single ? 1 : end - k.age);
}

// 太平锦绣前程少儿两全(分红型), per 1000: 20 % of the sum each year from 18 to 21, the sum at 28
// or on death.
double shaoerjinxiu(const RateKey& k) {
    const int age = k.age;
    Cover c = CoverToAge(age, 28, 1000, 1000);
    c.onSurvival = [age, years = c.years](int t) {
        const int x = age + t;
        return (t == years ? 1000.0 : 0.0) + (x >= 18 && x <= 21 ? 200.0 : 0.0);
    };
    return payRate(k, c, 3);
}

// 太平一世终身寿险, per 1000: the sum on death or total disability; payments for years must end
// by 75; premiums for life run to the table's end.
double yishi(const RateKey& k) {
    Cover c = CoverToAge(k.age, TableEndAge, 1000, 0);
    c.disabilityEndsCover = true;
    if (k.key == QStringLiteral("终身交费")) return GrossPremium(k.age, SexOf(k), c, c.years);
    const PayKey pay = ParsePayKey(k.key);
    if (!pay.single && pay.toAge == 0 && k.age + pay.years > 75) return 0.0;
    return payRate(k, c, 5);
}

// The school annuities, per 1000: the sum each year from `from` to `to`, the premiums paid back
// on death.
double schoolAnnuity(const RateKey& k, int from, int to) {
    const int age = k.age;
    Cover c = CoverToAge(age, to, 0, 0);
    c.onSurvival = [age, from, to](int t) { return age + t >= from && age + t <= to ? 1000.0 : 0.0; };
    c.returnsPremiums = 1.0;
    return payRate(k, c, 2);
}
double chuzhong(const RateKey& k) { return schoolAnnuity(k, 12, 14); }
double daxue(const RateKey& k) { return schoolAnnuity(k, 18, 21); }

// 附加健康保险, yuan a year per plan ("计划3"): 80 % of the costs, 30 % of the limit (10000 a
// plan) per stay on average, and 10 yuan a plan a day for ten days. Plan 5 is not sold above 55.
double jiankang(const RateKey& k) {
    const int plan = LeadingNumber(k.key);
    if (plan == 5 && k.age > 55) return 0.0;
    const double perStay = 0.8 * 0.3 * 10000 * plan + 10 * plan * 10;
    return HospitalStay(k.age, SexOf(k)) * perStay * Discount(1) / (1.0 - RegularLoading);
}

}  // namespace

std::vector<RateFiller> TaipingRateFillers() {
    const QString db = QStringLiteral("taiping");
    return {
        {db, "Tbtaipingwuyou", wuyou},        {db, "Tbtaipingyisheng", yisheng},
        {db, "Tbtaipingfengdeng", fengdeng},  {db, "Tbfujiadingqi", dingqi},
        {db, "Tbfujiadingqikanhu", dingqikanhu}, {db, "Tbfujiayanglao", yanglao},
        {db, "Tbshaoerjinxiu", shaoerjinxiu}, {db, "Tbtaipingyishi", yishi},
        {db, "Tbfujiachuzhong", chuzhong},    {db, "Tbfujiadaxue", daxue},
        {db, "Tbfujiajiankang", jiankang},
    };
}

}  // namespace SampleData
