/*
 * Measures a window's border as the gap between its frame and its inner area, with a common
 * minimum, and estimates the width a title needs.
 */
#include "framework/ui/ZyrWindowBorder.h"

#include <QFontMetrics>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace {

// A title bar seldom taller, a border seldom wider.
constexpr QMargins kCommonBorder(4, 32, 4, 4);

} // namespace

QMargins ZyrWindowBorder(const QWidget* window, const QWidget* beside)
{
    QMargins border = kCommonBorder;
    for (const QWidget* shown : {window, beside}) {
        if (!shown || !shown->isVisible())
            continue;
        const QRect inner = shown->geometry();
        const QRect outer = shown->frameGeometry();
        // Each side only grows: an inner top of 50 in a frame at 10 gives 40 instead of 32, while
        // a gap of 5 leaves 32.
        border = QMargins(std::max(border.left(), inner.left() - outer.left()),
                          std::max(border.top(), inner.top() - outer.top()),
                          std::max(border.right(), outer.right() - inner.right()),
                          std::max(border.bottom(), outer.bottom() - inner.bottom()));
    }
    return border;
}

int ZyrTitleBarWidth(const QWidget* window)
{
    QFont bold = window->font();
    bold.setBold(true);
    const int bar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    // Four bar heights leave room for the icon and buttons: a bar of 30 adds 120.
    return QFontMetrics(bold).horizontalAdvance(window->windowTitle()) + 4 * bar;
}
