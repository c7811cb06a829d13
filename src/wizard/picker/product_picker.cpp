/*
 * Builds and runs the modal product picker: a search box, two radio buttons and a narrow list on
 * the left, and a group box on the right that embeds the chosen product's dialog. What differs
 * between insurers comes from PickerSettings, looked up by company index. The list is refilled
 * either by FillProductList (main policies, flag 0, or riders, flag 1) or by SearchProducts (both,
 * under heading rows whose flag is -1). Clicks, keyboard moves, the first show and the radio
 * buttons all set GroupBox1's title and go through EmbedProduct, which keeps at most one
 * ProductDialog or one missing-build note in InsuPanel. The group box title is what lets a
 * refilled list select the shown product again.
 */
#include "wizard/picker/product_picker.h"

#include "app/messages.h"
#include "data/globals.h"
#include "data/insurers.h"
#include "products/catalogue.h"
#include "products/product_dialog.h"
#include "products/product_search.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Item data of a row: its flag (0 main, 1 rider; -1 a heading while searching).
constexpr int kFlagRole = Qt::UserRole;
}  // namespace

// Without a wizard entry for the index the result is default-built, with companyIndex 0, which
// ShowInsuListFm takes as the signal not to open.
PickerSettings PickerSettingsFor(int companyIndex) {
    const Insurer* i = Insurers::withWizard(companyIndex);
    if (!i) return {};
    return {i->index, i->pickerClass, i->firstMain, i->firstMainClass, i->firstRider, i->firstRiderClass};
}

TInsuListFm::TInsuListFm(int companyIndex, Basket& basket, QWidget* parent)
    : TParentFm(QStringLiteral("选择险种"), 368, 245, parent),
      settings_(PickerSettingsFor(companyIndex)),
      basket_(basket) {
    // Drops the first character of the class name, so a class name such as "TFooListFm" gives the
    // object name "FooListFm".
    setObjectName(settings_.className.mid(1));
    // Only company index 4 keeps the picker above other windows.
    if (companyIndex == 4) setWindowFlag(Qt::WindowStaysOnTopHint, true);

    auto* row = new QHBoxLayout(content());
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(4);

    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    search_ = new QLineEdit(content());
    search_->setObjectName("edSearch");
    search_->setPlaceholderText(QStringLiteral("搜索：名称或拼音首字母"));  // fits the narrow box
    search_->setToolTip(QStringLiteral("名称的任一部分，或拼音首字母（如 zdjb：重大疾病）"));
    search_->setClearButtonEnabled(true);
    search_->setFixedWidth(152);
    // Lets eventFilter see the search box's keys before the box or the dialog handles them.
    search_->installEventFilter(this);
    left->addWidget(search_);
    auto* radios = new QHBoxLayout;
    rbPri = new QRadioButton(QStringLiteral("主险"), content());
    rbPri->setObjectName("rbPri");
    rbPri->setChecked(true);
    rbSec = new QRadioButton(QStringLiteral("附加险"), content());
    rbSec->setObjectName("rbSec");
    radios->addWidget(rbPri);
    radios->addWidget(rbSec);
    radios->addStretch();
    left->addLayout(radios);

    InsuNameList = new QTreeWidget(content());
    InsuNameList->setObjectName("InsuNameList");
    InsuNameList->setColumnCount(2);
    InsuNameList->setHeaderLabels({QStringLiteral("主险"), QString()});
    // The list keeps a second, hidden column, but only column 0 carries the name and the flag
    // role.
    InsuNameList->setColumnHidden(1, true);  // colID stays empty
    InsuNameList->setRootIsDecorated(false);
    InsuNameList->setIndentation(0);
    InsuNameList->setSelectionBehavior(QAbstractItemView::SelectRows);
    InsuNameList->setSelectionMode(QAbstractItemView::SingleSelection);
    InsuNameList->setFixedWidth(152);
    left->addWidget(InsuNameList, 1);
    row->addLayout(left);

    GroupBox1 = new QGroupBox(QStringLiteral("险种"), content());
    GroupBox1->setObjectName("GroupBox1");
    auto* groupLayout = new QVBoxLayout(GroupBox1);
    groupLayout->setContentsMargins(2, 2, 2, 2);
    InsuPanel = new QWidget(GroupBox1);
    InsuPanel->setObjectName("InsuPanel");
    auto* panelLayout = new QVBoxLayout(InsuPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    groupLayout->addWidget(InsuPanel);
    row->addWidget(GroupBox1, 1);

    connect(rbPri, &QRadioButton::clicked, this, &TInsuListFm::rbPriClick);
    connect(rbSec, &QRadioButton::clicked, this, &TInsuListFm::rbSecClick);
    // itemClicked covers a click on the row that is already current, which emits no
    // currentItemChanged; both signals may fire for one click, and EmbedProduct's same-class check
    // keeps the second call from rebuilding the dialog.
    connect(InsuNameList, &QTreeWidget::itemClicked, this, [this] { InsuNameListClick(); });
    connect(InsuNameList, &QTreeWidget::currentItemChanged, this, [this] { InsuNameListClick(); });
    // Fires on every keystroke and on the clear button; clearSearch blocks it so that a radio
    // button does not start a second refill.
    connect(search_, &QLineEdit::textChanged, this, &TInsuListFm::SearchProducts);
}

bool TInsuListFm::eventFilter(QObject* watched, QEvent* event) {
    // Enter or Down in the search box goes on to the first product found.
    if (watched == search_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter) {
            InsuNameList->setFocus();
            // Only when nothing is current: the first row whose flag is 0 or more is chosen, so
            // search headings are skipped; a list of headings only gets focus but no current row.
            if (!InsuNameList->currentItem()) {
                for (int i = 0; i < InsuNameList->topLevelItemCount(); ++i) {
                    QTreeWidgetItem* item = InsuNameList->topLevelItem(i);
                    if (item->data(0, kFlagRole).toInt() >= 0) {
                        InsuNameList->setCurrentItem(item);
                        break;
                    }
                }
            }
            return true;  // not the dialog's default button
        }
    }
    return TParentFm::eventFilter(watched, event);
}

