#pragma once

#include <QMargins>

class QWidget;

// The window manager's border and title bar around a top-level window: what the window system reports for the
// window or for the shown window it stands beside (its owner, the main window), and at least what a window manager
// commonly draws, since a window not shown yet has no border reported and some window systems report less than
// their title bar takes.
QMargins ZyrWindowBorder(const QWidget* window, const QWidget* beside = nullptr);

// The width at which the window manager's title bar shows the window's title whole: the title in the bold font that
// title bars commonly use, beside the window's icon and its buttons.
int ZyrTitleBarWidth(const QWidget* window);
