#pragma once
// The main window: hosts exactly one insurer's plan wizard for the whole run.
#include <QPoint>
#include <QSize>
#include <QWidget>
#include <functional>

class QFrame;
class QPushButton;

class TMainFm : public QWidget {
    Q_OBJECT
public:
    // Creates the plan form of a WizardKind (0 Taikang, 1 Taiping, 2 Ping An, 3 New China,
    // 4 China Life) as a child of the given panel. Registered by the program entry.
    using WizardFactory = std::function<QWidget*(int wizardKind, QWidget* parent)>;
    static void setWizardFactory(WizardFactory factory);

    explicit TMainFm(QWidget* parent = nullptr);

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

    // The exit question; true when the window may close.
    bool FormCloseQuery();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void FormShow();

    QFrame* MainPanel = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QWidget* currentWizard_ = nullptr;
    int currentKind_ = -1;
};
