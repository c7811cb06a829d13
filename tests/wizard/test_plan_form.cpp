/*
 * Drives the insurance plan form through its click, hot-key and exit handlers. Every dialog it
 * would open is swapped for a lambda in form->openers, and every message is caught by a
 * Messages::Recorder. The fixture builds a fresh form for company 1, queues product lines in toAdd
 * for its fake picker, and records previews along with the insured age and sex the picker was
 * handed. The tests check the order of the page-one and save checks, totals and deletion, the
 * save-then-open round trip through PlanStorage, the library lists, hot keys and the illustration
 * entry points. rowCount reads the database directly to show when nothing was written.
 */
#include "app/messages.h"
#include "data/en_query.h"
#include "data/globals.h"
#include "illustration/cash_flows.h"
#include "plan_lines.h"
#include "support/test_data.h"
#include "wizard/company_plan_form.h"
#include "plan/plan_storage.h"

#include <QMenu>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

namespace {
// Counts rows through a query on the given company; the table name goes straight into the SQL, so
// callers pass a fixed table name.
int rowCount(int company, const QString& table) {
    TEnQuery q(company);
    q.RunSQL("Select count(*) as N from " + table);
    return q.AsInteger("N");
}
}  // namespace

// Each test gets its own form and empty queues; the fake picker consumes toAdd, while previews and
// the picker counters only grow.
class PlanForm : public DataTest {
protected:
    // Messages are cleared after FormShow so each test sees only the messages raised by its own
    // actions.
    void SetUp() override {
        CompanyIndex = 1;
        form = std::make_unique<TtaikangFm>();
        // The picker adds what the test queues, as a product dialog would.
        form->openers.picker = [this](int company, Basket& b, QWidget*) {
            pickerCalls++;
            // Reads the InsuredAge and InsuredSex globals at the moment of the call, which is how
            // a test sees what the form handed to the products.
            pickedAge = InsuredAge;
            pickedSex = InsuredSex;
            EXPECT_EQ(company, 1);
            for (const TInsuRec& r : toAdd) b.append(r);
            // ProductAdded is set only when lines were queued, and the queue is emptied so a later
            // Add with nothing queued adds nothing.
            ProductAdded = !toAdd.isEmpty();
            toAdd.clear();
        };
        form->openers.preview = [this](const TjihuashuRec& h, const Basket&, QWidget*) { previews << h; };
        // The lines queued here keep no inputs: a changed insured keeps them as they are.
        form->openers.requote = [](const Products::BasketRequote&, QWidget*) { return true; };
        form->FormShow();
        messages.clear();
    }
    // The queued lines reach the basket only if the form gets as far as calling the picker; a
    // refused Add leaves them in toAdd until the next add replaces them.
    void add(const QList<TInsuRec>& lines) {
        toAdd = lines;
        form->btnAddClick();
    }
    // Fills the least page one accepts: the holder name, then the age before the line so Add is
    // not refused, one line of 1200.5, then the first feature.
    void fillPageOne() {
        form->edName->setText("王经理");
        form->edAge1->setText("35");
        add({PlanLine("重大疾病", "100000", 1200.5)});
        form->cbInsuChar->setCurrentIndex(0);
    }

    // Records each shown message and hands back queued answers to questions, as the delete
    // confirmation uses.
    Messages::Recorder messages;
    std::unique_ptr<TCompanyPlanFm> form;
    QList<TInsuRec> toAdd;
    QList<TjihuashuRec> previews;
    int pickerCalls = 0;
    // Stays -1 until the picker runs.
    int pickedAge = -1;
    QString pickedSex;
};

