// The stages of the OK pattern on small declarations priced by constants: checks in their
// order, the quantity, a rate override, a preset typed rate, a payout link and the lines that
// follow the product's own line.
#include "products/kit.h"
#include "products_test_support.h"

#include <gtest/gtest.h>

using namespace Products;

namespace {

// Builds a company-9 declaration priced by a constant: 2.5 per thousand of the amount for 年交 and 0
// for 趸交. Its K2 key rule gives keys such as "10年年交", so 10000 at the default 10-year term costs
// 2.5 × 10000 / 1000 = 25.
ProductDecl fixture() {
    ProductDecl d = Product(9, "TfixtureFm", {"样例"}, "样例保险");
    d.controls = {PayMethodCombo({"年交", "趸交"}), PayTermCombo({"10年", "20年"}), AmountEdit()};
    d.singlePremiumSwitch = true;
    d.keyRule = KeyRule::K2;
    d.source = RateSource::Constant;
    // A zero rate is a refusal, not a free line: with 趸交 at age 30 the message is "30岁不能趸交", both
    // for OK and for the payout link below.
    d.constantRate = [](const ProductSession& s) { return s.text("cbPayMethod") == "趸交" ? 0.0 : 2.5; };
    d.premium = FeeTimesAOver(1000);
    d.benefits = {ItemA("身故保险金%d元")};
    return d;
}

// Checks run in declared order and the first failing one ends OK. Only when every check passes
// does the empty amount get its prompt.
TEST(PatternStages, ChecksRunInTheirOrderBeforeTheQuantity) {
    ProductDecl d = fixture();
    d.checks = {SexIs("女", "该险种只限女性投保！"), AgeBetween(18, 50, "年龄超出(18-50岁)。"),
                [](const ProductSession& s) -> std::optional<Message> {
                    // Age plus the pay term's leading number must stay within 60: 45 + 20 = 65 is
                    // refused, while 45 + 10 = 55 passes on to the quantity.
                    if (s.insuredAge() + LeadingNumber(s.text("cbPayTerm")) > 60) return ErrorMessage("交费期满不能超过60岁。");
                    return std::nullopt;
                }};
    struct Case {
        int age;
        const char* sex;
        const char* payTerm;
        // For the nullptr rows the expected text is the amount prompt, and its kind is Prompt
        // rather than Error.
        const char* message;  // nullptr: the empty amount is asked for next
    } const cases[] = {
        {10, "男", "10年", "该险种只限女性投保！"},  // sex before age
        {10, "女", "10年", "年龄超出(18-50岁)。"},
        {45, "女", "20年", "交费期满不能超过60岁。"},
        {45, "女", "10年", nullptr},
    };
    for (const Case& c : cases) {
        ProductSession s(d, c.age, c.sex, 9);
        Enter(s, {{"cbPayTerm", c.payTerm}});
        const Outcome out = s.ok();
        ASSERT_TRUE(out.message);
        EXPECT_EQ(out.message->text, c.message ? QString(c.message) : QString("请输入保额！")) << c.age << c.sex;
        EXPECT_EQ(out.message->kind, c.message ? Message::Kind::Error : Message::Kind::Prompt);
    }
}

// The fixture with its amount in yuan and fen, as a premium-driven product has it.
ProductDecl moneyFixture() {
    ProductDecl d = fixture();
    // Swaps the last control, the amount edit, for a premium edit built on it, so the field keeps
    // its name edInsuAmount but is read as money down to the fen.
    d.controls.last() = PremiumEdit(AmountEdit());
    return d;
}

// Empty text, zeros in any spelling, padded zeros and a negative all give the amount prompt with
// focus on the field. None of these adds a line or closes the picker.
TEST(PatternStages, ZeroBuysNothingAndIsAskedForLikeAnEmptyQuantity) {
    const ProductDecl whole = fixture();
    const ProductDecl money = moneyFixture();
    const std::pair<const ProductDecl*, const char*> cases[] = {
        {&whole, ""}, {&whole, "0"}, {&whole, "00"}, {&whole, " 000 "}, {&whole, "-5"},
        {&money, "0"}, {&money, "0.00"}, {&money, ".0"}};
    for (const auto& [decl, typed] : cases) {
        ProductSession s(*decl, 30, "男", 9);
        s.state("edInsuAmount").text = typed;  // pasted: the key handler is not asked
        const Outcome out = s.ok();
        ASSERT_TRUE(out.message) << typed;
        EXPECT_EQ(out.message->kind, Message::Kind::Prompt) << typed;
        EXPECT_EQ(out.message->text, "请输入保额！") << typed;
        EXPECT_EQ(out.message->focus, "edInsuAmount");
        EXPECT_TRUE(out.lines.isEmpty());
        EXPECT_FALSE(out.closePicker);
    }
    // The smallest purchases go through.
    for (const auto& [decl, typed] : {std::pair{&whole, "1"}, std::pair{&money, "0.01"}}) {
        ProductSession s(*decl, 30, "男", 9);
        s.state("edInsuAmount").text = typed;
        EXPECT_EQ(s.ok().lines.size(), 1) << typed;
    }
}

TEST(PatternStages, MoneyKeepsItsDecimalPointToTheFen) {
    const ProductDecl whole = fixture();
    const ProductDecl money = moneyFixture();
    struct Case {
        const ProductDecl* decl;
        const char* keys;  // typed key by key
        const char* kept;  // what the field holds
        double fee;        // 2.5 per thousand; unused where an error is expected
        const char* error;
    } const cases[] = {
        {&money, "3095.1", "3095.1", 2.5 * 3095.1 / 1000, nullptr},
        {&money, "3095.10", "3095.10", 2.5 * 3095.1 / 1000, nullptr},
        {&money, "20000", "20000", 2.5 * 20000 / 1000, nullptr},
        {&money, "3a0.5", "30.5", 2.5 * 30.5 / 1000, nullptr},  // a letter is still dropped as typed
        {&money, "3095.123", "3095.123", 0, "“3095.123”不是有效的金额(最多两位小数)。"},
        {&money, "1.2.3", "1.2.3", 0, "“1.2.3”不是有效的金额(最多两位小数)。"},
        // A sum insured is whole yuan: its fraction is refused, not dropped into a ten times larger sum.
        {&whole, "100000.5", "100000.5", 0, "“100000.5”不是有效的整数值。"},
        {&whole, "20000", "20000", 2.5 * 20000 / 1000, nullptr},
    };
    for (const Case& c : cases) {
        ProductSession s(*c.decl, 30, "男", 9);
        // Unlike setting the state directly, typing goes key by key through the control's handler,
        // so a letter is dropped while points and extra digits stay in the field for OK to judge.
        s.type("edInsuAmount", c.keys);
        EXPECT_EQ(s.text("edInsuAmount"), c.kept);
        const Outcome out = s.ok();
        if (c.error) {
            ASSERT_TRUE(out.message) << c.keys;
            EXPECT_EQ(out.message->kind, Message::Kind::Error);
            EXPECT_EQ(out.message->text, c.error);
            EXPECT_TRUE(out.lines.isEmpty());
        } else {
            ASSERT_EQ(out.lines.size(), 1) << c.keys;
            // The expected fee uses the same expression the code computes from the parsed amount,
            // so exact equality holds: 2.5 × 3095.1 / 1000 = 7.73775.
            EXPECT_EQ(out.lines[0].Fee, c.fee) << c.keys;
            EXPECT_EQ(out.lines[0].Amount, c.kept);
        }
    }
}

TEST(PatternStages, MainPremiumIsAYearOfTheMainLinesToTheFen) {
    auto plan = [](const QString& name, const QString& payMethod, double fee) {
        TInsuRec r;
        r.InsuName = name;
        r.PayMethod = payMethod;
        r.Fee = fee;
        return r;
    };
    const Basket basket = {plan("主险甲", "年交", 3000.4), plan("附加乙", "年交", 100), plan("主险丙", "月交", 250.555),
                           plan("主险丁", "半年交", 0.125)};
    // Only lines accepted by this predicate count, so the rider 附加乙 adds nothing to the total.
    const auto isMain = [](const TInsuRec& r) { return r.InsuName.startsWith("主险"); };
    EXPECT_EQ(MainPremium(basket, isMain), 6007.38);  // 3000.40 + 12 × 250.56 + 2 × 0.13
    EXPECT_EQ(MainPremium({}, isMain), 0.0);

    ProductDecl d = moneyFixture();
    // fillMainPremium writes only into the field named here. The session built without it, further
    // down, keeps its field empty.
    d.mainPremiumControl = "edInsuAmount";
    ProductSession s(d, 30, "男", 9);
    // Filled values drop trailing zeros: 3000.5 stays "3000.5". A zero or an oversized premium
    // leaves the previous "3000" in place.
    const std::pair<double, const char*> fills[] = {
        {6007.12, "6007.12"}, {3000.5, "3000.5"}, {3000, "3000"}, {0, "3000"}, {123456789.5, "3000"}};
    for (const auto& [yearly, text] : fills) {  // nothing for 0 or a premium the field cannot hold
        s.fillMainPremium(yearly);
        EXPECT_EQ(s.text("edInsuAmount"), text) << yearly;
    }
    ProductSession other(moneyFixture(), 30, "男", 9);  // not a waiver: left alone
    other.fillMainPremium(3000);
    EXPECT_EQ(other.text("edInsuAmount"), "");
}

// The override receives the composed key and the looked-up rate and returns the rate to use.
// Returning 0 turns into a refusal built from the age and the key.
TEST(PatternStages, RateOverrideAndRefusalUseTheComposedKey) {
    ProductDecl d = fixture();
    QString seenKey;
    d.rateOverride = [&seenKey](const ProductSession&, const QString& key, double found) {
        seenKey = key;
        return key == "20年年交" ? 0.0 : found * 2;
    };
    ProductSession s(d, 30, "男", 9);
    Enter(s, {{"edInsuAmount", "10000"}});
    Outcome out = s.ok();
    ASSERT_EQ(out.lines.size(), 1);
    // The default pay term is 10年, so the K2 key is "10年年交". The doubled rate of 5 per thousand on
    // 10000 gives 50.
    EXPECT_EQ(seenKey, "10年年交");
    EXPECT_DOUBLE_EQ(out.lines[0].Fee, 50.0);  // 2.5 doubled, per thousand of 10000

    Enter(s, {{"cbPayTerm", "20年"}});
    out = s.ok();
    ASSERT_TRUE(out.message);
    EXPECT_EQ(out.message->text, "30岁不能20年年交");
    EXPECT_TRUE(out.lines.isEmpty());
}

// Extra lines are built from the finished quote and appended after the product's own line. Fields
// they leave unset, such as the free line's fee, stay at zero.
TEST(PatternStages, ExtraLinesFollowTheProductsOwnLineInOrder) {
    ProductDecl d = fixture();
    d.extraLines = [](const Quote& q) {
        TInsuRec free;
        free.InsuName = "意外残疾附加条款(赠送)";
        free.Amount = QString::number(q.A);
        TInsuRec family;
        family.InsuName = "家属意外";
        family.Fee = q.premium / 2;
        return QList<TInsuRec>{free, family};
    };
    ProductSession s(d, 30, "男", 9);
    Enter(s, {{"edInsuAmount", "20000"}});
    const Outcome out = s.ok();
    ASSERT_EQ(out.lines.size(), 3);
    EXPECT_EQ(out.lines[0].InsuName, "样例保险");
    EXPECT_EQ(out.lines[0].DialogClass, "TfixtureFm");
    EXPECT_EQ(out.lines[1].InsuName, "意外残疾附加条款(赠送)");
    EXPECT_EQ(out.lines[1].Amount, "20000");
    EXPECT_EQ(out.lines[1].Fee, 0.0);
    EXPECT_DOUBLE_EQ(out.lines[2].Fee, out.lines[0].Fee / 2);
    EXPECT_TRUE(out.closePicker);

    // A refusal adds none of them.
    Enter(s, {{"cbPayMethod", "趸交"}});
    // Switching to 趸交 makes the constant rate zero. The refusal stops OK before any extra lines
    // are built.
    EXPECT_TRUE(s.ok().lines.isEmpty());
}

// With a preset typed rate, choosing a work class fills edFee from the table: 第三类 gives 2.4, and
// 2.4 × 10000 / 1000 = 24. An empty rate is prompted for before the amount is priced.
TEST(PatternStages, PresetTypedRateAsksForTheRateBeforeTheAmountIsPriced) {
    ProductDecl d = fixture();
    d.controls << WorkTypeCombo(4) << DigitsEdit("edFee", "费率：", 6, false);
    d.controls.last().digitsOnly = false;
    TypedRateByClass(d, {1.2, 1.8, 2.4, 3.6}, "请输入保险费率！");
    ProductSession s(d, 30, "男", 9);
    // Clearing the rate field forces the prompt, which focuses edFee.
    s.replaceText("edFee", "");
    Enter(s, {{"edInsuAmount", "10000"}});
    Outcome out = s.ok();
    ASSERT_TRUE(out.message);
    EXPECT_EQ(out.message->text, "请输入保险费率！");
    EXPECT_EQ(out.message->focus, "edFee");

    Enter(s, {{"cbWorkType", "第三类"}});
    EXPECT_EQ(s.text("edFee"), "2.4");
    out = s.ok();
    ASSERT_EQ(out.lines.size(), 1);
    EXPECT_DOUBLE_EQ(out.lines[0].Fee, 24.0);

    s.replaceText("edFee", "abc");
    out = s.ok();
    ASSERT_TRUE(out.message);
    EXPECT_EQ(out.message->text, "“abc”不是有效的浮点数值。");
}

// The payout computation sets the quantity, so this declaration needs no required amount control.
// A link click and OK run the same computation and leave the same result text.
TEST(PatternStages, PayoutLinkShowsItsResultAndOkUsesTheSameComputation) {
    ProductDecl d = fixture();
    d.controls = {PayMethodCombo({"年交", "趸交"}), PayTermCombo({"10年", "20年"}),
                  DigitsEdit("edNum", "份数：", 3, true, "份", "2"), Link("Lk", "领取金额", "提示"), Result("Res")};
    d.requiredControl.clear();
    // The payout reads the units, sets A to units × 1000 for pricing and shows rate × units. With
    // the default 2 units that is 2.5 × 2 = "5.00元".
    d.payout = {"Lk", "Res", [](ProductSession& s, Quote& q) -> std::optional<Message> {
                    const auto units = ParseInteger(s.text("edNum"));
                    if (!units) return ErrorMessage(ConversionError(s.text("edNum")));
                    q.A = *units * 1000;
                    s.values["payout"] = q.rate * static_cast<double>(*units);
                    s.state("Res").text = FormatText("%0.2f元", {s.values["payout"]});
                    return std::nullopt;
                }};
    ProductSession s(d, 30, "男", 9);
    // A link click only updates the result field: it returns no message and adds no lines.
    Outcome out = s.click("Lk");
    EXPECT_FALSE(out.message);
    EXPECT_TRUE(out.lines.isEmpty());
    EXPECT_EQ(s.text("Res"), "5.00元");

    s.replaceText("edNum", "");
    out = s.click("Lk");
    ASSERT_TRUE(out.message);
    EXPECT_EQ(out.message->text, "“”不是有效的整数值。");

    s.replaceText("edNum", "3");
    out = s.ok();
    ASSERT_EQ(out.lines.size(), 1);
    EXPECT_DOUBLE_EQ(out.lines[0].Fee, 7.5);  // A = 3000 set by the payout
    EXPECT_EQ(s.text("Res"), "7.50元");

    Enter(s, {{"cbPayMethod", "趸交"}});  // a zero rate refuses the link as it refuses OK
    out = s.click("Lk");
    ASSERT_TRUE(out.message);
    EXPECT_EQ(out.message->text, "30岁不能趸交");
}

}  // namespace
