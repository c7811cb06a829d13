// The plan form in the main window as the agent drives it from the keyboard: Esc, Enter and
// Tab, the unsaved mark, switching insurer, a larger window, the clock and the step strip.
#include "app/main_window.h"
#include "app/messages.h"
#include "app/splash.h"
#include "data/globals.h"
#include "plan_lines.h"
#include "support/test_data.h"
#include "wizard/company_plan_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

// Installs a wizard factory so the main window's plan form gets test openers. The picker appends
// the toAdd lines and sets ProductAdded, requote always accepts, and preview does nothing.
// Messages::Recorder captures questions instead of showing them, and its answers drive the form.
// The window must be active because key presses go to QApplication::focusWidget.
class PlanKeys : public DataTest {
protected:
    void SetUp() override {
        // The insurer the window starts with; the switching test expects this one checked in the
        // menu.
        CompanyIndex = 1;
        grabDir = qEnvironmentVariable("TOVANEL_GRAB_DIR");
        TMainFm::setWizardFactory([this](int kind, QWidget* parent) {
            auto* form = static_cast<TCompanyPlanFm*>(CreateCompanyPlanForm(kind, parent));
            form->openers.picker = [this](int, Basket& b, QWidget*) {
                for (const TInsuRec& r : toAdd) b.append(r);
                ProductAdded = !toAdd.isEmpty();
                // Cleared so each btnAddClick adds the queued lines only once.
                toAdd.clear();
            };
            form->openers.requote = [](const Products::BasketRequote&, QWidget*) { return true; };
            form->openers.preview = [](const TjihuashuRec&, const Basket&, QWidget*) {};
            return form;
        });
        window = std::make_unique<TMainFm>();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Cleared so questions raised during start-up are not counted.
        messages.clear();
    }
    // The window and its form go before the factory is cleared.
    void TearDown() override {
        window.reset();
        TMainFm::setWizardFactory({});
    }
    TCompanyPlanFm* form() const { return static_cast<TCompanyPlanFm*>(window->CurrentWizard()); }
    // Sends the key to whatever has focus, so a test follows focus as the keyboard moves it.
    void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    // Fills the fields page one needs, adds one product through the picker opener, and picks the
    // first insurance-type entry.
    void fillPageOne() {
        form()->edName->setText("王经理");
        form()->edAge1->setText("35");
        toAdd = {PlanLine("重大疾病", "100000", 1200.5)};
        form()->btnAddClick();
        form()->cbInsuChar->setCurrentIndex(0);
    }
    // Saves a picture only when TOVANEL_GRAB_DIR is set; otherwise it does nothing.
    void grab(QWidget* w, const QString& name) {
        if (!grabDir.isEmpty()) w->grab().save(grabDir + "/" + name + ".png");
    }

    Messages::Recorder messages;
    std::unique_ptr<TMainFm> window;
    QList<TInsuRec> toAdd;
    QString grabDir;
};

TEST_F(PlanKeys, EscInADropDownClosesItAndTheExitQuestionSaysWhatIsUnsaved) {
    form()->cbSex1->setFocus();
    form()->cbSex1->showPopup();
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    // The key goes to the popup's focus widget when it has one, so the drop-down itself handles
    // Esc.
    QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.lastText().toStdString();
    EXPECT_TRUE(window->isVisible());

    // Esc outside a drop-down asks, No first; then after an edit it says the plan is unsaved.
    messages.defaultAnswer = false;
    press(Qt::Key_Escape);
    QTest::keyClicks(form()->edName, "w");
    press(Qt::Key_Escape);
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[0].text, "你真的要退出吗？");
    EXPECT_EQ(messages.shown[1].text, "计划书还没有保存，你真的要退出吗？");
    EXPECT_TRUE(messages.shown[0].defaultNo && messages.shown[1].defaultNo);
    EXPECT_TRUE(window->isVisible());
}

