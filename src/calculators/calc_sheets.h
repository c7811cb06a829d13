#pragma once
// What each calculator's "计算" does with the texts of its fields: either the text for the
// computed field or the message the window shows, with the field that gets the focus.
// The windows and tovanel-cli share these, so both give the same figures and messages.
#include "calculators/calc_rules.h"
#include "calculators/deposit.h"
#include "calculators/loan.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

struct CalcProblem {
    bool error = false;  // an "错误" box (a conversion failure) instead of a "提示" prompt
    QString text;
    QString field;       // object name of the control to focus; empty for none
};

struct CalcOutcome {
    QString result;
    std::optional<CalcProblem> problem;
    bool ok() const { return !problem.has_value(); }
};

// Income tax: kind 0..10, income, threshold and the monthly special deductions as typed; the
// 2002 rules know no special deductions and ignore them.
CalcOutcome TaxSheet(CalcRules rules, int kind, const QString& income, const QString& threshold,
                     const QString& specialDeduction = QStringLiteral("0"));
// The threshold the window and tovanel-cli start from under the rules.
QString TaxDefaultThreshold(CalcRules rules);
// Whether the kind deducts the typed threshold, and the special deductions, under the rules.
bool TaxUsesThreshold(CalcRules rules, int kind);
bool TaxUsesSpecialDeduction(CalcRules rules, int kind);

// What the savings window computes: the maturity total, or the amount to deposit for one.
enum class SavingSolve { Total, Amount };

struct SavingInputs {
    CalcRules rules = CalcRules::Current;  // no interest tax since 2008-10-09: deductTax counts only for 2002
    DepositKind kind = DepositKind::LumpSum;
    SavingSolve solve = SavingSolve::Total;
    int termCode = 1;
    QString rate;
    QString amount;          // Eopen: the initial or monthly amount
    QString total;           // Eend: the wanted maturity total
    QDate start;
    bool deductTax = true;
};
CalcOutcome SavingSheet(const SavingInputs& in);

// Education savings: term position 0..2 ("一年", "三年", "六年"), tax-free.
int EduTermMonths(int position);
QString EduDefaultRate(int position);
QStringList EduTermItems();
CalcOutcome EduSheet(int termPosition, const QString& rate, const QString& monthly, const QDateTime& now);

// Foreign-currency deposit over the term at this position of the term list; deductTax counts
// only under the 2002 rules.
CalcOutcome ForexSheet(CalcRules rules, int termPosition, const QString& rate, const QString& amount, const QDate& start,
                       bool deductTax);

enum class LoanSolve { LoanTotal, Payment, Rate };

struct LoanOutcome : CalcOutcome {
    std::vector<LoanScheduleRow> schedule;
    LoanTotals totals;  // of the schedule's rows
};

// Longest term the loan calculator takes, in months (a century).
constexpr int kLoanMaxMonths = 1200;

// The loan: the field named by solve is computed from the others (its own text is ignored).
// Equal principal computes only the payment: the first period's, the result; the last one
// and the interest are in the schedule.
LoanOutcome LoanSheet(LoanSolve solve, const QString& loan, const QString& rate, const QString& term,
                      int frequency, const QString& payment, LoanMethod method = LoanMethod::EqualPayment);
