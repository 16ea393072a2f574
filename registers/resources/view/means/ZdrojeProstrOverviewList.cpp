/*
 * Gives overviews of a fixed kind their own report set and no memory bar, and keeps the store
 * command disabled; other command updates go on to the means list.
 */
#include "registers/resources/view/means/ZdrojeProstrOverviewList.h"

#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"

CZdrojeProstrOverviewList::CZdrojeProstrOverviewList(long overviewKind, int nReportSetId)
    : CZdrojeProstrList(overviewKind)
{
    SetReportTemplateId(nReportSetId);
    SetMemoryBar(false);
}

bool CZdrojeProstrOverviewList::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID == kCmdStoreRecord) {
        cmdUI.Enable(false);
        return true;
    }
    return CZdrojeProstrList::OnUpdateCommand(cmdUI);
}
