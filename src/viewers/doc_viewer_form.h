#pragma once
// The twin document viewers: a tree of titles from the base database on the left and the
// browser pane on the right. TViewInsuFm and TViewLawFm differ in table, folder, root and
// whether they stay on top.
#include "app/parent_form.h"
#include "viewers/doc_library.h"

class QAction;
class QMenu;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;
class TWebBrowserEx;

class TDocViewerFm : public TParentFm {
    Q_OBJECT
public:
    TDocViewerFm(DocKind kind, const QString& caption, const QString& treeName, QWidget* parent = nullptr);

    DocKind kind() const { return kind_; }
    QString DocFolder() const { return DocFolder_; }       // absolute, '/' at the end; empty without insurer
    QString RootCaption() const { return RootCaption_; }
    QTreeWidget* tree() const { return tree_; }
    TWebBrowserEx* ViewEdit() const { return ViewEdit_; }
    QMenu* PopupMenu1() const { return PopupMenu1_; }
    // The file name each node carries (TFileData); empty for the root.
    static TFileData fileData(const QTreeWidgetItem* item);

    // Handlers, public so they can be driven directly.
    void FormShow();
    void TreeChange(QTreeWidgetItem* item);   // InsuTreeChange / LawTreeChange
    void TreeClick(QTreeWidgetItem* item);    // InsuTreeClick / LawTreeClick
    void ViewEditShowContextMenu(TWebBrowserEx* sender, const QPoint& mousePos, unsigned id, bool& handled);
    void N3Click();                           // "关闭"

protected:
    void showEvent(QShowEvent* e) override;

private:
    void openNode(QTreeWidgetItem* item, bool click);

    DocKind kind_;
    QString DocFolder_;
    QString RootCaption_;
    bool filled_ = false;
    QTreeWidget* tree_ = nullptr;
    TWebBrowserEx* ViewEdit_ = nullptr;
    QMenu* PopupMenu1_ = nullptr;
};
