#pragma once
// What a basket line costs and pays by policy year, in one small vocabulary that every product
// declaration speaks: the premiums, how long the cover lasts, and the benefits, each tagged
// with the risk it covers. Kept with the line as JSON (TInsuRec::Flows); the illustration
// turns it into figures by year.
#include "plan/insu_rec.h"

#include <QJsonObject>
#include <QString>
#include <QVector>
#include <optional>

namespace Illustration {

// The oldest age an illustration runs to; "whole life" covers up to it.
constexpr int kLastAge = 105;

enum class Risk {
    Death,              // 身故
    AccidentDeath,      // 意外身故
    CriticalIllness,    // 重疾
    Disability,         // 残疾
    Medical,            // 医疗
    HospitalAllowance,  // 住院津贴
    Pension,            // 养老/年金
    Education,          // 教育
    Maturity,           // 满期
};
QString RiskName(Risk risk);
constexpr int kRiskCount = 9;

struct Premiums {
    enum class Span {
        Years,      // for `value` policy years
        ToAge,      // until the insured reaches age `value`
        Single,     // once, at issue
        WholeLife,  // every year while the cover lasts
    };
    double perPayment = 0.0;  // one payment, in yuan
    int paymentsPerYear = 1;  // 1, 2, 4 or 12; 1 for a single premium
    Span span = Span::Years;
    int value = 1;
    int everyYears = 1;       // a payment every so many policy years (每3年交: 3), from the first

    // Premium paid in policy year t (1-based) of a policy issued at issueAge.
    double inYear(int t, int issueAge) const;
    // Number of policy years with a premium.
    int payingYears(int issueAge, int coverYears) const;
};

struct Cover {
    enum class Kind { Years, ToAge, WholeLife };
    Kind kind = Kind::Years;
    int value = 1;  // years, or the age the cover ends at

    // Policy years of cover for a policy issued at issueAge (at least 1, never past kLastAge).
    int years(int issueAge) const;
};

struct Benefit {
    enum class Kind {
        Level,            // `amount` on the event in any year of cover
        Growing,          // `amount` growing by `rate` a year (simple, or compound)
        ReturnOfPremiums, // the premiums paid to date times `rate` (1 when 0)
        LargerOf,         // the larger of `amount` and the premiums paid to date times `rate`
        AnnualLimit,      // up to `amount` a year (medical cover)
        DailyAllowance,   // `amount` a day in hospital
        AtAges,           // `amount` to the insured alive at each age in `ages`
        EveryYears,       // `amount` every `every` policy years, starting with year `from`
        Annuity,          // `amount` a year from age `fromAge`, for `years` years (0: while covered)
        AtMaturity,       // `amount` at the end of the cover
        Waiver,           // the premiums of the plan are waived on the event
        CashValue,        // the line's cash value at the end of the year
        Advance,          // part of another line's benefit paid early (`amount` up to `upTo`): no money of its own
    };
    Kind kind = Kind::Level;
    Risk risk = Risk::Death;
    double amount = 0.0;
    double rate = 0.0;
    bool compound = false;
    QVector<int> ages;
    int every = 0, from = 1;
    int fromAge = 0, years = 0;
    // Annuity: on death once paying, the rest of the first guaranteedYears payments.
    int guaranteedYears = 0;
    // ReturnOfPremiums: each premium grows by `growth` a year (compound) from the year it was paid.
    double growth = 0.0;
    // Level, ReturnOfPremiums, LargerOf: the cash value when that is more.
    bool atLeastCashValue = false;
    double upTo = 0.0;  // Advance: the most it pays
    // An event of the line's other insured (the joint insured of a parent's policy): shown
    // apart, never added to the plan's death benefit.
    bool joint = false;
    // An event in the first policy year pays firstYearShare of the amount plus the premiums
    // paid instead (a waiting period).
    bool premiumsInFirstYear = false;
    double firstYearShare = 0.0;
    // An event benefit that applies only before age untilAge ("60岁前": an event in a year that
    // starts before 60, so ends at 60 at most), or only from age afterAge on ("60岁后": a year
    // that starts at 60 or later). 0: no such bound.
    int untilAge = 0, afterAge = 0;

    Benefit& firstYear(double share = 0.0) {
        premiumsInFirstYear = true;
        firstYearShare = share;
        return *this;
    }
    Benefit& until(int age) {
        untilAge = age;
        return *this;
    }
    Benefit& after(int age) {
        afterAge = age;
        return *this;
    }
    Benefit& orCashValue() {
        atLeastCashValue = true;
        return *this;
    }
    Benefit& growingBy(double yearlyRate) {
        growth = yearlyRate;
        return *this;
    }
    Benefit& ofJointInsured() {
        joint = true;
        return *this;
    }
    Benefit& guaranteed(int years) {
        guaranteedYears = years;
        return *this;
    }

    bool isSurvivalPayment() const;  // AtAges, EveryYears, Annuity, AtMaturity
    bool isEventPayment() const;     // Level, Growing, ReturnOfPremiums, LargerOf, CashValue
};

// The whole statement of one line.
struct LineFlows {
    Premiums premiums;
    Cover cover;
    QVector<Benefit> benefits;
    // Another person covered by the line (a child, a spouse): their age; -1 for the plan's insured.
    int insuredAge = -1;
    // Derived from the printed line (an older saved plan), not stated by its product.
    bool estimated = false;

    LineFlows& add(const Benefit& b) {
        benefits << b;
        return *this;
    }
};

// Benefit builders, so a declaration reads as what the product pays.
Benefit Level(Risk risk, double amount);
Benefit Growing(Risk risk, double amount, double rate, bool compound = false);
Benefit ReturnOfPremiums(Risk risk, double factor = 1.0);
Benefit LargerOf(Risk risk, double amount, double premiumFactor = 1.0);
Benefit AnnualLimit(Risk risk, double amount);
Benefit DailyAllowance(double amount);
Benefit AtAges(Risk risk, double amount, QVector<int> ages);
Benefit EveryYears(Risk risk, double amount, int every, int from);
Benefit Annuity(Risk risk, double amount, int fromAge, int years = 0);
Benefit AtMaturity(double amount);
Benefit Waiver(Risk risk);
Benefit CashValueBenefit(Risk risk = Risk::Death);
// The larger of the premiums paid and the cash value.
Benefit PremiumsOrCashValue(Risk risk = Risk::Death);
Benefit Advance(Risk risk, double amount, double upTo = 0.0);

// Premiums and cover as the line prints them: fee and pay mode, "20年" / "到60岁" / "至60岁" /
// "终身" / "趸交" / "一次交" / "一年". Empty when a text says nothing readable.
std::optional<Premiums> PremiumsFromLine(const TInsuRec& line);
std::optional<Cover> CoverFromTerm(const QString& term);

// Premiums and cover of a line read from its printed texts, no benefits yet: where a product
// states its flows it starts from these. Unreadable texts give one year, paid yearly.
LineFlows TermsOf(const TInsuRec& line);

// The flows of a line as it keeps them; nothing when it keeps none (a line saved before flows
// existed, a hand-written plan) or they are not readable.
std::optional<LineFlows> FlowsOf(const TInsuRec& line);

QJsonObject ToJson(const LineFlows& flows);
bool FromJson(const QJsonObject& object, LineFlows& flows, QString* error);
QString ToJsonText(const LineFlows& flows);

}  // namespace Illustration
