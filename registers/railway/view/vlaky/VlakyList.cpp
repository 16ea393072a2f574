/*
 * Fills the list of trains, each with the map object joined to it. The constructor ties the list
 * to its templates for a new train, for the detail and for the report, AcceptRecord sets up the
 * joined record, and DefineColumns adds the columns, which draw on both the train and its map
 * object.
 */
#include "registers/railway/view/vlaky/VlakyList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/view/MapEngineCaptionIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/organisations/view/OrganisationsCaptionIds.h"
#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"

namespace {

// The remark and the change stamps carry the prefix Vlaky. because the query spans more than one
// table; it makes them the train's own values and not those of a joined record.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "IdeVlaku", .captionId = kCapIdeVlaku, .align = kColumnLeft, .width = 120},
    {.column = "IdePridVlaku", .captionId = kCapIdePridVlaku, .align = kColumnLeft, .width = 100},
    {.column = "NazVlaku", .captionId = kCapNazVlaku, .align = kColumnLeft, .width = 200},
    {.column = "DatOdjVychBod", .captionId = kCapDatOdjVychBod, .align = kColumnLeft, .width = 100},
    {.column = "JePozadovan", .captionId = kCapJePozadovan, .align = kColumnCentre, .width = 80},
    {.column = "Vlaky.Pozn", .captionId = kCapPoznVlaku, .align = kColumnLeft, .width = 300},
    {.column = "JeXY", .captionId = kCapJeXY, .align = kColumnCentre, .width = 80},
    {.column = "IdeShp", .captionId = kCapIdeShp, .align = kColumnLeft, .width = 100},
    {.column = "NazShp", .captionId = kCapNazShpBod, .align = kColumnLeft, .width = 200},
    {.column = "Vlaky.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "Vlaky.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CVlakyList::CVlakyList()
{
    SetNewTemplateId(kTplVlakyFormAdd);
    SetDetailTemplateId(kTplVlakyForm);
    SetReportTemplateId(kRptVlakyReport);
}

bool CVlakyList::AcceptRecord(CRsVlaky& trains)
{
    // The map object is outer-joined, so that a train without one is listed too.
    trains.Initialize();
    // NazShp is read through this join, so that column depends on the map object being marked as
    // used here.
    trains.m_pShp->SetUsed();
    trains.m_pShp->Initialize();
    return true;
}

void CVlakyList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
