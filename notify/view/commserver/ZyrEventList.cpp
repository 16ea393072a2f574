/*
 * Lists the event rows in descending number order and answers the periodic command itself; the
 * base class handles every other command.
 */
#include "notify/view/commserver/ZyrEventList.h"

#include "framework/data/ZyrUser.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "notify/view/NotifyCaptionIds.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "ZyrEvent.nZyrEvent", .captionId = kCapIdeEvent, .align = kColumnCentre, .width = 50},
    {.column = "DatEvent", .captionId = kCapDatEvent, .width = 120},
    {.column = "TypEvent", .captionId = kCapTypEvent, .width = 100},
    {.column = "TextEvent", .captionId = kCapTextEvent, .width = 460},
};

} // namespace

CZyrEventList::CZyrEventList()
{
    SetRight(CZyrUser::kDispatcher, -1);
}

bool CZyrEventList::AcceptRecord(CRsZyrEvent& events)
{
    events.Initialize();
    // The sort goes by event number and not by DatEvent, so the order does not depend on the
    // stored times.
    events.SetSort(QStringLiteral("ZyrEvent.nZyrEvent DESC"));
    return true;
}

void CZyrEventList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}

bool CZyrEventList::OnCommand(int nId, qintptr argument)
{
    if (nId == kCmdPeriodic) {
        OnPeriodicRefresh();
        // True marks the command as handled, so the base class does not get it as well.
        return true;
    }
    return CEntityList::OnCommand(nId, argument);
}
