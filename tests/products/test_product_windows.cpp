// The product picker and the generic product dialog as windows: lists, first names, embedding,
// Enter and key handling, the payout link; screenshots on request (TOVANEL_SHOTS=<folder>).
#include "app/appearance.h"
#include "app/messages.h"
#include "data/en_query.h"
#include "data/globals.h"
#include "plan/money_text.h"
#include "products/catalogue.h"
#include "products/product_dialog.h"
#include "products_test_support.h"
#include "support/test_data.h"
#include "wizard/picker/product_picker.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

using namespace Products;

namespace {

class PickerWindow : public DataTest {
protected:
    // Each test starts from company 1, a 30-year-old male insured and ProductAdded cleared,
    // because these globals are changed by other tests (openOn and the insurer loop set
    // CompanyIndex) and several tests assert ProductAdded stays false.
    void SetUp() override {
        CompanyIndex = 1;
        InsuredAge = 30;
        InsuredSex = "男";
        ProductAdded = false;
    }
    // Replaces the company's whole D_InsuName list: the delete comes first, then mains are
    // inserted with Flag 0 and riders with Flag 1, each in the order given. The tests expect
    // picker.names() in exactly this order, so setList(1, {"A"}, {"B", "C"}) lists A under 主险 and
    // B, C under 附加险.
    static void setList(int company, const QStringList& main, const QStringList& riders) {
        TEnQuery q(company);
        q.ExecuteSQL("delete from D_InsuName");
        for (const QString& n : main) q.ExecuteSQL("insert into D_InsuName(InsuName, Flag) values(?, 0)", {n});
        for (const QString& n : riders) q.ExecuteSQL("insert into D_InsuName(InsuName, Flag) values(?, 1)", {n});
    }
    // Shows the picker of `company` with `decl` embedded, as the agent reaches it from a plan
    // (its Taikang waivers start with the basket's main premium).
    void openOn(TInsuListFm& picker, int company, const ProductDecl& decl) {
        CompanyIndex = company;
        // Only TshijizhixingBFm is opened with an insured aged 8; every other dialog class gets
        // 30.
        InsuredAge = decl.dialogClass == "TshijizhixingBFm" ? 8 : 30;
        picker.show();
        TEnQuery q(company);
        // A rider (Flag 1) is only listed after switching the picker to riders. setChecked does
        // not emit clicked(), so rbSecClick is called by hand to rebuild the list.
        q.RunSQL("select Flag from D_InsuName where InsuName=?", {decl.pickerNames.first()});
        if (!q.Eof() && q.AsInteger("Flag") == 1) {
            picker.riderButton()->setChecked(true);
            picker.rbSecClick();
        }
        click(picker, decl.pickerNames.first());
        // ASSERT inside this void helper only returns from the helper, and the caller goes on
        // after it.
        ASSERT_NE(picker.currentProduct(), nullptr) << decl.dialogClass.toStdString();
        ASSERT_EQ(picker.currentProduct()->dialogClass(), decl.dialogClass);
    }
    static void click(TInsuListFm& picker, const QString& name) {
        // An exact match on the visible row text is needed, and the test fails on the name if the
        // row is missing. Making the row current is all it takes for the picker to embed that
        // row's dialog, as the tests below show.
        const auto found = picker.list()->findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << name.toStdString();
        picker.list()->setCurrentItem(found.first());
    }
    Basket basket;
};

// Sends a synchronous press and release with no modifiers. `text` carries the typed character, so
// line edits receive input; it stays empty for keys such as Return that need no text.
void key(QWidget* w, int k, const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

// Rows follow the inserted order, and the first row's dialog is embedded at once. Each radio
// switch rebuilds the list, retitles the header and embeds the new first row.
TEST_F(PickerWindow, OpensWithTheMainPoliciesAndTheFirstDesignatedDialog) {
    setList(1, {"世纪泰康住院医疗", "重大疾病(分红型)"}, {"意外伤害保险", "免交保险费保险", "免交保险费特约"});
    TInsuListFm picker(1, basket);
    picker.show();
    EXPECT_EQ(picker.windowTitle(), "选择险种");
    EXPECT_EQ(picker.names(), QStringList({"世纪泰康住院医疗", "重大疾病(分红型)"}));
    EXPECT_EQ(picker.list()->headerItem()->text(0), "主险");
    EXPECT_EQ(picker.group()->title(), "世纪泰康住院医疗");
    ASSERT_NE(picker.currentProduct(), nullptr);
    EXPECT_EQ(picker.currentProduct()->dialogClass(), "TshijitaikangFm");

    // click() emits clicked(), unlike setChecked, so the switch happens through the button's own
    // signal here.
    picker.riderButton()->click();
    EXPECT_EQ(picker.names(), QStringList({"意外伤害保险", "免交保险费保险", "免交保险费特约"}));
    EXPECT_EQ(picker.list()->headerItem()->text(0), "附加险");
    EXPECT_EQ(picker.group()->title(), "意外伤害保险");
    ASSERT_NE(picker.currentProduct(), nullptr);
    EXPECT_EQ(picker.currentProduct()->dialogClass(), "TyiwaishanghaiFm");

    picker.mainButton()->click();
    EXPECT_EQ(picker.list()->headerItem()->text(0), "主险");
    EXPECT_EQ(picker.currentProduct()->dialogClass(), "TshijitaikangFm");
}

TEST_F(PickerWindow, TheShownDialogIsNotRecreated) {
    setList(1, {"世纪泰康住院医疗"}, {"意外伤害保险", "免交保险费保险", "免交保险费特约", "未知险种"});
    TInsuListFm picker(1, basket);
    picker.show();
    // Switches to riders, which embeds 意外伤害保险, the first rider, with its edInsuAmount box.
    picker.rbSecClick();
    ProductDialog* first = picker.currentProduct();
    auto* amount = qobject_cast<QLineEdit*>(first->control("edInsuAmount"));
    amount->setText("5000");
    // Re-clicking the current row must keep the same widget, otherwise the typed 5000 would be
    // lost.
    picker.InsuNameListClick();  // the row already embedded
    EXPECT_EQ(picker.currentProduct(), first);
    EXPECT_EQ(amount->text(), "5000");

    click(picker, "免交保险费保险");
    ProductDialog* waiver = picker.currentProduct();
    EXPECT_EQ(waiver->dialogClass(), "TmianjiaobaofeiFm");
    // Two picker names sharing one dialog class reuse the embedded instance; only the group title
    // follows the row.
    click(picker, "免交保险费特约");  // another name of the same dialog
    EXPECT_EQ(picker.currentProduct(), waiver);
    EXPECT_EQ(picker.group()->title(), "免交保险费特约");

    // A name with no dialog keeps the previous dialog and only retitles the group. Company 1 has
    // products, so the missing note stays hidden.
    click(picker, "未知险种");  // no dialog for it: the shown one stays
    EXPECT_EQ(picker.currentProduct(), waiver);
    EXPECT_EQ(picker.group()->title(), "未知险种");
    EXPECT_FALSE(picker.showsMissingNote());
}

TEST_F(PickerWindow, FirstRowThatIsNotTheDesignatedNameEmbedsNothing) {
    // 重大疾病(分红型) comes first here, not 世纪泰康住院医疗, whose dialog the first test saw embedded. So
    // nothing is embedded, yet the group is still titled with the first row.
    setList(1, {"重大疾病(分红型)", "世纪泰康住院医疗"}, {});
    TInsuListFm picker(1, basket);
    picker.show();
    EXPECT_EQ(picker.group()->title(), "重大疾病(分红型)");
    EXPECT_EQ(picker.currentProduct(), nullptr);
    // With no riders inserted the list is empty; the title keeps the last main row.
    picker.rbSecClick();  // no riders: the list is empty, nothing changes on the right
    EXPECT_TRUE(picker.names().isEmpty());
    EXPECT_EQ(picker.group()->title(), "重大疾病(分红型)");
}

TEST_F(PickerWindow, InsurersWithoutProductsInThisBuildSaySo) {
    // Each of companies 2–5 gets its designated first main, an extra main and its first rider. The
    // missing-note checks run only for companies whose catalogue is empty in this build, and the
    // note must survive a click on another row.
    for (int company : {2, 3, 4, 5}) {
        const PickerSettings settings = PickerSettingsFor(company);
        setList(company, {settings.firstMain, "别的险种"}, {settings.firstRider});
        // CompanyIndex is kept equal to the company passed to the picker.
        CompanyIndex = company;
        TInsuListFm picker(company, basket);
        picker.show();
        EXPECT_EQ(picker.group()->title(), settings.firstMain);
        if (Catalogue(company).isEmpty()) {
            EXPECT_TRUE(picker.showsMissingNote()) << company;
            EXPECT_EQ(picker.currentProduct(), nullptr);
            click(picker, "别的险种");
            EXPECT_TRUE(picker.showsMissingNote());
        }
        picker.close();
    }
    // Company 4's settings name a picker class of their own.
    EXPECT_TRUE(PickerSettingsFor(4).className == "TrenshouInsuListFm");
}

TEST_F(PickerWindow, OkAppendsAndClosesTheDialogsRefusalKeepsItOpen) {
    setList(1, {"世纪泰康住院医疗"}, {"意外伤害保险"});
    // The recorder collects every message box shown while it lives, with title and text, so a
    // refusal can be checked without a modal box blocking the test.
    Messages::Recorder recorder;
    {
        TInsuListFm picker(1, basket);
        picker.show();
        picker.rbSecClick();
        ProductDialog* dialog = picker.currentProduct();
        // With the amount box empty, OK is refused with exactly one prompt and the picker stays
        // open.
        dialog->okButton()->click();  // no sum insured
        ASSERT_EQ(recorder.shown.size(), 1);
        EXPECT_EQ(recorder.shown[0].title, "提示");
        EXPECT_EQ(recorder.shown[0].text, "请输入保额！");
        EXPECT_TRUE(picker.isVisible());
        EXPECT_FALSE(ProductAdded);

        auto* amount = qobject_cast<QLineEdit*>(dialog->control("edInsuAmount"));
        amount->setFocus();
        // The amount box drops a letter, so after "a" and then 20000 the text is "20000".
        key(amount, Qt::Key_A, "a");  // discarded
        for (QChar c : QString("20000")) key(amount, c.unicode(), QString(c));
        EXPECT_EQ(amount->text(), "20000");
        // Return in the amount box acts as OK: the line is appended, then the picker hides with
        // Accepted.
        key(amount, Qt::Key_Return, "\r");  // Enter is OK
        EXPECT_FALSE(picker.isVisible());
        EXPECT_EQ(picker.result(), QDialog::Accepted);
    }
    ASSERT_EQ(basket.size(), 1);
    EXPECT_EQ(basket[0].InsuName, "意外伤害保险");
    // The fee follows 20000 / 1000 × 2 = 40.
    EXPECT_EQ(basket[0].Fee, 20000.0 / 1000 * 2);
    EXPECT_TRUE(ProductAdded);

    // Cleared so that only the close path below could set it again.
    ProductAdded = false;
    TInsuListFm picker(1, basket);
    picker.show();
    // The dialog's close button hides the picker too, and adds nothing to the basket.
    picker.currentProduct()->closeButton()->click();
    EXPECT_FALSE(picker.isVisible());
    EXPECT_FALSE(ProductAdded);
    EXPECT_EQ(basket.size(), 1);
}

TEST_F(PickerWindow, AWaiverStartsWithThePlansMainPremiumAndKeepsItsFen) {
    setList(1, {"住院医疗保险", "世纪长安终身保险"}, {"意外伤害保险", "附加投保人失能豁免保费保险", "免交保险费特约"});
    SetRate(1, "免交保险费特约", {30, "5年期"}, 0.44);
    // Main lines count a year's premium each: one known by its dialog (a main name opens it), one
    // of an old plan known by its name only, paid monthly. A rider's premium is not a main premium.
    auto plan = [](const QString& name, const QString& dialogClass, const QString& payMethod, double fee) {
        TInsuRec r;
        r.InsuName = name;
        r.DialogClass = dialogClass;
        r.PayMethod = payMethod;
        r.Fee = fee;
        return r;
    };
    // Only main lines count toward the waiver premium. 住院医疗保险特约 is recognised by its dialog class,
    // although its name differs from any picker name. 世纪长安终身保险 has no dialog class and is matched
    // by name, its monthly 50.1 scaled to a year. The 意外伤害保险 rider's 200 is left out.
    basket = {plan("住院医疗保险特约", "TzhuyuanyiliaoFm", "年交", 2500.25), plan("意外伤害保险", "TyiwaishanghaiFm", "年交", 200),
              plan("世纪长安终身保险", "", "月交", 50.1)};
    const QString mainPremium = "3101.45";  // 2500.25 + 12 × 50.10

    TInsuListFm picker(1, basket);
    picker.show();
    picker.rbSecClick();
    // A rider that is not a waiver starts with an empty amount box.
    EXPECT_TRUE(qobject_cast<QLineEdit*>(picker.currentProduct()->control("edInsuAmount"))->text().isEmpty());
    click(picker, "附加投保人失能豁免保费保险");
    EXPECT_EQ(qobject_cast<QLineEdit*>(picker.currentProduct()->control("edInsuAmount"))->text(), mainPremium);

    click(picker, "免交保险费特约");
    auto* fee = qobject_cast<QLineEdit*>(picker.currentProduct()->control("edFee"));
    EXPECT_EQ(fee->text(), mainPremium);
    // The agent types another premium; its decimal point stays and prices to the fen.
    fee->clear();
    fee->setFocus();
    for (QChar c : QString("3095.1")) key(fee, c.unicode(), QString(c));
    EXPECT_EQ(fee->text(), "3095.1");
    key(fee, Qt::Key_Return, "\r");
    ASSERT_EQ(basket.size(), 4);
    // 0.44 × 3095.1 / 100 = 13.61844, shown as 13.62.
    EXPECT_EQ(basket[3].Fee, 0.44 * 3095.1 / 100);
    EXPECT_EQ(TwoDecimalsText(basket[3].Fee), "13.62");
}

TEST_F(PickerWindow, DialogControlsFollowTheSession) {
    // The dialog is built alone, outside any picker, with the basket to append to and a quote
    // context of company 1 and a 30-year-old man.
    ProductDialog dialog(*FindByPickerName(1, "吉祥相伴定期保险"), &basket, QuoteContext{1, {30, "男"}, basket});
    auto* method = qobject_cast<QComboBox*>(dialog.control("cbPayMethod"));
    auto* term = qobject_cast<QComboBox*>(dialog.control("cbPayTerm"));
    method->setCurrentIndex(1);
    // setCurrentIndex does not emit activated(), so the signal the dialog reacts to is emitted by
    // hand. Index 1 leaves the pay term unselected and disabled; index 0 selects its first entry
    // and enables it again.
    emit method->activated(1);
    EXPECT_EQ(term->currentIndex(), -1);
    EXPECT_FALSE(term->isEnabled());
    method->setCurrentIndex(0);
    emit method->activated(0);
    EXPECT_EQ(term->currentIndex(), 0);
    EXPECT_TRUE(term->isEnabled());
}

TEST_F(PickerWindow, EnterAtFormLevelAndThePayoutLink) {
    // The hospital grades: Enter works while a list has the focus.
    ProductDialog grades(*FindByPickerName(1, "世纪泰康住院医疗"), &basket, QuoteContext{1, {30, "男"}, basket});
    // Return sent to the grade combo still reaches the form, which appends the line.
    key(grades.control("cbBase"), Qt::Key_Return, "\r");
    ASSERT_EQ(basket.size(), 1);
    EXPECT_EQ(basket[0].InsuName, "世纪泰康住院医疗");

    // The free benefit: Enter reaches the form from its check box.
    ProductDialog gift(*FindByPickerName(1, "生命关怀提前给付特约"), &basket, QuoteContext{1, {30, "男"}, basket});
    // The free benefit goes in with the text 赠送 as its amount rather than a figure.
    key(gift.control("cb1"), Qt::Key_Return, "\r");
    ASSERT_EQ(basket.size(), 2);
    EXPECT_EQ(basket[1].Amount, "赠送");

    // 松鹤延年: hover turns the link red and underlined, a click shows the payout.
    ProductDialog annuity(*FindByPickerName(1, "松鹤延年两全保险(分红型)"), &basket, QuoteContext{1, {30, "男"}, basket});
    auto* link = qobject_cast<QLabel*>(annuity.control("MonLab1"));
    EXPECT_EQ(link->toolTip(), "此处不含应领红利，请详见利益演示表。");
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(link, &enter);
    EXPECT_TRUE(link->styleSheet().contains("underline"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(link, &leave);
    EXPECT_FALSE(link->styleSheet().contains("underline"));
    // Only a release is sent, with no press before it, so the label must act on the release alone.
    // The payout appears in MonLab with a "--> " prefix.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(link, &release);
    EXPECT_TRUE(qobject_cast<QLabel*>(annuity.control("MonLab"))->text().startsWith("--> "));
}

// What of `root`'s visible texts the agent would not read in full: a label, check box, radio
// button or combo item wider than the room the style draws it in, a wrapped label or a control
// squeezed below its height, a control that reaches out of `root`.
QStringList cutTexts(QWidget* root) {
    // `area` is root's own rectangle, in root coordinates, which each widget is mapped into below.
    QStringList cut;
    const QRect area = root->rect();
    for (QWidget* w : root->findChildren<QWidget*>()) {
        // Widgets inside a tab bar, such as its scroll buttons, are not the dialog's texts and are
        // skipped.
        if (!w->isVisibleTo(root) || qobject_cast<QTabBar*>(w->parentWidget())) continue;
        const QString name = w->metaObject()->className() + QStringLiteral(" ") + w->objectName();
        const QFontMetrics fm = w->fontMetrics();
        // Records the widget, the text, its width in pixels and the room. For example, a check box
        // text 130 px wide in a 120 px contents rect gives `QCheckBox cb1 "…": 130 > 120`.
        auto tooNarrow = [&](const QString& text, int room) {
            if (fm.horizontalAdvance(text) > room) {
                cut << QStringLiteral("%1 \"%2\": %3 > %4").arg(name, text).arg(fm.horizontalAdvance(text)).arg(room);
            }
        };
        // Decides whether the position and height checks below also run. Labels with text, check
        // boxes, radio buttons, combo boxes and line edits get them; empty labels, other buttons
        // and every other widget do not.
        bool checked = true;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty()) continue;
            if (label->wordWrap()) {
                // A wrapping label is cut when its height is below what its width needs for all
                // its lines.
                if (label->height() < label->heightForWidth(label->width())) {
                    cut << QStringLiteral("%1 \"%2\": wraps below its height").arg(name, label->text());
                }
            } else {
                // Each line of a multi-line label is measured on its own against the contents
                // width.
                for (const QString& line : label->text().split('\n')) tooNarrow(line, label->contentsRect().width());
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            const bool isCheck = qobject_cast<QCheckBox*>(w) != nullptr;
            if (!isCheck && !qobject_cast<QRadioButton*>(w)) continue;
            QStyleOptionButton opt;
            opt.initFrom(button);
            opt.text = button->text();
            const auto contents = isCheck ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
            tooNarrow(button->text(), w->style()->subElementRect(contents, &opt, w).width());
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox opt;
            opt.initFrom(combo);
            opt.editable = combo->isEditable();
            opt.frame = combo->hasFrame();
            // The style draws the chosen item 1 px in from each side of the edit field; any item
            // may be the chosen one.
            const int room =
                w->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, w).width() - 2;
            for (int i = 0; i < combo->count(); ++i) tooNarrow(combo->itemText(i), room);
        } else {
            checked = qobject_cast<QLineEdit*>(w) != nullptr;
        }
        if (!checked) continue;
        // mapTo gives the widget's top-left corner in root coordinates. contains() needs the whole
        // rectangle inside, so a single pixel beyond the edge counts.
        const QRect at(w->mapTo(root, QPoint()), w->size());
        if (!area.contains(at)) {
            cut << QStringLiteral("%1 lies out of the panel").arg(name);
        }
        // A wrapping label's height was already judged by heightForWidth. Its minimumSizeHint is
        // not used for it.
        const bool wraps = qobject_cast<QLabel*>(w) && static_cast<QLabel*>(w)->wordWrap();
        if (!wraps && w->height() < w->minimumSizeHint().height()) {
            cut << QStringLiteral("%1 squeezed to %2 px high").arg(name).arg(w->height());
        }
    }
    return cut;
}

// Every dialog in the picker shows its captions, check boxes and combo items in full, each page
// of a tab control, at the program's font and at twice its size (a large system font); the
// picker grows rather than cut them. Registered again under QT_SCALE_FACTOR=2.
TEST_F(PickerWindow, EveryDialogShowsItsTextsInFull) {
    // The program's style and fonts are applied first, so the widths are measured as the agent
    // sees them.
    applyAppearance(*qApp);
    const QFont base = QApplication::font();
    for (const int scale : {1, 2}) {
        QFont font = base;
        font.setPointSizeF(base.pointSizeF() * scale);
        QApplication::setFont(font);
        for (int company = 1; company <= 5; ++company) {
            for (const ProductDecl& decl : Catalogue(company)) {
                TInsuListFm picker(company, basket);
                openOn(picker, company, decl);
                auto* sheets = picker.currentProduct()->findChild<QTabWidget*>();
                // A dialog without a tab widget is measured once, as page 0. Otherwise each page
                // is made current in turn, so the hidden pages get measured too.
                for (int page = 0; page < (sheets ? sheets->count() : 1); ++page) {
                    if (sheets) sheets->setCurrentIndex(page);
                    // Lets the layouts settle after the font or page change, before sizes are
                    // read.
                    QApplication::processEvents();
                    const QStringList cut = cutTexts(picker.group());
                    EXPECT_TRUE(cut.isEmpty()) << scale << "x " << decl.dialogClass.toStdString() << " page " << page
                                               << ":\n  " << cut.join("\n  ").toStdString();
                }
            }
        }
    }
    // Restores the starting font so later tests are not measured at double size.
    QApplication::setFont(base);
}

// Every dialog of every insurer inside the picker, as a picture for looking at.
TEST_F(PickerWindow, Screenshots) {
    const QString folder = qEnvironmentVariable("TOVANEL_SHOTS");
    // The test is skipped unless a folder is named.
    if (folder.isEmpty()) GTEST_SKIP() << "set TOVANEL_SHOTS=<folder> to write the pictures";
    QDir().mkpath(folder);
    applyAppearance(*qApp);
    // A single annual main line of 3095.1 gives the dialogs a basket to quote against.
    TInsuRec main;
    main.InsuName = "重大疾病(分红型)";
    main.PayMethod = "年交";
    main.Fee = 3095.1;
    basket = {main};
    for (int company = 1; company <= 5; ++company) {
        for (const ProductDecl& decl : Catalogue(company)) {
            TInsuListFm picker(company, basket);
            openOn(picker, company, decl);
            // For this dialog the payout is shown with a click, then the link is hovered, so the
            // picture shows both states.
            if (decl.dialogClass == "TsongheyannianFm") {
                auto* link = picker.currentProduct()->control("MonLab1");
                QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                                    Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(link, &release);
                QEvent enter(QEvent::Enter);
                QApplication::sendEvent(link, &enter);
            }
            // Pending layout and paint work is done before grab() renders the picker. Each picture
            // is named after its dialog class.
            qApp->processEvents();
            EXPECT_TRUE(picker.grab().save(folder + "/" + decl.dialogClass + ".png"));
        }
    }
}

}  // namespace