// Runs the steps in order on one form, so each starts from the previous state. After every step,
// unsaved() and the unsaved property must agree. defaultAnswer true lets New go ahead past any
// question. Save records PlanID, and openReport returns it so Open reloads that plan.
TEST_F(PlanKeys, UnsavedFollowsTheAgentsChangesAndNewSaveOpenClearIt) {
    TCompanyPlanFm* f = form();
    int savedId = 0;
    f->openers.openReport = [&](Basket&) { return savedId; };
    messages.defaultAnswer = true;
    const struct {
        const char* step;
        std::function<void()> run;
        bool unsaved;
    } steps[] = {
        {"a new plan", [] {}, false},
        {"the holder's name typed", [&] { QTest::keyClicks(f->edName, "li"); }, true},
        {"New", [&] { f->TBNewClick(); }, false},
        {"a sex picked from the list", [&] { QTest::keyClick(f->cbSex1, Qt::Key_Down); }, true},
        {"New again", [&] { f->TBNewClick(); }, false},
        {"a title typed", [&] { QTest::keyClicks(f->cbTitle->lineEdit(), "x"); }, true},
        {"New, then a product added", [&] { f->TBNewClick(); fillPageOne(); }, true},
        {"Save", [&] { f->TBSaveClick(); savedId = f->PlanID; }, false},
        {"the product deleted", [&] { f->TbDelClick(); }, true},
        {"the saved plan opened", [&] { f->TBOpenClick(); }, false},
        {"same as holder ticked", [&] { f->cb1->click(); }, true},
    };
    for (const auto& s : steps) {
        s.run();
        EXPECT_EQ(f->unsaved(), s.unsaved) << s.step;
        EXPECT_EQ(f->property("unsaved").toBool(), s.unsaved) << s.step;
    }
    EXPECT_GT(savedId, 0);
}

TEST_F(PlanKeys, TabReachesTheStepButtonsInOrderAndEnterPressesThem) {
    TCompanyPlanFm* f = form();
    fillPageOne();
    // From the first field, Tab passes page 1's fields, then 下一步 and 完成 (上一步 is off).
    f->edName->setFocus();
    QList<QWidget*> reached;
    // Presses Tab at most 40 times, until focus enters Panel1, which holds the step buttons. All
    // widgets reached before the last must belong to page 1.
    for (int i = 0; i < 40 && !f->Panel1->isAncestorOf(QApplication::focusWidget()); ++i) {
        press(Qt::Key_Tab);
        reached << QApplication::focusWidget();
    }
    ASSERT_EQ(QApplication::focusWidget(), f->btnNext);
    for (QWidget* w : reached.mid(0, reached.size() - 1)) {
        EXPECT_TRUE(f->PageControl1->widget(0)->isAncestorOf(w)) << w->objectName().toStdString();
    }
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f->btnEnd);
    // Backtab from 完成 returns to 下一步, and Return presses it, moving to page 2 without any message.
    press(Qt::Key_Backtab);
    press(Qt::Key_Return);
    EXPECT_EQ(f->activePage(), 1);
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.lastText().toStdString();

    // Page 2: after its last box come 上一步 and 完成 (下一步 is off); Enter on 上一步 goes back.
    f->cbTel->setFocus();
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f->btnPrev);
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f->btnEnd);
    press(Qt::Key_Backtab);
    press(Qt::Key_Return);
    EXPECT_EQ(f->activePage(), 0);
    // Enter in the name boxes still moves on to the next box.
    f->edName->setFocus();
    // Return in a name box moves focus to edName1 instead of pressing a step button.
    press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f->edName1);
}

