#pragma once
// The main window: hosts one insurer's plan wizard at a time; the agent can switch insurer
// without leaving the program.
#include <QPoint>
#include <QSize>
#include <QWidget>
#include <functional>

class QFrame;
class QPushButton;
class QToolButton;

class TMainFm : public QWidget {
    Q_OBJECT
public:
    // Creates the plan form of a WizardKind (0 Taikang, 1 Taiping, 2 Ping An, 3 New China,
    // 4 China Life) as a child of the given panel. Registered by the program entry.
    using WizardFactory = std::function<QWidget*(int wizardKind, QWidget* parent)>;
    static void setWizardFactory(WizardFactory factory);

    explicit TMainFm(QWidget* parent = nullptr);

    // The size the window opens at and its smallest; it can grow and be maximised.
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 575;
    // Top-left corner for a screen of the given size; an 800 x 600 screen puts the window at
    // the top-left, any other centres it (integer division truncating toward zero).
    static QPoint placement(QSize screen);
    // WizardKind for a CompanyIndex, -1 when none; and the window caption.
    static int wizardKindFor(int companyIndex);
    static QString captionFor(int companyIndex);

    void EmbedWizard(int wizardKind);
    QWidget* CurrentWizard() const { return currentWizard_; }
    int currentWizardKind() const { return currentKind_; }
    QFrame* mainPanel() const { return MainPanel; }

    // The exit question, saying so when the plan has unsaved changes; No is the default.
    // True when the window may close.
    bool FormCloseQuery();
    // Replaces the plan form with that of another insurer (a CompanyIndex), asking first when
    // the plan has unsaved changes. True when that insurer's form is shown afterwards.
    bool SwitchInsurer(int companyIndex);
    // The toolbar entry that lists the insurers; nullptr when the plan form has no toolbar.
    QToolButton* switchButton() const { return switchButton_; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void FormShow();
    // Whether the hosted plan form has changes not yet saved (its "unsaved" property).
    bool planUnsaved() const;
    void addSwitchButton(QWidget* wizard);

    QFrame* MainPanel = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QWidget* currentWizard_ = nullptr;
    int currentKind_ = -1;
    QToolButton* switchButton_ = nullptr;
};