// A fresh form sits on page one with no names or age, sex 男 and style 风格一. Its title and
// introduction are on the first row by ID of their tables, and its feature list has entries but
// none chosen.
TEST_F(PlanForm, StartsEmptyWithTheFirstLibraryEntries) {
    EXPECT_EQ(form->activePage(), 0);
    EXPECT_TRUE(form->edName->text().isEmpty());
    EXPECT_TRUE(form->edAge1->text().isEmpty());
    EXPECT_EQ(form->cbSex1->currentText(), "男");
    EXPECT_EQ(form->edFengge->text(), "风格一");
    TEnQuery q(1);
    q.RunSQL("select Title from TbInfo4 order by ID");
    EXPECT_EQ(form->cbTitle->currentText(), q.AsString("Title"));
    q.RunSQL("select Title, Memo1 from TbInfo where Flag='引言' order by ID");
    EXPECT_EQ(form->cbYinyan->currentText(), q.AsString("Title"));
    EXPECT_EQ(form->edyinyan->toPlainText(), q.AsString("Memo1"));
    EXPECT_FALSE(form->edhuabaoxian->toPlainText().isEmpty());
    EXPECT_FALSE(form->edjieshuyu->toPlainText().isEmpty());
    EXPECT_FALSE(form->cbCall->currentText().isEmpty());
    EXPECT_FALSE(form->cbTelName->currentText().isEmpty());
    EXPECT_FALSE(form->cbTel->currentText().isEmpty());
    EXPECT_TRUE(form->cbInsuChar->currentText().isEmpty());
    EXPECT_TRUE(form->edInsuChar->toPlainText().isEmpty());
    EXPECT_GT(form->cbInsuChar->count(), 0);
    EXPECT_TRUE(form->Label15->text().isEmpty());
}

// Ticking cb1 copies the trimmed holder name and unticking clears it; leaving edName1 with the
// holder's name ticks it again.
TEST_F(PlanForm, SameAsHolderCopiesTheTrimmedName) {
    form->edName->setText("  王经理  ");
    form->cb1->setChecked(true);
    EXPECT_EQ(form->edName1->text(), "王经理");
    form->cb1->setChecked(false);
    EXPECT_TRUE(form->edName1->text().isEmpty());
    form->edName->setText("李姐");
    form->edName1->setText("李姐");
    form->edName1Exit();
    EXPECT_TRUE(form->cb1->isChecked());
}

TEST_F(PlanForm, AddNeedsAnAgeAndHandsAgeAndSexToTheProducts) {
    // With no age the picker never runs and the age message is shown; the queued line stays in
    // toAdd.
    add({PlanLine("x", "1", 1)});
    EXPECT_EQ(pickerCalls, 0);
    EXPECT_EQ(messages.lastText(), "请先填写被保险人年龄！");
    form->edAge1->setText("35");
    form->cbSex1->setCurrentText("女");
    // The empty list replaces the stale queue, so the picker runs but the grid stays empty.
    add({});
    EXPECT_EQ(pickerCalls, 1);
    EXPECT_EQ(pickedAge, 35);
    EXPECT_EQ(pickedSex, "女");
    EXPECT_EQ(form->InsuList->topLevelItemCount(), 0);
}

// The totals are 1200.5 + 300 = 1500.50 in all, and 1500.50 / 12 = 125.0417, shown as 125.04 a
// month.
TEST_F(PlanForm, TotalsFollowAddAndDelete) {
    form->edAge1->setText("30");
    add({PlanLine("重大疾病", "100000", 1200.5), PlanLine("意外伤害保险", "50000", 300)});
    EXPECT_EQ(form->Label15->text(), "合计：1500.50元");
    EXPECT_EQ(form->Label16->text(), "每月：125.04元");
    ASSERT_EQ(form->InsuList->topLevelItemCount(), 2);
    // Sorted by name in the grid, basket order unchanged.
    EXPECT_EQ(form->InsuList->topLevelItem(0)->text(0), "意外伤害保险");
    EXPECT_EQ(form->basket[0].InsuName, "重大疾病");

    // Grid row 1 holds 重大疾病, which is basket row 0, and the confirmation names it.
    form->InsuList->setCurrentItem(form->InsuList->topLevelItem(1));
    // The first answer, No, leaves both lines; the question is asked with No as its default.
    messages.answers = {false};
    form->TbDelClick();
    EXPECT_EQ(messages.shown.back().text, "你确定要删除 重大疾病 吗?");
    EXPECT_TRUE(messages.shown.back().defaultNo);
    EXPECT_EQ(form->basket.size(), 2);
    messages.answers = {true};
    form->TbDelClick();
    form->InsuList->setCurrentItem(form->InsuList->topLevelItem(0));
    form->TbDelClick();
    EXPECT_TRUE(form->basket.isEmpty());
    EXPECT_EQ(form->Label15->text(), "合计：0.00元");
    EXPECT_EQ(form->Label16->text(), "每月：0.00元");
}

