#include "calculators/income_tax.h"

#include <gtest/gtest.h>

namespace {
Money yuan(const char* text) { return *Money::parse(QString::fromLatin1(text)); }
}  // namespace

TEST(IncomeTax, EveryKindAtItsBoundaries) {
    struct Case {
        int kind;
        const char* income;
        const char* threshold;
        const char* tax;
    } cases[] = {
        // wages: taxable = income - threshold; limits are inclusive
        {0, "1300", "800", "25"},
        {0, "2800", "800", "175"},
        {0, "2800.01", "800", "175.0015"},
        {0, "3000", "800", "205"},
        {0, "120000", "800", "38265"},
        {0, "100800", "800", "29625"},      // 100000 exactly: row 8
        {0, "500", "800", "0"},             // below the threshold: never negative
        {0, "3000", "1600", "115"},         // the threshold field is used
        // foreigners: 4000 deducted whatever the threshold
        {1, "5000", "800", "75"},
        {1, "5000", "2000", "75"},
        {1, "4000", "800", "0"},
        // business and contracting: the income itself
        {2, "60000", "800", "14250"},
        {2, "5000", "800", "250"},
        {2, "50000", "800", "10750"},
        {2, "50000.01", "800", "10750.0035"},
        {3, "10000", "9999", "750"},
        // labour remuneration: 4000 takes the threshold; above, 80 % taxable in its bands
        {4, "3000", "800", "440"},
        {4, "4000", "800", "640"},
        {4, "4000.01", "800", "640.0016"},
        {4, "10000", "800", "1600"},
        {4, "25000", "800", "4000"},        // taxable 20000: still the flat 20 %
        {4, "25000.01", "800", "4000.0024"},
        {4, "62500", "800", "13000"},       // taxable 50000: 30 % less 2000
        {4, "62500.01", "800", "13000.0032"},
        {4, "100000", "800", "25000"},      // taxable 80000: 40 % less 7000
        // author's remuneration: 30 % off the flat rate
        {5, "10000", "800", "1120"},
        {5, "4000", "800", "448"},
        {5, "4000.01", "800", "448.0011"},
        // royalties, leasing
        {6, "4000", "800", "640"},
        {6, "10000", "800", "1600"},
        {8, "4000.01", "800", "640.0016"},
        {8, "700", "800", "0"},
        // the whole income at 20 %
        {7, "1000", "800", "200"},
        {7, "1000", "5000", "200"},
        {9, "12345.67", "800", "2469.134"},
        {10, "0.01", "800", "0.002"},
        // outside the list
        {11, "1000", "800", "0"},
        {-1, "1000", "800", "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CalcTax(c.kind, yuan(c.income), yuan(c.threshold)).text(), QString::fromLatin1(c.tax))
            << "kind " << c.kind << " income " << c.income;
    }
}

TEST(IncomeTax, TablesEndWithTheOpenTopBracket) {
    for (const auto* table : {&WageBrackets(), &BusinessBrackets(), &LabourBrackets()}) {
        ASSERT_GE(table->size(), 2u);
        EXPECT_EQ(table->back().Limit, (*table)[table->size() - 2].Limit);
    }
    EXPECT_EQ(WageBrackets().size(), 9u);
    EXPECT_EQ(BusinessBrackets().size(), 5u);
    EXPECT_EQ(TaxKindItems().size(), 11);
}

// The 2019 law, monthly wages above a 5000 threshold less the special deductions, at each
// bracket's edge and just past it.
TEST(IncomeTax2019, WagesBusinessAndTheUnchangedKinds) {
    struct Case {
        int kind;
        const char* income;
        const char* threshold;
        const char* deduction;
        const char* tax;
    } cases[] = {
        {0, "5000", "5000", "0", "0"},
        {0, "8000", "5000", "0", "90"},             // 3000: 3 %
        {0, "8000.01", "5000", "0", "90.001"},      // 10 % less 210
        {0, "17000", "5000", "0", "990"},           // 12000
        {0, "30000", "5000", "0", "3590"},          // 25000: 20 % less 1410
        {0, "40000", "5000", "0", "6090"},          // 35000: 25 % less 2660
        {0, "60000", "5000", "0", "12090"},         // 55000: 30 % less 4410
        {0, "85000", "5000", "0", "20840"},         // 80000: 35 % less 7160
        {0, "105000", "5000", "0", "29840"},        // 100000: 45 % less 15160
        {0, "20000", "5000", "3000", "990"},        // special deductions come off before the rate
        {0, "6000", "5000", "2000", "0"},           // deductions beyond the income: never negative
        {0, "9000", "6000", "0", "90"},             // the typed threshold counts
        {1, "10000", "800", "0", "290"},            // foreigners: the law's 5000, not the field
        {1, "10000", "800", "1000", "190"},
        {2, "30000", "5000", "0", "1500"},          // business: 5 % to 35 % over the year
        {2, "100000", "5000", "0", "9500"},
        {3, "600000", "5000", "0", "144500"},
        {4, "3000", "5000", "0", "440"},            // labour: still 800 off below 4000, not the threshold
        {4, "62500", "5000", "0", "13000"},
        {5, "10000", "5000", "0", "1120"},
        {7, "1000", "5000", "0", "200"},
        {11, "1000", "5000", "0", "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CalcTax2019(c.kind, yuan(c.income), yuan(c.threshold), yuan(c.deduction)).text(),
                  QString::fromLatin1(c.tax))
            << "kind " << c.kind << " income " << c.income << " deduction " << c.deduction;
    }
}

// A quick deduction that does not match its rate makes the tax jump at the bracket's edge.
TEST(IncomeTax2019, QuickDeductionsJoinTheBrackets) {
    for (const auto* table : {&WageBrackets2019(), &BusinessBrackets2019()}) {
        ASSERT_GE(table->size(), 2u);
        EXPECT_EQ(table->back().Limit, (*table)[table->size() - 2].Limit);
        for (size_t i = 0; i + 1 < table->size(); ++i) {
            const TaxBracket& next = (*table)[i + 1];
            const long double byNext = static_cast<long double>((*table)[i].Limit.units()) *
                                           next.RatePercent.units() / Money::kScale / 100 -
                                       next.QuickDeduction.units();
            EXPECT_EQ(BracketTax(*table, (*table)[i].Limit), byNext) << "limit " << (*table)[i].Limit.text().toStdString();
        }
    }
}
