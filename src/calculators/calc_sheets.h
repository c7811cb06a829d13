#pragma once
// What each calculator's "计算" does with the texts of its fields: either the text for the
// computed field or the message the window shows, with the field that gets the focus.
// The windows and tovanel-cli share these, so both give the same figures and messages.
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

// Income tax: kind 0..10, income and threshold as typed.
CalcOutcome TaxSheet(int kind, const QString& income, const QString& threshold);

// What the savings window computes: the maturity total, or the amount to deposit for one.
enum class SavingSolve { Total, Amount };

struct SavingInputs {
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

// Foreign-currency deposit over the term at this position of the term list.
CalcOutcome ForexSheet(int termPosition, const QString& rate, const QString& amount, const QDate& start,
                       bool deductTax);

enum class LoanSolve { LoanTotal, Payment, Rate };

struct LoanOutcome : CalcOutcome {
    std::vector<LoanScheduleRow> schedule;
    LoanTotals totals;  // of the schedule's rows
};

// Longest term the loan calculator takes, in months (a century).
constexpr int kLoanMaxMonths = 1200;

// The loan: the field named by solve is computed from the others (its own text is ignored).
LoanOutcome LoanSheet(LoanSolve solve, const QString& loan, const QString& rate, const QString& term,
                      int frequency, const QString& payment);
