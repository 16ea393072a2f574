#pragma once

#include "framework/ui/docview/ZyrMenu.h"

#include <QString>
#include <vector>

class QMenu;
class QMenuBar;
class QObject;
class QToolBar;

// The menu resource: the shell's own windows' or the one a module registered for its windows; empty for an
// id without one.
// The main window's menus merge the entries of their places, which the shell and the modules give
// (ZyrRegisterMenuEntries); the main tree's context menus are their modules'.
CZyrMenu ZyrLoadMenu(int nMenuId);
// The shell's own entries of the places, once per process from the shell's registrations.
void ZyrRegisterShellMenuEntries();
// The toolbar resource, the shell's or a module's as the menus; empty for an id without one.
std::vector<CZyrToolButton> ZyrLoadToolBar(int nToolBarId);

// The entries as popups of the bar (or, for a plain command list, one popup with the title).
void ZyrFillMenuBar(QMenuBar* bar, const CZyrMenu& menu, QObject* receiver);
void ZyrAppendPopup(QMenuBar* bar, const QString& title, const CZyrMenu& entries, QObject* receiver);
void ZyrFillMenu(QMenu* menu, const CZyrMenu& entries, QObject* receiver);
// The first top-level popup whose text is exactly the title (ampersands included).
QMenu* ZyrFindPopup(QMenuBar* bar, const QString& title);
QMenu* ZyrFindSubPopup(QMenu* menu, const QString& title);
// The buttons with the command icons; false when the resource has none.
bool ZyrFillToolBar(QToolBar* bar, int nToolBarId, QObject* receiver);