// Two lines match in name and amount, with fees 10 and 20. Deleting grid row 0 takes the basket's
// first match, so the line with a fee of 20 remains.
TEST_F(PlanForm, DeleteRemovesOnlyTheFirstOfTwoEqualLines) {
    form->edAge1->setText("30");
    TInsuRec a = PlanLine("附加险", "1000", 10), b = PlanLine("附加险", "1000", 20);
    add({a, b});
    form->InsuList->setCurrentItem(form->InsuList->topLevelItem(0));
    form->TbDelClick();
    ASSERT_EQ(form->basket.size(), 1);
    EXPECT_EQ(form->basket[0].Fee, 20);
}

// Each step supplies what the previous click lacked, then clicks Next; the message must name the
// next unmet check and the page must stay on page one.
TEST_F(PlanForm, PageOneChecksInOrder) {
    struct Step {
        std::function<void()> fix;
        QString message;
    };
    const QString featureMessage = "请选择保单特色。如果没有合适的特色请到\n“设置”-->“保单特色”录入后再进行选择。";
    const Step steps[] = {
        {[] {}, "请输入投保人称谓！"},
        {[this] { form->edName->setText("  王经理 "); }, "请填入被保险人年龄！"},
        {[this] { form->edAge1->setText("40"); }, "请先添加险种！"},
        {[this] { add({PlanLine("重大疾病", "100000", 1000)}); }, featureMessage},
    };
    for (const Step& s : steps) {
        s.fix();
        // Cleared after the step so messages raised by Add do not count.
        messages.clear();
        form->btnNextClick();
        EXPECT_EQ(messages.lastText(), s.message);
        EXPECT_EQ(form->activePage(), 0);
    }
    // Choosing a feature fills its text, and with all four checks met, Next moves to page two
    // without a message.
    form->cbInsuChar->setCurrentIndex(0);
    EXPECT_FALSE(form->edInsuChar->toPlainText().isEmpty());
    messages.clear();
    form->btnNextClick();
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(form->activePage(), 1);
}

// The header trims the insured name, prefixes the style with tk, and carries 1200.5 + 300 =
// 1500.50 and 1500.50 / 12 = 125.04 as text.
TEST_F(PlanForm, FinishBuildsTheHeaderAndOpensThePreview) {
    fillPageOne();
    form->edName1->setText(" 小王 ");
    form->cbSex1->setCurrentText("女");
    add({PlanLine("意外伤害保险", "50000", 300)});
    form->btnEndClick();
    ASSERT_EQ(previews.size(), 1);
    const TjihuashuRec& h = previews[0];
    EXPECT_EQ(h.HoldName, "王经理");
    EXPECT_EQ(h.InsurantName, "小王");
    EXPECT_EQ(h.InsurantSex, "女");
    EXPECT_EQ(h.InsurantAge, "35");
    EXPECT_EQ(h.StyleCode, "tk风格一");
    EXPECT_EQ(h.YinyanText, form->edyinyan->toPlainText());
    EXPECT_EQ(h.InsuCharTitle, form->cbInsuChar->currentText());
    EXPECT_EQ(h.TotalFeeText, "1500.50");
    EXPECT_EQ(h.MonthFeeText, "125.04");
    TEnQuery q(1);
    q.RunSQL("Select * From TbInfo2");
    EXPECT_EQ(h.CompanyAbout, q.AsString("About"));
    EXPECT_EQ(h.CompanyAddress, q.AsString("Address"));
    EXPECT_EQ(form->PlanHeaders.size(), 1);
    // A second finish leaves PlanHeaders at one entry.
    form->btnEndClick();
    EXPECT_EQ(form->PlanHeaders.size(), 1);

    // An empty basket stops the finish.
    form->TBNewClick();
    // Name and age are set so that the empty basket is the only unmet check.
    form->edName->setText("a");
    form->edAge1->setText("1");
    previews.clear();
    form->btnEndClick();
    EXPECT_TRUE(previews.isEmpty());
    EXPECT_EQ(messages.lastText(), "请先添加险种！");
}

