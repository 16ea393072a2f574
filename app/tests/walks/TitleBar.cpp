/*
 * Compares a window's width with what its title bar needs, capped by the screen's room.
 */
#include "app/tests/walks/TitleBar.h"

#include "framework/ui/ZyrWindowBorder.h"

#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

void ExpectTitleWhole(const QWidget* window)
{
    const int room = window->screen()->availableGeometry().marginsRemoved(ZyrWindowBorder(window)).width();
    // With room for 1000 and a title needing 1200, 1000 passes.
    EXPECT_GE(window->width(), std::min(room, ZyrTitleBarWidth(window)))
        << "the title \"" << window->windowTitle().toStdString() << "\" is cut in a window " << window->width()
        << " wide";
}
