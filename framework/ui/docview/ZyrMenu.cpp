/*
 * Builds menus and tool bars as plain values that tables nest and join; no widget or action is
 * created here. An entry's kind follows from its fields: id 0 with text is a popup, id 0 without
 * text a separator.
 */
#include "framework/ui/docview/ZyrMenu.h"

#include "framework/ui/docview/ZyrCommandIds.h"

namespace ZyrMenuItems {

CZyrMenuItem Cmd(int id, const char16_t* text)
{
    return {id, QString::fromUtf16(text), {}};
}

CZyrMenuItem Sep()
{
    return {};
}

CZyrMenuItem Popup(const char16_t* text, CZyrMenu entries)
{
    // With an empty text the entry would count as a separator, whatever entries it holds.
    return {0, QString::fromUtf16(text), std::move(entries)};
}

CZyrMenu Join(CZyrMenu first, const CZyrMenu& second)
{
    // Works on the by-value copy, so the caller's menu stays as it was; no separator is put
    // between the parts.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

CZyrMenuItem FileMenu()
{
    return Popup(u"&Soubor", {Cmd(kCmdReport, u"&Tisk...\tCtrl+P"), Sep(), Cmd(kCmdExit, u"&Konec")});
}

CZyrMenu TreeRecords()
{
    return {Cmd(kCmdExpandCurrent, u"Zobrazit záznamy aktuální složky\t+"),
            Cmd(kCmdCollapseCurrent, u"Skrýt záznamy aktuální složky\t-"),
            Cmd(kCmdExpandAll, u"Zobrazit všechny záznamy\t*"), Sep(), Cmd(kCmdReload, u"Znovu načíst záznamy\tF5")};
}

CZyrToolButton NewButton()
{
    return {kCmdNew, QStringLiteral("Nový záznam")};
}

CZyrToolButton DeleteButton()
{
    return {kCmdDelete, QStringLiteral("Smazat záznam")};
}

CZyrToolButton SaveButton()
{
    return {kCmdSave, QStringLiteral("Uložit záznam")};
}

CZyrToolButton CancelButton()
{
    return {kCmdCancelEdit, QStringLiteral("Obnovit záznam")};
}

CZyrToolButton DetailButton()
{
    return {kCmdDetail, QStringLiteral("Detail")};
}

CZyrToolBar ListToolBar(const CZyrToolBar& own)
{
    CZyrToolBar buttons{NewButton(), DeleteButton(), CZyrToolButton(), DetailButton()};
    // No separator precedes the list's own buttons: two of them give six entries, the third being
    // the gap.
    buttons.insert(buttons.end(), own.begin(), own.end());
    return buttons;
}

} // namespace ZyrMenuItems
