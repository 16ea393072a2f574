/*
 * Lists the railway lines from their own table and ties the list to the line's forms, search and
 * report. Only the map command is handled here, and other commands go to the base class. Showing a
 * line means showing its sections, so the command uses the section helper and not the one for rows
 * with a map object of their own.
 */
#include "registers/railway/view/infra/InfraTrateList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCommandIds.h"
#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/view/infra/InfraShowInMap.h"
#include "registers/railway/view/infra/InfraUsekyShowInMap.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "IdeTrate", .captionId = kCapIdeTrate, .align = kColumnLeft, .width = 100},
    {.column = "NazTrate", .captionId = kCapNazTrate, .align = kColumnLeft, .width = 400},
    {.column = "TridaTrate", .captionId = kCapTridaTrate, .align = kColumnLeft, .width = 50},
    {.column = "TypTrate", .captionId = kCapTypTrate, .align = kColumnLeft, .width = 200},
    {.column = "RozchodTrate", .captionId = kCapRozchodTrate, .align = kColumnLeft, .width = 150},
    {.column = "InfraTrate.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "InfraTrate.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CInfraTrateList::CInfraTrateList()
{
    // New and existing lines open under different templates, the same pair that CInfraTrateForm
    // names in its constructor.
    SetNewTemplateId(kTplInfraTrateFormAdd);
    SetDetailTemplateId(kTplInfraTrateForm);
    SetSearchTemplateId(kQryInfraTrate);
    SetReportTemplateId(kRptInfraTrateReport);
}

bool CInfraTrateList::AcceptRecord(CRsInfraTrate& lines)
{
    // No lookup is put in use, since the columns are the line's own. A column from another table
    // would need its lookup switched on here.
    lines.Initialize();
    return true;
}

void CInfraTrateList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}

bool CInfraTrateList::OnCommand(int nId, qintptr argument)
{
    if (nId != kCmdShowInMap)
        return CEntityList::OnCommand(nId, argument);
    QelShowInfraUsekyInMap(*this, kQelSectionsOfLine);
    return true;
}

bool CInfraTrateList::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID != kCmdShowInMap)
        return CEntityList::OnUpdateCommand(cmdUI);
    // The command is enabled by the current key: a key of 0 disables it, a key of 5 enables it.
    QelEnableInfraShowInMap(*this, cmdUI);
    return true;
}