bool TInsuListFm::event(QEvent* e) {
    // The shown dialog asks for more room when a choice brings longer items or more rows.
    if (e->type() == QEvent::LayoutRequest) fitProduct();
    return TParentFm::event(e);
}

// The designed size holds the usual dialog at the usual font. One with more rows or longer
// texts, or a large font, makes the window wider and taller rather than have its texts cut;
// it does not shrink back while open, so the list stays put under the mouse.
void TInsuListFm::fitProduct() {
    // Nothing to fit before a dialog is embedded or while a missing-build note is shown.
    if (!CurrentProduct || !layout()) return;
    const QSize least = layout()->totalMinimumSize();
    const QSize dialogLeast = CurrentProduct->minimumSizeHint();
    const int w = std::max(width(), least.width());
    // The window's other parts are fixed: the dialog gets all the width beyond them, and its
    // wrapped lines may need more height at that width than at its least.
    const int dialogWidth = w - (least.width() - dialogLeast.width());
    int dialogHeight = dialogLeast.height();
    if (CurrentProduct->hasHeightForWidth())
        dialogHeight = std::max(dialogHeight, CurrentProduct->heightForWidth(dialogWidth));
    const int h = std::max(height(), least.height() + dialogHeight - dialogLeast.height());
    // setFixedSize is called only on a real change, and both values are taken with max against the
    // current size, so the window never shrinks.
    if (w != width() || h != height()) setFixedSize(w, h);
}

void TInsuListFm::showEvent(QShowEvent* e) {
    TParentFm::showEvent(e);
    // Window-system shows, such as a restore after minimising, are ignored.
    if (e->spontaneous()) return;
    // FormShow: the main policies and the first of them.
    static const char* const kShown = "pickerShown";
    // A dynamic property marks the first show, so showing the picker again keeps the user's list
    // and selection.
    if (property(kShown).toBool()) return;
    setProperty(kShown, true);
    FillProductList(0);
    ShowFirstProduct();
}

