/*
 * Turns the texts of each calculator's fields into either a result text or a CalcProblem that
 * carries the message and the control to focus. Every sheet runs its body through guardedSheet, so
 * a MoneyRangeError thrown anywhere in a calculation becomes an error box instead of leaving the
 * function. Fields are checked in a fixed order and the first failure is returned, so there is
 * only one message per press. Texts are parsed with Money::parse, nonNegative refuses values below
 * zero, and parseNumber separates a number that is too large from one that is malformed.
 */
#include "calculators/calc_sheets.h"

#include "calculators/forex.h"
#include "calculators/income_tax.h"
#include "plan/money_text.h"

#include <cmath>

namespace {
CalcOutcome prompt(const QString& text, const QString& field) { return {QString(), CalcProblem{false, text, field}}; }

CalcOutcome answer(const QString& result) { return {result, std::nullopt}; }

// Runs a calculation; a result outside the money range becomes an error box.
template <class Outcome, class Body>
Outcome guardedSheet(Body body) {
    // Outcome must be default-constructible and have a problem member, as both CalcOutcome and
    // LoanOutcome do; any other exception passes through.
    try {
        return body();
    } catch (const MoneyRangeError& e) {
        Outcome out;
        out.problem = CalcProblem{true, QString::fromUtf8(e.what()), QString()};
        return out;
    }
}

// A money text that converts and is not negative (the deposit fields only take such).
std::optional<Money> nonNegative(const QString& text) {
    const std::optional<Money> m = Money::parse(text);
    // Money() serves as zero here, so 0 is accepted and only values below it are refused.
    if (!m || *m < Money()) return std::nullopt;
    return m;
}

}  // namespace

QString TaxDefaultThreshold(CalcRules rules) {
    return rules == CalcRules::Y2002 ? QStringLiteral("800") : QString::number(kThreshold2019);
}

// Under the 2002 rules every kind deducts the threshold; under current rules only kind 0 does.
bool TaxUsesThreshold(CalcRules rules, int kind) { return rules == CalcRules::Y2002 || kind == 0; }

bool TaxUsesSpecialDeduction(CalcRules rules, int kind) {
    return rules == CalcRules::Current && (kind == 0 || kind == 1);
}

CalcOutcome TaxSheet(CalcRules rules, int kind, const QString& income, const QString& threshold,
                     const QString& specialDeduction) {
    return guardedSheet<CalcOutcome>([&] {
        // Empty text is checked first so that it gets a prompt rather than a conversion error.
        if (income.trimmed().isEmpty())
            return prompt(QStringLiteral("请输入税前收入/纯利润。"), QStringLiteral("edIncome"));
        const std::optional<Money> x = Money::parse(income);
        if (!x) {
            // A number past the money range says so rather than "not a number".
            if (parseNumber(income))
                return prompt(QStringLiteral("税前收入/纯利润太大，超出了计算范围！"), QStringLiteral("edIncome"));
            // A conversion failure of the typed number, shown like any run-time error.
            return CalcOutcome{QString(), CalcProblem{true, QStringLiteral("“%1”不是有效的数值。").arg(income), QString()}};
        }
        // The 2002 path takes the threshold as Money::parse reads it, negatives included, and has
        // no special deduction; the current path below uses nonNegative instead.
        if (rules == CalcRules::Y2002) {
            const std::optional<Money> p = Money::parse(threshold);
            if (!p) return prompt(QStringLiteral("请正确输入起征点。"), QStringLiteral("edPoint"));
            return answer(CalcTax(kind, *x, *p).text());
        }
        // Kinds that deduct no typed threshold still pass the default threshold to CalcTax2019,
        // and the deduction stays Money() unless kind 0 or 1 is chosen.
        Money p = Money::fromYuan(kThreshold2019);
        if (TaxUsesThreshold(rules, kind)) {
            const std::optional<Money> typed = nonNegative(threshold);
            if (!typed) return prompt(QStringLiteral("请正确输入起征点。"), QStringLiteral("edPoint"));
            p = *typed;
        }
        Money d;
        if (TaxUsesSpecialDeduction(rules, kind)) {
            const std::optional<Money> typed = nonNegative(specialDeduction);
            if (!typed) return prompt(QStringLiteral("请正确输入专项扣除（每月，元）。"), QStringLiteral("edDeduct"));
            d = *typed;
        }
        return answer(CalcTax2019(kind, *x, p, d).text());
    });
}

