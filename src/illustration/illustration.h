#pragma once
// The benefit illustration of a plan: per policy year the premiums, the death benefit, the
// survival payments and an illustrative cash value; and a protection summary by risk.
// Cash values come from the sample basis: sample data, like the sample rates, and marked so.
#include "illustration/cash_flows.h"
#include "illustration/sample_basis.h"

#include <QString>
#include <QVector>

namespace Illustration {

struct YearRow {
    int year = 0;                   // policy year, from 1
    int age = 0;                    // the insured's age at the end of the year
    double premium = 0.0;           // paid in the year
    double cumulativePremium = 0.0;
    double deathBenefit = 0.0;      // paid on death (not by accident alone) in the year
    double survival = 0.0;          // paid to the insured alive at the end of the year
    double cumulativeSurvival = 0.0;
    double cashValue = 0.0;         // at the end of the year, on the sample basis
};

struct LineIllustration {
    QString name;
    int issueAge = 0;
    int coverYears = 0;
    int payingYears = 0;
    QVector<YearRow> rows;  // one per policy year of cover
    bool estimated = false;
};

struct ProtectionItem {
    Risk risk = Risk::Death;
    QString text;   // "身故 800000元", "医疗 每年 30000元"
};

struct PlanIllustration {
    int issueAge = 0;
    QString sex;
    QVector<YearRow> rows;             // to the end of the longest line, never past kLastAge
    QVector<LineIllustration> lines;   // in basket order
    QVector<ProtectionItem> summary;   // in the order of the risks
    bool anyEstimated = false;         // some line was read from its printed texts
};

// One line for an insured of this age and sex ("男"/"女"); a line covering another person
// uses that person's age.
LineIllustration IllustrateLine(const TInsuRec& line, int insuredAge, const QString& sex, const SampleBasis& basis);

PlanIllustration IllustratePlan(const Basket& basket, int insuredAge, const QString& sex, const SampleBasis& basis);

// The protection of the basket by risk, from each line's first policy year.
QVector<ProtectionItem> ProtectionSummary(const Basket& basket, int insuredAge);

// The illustration rows a proposal prints: every year up to 20, then every fifth, and the last.
QVector<YearRow> RowsForPrint(const QVector<YearRow>& rows);

// The insured as the illustration names them: "被保险人：王小明　性别：男　投保年龄：35岁".
QString InsuredLine(const QString& name, const QString& sex, const QString& age);

// The note every illustration carries.
QString SampleBasisNote();

}  // namespace Illustration
