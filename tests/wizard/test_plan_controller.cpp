// The plan form's work without widgets: what it saves, reopens and hands to the proposal.
#include "data/globals.h"
#include "document/text_library.h"
#include "plan/plan_storage.h"
#include "products/catalogue.h"
#include "products/product_session.h"
#include "support/test_data.h"
#include "wizard/plan_controller.h"

namespace {

// Uses DataTest's set-up unchanged.
class Controller : public DataTest {};

// Builds a basket line with a fixed amount of 100000 and yearly payment, so only the name and fee
// vary.
TInsuRec line(const QString& name, double fee) {
    TInsuRec r;
    r.InsuName = name;
    r.Amount = QStringLiteral("100000");
    r.PayMethod = QStringLiteral("年交");
    r.Fee = fee;
    return r;
}

// The holder name is padded with spaces so tests can see it come back trimmed. The two lines cost
// 1200.5 + 300 = 1500.5.
PlanController planFor(int company) {
    PlanController plan(company);
    plan.draft.HoldName = QStringLiteral(" 王先生 ");
    plan.draft.InsurantSex = QStringLiteral("男");
    plan.draft.InsurantAge = QStringLiteral("30");
    plan.draft.fengge = QStringLiteral("风格一");
    plan.draft.basket = {line(QStringLiteral("主险"), 1200.5), line(QStringLiteral("附加险"), 300)};
    return plan;
}

}  // namespace

// A reopened plan shows today's library texts under its saved titles, and the proposal gets the
// insurer's own address; the process's current insurer plays no part.
TEST_F(Controller, ReopenedPlanTakesTodaysTextsAndItsInsurersFacts) {
    // Puts a section and the insurer's details in the text library. Setting CompanyIndex to a
    // different insurer shows that the controller uses only its own company.
    const int id = TextLibrary::addSection(2, QStringLiteral("引言"), QStringLiteral("开场"), QStringLiteral("旧的引言"));
    TextLibrary::saveCompany(2, QStringLiteral("太平的地址"), QStringLiteral("太平的介绍"));
    CompanyIndex = 5;

    PlanController plan = planFor(2);
    plan.draft.YinyanTitle = QStringLiteral("开场");
    plan.draft.YinyanText = QStringLiteral("旧的引言");
    ASSERT_TRUE(plan.save().ok());
    ASSERT_GT(plan.planId, 0);
    // A successful save stamps every basket line's SID with the new plan id.
    for (const TInsuRec& l : plan.draft.basket) {
        EXPECT_EQ(l.SID, plan.planId);
    }

    // The library text changes after the save, and reopening shows the new text under the saved
    // title.
    TextLibrary::updateSection(2, id, QStringLiteral("引言"), QStringLiteral("开场"), QStringLiteral("新的引言"));
    PlanController reopened(2);
    const SavedPlan stored = reopened.open(plan.planId);
    // The total is 1200.5 + 300 = 1500.5, shown with two decimals. The monthly figure is 1500.5 /
    // 12 = 125.0417, shown as 125.04.
    EXPECT_EQ(stored.TotalFee, 1500.5);
    EXPECT_EQ(reopened.draft.HoldName, QStringLiteral("王先生"));
    EXPECT_EQ(reopened.draft.YinyanText, QStringLiteral("新的引言"));
    EXPECT_EQ(reopened.draft.basket.size(), 2);
    const TjihuashuRec header = reopened.header();
    EXPECT_EQ(header.CompanyAddress, QStringLiteral("太平的地址"));
    EXPECT_EQ(header.StyleCode, QStringLiteral("tp风格一"));
    EXPECT_EQ(header.TotalFeeText, QStringLiteral("1500.50"));
    EXPECT_EQ(reopened.totalLabel(), QStringLiteral("合计：1500.50元"));
    EXPECT_EQ(reopened.monthLabel(), QStringLiteral("每月：125.04元"));

    // Its plan file reads back as the same plan.
    PlanController copy(1);
    // The target controller is built for insurer 1, but company() becomes 2 from the file.
    QString error;
    ASSERT_TRUE(PlanController::fromPlanFile(reopened.planFile(), copy, &error)) << error.toStdString();
    EXPECT_EQ(copy.company(), 2);
    EXPECT_EQ(copy.draft.YinyanText, QStringLiteral("新的引言"));
    EXPECT_EQ(copy.draft.basket, reopened.draft.basket);
}

// Each case breaks one rule: an empty holder, no lines, or an age that is not a number. Each
// refusal returns its message, leaves planId at 0, and stores nothing for insurer 3.
TEST_F(Controller, RefusedSaveWritesNothing) {
    const struct {
        QString holder, age;
        bool withLines;
        QString message;
    } cases[] = {
        {"", "30", true, "请先填写完必填信息！"},
        {"王先生", "30", false, "没有添加险种，不能保存！"},
        {"王先生", "3a", true, "被保险人年龄必须是数字！"},
    };
    for (const auto& c : cases) {
        PlanController plan = planFor(3);
        plan.draft.HoldName = c.holder;
        plan.draft.InsurantAge = c.age;
        if (!c.withLines) plan.draft.basket.clear();
        EXPECT_EQ(plan.save().message, c.message);
        EXPECT_EQ(plan.planId, 0);
    }
    EXPECT_TRUE(PlanStorage::find(3).isEmpty());
}