CalcOutcome SavingSheet(const SavingInputs& in) {
    return guardedSheet<CalcOutcome>([&] {
        // The rate is only validated through Money; the value used is the double of the trimmed
        // text.
        const std::optional<Money> rateMoney = nonNegative(in.rate);
        if (!rateMoney) return prompt(QStringLiteral("请输入正确的年利率！"), QStringLiteral("Erate"));
        const double rate = in.rate.trimmed().toDouble();
        const int months = SavingTermMonths(in.termCode);
        const QDateTime start(in.start, QTime(0, 0));
        // The tax box counts only under the 2002 rules, so under current rules no interest tax is
        // deducted even when it is checked.
        const bool deductTax = in.deductTax && in.rules == CalcRules::Y2002;
        if (in.solve == SavingSolve::Total) {
            const std::optional<Money> amount = nonNegative(in.amount);
            if (!amount) {
                return prompt(in.kind == DepositKind::LumpSum ? QStringLiteral("请输入正确的初期存入金额！")
                                                              : QStringLiteral("请输入正确的每月零存金额！"),
                              QStringLiteral("Eopen"));
            }
            const Money total = DepositTotal(in.kind, deductTax, start, *amount, months, rate);
            return answer(GeneralFloatText(total.toDouble()));
        }
        const std::optional<Money> wanted = nonNegative(in.total);
        if (!wanted) return prompt(QStringLiteral("请输入正确的到期本息总额！"), QStringLiteral("Eend"));
        const std::optional<Money> amount = DepositAmountFor(in.kind, deductTax, start, *wanted, months, rate);
        // Throwing routes this failure through guardedSheet's catch, which gives the same error
        // box as an overflow inside the calculation.
        if (!amount) throw MoneyRangeError();  // with a rate of zero or more only the range can stop it
        return answer(GeneralFloatText(amount->toDouble()));
    });
}

QStringList EduTermItems() { return {QStringLiteral("一年"), QStringLiteral("三年"), QStringLiteral("六年")}; }

int EduTermMonths(int position) {
    // Positions outside 0..2 give 0 months here, and EduDefaultRate gives an empty text for them.
    static const int months[] = {12, 36, 72};
    return position >= 0 && position < 3 ? months[position] : 0;
}

QString EduDefaultRate(int position) {
    static const char* rates[] = {"2.25", "2.70", "2.80"};
    return position >= 0 && position < 3 ? QString::fromLatin1(rates[position]) : QString();
}

CalcOutcome EduSheet(int termPosition, const QString& rate, const QString& monthly, const QDateTime& now) {
    return guardedSheet<CalcOutcome>([&] {
        // The rate passes if Money::parse accepts it, negatives included; the calculation uses the
        // double of the trimmed text.
        if (!Money::parse(rate)) return prompt(QStringLiteral("请输入正确的年利率！"), QStringLiteral("Erate"));
        const std::optional<Money> amount = Money::parse(monthly);
        if (!amount) return prompt(QStringLiteral("请输入正确的月存入金额！"), QStringLiteral("Eopen"));
        if (*amount < Money::fromYuan(50))
            return prompt(QStringLiteral("每月的存入金额不能少于50元！"), QStringLiteral("Eopen"));
        const int months = EduTermMonths(termPosition);
        // The product is formed in long double so that a huge amount cannot overflow the integer
        // units: 300 yuan over 72 months is 21,600 yuan, which exceeds the cap, while 250 yuan
        // gives 18,000 and passes.
        if (static_cast<long double>(amount->units()) * months > static_cast<long double>(Money::fromYuan(20000).units()))
            return prompt(QStringLiteral("本金合计的最高限额为2万元，请调整月存入金额！"), QStringLiteral("Eopen"));
        // Education savings are free of the interest tax whatever the dates.
        const Money total = InstalmentDepositTotal(false, now, *amount, months, rate.trimmed().toDouble());
        return answer(GeneralFloatText(total.toDouble()));
    });
}

