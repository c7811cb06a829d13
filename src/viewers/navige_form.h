#pragma once
// "浏览网页工具": the information pages under info/info/, opened at the start page of a
// section key, with print, back, forward, refresh and stop on the title panel and no
// context menu. Stays on top.
#include "app/parent_form.h"

class QToolButton;
class TWebBrowserEx;

class TNavigeFm : public TParentFm {
    Q_OBJECT
public:
    explicit TNavigeFm(QWidget* parent = nullptr);

    QString PageKey;

    TWebBrowserEx* Wb() const { return Wb_; }
    QToolButton* SpeedButton1() const { return SpeedButton1_; }  // 打印文档
    QToolButton* SpeedButton2() const { return SpeedButton2_; }  // 后退
    QToolButton* SpeedButton3() const { return SpeedButton3_; }  // 前进
    QToolButton* SpeedButton4() const { return SpeedButton4_; }  // 刷新
    QToolButton* SpeedButton5() const { return SpeedButton5_; }  // 停止

    // Handlers, public so they can be driven directly.
    void FormShow();
    void SpeedButton1Click();
    void WbCommandStateChange(int command, bool enable);

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool shown_ = false;
    TWebBrowserEx* Wb_ = nullptr;
    QToolButton* SpeedButton1_ = nullptr;
    QToolButton* SpeedButton2_ = nullptr;
    QToolButton* SpeedButton3_ = nullptr;
    QToolButton* SpeedButton4_ = nullptr;
    QToolButton* SpeedButton5_ = nullptr;
};
