/*
 * Shows ramps as list rows in two steps that must agree. The record set-up switches on the lookups
 * the columns read, and the column set-up then adds the columns themselves. Both test the same
 * extra-columns flag, so the traffic point's columns appear only when its lookup is in use.
 */
#include "registers/railway/view/infra/InfraRampyList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/railway/infra/RsInfraDopravny.h"
#include "registers/railway/infra/RsInfraKoleje.h"
#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/infra/InfraDopravnyColumns.h"

namespace {

// Names that a joined table may carry too, such as the note and the two audit columns, are
// qualified with InfraRampy; a bare name has to stay unique among the joined tables.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "PorRampy", .captionId = kCapPorRampy, .align = kColumnCentre, .width = 80},
    {.column = "PorKoleje", .captionId = kCapPorKoleje, .align = kColumnCentre, .width = 70},
    {.column = "DelkaRampy", .captionId = kCapDelkaRampy, .align = kColumnRight, .width = 90},
    {.column = "SirkaRampy", .captionId = kCapSirkaRampy, .align = kColumnRight, .width = 100},
    {.column = "VyskaRampy", .captionId = kCapVyskaRampy, .align = kColumnRight, .width = 100},
    {.column = "InfraRampy.Pozn", .captionId = kCapPoznamka, .align = kColumnLeft, .width = 150},
    {.column = "KodRampy", .captionId = kCapKodRampy, .align = kColumnCentre, .width = 70},
    {.column = "InfraRampy.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "InfraRampy.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CInfraRampyList::CInfraRampyList(CZyrRecordset* pSet) : CEntityList(pSet) {}

bool CInfraRampyList::AcceptRecord(CRsInfraRampy& ramps)
{
    ramps.Initialize();
    // The track lookup is used with either column set, because PorKoleje stands among the base
    // columns.
    ramps.m_pInfraKoleje->SetUsed();
    if (GetExtraColumnsFlag())
        ramps.m_pInfraDopravny->SetUsed();
    return true;
}

void CInfraRampyList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
    // This has to stay the same test as in AcceptRecord, or these columns would name a lookup that
    // was never put in use.
    if (!GetExtraColumnsFlag())
        return;
    AddColumns(kDopravnyNameColumns);
    AddColumns(kDopravnyKvalifColumn);
    AddColumns(kDopravnyKindColumns);
}
