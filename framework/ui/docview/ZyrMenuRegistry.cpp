#include "framework/ui/docview/ZyrMenuRegistry.h"

#include "framework/util/ZyrRegistry.h"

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
