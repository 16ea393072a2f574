#pragma once

#include "framework/ui/docview/ZyrCommandTarget.h"

#include <QAction>
#include <QList>
#include <QMenu>

// The first of the actions, in their popups too, that sends the command; null when none does.
inline QAction* FindCommandAction(const QList<QAction*>& actions, int command)
{
    for (QAction* action : actions) {
        if (action->menu()) {
            if (QAction* inside = FindCommandAction(action->menu()->actions(), command))
                return inside;
        } else if (ZyrActionCommandId(action) == command) {
            return action;
        }
    }
    return nullptr;
}
