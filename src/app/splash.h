#pragma once
#include <QWidget>

class QPainter;

// The start-up picture: borderless, on top, centred, 399 x 258.
class TSplashFm : public QWidget {
public:
    TSplashFm();
    // Our own artwork, drawn on the 399 x 258 grid of the window.
    static void paintArtwork(QPainter& p);

protected:
    void paintEvent(QPaintEvent*) override;
};
