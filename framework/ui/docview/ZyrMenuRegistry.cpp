/*
 * Keeps menus and toolbars by id, and the menu entries of all registrants in one flat list. The
 * containers are function-local statics built on first use, so a registration may run before this
 * unit's own statics would be set up. A menu registered by id is looked up whole, while
 * ZyrMenuEntries builds its menu anew from the flat list at each call and so shows what is
 * registered by then.
 */
#include "framework/ui/docview/ZyrMenuRegistry.h"

#include "framework/util/ZyrRegistrant.h"
#include "framework/util/ZyrRegistry.h"

#include <algorithm>
#include <vector>

namespace {

CZyrRegistry<int, CZyrMenu>& Menus()
{
    static CZyrRegistry<int, CZyrMenu> menus(QStringLiteral("nabídky"));
    return menus;
}

CZyrRegistry<int, CZyrToolBar>& ToolBars()
{
    static CZyrRegistry<int, CZyrToolBar> toolBars(QStringLiteral("panelu nástrojů"));
    return toolBars;
}

std::vector<SZyrMenuEntry>& Entries()
{
    static std::vector<SZyrMenuEntry> entries;
    return entries;
}

} // namespace

void ZyrRegisterMenu(int nMenuId, CZyrMenu menu)
{
    Menus().Register(nMenuId, std::move(menu));
}

void ZyrRegisterToolBar(int nToolBarId, CZyrToolBar buttons)
{
    ToolBars().Register(nToolBarId, std::move(buttons));
}

CZyrMenu ZyrFindMenu(int nMenuId)
{
    return Menus().Find(nMenuId);
}

CZyrToolBar ZyrFindToolBar(int nToolBarId)
{
    return ToolBars().Find(nToolBarId);
}

void ZyrRegisterMenuEntries(std::span<const SZyrMenuEntry> entries)
{
    static CZyrRegistrants places(QStringLiteral("místa nabídky"));
    static CZyrRegistrants commands(QStringLiteral("příkazu nabídky"));
    for (const SZyrMenuEntry& entry : entries) {
        // The place and the order make one key, such as "3/10", so an order can repeat in
        // different places.
        places.Claim(QStringLiteral("%1/%2").arg(entry.place).arg(entry.order));
        // Id 0 is not claimed, so separators can repeat.
        if (entry.id != 0)
            commands.Claim(entry.id);
        // The copy shares the text pointer, so the string must outlive the list.
        Entries().push_back(entry);
    }
}

CZyrMenu ZyrMenuEntries(int place, unsigned variant)
{
    std::vector<SZyrMenuEntry> entries;
    std::ranges::copy_if(Entries(), std::back_inserter(entries), [place, variant](const SZyrMenuEntry& entry) {
        return entry.place == place && (entry.variants & variant) != 0;
    });
    // The list stands in order of registration, which mixes the registrants; only this sort gives
    // the display order.
    std::ranges::sort(entries, {}, &SZyrMenuEntry::order);
    CZyrMenu menu;
    for (const SZyrMenuEntry& entry : entries) {
        // The popup is tested first, so its entry's id is ignored. The recursion ends only if no
        // place leads back to itself.
        if (entry.popup != 0)
            menu.push_back(ZyrMenuItems::Popup(entry.text, ZyrMenuEntries(entry.popup, variant)));
        else
            menu.push_back(entry.id ? ZyrMenuItems::Cmd(entry.id, entry.text) : ZyrMenuItems::Sep());
    }
    return menu;
}
