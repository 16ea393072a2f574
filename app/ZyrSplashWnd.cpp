#include "app/ZyrSplashWnd.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

CZyrSplashWnd::CZyrSplashWnd(const QPixmap& picture, QWidget* parent)
    : QLabel(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setPixmap(picture);
    resize(picture.size() / picture.devicePixelRatio());
    if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QTimer::singleShot(kLifetime, this, &QWidget::close);
}

CZyrSplashWnd* CZyrSplashWnd::ShowSplash(const QPixmap& picture, QWidget* parent)
{
    if (picture.isNull())
        return nullptr;
    auto* splash = new CZyrSplashWnd(picture, parent);
    splash->show();
    return splash;
}
