#include "registers/resources/view/means/ZdrojeProstrOverviewList.h"

#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrCommandTarget.h"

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
