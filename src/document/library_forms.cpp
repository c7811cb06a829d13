/*
 * Builds the modal dialogs that edit the company's text libraries, each reading and writing
 * through the TextLibrary functions for CompanyIndex inside Messages::guarded, whose bool result
 * the forms treat as success. TSectionLibraryFm is one grid editor shared by four subclasses that
 * differ only in their Texts. It switches between a browse state and an edit state, with EditMode
 * telling saveClick whether to add or update. The plan-title, agent-list, company and résumé forms
 * build their widgets, load in the constructor, and reload after each change. The Show procedures
 * construct a form and run it with exec().
 */
#include "document/library_forms.h"

#include "data/globals.h"

#include "app/messages.h"
#include "app/readable_field.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace TextLibrary;

namespace {

// Adds a button to into with autoDefault off, so none of the dialog's buttons becomes the default
// that Enter in a field would press.
QPushButton* button(const QString& text, QWidget* parent, QLayout* into) {
    auto* b = new QPushButton(text, parent);
    b->setAutoDefault(false);
    into->addWidget(b);
    return b;
}

// Single-line edit capped at 70 characters, used for titles and the company address.
QLineEdit* titleEdit(QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setMaxLength(70);
    return e;
}

// Multi-line editor with a vertical scroll bar always shown and never a horizontal one.
QPlainTextEdit* memo(QWidget* parent) {
    auto* m = new QPlainTextEdit(parent);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return m;
}

}  // namespace

// ---- grid editors -------------------------------------------------------------------------

TSectionLibraryFm::TSectionLibraryFm(const Texts& texts, QWidget* parent)
    : TParentFm(texts.caption, 560, 480, parent), texts_(texts) {
    auto* layout = new QVBoxLayout(content());
    layout->setContentsMargins(8, 6, 8, 8);

    auto* bar = new QHBoxLayout;
    btnAdd = button(QStringLiteral("新增"), content(), bar);
    btnMod = button(QStringLiteral("修改"), content(), bar);
    btnDel = button(QStringLiteral("删除"), content(), bar);
    btnSave = button(QStringLiteral("保存"), content(), bar);
    btnCancel = button(QStringLiteral("取消"), content(), bar);
    btnClose = button(QStringLiteral("关闭"), content(), bar);
    bar->addStretch();
    layout->addLayout(bar);

    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(new QLabel(texts.titleLabel, content()));
    edTitle = titleEdit(content());
    keepReadableWhenLocked(edTitle);  // locked while browsing, and it shows the row's title
    titleRow->addWidget(edTitle, 1);
    layout->addLayout(titleRow);

    layout->addWidget(new QLabel(texts.contentLabel, content()));
    Memo1 = memo(content());
    // Stretch 2 for the editor against 3 for the grid: of the spare height the grid gets three
    // fifths.
    layout->addWidget(Memo1, 2);

    // Column 0 holds the row's ID, hidden, with the ID also in its UserRole for focusedId; column
    // 1 shows the title, column 2 the content.
    grid = new QTableWidget(0, 3, content());
    grid->setHorizontalHeaderLabels({QStringLiteral("ID"), texts.titleHeading, texts.contentHeading});
    grid->setColumnHidden(0, true);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are never edited in place; every change goes through the title and content editors.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setColumnWidth(1, 160);
    grid->setWordWrap(false);
    // Unselected rows alternate between two light blues.
    grid->setAlternatingRowColors(true);
    QPalette pal = grid->palette();
    pal.setColor(QPalette::Base, QColor(223, 234, 255));
    pal.setColor(QPalette::AlternateBase, QColor(210, 225, 255));
    grid->setPalette(pal);
    layout->addWidget(grid, 3);

    connect(btnAdd, &QPushButton::clicked, this, &TSectionLibraryFm::addClick);
    connect(btnMod, &QPushButton::clicked, this, &TSectionLibraryFm::modClick);
    connect(btnDel, &QPushButton::clicked, this, &TSectionLibraryFm::delClick);
    connect(btnSave, &QPushButton::clicked, this, &TSectionLibraryFm::saveClick);
    connect(btnCancel, &QPushButton::clicked, this, &TSectionLibraryFm::cancelClick);
    // Close rejects the dialog, dropping any unsaved edit.
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(grid, &QTableWidget::itemClicked, this, &TSectionLibraryFm::gridClick);
    // Keyboard moves of the current row fill the editors like a click, but only in browse state;
    // the lambda takes just the new row from the signal's four arguments.
    connect(grid, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0 && EditMode.isEmpty()) gridClick();
    });

    // Starts in browse state before the first load.
    setEditing(false);
    reload();
}

