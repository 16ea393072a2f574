#pragma once

#include <QString>
#include <vector>

class QMenu;
class QMenuBar;
class QObject;
class QToolBar;

// One entry of a menu resource: a command (id and text), a popup (text and entries) or a
// separator (neither).
struct CZyrMenuItem
{
    int id = 0;
    QString text;
    std::vector<CZyrMenuItem> popup;

    bool IsSeparator() const { return id == 0 && text.isEmpty(); }
    bool IsPopup() const { return id == 0 && !text.isEmpty(); }
};
using CZyrMenu = std::vector<CZyrMenuItem>;

// One button of a toolbar resource; id 0 is a separator.
struct CZyrToolButton
{
    int id = 0;
    QString tip;
};

// The menu resource; empty for an id without one.
CZyrMenu ZyrLoadMenu(int nMenuId);
// The toolbar resource; empty for an id without one.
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
