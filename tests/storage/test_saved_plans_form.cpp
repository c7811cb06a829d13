#include "app/appearance.h"
#include "app/messages.h"
#include "data/globals.h"
#include "document/saved_plans/open_report_form.h"
#include "document/saved_plans/saved_plan_models.h"
#include "plan_fixture.h"
#include "support/test_data.h"
#include "plan/plan_storage.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>

namespace PS = PlanStorage;

// Three Taikang plans made on three days, saved out of time order; the middle one has no lines.
class SavedPlansBrowser : public DataTest {
protected:
    void SetUp() override {
        CompanyIndex = 1;
        Basket two = sampleBasket(2), none, three = sampleBasket(3);
        late = PS::save(1, samplePlan("王经理", QDateTime(QDate(2004, 3, 11), QTime(8, 0))), three);
        early = PS::save(1, samplePlan("李姐", QDateTime(QDate(2004, 3, 9), QTime(14, 5, 33))), two);
        empty = PS::save(1, samplePlan("李大姐", QDateTime(QDate(2004, 3, 10), QTime(9, 0))), none);
        current = sampleBasket(1);
        current[0].InsuName = "正在编辑的险种";
    }
    QStringList holders(const TOpenReportFm& f) const {
        QStringList out;
        for (int r = 0; r < f.planModel()->rowCount(); ++r) out << f.planModel()->plan(r).HoldName;
        return out;
    }
    int early = 0, empty = 0, late = 0;
    Basket current;
    Messages::Recorder messages;
};

TEST_F(SavedPlansBrowser, ShowListsPlansByTimeAndTheFocusedPlansLines) {
    TOpenReportFm f(current);
    f.FormShow();
    EXPECT_EQ(holders(f), QStringList({"李姐", "李大姐", "王经理"}));
    EXPECT_EQ(f.focusedRow(), 0);
    EXPECT_EQ(f.lineModel()->lines(), PS::lines(1, early));
    EXPECT_EQ(f.planModel()->index(0, SavedPlanListModel::ColShijian).data().toString(), "2004-03-09 14:05:33");
    EXPECT_TRUE(f.ReportDbGrid->isColumnHidden(SavedPlanListModel::ColID));
    EXPECT_TRUE(f.InsuListDbGrid->isColumnHidden(PlanLineModel::ColSID));

    f.focusRow(2);  // a click or a key moves the focus
    EXPECT_EQ(f.lineModel()->lines().size(), 3);
    f.focusRow(1);
    EXPECT_TRUE(f.lineModel()->lines().isEmpty());
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(SavedPlansBrowser, FindMatchesAnyPartOfTheHolderName) {
    TOpenReportFm f(current);
    f.FormShow();
    struct Case { QString typed; QStringList expect; int lines; };
    const Case cases[] = {
        {" 姐 ", {"李姐", "李大姐"}, 2},
        {"经理", {"王经理"}, 3},
        {"*", {}, 0},  // a literal star, not a wildcard
        {"赵", {}, 0},
    };
    for (const Case& c : cases) {
        f.edName->setText(c.typed);
        f.btnFindClick();
        EXPECT_EQ(holders(f), c.expect) << c.typed.toStdString();
        EXPECT_EQ(f.lineModel()->rowCount(), c.lines) << c.typed.toStdString();
    }
    EXPECT_TRUE(messages.shown.isEmpty());

    // An empty name asks for one and keeps the grids.
    f.edName->setText("   ");
    f.btnFindClick();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].kind, Messages::Kind::Prompt);
    EXPECT_EQ(messages.shown[0].text, "请输入要查找的投保人姓名！");
    EXPECT_TRUE(holders(f).isEmpty());
}

TEST_F(SavedPlansBrowser, OpenReplacesTheBasketAndReturnsThePlanNumber) {
    for (const bool doubleClick : {false, true}) {
        Basket basket = current;
        TOpenReportFm f(basket);
        f.FormShow();
        f.focusRow(2);
        doubleClick ? f.ReportDbGridDblClick() : f.btnOpenClick();
        EXPECT_EQ(f.OpenedPlanID, late);
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(basket, PS::lines(1, late));
        for (const TInsuRec& r : basket) EXPECT_EQ(r.SID, late);
    }
    // A plan without lines empties the basket and still hands back its number.
    Basket basket = current;
    TOpenReportFm f(basket);
    f.FormShow();
    f.focusRow(1);
    f.btnOpenClick();
    EXPECT_EQ(f.OpenedPlanID, empty);
    EXPECT_TRUE(basket.isEmpty());
}

TEST_F(SavedPlansBrowser, CancelAndOpeningNothingLeaveTheBasket) {
    Basket basket = current;
    {
        TOpenReportFm f(basket);
        f.FormShow();
        f.TbCloseClick();
        EXPECT_EQ(f.result(), QDialog::Rejected);
        EXPECT_EQ(f.OpenedPlanID, 0);
    }
    TOpenReportFm f(basket);
    f.FormShow();
    f.edName->setText("无此人");
    f.btnFindClick();
    f.btnOpenClick();  // no rows: nothing happens
    f.TbDelClick();
    EXPECT_EQ(f.OpenedPlanID, 0);
    EXPECT_EQ(basket, current);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(SavedPlansBrowser, DeleteAsksWithNoAsDefaultThenRemovesThePlanAndReloads) {
    TOpenReportFm f(current);
    f.FormShow();
    f.edName->setText("李");
    f.btnFindClick();
    f.focusRow(0);

    messages.answers = {false};
    f.TbDelClick();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].kind, Messages::Kind::Confirm);
    EXPECT_EQ(messages.shown[0].text, "你确定要删除 2004-03-09 14:05:33 的这份计划书吗?");
    EXPECT_TRUE(messages.shown[0].defaultNo);
    EXPECT_EQ(rowCount(1, "TbMakeRec"), 3);

    messages.answers = {true};
    f.TbDelClick();
    EXPECT_THROW(PS::load(1, early), std::exception);
    EXPECT_TRUE(PS::lines(1, early).isEmpty());
    EXPECT_EQ(rowCount(1, "TbReport"), 3);
    // The whole list is shown again, not the search result.
    EXPECT_EQ(holders(f), QStringList({"李大姐", "王经理"}));
    EXPECT_EQ(messages.shown.size(), 2);
}

TEST_F(SavedPlansBrowser, WindowLooksRight) {
    TOpenReportFm f(current);
    EXPECT_EQ(f.windowTitle(), "打开计划书");
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    f.FormShow();
    // Set TOVANEL_GRAB_DIR to look at the window.
    const QString dir = qEnvironmentVariable("TOVANEL_GRAB_DIR");
    if (dir.isEmpty()) return;
    applyAppearance(*qApp);
    f.edName->setText("李");
    f.btnFindClick();
    f.grab().save(dir + "/open_report_form.png");
}