// Browse state (false) enables Add, Mod, Del and the grid; edit state (true) enables Save, Cancel
// and the editors. Callers set EditMode to match.
void TSectionLibraryFm::setEditing(bool editing) {
    btnAdd->setEnabled(!editing);
    btnMod->setEnabled(!editing);
    btnDel->setEnabled(!editing);
    btnSave->setEnabled(editing);
    btnCancel->setEnabled(editing);
    edTitle->setEnabled(editing);
    Memo1->setReadOnly(!editing);
    // While a text is edited, picking another row would replace what was typed.
    grid->setEnabled(!editing);
}

// ID of the current row from column 0's UserRole, or 0 when no row is current or its cell is
// missing.
int TSectionLibraryFm::focusedId() const {
    const int row = grid->currentRow();
    if (row < 0 || !grid->item(row, 0)) return 0;
    return grid->item(row, 0)->data(Qt::UserRole).toInt();
}

// Refills the grid from sections() for this form's flag and puts the first returned row in the
// editors.
void TSectionLibraryFm::reload() {
    Messages::guarded(this, [this] {
        // Read before the grid is cleared, so a failed read leaves the old rows shown.
        const QVector<SectionText> rows = sections(CompanyIndex, texts_.flag);
        // Blocks the grid's signals so filling and setCurrentCell do not run gridClick; the
        // editors are filled directly below instead.
        QSignalBlocker block(grid);
        // Sorting stays off while rows are inserted, otherwise a setItem could move the row being
        // filled; it is turned on and applied by title afterwards.
        grid->setSortingEnabled(false);
        grid->setRowCount(0);
        for (const SectionText& s : rows) {
            const int r = grid->rowCount();
            grid->insertRow(r);
            auto* id = new QTableWidgetItem(QString::number(s.ID));
            id->setData(Qt::UserRole, s.ID);
            // Column 2 shows Memo with line breaks turned to spaces for one-line display; its
            // UserRole keeps Memo1, the text gridClick puts in the editor.
            auto* memoItem = new QTableWidgetItem(QString(s.Memo).replace('\n', ' '));
            memoItem->setData(Qt::UserRole, s.Memo1);
            grid->setItem(r, 0, id);
            grid->setItem(r, 1, new QTableWidgetItem(s.Title));
            grid->setItem(r, 2, memoItem);
        }
        grid->setSortingEnabled(true);
        grid->sortItems(1, Qt::AscendingOrder);
        edTitle->clear();
        Memo1->clear();
        // The row made current is the first one sections() returned, found by ID since sorting by
        // title may have moved it; with no rows the editors stay empty.
        if (!rows.isEmpty()) {
            edTitle->setText(rows.first().Title);
            Memo1->setPlainText(rows.first().Memo1);
            for (int r = 0; r < grid->rowCount(); ++r)
                if (grid->item(r, 0)->data(Qt::UserRole).toInt() == rows.first().ID) grid->setCurrentCell(r, 1);
        }
    });
    // Reapplies the editors' lock from EditMode: locked whenever it is empty.
    edTitle->setEnabled(!EditMode.isEmpty());
    Memo1->setReadOnly(EditMode.isEmpty());
}

// Copies the current row's full content (column 2's UserRole) and title into the editors; does
// nothing when no row is current.
void TSectionLibraryFm::gridClick() {
    const int row = grid->currentRow();
    if (row < 0) return;
    Memo1->setPlainText(grid->item(row, 2)->data(Qt::UserRole).toString());
    edTitle->setText(grid->item(row, 1)->text());
}