// checkAdd needs a non-empty, numeric age and points its focus at that field. Surrounding spaces
// are accepted, and quoteContext then holds the age as 30. lineIndex matches both name and amount,
// so an amount of "1" finds nothing and gives -1.
TEST_F(Controller, AddNeedsTheInsuredsAgeAndDeleteTakesTheLineShown) {
    PlanController plan = planFor(1);
    plan.draft.InsurantAge = QString();
    EXPECT_EQ(plan.draft.checkAdd().message, QStringLiteral("请先填写被保险人年龄！"));
    plan.draft.InsurantAge = QStringLiteral("三十");
    EXPECT_EQ(plan.draft.checkAdd().focus, DraftProblem::Field::InsurantAge);
    plan.draft.InsurantAge = QStringLiteral(" 30 ");
    EXPECT_TRUE(plan.draft.checkAdd().ok());
    EXPECT_EQ(plan.quoteContext().insured, (Products::Insured{30, QStringLiteral("男")}));

    EXPECT_EQ(plan.lineIndex(QStringLiteral("附加险"), QStringLiteral("1")), -1);
    const int rider = plan.lineIndex(QStringLiteral("附加险"), QStringLiteral("100000"));
    ASSERT_EQ(rider, 1);
    plan.removeLine(rider, plan.linesGoingWith(rider));  // neither line is a listed product: it goes alone
    ASSERT_EQ(plan.draft.basket.size(), 1);
    EXPECT_EQ(plan.draft.basket[0].InsuName, QStringLiteral("主险"));
}

namespace {

// The lines one product's OK adds, typed as an agent would.
Basket quoted(const QString& product, const QList<QPair<QString, QString>>& inputs) {
    // Looks up the product by its picker name for insurer 3 and quotes it for a 30-year-old male.
    // Combo controls are set by the value's position in their items, and other controls by text.
    // If the product is missing, the test fails and an empty basket is returned.
    const Products::ProductDecl* decl = Products::FindByPickerName(3, product);
    EXPECT_NE(decl, nullptr) << product.toStdString();
    if (!decl) return {};
    Products::ProductSession s(*decl, Products::QuoteContext{3, {30, QStringLiteral("男")}, {}});
    for (const auto& [control, value] : inputs) {
        if (s.state(control).kind == Products::ControlKind::Combo) {
            s.choose(control, s.state(control).items.indexOf(value));
        } else {
            s.replaceText(control, value);
        }
    }
    Basket out;
    Products::AppendLines(s.ok(), &out);
    return out;
}

}  // namespace

// Deleting the last main policy takes its free lines and the riders along; a rider goes alone;
// with a second main policy the riders stay.
TEST_F(Controller, DeletingAMainPolicyTakesWhatDependsOnIt) {
    const Basket main = quoted(QStringLiteral("鸿盛终身寿险(分红型)"), {{"cbPayTerm", "10年"}, {"edInsuAmount", "100000"}});
    ASSERT_GE(main.size(), 2);  // the policy and its free benefits
    const Basket rider = quoted(QStringLiteral("附加意外伤害医疗保险(2002)"), {{"edInsuAmount", "10000"}});
    ASSERT_EQ(rider.size(), 1);
    const Basket other = quoted(QStringLiteral("康泰终身保险(甲)"), {{"edInsuAmount", "100000"}});
    ASSERT_GE(other.size(), 1);

    PlanController plan = planFor(3);
    plan.draft.basket = main + rider;
    QVector<int> all;
    for (int i = 1; i < plan.draft.basket.size(); ++i) all << i;
    EXPECT_EQ(plan.linesGoingWith(0), all);
    const int riderAt = main.size();
    EXPECT_TRUE(plan.linesGoingWith(riderAt).isEmpty());
    plan.removeLine(0, plan.linesGoingWith(0));
    EXPECT_TRUE(plan.draft.basket.isEmpty());

    // With a second main policy present, only the first policy's free lines go with it. The rider
    // stays and moves to the front after the removal.
    plan.draft.basket = main + rider + other;
    QVector<int> free;
    for (int i = 1; i < main.size(); ++i) free << i;
    EXPECT_EQ(plan.linesGoingWith(0), free);
    plan.removeLine(0, plan.linesGoingWith(0));
    ASSERT_EQ(plan.draft.basket.size(), rider.size() + other.size());
    EXPECT_EQ(plan.draft.basket[0].InsuName, rider[0].InsuName);
}