QStringList TInsuListFm::names() const {
    QStringList out;
    for (int i = 0; i < InsuNameList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = InsuNameList->topLevelItem(i);
        if (item->data(0, kFlagRole).toInt() >= 0) out << item->text(0);
    }
    return out;
}

QStringList TInsuListFm::sections() const {
    QStringList out;
    for (int i = 0; i < InsuNameList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = InsuNameList->topLevelItem(i);
        if (item->data(0, kFlagRole).toInt() < 0) out << item->text(0);
    }
    return out;
}

QStringList TInsuListFm::basketMains() const {
    // An empty basket has no main policies, so the product lookups are skipped.
    if (basket_.isEmpty()) return {};
    return Products::BasketMainNames(settings_.companyIndex, basket_, Products::PickerNames(settings_.companyIndex, 0));
}

void TInsuListFm::addRow(const QString& name, int flag, const QString& fitsMain) {
    auto* item = new QTreeWidgetItem(InsuNameList, {name, QString()});
    item->setData(0, kFlagRole, flag);
    item->setToolTip(0, name);  // long names do not fit the narrow list
    // A rider made for a main policy in the basket is bold, and its tool tip names that main on a
    // second line in place of the plain name.
    if (!fitsMain.isEmpty()) {
        QFont bold = item->font(0);
        bold.setBold(true);
        item->setFont(0, bold);
        item->setToolTip(0, QStringLiteral("%1\n为主险“%2”所设的附加险").arg(name, fitsMain));
    }
}

void TInsuListFm::addSection(const QString& title, const QString& tip) {
    auto* item = new QTreeWidgetItem(InsuNameList, {title, QString()});
    item->setData(0, kFlagRole, -1);
    // With no flags the heading cannot be selected, so the keyboard and mouse move past it and
    // selectShownName and eventFilter never pick it.
    item->setFlags(Qt::NoItemFlags);  // a heading: the cursor and clicks pass it by
    item->setToolTip(0, tip.isEmpty() ? title : tip);
    QFont font = item->font(0);
    font.setBold(true);
    item->setFont(0, font);
    item->setForeground(0, palette().color(QPalette::Highlight));
}

void TInsuListFm::FillProductList(int flag) {
    // Clearing and refilling would otherwise emit currentItemChanged and embed dialogs while the
    // list is still half built.
    const QSignalBlocker block(InsuNameList);
    InsuNameList->clear();
    // Records which list is shown, so ShowFirstProduct compares against the designated first main
    // or the designated first rider.
    shownFlag_ = flag;
    Messages::guarded(this, [&] {
        const QStringList names = Products::PickerNames(settings_.companyIndex, flag);
        // The riders made for the basket's main policy come first.
        const QStringList mains = flag == 1 ? basketMains() : QStringList();
        // Names go in only in the slot matching the flag and the search text is empty, so one kind
        // is listed unfiltered; basket mains are passed only for riders, so matching riders come
        // first.
        for (const Products::PickerRow& row : Products::PickerRows(flag == 0 ? names : QStringList(),
                                                                   flag == 1 ? names : QStringList(), {}, mains)) {
            addRow(row.name, row.flag, row.fitsMain);
        }
    });
}