// Enters edit state with empty editors; saveClick then calls addSection.
void TSectionLibraryFm::addClick() {
    EditMode = QStringLiteral("Add");
    edTitle->clear();
    Memo1->clear();
    setEditing(true);
    edTitle->setFocus();
}

// Needs a current row; records its ID in editedId_ for updateSection and keeps the shown texts for
// editing.
void TSectionLibraryFm::modClick() {
    if (grid->currentRow() < 0) return;
    EditMode = QStringLiteral("Mod");
    editedId_ = focusedId();
    setEditing(true);
    edTitle->setFocus();
}

// Asks for confirmation naming the title; after a confirmed delete the grid is reloaded whether or
// not deleteSection succeeded.
void TSectionLibraryFm::delClick() {
    const int row = grid->currentRow();
    if (row < 0) return;
    const QString title = grid->item(row, 1)->text();
    const int id = focusedId();
    if (!Messages::confirm(QStringLiteral("是否真要删除 ") + title + QStringLiteral(" ？"), true, this)) return;
    Messages::guarded(this, [&] { deleteSection(CompanyIndex, id); });
    reload();
}

// Refuses a title that is blank after trimming, prompting with the form's emptyTitle text; the
// untrimmed text is what gets stored.
void TSectionLibraryFm::saveClick() {
    if (edTitle->text().trimmed().isEmpty()) {
        Messages::prompt(texts_.emptyTitle, this);
        edTitle->setFocus();
        return;
    }
    // A failed save keeps the edit state and the typed texts, and says why.
    const bool saved = Messages::guarded(this, [this] {
        if (EditMode == QStringLiteral("Add"))
            addSection(CompanyIndex, texts_.flag, edTitle->text(), Memo1->toPlainText());
        else
            updateSection(CompanyIndex, editedId_, texts_.flag, edTitle->text(), Memo1->toPlainText());
    });
    // Only a successful save leaves edit state and reloads.
    if (!saved) return;
    EditMode.clear();
    setEditing(false);
    reload();
}

// Drops what was typed: reload puts the first row's texts back in the editors.
void TSectionLibraryFm::cancelClick() {
    EditMode.clear();
    setEditing(false);
    reload();
}

// Passes, in Texts order, the caption, the library flag, the two labels, the two column headings
// and the empty-title prompt; the other three subclasses follow the same pattern.
TyinyanFm::TyinyanFm(QWidget* parent)
    : TSectionLibraryFm({QStringLiteral("计划书引言"), QStringLiteral("引言"), QStringLiteral("引言标题："),
                         QStringLiteral("引言内容："), QStringLiteral("引言标题"), QStringLiteral("引言内容"),
                         QStringLiteral("请填入引言标题！")},
                        parent) {
    setObjectName("yinyanFm");
}

ThuabaoxianFM::ThuabaoxianFM(QWidget* parent)
    : TSectionLibraryFm({QStringLiteral("名家话保险"), QStringLiteral("名家话保险"), QStringLiteral("标题："),
                         QStringLiteral("内容："), QStringLiteral("标题"), QStringLiteral("内容"),
                         QStringLiteral("请填入标题！")},
                        parent) {
    setObjectName("huabaoxianFM");
}

TjieshuyuFm::TjieshuyuFm(QWidget* parent)
    : TSectionLibraryFm({QStringLiteral("计划书结束语"), QStringLiteral("结束语"), QStringLiteral("结束语标题："),
                         QStringLiteral("结束语内容："), QStringLiteral("结束语标题"), QStringLiteral("结束语内容"),
                         QStringLiteral("请填入结束语标题！")},
                        parent) {
    setObjectName("jieshuyuFm");
}

TInsuCharFm::TInsuCharFm(QWidget* parent)
    : TSectionLibraryFm({QStringLiteral("保单特色"), QStringLiteral("保单特色"), QStringLiteral("关键词："),
                         QStringLiteral("内容："), QStringLiteral("关键词"), QStringLiteral("内容"),
                         QStringLiteral("请填入特色关键词！")},
                        parent) {
    setObjectName("InsuCharFm");
}