TEST_F(PlanForm, ChosenStyleReplacesTheStyleUnlessCancelled) {
    // An empty string from chooseStyle counts as cancelled and keeps the last chosen style.
    form->openers.chooseStyle = [](QWidget*) { return QStringLiteral("风格七"); };
    form->btnChanceClick();
    EXPECT_EQ(form->edFengge->text(), "风格七");
    form->openers.chooseStyle = [](QWidget*) { return QString(); };
    form->btnChanceClick();
    EXPECT_EQ(form->edFengge->text(), "风格七");
}

TEST_F(PlanForm, ReloadLibraryKeepsTheTextShown) {
    // The typed title is not a library row; reloading must keep it shown while the new TbInfo4 row
    // joins the list.
    form->cbTitle->setEditText("我自己的标题");
    TEnQuery(1).ExecuteSQL("Insert Into TbInfo4(Title) Values(?)", {"新标题"});
    form->ReloadLibrary("计划书标题");
    EXPECT_EQ(form->cbTitle->currentText(), "我自己的标题");
    EXPECT_GE(form->cbTitle->findText("新标题"), 0);
}

TEST_F(PlanForm, ListsKeepTableOrderAfterLoadAndReload) {
    // Entered out of alphabetical order: a list that comes back sorted shows 丙, 乙, 甲.
    const QStringList entered = {"甲 第一条", "丙 第二条", "乙 第三条"};
    // Three rows per kind are inserted in the order of entered, and every list must keep that
    // order after the first load and after each kind is reloaded. Each TbInfo3 row fills one
    // column only, so each contact list, which expects exactly three items from nine rows, leaves
    // out the rows that lack its column.
    TEnQuery q(1);
    for (const char* table : {"TbInfo", "TbInfo3", "TbInfo4"}) q.ExecuteSQL(QString("delete from ") + table);
    for (const QString& t : entered) {
        for (const char* flag : {"引言", "名家话保险", "结束语", "保单特色"})
            q.InsertRow("TbInfo", {{"Title", t}, {"Memo", t}, {"Memo1", t}, {"Flag", QString::fromUtf8(flag)}});
        q.InsertRow("TbInfo4", {{"Title", t}});
        for (const char* column : {"Call", "TelName", "Tel"}) q.InsertRow("TbInfo3", {{QString::fromUtf8(column), t}});
    }
    auto items = [](QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    };
    form->LoadLibraries();
    for (QComboBox* c : {form->cbYinyan, form->cbhuabaoxian, form->cbjieshuyu, form->cbInsuChar, form->cbTitle,
                         form->cbCall, form->cbTelName, form->cbTel})
        EXPECT_EQ(items(c), entered) << c->objectName().toStdString();
    const std::pair<const char*, QComboBox*> reloaded[] = {
        {"引言", form->cbYinyan}, {"名家话保险", form->cbhuabaoxian}, {"结束语", form->cbjieshuyu},
        {"保单特色", form->cbInsuChar}, {"计划书标题", form->cbTitle}};
    for (const auto& [kind, combo] : reloaded) {
        form->ReloadLibrary(QString::fromUtf8(kind));
        EXPECT_EQ(items(combo), entered) << kind;
    }
}

