#include "viewers/doc_viewer_form.h"

#include "app/messages.h"
#include "app/pictures.h"
#include "data/globals.h"
#include "viewers/web_browser_ex.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QSplitter>
#include <QTreeWidget>
#include <QWebEngineView>

namespace {
constexpr int kFileDataRole = Qt::UserRole + 1;
}  // namespace

TDocViewerFm::TDocViewerFm(DocKind kind, const QString& caption, const QString& treeName, QWidget* parent)
    : TParentFm(caption, 792, 544, parent), kind_(kind) {
    // FormCreate: the folder of the insurer; the tree stays empty until the window shows.
    const QString relative = docFolderFor(kind, CompanyIndex);
    DocFolder_ = relative.isEmpty() ? QString() : AppPath + relative;

    auto* splitter = new QSplitter(Qt::Horizontal, content());
    tree_ = new QTreeWidget(splitter);
    tree_->setObjectName(treeName);
    tree_->setHeaderHidden(true);
    // Many titles share a long beginning ("中华人民共和国…"): a title too long for the tree
    // keeps its start and its end and drops the middle; the tool tip has it whole.
    tree_->setTextElideMode(Qt::ElideMiddle);
    tree_->header()->setSectionResizeMode(QHeaderView::Stretch);
    tree_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setMouseTracking(true);  // hot tracking
    tree_->setAttribute(Qt::WA_Hover);
    tree_->setStyleSheet(QStringLiteral("QTreeWidget::item:hover { color: blue; text-decoration: underline; }"));
    ViewEdit_ = new TWebBrowserEx(splitter);
    ViewEdit_->setObjectName(QStringLiteral("ViewEdit"));
    // Documents are kept to their folder: a page may link to its neighbours, nothing else.
    ViewEdit_->setConfinedTo(DocFolder_.isEmpty() ? QDir::currentPath() : DocFolder_);
    splitter->addWidget(tree_);
    splitter->addWidget(ViewEdit_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({250, 540});
    auto* layout = new QHBoxLayout(content());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    PopupMenu1_ = new QMenu(this);
    PopupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* find = PopupMenu1_->addAction(QStringLiteral("查找信息(&F)"));
    find->setObjectName(QStringLiteral("F1"));
    find->setVisible(false);
    QAction* separator = PopupMenu1_->addSeparator();
    separator->setVisible(false);
    QAction* close = PopupMenu1_->addAction(QStringLiteral("关闭"));
    close->setObjectName(QStringLiteral("N3"));
    connect(close, &QAction::triggered, this, &TDocViewerFm::N3Click);

    ViewEdit_->OnShowContextMenu = [this](TWebBrowserEx* sender, const QPoint& pos, unsigned id, bool& handled) {
        ViewEditShowContextMenu(sender, pos, id, handled);
    };
    connect(tree_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { TreeChange(current); });
    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { TreeClick(item); });
}

TFileData TDocViewerFm::fileData(const QTreeWidgetItem* item) {
    return item ? TFileData{item->data(0, kFileDataRole).toString()} : TFileData{};
}

void TDocViewerFm::showEvent(QShowEvent* e) {
    TParentFm::showEvent(e);
    if (!filled_) {
        filled_ = true;
        FormShow();
    }
}

void TDocViewerFm::FormShow() {
    DocTree doc;
    if (!Messages::guarded(this, [&] { doc = loadDocTree(kind_, CompanyIndex); })) return;
    RootCaption_ = doc.rootCaption;

    // Node images: the root a folder that opens, a title a document marked while selected.
    const QIcon rootIcon = nodeIcon(NodePicture::Folder);
    const QIcon docIcon = nodeIcon(NodePicture::Document);
    QSignalBlocker quiet(tree_);  // filling is not choosing
    tree_->clear();
    auto* root = new QTreeWidgetItem(tree_, {RootCaption_});
    root->setIcon(0, rootIcon);
    root->setData(0, kFileDataRole, QString());
    root->setToolTip(0, RootCaption_);
    for (const DocNode& node : doc.nodes) {
        auto* item = new QTreeWidgetItem(root, {node.caption});
        item->setIcon(0, docIcon);
        item->setData(0, kFileDataRole, node.data.FileName);
        item->setToolTip(0, node.caption);
    }
    tree_->expandAll();
}

void TDocViewerFm::TreeChange(QTreeWidgetItem* item) { openNode(item, false); }
void TDocViewerFm::TreeClick(QTreeWidgetItem* item) { openNode(item, true); }

void TDocViewerFm::openNode(QTreeWidgetItem* item, bool click) {
    if (!item || item->text(0) == RootCaption_) return;
    // A name that would leave the folder opens nothing.
    const QString path = confinedDocumentPath(DocFolder_, fileData(item).FileName);
    if (path.isEmpty()) return;
    // A click that selects a title also changes the selection: one load is enough.
    if (click && ViewEdit_->lastNavigation() == QUrl::fromLocalFile(path) &&
        ViewEdit_->view()->url() == ViewEdit_->lastNavigation())
        return;
    ViewEdit_->NavigateTo(path);
}

void TDocViewerFm::ViewEditShowContextMenu(TWebBrowserEx*, const QPoint& mousePos, unsigned, bool& handled) {
    PopupMenu1_->popup(mousePos);
    handled = true;
}

void TDocViewerFm::N3Click() { close(); }
