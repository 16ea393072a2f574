/*
 * Fills the list of specifications that belong to one train. The caller supplies the recordset,
 * AcceptRecord joins the two traffic points of the stretch to it, and DefineColumns shows their
 * names and identifiers beside the specification's own figures.
 */
#include "registers/railway/view/vlaky/VlakySpecList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "registers/railway/infra/RsInfraDopravny.h"
#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/vlaky/TrainStretch.h"

namespace {

// DopravnyZ and DopravnyDo are two joins with the same columns, so only the prefix tells the start
// from the end: a bare NazDopravny would fit both. The prefix VlakySpec likewise picks the
// specification's own remark and change stamps.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "PorVlakySpec", .captionId = kCapPorVlakySpec, .align = kColumnLeft, .width = 50},
    {.column = "DruhVlaku", .captionId = kCapDruhVlaku, .align = kColumnLeft, .width = 70},
    {.column = "DopravnyZ.NazDopravny", .captionId = kCapNazDopravnyZ, .align = kColumnLeft, .width = 120},
    {.column = "DopravnyZ.IdeDopravny", .captionId = kCapIdeDopravnyZ, .align = kColumnLeft, .width = 50},
    {.column = "DopravnyDo.NazDopravny", .captionId = kCapNazDopravnyDo, .align = kColumnLeft, .width = 120},
    {.column = "DopravnyDo.IdeDopravny", .captionId = kCapIdeDopravnyDo, .align = kColumnLeft, .width = 60},
    {.column = "HmotnostVlaku", .captionId = kCapHmotnostVlaku, .align = kColumnRight, .width = 80},
    {.column = "MnoNaprav", .captionId = kCapMnoNaprav, .align = kColumnRight, .width = 80},
    {.column = "MnoVozu", .captionId = kCapMnoVozu, .align = kColumnRight, .width = 80},
    {.column = "RychlostVlaku", .captionId = kCapRychlostVlaku, .align = kColumnRight, .width = 115},
    {.column = "DelkaVlaku", .captionId = kCapDelkaVlaku, .align = kColumnRight, .width = 60},
    {.column = "MnoVozidel", .captionId = kCapMnoVozidel, .align = kColumnRight, .width = 80},
    {.column = "VlakySpec.Pozn", .captionId = kCapPoznVlakySpec, .align = kColumnLeft, .width = 300},
    {.column = "VlakySpec.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "VlakySpec.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

// This class sets no filter by train, so which specifications appear depends on the recordset
// handed in here.
CVlakySpecList::CVlakySpecList(CZyrRecordset* pSet) : CEntityList(pSet) {}

bool CVlakySpecList::AcceptRecord(CRsVlakySpec& specifications)
{
    specifications.Initialize();
    // One call joins both ends in the same mode, kStretchShown. The columns prefixed DopravnyZ and
    // DopravnyDo have their source in it.
    JoinStretch(*specifications.m_pDopravnyZ, *specifications.m_pDopravnyDo, kStretchShown);
    return true;
}

void CVlakySpecList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
