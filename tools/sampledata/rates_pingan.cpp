// Sample rate tables of 平安保险 (see rate_model.h for the model and its assumptions). The keys
// come from the dialogs' declarations; each function here prices one key.
#include "products/kit.h"
#include "rate_model.h"
#include "sample_data.h"

#include <cmath>

namespace SampleData {

namespace {
using namespace RateModel;
using Products::LeadingNumber;

Sex sexOf(const RateKey& k) { return SexOf(k.sex); }

// Cover to `endAge`: `benefit` on death, `maturity` to a survivor at endAge.
Cover toAge(int age, int endAge, double benefit, double maturity) {
    Cover c;
    c.years = endAge - age;
    c.onDeath = [benefit](int) { return benefit; };
    c.onSurvival = [years = c.years, maturity](int t) { return t == years ? maturity : 0.0; };
    return c;
}

// The key's payments: single, for life (终身交费: to the table's end), a number of years or up to
// an age; 0 when payments would run beyond `lastPayAge` or past the cover.
int payments(const RateKey& k, const Cover& cover, int lastPayAge) {
    const PayKey pay = ParsePayKey(k.key);
    if (pay.single) return 1;
    if (k.key == QStringLiteral("终身交费")) return cover.years;
    const int n = pay.toAge > 0 ? pay.toAge - k.age : pay.years;
    if (n <= 0 || n > cover.years || k.age + n > lastPayAge) return 0;
    return n;
}

double priced(const RateKey& k, const Cover& cover, int lastPayAge) {
    const int n = payments(k, cover, lastPayAge);
    return n == 0 ? 0.0 : GrossPremium(k.age, sexOf(k), cover, n);
}

// Whole-life death cover per 10000 (鸿盛, 祥福); regular payments end by 80.
double wholeLife(const RateKey& k) { return priced(k, toAge(k.age, TableEndAge, 10000, 0), 80); }

// 康泰终身保险(甲), per 10000: critical illness or death pays the sum; payments end by 70.
double kangtaiJia(const RateKey& k) {
    Cover c = toAge(k.age, TableEndAge, 10000, 0);
    c.illnessEndsCover = true;
    return priced(k, c, 70);
}

// 幸福定期保险(A), per 10000: term life over the insurance term, not sold beyond 70.
double xingfuA(const RateKey& k) {
    const int term = LeadingNumber(k.value(QStringLiteral("InsuTerm")).toString());
    if (k.age + term > 70) return 0.0;
    return priced(k, toAge(k.age, k.age + term, 10000, 0), 70);
}

// The mean of both sexes, for tables without a sex column.
double bothSexes(const std::function<double(Sex)>& rate) { return (rate(Sex::Male) + rate(Sex::Female)) / 2.0; }

// 育英年金终身保险, per 1000, by the child's age: the parent's death before the child is 25
// pays the sum and the child's yearly annuity; education funds by the child's age.
double yuyingnianjin(const RateKey& k) {
    const int age = k.age;
    const int child = k.value(QStringLiteral("Age1")).toInt();
    const int years = 25 - child;
    Cover c;
    c.years = years;
    c.onDeath = [years](int t) { return 1000.0 + 250.0 * (years - t); };
    c.onSurvival = [child](int t) {
        const int x = child + t;
        if (x == 12) return 100.0;
        if (x == 15) return 150.0;
        if (x == 18) return 250.0;
        if (x == 25) return 500.0;
        return 0.0;
    };
    const int n = ParsePayKey(k.key).single ? 1 : years;
    if (age + n > 60) return 0.0;
    return bothSexes([&](Sex sex) { return GrossPremium(age, sex, c, n); });
}

}  // namespace

std::vector<RateFiller> PinganRateFillers() {
    const QString db = QStringLiteral("pingan");
    return {
        {db, "Tbhongsheng", wholeLife},     {db, "TbxiangfuA", wholeLife},
        {db, "TbkangtaiJia", kangtaiJia},   {db, "TbxingfuA", xingfuA},
        {db, "Tbyuyingnianjin", yuyingnianjin},
    };
}

}  // namespace SampleData
