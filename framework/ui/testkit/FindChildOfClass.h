#pragma once

#include <QList>
#include <QWidget>

// The descendants of the widget that are a T by their C++ type. The framework's views have no
// meta-object of their own, so findChild<T*> would take any widget of their nearest Qt base.
template <typename T> QList<T*> FindChildrenOfClass(const QWidget* widget)
{
    QList<T*> found;
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        if (auto* one = dynamic_cast<T*>(child))
            found.append(one);
    }
    return found;
}

// The first of them, or null.
template <typename T> T* FindChildOfClass(const QWidget* widget)
{
    const QList<T*> found = FindChildrenOfClass<T>(widget);
    return found.isEmpty() ? nullptr : found.first();
}
