#pragma once

#include <QLabel>

// A borderless picture shown over a frame while it is created; it closes itself after two
// seconds.
class CZyrSplashWnd : public QLabel
{
public:
    static constexpr int kLifetime = 2000;

    // Shows the picture centred over the parent; nothing for an empty picture.
    static CZyrSplashWnd* ShowSplash(const QPixmap& picture, QWidget* parent);

private:
    CZyrSplashWnd(const QPixmap& picture, QWidget* parent);
};
