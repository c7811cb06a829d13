#pragma once
// Base of every framed dialog: borderless, a blue title bar that drags the window with the
// left button, a close button, Esc closes. Descendants build their controls in content().
#include <QDialog>
#include <QLabel>
#include <QPoint>

class QToolButton;

class TitleBar : public QLabel {
    Q_OBJECT
public:
    explicit TitleBar(const QString& caption, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool dragging_ = false;
    QPoint grabOffset_;
};

class TParentFm : public QDialog {
    Q_OBJECT
public:
    // clientWidth/Height: the window's whole size including the title bar.
    TParentFm(const QString& caption, int clientWidth, int clientHeight, QWidget* parent = nullptr);

    QWidget* content() const { return content_; }
    TitleBar* titleBar() const { return Panel1; }
    QToolButton* closeButton() const { return FlatSpeedButton1; }

    // Places the window in the middle of the screen it is on.
    void centreOnScreen();

    // Grows the window when its laid-out controls need more room than its set size (a larger
    // font or scale), so that none is cut off; called when the window is shown.
    void fitContents();
    void setVisible(bool visible) override;

protected:
    TitleBar* Panel1 = nullptr;
    QToolButton* FlatSpeedButton1 = nullptr;

private:
    QWidget* content_ = nullptr;
};

// Show-procedure helper: creates the form, shows it modally and frees it; returns what
// read(form) gives just before the form goes.
template <class Form, class Read, class... Args>
auto showModal(Read read, Args&&... args) {
    Form form(std::forward<Args>(args)...);
    form.exec();
    return read(form);
}
