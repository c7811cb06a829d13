#pragma once
// The agent's workplace: the two-page plan wizard of one insurer, with its toolbar.
// One implementation serves the five insurers; the insurer registry carries what differs.
#include "data/insurers.h"
#include "plan/insu_rec.h"
#include "plan/plan_header.h"
#include "plan/plan_draft.h"
#include "plan/plan_logic.h"
#include "products/requote.h"
#include "wizard/plan_controller.h"
#include "wizard/guide_main_form.h"

#include <QImage>
#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMovie;
class QPlainTextEdit;
class QStatusBar;
class QTimer;
class QToolButton;
class QTreeWidget;

class TCompanyPlanFm : public TGuideMainFm {
    Q_OBJECT
    // The main window asks it before switching insurer or quitting.
    Q_PROPERTY(bool unsaved READ unsaved)
public:
    TCompanyPlanFm(const Insurer& settings, QWidget* parent = nullptr);
    ~TCompanyPlanFm() override;

    const Insurer& settings() const { return settings_; }

    // The plan being edited; the controls show its draft, and the basket is its own.
    PlanController plan;
    Basket& basket;
    QList<TjihuashuRec> PlanHeaders;  // at most one: built by the last finish
    int PlanID = 0;
    int ScreenWidth = 0, ScreenHeight = 0;

    // Page 1
    QLineEdit* edName = nullptr;
    QLineEdit* edName1 = nullptr;
    QComboBox* cbSex1 = nullptr;
    QLineEdit* edAge1 = nullptr;
    QCheckBox* cb1 = nullptr;
    QTreeWidget* InsuList = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* TbDel = nullptr;
    QPushButton* btnIllustrate = nullptr;  // 利益演示 of the insured and the basket
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;
    QComboBox* cbInsuChar = nullptr;
    QPlainTextEdit* edInsuChar = nullptr;
    // Page 2
    QLineEdit* edFengge = nullptr;
    QPushButton* btnChance = nullptr;
    QComboBox* cbTitle = nullptr;
    QComboBox* cbYinyan = nullptr;
    QPlainTextEdit* edyinyan = nullptr;
    QComboBox* cbhuabaoxian = nullptr;
    QPlainTextEdit* edhuabaoxian = nullptr;
    QComboBox* cbjieshuyu = nullptr;
    QPlainTextEdit* edjieshuyu = nullptr;
    QComboBox* cbCall = nullptr;
    QComboBox* cbTelName = nullptr;
    QComboBox* cbTel = nullptr;
    // Around the pages
    QToolButton* TBNew = nullptr;
    QToolButton* TBOpen = nullptr;
    QToolButton* TBSave = nullptr;
    QToolButton* TBSetup = nullptr;
    QToolButton* TbLaw = nullptr;
    QToolButton* TbViewInsu = nullptr;
    QToolButton* TbMemo = nullptr;
    QToolButton* TBExit = nullptr;
    QMenu* PopupMenu1 = nullptr;  // settings
    QMenu* PopupMenu2 = nullptr;  // reference
    QMenu* PopupMenu3 = nullptr;  // calculators
    QMenu* PopupMenu4 = nullptr;  // information
    QLabel* Ani1 = nullptr;
    QStatusBar* SB1 = nullptr;
    QLabel* statusClock = nullptr;

    // Operations
    bool CheckPageOne();
    void LoadSectionText(const QString& kind, QComboBox* combo, QPlainTextEdit* memo);
    void ClearInputs();
    void LoadLibraries();
    void ReloadLibrary(const QString& kind);
    void RefreshInsuList();
    void refreshTotals();
    TjihuashuRec buildHeader();
    // The plan as the fields and the basket hold it, and back; the controls are those the plan
    // fields name.
    PlanDraft draft() const;
    void setDraft(const PlanDraft& d);
    // The controller's draft brought up to what the controls show.
    void syncDraft();

