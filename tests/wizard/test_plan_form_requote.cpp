// The plan form when the insured changes after lines are priced: the basket is priced again
// through the products, the agent sees what changes and accepts or goes back.
#include "app/messages.h"
#include "data/globals.h"
#include "plan/money_text.h"
#include "plan/plan_logic.h"
#include "products/products_test_support.h"
#include "products/requote.h"
#include "support/test_data.h"
#include "wizard/company_plan_form.h"
#include "wizard/requote_form.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTableWidget>
#include <QTreeWidget>

using namespace Products;

namespace {
const Inputs kZhongda{{"cbPayTerm", "20年"}, {"edInsuAmount", "100000"}};
const Inputs kWaiver{{"cbInsuTerm", "10年期"}, {"edFee", "2000"}};

}  // namespace

class PlanFormRequote : public DataTest {
protected:
    void SetUp() override {
        CompanyIndex = 1;
        form = std::make_unique<TtaikangFm>();
        // The picker runs the queued product's dialog for the insured it is handed.
        form->openers.picker = [this](int company, Basket& b, QWidget*) {
            ProductSession s(*FindByPickerName(company, product), InsuredAge, InsuredSex, company);
            Enter(s, inputs);
            AppendLines(s.ok(), &b);
        };
        form->openers.requote = [this](const BasketRequote& r, QWidget*) {
            shown << r;
            return accept;
        };
        form->FormShow();
        form->edName->setText("王经理");
        messages.clear();
    }
    void buy(const QString& picker, const Inputs& in) {
        product = picker;
        inputs = in;
        form->btnAddClick();
    }
    // The critical-illness line and its waiver, priced for a man of 30.
    void priceForThirty() {
        form->edAge1->setText("30");
        form->edAge1Exit();
        buy("重大疾病(分红型)", kZhongda);
        buy("免交保险费特约", kWaiver);
        ASSERT_EQ(form->basket.size(), 2);
    }
    void commitAge(const QString& age) {
        form->edAge1->setText(age);
        form->edAge1Exit();
    }

    Messages::Recorder messages;
    std::unique_ptr<TCompanyPlanFm> form;
    QString product;
    Inputs inputs;
    QVector<BasketRequote> shown;
    bool accept = true;
};

TEST_F(PlanFormRequote, AcceptingReplacesTheBasketWithTheNewPrices) {
    priceForThirty();
    const Basket before = form->basket;
    commitAge("10");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].from, (Insured{30, "男"}));
    EXPECT_EQ(shown[0].to, (Insured{10, "男"}));
    EXPECT_EQ(shown[0].basket(), RequoteBasket(before, 1, {30, "男"}, {10, "男"}).basket());
    // The waiver is not sold at 10: it goes, the main line takes its price for 10.
    const QList<TInsuRec> main10 = Bought(1, "重大疾病(分红型)", 10, "男", kZhongda);
    EXPECT_EQ(form->basket, main10);
    ASSERT_EQ(form->InsuList->topLevelItemCount(), 1);
    EXPECT_EQ(form->InsuList->topLevelItem(0)->text(5), MoneyText(main10[0].Fee));
    EXPECT_EQ(form->Label15->text(), TotalLabelText(main10[0].Fee));
    EXPECT_TRUE(messages.shown.isEmpty());

    // Priced for 10 now: committing 10 again, or adding a product, asks nothing.
    form->edAge1Exit();
    buy("意外伤害保险", {{"edInsuAmount", "10000"}});
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(form->basket.size(), 2);
}

TEST_F(PlanFormRequote, GoingBackRestoresAgeOrSexAndKeepsTheBasket) {
    priceForThirty();
    const Basket before = form->basket;
    accept = false;
    commitAge("10");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(form->edAge1->text(), "30");
    EXPECT_EQ(form->basket, before);

    form->cbSex1->setCurrentIndex(form->cbSex1->findText("女"));
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].to, (Insured{30, "女"}));
    EXPECT_EQ(form->cbSex1->currentText(), "男");
    EXPECT_EQ(form->basket, before);
    // What was restored is what the basket is priced for: nothing more to ask.
    form->edAge1Exit();
    EXPECT_EQ(shown.size(), 2);
    EXPECT_TRUE(messages.shown.isEmpty());
}