TEST_F(PlanForm, LongAliasShowsItsBeginningInFull) {
    const QString alias = "李文华（泰康人寿业务经理）";
    // The first TbInfo3 row with a Call gets a long alias; a fixed size and show give the page a
    // real layout.
    TEnQuery(1).ExecuteSQL("update TbInfo3 set Call=? where ID=(select min(ID) from TbInfo3 where Call<>'')", {alias});
    form->resize(796, 540);
    form->show();
    form->TBNewClick();
    fillPageOne();
    form->btnNextClick();
    QApplication::processEvents();  // lays out the page
    QLineEdit* shown = form->cbCall->lineEdit();
    ASSERT_EQ(form->cbCall->currentText(), alias);
    // The edit starts at the alias's first character and is wide enough for the whole alias in the
    // current font.
    EXPECT_EQ(shown->cursorPosition(), 0);
    EXPECT_GE(shown->width(), shown->fontMetrics().horizontalAdvance(alias));
    // An opened plan's alias, too.
    PlanDraft d = form->draft();
    d.AgentCall = "王芳（客户经理）" + alias;
    form->setDraft(d);
    EXPECT_EQ(shown->cursorPosition(), 0);
}

// New from page two returns to page one and resets the basket, grid, total label, style and holder
// name.
TEST_F(PlanForm, NewOnPageTwoReturnsToAnEmptyPlan) {
    fillPageOne();
    form->btnNextClick();
    ASSERT_EQ(form->activePage(), 1);
    form->edFengge->setText("风格三");
    form->TBNewClick();
    EXPECT_EQ(form->activePage(), 0);
    EXPECT_TRUE(form->basket.isEmpty());
    EXPECT_EQ(form->InsuList->topLevelItemCount(), 0);
    EXPECT_TRUE(form->Label15->text().isEmpty());
    EXPECT_EQ(form->edFengge->text(), "风格一");
    EXPECT_TRUE(form->edName->text().isEmpty());
}

// Save checks name and age first, then lines; on success PlanID is set and every basket line's SID
// takes it.
TEST_F(PlanForm, SaveChecksThenStoresAndOpenRestores) {
    form->TBSaveClick();
    EXPECT_EQ(messages.lastText(), "请先填写完必填信息！");
    form->edName->setText("王经理");
    form->edAge1->setText("35");
    form->TBSaveClick();
    EXPECT_EQ(messages.lastText(), "没有添加险种，不能保存！");

    add({PlanLine("重大疾病", "100000", 1200.5), PlanLine("意外伤害保险", "50000", 300)});
    form->cbInsuChar->setCurrentIndex(0);
    form->cbSex1->setCurrentText("女");
    form->edFengge->setText("风格五");
    form->TBSaveClick();
    EXPECT_EQ(messages.lastText(), "计划书保存成功！");
    const int id = form->PlanID;
    EXPECT_GT(id, 0);
    for (const TInsuRec& r : form->basket) EXPECT_EQ(r.SID, id);
    const QString feature = form->cbInsuChar->currentText();

    form->TBNewClick();
    form->btnNextClick();
    // The fake browser loads the saved lines and returns the plan ID, as opening a stored plan
    // would.
    form->openers.openReport = [id](Basket& b) {
        b = PlanStorage::lines(1, id);
        return id;
    };
    form->TBOpenClick();
    // Opening restores page one, the header fields, the feature with its text and the totals, with
    // the basket in saved order.
    EXPECT_EQ(form->activePage(), 0);
    EXPECT_EQ(form->edName->text(), "王经理");
    EXPECT_EQ(form->edAge1->text(), "35");
    EXPECT_EQ(form->cbSex1->currentText(), "女");
    EXPECT_EQ(form->edFengge->text(), "风格五");
    EXPECT_EQ(form->cbInsuChar->currentText(), feature);
    EXPECT_FALSE(form->edInsuChar->toPlainText().isEmpty());
    EXPECT_EQ(form->Label15->text(), "合计：1500.50元");
    EXPECT_EQ(form->Label16->text(), "每月：125.04元");
    ASSERT_EQ(form->basket.size(), 2);
    EXPECT_EQ(form->basket[0].InsuName, "重大疾病");

    // Cancelling the browser leaves the plan alone.
    form->openers.openReport = [](Basket& b) {
        // An empty basket with ID 0 is the cancelled browser.
        b.clear();
        return 0;
    };
    form->TBOpenClick();
    EXPECT_EQ(form->basket.size(), 2);
}