    // Handlers
    void FormShow();
    void btnAddClick();
    void TbDelClick();
    void btnNextClick() override;
    void btnEndClick();
    void cb1Click();
    void edName1Exit();
    // The insured's age committed (Enter, leaving the box) and its sex chosen: both price the
    // basket again when the insured is not the one its lines were priced for.
    void edAge1Exit();
    void cbSex1Change();
    // Prices the basket for the insured the page shows, when that is not the one its lines were
    // priced for, and lets the agent accept or go back; asks nothing when nothing shown changes.
    // False when the agent went back (age and sex are again what they were).
    bool RequoteForInsured();
    void btnChanceClick();
    void Timer1Timer();
    void TBNewClick();
    void TBOpenClick();
    void TBSaveClick();
    void TBExitClick();
    // The benefit illustration of the page-1 insured and the basket (button, menu, Ctrl+L).
    void btnIllustrateClick();
    // The plan has changed since it was last saved, opened or begun (New).
    bool unsaved() const { return unsaved_; }
    void markChanged() { unsaved_ = true; }
    // Runs the hot key's action; false when the key is not one of the form's hot keys.
    bool HotKey(int key, Qt::KeyboardModifiers modifiers);

    // Windows this form opens; tests replace them to stay out of modal loops.
    struct Openers {
        std::function<void(int company, Basket& basket, QWidget* parent)> picker;
        std::function<void(const TjihuashuRec& header, const Basket& basket, QWidget* parent)> preview;
        std::function<QString(QWidget* parent)> chooseStyle;
        std::function<int(Basket& basket)> openReport;
        std::function<bool(int company, const QString& name, const QString& sex, const QString& age,
                           const Basket& basket, QWidget* parent)>
            illustration;
        // What a change of the insured does to the basket; true when the agent accepts.
        std::function<bool(const Products::BasketRequote& requote, QWidget* parent)> requote;
    };
    Openers openers;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar(QWidget* parentBar);
    void buildPageOne();
    void buildPageTwo();
    void buildMenus();
    void buildHotKeys();
    void showMenu(QToolButton* button, QMenu* menu);
    void FormCreate();
    QComboBox* comboForKind(const QString& kind) const;
    QPlainTextEdit* memoForKind(const QString& kind) const;
    void goToFirstPage();
    // Shows a refused check; a field it names gets the focus on page 1.
    void showProblem(const DraftProblem& problem);

    // The insured the basket's lines were priced for, as the page showed it.
    void notePricedInsured();
    Products::Insured pageInsured() const;

    // Connects the agent's own edits (not the form's) to markChanged.
    void watchChanges();

    const Insurer& settings_;
    bool shownOnce_ = false;
    bool unsaved_ = false;
    QString pricedAge_;
    QString pricedSex_;
    bool requoting_ = false;
    QImage SkinBitmap;
    QMovie* movie_ = nullptr;
    QTimer* Timer1 = nullptr;
};

// The five insurers' forms: the same form with their own values.
class TtaikangFm : public TCompanyPlanFm {
public:
    explicit TtaikangFm(QWidget* parent = nullptr) : TCompanyPlanFm(*Insurers::withWizard(1), parent) {}
};
class TtaipingFm : public TCompanyPlanFm {
public:
    explicit TtaipingFm(QWidget* parent = nullptr) : TCompanyPlanFm(*Insurers::withWizard(2), parent) {}
};
class TpinganFm : public TCompanyPlanFm {
public:
    explicit TpinganFm(QWidget* parent = nullptr) : TCompanyPlanFm(*Insurers::withWizard(3), parent) {}
};
class TrenshouFm : public TCompanyPlanFm {
public:
    explicit TrenshouFm(QWidget* parent = nullptr) : TCompanyPlanFm(*Insurers::withWizard(4), parent) {}
};
class TxinhuaFm : public TCompanyPlanFm {
public:
    explicit TxinhuaFm(QWidget* parent = nullptr) : TCompanyPlanFm(*Insurers::withWizard(5), parent) {}
};

// The plan form of a main-window WizardKind (0 Taikang, 1 Taiping, 2 Ping An, 3 New China, 4 China Life).
QWidget* CreateCompanyPlanForm(int wizardKind, QWidget* parent);