CalcOutcome ForexSheet(CalcRules rules, int termPosition, const QString& rate, const QString& amount,
                       const QDate& start, bool deductTax) {
    return guardedSheet<CalcOutcome>([&] {
        if (!Money::parse(rate)) return prompt(QStringLiteral("请输入正确的年利率！"), QStringLiteral("Erate"));
        const std::optional<Money> deposit = Money::parse(amount);
        if (!deposit) return prompt(QStringLiteral("请输入正确的存入金额！"), QStringLiteral("Eopen"));
        // The deposit type only chose the default rate; the total is a deposit over the term.
        const Money total = FixedDepositTotal(deductTax && rules == CalcRules::Y2002, QDateTime(start, QTime(0, 0)), *deposit,
                                              ForexTermMonths(termPosition), rate.trimmed().toDouble());
        return answer(GeneralFloatText(total.toDouble()));
    });
}

namespace {
// One loan field: empty, malformed (or negative), too large, zero and under half a fen each have
// their own message.
struct LoanField {
    QString name;   // control
    QString label;  // as the messages name it
    // When false, both zero and an amount that rounds to zero fen are refused.
    bool zeroAllowed;
};

// The typed amount rounded once to the fen, straight from its digits: only the third decimal
// decides a rounding of halves away from zero, so the digits after it are cut first.
Money typedFen(const QString& text) {
    // " 12.3456" is trimmed and cut to "12.345", which rounds to 12.35; "0.00499" is cut to
    // "0.004", which rounds to 0. The parse result is dereferenced, so callers pass only text that
    // checkLoanMoney has already accepted.
    QString t = text.trimmed();
    const int point = t.indexOf('.');
    if (point >= 0) t.truncate(point + 4);
    return Money::parse(t)->roundedToFen();
}

std::optional<CalcProblem> checkLoanMoney(const LoanField& f, const QString& text, Money& out) {
    if (text.trimmed().isEmpty()) return CalcProblem{false, QStringLiteral("请输入%1！").arg(f.label), f.name};
    const std::optional<Money> m = nonNegative(text);
    if (!m) {
        const std::optional<double> n = parseNumber(text);
        // A positive number that parses but not as Money is taken to be past the range; negative
        // or malformed text gets the "enter a correct" message.
        if (n && *n > 0) return CalcProblem{false, QStringLiteral("%1太大，超出了计算范围！").arg(f.label), f.name};
        return CalcProblem{false, QStringLiteral("请输入正确的%1！").arg(f.label), f.name};
    }
    // Exact zero is tested before the fen test, so "0" gets the cannot-be-0 message and "0.004"
    // gets the under-0.01 one.
    if (!f.zeroAllowed && *m == Money())
        return CalcProblem{false, QStringLiteral("%1不能为0！").arg(f.label), f.name};
    // The schedule pays whole fen; an amount under half a fen would be a schedule of nothing.
    if (!f.zeroAllowed && typedFen(text) == Money())
        return CalcProblem{false, QStringLiteral("%1不能少于0.01元！").arg(f.label), f.name};
    out = *m;
    return std::nullopt;
}
}  // namespace

