#include "viewers/navige_form.h"

#include "app/messages.h"
#include "data/globals.h"
#include "viewers/info_sections.h"
#include "viewers/web_browser_ex.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

TNavigeFm::TNavigeFm(QWidget* parent) : TParentFm(QStringLiteral("浏览网页工具"), 792, 544, parent) {
    setObjectName(QStringLiteral("TNavigeFm"));
    setWindowFlag(Qt::WindowStaysOnTopHint);

    // Five flat buttons on the title panel, left of the close glyph; the panel shows hints.
    auto* bar = static_cast<QHBoxLayout*>(Panel1->layout());
    const std::pair<const char*, const char*> buttons[] = {
        {"SpeedButton1", "打印文档"}, {"SpeedButton2", "后退"}, {"SpeedButton3", "前进"},
        {"SpeedButton4", "刷新"}, {"SpeedButton5", "停止"}};
    QToolButton** targets[] = {&SpeedButton1_, &SpeedButton2_, &SpeedButton3_, &SpeedButton4_, &SpeedButton5_};
    int at = bar->indexOf(FlatSpeedButton1);
    for (int i = 0; i < 5; ++i) {
        auto* b = new QToolButton(Panel1);
        b->setObjectName(QString::fromLatin1(buttons[i].first));
        b->setText(QString::fromUtf8(buttons[i].second));
        b->setToolTip(b->text());
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedHeight(17);
        b->setStyleSheet(QStringLiteral(
            "QToolButton { color: white; border: none; padding: 0 5px; }"
            "QToolButton:hover { background: rgb(60,150,230); }"
            "QToolButton:disabled { color: rgb(130,175,225); }"));
        bar->insertWidget(at++, b);
        *targets[i] = b;
    }
    bar->insertSpacing(at, 8);

    Wb_ = new TWebBrowserEx(content());
    Wb_->setObjectName(QStringLiteral("Wb"));
    Wb_->setConfinedTo(AppPath + infoRootFolder());
    auto* layout = new QVBoxLayout(content());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Wb_);

    connect(SpeedButton1_, &QToolButton::clicked, this, &TNavigeFm::SpeedButton1Click);
    connect(SpeedButton2_, &QToolButton::clicked, Wb_, &TWebBrowserEx::GoBack);
    connect(SpeedButton3_, &QToolButton::clicked, Wb_, &TWebBrowserEx::GoForward);
    connect(SpeedButton4_, &QToolButton::clicked, Wb_, &TWebBrowserEx::Refresh);
    connect(SpeedButton5_, &QToolButton::clicked, Wb_, &TWebBrowserEx::Stop);
    connect(Wb_, &TWebBrowserEx::CommandStateChange, this, &TNavigeFm::WbCommandStateChange);
    // No menu at all in the page.
    Wb_->OnShowContextMenu = [](TWebBrowserEx*, const QPoint&, unsigned, bool& handled) { handled = true; };
}

void TNavigeFm::showEvent(QShowEvent* e) {
    TParentFm::showEvent(e);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TNavigeFm::FormShow() {
    // An unknown key (or one in the wrong case) loads nothing.
    const QString page = infoStartPage(PageKey);
    if (!page.isEmpty()) Wb_->NavigateTo(AppPath + page);
}

void TNavigeFm::SpeedButton1Click() {
    if (!Messages::confirm(QStringLiteral("你确定要打印该文档吗?"), true, this)) return;
    Wb_->ExecWB(WebHost::OLECMDID_PRINT, WebHost::OLECMDEXECOPT_DODEFAULT);  // failures are ignored
}

void TNavigeFm::WbCommandStateChange(int command, bool enable) {
    if (command == WebHost::CSC_NAVIGATEFORWARD) SpeedButton3_->setEnabled(enable);
    else if (command == WebHost::CSC_NAVIGATEBACK) SpeedButton2_->setEnabled(enable);
}
