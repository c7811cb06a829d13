// tovanel-cli calc: the five calculators' "计算" without windows, JSON out.
#include "calculators/calc_sheets.h"
#include "calculators/forex.h"
#include "calculators/income_tax.h"
#include "cli/commands.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

extern const char* const kCalcUsage =
    "calc tax --kind K --income X [--threshold P] [--deduction D] | "
    "calc saving --kind 整存整取|零存整取 --solve total|amount --term ITEM [--rate R] (--amount X | --total Y) "
    "[--start YYYY-MM-DD] [--tax true|false] | "
    "calc edu --term 一年|三年|六年 [--rate R] --monthly X | "
    "calc forex --currency ITEM --type 活期|定期 --term ITEM [--rate R] --amount X [--start YYYY-MM-DD] "
    "[--tax true|false] | "
    "calc loan --solve loan|payment|rate --term M --frequency ITEM [--loan X] [--rate R] [--payment P] "
    "[--method equal-payment|equal-principal] [--schedule]; "
    "every calculator takes [--rules current|2002]: current (the default) is the 2019 income tax "
    "(threshold 5000, --deduction the monthly special deductions) and no interest tax; 2002 is the "
    "800 threshold and the 20% interest tax (--tax, default true). "
    "--method equal-principal (等额本金) takes --solve payment: result is the first payment, with "
    "last_payment and total_interest";

namespace {

struct UsageError {
    QString text;
};

// Position of the option's value in the list of items (the first item when absent and allowed).
int itemOption(const QStringList& args, const QString& name, const QStringList& items, bool required = true) {
    if (!Cli::hasOption(args, name)) {
        if (required) throw UsageError{QStringLiteral("%1 is required (%2)").arg(name, items.join('|'))};
        return 0;
    }
    const int i = items.indexOf(Cli::option(args, name));
    if (i < 0) throw UsageError{QStringLiteral("%1 must be one of %2").arg(name, items.join('|'))};
    return i;
}

bool boolOption(const QStringList& args, const QString& name, bool fallback) {
    if (!Cli::hasOption(args, name)) return fallback;
    const QString v = Cli::option(args, name);
    if (v == QLatin1String("true")) return true;
    if (v == QLatin1String("false")) return false;
    throw UsageError{QStringLiteral("%1 must be true or false").arg(name)};
}

QDate dateOption(const QStringList& args, const QString& name) {
    if (!Cli::hasOption(args, name)) return QDate::currentDate();
    const QDate d = QDate::fromString(Cli::option(args, name), Qt::ISODate);
    if (!d.isValid()) throw UsageError{QStringLiteral("%1 must be a date YYYY-MM-DD").arg(name)};
    return d;
}

CalcRules rulesOption(const QStringList& args) {
    return itemOption(args, "--rules", {QStringLiteral("current"), QStringLiteral("2002")}, false) == 0
               ? CalcRules::Current
               : CalcRules::Y2002;
}

// The interest tax is a 2002 rule: asking for it under today's rules is a mistake, not a no-op.
bool interestTaxOption(const QStringList& args, CalcRules rules) {
    const bool tax = boolOption(args, "--tax", rules == CalcRules::Y2002);
    if (tax && rules == CalcRules::Current)
        throw UsageError{QStringLiteral("--tax true needs --rules 2002 (no interest tax since 2008-10-09)")};
    return tax;
}

int print(const CalcOutcome& out, const QJsonObject& extra = QJsonObject()) {
    QJsonObject o;
    if (out.ok()) {
        o.insert(QStringLiteral("result"), out.result);
        for (auto it = extra.begin(); it != extra.end(); ++it) o.insert(it.key(), it.value());
        Cli::printJson(o);
        return 0;
    }
    QJsonObject m{{QStringLiteral("title"), out.problem->error ? QStringLiteral("错误") : QStringLiteral("提示")},
                  {QStringLiteral("text"), out.problem->text}};
    if (!out.problem->field.isEmpty()) m.insert(QStringLiteral("field"), out.problem->field);
    o.insert(QStringLiteral("message"), m);
    Cli::printJson(o);
    return 1;
}

int runTax(const QStringList& args) {
    bool ok = false;
    const int kind = Cli::option(args, "--kind").toInt(&ok);
    // The window offers eleven kinds; any other number would be taxed as 0.
    if (!ok || kind < 0 || kind > 10) throw UsageError{QStringLiteral("--kind must be a number 0..10")};
    const CalcRules rules = rulesOption(args);
    if (rules == CalcRules::Y2002 && Cli::hasOption(args, "--deduction"))
        throw UsageError{QStringLiteral("--deduction needs the current rules; 2002 has no special deductions")};
    return print(TaxSheet(rules, kind, Cli::option(args, "--income"),
                          Cli::option(args, "--threshold", TaxDefaultThreshold(rules)),
                          Cli::option(args, "--deduction", "0")));
}

int runSaving(const QStringList& args) {
    SavingInputs in;
    in.rules = rulesOption(args);
    in.kind = itemOption(args, "--kind", {QStringLiteral("整存整取"), QStringLiteral("零存整取")}) == 0
                  ? DepositKind::LumpSum
                  : DepositKind::Instalment;
    in.solve = itemOption(args, "--solve", {QStringLiteral("total"), QStringLiteral("amount")}) == 0
                   ? SavingSolve::Total
                   : SavingSolve::Amount;
    const int position = itemOption(args, "--term", SavingTermItems(in.kind));
    in.termCode = SavingTermCode(in.kind, position);
    in.rate = Cli::option(args, "--rate", SavingDefaultRate(position));
    in.amount = Cli::option(args, "--amount", "0.00");
    in.total = Cli::option(args, "--total", "0.00");
    in.start = dateOption(args, "--start");
    in.deductTax = interestTaxOption(args, in.rules);
    return print(SavingSheet(in));
}

int runEdu(const QStringList& args) {
    rulesOption(args);  // education savings were tax-free under both
    const int position = itemOption(args, "--term", EduTermItems());
    return print(EduSheet(position, Cli::option(args, "--rate", EduDefaultRate(position)),
                          Cli::option(args, "--monthly", "0"), QDateTime::currentDateTime()));
}

int runForex(const QStringList& args) {
    const int currency = itemOption(args, "--currency", ForexCurrencyItems());
    const int type = itemOption(args, "--type", ForexTypeItems());
    const int term = itemOption(args, "--term", ForexTermItems());
    const QString rate = Cli::option(args, "--rate", LookupForexRate(currency, type, term));
    const CalcRules rules = rulesOption(args);
    return print(ForexSheet(rules, term, rate, Cli::option(args, "--amount", "0"), dateOption(args, "--start"),
                            interestTaxOption(args, rules)));
}

int runLoan(const QStringList& args) {
    const int solve = itemOption(args, "--solve", {QStringLiteral("loan"), QStringLiteral("payment"), QStringLiteral("rate")});
    const LoanSolve s = solve == 0 ? LoanSolve::LoanTotal : solve == 1 ? LoanSolve::Payment : LoanSolve::Rate;
    const int frequency = itemOption(args, "--frequency", LoanFrequencyItems(), false);
    rulesOption(args);  // the loan formulas are the same under both
    const LoanMethod method =
        itemOption(args, "--method", {QStringLiteral("equal-payment"), QStringLiteral("equal-principal")}, false) == 0
            ? LoanMethod::EqualPayment
            : LoanMethod::EqualPrincipal;
    if (method == LoanMethod::EqualPrincipal && s != LoanSolve::Payment)
        throw UsageError{QStringLiteral("--method equal-principal computes only --solve payment")};
    const LoanOutcome out = LoanSheet(s, Cli::option(args, "--loan"), Cli::option(args, "--rate"),
                                      Cli::option(args, "--term"), frequency, Cli::option(args, "--payment"), method);
    QJsonObject extra;
    if (out.ok() && method == LoanMethod::EqualPrincipal) {
        extra.insert("last_payment", out.schedule.back().payment.twoDecimalsText());
        extra.insert("total_interest", out.totals.interest.twoDecimalsText());
    }
    if (!out.ok() || !Cli::hasOption(args, "--schedule")) return print(out, extra);
    QJsonArray rows;
    for (const LoanScheduleRow& r : out.schedule) {
        rows.append(QJsonObject{{"period", r.period},
                                {"payment", r.payment.twoDecimalsText()},
                                {"interest", r.interest.twoDecimalsText()},
                                {"principal", r.principal.twoDecimalsText()},
                                {"balance", r.balance.twoDecimalsText()}});
    }
    const LoanTotals& t = out.totals;
    extra.insert("schedule", rows);
    extra.insert("totals", QJsonObject{{"payment", t.paid.twoDecimalsText()},
                                       {"interest", t.interest.twoDecimalsText()},
                                       {"principal", t.principal.twoDecimalsText()}});
    return print(out, extra);
}

}  // namespace