// The switch button sits inside the plan form, and its menu lists five insurers with only the
// current one checked. With typed text, answering No keeps the insurer, and answering Yes
// switches, clears unsaved and sets the window title. With nothing typed, the switch asks nothing
// and adds no top-level window or start-up picture.
TEST_F(PlanKeys, AnotherInsurerFromTheToolbarAfterTheUnsavedQuestion) {
    QToolButton* entry = window->switchButton();
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(form()->isAncestorOf(entry));
    const QList<QAction*> insurers = entry->menu()->actions();
    QStringList names, checked;
    for (QAction* a : insurers) {
        names << a->text();
        if (a->isChecked()) checked << a->text();
    }
    EXPECT_EQ(names.size(), 5);
    EXPECT_EQ(checked, QStringList{"泰康人寿"});
    // Triggers the action with the matching text, then processes pending events so the switch
    // completes before the checks.
    auto choose = [&](const QString& name) {
        for (QAction* a : window->switchButton()->menu()->actions()) {
            if (a->text() == name) a->trigger();
        }
        QCoreApplication::processEvents();
    };
    // Taken first, so any window the switch opens shows up as a larger count.
    const int windowsBefore = QApplication::topLevelWidgets().size();

    QTest::keyClicks(form()->edName, "w");
    messages.answers = {false};
    choose("平安保险");
    EXPECT_EQ(CompanyIndex, 1);
    EXPECT_EQ(form()->settings().index, 1);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, "计划书还没有保存，你真的要换一家公司吗？");
    EXPECT_TRUE(messages.shown[0].defaultNo);

    messages.answers = {true};
    choose("平安保险");
    EXPECT_EQ(CompanyIndex, 3);
    EXPECT_EQ(form()->settings().index, 3);
    EXPECT_FALSE(form()->unsaved());
    EXPECT_EQ(window->windowTitle(), TMainFm::captionFor(3));
    // A plan form with nothing typed switches without asking; no start-up picture comes back.
    messages.clear();
    choose("泰康人寿");
    EXPECT_EQ(CompanyIndex, 1);
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        EXPECT_EQ(dynamic_cast<TSplashFm*>(w), nullptr);
    }
}

// Growing the window to 1600x1000 must enlarge the basket list by more than 250 px in height and
// 700 px in width, and enlarge the text box too. The step buttons keep a fixed 78x26.
TEST_F(PlanKeys, MaximisedTheBasketAndTextsGrow) {
    TCompanyPlanFm* f = form();
    fillPageOne();
    const QSize list = f->InsuList->size(), memo = f->edInsuChar->size();
    grab(window.get(), "MainWindow800");
    window->resize(1600, 1000);
    QCoreApplication::processEvents();
    grab(window.get(), "MainWindow1600");
    EXPECT_GT(f->InsuList->height(), list.height() + 250);
    EXPECT_GT(f->InsuList->width(), list.width() + 700);
    EXPECT_GT(f->edInsuChar->height(), memo.height());
    EXPECT_EQ(f->btnNext->size(), QSize(78, 26));
    // A TargetPage of 1 with GoNext shows page 2, whose text box must also have grown.
    f->TargetPage = 1;
    f->GoNext();
    QCoreApplication::processEvents();
    grab(window.get(), "MainWindow1600Page2");
    EXPECT_GT(f->edyinyan->height(), 58);
}

// The status clock must read year年month月day日 hh:mm:ss whatever the default locale. It is checked
// under German and US English, and the test's own locale is restored afterwards.
TEST_F(PlanKeys, ClockIsChineseAndTheStripShowsTheStep) {
    const QLocale before;
    for (const QLocale& desktop : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(desktop);
        // Called directly, so the test does not wait for the timer.
        form()->Timer1Timer();
        EXPECT_TRUE(QRegularExpression("^\\d{4}年\\d{1,2}月\\d{1,2}日 \\d\\d:\\d\\d:\\d\\d$")
                        .match(form()->statusClock->text())
                        .hasMatch())
            << form()->statusClock->text().toStdString();
    }
    QLocale::setDefault(before);

    // The Image1 strip must change between steps 1 and 2. Its top 100 rows, holding the company
    // and title, stay the same, and returning to page 0 restores the exact first picture.
    auto* strip = form()->Panel2->findChild<QWidget*>("Image1");
    ASSERT_NE(strip, nullptr);
    const QImage first = strip->grab().toImage();
    grab(strip, "StripStep1");
    form()->TargetPage = 1;
    form()->GoNext();
    const QImage second = strip->grab().toImage();
    grab(strip, "StripStep2");
    grab(window.get(), "MainWindow800Page2");
    EXPECT_NE(first, second);
    // The company and title above the steps stay as they were.
    EXPECT_EQ(first.copy(0, 0, first.width(), 100), second.copy(0, 0, second.width(), 100));
    form()->TargetPage = 0;
    form()->GoPrev();
    EXPECT_EQ(strip->grab().toImage(), first);
}
