// The plan form with the real product picker: a product confirmed in the picker lands in the
// basket, the grid and the totals.
#include "app/messages.h"
#include "data/globals.h"
#include "products/product_dialog.h"
#include "support/test_data.h"
#include "wizard/company_plan_form.h"
#include "wizard/picker/product_picker.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

using PlanFormWithPicker = DataTest;

TEST_F(PlanFormWithPicker, ConfirmedProductFillsGridAndTotals) {
    Messages::Recorder messages;
    CompanyIndex = 1;
    TtaikangFm form;
    form.FormShow();
    form.edAge1->setText("30");
    QString embedded;
    // Acts inside the picker's modal loop, then the dialog's OK closes the picker.
    QTimer::singleShot(0, [&] {
        auto* picker = qobject_cast<TInsuListFm*>(QApplication::activeModalWidget());
        ASSERT_NE(picker, nullptr);
        ASSERT_NE(picker->currentProduct(), nullptr);
        embedded = picker->currentProduct()->dialogClass();
        picker->currentProduct()->okButton()->click();
        if (picker->isVisible()) picker->reject();  // never hang the test on a refusal
    });
    form.btnAddClick();
    EXPECT_FALSE(embedded.isEmpty());
    ASSERT_EQ(form.basket.size(), 1) << messages.lastText().toStdString();
    EXPECT_EQ(form.InsuList->topLevelItemCount(), 1);
    EXPECT_EQ(form.basket[0].InsuChar, "22");
    EXPECT_GT(form.basket[0].Fee, 0);
    EXPECT_TRUE(form.Label15->text().startsWith("合计："));

    // Closing the picker without a product changes nothing.
    QTimer::singleShot(0, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    form.btnAddClick();
    EXPECT_EQ(form.basket.size(), 1);
}
