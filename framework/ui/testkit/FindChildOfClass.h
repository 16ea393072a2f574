#pragma once

#include <QWidget>

// The first descendant of the widget that is a T by its C++ type. The framework's views have no
// meta-object of their own, so findChild<T*> would take any widget of their nearest Qt base.
template <typename T> T* FindChildOfClass(const QWidget* widget)
{
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        if (auto* found = dynamic_cast<T*>(child))
            return found;
    }
    return nullptr;
}
