/*
 * Checks that a splash window lives on a single-shot timer and deletes itself when it fires, and
 * that the about box carries the product's title and support address.
 */
#include "app/ZyrSplashWnd.h"

#include "app/QelAboutDlg.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

TEST(ZyrSplashWndTest, ASplashClosesItselfTwoSecondsAfterItWasShown)
{
    EXPECT_EQ(CZyrSplashWnd::ShowSplash(QPixmap(), nullptr), nullptr) << "no picture, no window";

    QPixmap picture(120, 80);
    picture.fill(Qt::darkBlue);
    // QPointer turns null when the window is destroyed, which lets the last check look at it
    // without touching freed memory.
    QPointer<CZyrSplashWnd> splash = CZyrSplashWnd::ShowSplash(picture, nullptr);
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    auto* timer = splash->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), CZyrSplashWnd::kLifetime);
    EXPECT_EQ(CZyrSplashWnd::kLifetime, 2000);

    // Run the timer out at once instead of waiting for it.
    timer->start(0);
    QCoreApplication::processEvents();
    // processEvents() leaves deferred deletions waiting, so they are delivered explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
}

TEST(ZyrSplashWndTest, TheProductAboutBoxWritesToTheSupport)
{
    const CQelZyrAboutDlg about;
    EXPECT_EQ(about.windowTitle(), "O aplikaci QELZYR");
    EXPECT_EQ(CQelZyrAboutDlg::GetMailUrl(), "mailto:podpora@turvex.cz?subject=QELZYR%20dotaz");
}

} // namespace ZYR_UNITY_ID
} // namespace