void TInsuListFm::SearchProducts(const QString& text) {
    // Whitespace-only text counts as empty: the list of the checked radio button comes back, and
    // the shown product's row is selected again.
    if (text.trimmed().isEmpty()) {
        searching_ = false;
        InsuNameList->headerItem()->setText(0, rbSec->isChecked() ? QStringLiteral("附加险") : QStringLiteral("主险"));
        FillProductList(rbSec->isChecked() ? 1 : 0);
        selectShownName();
        return;
    }
    searching_ = true;
    InsuNameList->headerItem()->setText(0, QStringLiteral("搜索结果"));
    // The header text is set before the blocker; only the list's item signals are held back while
    // it is refilled.
    const QSignalBlocker block(InsuNameList);
    InsuNameList->clear();
    Messages::guarded(this, [&] {
        const int company = settings_.companyIndex;
        const QStringList mains = basketMains();
        const QVector<Products::PickerRow> rows =
            Products::PickerRows(Products::PickerNames(company, 0), Products::PickerNames(company, 1), text, mains);
        // Distinct mains in first-seen order, joined into the tool tip of the fitting-riders
        // heading.
        QStringList fitMains;
        for (const Products::PickerRow& row : rows) {
            if (!row.fitsMain.isEmpty() && !fitMains.contains(row.fitsMain)) fitMains << row.fitsMain;
        }
        int shownFlag = -1;
        bool shownFit = false;
        for (const Products::PickerRow& row : rows) {
            // A heading goes in whenever the kind or the fits-a-main state changes; shownFlag
            // starts at -1, so the first row always gets one. Example: main A, main B, rider R1
            // fitting a main, rider R2: headings go before A, R1 and R2 only.
            if (row.flag != shownFlag || row.fitsMain.isEmpty() == shownFit) {
                if (row.flag == 0) {
                    addSection(QStringLiteral("主险"));
                } else if (!row.fitsMain.isEmpty()) {
                    // The list is narrow: the main's name goes to the tool tip.
                    addSection(QStringLiteral("附加险 · 配主险"),
                               QStringLiteral("为主险“%1”所设的附加险").arg(fitMains.join(QStringLiteral("”“"))));
                } else {
                    addSection(QStringLiteral("附加险"));
                }
                shownFlag = row.flag;
                shownFit = !row.fitsMain.isEmpty();
            }
            addRow(row.name, row.flag, row.fitsMain);
        }
        // A search with no result shows a single heading row, which cannot be selected.
        if (rows.isEmpty()) addSection(QStringLiteral("没有找到险种"));
    });
    selectShownName();
}

// A radio button shows its whole list again.
void TInsuListFm::clearSearch() {
    // Without the blocker, clearing the box would run SearchProducts and refill the list before
    // the caller's own FillProductList.
    const QSignalBlocker block(search_);
    search_->clear();
    searching_ = false;
}

// Keeps the row of the dialog shown selected when the list is refilled; the dialog stays.
void TInsuListFm::selectShownName() {
    const QSignalBlocker block(InsuNameList);
    // Clearing the current row first leaves nothing selected when the shown product is not in the
    // new list; with signals blocked, neither step touches the embedded dialog.
    InsuNameList->setCurrentItem(nullptr);
    for (int i = 0; i < InsuNameList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = InsuNameList->topLevelItem(i);
        // Heading rows are skipped, so a heading with the same text as the group box title is
        // never selected.
        if (item->data(0, kFlagRole).toInt() >= 0 && item->text(0) == GroupBox1->title()) {
            InsuNameList->setCurrentItem(item);
            return;
        }
    }
}

void TInsuListFm::ShowFirstProduct() {
    if (InsuNameList->topLevelItemCount() == 0) return;
    QTreeWidgetItem* first = InsuNameList->topLevelItem(0);
    {
        // Blocked so that setting the current row does not go through InsuNameListClick; the
        // dialog is chosen below instead.
        const QSignalBlocker block(InsuNameList);
        InsuNameList->setCurrentItem(first);
    }
    const QString name = first->text(0);
    GroupBox1->setTitle(name);
    const QString designated = shownFlag_ == 0 ? settings_.firstMain : settings_.firstRider;
    // A first row other than the designated name changes only the title, and the dialog shown
    // before stays.
    if (name != designated) return;
    const QString dialogClass = shownFlag_ == 0 ? settings_.firstMainClass : settings_.firstRiderClass;
    // When this build has no declaration for the designated class, the dialog is replaced by a
    // note naming the product.
    if (!EmbedProduct(dialogClass)) showMissing(name);
}

void TInsuListFm::rbPriClick() {
    clearSearch();
    InsuNameList->headerItem()->setText(0, QStringLiteral("主险"));
    FillProductList(0);
    ShowFirstProduct();
}

