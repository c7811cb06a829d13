#include "illustration/illustration.h"

#include "plan/money_text.h"
#include "plan/rounding.h"

#include <algorithm>
#include <cmath>

namespace Illustration {

double IllustrationFen(double yuan) { return RoundToFen(yuan); }

QString IllustrationMoney(double yuan) { return TwoDecimalsText(yuan); }

QString DividendScaleName(int scale) {
    static const char* const names[kDividendScales] = {"低", "中", "高"};
    return scale >= 0 && scale < kDividendScales ? QString::fromUtf8(names[scale]) : QString();
}

namespace {

bool isFemale(const QString& sex) { return sex.trimmed() == QStringLiteral("女"); }

// Whether an event benefit applies in a year the insured ends at `age`: "before N" holds for a
// year that starts before N, "from N on" for a year that starts at N or later.
bool appliesAt(const Benefit& b, int age) {
    return (b.untilAge <= 0 || age <= b.untilAge) && (b.afterAge <= 0 || age > b.afterAge);
}

// A line pays its maturity and ends: the age of its last maturity payment, 0 when none is set.
int maturityAge(const LineFlows& flows) {
    int age = 0;
    for (const Benefit& b : flows.benefits)
        if (b.kind == Benefit::Kind::AtAges && b.risk == Risk::Maturity)
            for (int a : b.ages) age = std::max(age, a);
    return age;
}

// Lines with nothing but accident, medical or waiver cover build no value to surrender.
bool buildsValue(const LineFlows& flows) {
    for (const Benefit& b : flows.benefits) {
        if (b.isSurvivalPayment()) return true;
        if (b.isEventPayment() && (b.risk == Risk::Death || b.risk == Risk::CriticalIllness)) return true;
    }
    return false;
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

// The facts of one policy year that do not depend on the cash value; the death benefit is
// completed once the cash value is known (deathWith).
struct Year {
    double premium = 0, paid = 0;
    std::array<double, kRiskCount> events{}, payments{};
    double survival = 0, jointDeath = 0;
    int cashValueShares = 0;      // death pays the cash value this many times over
    QVector<double> atLeastCash;  // death pays the larger of each and the cash value
    double deathWith(double cash) const {
        double d = events[static_cast<int>(Risk::Death)] + cashValueShares * cash;
        for (double base : atLeastCash) d += std::max(base, cash);
        return d;
    }
};

// The rest of an annuity's guaranteed payments owed on a death in year t (end age `age`).
double guaranteedRest(const Benefit& b, int issueAge, int age) {
    if (b.kind != Benefit::Kind::Annuity || b.guaranteedYears <= 0) return 0.0;
    int made = 0;
    for (int a = std::max(b.fromAge, issueAge + 1); a < age; ++a)
        if (b.years <= 0 || a < b.fromAge + b.years) ++made;
    return made > 0 && made < b.guaranteedYears ? b.amount * (b.guaranteedYears - made) : 0.0;
}

QVector<Year> yearsOf(const LineFlows& flows, int age0, int n) {
    QVector<Year> years(n + 1);
    // Each benefit's premiums paid to date, grown by its rate since each was paid.
    QVector<double> grown(flows.benefits.size(), 0.0);
    for (int t = 1; t <= n; ++t) {
        Year& y = years[t];
        y.premium = IllustrationFen(flows.premiums.inYear(t, age0));
        y.paid = years[t - 1].paid + y.premium;
        const int age = age0 + t;
        for (int i = 0; i < flows.benefits.size(); ++i) grown[i] = grown[i] * (1.0 + flows.benefits[i].growth) + y.premium;
        for (int i = 0; i < flows.benefits.size(); ++i) {
            const Benefit& b = flows.benefits[i];
            const int r = static_cast<int>(b.risk);
            if (b.kind == Benefit::Kind::Annuity && !b.joint) y.events[static_cast<int>(Risk::Death)] += guaranteedRest(b, age0, age);
            if (b.isSurvivalPayment()) {
                const double v = IllustrationFen(survivalValue(b, t, age, n));
                y.payments[r] += v;
                y.survival += v;
                continue;
            }
            if (!b.isEventPayment() || !appliesAt(b, age)) continue;
            if (b.kind == Benefit::Kind::CashValue) {
                if (b.risk == Risk::Death) ++y.cashValueShares;
                continue;
            }
            const double factor = b.rate > 0 ? b.rate : 1.0;
            double v = 0;
            if (b.premiumsInFirstYear && t == 1) {
                v = b.amount * b.firstYearShare + y.paid;
            } else {
                switch (b.kind) {
                case Benefit::Kind::Level: v = b.amount; break;
                case Benefit::Kind::Growing:
                    v = b.compound ? b.amount * std::pow(1.0 + b.rate, t - 1) : b.amount * (1.0 + b.rate * (t - 1));
                    break;
                case Benefit::Kind::ReturnOfPremiums: v = factor * grown[i]; break;
                case Benefit::Kind::LargerOf: v = std::max(b.amount, factor * y.paid); break;
                default: break;
                }
            }
            if (b.joint) y.jointDeath += v;
            else if (b.atLeastCashValue && b.risk == Risk::Death) y.atLeastCash << v;
            else y.events[r] += v;
        }
    }
    return years;
}

// The net premium reserve at the end of each year, for the level net premium that makes the
// reserve at issue nil: V(t-1) + P = v (expected claims of year t + p (survival(t) + V(t))).
// A critical illness benefit is paid in place of the death benefit and ends the cover, as the
// sample rates price it; the other events are paid beside it. A death benefit tied to the cash
// value makes the reserve depend on itself, so P is found by search rather than in one step.
QVector<double> reserves(const QVector<Year>& years, int age0, bool female, const SampleBasis& basis, double terminal) {
    const int n = years.size() - 1;
    const double v = 1.0 / (1.0 + basis.interest);
    // The year's decrements and what does not depend on the reserve, worked out once.
    struct Step {
        double q = 0, ill = 0, p = 0, keep = 0, fixed = 0;
    };
    QVector<Step> steps(n + 1);
    for (int t = 1; t <= n; ++t) {
        const int x = age0 + t - 1;
        const Year& y = years[t];
        Step& s = steps[t];
        s.q = std::min(1.0, basis.mortality(x, female));
        const double illness = y.events[static_cast<int>(Risk::CriticalIllness)];
        s.ill = illness > 0 ? std::min(1.0 - s.q, basis.illness(x, female)) : 0.0;
        s.p = 1.0 - s.q - s.ill;
        s.keep = 1.0 - basis.surrenderCharge(t);
        s.fixed = s.ill * illness + basis.accidentDeath * y.events[static_cast<int>(Risk::AccidentDeath)] + s.p * y.survival;
        const double disability = y.events[static_cast<int>(Risk::Disability)];
        if (disability > 0) s.fixed += std::min(1.0, basis.disability(x, female)) * disability;
    }
    QVector<double> V(n + 1, 0.0);
    auto runBack = [&](double P) {
        V[n] = terminal;
        for (int t = n; t >= 1; --t) {
            const Step& s = steps[t];
            const double cash = std::max(0.0, V[t]) * s.keep;
            V[t - 1] = v * (s.q * years[t].deathWith(cash) + s.fixed + s.p * V[t]) - (years[t].premium > 0 ? P : 0.0);
        }
        return V[0];
    };
    // V(0) falls as P rises; bracket the root and close in (one step when nothing is tied to the
    // cash value, as V(0) is then linear in P).
    double lo = 0, fLo = runBack(0);
    if (fLo <= 0) return V;
    double hi = std::max(1.0, fLo), fHi = runBack(hi);
    for (int i = 0; fHi > 0 && i < 60; ++i) {
        lo = hi, fLo = fHi;
        hi *= 2;
        fHi = runBack(hi);
    }
    if (fHi > 0) {  // no premium year: nothing to solve for
        runBack(0);
        return V;
    }
    for (int i = 0; i < 200; ++i) {
        const double mid = hi - fHi * (hi - lo) / (fHi - fLo);
        const double fMid = runBack(mid);
        if (std::abs(fMid) < 1e-9 * std::max(1.0, std::abs(fLo)) || hi - lo < 1e-12) break;
        if (fMid > 0) {
            lo = mid, fLo = fMid;
            fHi /= 2;  // Illinois step: keeps the stale end from holding the search back
        } else {
            hi = mid, fHi = fMid;
            fLo /= 2;
        }
    }
    return V;
}

LineIllustration illustrate(const TInsuRec& line, const LineFlows& flows, int insuredAge, const QString& sex,
                            const SampleBasis& basis) {
    LineIllustration out;
    out.name = line.InsuName;
    out.estimated = flows.estimated;
    out.participating = line.InsuName.contains(QStringLiteral("分红")) || line.Benefit.contains(QStringLiteral("红利"));
    const int age0 = flows.insuredAge >= 0 ? flows.insuredAge : insuredAge;
    out.issueAge = age0;
    out.otherPerson = flows.insuredAge >= 0;
    int n = flows.cover.years(age0);
    if (const int m = maturityAge(flows); m > age0) n = std::min(n, m - age0);
    out.coverYears = n;
    const bool female = isFemale(sex);

    const QVector<Year> years = yearsOf(flows, age0, n);
    // A whole-life line that runs to the end of the table is worth its death benefit there.
    const bool toTableEnd = flows.cover.kind == Cover::Kind::WholeLife && age0 + n >= kLastAge && maturityAge(flows) == 0;
    const double terminal = toTableEnd ? years[n].deathWith(0) : 0.0;
    const QVector<double> V = reserves(years, age0, female, basis, terminal);
    const bool valued = buildsValue(flows);
    const double rates[kDividendScales] = {basis.dividendLow, basis.dividendMid, basis.dividendHigh};

    double cumulativeSurvival = 0;
    std::array<double, kDividendScales> cumulativeDividend{};
    out.rows.reserve(n);
    for (int t = 1; t <= n; ++t) {
        const Year& y = years[t];
        if (y.premium > 0) out.payingYears = t;
        YearRow row;
        row.year = t;
        row.age = age0 + t;
        row.premium = y.premium;
        row.cumulativePremium = y.paid;
        const double reserve = std::max(0.0, V[t]);
        row.cashValue = valued ? IllustrationFen(reserve * (1.0 - basis.surrenderCharge(t))) : 0.0;
        if (t == n && toTableEnd) row.cashValue = IllustrationFen(terminal);
        for (int r = 0; r < kRiskCount; ++r) {
            row.events[r] = IllustrationFen(y.events[r]);
            row.payments[r] = y.payments[r];
        }
        row.events[static_cast<int>(Risk::Death)] = IllustrationFen(y.deathWith(row.cashValue));
        row.deathBenefit = row.events[static_cast<int>(Risk::Death)];
        row.survival = y.survival;
        row.jointDeath = IllustrationFen(y.jointDeath);
        cumulativeSurvival += y.survival;
        row.cumulativeSurvival = cumulativeSurvival;
        if (out.participating)
            for (int k = 0; k < kDividendScales; ++k) {
                row.dividend[k] = IllustrationFen(rates[k] * reserve);
                cumulativeDividend[k] += row.dividend[k];
                row.cumulativeDividend[k] = cumulativeDividend[k];
            }
        out.rows << row;
    }
    return out;
}

LineIllustration leftOutLine(const TInsuRec& line) {
    LineIllustration out;
    out.name = line.InsuName;
    out.leftOut = true;
    return out;
}

QVector<ProtectionItem> summaryOf(const QVector<LineFlows>& flows, const PlanIllustration& plan);

}  // namespace

LineIllustration IllustrateLine(const TInsuRec& line, int insuredAge, const QString& sex, const SampleBasis& basis) {
    const std::optional<LineFlows> flows = FlowsOf(line);
    return flows ? illustrate(line, *flows, insuredAge, sex, basis) : leftOutLine(line);
}

PlanIllustration IllustratePlan(const Basket& basket, int insuredAge, const QString& sex, const SampleBasis& basis) {
    PlanIllustration plan;
    plan.issueAge = insuredAge;
    plan.sex = sex;
    plan.dividendRates = {basis.dividendLow, basis.dividendMid, basis.dividendHigh};
    int years = 0;
    QVector<LineFlows> flows;  // read once: the rows and the summary both need them
    for (const TInsuRec& line : basket) {
        const std::optional<LineFlows> f = FlowsOf(line);
        if (!f) {
            plan.lines << leftOutLine(line);
            plan.leftOut << line.InsuName;
            continue;
        }
        flows << *f;
        LineIllustration l = illustrate(line, *f, insuredAge, sex, basis);
        years = std::max(years, l.coverYears);
        plan.anyEstimated = plan.anyEstimated || l.estimated;
        plan.anyParticipating = plan.anyParticipating || l.participating;
        plan.lines << l;
    }
    years = std::min(years, std::max(1, kLastAge - insuredAge));
    if (flows.isEmpty()) years = 0;
    double cumulativePremium = 0, cumulativeSurvival = 0;
    std::array<double, kDividendScales> cumulativeDividend{};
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
            row.jointDeath += r.jointDeath;
            for (int k = 0; k < kRiskCount; ++k) {
                row.events[k] += r.events[k];
                row.payments[k] += r.payments[k];
            }
            for (int k = 0; k < kDividendScales; ++k) row.dividend[k] += r.dividend[k];
        }
        cumulativePremium += row.premium;
        cumulativeSurvival += row.survival;
        row.cumulativePremium = cumulativePremium;
        row.cumulativeSurvival = cumulativeSurvival;
        for (int k = 0; k < kDividendScales; ++k) {
            cumulativeDividend[k] += row.dividend[k];
            row.cumulativeDividend[k] = cumulativeDividend[k];
        }
        plan.rows << row;
    }
    plan.summary = summaryOf(flows, plan);
    return plan;
}

