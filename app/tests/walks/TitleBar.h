#pragma once

class QWidget;

// The window's title bar shows its title whole at the window's width, or the window is as wide as its screen holds
// with the window manager's border.
void ExpectTitleWhole(const QWidget* window);
