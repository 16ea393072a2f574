/*
 * Lays out the cars of a train specification, joining each car row to its car series. AcceptRecord
 * readies the record and its joined series, and DefineColumns adds columns that draw on both, so
 * the two have to be changed together.
 */
#include "registers/railway/view/vlaky/VlakySpecVozyList.h"

#include "codelists/view/CodeListsCaptionIds.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/vlaky/RsVlakyVozy.h"

namespace {

// Pozn, w_datupd and w_osoupd carry a table prefix because the series has columns of the same
// names; the prefix picks the car row's own.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "PorVlakySpecVozu", .captionId = kCapPorVlakySpecVozu, .align = kColumnLeft, .width = 50},
    {.column = "varDruhVozu", .captionId = kCapDruhVozu, .align = kColumnLeft, .width = 80, .computed = true},
    {.column = "IdeRadyVozu", .captionId = kCapIdeRadyVozu, .align = kColumnLeft, .width = 60},
    {.column = "NazRadyVozu", .captionId = kCapNazRadyVozu, .align = kColumnLeft, .width = 200},
    {.column = "HmoVozu", .captionId = kCapHmoVozu, .align = kColumnRight, .width = 80},
    {.column = "MaxRychlostVozu", .captionId = kCapMaxRychlostVozu, .align = kColumnRight, .width = 80},
    {.column = "VlakyVozy.MnoNaprav", .captionId = kCapMnoNaprav, .align = kColumnRight, .width = 80},
    {.column = "VlakySpecVozy.Pozn", .captionId = kCapPoznVlakySpecVozu, .align = kColumnLeft, .width = 300},
    {.column = "VlakySpecVozy.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "VlakySpecVozy.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

// The recordset comes from the caller, and no form or report templates are set here, unlike in the
// car-series list.
CVlakySpecVozyList::CVlakySpecVozyList(CZyrRecordset* pSet) : CEntityList(pSet) {}

bool CVlakySpecVozyList::AcceptRecord(CRsVlakySpecVozy& cars)
{
    cars.Initialize();
    cars.m_pVlakyVozy->Initialize();
    // The series supplies the code, description, weight, speed and axle columns, so it has to be
    // in use beside the car row.
    cars.m_pVlakyVozy->SetUsed();
    return true;
}

void CVlakySpecVozyList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
    // The kind's text is computed from it.
    AddKeyColumn(QStringLiteral("DruhVozu"));
}
