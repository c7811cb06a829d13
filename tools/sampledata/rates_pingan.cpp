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
    return n == 0 ? 0.0 : GrossPremium(k.age, SexOf(k), cover, n);
}

// Whole-life death cover per 10000 (鸿盛, 祥福, 全福保本); regular payments end by 80.
double wholeLife(const RateKey& k) { return priced(k, CoverToAge(k.age, TableEndAge, 10000, 0), 80); }

// 康泰终身保险(甲), per 10000: critical illness or death pays the sum; payments end by 70.
double kangtaiJia(const RateKey& k) {
    Cover c = CoverToAge(k.age, TableEndAge, 10000, 0);
    c.illnessEndsCover = true;
    return priced(k, c, 70);
}

// 幸福定期保险(A), per 10000: term life over the insurance term, not sold beyond 70.
double xingfuA(const RateKey& k) {
    const int term = LeadingNumber(k.value(QStringLiteral("InsuTerm")).toString());
    if (k.age + term > 70) return 0.0;
    return priced(k, CoverToAge(k.age, k.age + term, 10000, 0), 70);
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

// 附加定期保险, per 10000: term life; the insurance term keys the payments. Not sold beyond 70.
double fujiadingqi(const RateKey& k) {
    const int term = LeadingNumber(k.key);
    if (k.age + term > 70) return 0.0;
    const bool single = k.key.endsWith(QStringLiteral("趸交"));
    return GrossPremium(k.age, SexOf(k), CoverToAge(k.age, k.age + term, 10000, 0), single ? 1 : term);
}

// 附加万寿两全保险, per 10000: the sum at the term's end; death returns the premiums. Not sold
// beyond 75.
double fujiawanshou(const RateKey& k) {
    const int term = LeadingNumber(k.key);
    if (k.age + term > 75) return 0.0;
    Cover c = CoverToAge(k.age, k.age + term, 0, 10000);
    c.returnsPremiums = 1.0;
    const bool single = k.key.endsWith(QStringLiteral("趸交"));
    return GrossPremium(k.age, SexOf(k), c, single ? 1 : term);
}

// Whole-life illness cover per 10000 of which cancer is `share`; payments end by 70.
double illness(const RateKey& k, double share) {
    Cover c = CoverToAge(k.age, TableEndAge, 10000 * share, 0);
    c.illnessEndsCover = true;
    return priced(k, c, 70);
}

double fujiafangai(const RateKey& k) { return illness(k, 0.5); }
double fujiazhongji(const RateKey& k) { return illness(k, 1.0); }
// 常青树 and 康乃馨: the sum and a fifth more for the sex's own diseases; payments end by 70.
double sexIllness(const RateKey& k) { return illness(k, 1.2); }

// The waivers, per 1000 of yearly premium waived: disability (and for B the holder's death)
// waives the premiums still due in the term. Not sold when the term runs beyond 65.
double waiver(const RateKey& k, bool death) {
    const int age = k.age;
    const int n = LeadingNumber(k.key);
    if (age + n > 65) return 0.0;
    const Sex sex = SexOf(k);
    double alive = 1.0, waived = 0.0, annuity = 0.0;
    for (int t = 0; t < n; ++t) {
        annuity += Discount(t) * alive;
        const double q = Mortality(age + t, sex);
        const double event = Disability(age + t, sex) + (death ? q : 0.0);
        double remaining = 0.0;  // premiums of years t+1 .. n-1, valued at the end of year t
        for (int j = 0; j < n - t - 1; ++j) remaining += Discount(j);
        waived += Discount(t + 1) * alive * event * remaining;
        alive *= 1.0 - Disability(age + t, sex) - q;
    }
    return 1000.0 * waived / annuity / (1.0 - RegularLoading);
}
double fujiahuomianA(const RateKey& k) { return waiver(k, false); }
double fujiahuomianB(const RateKey& k) { return waiver(k, true); }

// 鸿祥两全保险(分红型), per 10000: the sum on death or at the term's end (years or an age); the
// pay term is the insurance term. Fewer than five years are not sold.
double hongxiang(const RateKey& k) {
    const bool single = k.key.endsWith(QStringLiteral("趸交"));
    const QString term = k.key.left(k.key.size() - 2);
    const int n = LeadingNumber(term);
    const int years = term.startsWith(QStringLiteral("至")) ? n - k.age : n;
    if (years < 5) return 0.0;
    return GrossPremium(k.age, SexOf(k), CoverToAge(k.age, k.age + years, 10000, 10000), single ? 1 : years);
}

// 鸿利两全保险(分红型), per 10000: 10 % of the sum every third year, the sum on death or at 100.
double hongli(const RateKey& k) {
    Cover c = CoverToAge(k.age, 100, 10000, 10000);
    c.onSurvival = [years = c.years](int t) { return (t == years ? 10000.0 : 0.0) + (t % 3 == 0 ? 1000.0 : 0.0); };
    return priced(k, c, 75);
}

// 子女教育保险(A), per 10000: a quarter of the sum each year from 18 to 21; death returns the
// premiums.
double zinvjiaoyuA(const RateKey& k) {
    const int age = k.age;
    Cover c = CoverToAge(age, 21, 0, 0);
    c.onSurvival = [age](int t) { return age + t >= 18 ? 2500.0 : 0.0; };
    c.returnsPremiums = 1.0;
    const int n = ParsePayKey(k.key).single ? 1 : 15 - age;
    return n <= 0 ? 0.0 : GrossPremium(age, SexOf(k), c, n);
}

// "一档" … "六档" -> 1 … 6.
int grade(const QString& text) {
    static const QStringList grades = {QStringLiteral("一档"), QStringLiteral("二档"), QStringLiteral("三档"),
                                       QStringLiteral("四档"), QStringLiteral("五档"), QStringLiteral("六档")};
    return grades.indexOf(text) + 1;
}


// 个人住院安心保险(99型), yuan a year: eight days' allowance of 20 a grade per stay, and with the
// optional part an operation allowance of 1000 a grade for three stays in ten.
double zhuyuananxin(const RateKey& k) {
    const QStringList parts = k.key.split(QStringLiteral("+可选"));
    const int g = grade(parts.value(0).mid(2));  // after "基本"
    const double operation = parts.size() > 1 ? 0.3 * 1000 * g : 0.0;
    return HospitalPremium(k.age, SexOf(k), 8 * 20 * g + operation);
}

// 个人住院费用保险(99型), yuan a year: 80 % of the costs, 30 % of the limit (10000 a grade) per
// stay on average. The fourth grade is not sold above 55.
double zhuyuanfeiyong(const RateKey& k) {
    const int g = grade(k.key);
    if (g == 4 && k.age > 55) return 0.0;
    return HospitalPremium(k.age, SexOf(k), 0.8 * 0.3 * 10000 * g);
}

}  // namespace

std::vector<RateFiller> PinganRateFillers() {
    const QString db = QStringLiteral("pingan");
    return {
        {db, "Tbhongsheng", wholeLife},         {db, "TbxiangfuA", wholeLife},
        {db, "Tbquanfubaoben", wholeLife},      {db, "TbkangtaiJia", kangtaiJia},
        {db, "TbxingfuA", xingfuA},             {db, "Tbyuyingnianjin", yuyingnianjin},
        {db, "Tbfujiadingqi", fujiadingqi},     {db, "Tbfujiawanshou", fujiawanshou},
        {db, "Tbfujiafangai", fujiafangai},     {db, "Tbfujiazhongji", fujiazhongji},
        {db, "Tbchangqingshu", sexIllness},     {db, "Tbkangnaixin", sexIllness},
        {db, "TbfujiahuomianA", fujiahuomianA}, {db, "TbfujiahuomianB", fujiahuomianB},
        {db, "Tbhongxiang", hongxiang},         {db, "Tbhongli", hongli},
        {db, "TbzinvjiaoyuA", zinvjiaoyuA},     {db, "Tbzhuyuananxin", zhuyuananxin},
        {db, "Tbzhuyuanfeiyong", zhuyuanfeiyong},
    };
}

}  // namespace SampleData
