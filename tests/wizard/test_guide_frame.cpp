/*
 * Checks the paging of TGuideMainFm through a small subclass that fills it with numbered label
 * pages and then runs FormCreate. The tests cover enabling of the previous and next buttons at
 * each end, hidden buttons for a single page, and a one-time jump through TargetPage.
 */
#include "wizard/guide_main_form.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
// Pages are added before FormCreate, so the setup sees the full page count.
struct Frame : TGuideMainFm {
    explicit Frame(int pages) {
        for (int i = 0; i < pages; ++i) addPage(new QLabel(QString::number(i)));
        FormCreate();
    }
    void next() { btnNextClick(); }
};
}  // namespace

TEST(GuideFrame, TwoPagesStepAndKeepButtonsConsistent) {
    Frame f(2);
    EXPECT_EQ(f.activePage(), 0);
    EXPECT_FALSE(f.btnPrev->isEnabled());
    EXPECT_TRUE(f.btnNext->isEnabled());
    EXPECT_EQ(f.TargetPage, -1);
    f.next();
    EXPECT_EQ(f.activePage(), 1);
    EXPECT_TRUE(f.btnPrev->isEnabled());
    EXPECT_FALSE(f.btnNext->isEnabled());
    f.next();  // already on the last page
    EXPECT_EQ(f.activePage(), 1);
    f.GoPrev();
    EXPECT_EQ(f.activePage(), 0);
    EXPECT_FALSE(f.btnPrev->isEnabled());
    EXPECT_TRUE(f.btnNext->isEnabled());
}

TEST(GuideFrame, SinglePageHidesStepping) {
    Frame f(1);
    f.show();
    EXPECT_FALSE(f.btnPrev->isVisible());
    EXPECT_FALSE(f.btnNext->isVisible());
}

// With TargetPage set to 2, GoNext jumps from page 0 straight to page 2 and resets TargetPage to
// -1. GoPrev then steps one page back, to 1.
TEST(GuideFrame, TargetPageJumpsOnceThenAdjacent) {
    Frame f(3);
    f.TargetPage = 2;
    f.GoNext();
    EXPECT_EQ(f.activePage(), 2);
    EXPECT_EQ(f.TargetPage, -1);
    f.GoPrev();
    EXPECT_EQ(f.activePage(), 1);
    EXPECT_TRUE(f.btnPrev->isEnabled());
    EXPECT_TRUE(f.btnNext->isEnabled());
}
