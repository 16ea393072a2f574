/*
 * Shows a frameless picture centred on the parent's screen, or on the primary screen without a
 * parent, until a timer closes and thereby deletes it.
 */
#include "app/ZyrSplashWnd.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

CZyrSplashWnd::CZyrSplashWnd(const QPixmap& picture, QWidget* parent)
    : QLabel(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setPixmap(picture);
    // Widgets are sized in logical pixels: a picture 400 pixels wide at ratio 2 needs a width of
    // 200.
    resize(picture.size() / picture.devicePixelRatio());
    if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &QWidget::close);
    timer->start(kLifetime);
}

CZyrSplashWnd* CZyrSplashWnd::ShowSplash(const QPixmap& picture, QWidget* parent)
{
    if (picture.isNull())
        return nullptr;
    auto* splash = new CZyrSplashWnd(picture, parent);
    splash->show();
    return splash;
}