// ---- plan titles --------------------------------------------------------------------------

TjihuashuFm::TjihuashuFm(QWidget* parent) : TParentFm(QStringLiteral("计划书标题"), 420, 400, parent) {
    setObjectName("jihuashuFm");
    auto* layout = new QVBoxLayout(content());
    layout->setContentsMargins(10, 8, 10, 10);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("标题："), content()));
    edTitle = titleEdit(content());
    edTitle->installEventFilter(this);
    row->addWidget(edTitle, 1);
    layout->addLayout(row);

    TitleTree = new QTreeWidget(content());
    TitleTree->setColumnCount(2);
    TitleTree->setHeaderLabels({QStringLiteral("ID"), QStringLiteral("标题")});
    // Column 0 holds the title's ID as text, hidden; deleteClick parses it back with toInt().
    TitleTree->setColumnHidden(0, true);
    TitleTree->setRootIsDecorated(false);
    layout->addWidget(TitleTree, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnAdd = button(QStringLiteral("加入列表"), content(), buttons);
    btnDelete = button(QStringLiteral("从列表删除"), content(), buttons);
    btnClose = button(QStringLiteral("关闭"), content(), buttons);
    layout->addLayout(buttons);

    // Clicking a title copies it into the edit.
    connect(TitleTree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { edTitle->setText(item->text(1)); });
    connect(btnAdd, &QPushButton::clicked, this, &TjihuashuFm::addClick);
    connect(btnDelete, &QPushButton::clicked, this, &TjihuashuFm::deleteClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    reload();
}

bool TjihuashuFm::eventFilter(QObject* watched, QEvent* event) {
    // Clicking into the edit starts a new title.
    if (watched == edTitle && event->type() == QEvent::MouseButtonPress) edTitle->clear();
    // The filter never consumes the event itself; the result is TParentFm's.
    return TParentFm::eventFilter(watched, event);
}

void TjihuashuFm::reload() {
    Messages::guarded(this, [this] {
        // Read before the tree is cleared, so a failed read leaves the old list shown.
        const QVector<Entry> titles = planTitles(CompanyIndex);
        TitleTree->clear();
        for (const Entry& e : titles) new QTreeWidgetItem(TitleTree, {QString::number(e.ID), e.text});
    });
}

// Rejects blank input; the edit is cleared and the list reloaded only when addPlanTitle succeeds,
// so a failed add keeps the typed title.
void TjihuashuFm::addClick() {
    if (edTitle->text().trimmed().isEmpty()) {
        Messages::prompt(QStringLiteral("请输入要增加的标题!"), this);
        edTitle->setFocus();
        return;
    }
    if (!Messages::guarded(this, [this] { addPlanTitle(CompanyIndex, edTitle->text()); })) return;
    edTitle->clear();
    reload();
}

// Deletes the current title, if any, then always reloads and clears the edit.
void TjihuashuFm::deleteClick() {
    if (QTreeWidgetItem* item = TitleTree->currentItem()) {
        const int id = item->text(0).toInt();
        Messages::guarded(this, [id] { deletePlanTitle(CompanyIndex, id); });
    }
    reload();
    edTitle->clear();
}

// ---- agent information --------------------------------------------------------------------

TqitaFm::TqitaFm(QWidget* parent) : TParentFm(QStringLiteral("代理人信息"), 420, 380, parent) {
    setObjectName("qitaFm");
    auto* layout = new QVBoxLayout(content());
    layout->setContentsMargins(10, 8, 10, 10);
    pages = new QTabWidget(content());
    layout->addWidget(pages, 1);

    // One tab: the list it serves, its caption, and the members that receive the tree and edit
    // built for it.
    struct PageDef {
        AgentList list;
        const char* caption;
        QTreeWidget** tree;
        QLineEdit** edit;
    };
    const PageDef pageDefs[] = {{AgentList::Call, "代理人别名", &CallTree, &edCall},
                              {AgentList::TelName, "电话别名", &TelNameTree, &edTelName},
                              {AgentList::Tel, "联系方式", &TelTree, &edTel}};
    // Each tab gets a tree, an edit and add/remove buttons; the lambdas capture list so both
    // buttons call the shared handlers with their tab's AgentList.
    for (const PageDef& s : pageDefs) {
        auto* page = new QWidget(pages);
        auto* v = new QVBoxLayout(page);
        auto* tree = new QTreeWidget(page);
        tree->setColumnCount(1);
        tree->setHeaderLabels({QString::fromUtf8(s.caption)});
        tree->setRootIsDecorated(false);
        v->addWidget(tree, 1);
        auto* edit = new QLineEdit(page);
        edit->setMaxLength(70);
        edit->installEventFilter(this);
        v->addWidget(edit);
        auto* row = new QHBoxLayout;
        row->addStretch();
        QPushButton* add = button(QStringLiteral("加入列表"), page, row);
        QPushButton* remove = button(QStringLiteral("从列表删除"), page, row);
        v->addLayout(row);
        pages->addTab(page, QString::fromUtf8(s.caption));
        *s.tree = tree;
        *s.edit = edit;
        const AgentList list = s.list;
        connect(tree, &QTreeWidget::itemClicked, this, [edit](QTreeWidgetItem* item) { edit->setText(item->text(0)); });
        connect(add, &QPushButton::clicked, this, [this, list] { addClick(list); });
        connect(remove, &QPushButton::clicked, this, [this, list] { removeClick(list); });
    }
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    btnClose = button(QStringLiteral("关闭"), content(), bottom);
    layout->addLayout(bottom);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    // Changing tab reloads all three lists.
    connect(pages, &QTabWidget::currentChanged, this, &TqitaFm::reload);
    pages->setCurrentIndex(0);
    reload();
}

// Member tree for a list; any value other than Call and TelName yields TelTree.
QTreeWidget* TqitaFm::tree(AgentList list) const {
    return list == AgentList::Call ? CallTree : list == AgentList::TelName ? TelNameTree : TelTree;
}

// Same mapping for the edits.
QLineEdit* TqitaFm::edit(AgentList list) const {
    return list == AgentList::Call ? edCall : list == AgentList::TelName ? edTelName : edTel;
}

// A press on any of the three edits clears that edit; events of other widgets pass on untouched.
bool TqitaFm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
        for (QLineEdit* e : {edCall, edTelName, edTel})
            if (watched == e) e->clear();
    return TParentFm::eventFilter(watched, event);
}

