/*
 * Sets up the list of bridges, from its columns and joined tables to showing a chosen bridge on
 * the map. AcceptRecord and DefineColumns test the same extra-columns flag, so that the summary
 * columns go together with the helper sets. The map command is handled here in both its run and
 * its enable step, and other commands go on to the base class.
 */
#include "registers/railway/view/structures/InfraMostyList.h"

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

// Has to equal CInfraMostyForm::kMapDataMosty, also 12: the form and this list each pass their own
// constant to the map helpers for the same kind of object.
constexpr long kMapKindBridge = 12;

// Pozn, w_datupd and w_osoupd carry the InfraMosty prefix because joined tables can have fields of
// the same name; InfraUseky, for one, has a Pozn of its own.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "IdeMostu", .captionId = kCapIdeMostu, .align = kColumnLeft, .width = 70},
    {.column = "NazMostu", .captionId = kCapNazMostu, .align = kColumnLeft, .width = 300},
    {.column = "IdeUseku", .captionId = kCapIdeUseku, .align = kColumnLeft, .width = 70},
    {.column = "DopravnyZ.NazDopravny", .captionId = kCapNazDopravnyZ, .align = kColumnLeft, .width = 120},
    {.column = "DopravnyDo.NazDopravny", .captionId = kCapNazDopravnyDo, .align = kColumnLeft, .width = 120},
    {.column = "ZacMostu", .captionId = kCapZacMostu, .align = kColumnRight, .width = 110},
    {.column = "DelkaMostu", .captionId = kCapDelkaMostu, .align = kColumnRight, .width = 90},
    {.column = "DelkaPremosteni", .captionId = kCapDelkaPremosteni, .align = kColumnRight, .width = 115},
    {.column = "MnoPoli", .captionId = kCapMnoPoli, .align = kColumnRight, .width = 70},
    {.column = "MnoPiliru", .captionId = kCapMnoPiliru, .align = kColumnRight, .width = 70},
    {.column = "MnoOper", .captionId = kCapMnoOper, .align = kColumnRight, .width = 70},
    {.column = "InfraMosty.Pozn", .captionId = kCapPoznamka, .align = kColumnLeft, .width = 200},
    {.column = "JeXY", .captionId = kCapJeXY, .align = kColumnCentre, .width = 80},
    {.column = "IdeShp", .captionId = kCapIdeShp, .align = kColumnLeft, .width = 100},
    {.column = "NazShp", .captionId = kCapNazShpBod, .align = kColumnLeft, .width = 200},
    {.column = "InfraMosty.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "InfraMosty.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

// The summaries of the bridge's parts: only when the general tables enumerate the columns.
constexpr CZyrColumnDecl kSummaryColumns[] = {
    {.column = "varMostyPole", .captionId = kCapMostyPole, .align = kColumnLeft, .width = 300, .computed = true},
    {.column = "varMostyPilire", .captionId = kCapMostyPilire, .align = kColumnLeft, .width = 300, .computed = true},
    {.column = "varMostyOpery", .captionId = kCapMostyOpery, .align = kColumnLeft, .width = 300, .computed = true},
};

} // namespace

CInfraMostyList::CInfraMostyList()
{
    SetNewTemplateId(kTplInfraMostyFormAdd);
    SetDetailTemplateId(kTplInfraMostyForm);
    SetSearchTemplateId(kQryInfraMosty);
    SetReportTemplateId(kRptInfraMostyReport);
}

bool CInfraMostyList::AcceptRecord(CRsInfraMosty& bridges)
{
    // The section number, end point and map object columns depend on this join, so it runs whether
    // or not the extra columns are wanted.
    QelJoinInfraUsekyAndShp(bridges, GetContext().CurInfraUseky);
    if (GetExtraColumnsFlag())
        bridges.PrepareHelperSets();
    return true;
}

void CInfraMostyList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
    // An ordinary list gets the 17 columns of kColumns; with the flag set it gets 17 + 3 = 20,
    // besides those of the base class.
    if (GetExtraColumnsFlag())
        AddColumns(kSummaryColumns);
}

bool CInfraMostyList::OnCommand(int nId, qintptr argument)
{
    if (nId != kCmdShowInMap)
        return CEntityList::OnCommand(nId, argument);
    QelShowInfraInMap<CRsInfraMosty>(*this, kMapKindBridge, QStringLiteral("InfraMosty"),
                                     QStringLiteral("U žel. mostu nebyl zadán název mapového objektu!"));
    return true;
}

bool CInfraMostyList::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID != kCmdShowInMap)
        return CEntityList::OnUpdateCommand(cmdUI);
    // The helper sets the state of the command; returning true reports it as dealt with, and the
    // base class is not asked.
    QelEnableInfraShowInMap(*this, cmdUI);
    return true;
}