// The age box takes only digits from the keyboard, but a pasted text gets in.
TEST_F(PlanForm, SaveRefusesAPastedAgeThatIsNotANumber) {
    form->edName->setText("王经理");
    form->edAge1->setText("35");
    add({PlanLine("重大疾病", "100000", 1200.5)});
    form->cbInsuChar->setCurrentIndex(0);
    // Each round pastes past the key filter and passes page one; Save must then refuse, return to
    // page one and focus the age. Because the refusal goes back to page one, the next round's Next
    // works again.
    for (const QString pasted : {"三十", "3a"}) {
        form->edAge1->clear();
        QApplication::clipboard()->setText(pasted);
        form->edAge1->paste();
        ASSERT_EQ(form->edAge1->text(), pasted);
        form->btnNextClick();  // page one lets it pass, as the age is not empty
        ASSERT_EQ(form->activePage(), 1);
        messages.clear();
        form->TBSaveClick();
        EXPECT_EQ(messages.lastText(), "被保险人年龄必须是数字！");
        EXPECT_EQ(form->activePage(), 0);
        EXPECT_EQ(form->focusWidget(), form->edAge1);
        // An empty TbMakeRec shows the refusal comes before anything is stored.
        EXPECT_EQ(rowCount(1, "TbMakeRec"), 0);
    }
}

// A reopened plan's lines know the dialog that made them, its inputs and what they pay by year.
TEST_F(PlanForm, ReopenedPlanKeepsEachLinesDialogAndInputs) {
    // a has its dialog, inputs and flows, b has its dialog and inputs only, and the free line has
    // none of them.
    TInsuRec a = PlanLine("重大疾病", "100000", 1200.5), b = PlanLine("意外伤害保险", "50000", 300),
             free = PlanLine("赠送意外", "赠送", 0);
    a.DialogClass = "TzhongdajibingFm";
    a.Inputs = R"({"cbPayMethod":"年交","cbPayTerm":"20年","edInsuAmount":"100000"})";
    b.DialogClass = "TyiwaishanghaiFm";
    b.Inputs = R"({"edInsuAmount":"50000"})";
    a.Flows = R"({"benefits":[{"amount":100000,"kind":"level","risk":"death"}],"cover":{"kind":"wholeLife","value":105},)"
              R"("premiums":{"paymentsPerYear":1,"perPayment":1200.5,"span":"years","value":20}})";
    form->edName->setText("王经理");
    form->edAge1->setText("35");
    add({a, b, free});
    form->TBSaveClick();
    ASSERT_EQ(messages.lastText(), "计划书保存成功！");
    const int id = form->PlanID;

    // A second form shows the lines come back from storage, not from the first form's memory.
    TtaikangFm reopened;
    reopened.FormShow();
    reopened.openers.openReport = [id](Basket& basket) {
        basket = PlanStorage::lines(1, id);
        return id;
    };
    reopened.TBOpenClick();
    ASSERT_EQ(reopened.basket.size(), 3);
    const TInsuRec* want[] = {&a, &b, &free};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(reopened.basket[i].DialogClass, want[i]->DialogClass) << i;
        EXPECT_EQ(reopened.basket[i].Inputs, want[i]->Inputs) << i;
        // b is left out of the flows check because it was saved without flows, which are worked
        // out again below.
        if (i != 1) {
            EXPECT_EQ(reopened.basket[i].Flows, want[i]->Flows) << i;
        }
        EXPECT_EQ(reopened.basket[i].SID, id);
    }
    // The line saved without its figures gets them from its product's inputs, as worked out again.
    const auto restored = Illustration::FlowsOf(reopened.basket[1]);
    ASSERT_TRUE(restored);
    // estimated marks figures worked out from inputs; the premium of 300 matches b's fee.
    EXPECT_TRUE(restored->estimated);
    EXPECT_EQ(restored->premiums.perPayment, 300);
}

