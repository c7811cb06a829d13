#pragma once
// The eight windows that edit the section text libraries of the insurer's database. Each
// Show procedure opens its window modally; the plan form reloads its lists afterwards.
#include "app/parent_form.h"
#include "document/text_library.h"

#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QTreeWidget;

// The grid editors of TbInfo: one library (Flag) each, browse state or edit state.
class TSectionLibraryFm : public TParentFm {
    Q_OBJECT
public:
    struct Texts {
        QString caption, flag, titleLabel, contentLabel, titleHeading, contentHeading, emptyTitle;
    };
    explicit TSectionLibraryFm(const Texts& texts, QWidget* parent = nullptr);

    void reload();
    void gridClick();
    void addClick();
    void modClick();
    void delClick();
    void saveClick();
    void cancelClick();

    QString EditMode;  // "", "Add" or "Mod"
    QPushButton *btnAdd, *btnMod, *btnDel, *btnSave, *btnCancel, *btnClose;
    QLineEdit* edTitle;
    QPlainTextEdit* Memo1;
    QTableWidget* grid;

private:
    void setEditing(bool editing);
    int focusedId() const;

    Texts texts_;
    int editedId_ = 0;
};

class TyinyanFm : public TSectionLibraryFm {
    Q_OBJECT
public:
    explicit TyinyanFm(QWidget* parent = nullptr);
};
class ThuabaoxianFM : public TSectionLibraryFm {
    Q_OBJECT
public:
    explicit ThuabaoxianFM(QWidget* parent = nullptr);
};
class TjieshuyuFm : public TSectionLibraryFm {
    Q_OBJECT
public:
    explicit TjieshuyuFm(QWidget* parent = nullptr);
};
class TInsuCharFm : public TSectionLibraryFm {
    Q_OBJECT
public:
    explicit TInsuCharFm(QWidget* parent = nullptr);
};

// Plan titles (TbInfo4).
class TjihuashuFm : public TParentFm {
    Q_OBJECT
public:
    explicit TjihuashuFm(QWidget* parent = nullptr);
    void reload();
    void addClick();
    void deleteClick();

    QLineEdit* edTitle;
    QTreeWidget* TitleTree;
    QPushButton *btnAdd, *btnDelete, *btnClose;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Agent aliases, telephone aliases and numbers (TbInfo3), one tab page each.
class TqitaFm : public TParentFm {
    Q_OBJECT
public:
    explicit TqitaFm(QWidget* parent = nullptr);
    void reload();
    void addClick(TextLibrary::AgentList list);
    void removeClick(TextLibrary::AgentList list);

    QTabWidget* pages;
    QTreeWidget *CallTree, *TelNameTree, *TelTree;
    QLineEdit *edCall, *edTelName, *edTel;
    QPushButton* btnClose;

    QTreeWidget* tree(TextLibrary::AgentList list) const;
    QLineEdit* edit(TextLibrary::AgentList list) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Company address and introduction (TbInfo2).
class TgongsiFm : public TParentFm {
    Q_OBJECT
public:
    explicit TgongsiFm(QWidget* parent = nullptr);
    bool saveClick();  // true when saved (the window then closes)

    QLineEdit* edAdd;
    QPlainTextEdit* Memo1;
    QPushButton *btnSave, *btnClose;
};

// The agent's résumé (TbInfo2.Resume).
class TgerenFm : public TParentFm {
    Q_OBJECT
public:
    explicit TgerenFm(QWidget* parent = nullptr);
    bool saveClick();

    QPlainTextEdit* Memo1;
    QPushButton *btnSave, *btnClose;
};

void ShowyinyanFm();
void ShowhuabaoxianFM();
void ShowjieshuyuFm();
void ShowInsuCharFm();
void ShowjihuashuFm();
void ShowqitaFm();
void ShowgongsiFm();
void ShowgerenFm();