// Each list is read before its tree is cleared; if a read throws, lists already refilled keep
// their new items and the rest keep the old.
void TqitaFm::reload() {
    Messages::guarded(this, [this] {
        for (AgentList list : {AgentList::Call, AgentList::TelName, AgentList::Tel}) {
            const QVector<Entry> entries = agentEntries(CompanyIndex, list);
            QTreeWidget* t = tree(list);
            t->clear();
            for (const Entry& e : entries) {
                auto* item = new QTreeWidgetItem(t, {e.text});
                // The ID goes in column 0's UserRole, where removeClick reads it back.
                item->setData(0, Qt::UserRole, e.ID);
            }
        }
    });
}

void TqitaFm::addClick(AgentList list) {
    // Prompts are indexed by int(list), so their order must follow AgentList's values.
    static const QString empty[] = {QStringLiteral("请输入要增加的代理人别名!"), QStringLiteral("请输入要增加的电话别名!"),
                                    QStringLiteral("请输入要增加的联系方式!")};
    QLineEdit* e = edit(list);
    if (e->text().trimmed().isEmpty()) {
        Messages::prompt(empty[int(list)], this);
        e->setFocus();
        return;
    }
    // The edit is cleared only after a successful add.
    if (!Messages::guarded(this, [&] { addAgentEntry(CompanyIndex, list, e->text()); })) return;
    e->clear();
    reload();
}

