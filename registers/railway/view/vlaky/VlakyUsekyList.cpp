/*
 * Lays out the line sections a train runs over, with the names of both end points. The data takes
 * two hops: from the train's row to the infrastructure section, and from there to that section's
 * two end points.
 */
#include "registers/railway/view/vlaky/VlakyUsekyList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "registers/railway/infra/RsInfraDopravny.h"
#include "registers/railway/infra/RsInfraUseky.h"
#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/vlaky/TrainStretch.h"

namespace {

// NazDopravny is listed twice, and only the prefixes DopravnyZ and DopravnyDo tell the start from
// the end.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "PorVlakyUseku", .captionId = kCapPorVlakyUseku, .align = kColumnLeft, .width = 90},
    {.column = "IdeUseku", .captionId = kCapIdeUseku, .align = kColumnLeft, .width = 70},
    {.column = "DopravnyZ.NazDopravny", .captionId = kCapNazDopravnyZ, .align = kColumnLeft, .width = 120},
    {.column = "DopravnyDo.NazDopravny", .captionId = kCapNazDopravnyDo, .align = kColumnLeft, .width = 120},
    {.column = "VlakyUseky.Pozn", .captionId = kCapPoznVlakyUseku, .align = kColumnLeft, .width = 300},
    {.column = "VlakyUseky.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "VlakyUseky.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CVlakyUsekyList::CVlakyUsekyList(CZyrRecordset* pSet) : CEntityList(pSet) {}

bool CVlakyUsekyList::AcceptRecord(CRsVlakyUseky& sections)
{
    sections.Initialize();
    sections.m_pInfraUseky->SetUsed();
    // Both end points hang off the infrastructure section; without this join the two NazDopravny
    // columns would have no source.
    JoinStretch(*sections.m_pInfraUseky->m_pDopravnyZ, *sections.m_pInfraUseky->m_pDopravnyDo, kStretchShown);
    return true;
}

void CVlakyUsekyList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