LoanOutcome LoanSheet(LoanSolve solve, const QString& loan, const QString& rate, const QString& term,
                      int frequency, const QString& payment, LoanMethod method) {
    return guardedSheet<LoanOutcome>([&] {
        LoanOutcome out;
        const auto refuse = [&out](const CalcProblem& p) {
            out.problem = p;
            return out;
        };
        Money loanSum, rateMoney, paySum;
        // Equal principal is refused before any field is read when anything but the payment is
        // asked for.
        if (method == LoanMethod::EqualPrincipal && solve != LoanSolve::Payment)
            return refuse({false, QStringLiteral("等额本金只能计算每期还款额！"), QString()});
        // The field being solved for is never read, so its old text cannot block the calculation.
        if (solve != LoanSolve::LoanTotal) {
            if (auto p = checkLoanMoney({QStringLiteral("edLoanSum"), QStringLiteral("贷款总额"), false}, loan, loanSum))
                return refuse(*p);
        }
        if (solve != LoanSolve::Rate) {
            if (auto p = checkLoanMoney({QStringLiteral("edRate"), QStringLiteral("年利率"), true}, rate, rateMoney))
                return refuse(*p);
        }
        const QString termName = QStringLiteral("EdTerm");
        if (term.trimmed().isEmpty()) return refuse({false, QStringLiteral("请输入贷款期限！"), termName});
        const std::optional<double> months = parseNumber(term);
        // The term must be a whole, non-negative count of months: "12.5" and "-3" get the same
        // message, and zero gets its own message next.
        if (!months || *months < 0 || *months != std::floor(*months))
            return refuse({false, QStringLiteral("请输入正确的贷款期限！"), termName});
        if (*months == 0) return refuse({false, QStringLiteral("贷款期限不能为0！"), termName});
        if (*months > kLoanMaxMonths)
            return refuse({false, QStringLiteral("贷款期限不能超过%1个月！").arg(kLoanMaxMonths), termName});
        const int perPeriod = LoanMonthsPerPeriod(frequency);
        if (perPeriod == 0) return refuse({false, QStringLiteral("请选择偿还频率！"), QStringLiteral("cbPayRate")});
        // With 3 months per period a 10-month term is refused, while 12 months gives 4 periods.
        if (int(*months) % perPeriod != 0)
            return refuse({false, QStringLiteral("贷款期限应为%1个月的整数倍！").arg(perPeriod), termName});
        const int periods = int(*months) / perPeriod;
        if (method == LoanMethod::EqualPrincipal) {
            const Money principal = typedFen(loan);
            // units() / (kScale / 100) is the loan in whole fen, compared with the number of
            // periods: 1.00 yuan over 120 periods is 100 fen, less than a fen each, and is
            // refused.
            if (principal.units() / (Money::kScale / 100) < periods)
                return refuse({false, QStringLiteral("每期偿还的本金不足0.01元，请增加贷款总额或缩短贷款期限！"),
                               QStringLiteral("edLoanSum")});
            out.schedule = EqualPrincipalSchedule(principal, rateMoney.toDouble(), periods, perPeriod);
            out.totals = LoanScheduleTotals(out.schedule);
            out.result = out.schedule.front().payment.twoDecimalsText();
            return out;
        }
        if (solve != LoanSolve::Payment) {
            if (auto p = checkLoanMoney({QStringLiteral("EdPaySum"), QStringLiteral("每期还款额"), false}, payment, paySum))
                return refuse(*p);
        }

        // Figures as typed (to the money type's four decimals) feed the formulas; the schedule pays
        // the amounts as shown, in whole fen, at the rate as shown.
        double annualRate = rateMoney.toDouble();
        // The schedule starts from the typed amounts rounded to fen, and the switch below fills in
        // the one being solved.
        Money scheduleLoan = solve == LoanSolve::LoanTotal ? Money() : typedFen(loan);
        Money schedulePayment = solve == LoanSolve::Payment ? Money() : typedFen(payment);
        switch (solve) {
        case LoanSolve::LoanTotal:
            scheduleLoan = LoanTotal(paySum, annualRate, periods, perPeriod);
            if (scheduleLoan == Money())
                return refuse({false, QStringLiteral("计算出的贷款总额不足0.01元，请增加每期还款额！"),
                               QStringLiteral("EdPaySum")});
            out.result = scheduleLoan.twoDecimalsText();
            break;
        case LoanSolve::Payment:
            schedulePayment = LoanPayment(loanSum, annualRate, periods, perPeriod);
            if (schedulePayment == Money())
                return refuse({false, QStringLiteral("计算出的每期还款额不足0.01元，请增加贷款总额或缩短贷款期限！"),
                               QStringLiteral("edLoanSum")});
            out.result = schedulePayment.twoDecimalsText();
            break;
        case LoanSolve::Rate: {
            // When no rate is returned, the message puts it down to a payment too small to repay
            // the loan.
            const std::optional<double> solved = LoanAnnualRate(loanSum, paySum, periods, perPeriod);
            if (!solved)
                return refuse({false, QStringLiteral("每期还款额不足以还清贷款总额！"), QStringLiteral("EdPaySum")});
            annualRate = *solved;  // already to four decimals, as shown
            out.result = FixedText(annualRate, 4);
            break;
        }
        }
        // Every path that reaches this line has set the result and has the solved loan, payment or
        // rate in its place for the schedule.
        out.schedule = LoanSchedule(scheduleLoan, annualRate, periods, perPeriod, schedulePayment);
        out.totals = LoanScheduleTotals(out.schedule);  // may pass the money range where no row does
        return out;
    });
}
