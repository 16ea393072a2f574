/*
 * Feeds the list of a train's route points: AcceptRecord prepares the recordset with its joined
 * traffic point, and DefineColumns names what is shown from both.
 */
#include "registers/railway/view/vlaky/VlakyBodyList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "registers/railway/infra/RsInfraDopravny.h"
#include "registers/railway/view/RailwayCaptionIds.h"

namespace {

// The station's name and identifier come from the joined traffic point. The note and the two
// update columns carry the prefix VlakyBody, which settles whose column is meant once another
// table is joined.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "PorVlakyBodu", .captionId = kCapPorVlakyBodu, .align = kColumnCentre, .width = 60},
    {.column = "NazDopravny", .captionId = kCapNazDopravnyBodu, .align = kColumnLeft, .width = 120},
    {.column = "IdeDopravny", .captionId = kCapIdeDopravnyBodu, .align = kColumnLeft, .width = 65},
    {.column = "CasPrij", .captionId = kCapCasPrij, .align = kColumnLeft, .width = 120},
    {.column = "PorKolejeStanPrij", .captionId = kCapPorKolejeStanPrij, .align = kColumnRight, .width = 80},
    {.column = "CasOdj", .captionId = kCapCasOdj, .align = kColumnLeft, .width = 120},
    {.column = "PorKolejeStanOdj", .captionId = kCapPorKolejeStanOdj, .align = kColumnRight, .width = 80},
    {.column = "PorKolejeTratOdj", .captionId = kCapPorKolejeTratOdj, .align = kColumnRight, .width = 80},
    {.column = "VlakyBody.Pozn", .captionId = kCapPoznVlakyBodu, .align = kColumnLeft, .width = 300},
    {.column = "VlakyBody.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "VlakyBody.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CVlakyBodyList::CVlakyBodyList(CZyrRecordset* pSet) : CEntityList(pSet) {}

bool CVlakyBodyList::AcceptRecord(CRsVlakyBody& points)
{
    // The traffic point is marked as used so that NazDopravny and IdeDopravny have a source;
    // without it these two columns would have nothing to read.
    points.Initialize();
    points.m_pInfraDopravny->SetUsed();
    return true;
}

void CVlakyBodyList::DefineColumns()
{
    // The base class defines its columns first, and those of the route points are added after
    // them.
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