int runCalc(const QStringList& args) {
    if (args.isEmpty()) return Cli::fail(QStringLiteral("usage: %1").arg(QString::fromUtf8(kCalcUsage)), 2);
    const QString which = args.first();
    const QStringList rest = args.mid(1);
    static const QHash<QString, Cli::Accepted> accepted = {
        {"tax", {{"--kind", "--income", "--threshold", "--deduction", "--rules"}}},
        {"saving", {{"--kind", "--solve", "--term", "--rate", "--amount", "--total", "--start", "--tax", "--rules"}}},
        {"edu", {{"--term", "--rate", "--monthly", "--rules"}}},
        {"forex", {{"--currency", "--type", "--term", "--rate", "--amount", "--start", "--tax", "--rules"}}},
        {"loan", {{"--solve", "--term", "--frequency", "--loan", "--rate", "--payment", "--method", "--rules"},
                  {"--schedule"}}},
    };
    if (accepted.contains(which)) {
        const QString wrong = Cli::unexpectedArgument(rest, accepted.value(which));
        if (!wrong.isEmpty()) return Cli::fail(QStringLiteral("calc %1: %2").arg(which, wrong), 2);
    }
    try {
        if (which == QLatin1String("tax")) return runTax(rest);
        if (which == QLatin1String("saving")) return runSaving(rest);
        if (which == QLatin1String("edu")) return runEdu(rest);
        if (which == QLatin1String("forex")) return runForex(rest);
        if (which == QLatin1String("loan")) return runLoan(rest);
    } catch (const UsageError& e) {
        return Cli::fail(e.text, 2);
    }
    return Cli::fail(QStringLiteral("unknown calculator \"%1\"; usage: %2").arg(which, QString::fromUtf8(kCalcUsage)), 2);
}
