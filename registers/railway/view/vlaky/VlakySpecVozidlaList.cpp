/*
 * Fills the list of a train's traction vehicles from a recordset that the caller supplies.
 * AcceptRecord joins three records to each row, the two traffic points of the stretch and the
 * vehicle's series, and DefineColumns shows them together with the function and the remark stored
 * in the row itself.
 */
#include "registers/railway/view/vlaky/VlakySpecVozidlaList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "registers/railway/infra/RsInfraDopravny.h"
#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/vlaky/TrainStretch.h"
#include "registers/railway/vlaky/RsVlakyVozidla.h"

namespace {

// The function shows the position that is stored.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "PorVlakySpecVozidla", .captionId = kCapPorVlakySpecVozidla, .align = kColumnLeft, .width = 50},
    {.column = "VlakySpecVozidla.FunkceVozidla", .captionId = kCapFunkceVozidla, .align = kColumnLeft, .width = 120},
    {.column = "DopravnyZ.NazDopravny", .captionId = kCapNazDopravnyZ, .align = kColumnLeft, .width = 120},
    {.column = "DopravnyZ.IdeDopravny", .captionId = kCapIdeDopravnyZ, .align = kColumnLeft, .width = 50},
    {.column = "DopravnyDo.NazDopravny", .captionId = kCapNazDopravnyDo, .align = kColumnLeft, .width = 120},
    {.column = "DopravnyDo.IdeDopravny", .captionId = kCapIdeDopravnyDo, .align = kColumnLeft, .width = 60},
    {.column = "IdeRadyVozidla", .captionId = kCapIdeRadyVozidla, .align = kColumnLeft, .width = 50},
    {.column = "NazRadyVozidla", .captionId = kCapNazRadyVozidla, .align = kColumnLeft, .width = 200},
    {.column = "VlakySpecVozidla.Pozn", .captionId = kCapPoznVlakySpecVozidla, .align = kColumnLeft, .width = 300},
    {.column = "VlakySpecVozidla.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "VlakySpecVozidla.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CVlakySpecVozidlaList::CVlakySpecVozidlaList(CZyrRecordset* pSet) : CEntityList(pSet) {}

// Sets up the row's own record first and the joined ones after it. It returns true on every path,
// so no recordset is turned down here.
bool CVlakySpecVozidlaList::AcceptRecord(CRsVlakySpecVozidla& vehicles)
{
    vehicles.Initialize();
    // The start and the end are the same kind of record joined twice, which is why their columns
    // are told apart by the prefixes DopravnyZ and DopravnyDo.
    JoinStretch(*vehicles.m_pDopravnyZ, *vehicles.m_pDopravnyDo, kStretchShown);
    // The row is joined to its series record, so that the list can show the identifier and name of
    // the series beside the row's own data.
    vehicles.m_pVlakyVozidla->Initialize();
    vehicles.m_pVlakyVozidla->SetUsed();
    return true;
}

void CVlakySpecVozidlaList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
