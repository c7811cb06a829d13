#pragma once
// The page-stepping frame of the plan forms: left picture strip, pages with hidden tabs,
// and the previous / next / finish buttons whose states follow the active page.
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

class TGuideMainFm : public QWidget {
    Q_OBJECT
public:
    explicit TGuideMainFm(QWidget* parent = nullptr);

    QFrame* Panel2 = nullptr;             // left picture strip
    QFrame* Panel3 = nullptr;             // everything right of it
    QFrame* Panel1 = nullptr;             // bottom button bar
    QStackedWidget* PageControl1 = nullptr;
    QPushButton* btnPrev = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnEnd = nullptr;
    QPushButton* btnCancel = nullptr;

    bool TabsVisible = true;
    int TargetPage = 0;  // page the next change goes to; -1 the adjacent page

    void SetTabsVisible(bool value);
    void InitButtons();
    virtual bool GoNext();
    virtual bool GoPrev();
    int activePage() const;
    int pageCount() const;

    // Descendants add their pages, then call FormCreate once.
    int addPage(QWidget* page);
    // Bands across the whole width (toolbar, status bar).
    void addAbove(QWidget* w);
    void addBelow(QWidget* w);
    void FormCreate();

protected:
    virtual void btnPrevClick();
    virtual void btnNextClick();

private:
    QVBoxLayout* frame_ = nullptr;
    void setButtons(bool fewerThanTwoCase);
    void orderButtons();
};
