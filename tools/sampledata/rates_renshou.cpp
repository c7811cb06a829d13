// Sample rate tables of 中国人寿 (see rate_model.h for the model and its assumptions). The keys
// come from the dialogs' declarations; each function here prices one key. Tables without a Sex
// column are priced on men's mortality; the women's products on women's.
#include "products/kit.h"
#include "rate_model.h"
#include "sample_data.h"

#include <algorithm>

namespace SampleData {

namespace {
using namespace RateModel;
using Products::LeadingNumber;



// Payments the key names for an insured of `age`: 1 for a single premium, 0 when none.
int payments(const RateKey& k) {
    const PayKey pay = ParsePayKey(k.key);
    if (pay.single) return 1;
    if (pay.toAge > 0) return std::max(pay.toAge - k.age, 0);
    return pay.years;
}

// The premium for `n` payments, or 0 (not sold) when there are none, they run past the cover
// or past `lastPaymentAge`.
double sold(const RateKey& k, const Cover& c, int n, int lastPaymentAge) {
    if (n <= 0 || n > c.years || (n > 1 && k.age + n > lastPaymentAge)) return 0.0;
    return GrossPremium(k.age, SexOf(k), c, n);
}

double keyed(const RateKey& k, const Cover& c, int lastPaymentAge) { return sold(k, c, payments(k), lastPaymentAge); }

// 康宁定期保险, per 1000: illness, disability or death pay the sum before 70, the survivor gets
// the premiums back at 70 (priced by settling premium and refund together).
double kangningdingqi(const RateKey& k) {
    const int n = payments(k);
    double p = 0.0;
    for (int round = 0; round < 6; ++round) {
        Cover c = CoverToAge(k.age, 70, 1000, p * n);
        c.illnessEndsCover = c.disabilityEndsCover = true;
        p = sold(k, c, n, 70);
        if (p == 0.0) break;
    }
    return p;
}

// 祥和定期保险, per 10000: term life for the insurance term ("15年年交"), not beyond 75.
double xianghe(const RateKey& k) {
    const PayKey pay = ParsePayKey(k.key);
    if (k.age + pay.years > 75) return 0.0;
    return GrossPremium(k.age, SexOf(k), CoverToAge(k.age, k.age + pay.years, 10000, 0), pay.single ? 1 : pay.years);
}

// 鸿祥两全保险, per 1000: the sum on death or at 70.
double hongxiang(const RateKey& k) { return keyed(k, CoverToAge(k.age, 70, 1000, 1000), 70); }

// 千禧理财, per 1000: 5 % every third year while alive; on death the sum rising 5 % a year to a
// multiple by the pay term (1.5, 2, 2.5 times), the sum for a single premium.
double qianxi(const RateKey& k) {
    const int n = payments(k);
    const double cap = n >= 30 ? 2500 : n >= 20 ? 2000 : n >= 10 ? 1500 : 1000;
    Cover c;
    c.years = TableEndAge - k.age;
    c.onDeath = [n, cap](int t) { return n == 1 ? 1000.0 : std::min(1000.0 * (1 + 0.05 * t), cap); };
    c.onSurvival = [](int t) { return t % 3 == 0 ? 50.0 : 0.0; };
    return sold(k, c, n, 75);
}

// 女性疾病保险, per 1000: the sum on death or disability to 70, the illness benefits as a
// loading on it (more for B, which also covers pregnancy and the child).
double nvxing(const RateKey& k, double illnessLoad) {
    Cover c = CoverToAge(k.age, 70, 1000, 0);
    c.disabilityEndsCover = true;
    return keyed(k, c, 65) * illnessLoad;
}

// A pension from the start age ("60岁") to death, `yearly` a year; payments end by the start
// age. Death before the start pays the cash value, which costs the model nothing extra.
Cover pensionCover(int age, int start, double yearly, std::function<double(int x)> bonus) {
    Cover c;
    c.years = TableEndAge - age;
    c.onDeath = [](int) { return 0.0; };
    c.onSurvival = [age, start, yearly, bonus](int t) {
        const int x = age + t;
        return (x >= start ? yearly : 0.0) + (bonus ? bonus(x) : 0.0);
    };
    return c;
}

double pension(const RateKey& k, std::function<double(int x)> bonus) {
    const int start = LeadingNumber(k.value(QStringLiteral("GetAge")).toString());
    if (k.age >= start) return 0.0;
    return keyed(k, pensionCover(k.age, start, 1000, bonus), start);
}

// 松柏养老金保险, per 10000: 1000 a year from the start age.
double songbo(const RateKey& k) { return pension(k, nullptr); }

// 松鹤养老金保险, per 10000: as 松柏, and 5000, 10000, 15000, 20000 at ten, twenty, thirty and
// forty years past the start age.
double songhe(const RateKey& k) {
    const int start = LeadingNumber(k.value(QStringLiteral("GetAge")).toString());
    return pension(k, [start](int x) {
        const int after = x - start;
        return after > 0 && after % 10 == 0 && after <= 40 ? 500.0 * after : 0.0;
    });
}

// 鸿寿年金保险, per 1000: 100 a year from the start age to 80, the sum at 80.
double hongshou(const RateKey& k) {
    const int start = LeadingNumber(k.value(QStringLiteral("GetAge")).toString());
    Cover c = pensionCover(k.age, start, 100, [](int x) { return x == 80 ? 1000.0 : 0.0; });
    c.years = 80 - k.age;
    return keyed(k, c, start);
}

// 99鸿福两全保险, per 1000: 100 every fifth year while alive, the sum on death.
double hongfu99(const RateKey& k) {
    Cover c = CoverToAge(k.age, TableEndAge, 1000, 0);
    c.onSurvival = [](int t) { return t % 5 == 0 ? 100.0 : 0.0; };
    return keyed(k, c, 70);
}

// Whole-life illness cover: the sum (times `times`) on illness or death.
double illnessForLife(const RateKey& k, double times) {
    Cover c = CoverToAge(k.age, TableEndAge, 1000 * times, 0);
    c.illnessEndsCover = true;
    return keyed(k, c, 70);
}

// 生命绿荫疾病保险, 康宁重疾保险 per 1000; 康宁终身保险 per 1000 with 2.5 times on average.
double shengminglvyin(const RateKey& k) { return illnessForLife(k, 1.0); }
double kangningzhongji(const RateKey& k) { return illnessForLife(k, 1.0); }
double kangning(const RateKey& k) { return illnessForLife(k, 2.5); }

// 鸿盛终身保险, per 1000: the sum on death.
double hongsheng(const RateKey& k) { return keyed(k, CoverToAge(k.age, TableEndAge, 1000, 0), 70); }

// 鸿瑞两全保险, per 1000, keyed by the insurance term ("10年年交"): five payments (or one), the
// sum on death or at the end of the term; not beyond 75.
double hongrui(const RateKey& k) {
    const PayKey pay = ParsePayKey(k.key);
    if (k.age + pay.years > 75) return 0.0;
    return GrossPremium(k.age, SexOf(k), CoverToAge(k.age, k.age + pay.years, 1000, 1000),
                        pay.single ? 1 : std::min(5, pay.years));
}

// 鸿星少儿两全保险, per 1000: the sum at 22, the premiums back on death before 18, the sum after;
// payments end by 18.
double hongxing(const RateKey& k) {
    Cover c = CoverToAge(k.age, 22, 0, 1000);
    c.onDeath = [age = k.age](int t) { return age + t >= 18 ? 1000.0 : 0.0; };
    c.returnsPremiums = 1.0;
    return keyed(k, c, 18);
}

// 子女教育保险, per 1000: school money each year (100 from 15 to 17 for A), 250 a year from 18
// to 21, the premiums back on death.
double zinv(const RateKey& k, bool highSchool) {
    Cover c = CoverToAge(k.age, 22, 0, 0);
    c.onSurvival = [age = k.age, highSchool](int t) {
        const int x = age + t;
        if (x >= 18 && x <= 21) return 250.0;
        return highSchool && x >= 15 && x <= 17 ? 100.0 : 0.0;
    };
    c.returnsPremiums = 1.0;
    return keyed(k, c, 18);
}

// 鸿福相伴两全保险: the sum insured that 1000 yuan paid every third year to 70 buys, the sum
// on death or at 70 (a payment every third year is taken as three yearly ones).
double hongfu(const RateKey& k) {
    const int n = 70 - k.age;
    if (n < 15) return 0.0;
    const double perThousandSum = GrossPremium(k.age, SexOf(k), CoverToAge(k.age, 70, 1000, 1000), n);
    return 1000.0 / (3.0 * perThousandSum) * 1000.0;
}

}  // namespace

std::vector<RateFiller> RenshouRateFillers() {
    const QString db = QStringLiteral("renshou");
    return {
        {db, "Tbkangningdingqi", kangningdingqi},
        {db, "Tbxianghe", xianghe},
        {db, "Tbhongxiang", hongxiang},
        {db, "Tbqianxi", qianxi},
        {db, "TbnvxingA", [](const RateKey& k) { return nvxing(k, 1.3); }},
        {db, "TbnvxingB", [](const RateKey& k) { return nvxing(k, 1.6); }},
        {db, "Tbsongbo", songbo},
        {db, "Tbsonghe", songhe},
        {db, "Tbhongshou", hongshou},
        {db, "Tb99hongfu", hongfu99},
        {db, "Tbshengminglvyin", shengminglvyin},
        {db, "Tbkangning", kangning},
        {db, "Tbhongsheng", hongsheng},
        {db, "Tbhongrui", hongrui},
        {db, "Tbhongxing", hongxing},
        {db, "Tbkangningzhongji", kangningzhongji},
        {db, "TbzinvA", [](const RateKey& k) { return zinv(k, true); }},
        {db, "TbzinvB", [](const RateKey& k) { return zinv(k, false); }},
        {db, "Tbhongfu", hongfu},
    };
}

}  // namespace SampleData
