// Sample rate tables of 新华人寿 (see rate_model.h for the model and its assumptions). The keys
// come from the dialogs' declarations; each function here prices one key.
#include "products/kit.h"
#include "rate_model.h"
#include "sample_data.h"

namespace SampleData {

namespace {
using namespace RateModel;
using Products::LeadingNumber;

Sex sexOf(const RateKey& k) { return SexOf(k.sex); }

int termYears(const RateKey& k) { return LeadingNumber(k.value(QStringLiteral("InsuTerm")).toString()); }

// Cover for `years`: `benefit` on death, `maturity` to the survivor at the end.
Cover term(int years, double benefit, double maturity) {
    Cover c;
    c.years = years;
    c.onDeath = [benefit](int) { return benefit; };
    c.onSurvival = [years, maturity](int t) { return t == years ? maturity : 0.0; };
    return c;
}

// A single premium, or regular premiums that must end within the cover.
double premium(const RateKey& k, const Cover& cover) {
    const PayKey pay = ParsePayKey(k.key);
    if (pay.single) return GrossPremium(k.age, sexOf(k), cover, 1);
    if (pay.years > cover.years) return 0.0;
    return GrossPremium(k.age, sexOf(k), cover, pay.years);
}

// 定期寿险A, per 10000: term life for the insurance term; not sold beyond age 80.
double dingqiA(const RateKey& k) {
    const int n = termYears(k);
    if (k.age + n > 80) return 0.0;
    Cover c = term(n, 10000, 0);
    c.disabilityEndsCover = true;
    return premium(k, c);
}

// 美满人生保险, per 10000: 10 % of the sum every third year; death or total disability pays the
// sum grown by 5 % a year. Payments must end by 80.
double meimanrensheng(const RateKey& k) {
    Cover c;
    c.years = TableEndAge - k.age;
    c.disabilityEndsCover = true;
    c.onDeath = [](int t) { return 10000.0 * (1.0 + 0.05 * t); };
    c.onSurvival = [](int t) { return t > 0 && t % 3 == 0 ? 1000.0 : 0.0; };
    const PayKey pay = ParsePayKey(k.key);
    if (!pay.single && k.age + pay.years > 80) return 0.0;
    return premium(k, c);
}

}  // namespace

std::vector<RateFiller> XinhuaRateFillers() {
    const QString db = QStringLiteral("xinhua");
    return {
        {db, "TbdingqiA", dingqiA},
        {db, "Tbmeimanrensheng", meimanrensheng},
    };
}

}  // namespace SampleData
