// The shared rules of the product pattern: keys, factors, integer percentages, text formats.
#include "plan/money_text.h"
#include "products/product_rules.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace Products;

namespace {

struct KeyCase {
    KeyRule rule;
    KeyInputs in;
    QString expected;
    KeyOptions options = {};
};

TEST(KeyRules, ComposeTheStoredKeys) {
    KeyOptions oneShot;
    oneShot.k5SingleItem = "一次交";
    KeyOptions split2;
    split2.k1AgeItemsFrom = 2;
    const KeyCase cases[] = {
        // K1: years before the split, ages after; any mode but 年交 is 趸交.
        {KeyRule::K1, {"年交", 0, "10年", "终身"}, "10年年交"},
        {KeyRule::K1, {"年交", 2, "20年", "终身"}, "20年年交"},
        {KeyRule::K1, {"年交", 3, "到55岁", "终身"}, "年交到55岁"},
        {KeyRule::K1, {"年交", 4, "到60岁", "终身"}, "年交到60岁"},
        {KeyRule::K1, {"趸交", -1, "", "终身"}, "趸交"},
        {KeyRule::K1, {"年交", 2, "到55岁", "终身"}, "年交到55岁", split2},
        {KeyRule::K1, {"", 0, "至17岁", ""}, "至17岁年交"},
        // K2/K3: the pay term keys every regular mode; 趸交 and 终身交费 key as themselves.
        {KeyRule::K2, {"半年交", 1, "20年", ""}, "20年年交"},
        {KeyRule::K2, {"月交", 0, "10年", ""}, "10年年交"},
        {KeyRule::K2, {"趸交", -1, "", ""}, "趸交"},
        {KeyRule::K3, {"终身交费", -1, "", ""}, "终身交费"},
        {KeyRule::K3, {"季交", 2, "30年", ""}, "30年年交"},
        // K4: the insurance term, not the pay term.
        {KeyRule::K4, {"年交", 0, "10年", "20年"}, "20年年交"},
        {KeyRule::K4, {"趸交", -1, "", "30年"}, "30年趸交"},
        // K5: pay term + pay mode; the single item alone.
        {KeyRule::K5, {"半年交", 1, "10年", ""}, "10年半年交", oneShot},
        {KeyRule::K5, {"一次交", -1, "", ""}, "一次交", oneShot},
        {KeyRule::K5, {"一次交", 0, "3年", ""}, "3年一次交"},
        // K6: insurance term + 趸交 or 年交.
        {KeyRule::K6, {"月交", 0, "10年", "至60岁"}, "至60岁年交"},
        {KeyRule::K6, {"趸交", -1, "", "至60岁"}, "至60岁趸交"},
        // K7: years + 年交; 交至…岁 as it stands.
        {KeyRule::K7, {"年交", 1, "10年", ""}, "10年年交"},
        {KeyRule::K7, {"月交", 5, "交至50岁", ""}, "交至50岁"},
        {KeyRule::K7, {"趸交", -1, "", ""}, "趸交"},
        // K8: the mode only.
        {KeyRule::K8, {"月交", 0, "6年", ""}, "年交"},
        {KeyRule::K8, {"趸交", -1, "", ""}, "趸交"},
        {KeyRule::InsuTerm, {"", -1, "", "10年期"}, "10年期"},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(ComposeKey(c.rule, c.in, c.options), c.expected)
            << static_cast<int>(c.rule) << " " << c.expected.toStdString();
}

TEST(FactorSets, OnlyTheOtherModesAreScaled) {
    struct Case {
        const FactorSet* set;
        QString mode;
        double factor;
    } const cases[] = {
        {&F1, "半年交", 0.52}, {&F1, "月交", 0.09},  {&F1, "季交", 1.0},    {&F1, "年交", 1.0},
        {&F2, "季交", 0.265},  {&F2, "月交", 0.09},  {&F2, "半年交", 0.52}, {&F3, "月交", 0.091},
        {&F3, "半年交", 0.52}, {&F3, "趸交", 1.0},   {&NoFactors, "月交", 1.0},
    };
    for (const Case& c : cases) EXPECT_EQ(PayModeFactor(*c.set, c.mode), c.factor) << c.mode.toStdString();
}

TEST(Percentages, DropTheRemainderEvenForEightDigitSums) {
    EXPECT_EQ(PercentOf(12345, 30), 3703);
    EXPECT_EQ(PercentOf(10001, 10), 1000);
    EXPECT_EQ(PercentOf(99999999, 150), 149999998);  // beyond 32 bits on the way
    EXPECT_EQ(PercentOf(0, 50), 0);
}

TEST(BenefitFormats, IntegersAndTwoDecimals) {
    EXPECT_EQ(FormatText("身故保障%d元", {100000}), "身故保障100000元");
    EXPECT_EQ(FormatText("%f元+所交保费", {1234.5}), "1234.50元+所交保费");
    EXPECT_EQ(FormatText("疾病身故保险金%0.2f元(一年内)", {10000.0 + 123.456}), "疾病身故保险金10123.46元(一年内)");
    EXPECT_EQ(FormatText("满期生存金%s。", {QString("3003.00元/年")}), "满期生存金3003.00元/年。");
    EXPECT_EQ(FormatText("按90%%给付，最高%d元", {5000}), "按90%给付，最高5000元");
    EXPECT_EQ(Li("身故保障100000元") + Li("红利"), "<li>身故保障100000元</li><li>红利</li>");
    // A declaration that hands the wrong kind or count of arguments is caught, not printed.
    EXPECT_THROW(FormatText("%d元", {1.5}), std::invalid_argument);
    EXPECT_THROW(FormatText("%d—%d元", {1}), std::invalid_argument);
    EXPECT_THROW(FormatText("%d元", {1, 2}), std::invalid_argument);
}

TEST(AmountTexts, OneRoundingForEveryFixedForm) {
    // Exact binary halves go away from zero in every form; others round to the nearest.
    struct Case {
        double value;
        int decimals;
        const char* text;
    } const cases[] = {
        {301.125, 2, "301.13"}, {40096.5, 0, "40097"}, {-301.125, 2, "-301.13"}, {2.675, 2, "2.67"},
        {0.285, 2, "0.28"},     {1234.5, 2, "1234.50"}, {0.0, 2, "0.00"},       {99999999.995, 2, "100000000.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(FixedText(c.value, c.decimals), c.text) << c.value;
    EXPECT_EQ(TwoDecimalsText(301.125), FormatText("%0.2f", {301.125}));
    EXPECT_EQ(FormatText("身故保险金%f元", {0.125}), "身故保险金0.13元");
}

TEST(TypedAmounts, WholeNumbersOfTheIntegerRangeOnly) {
    EXPECT_EQ(ParseInteger("100000"), 100000);
    EXPECT_EQ(ParseInteger("0"), 0);
    EXPECT_EQ(ParseInteger("2147483647"), 2147483647);
    for (const char* bad : {"", "12a", "1.5", "2147483648", " 12"}) EXPECT_FALSE(ParseInteger(bad)) << bad;
    EXPECT_EQ(RefusalText(45, "20年年交"), "45岁不能20年年交");
}

TEST(TypedAmounts, MoneyIsReadToTheFenAndNeverLosesItsPoint) {
    const std::pair<const char*, qint64> good[] = {{"3095.1", 309510}, {"3095.10", 309510}, {"3095", 309500},
                                                   {"3095.", 309500},  {".5", 50},          {"0.05", 5},
                                                   {"0", 0},           {"12345678", 1234567800}};
    for (const auto& [text, fen] : good) EXPECT_EQ(ParseFen(text), fen) << text;
    for (const char* bad : {"", ".", "3095.123", "30a5", "1.2.3", "-5", "+5", " 5", "1,5", "2147483648"})
        EXPECT_FALSE(ParseFen(bad)) << bad;
    EXPECT_EQ(MoneyError("30a5"), "“30a5”不是有效的金额(最多两位小数)。");
}

}  // namespace