// Ctrl+A adds, Ctrl+N goes next, Ctrl+B goes back, Ctrl+P previews and F1 starts a new plan.
// HotKey returns false for keys it does not handle, such as F4 or a plain A.
TEST_F(PlanForm, HotKeysRunTheirActions) {
    EXPECT_TRUE(form->HotKey(Qt::Key_A, Qt::ControlModifier));
    // Ctrl+A goes through the same age check as the Add button.
    EXPECT_EQ(messages.lastText(), "请先填写被保险人年龄！");
    fillPageOne();
    EXPECT_TRUE(form->HotKey(Qt::Key_N, Qt::ControlModifier));
    EXPECT_EQ(form->activePage(), 1);
    EXPECT_TRUE(form->HotKey(Qt::Key_B, Qt::ControlModifier));
    EXPECT_EQ(form->activePage(), 0);
    EXPECT_TRUE(form->HotKey(Qt::Key_P, Qt::ControlModifier));
    EXPECT_EQ(previews.size(), 1);
    EXPECT_TRUE(form->HotKey(Qt::Key_F1, Qt::NoModifier));
    EXPECT_TRUE(form->basket.isEmpty());
    EXPECT_FALSE(form->HotKey(Qt::Key_F4, Qt::NoModifier));
    EXPECT_FALSE(form->HotKey(Qt::Key_A, Qt::NoModifier));
}

// 利益演示 from the button, the calculators' menu and Ctrl+L: the page's insured and basket.
TEST_F(PlanForm, IllustrationShowsThePageOneInsuredAndBasket) {
    // Each call records the company, insured name, sex, age and basket size, so all three entry
    // points must pass the same values.
    QStringList calls;
    form->openers.illustration = [&](int company, const QString& name, const QString& sex, const QString& age,
                                     const Basket& basket, QWidget*) {
        calls << QStringLiteral("%1 %2 %3 %4 %5").arg(company).arg(name, sex, age).arg(basket.size());
        return true;
    };
    form->edName1->setText("王小明");
    form->cbSex1->setCurrentText("女");
    form->edAge1->setText("30");
    // A blank line is pushed straight into the basket, skipping Add and its age check.
    form->basket << TInsuRec();
    form->btnIllustrate->click();
    EXPECT_TRUE(form->HotKey(Qt::Key_L, Qt::ControlModifier));
    for (QAction* a : form->PopupMenu3->actions())
        if (a->text() == QStringLiteral("利益演示")) a->trigger();
    // The company passed is the form's settings index.
    const QString expected = QStringLiteral("%1 王小明 女 30 1").arg(form->settings().index);
    EXPECT_EQ(calls, (QStringList{expected, expected, expected}));
}

// A plan whose insured is its holder reopens with "与投保人相同" ticked; a third digit typed or
// pasted into the age is told, not dropped unseen.
TEST_F(PlanForm, ReopenedHolderInsuredAndATooLongAgeAreShown) {
    // Clicking cb1 makes the insured the holder, which the reopened plan must show by ticking it.
    form->edName->setText("王经理");
    form->cb1->click();
    EXPECT_EQ(form->edName1->text(), "王经理");
    form->edAge1->setText("35");
    add({PlanLine("重大疾病", "100000", 1200.5)});
    form->TBSaveClick();
    const int id = form->PlanID;
    ASSERT_GT(id, 0);
    form->TBNewClick();
    // A new plan unticks cb1, so the tick after opening comes from the stored plan.
    EXPECT_FALSE(form->cb1->isChecked());
    form->openers.openReport = [id](Basket& b) {
        b = PlanStorage::lines(1, id);
        return id;
    };
    form->TBOpenClick();
    EXPECT_TRUE(form->cb1->isChecked());

    // The form is shown so the age box can take focus and key clicks, and a tool tip can appear.
    form->show();
    form->edAge1->clear();
    form->edAge1->setFocus();
    // The third digit is refused with a tool tip naming the two-digit limit.
    QTest::keyClicks(form->edAge1, "120");
    EXPECT_EQ(form->edAge1->text(), "12");
    EXPECT_TRUE(QToolTip::text().contains("最多两位数")) << QToolTip::text().toStdString();
    QToolTip::hideText();
    form->edAge1->clear();
    // A pasted 120 must bring up the same tool tip.
    QApplication::clipboard()->setText("120");
    QTest::keySequence(form->edAge1, QKeySequence::Paste);
    EXPECT_TRUE(QToolTip::text().contains("最多两位数"));
}
