#include "illustration/illustration.h"

#include "plan/money_text.h"

#include <QMap>
#include <algorithm>
#include <cmath>

namespace Illustration {

namespace {

bool isFemale(const QString& sex) { return sex.trimmed() == QStringLiteral("女"); }

// Whether an event benefit applies in a year the insured ends at `age` (its until/after bounds).
bool appliesAt(const Benefit& b, int age) {
    return (b.untilAge <= 0 || age <= b.untilAge) && (b.afterAge <= 0 || age > b.afterAge);
}

// What an event benefit pays in policy year t (age `age` at its end), given the premiums paid
// up to and in that year.
double eventValue(const Benefit& b, int t, int age, double paidToDate) {
    if (!appliesAt(b, age)) return 0.0;
    if (b.premiumsInFirstYear && t == 1) return b.amount * b.firstYearShare + paidToDate;
    switch (b.kind) {
    case Benefit::Kind::Level: return b.amount;
    case Benefit::Kind::Growing:
        return b.compound ? b.amount * std::pow(1.0 + b.rate, t - 1) : b.amount * (1.0 + b.rate * (t - 1));
    case Benefit::Kind::ReturnOfPremiums: return paidToDate * (b.rate > 0 ? b.rate : 1.0);
    case Benefit::Kind::LargerOf: return std::max(b.amount, paidToDate * (b.rate > 0 ? b.rate : 1.0));
    default: return 0.0;
    }
}

// What a survival benefit pays at the end of policy year t (age `age` then) of a cover of n years.
double survivalValue(const Benefit& b, int t, int age, int n) {
    switch (b.kind) {
    case Benefit::Kind::AtAges: return b.ages.contains(age) ? b.amount : 0.0;
    case Benefit::Kind::EveryYears:
        return b.every > 0 && t >= b.from && (t - b.from) % b.every == 0 ? b.amount : 0.0;
    case Benefit::Kind::Annuity:
        return age >= b.fromAge && (b.years <= 0 || age < b.fromAge + b.years) ? b.amount : 0.0;
    case Benefit::Kind::AtMaturity: return t == n ? b.amount : 0.0;
    default: return 0.0;
    }
}

struct Claims {
    double death = 0, accident = 0, illness = 0, disability = 0;  // event payments of the year
    double survival = 0;
};

LineIllustration illustrate(const QString& name, const LineFlows& flows, int insuredAge, const QString& sex,
                            const SampleBasis& basis);
QVector<ProtectionItem> summaryOf(const QVector<LineFlows>& lines, int insuredAge);

}  // namespace

LineIllustration IllustrateLine(const TInsuRec& line, int insuredAge, const QString& sex, const SampleBasis& basis) {
    return illustrate(line.InsuName, FlowsOf(line), insuredAge, sex, basis);
}

namespace {

LineIllustration illustrate(const QString& name, const LineFlows& flows, int insuredAge, const QString& sex,
                            const SampleBasis& basis) {
    LineIllustration out;
    out.name = name;
    out.estimated = flows.estimated;
    const int age0 = flows.insuredAge >= 0 ? flows.insuredAge : insuredAge;
    out.issueAge = age0;
    const int n = flows.cover.years(age0);
    out.coverYears = n;
    const bool female = isFemale(sex);

    // The year's figures first; the cash values need them all, from the last year back.
    QVector<Claims> claims(n + 1);
    QVector<double> premium(n + 1, 0.0);
    double paid = 0.0, cumulativeSurvival = 0.0;
    out.rows.reserve(n);
    for (int t = 1; t <= n; ++t) {
        premium[t] = flows.premiums.inYear(t, age0);
        if (premium[t] > 0) out.payingYears = t;
        paid += premium[t];
        const int age = age0 + t;
        Claims& c = claims[t];
        for (const Benefit& b : flows.benefits) {
            if (b.isEventPayment()) {
                const double v = eventValue(b, t, age, paid);
                switch (b.risk) {
                case Risk::Death: c.death += v; break;
                case Risk::AccidentDeath: c.accident += v; break;
                case Risk::CriticalIllness: c.illness += v; break;
                case Risk::Disability: c.disability += v; break;
                default: break;
                }
            } else if (b.isSurvivalPayment()) {
                c.survival += survivalValue(b, t, age, n);
            }
        }
        cumulativeSurvival += c.survival;
        YearRow row;
        row.year = t;
        row.age = age;
        row.premium = premium[t];
        row.cumulativePremium = paid;
        row.deathBenefit = c.death;
        row.survival = c.survival;
        row.cumulativeSurvival = cumulativeSurvival;
        out.rows << row;
    }

    // Net premium reserve: V(t-1) + P(t) = v (expected claims of year t + p (survival(t) + V(t))),
    // V(n) = 0, with the level net premium P that makes V(0) = 0. Both parts are linear, so the
    // benefits' value B and the premiums' value A are carried separately: V(t) = B(t) - P A(t).
    // A critical illness benefit is paid in place of the death benefit and ends the cover, as
    // the sample rates price it; the other events are paid beside it.
    const double v = 1.0 / (1.0 + basis.interest);
    QVector<double> B(n + 1, 0.0), A(n + 1, 0.0);
    for (int t = n; t >= 1; --t) {
        const int x = age0 + t - 1;
        const double q = std::min(1.0, basis.mortality(x, female));
        const Claims& c = claims[t];
        const double ill = c.illness > 0 ? std::min(1.0 - q, basis.illness(x, female)) : 0.0;
        double expected = q * c.death + ill * std::max(c.illness, 0.0) + basis.accidentDeath * c.accident;
        if (c.disability > 0) expected += std::min(1.0, basis.disability(x, female)) * c.disability;
        const double p = 1.0 - q - ill;
        B[t - 1] = v * (expected + p * (c.survival + B[t]));
        A[t - 1] = (premium[t] > 0 ? 1.0 : 0.0) + v * p * A[t];
    }
    const double netPremium = A[0] > 0 ? B[0] / A[0] : 0.0;
    for (int t = 1; t <= n; ++t) {
        const double reserve = std::max(0.0, B[t] - netPremium * A[t]);
        out.rows[t - 1].cashValue = reserve * (1.0 - basis.surrenderCharge(t));
    }
    return out;
}

}  // namespace

PlanIllustration IllustratePlan(const Basket& basket, int insuredAge, const QString& sex, const SampleBasis& basis) {
    PlanIllustration plan;
    plan.issueAge = insuredAge;
    plan.sex = sex;
    int years = 0;
    QVector<LineFlows> flows;  // read once: the rows and the summary both need them
    for (const TInsuRec& line : basket) {
        flows << FlowsOf(line);
        LineIllustration l = illustrate(line.InsuName, flows.last(), insuredAge, sex, basis);
        years = std::max(years, l.coverYears);
        plan.anyEstimated = plan.anyEstimated || l.estimated;
        plan.lines << l;
    }
    years = std::min(years, std::max(1, kLastAge - insuredAge));
    if (basket.isEmpty()) years = 0;
    double cumulativePremium = 0, cumulativeSurvival = 0;
    for (int t = 1; t <= years; ++t) {
        YearRow row;
        row.year = t;
        row.age = insuredAge + t;
        for (const LineIllustration& l : plan.lines) {
            if (t > l.rows.size()) continue;
            const YearRow& r = l.rows[t - 1];
            row.premium += r.premium;
            row.deathBenefit += r.deathBenefit;
            row.survival += r.survival;
            row.cashValue += r.cashValue;
        }
        cumulativePremium += row.premium;
        cumulativeSurvival += row.survival;
        row.cumulativePremium = cumulativePremium;
        row.cumulativeSurvival = cumulativeSurvival;
        plan.rows << row;
    }
    plan.summary = summaryOf(flows, insuredAge);
    return plan;
}

QVector<ProtectionItem> ProtectionSummary(const Basket& basket, int insuredAge) {
    QVector<LineFlows> flows;
    for (const TInsuRec& line : basket) flows << FlowsOf(line);
    return summaryOf(flows, insuredAge);
}

namespace {

QVector<ProtectionItem> summaryOf(const QVector<LineFlows>& lines, int insuredAge) {
    struct Sums {
        double event = 0, annualLimit = 0, daily = 0, lump = 0;
        QMap<int, double> annuities;  // from age -> yearly amount
        bool returnsPremiums = false, waiver = false;
    };
    QVector<Sums> sums(kRiskCount);
    for (const LineFlows& f : lines) {
        const int age0 = f.insuredAge >= 0 ? f.insuredAge : insuredAge;
        const int n = f.cover.years(age0);
        for (const Benefit& b : f.benefits) {
            Sums& s = sums[static_cast<int>(b.risk)];
            switch (b.kind) {
            case Benefit::Kind::Level:
            case Benefit::Kind::Growing:
            case Benefit::Kind::LargerOf:
                // As the first year stands once any waiting period is over.
                if (appliesAt(b, age0 + 1)) s.event += b.amount;
                break;
            case Benefit::Kind::ReturnOfPremiums: s.returnsPremiums = true; break;
            case Benefit::Kind::AnnualLimit: s.annualLimit += b.amount; break;
            case Benefit::Kind::DailyAllowance: s.daily += b.amount; break;
            case Benefit::Kind::Annuity: s.annuities[b.fromAge] += b.amount; break;
            case Benefit::Kind::Waiver: s.waiver = true; break;
            case Benefit::Kind::AtAges:
            case Benefit::Kind::EveryYears:
            case Benefit::Kind::AtMaturity:
                for (int t = 1; t <= n; ++t) s.lump += survivalValue(b, t, age0 + t, n);
                break;
            }
        }
    }
    QVector<ProtectionItem> out;
    for (int r = 0; r < kRiskCount; ++r) {
        const Sums& s = sums[r];
        QStringList parts;
        if (s.event > 0) parts << FixedText(s.event, 0) + QStringLiteral("元");
        if (s.returnsPremiums && s.event <= 0) parts << QStringLiteral("返还所交保费");
        if (s.annualLimit > 0) parts << QStringLiteral("每年 ") + FixedText(s.annualLimit, 0) + QStringLiteral("元");
        if (s.daily > 0) parts << QStringLiteral("每天 ") + FixedText(s.daily, 0) + QStringLiteral("元");
        for (auto it = s.annuities.begin(); it != s.annuities.end(); ++it)
            parts << QStringLiteral("每年 %1元（%2岁起）").arg(FixedText(it.value(), 0)).arg(it.key());
        if (s.lump > 0) parts << QStringLiteral("合计 ") + FixedText(s.lump, 0) + QStringLiteral("元");
        if (s.waiver) parts << QStringLiteral("豁免保费");
        if (parts.isEmpty()) continue;
        out << ProtectionItem{static_cast<Risk>(r), RiskName(static_cast<Risk>(r)) + QLatin1Char(' ') + parts.join(QStringLiteral("，"))};
    }
    return out;
}

}  // namespace

QVector<YearRow> RowsForPrint(const QVector<YearRow>& rows) {
    QVector<YearRow> out;
    for (int i = 0; i < rows.size(); ++i) {
        const int year = rows[i].year;
        if (year <= 20 || year % 5 == 0 || i == rows.size() - 1) out << rows[i];
    }
    return out;
}

QString InsuredLine(const QString& name, const QString& sex, const QString& age) {
    QString line = QStringLiteral("被保险人：") + (name.trimmed().isEmpty() ? QStringLiteral("—") : name.trimmed());
    if (!sex.trimmed().isEmpty()) line += QStringLiteral("　性别：") + sex.trimmed();
    if (!age.trimmed().isEmpty()) line += QStringLiteral("　投保年龄：") + age.trimmed() + QStringLiteral("岁");
    return line;
}

QString SampleBasisNote() {
    return QStringLiteral("现金价值按示例精算基础（示例数据，非保险公司数据）计算，仅供演示；"
                          "具体以保险合同的现金价值表为准。");
}

}  // namespace Illustration
