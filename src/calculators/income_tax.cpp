/*
 * Computes personal income tax under the 2002 rules and under the 2019 law. The bracket tables are
 * built once as static vectors of Money rows. BracketTax picks a row and returns an unrounded
 * count of ten-thousandths. CalcTax and CalcTax2019 choose a table or a flat formula by kind,
 * store the result once into Money and raise a negative result to zero. CalcTax2019 hands every
 * kind except 0 to 3 to CalcTax with an 800 yuan threshold.
 */
#include "calculators/income_tax.h"

namespace {
// The rate is kept as a Money of that many yuan, so BracketTax divides its units by kScale again.
TaxBracket row(qint64 limit, qint64 rate, qint64 deduction) {
    return {Money::fromYuan(limit), Money::fromYuan(rate), Money::fromYuan(deduction)};
}

// Income above this takes 20 % off before the rate; at or below it the threshold is deducted.
constexpr qint64 kFlatDeductionAbove = 4000;
// Foreign and expatriate wages deduct this fixed amount instead of the threshold.
constexpr qint64 kForeignerDeduction = 4000;

// a x percent / 100 in ten-thousandths, kept unrounded for the single store at the end.
long double percentOf(long double units, int percent) { return units * percent / 100; }
}  // namespace

const std::vector<TaxBracket>& WageBrackets() {
    static const std::vector<TaxBracket> t = {
        row(500, 5, 0),         row(2000, 10, 25),      row(5000, 15, 125),
        row(20000, 20, 375),    row(40000, 25, 1375),   row(60000, 30, 3375),
        row(80000, 35, 6375),   row(100000, 40, 10375), row(100000, 45, 15375)};
    return t;
}

const std::vector<TaxBracket>& BusinessBrackets() {
    static const std::vector<TaxBracket> t = {row(5000, 5, 0), row(10000, 10, 250), row(30000, 20, 1250),
                                              row(50000, 30, 4250), row(50000, 35, 6750)};
    return t;
}

const std::vector<TaxBracket>& LabourBrackets() {
    static const std::vector<TaxBracket> t = {row(20000, 20, 0), row(50000, 30, 2000), row(50000, 40, 7000)};
    return t;
}

const std::vector<TaxBracket>& WageBrackets2019() {
    static const std::vector<TaxBracket> t = {
        row(3000, 3, 0),      row(12000, 10, 210),  row(25000, 20, 1410), row(35000, 25, 2660),
        row(55000, 30, 4410), row(80000, 35, 7160), row(80000, 45, 15160)};
    return t;
}

const std::vector<TaxBracket>& BusinessBrackets2019() {
    static const std::vector<TaxBracket> t = {row(30000, 5, 0),       row(90000, 10, 1500),
                                              row(300000, 20, 10500), row(500000, 30, 40500),
                                              row(500000, 35, 65500)};
    return t;
}

QStringList TaxKindItems() {
    return {QStringLiteral("月工资/薪金所得(普通劳动者)"),
            QStringLiteral("月工资/薪金所得(外籍人员、驻外人员)"),
            QStringLiteral("个体工商户生产、经营所得(年度)"),
            QStringLiteral("对企事业单位的承包经营、承租经营所得"),
            QStringLiteral("劳务报酬所得"),
            QStringLiteral("稿酬所得"),
            QStringLiteral("特许权使用费所得"),
            QStringLiteral("利息、股息、红利所得"),
            QStringLiteral("财产租赁所得"),
            QStringLiteral("财产转让所得"),
            QStringLiteral("偶然所得、其他所得")};
}

long double BracketTax(const std::vector<TaxBracket>& table, Money amount) {
    // The last row is the fallback. Because it repeats the limit before it, the loop stops at an
    // earlier row first, so the last row is used only above every limit.
    const TaxBracket* chosen = &table.back();
    for (const TaxBracket& b : table) {
        if (b.Limit >= amount) {
            chosen = &b;
            break;
        }
    }
    // Rate and deduction are whole money values; work in ten-thousandths of a yuan.
    return static_cast<long double>(amount.units()) * chosen->RatePercent.units() / Money::kScale / 100 -
           chosen->QuickDeduction.units();
}

Money CalcTax(int kind, Money income, Money threshold) {
    const Money above = Money::fromYuan(kFlatDeductionAbove);
    const long double x = income.units();
    // Used by the flat kinds when the income is 4000 or less.
    const long double afterThreshold = (income - threshold).units();
    long double tax = 0;  // in ten-thousandths
    switch (kind) {
    // An income below the threshold lands in the first row with a negative amount. The clamp at
    // the end turns the result into zero.
    case 0: tax = BracketTax(WageBrackets(), income - threshold); break;
    case 1: tax = BracketTax(WageBrackets(), income - Money::fromYuan(kForeignerDeduction)); break;
    case 2:
    case 3: tax = BracketTax(BusinessBrackets(), income); break;
    case 4:
        // Above 4000 the bands apply to 80 % of the income: 30000 gives 24000, at 30 % less 2000
        // that is 5200. At 4000 or less it is 20 % of the income less the threshold.
        tax = income > above ? BracketTax(LabourBrackets(), Money::fromUnitsValue(percentOf(x, 80)))
                             : percentOf(afterThreshold, 20);
        break;
    case 5:
        // 70 % of the 20 % tax, 14 % of the taxable amount in all.
        tax = percentOf(percentOf(income > above ? percentOf(x, 80) : afterThreshold, 20), 70);
        break;
    case 6:
    case 8: tax = percentOf(income > above ? percentOf(x, 80) : afterThreshold, 20); break;
    case 7:
    case 9:
    // 20 % of the whole income, with no deduction.
    case 10: tax = percentOf(x, 20); break;
    // An unknown kind returns zero before any rounding.
    default: return Money();
    }
    const Money stored = Money::fromUnitsValue(tax);
    // The single rounding store, then the clamp at zero.
    return stored < Money() ? Money() : stored;
}

Money CalcTax2019(int kind, Money income, Money threshold, Money specialDeduction) {
    long double tax = 0;  // in ten-thousandths
    switch (kind) {
    // For example, 10000 less a 5000 threshold and 2000 of special deductions leaves 3000. That is
    // in the 3 % row, so the tax is 90.
    case 0: tax = BracketTax(WageBrackets2019(), income - threshold - specialDeduction); break;
    case 1:
        tax = BracketTax(WageBrackets2019(), income - Money::fromYuan(kThreshold2019) - specialDeduction);
        break;
    case 2:
    case 3: tax = BracketTax(BusinessBrackets2019(), income); break;
    default:
        // Withholding on the other kinds kept its 800 yuan, 20 % and the labour surcharge bands.
        return CalcTax(kind, income, Money::fromYuan(800));
    }
    const Money stored = Money::fromUnitsValue(tax);
    return stored < Money() ? Money() : stored;
}