void TInsuListFm::rbSecClick() {
    clearSearch();
    InsuNameList->headerItem()->setText(0, QStringLiteral("附加险"));
    FillProductList(1);
    ShowFirstProduct();
}

void TInsuListFm::InsuNameListClick() {
    QTreeWidgetItem* item = InsuNameList->currentItem();
    if (!item) return;
    const QString name = item->text(0);
    // The title is set before the lookup, so it follows the row even when no dialog is found;
    // selectShownName matches on this title.
    GroupBox1->setTitle(name);
    if (const Products::ProductDecl* decl = Products::FindByPickerName(settings_.companyIndex, name)) {
        EmbedProduct(decl->dialogClass);
    } else if (Products::Catalogue(settings_.companyIndex).isEmpty()) {
        // This insurer's products are not in this build: say so rather than show nothing.
        showMissing(name);
    }
    // A name without a dialog keeps the dialog that is shown.
}

bool TInsuListFm::EmbedProduct(const QString& dialogClass) {
    // The same class is not rebuilt, so repeated signals for one row keep what was entered in the
    // dialog.
    if (CurrentProduct && CurrentProduct->dialogClass() == dialogClass) return true;
    const Products::ProductDecl* decl = Products::FindByClass(settings_.companyIndex, dialogClass);
    if (!decl) return false;
    // Removes the previous dialog or missing-build note, so InsuPanel holds only the new one.
    clearProduct();
    // The dialog is for the insured the plan form handed over and this insurer's basket.
    const Products::QuoteContext context{settings_.companyIndex, {InsuredAge, InsuredSex}, basket_};
    CurrentProduct = new Products::ProductDialog(*decl, &basket_, context, InsuPanel);
    InsuPanel->layout()->addWidget(CurrentProduct);
    // A dialog that asks to close the picker accepts it, which ends exec in ShowInsuListFm.
    connect(CurrentProduct, &Products::ProductDialog::closePickerRequested, this, &QDialog::accept);
    CurrentProduct->show();
    // Called right after show, so the window can grow before the layout request arrives.
    fitProduct();
    return true;
}

void TInsuListFm::clearProduct() {
    // Deleting a null pointer does nothing, so this works whether a dialog, a note or neither is
    // shown.
    delete CurrentProduct;
    CurrentProduct = nullptr;
    delete missingNote_;
    missingNote_ = nullptr;
}

void TInsuListFm::showMissing(const QString& name) {
    clearProduct();
    missingNote_ = new QLabel(QStringLiteral("“%1”的投保窗口不在此版本中，暂时不能添加。").arg(name), InsuPanel);
    missingNote_->setObjectName("MissingNote");
    missingNote_->setWordWrap(true);
    missingNote_->setAlignment(Qt::AlignCenter);
    InsuPanel->layout()->addWidget(missingNote_);
}

bool TInsuListFm::showsMissingNote() const { return missingNote_ != nullptr; }

void ShowInsuListFm(int companyIndex, Basket& basket, QWidget* parent) {
    // Company indexes without settings open no window.
    if (PickerSettingsFor(companyIndex).companyIndex == 0) return;
    TInsuListFm picker(companyIndex, basket, parent);
    // Blocks until the picker is accepted or closed; the result of exec is not used.
    picker.exec();
}

// Each wrapper fixes one company index from 1 to 5.
void ShowtaikangInsuListFm(Basket& basket, QWidget* parent) { ShowInsuListFm(1, basket, parent); }
void ShowtaipingInsuListFm(Basket& basket, QWidget* parent) { ShowInsuListFm(2, basket, parent); }
void ShowpinganInsuListFm(Basket& basket, QWidget* parent) { ShowInsuListFm(3, basket, parent); }
void ShowrenshouInsuListFm(Basket& basket, QWidget* parent) { ShowInsuListFm(4, basket, parent); }
void ShowxinhuaInsuListFm(Basket& basket, QWidget* parent) { ShowInsuListFm(5, basket, parent); }
