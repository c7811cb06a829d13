#pragma once
#include <QWidget>

// The start-up picture: borderless, on top, centred, 399 x 258.
class TSplashFm : public QWidget {
public:
    TSplashFm();
    // Our own artwork, drawn once.
    static QPixmap artwork();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap picture_;
};
