#include "app/parent_form.h"

#include "app/key_filter.h"

#include <QGuiApplication>
#include <QPalette>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TitleBar::TitleBar(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setObjectName("Panel1");
    setFixedHeight(19);
    setIndent(4);
}

void TitleBar::mousePressEvent(QMouseEvent* e) {
    // Only the left button drags; the others do nothing.
    if (e->button() == Qt::LeftButton) {
        dragging_ = true;
        grabOffset_ = e->globalPosition().toPoint() - window()->frameGeometry().topLeft();
        e->accept();
        return;
    }
    QLabel::mousePressEvent(e);
}

void TitleBar::mouseMoveEvent(QMouseEvent* e) {
    if (dragging_ && (e->buttons() & Qt::LeftButton)) {
        window()->move(e->globalPosition().toPoint() - grabOffset_);
        e->accept();
        return;
    }
    QLabel::mouseMoveEvent(e);
}

void TitleBar::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) dragging_ = false;
    QLabel::mouseReleaseEvent(e);
}

TParentFm::TParentFm(const QString& caption, int clientWidth, int clientHeight, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setWindowTitle(caption);
    setObjectName("TParentFm");
    DesktopKeys::install();
    setFixedSize(clientWidth, clientHeight);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel2 = new QFrame(this);
    panel2->setObjectName("Panel2");
    panel2->setFrameShape(QFrame::Box);
    panel2->setLineWidth(1);
    panel2->setAutoFillBackground(true);
    QPalette pal = panel2->palette();
    pal.setColor(QPalette::Window, QColor(232, 228, 200));
    panel2->setPalette(pal);
    outer->addWidget(panel2);

    auto* inner = new QVBoxLayout(panel2);
    inner->setContentsMargins(1, 1, 1, 1);
    inner->setSpacing(0);

    Panel1 = new TitleBar(caption, panel2);
    auto* barLayout = new QHBoxLayout(Panel1);
    barLayout->setContentsMargins(0, 1, 2, 1);
    barLayout->addStretch();
    FlatSpeedButton1 = new QToolButton(Panel1);
    FlatSpeedButton1->setObjectName("FlatSpeedButton1");
    FlatSpeedButton1->setFixedSize(16, 16);
    FlatSpeedButton1->setText(QStringLiteral("×"));
    FlatSpeedButton1->setToolTip(QStringLiteral("关闭"));
    FlatSpeedButton1->setAutoRaise(true);
    FlatSpeedButton1->setFocusPolicy(Qt::NoFocus);
    barLayout->addWidget(FlatSpeedButton1);
    connect(FlatSpeedButton1, &QToolButton::clicked, this, &QDialog::reject);
    inner->addWidget(Panel1);

    content_ = new QWidget(panel2);
    content_->setObjectName("content");
    inner->addWidget(content_, 1);

    // Esc closes the window wherever the focus is: a web page takes every key it is given, so
    // the dialog's own Esc handling would never hear it.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, &QDialog::reject);
    centreOnScreen();
}

void TParentFm::fitContents() {
    layout()->activate();
    const QSize needed = layout()->totalMinimumSize();
    if (needed.width() <= width() && needed.height() <= height()) return;
    setFixedSize(size().expandedTo(needed));
    centreOnScreen();
}

void TParentFm::setVisible(bool visible) {
    if (visible && !isVisible()) fitContents();
    QDialog::setVisible(visible);
}

void TParentFm::centreOnScreen() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}
