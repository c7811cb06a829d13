#pragma once
// The benefit illustration of a plan: per policy year the premiums, the death benefit, the
// survival payments and an illustrative cash value; and a protection summary by risk.
// Cash values come from the sample basis: sample data, like the sample rates, and marked so.
//
// Money: every figure is counted in fen. Each payment is rounded to the fen when it happens
// (IllustrationFen); a cumulative is the running sum of the rounded payments and a plan's
// figure the sum of its lines' rounded figures, so whatever prints them to the fen adds up.
#include "illustration/cash_flows.h"
#include "illustration/sample_basis.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

namespace Illustration {

// The illustration's rounding rule (RoundToFen of plan/rounding.h): to the fen, an exact half
// away from zero.
double IllustrationFen(double yuan);
// The illustration's printed form of an amount: to the fen ("12345.60").
QString IllustrationMoney(double yuan);

// The three illustrative dividend rates: low, medium, high.
constexpr int kDividendScales = 3;
QString DividendScaleName(int scale);  // "低", "中", "高"

struct YearRow {
    int year = 0;                   // policy year, from 1
    int age = 0;                    // the insured's age at the end of the year
    double premium = 0.0;           // paid in the year
    double cumulativePremium = 0.0;
    double deathBenefit = 0.0;      // paid on death (not by accident alone) in the year
    double survival = 0.0;          // paid to the insured alive at the end of the year
    double cumulativeSurvival = 0.0;
    double cashValue = 0.0;         // at the end of the year, on the sample basis
    // What the year pays on each event (Death is deathBenefit) and to the insured alive at its
    // end (their sum is survival), by risk.
    std::array<double, kRiskCount> events{};
    std::array<double, kRiskCount> payments{};
    double jointDeath = 0.0;  // paid on the death of a line's joint insured
    // Participating lines: the year's dividend and the dividends to date, at each rate.
    std::array<double, kDividendScales> dividend{};
    std::array<double, kDividendScales> cumulativeDividend{};
};

struct LineIllustration {
    QString name;
    int issueAge = 0;
    int coverYears = 0;
    int payingYears = 0;
    QVector<YearRow> rows;  // one per policy year of cover
    bool estimated = false;
    bool participating = false;  // 分红型: carries dividends
    bool leftOut = false;        // keeps no flows: no figures, named in the note
    bool otherPerson = false;    // told by the ages of another person (its rows' ages are theirs)
};

struct ProtectionItem {
    Risk risk = Risk::Death;
    QString text;   // "身故 800000.00元（第2保单年度）", "医疗 每年 30000元"
};

struct PlanIllustration {
    int issueAge = 0;
    QString sex;
    QVector<YearRow> rows;             // to the end of the longest line, never past kLastAge
    QVector<LineIllustration> lines;   // in basket order
    QVector<ProtectionItem> summary;   // in the order of the risks
    bool anyEstimated = false;         // some line's flows were worked out again from its product
    bool anyParticipating = false;     // the rows carry dividends
    QStringList leftOut;               // lines without figures
    std::array<double, kDividendScales> dividendRates{};
};

// One line for an insured of this age and sex ("男"/"女"); a line covering another person
// uses that person's age.
LineIllustration IllustrateLine(const TInsuRec& line, int insuredAge, const QString& sex, const SampleBasis& basis);

PlanIllustration IllustratePlan(const Basket& basket, int insuredAge, const QString& sex, const SampleBasis& basis);

// The protection of the basket by risk, from the rows it pays.
QVector<ProtectionItem> ProtectionSummary(const Basket& basket, int insuredAge, const QString& sex = QStringLiteral("男"),
                                          const SampleBasis& basis = SampleBasis());

// The illustration rows a proposal prints: every year up to 20, then every fifth, and the last.
QVector<YearRow> RowsForPrint(const QVector<YearRow>& rows);

// The insured as the illustration names them: "被保险人：王小明　性别：男　投保年龄：35岁".
QString InsuredLine(const QString& name, const QString& sex, const QString& age);

// The note every illustration carries.
QString SampleBasisNote();
// The note of this illustration: the sample basis, lines worked out again or left out, and the
// dividends' footing where the plan has participating lines.
QString PlanNote(const PlanIllustration& plan);
// The columns of the rows as the window and the CLI print them: the eight of every plan, then
// for each dividend rate the year's dividend, the dividends to date and the death benefit with
// them (participating plans only).
constexpr int kPlainColumns = 8;  // then kDividendScales × 3 for participating plans
QStringList RowHeadings(const PlanIllustration& plan);
QStringList RowCells(const YearRow& row, const PlanIllustration& plan);
// The heading of a dividend column: "累积红利(中1.5%，非保证)".
QString DividendHeading(const QString& what, const PlanIllustration& plan, int scale);

}  // namespace Illustration