QVector<ProtectionItem> ProtectionSummary(const Basket& basket, int insuredAge, const QString& sex,
                                          const SampleBasis& basis) {
    return IllustratePlan(basket, insuredAge, sex, basis).summary;
}

namespace {

QString yuan(double v) { return IllustrationMoney(v) + QStringLiteral("元"); }

// An event risk as the rows pay it: the second policy year (past any first-year rule) or the
// first that pays it, and the most any year pays where that is more.
template <typename Value>
QStringList eventParts(const QVector<YearRow>& rows, Value value, const QString& whose = QString()) {
    int ref = -1;
    for (int i = rows.size() >= 2 ? 1 : 0; i < rows.size() && ref < 0; ++i)
        if (value(rows[i]) > 0) ref = i;
    if (ref < 0 && !rows.isEmpty() && value(rows[0]) > 0) ref = 0;
    if (ref < 0) return {};
    int best = ref;
    for (int i = 0; i < rows.size(); ++i)
        if (value(rows[i]) > value(rows[best]) + 0.005) best = i;
    QStringList parts = {yuan(value(rows[ref])) + QStringLiteral("（第%1保单年度）").arg(rows[ref].year)};
    if (best != ref)
        parts << QStringLiteral("最高 ") + yuan(value(rows[best])) +
                     QStringLiteral("（第%1保单年度，%2%3岁）").arg(rows[best].year).arg(whose).arg(rows[best].age);
    return parts;
}

// Payments to the insured alive, as the rows pay them: yearly from an age where they recur,
// and their sum over the illustration with the ages it spans.
QStringList paymentParts(const QVector<YearRow>& rows, int risk, const QString& whose = QString()) {
    int first = -1, last = -1;
    double total = 0;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].payments[risk] <= 0) continue;
        if (first < 0) first = i;
        last = i;
        total += rows[i].payments[risk];
    }
    if (first < 0) return {};
    QStringList parts;
    if (first + 1 < rows.size() && std::abs(rows[first + 1].payments[risk] - rows[first].payments[risk]) < 0.005)
        parts << QStringLiteral("每年 ") + yuan(rows[first].payments[risk]) + QStringLiteral("（%1%2岁起）").arg(whose).arg(rows[first].age);
    const QString span = first == last ? QStringLiteral("%1%2岁").arg(whose).arg(rows[first].age)
                                       : QStringLiteral("%1%2岁至%3岁").arg(whose).arg(rows[first].age).arg(rows[last].age);
    parts << QStringLiteral("合计 ") + yuan(total) + QStringLiteral("（") + span + QStringLiteral("）");
    return parts;
}

