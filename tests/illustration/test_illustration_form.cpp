// The 利益演示 window: what it refuses, and what it shows for a plan.
#include "app/messages.h"
#include "illustration/illustration_form.h"
#include "support/test_data.h"

#include <QChart>
#include <QApplication>
#include <QChartView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Illustration;

namespace {

// Fixture whose recorder collects the messages the code under test shows. The tests read them
// through lastText and shown, and empty them with clear.
class IllustrationWindow : public DataTest {
protected:
    Messages::Recorder messages;
};

// The expectations below follow from these numbers. 20 years of cover gives 20 grid rows, maturity
// pays 20000 in the last row, and an insured of 35 reaches 55 at maturity. Fee repeats the 1000
// per payment.
TInsuRec endowment() {
    LineFlows f;
    f.premiums = {1000, 1, Premiums::Span::Years, 10};
    f.cover = {Cover::Kind::Years, 20};
    f.add(Level(Risk::Death, 50000)).add(AtMaturity(20000));
    TInsuRec line;
    line.InsuName = "两全";
    line.Fee = 1000;
    // The window gets the flows only as the JSON text stored on the line.
    line.Flows = ToJsonText(f);
    return line;
}

}  // namespace

TEST_F(IllustrationWindow, RefusesWithoutLinesOrAgeAndShowsThePlanOtherwise) {
    // A call with no lines is refused before the age is looked at, so the message must name 险种.
    EXPECT_FALSE(ShowIllustrationFm(1, "王", "男", "35", {}));
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("险种")));
    // Empty, non-numeric and out-of-range ages are each refused with a message naming 年龄. The
    // streamed age labels the failing case.
    for (const char* age : {"", "abc", "200"}) {
        EXPECT_FALSE(ShowIllustrationFm(1, "王", "男", QString::fromUtf8(age), {endowment()})) << age;
        EXPECT_TRUE(messages.lastText().contains(QStringLiteral("年龄"))) << age;
    }

    // Builds the window straight from an illustrated plan so that its widgets can be read without
    // running the show procedure.
    const PlanIllustration plan = IllustratePlan({endowment()}, 35, "男", SampleBasis());
    TIllustrationFm form(InsuredLine("王", "男", "35"), plan);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("利益演示"));
    ASSERT_EQ(form.gridYears->rowCount(), 20);
    // The first policy year shows the age at its end, 35 + 1 = 36.
    EXPECT_EQ(form.gridYears->item(0, 1)->text(), "36");
    EXPECT_EQ(form.gridYears->item(9, 3)->text(), "10000.00");
    EXPECT_EQ(form.gridYears->item(19, 5)->text(), "20000.00");
    EXPECT_TRUE(form.lbSummary->text().contains(QStringLiteral("身故 50000.00元（第2保单年度）")));
    EXPECT_TRUE(form.lbSummary->text().contains(QStringLiteral("满期 合计 20000.00元（55岁）")));
    EXPECT_EQ(form.gridYears->columnCount(), 8);
    EXPECT_TRUE(form.lbNote->text().contains(QStringLiteral("示例")));
    EXPECT_EQ(form.chartView->chart()->series().size(), 3);
    // Screenshots are saved only when this variable names a folder, so a normal run writes nothing
    // to disk.
    const QString grabDir = qEnvironmentVariable("TOVANEL_GRAB_DIR");
    if (!grabDir.isEmpty()) {
        form.resize(900, 660);
        form.grab().save(grabDir + "/IllustrationFm.png");
    }

    // A participating line adds the dividends at the three rates, headed as not guaranteed.
    TInsuRec participating = endowment();
    // Only the name changes. The 分红型 mark is what brings in dividends, raising the grid from 8
    // columns to 17.
    participating.InsuName = "两全(分红型)";
    const PlanIllustration withDividends = IllustratePlan({participating}, 35, "男", SampleBasis());
    TIllustrationFm dividends(InsuredLine("王", "男", "35"), withDividends);
    ASSERT_EQ(dividends.gridYears->columnCount(), 17);
    EXPECT_EQ(dividends.gridYears->horizontalHeaderItem(9)->text(), QStringLiteral("累积红利(低0.5%，非保证)"));
    EXPECT_NE(dividends.gridYears->item(5, 9)->text(), "0.00");
    EXPECT_TRUE(dividends.lbNote->text().contains(QStringLiteral("红利不保证")));
    if (!grabDir.isEmpty()) {
        dividends.resize(900, 660);
        dividends.grab().save(grabDir + "/IllustrationFm-dividends.png");
    }

    // Through the show procedure, closed by its own button.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TIllustrationFm*>(w)) f->btnClose->click();
    });
    // The refusals above left messages behind. Clearing them lets the check below see only what
    // this call shows.
    messages.clear();
    EXPECT_TRUE(ShowIllustrationFm(1, "王", "男", "35", {endowment()}));
    EXPECT_TRUE(messages.shown.isEmpty());
}