// Removes the tab's current entry, if any, then always reloads and clears that tab's edit.
void TqitaFm::removeClick(AgentList list) {
    if (QTreeWidgetItem* item = tree(list)->currentItem()) {
        const int id = item->data(0, Qt::UserRole).toInt();
        Messages::guarded(this, [&] { removeAgentEntry(CompanyIndex, list, id); });
    }
    reload();
    edit(list)->clear();
}

// ---- company introduction and résumé ------------------------------------------------------

TgongsiFm::TgongsiFm(QWidget* parent) : TParentFm(QStringLiteral("公司介绍"), 480, 400, parent) {
    setObjectName("gongsiFm");
    auto* layout = new QVBoxLayout(content());
    layout->setContentsMargins(10, 8, 10, 10);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("公司地址："), content()));
    edAdd = titleEdit(content());
    row->addWidget(edAdd, 1);
    layout->addLayout(row);
    layout->addWidget(new QLabel(QStringLiteral("公司介绍："), content()));
    Memo1 = memo(content());
    layout->addWidget(Memo1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnSave = button(QStringLiteral("保存"), content(), buttons);
    btnClose = button(QStringLiteral("关闭"), content(), buttons);
    layout->addLayout(buttons);
    connect(btnSave, &QPushButton::clicked, this, &TgongsiFm::saveClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    // Loads the stored address and introduction; if loading fails the fields stay empty.
    Messages::guarded(this, [this] {
        const CompanyInfo info = companyInfo(CompanyIndex);
        edAdd->setText(info.Address);
        Memo1->setPlainText(info.About);
    });
}

// Any exception from saveCompany gives one generic failure prompt and keeps the window open;
// success closes it with accept().
bool TgongsiFm::saveClick() {
    try {
        saveCompany(CompanyIndex, edAdd->text(), Memo1->toPlainText());
    } catch (...) {
        Messages::prompt(QStringLiteral("信息保存失败！"), this);
        return false;
    }
    accept();
    return true;
}

TgerenFm::TgerenFm(QWidget* parent) : TParentFm(QStringLiteral("个人风采"), 460, 380, parent) {
    setObjectName("gerenFm");
    auto* layout = new QVBoxLayout(content());
    layout->setContentsMargins(10, 8, 10, 10);
    layout->addWidget(new QLabel(QStringLiteral("个人情况："), content()));
    Memo1 = memo(content());
    layout->addWidget(Memo1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnSave = button(QStringLiteral("保存"), content(), buttons);
    btnClose = button(QStringLiteral("关闭"), content(), buttons);
    layout->addLayout(buttons);
    connect(btnSave, &QPushButton::clicked, this, &TgerenFm::saveClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    // Only the Resume field of companyInfo is shown here.
    Messages::guarded(this, [this] { Memo1->setPlainText(companyInfo(CompanyIndex).Resume); });
}

// Same handling as TgongsiFm::saveClick, for the résumé alone.
bool TgerenFm::saveClick() {
    try {
        saveResume(CompanyIndex, Memo1->toPlainText());
    } catch (...) {
        Messages::prompt(QStringLiteral("信息保存失败！"), this);
        return false;
    }
    accept();
    return true;
}

// ---- show procedures ----------------------------------------------------------------------

namespace {
// Each form is built without a parent, run modally with exec(), and destroyed when showForm
// returns.
template <class Form>
void showForm() {
    Form form;
    form.exec();
}
}  // namespace

void ShowyinyanFm() { showForm<TyinyanFm>(); }
void ShowhuabaoxianFM() { showForm<ThuabaoxianFM>(); }
void ShowjieshuyuFm() { showForm<TjieshuyuFm>(); }
void ShowInsuCharFm() { showForm<TInsuCharFm>(); }
void ShowjihuashuFm() { showForm<TjihuashuFm>(); }
void ShowqitaFm() { showForm<TqitaFm>(); }
void ShowgongsiFm() { showForm<TgongsiFm>(); }
void ShowgerenFm() { showForm<TgerenFm>(); }
