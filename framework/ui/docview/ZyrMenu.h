#pragma once

#include <QString>
#include <vector>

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
    // The number of the program's picture that the button shows instead of its command's own; 0 for its command's.
    int picture = 0;
};
using CZyrToolBar = std::vector<CZyrToolButton>;

// The pieces a menu resource is written with; a table opens the namespace.
namespace ZyrMenuItems {

CZyrMenuItem Cmd(int id, const char16_t* text);
CZyrMenuItem Sep();
CZyrMenuItem Popup(const char16_t* text, CZyrMenu entries);
CZyrMenu Join(CZyrMenu first, const CZyrMenu& second);
// The file popup of every document window: print and end.
CZyrMenuItem FileMenu();
// The tree windows' commands that show and hide the records of the folders, and reload them.
CZyrMenu TreeRecords();
// The record buttons of the list, form and tree toolbars.
CZyrToolButton NewButton();
CZyrToolButton DeleteButton();
CZyrToolButton SaveButton();
CZyrToolButton CancelButton();
CZyrToolButton DetailButton();
// The toolbar of a register's list: new and delete, detail apart from them, then the list's own
// buttons.
CZyrToolBar ListToolBar(const CZyrToolBar& own);

} // namespace ZyrMenuItems
