/*
 * Lists railway tunnels and shows them in the map. The constructor names the templates for adding,
 * detail, search and report. When a recordset arrives it is joined with the line section and the
 * map object, which supply the columns that tunnels lack themselves. The map command and its
 * enabling are handled here through shared helpers, and other commands go to the base list.
 */
#include "registers/railway/view/structures/InfraTunelyList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "mapengine/view/MapEngineCaptionIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "registers/organisations/view/OrganisationsCaptionIds.h"
#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/view/infra/InfraShowInMap.h"
#include "registers/railway/view/infra/InfraUsekyLookups.h"

namespace {

// Equal to CInfraTunelyForm::kMapDataTunely; if one changes alone, the list and the form pass
// different kinds for the same tunnels.
constexpr long kMapKindTunnel = 13;

// NazDopravny appears twice, under the aliases DopravnyZ and DopravnyDo, so the join must provide
// both names.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "IdeTunelu", .captionId = kCapIdeTunelu, .align = kColumnLeft, .width = 100},
    {.column = "NazTunelu", .captionId = kCapNazTunelu, .align = kColumnLeft, .width = 300},
    {.column = "IdeUseku", .captionId = kCapIdeUseku, .align = kColumnLeft, .width = 70},
    {.column = "DopravnyZ.NazDopravny", .captionId = kCapNazDopravnyZ, .align = kColumnLeft, .width = 120},
    {.column = "DopravnyDo.NazDopravny", .captionId = kCapNazDopravnyDo, .align = kColumnLeft, .width = 120},
    {.column = "ZacTunelu", .captionId = kCapZacTunelu, .align = kColumnRight, .width = 80},
    {.column = "DelkaTunelu", .captionId = kCapDelkaTunelu, .align = kColumnRight, .width = 70},
    {.column = "InfraTunely.Pozn", .captionId = kCapPoznamka, .align = kColumnLeft, .width = 200},
    {.column = "JeXY", .captionId = kCapJeXY, .align = kColumnCentre, .width = 80},
    {.column = "IdeShp", .captionId = kCapIdeShp, .align = kColumnLeft, .width = 100},
    {.column = "NazShp", .captionId = kCapNazShpBod, .align = kColumnLeft, .width = 200},
    {.column = "InfraTunely.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "InfraTunely.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CInfraTunelyList::CInfraTunelyList()
{
    SetNewTemplateId(kTplInfraTunelyFormAdd);
    SetDetailTemplateId(kTplInfraTunelyForm);
    SetSearchTemplateId(kQryInfraTunely);
    SetReportTemplateId(kRptInfraTunelyReport);
}

bool CInfraTunelyList::AcceptRecord(CRsInfraTunely& tunnels)
{
    // The key of the context's section goes into the join helper, so the context has to be set
    // before the list is opened.
    QelJoinInfraUsekyAndShp(tunnels, GetContext().CurInfraUseky);
    return true;
}

void CInfraTunelyList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}

bool CInfraTunelyList::OnCommand(int nId, qintptr argument)
{
    if (nId != kCmdShowInMap)
        return CEntityList::OnCommand(nId, argument);
    // The command counts as handled whatever the helper does, so the base list does not see it as
    // well.
    QelShowInfraInMap<CRsInfraTunely>(*this, kMapKindTunnel, QStringLiteral("InfraTunely"),
                                      QStringLiteral("U žel. tunelu nebyl zadán název mapového objektu!"));
    return true;
}

bool CInfraTunelyList::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID != kCmdShowInMap)
        return CEntityList::OnUpdateCommand(cmdUI);
    // True means that the state was decided here, even when the command ends up disabled.
    QelEnableInfraShowInMap(*this, cmdUI);
    return true;
}