QVector<ProtectionItem> summaryOf(const QVector<LineFlows>& flows, const PlanIllustration& plan) {
    struct Stated {
        double annualLimit = 0, daily = 0;
        bool waiver = false;
        QStringList advances;
    };
    QVector<Stated> stated(kRiskCount);
    for (const LineFlows& f : flows)
        for (const Benefit& b : f.benefits) {
            Stated& s = stated[static_cast<int>(b.risk)];
            switch (b.kind) {
            case Benefit::Kind::AnnualLimit: s.annualLimit += b.amount; break;
            case Benefit::Kind::DailyAllowance: s.daily += b.amount; break;
            case Benefit::Kind::Waiver: s.waiver = true; break;
            case Benefit::Kind::Advance:
                if (b.amount <= 0) s.advances << QStringLiteral("提前给付主险身故保险金");
                else if (b.upTo > b.amount)
                    s.advances << QStringLiteral("提前给付 %1—%2元（从身故保险金中提前给付）")
                                      .arg(FixedText(b.amount, 0), FixedText(b.upTo, 0));
                else s.advances << QStringLiteral("提前给付 %1元（从身故保险金中提前给付）").arg(FixedText(b.amount, 0));
                break;
            default: break;
            }
        }
    // Payments to a line's other insured (a child on a parent's policy) are told by that
    // person's ages; the plan insured's own by theirs.
    const QString joint = QStringLiteral("连带被保险人");
    QVector<YearRow> own = plan.rows;
    for (YearRow& row : own) row.payments.fill(0.0);
    for (const LineIllustration& l : plan.lines)
        if (!l.otherPerson)
            for (const YearRow& r : l.rows)
                if (r.year <= own.size())
                    for (int k = 0; k < kRiskCount; ++k) own[r.year - 1].payments[k] += r.payments[k];
    QVector<ProtectionItem> out;
    for (int r = 0; r < kRiskCount; ++r) {
        const Stated& s = stated[r];
        QStringList parts = eventParts(plan.rows, [r](const YearRow& y) { return y.events[r]; }) + paymentParts(own, r);
        for (const LineIllustration& l : plan.lines)
            if (l.otherPerson) parts << paymentParts(l.rows.mid(0, plan.rows.size()), r, joint);
        if (s.annualLimit > 0) parts << QStringLiteral("每年 ") + FixedText(s.annualLimit, 0) + QStringLiteral("元");
        if (s.daily > 0) parts << QStringLiteral("每天 ") + FixedText(s.daily, 0) + QStringLiteral("元");
        parts << s.advances;
        if (s.waiver) parts << QStringLiteral("豁免保费");
        if (!parts.isEmpty())
            out << ProtectionItem{static_cast<Risk>(r),
                                  RiskName(static_cast<Risk>(r)) + QLatin1Char(' ') + parts.join(QStringLiteral("，"))};
        if (static_cast<Risk>(r) == Risk::Death) {
            for (const LineIllustration& l : plan.lines) {
                const QStringList parts =
                    eventParts(l.rows.mid(0, plan.rows.size()), [](const YearRow& y) { return y.jointDeath; }, joint);
                if (!parts.isEmpty())
                    out << ProtectionItem{Risk::Death, joint + QStringLiteral("身故 ") + parts.join(QStringLiteral("，"))};
            }
        }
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

QString PlanNote(const PlanIllustration& plan) {
    QString note = SampleBasisNote();
    if (plan.anyEstimated) note += QStringLiteral("部分险种保存时未带利益数据，其利益按险种规则重新计算。");
    if (!plan.leftOut.isEmpty())
        note += QStringLiteral("以下险种的利益数据缺失或无法读取，未列入利益演示及保障汇总：") + plan.leftOut.join(QStringLiteral("、")) +
                QStringLiteral("。");
    if (plan.anyParticipating)
        note += QStringLiteral("分红险的红利按低、中、高三档示例红利率（%1）演示，红利不保证，"
                               "实际红利由保险公司根据分红保险业务的实际经营状况确定，可能为零。")
                    .arg([&] {
                        QStringList rates;
                        for (int k = 0; k < kDividendScales; ++k)
                            rates << DividendScaleName(k) + GeneralFloatText(plan.dividendRates[k] * 100) + QLatin1Char('%');
                        return rates.join(QStringLiteral("、"));
                    }());
    return note;
}

QStringList RowHeadings(const PlanIllustration& plan) {
    QStringList h = {"保单年度", "年度末年龄", "当年保费", "累计保费", "身故保险金", "当年生存给付", "累计生存给付", "现金价值(示例)"};
    if (plan.anyParticipating)
        for (int k = 0; k < kDividendScales; ++k)
            h << DividendHeading(QStringLiteral("当年红利"), plan, k) << DividendHeading(QStringLiteral("累积红利"), plan, k)
              << DividendHeading(QStringLiteral("身故总利益"), plan, k);
    return h;
}

QStringList RowCells(const YearRow& r, const PlanIllustration& plan) {
    QStringList c = {QString::number(r.year),          QString::number(r.age),
                     IllustrationMoney(r.premium),      IllustrationMoney(r.cumulativePremium),
                     IllustrationMoney(r.deathBenefit), IllustrationMoney(r.survival),
                     IllustrationMoney(r.cumulativeSurvival), IllustrationMoney(r.cashValue)};
    if (plan.anyParticipating)
        for (int k = 0; k < kDividendScales; ++k)
            c << IllustrationMoney(r.dividend[k]) << IllustrationMoney(r.cumulativeDividend[k])
              << IllustrationMoney(r.deathBenefit + r.cumulativeDividend[k]);
    return c;
}

QString DividendHeading(const QString& what, const PlanIllustration& plan, int scale) {
    return QStringLiteral("%1(%2%3%，非保证)").arg(what, DividendScaleName(scale), GeneralFloatText(plan.dividendRates[scale] * 100));
}

}  // namespace Illustration
