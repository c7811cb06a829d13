// Sample rate tables of 新华人寿 (see rate_model.h for the model and its assumptions). The keys
// come from the dialogs' declarations; each function here prices one key.
#include "products/kit.h"
#include "rate_model.h"
#include "sample_data.h"

namespace SampleData {

namespace {
using namespace RateModel;
using Products::LeadingNumber;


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
    if (pay.single) return GrossPremium(k.age, SexOf(k), cover, 1);
    if (pay.years > cover.years) return 0.0;
    return GrossPremium(k.age, SexOf(k), cover, pay.years);
}

// 定期寿险A, per 10000: term life for the insurance term; not sold beyond age 80.
double dingqiA(const RateKey& k) {
    const int n = termYears(k);
    if (k.age + n > 80) return 0.0;
    Cover c = term(n, 10000, 0);
    c.disabilityEndsCover = true;
    return premium(k, c);
}

// 定期寿险B, per 10000: term life up to the age the term names, at least five years of cover.
double dingqiB(const RateKey& k) {
    const int years = termYears(k) - k.age;
    if (years < 5) return 0.0;
    Cover c = term(years, 10000, 0);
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

// 金色年华养老金保险, per unit: 1000 a year, 100 a month (taken as 1200 at the start of each
// year) or 10000 once, from the start age; death before then returns the premiums. At least five
// years before the start age; payments end by it.
double jinsenianhua(const RateKey& k) {
    const int start = LeadingNumber(k.value(QStringLiteral("GetAge")).toString()) - k.age;
    const QString method = k.value(QStringLiteral("GetMethod")).toString();
    const PayKey pay = ParsePayKey(k.key);
    if (start < 5 || (!pay.single && pay.years > start)) return 0.0;
    Cover c;
    c.years = TableEndAge - k.age;
    if (method.startsWith(QStringLiteral("一次性")))
        c.onSurvival = [start](int t) { return t == start ? 10000.0 : 0.0; };
    else if (method.startsWith(QStringLiteral("月领")))
        c.onSurvival = [start](int t) { return t >= start ? 1200.0 : 0.0; };
    else
        c.onSurvival = [start](int t) { return t >= start ? 1000.0 : 0.0; };
    c.returnsPremiums = 1.0;
    return GrossPremium(k.age, SexOf(k), c, pay.single ? 1 : pay.years);
}

// 吉庆有余两全保险(分红型), per 1000: endowment for the insurance term; a pay term longer than
// the cover is not sold.
double jiqingyouyu(const RateKey& k) { return premium(k, term(termYears(k), 1000, 1000)); }

// 健乐增额终身重疾保险(分红型), per 1000: critical illness or death pays the sum (the dividends
// raise it, the premium does not). Payments must end by 70.
double jianlezenge(const RateKey& k) {
    const PayKey pay = ParsePayKey(k.key);
    if (k.age + pay.years > 70) return 0.0;
    Cover c = term(TableEndAge - k.age, 1000, 0);
    c.illnessEndsCover = true;
    return premium(k, c);
}

// 阳光灿烂少儿两全保险(分红型), per 1000: 20 % of the sum each year from 18 to 21, the sum on
// death; paid up to 18 or once.
double yangguang(const RateKey& k) {
    const int age = k.age;
    Cover c = term(TableEndAge - age, 1000, 0);
    c.onSurvival = [age](int t) { return age + t >= 18 && age + t <= 21 ? 200.0 : 0.0; };
    const PayKey pay = ParsePayKey(k.key);
    if (pay.single) return GrossPremium(age, SexOf(k), c, 1);
    return pay.toAge - age < 1 ? 0.0 : GrossPremium(age, SexOf(k), c, pay.toAge - age);
}

}  // namespace

std::vector<RateFiller> XinhuaRateFillers() {
    const QString db = QStringLiteral("xinhua");
    return {
        {db, "TbdingqiA", dingqiA},         {db, "TbdingqiB", dingqiB},
        {db, "Tbmeimanrensheng", meimanrensheng}, {db, "Tbjinsenianhua", jinsenianhua},
        {db, "Tbjiqingyouyu", jiqingyouyu}, {db, "Tbjianlezenge", jianlezenge},
        {db, "Tbyangguang", yangguang},
    };
}

}  // namespace SampleData