// The age is committed by Enter or by the agent moving on, not by each key, nor by another
// window taking the focus.
TEST_F(PlanFormRequote, AgeIsCommittedByEnterOrLeavingTheBox) {
    priceForThirty();
    form->edAge1->setText("4");
    QFocusEvent otherWindow(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(form->edAge1, &otherWindow);
    EXPECT_TRUE(shown.isEmpty());
    QTest::keyClick(form->edAge1, Qt::Key_0);
    EXPECT_TRUE(shown.isEmpty());
    QTest::keyClick(form->edAge1, Qt::Key_Return);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].to, (Insured{40, "男"}));
    form->edAge1->setText("45");
    QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(form->edAge1, &tab);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].to, (Insured{45, "男"}));
}

TEST_F(PlanFormRequote, SameFiguresForTheNewInsuredAskNothing) {
    commitAge("30");
    buy("意外伤害保险", {{"edInsuAmount", "10000"}});
    const Basket before = form->basket;
    commitAge("40");
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(form->edAge1->text(), "40");
    EXPECT_EQ(form->basket, RequoteBasket(before, 1, {30, "男"}, {40, "男"}).basket());
    // Nor does an age half typed, not a number, or a basket that is empty.
    form->edAge1->setText("4a");
    form->edAge1Exit();
    form->TBNewClick();
    commitAge("50");
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(messages.shown.isEmpty());
}

// The toolbar and hot keys leave the age box without committing it; what they do needs the
// basket priced for the age shown.
TEST_F(PlanFormRequote, AnAgeNotCommittedIsPricedBeforeSaveIllustrationAndAdd) {
    QStringList illustrated;
    form->openers.illustration = [&](int, const QString&, const QString&, const QString& age, const Basket& b, QWidget*) {
        illustrated << age + " " + GeneralFloatText(BasketTotal(b));
        return true;
    };
    priceForThirty();
    form->edAge1->setText("40");
    form->btnIllustrateClick();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(illustrated, QStringList{"40 " + GeneralFloatText(BasketTotal(form->basket))});

    form->edAge1->setText("45");
    form->TBSaveClick();
    EXPECT_EQ(shown.size(), 2);
    form->edAge1->setText("50");
    EXPECT_TRUE(form->HotKey(Qt::Key_A, Qt::ControlModifier));
    EXPECT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[2].to, (Insured{50, "男"}));
}

TEST_F(PlanFormRequote, AnOldPlansLinesAreShownAsKept) {
    TInsuRec old;
    old.InsuName = "重大疾病";
    old.Amount = "100000";
    old.Fee = 1200;
    PlanDraft d = form->draft();
    d.InsurantAge = "35";
    d.basket = {old};
    form->setDraft(d);
    commitAge("36");
    ASSERT_EQ(shown.size(), 1);
    ASSERT_EQ(shown[0].products.size(), 1);
    EXPECT_EQ(shown[0].products[0].result, RequotedProduct::Result::NotRequotable);
    EXPECT_EQ(form->basket, Basket{old});
    EXPECT_EQ(form->edAge1->text(), "36");
}

// The window: one row per line with the old and new premium and what happens to it.
TEST_F(PlanFormRequote, WindowShowsEachLineAndAnswersWithItsButtons) {
    priceForThirty();
    TInsuRec old;
    old.InsuName = "意外伤害保险(旧)";
    old.Fee = 300;
    form->basket << old;
    const BasketRequote r = RequoteBasket(form->basket, 1, {30, "男"}, {10, "女"});
    TRequoteFm window(r);
    ASSERT_EQ(window.LineList->rowCount(), 3);
    const QVector<RequoteRow> rows = RequoteRows(r);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(window.LineList->item(i, 2)->text(), rows[i].after);
        EXPECT_EQ(window.LineList->item(i, 3)->text(), rows[i].note);
    }
    EXPECT_EQ(window.LineList->item(1, 2)->text(), "—");
    EXPECT_EQ(window.lbHead->text(), RequoteHeadline(r));
    EXPECT_EQ(window.lbTotal->text(), RequoteTotals(r));
    const QString grabDir = qEnvironmentVariable("TOVANEL_GRAB_DIR");
    if (!grabDir.isEmpty()) {
        window.show();
        window.grab().save(grabDir + "/RequoteFm.png");
    }

    for (const bool accepting : {true, false}) {
        QTimer::singleShot(0, [accepting] {
            auto* w = qobject_cast<TRequoteFm*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            (accepting ? w->btnAccept : w->btnBack)->click();
            if (w->isVisible()) w->reject();  // never hang the test
        });
        EXPECT_EQ(ShowRequoteFm(r, nullptr), accepting);
    }
}
