/*
 * Supplies the sort order and columns of the part lists embedded in the template and report forms.
 * The shared base prepares the recordset in AcceptRecord, and the two derived lists differ only in
 * the column table they add.
 */
#include "notify/reports/view/HlasCastCtrlList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "notify/reports/view/HlasCaptionIds.h"

namespace {

// Has no PoznHlasCast column: the note belongs to a filled-in report.
constexpr CZyrColumnDecl kTemplateColumns[] = {
    {.column = "PorHlasCast", .captionId = kCapPorHlasCast, .align = kColumnCentre, .width = 80},
    {.column = "NazHlasCast", .captionId = kCapNazHlasCast, .width = 350},
    {.column = "KomHlasCast", .captionId = kCapKomHlasCast, .width = 400},
    {.column = "HlasCast.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "HlasCast.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

constexpr CZyrColumnDecl kReportColumns[] = {
    {.column = "PorHlasCast", .captionId = kCapPorHlasCast, .align = kColumnCentre, .width = 80},
    {.column = "NazHlasCast", .captionId = kCapNazHlasCast, .width = 350},
    {.column = "PoznHlasCast", .captionId = kCapPoznHlasCast, .width = 300},
    {.column = "KomHlasCast", .captionId = kCapKomHlasCast, .width = 300},
    {.column = "HlasCast.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "HlasCast.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

} // namespace

CHlasCastCtrlList::CHlasCastCtrlList(CZyrRecordset* pSet) : CEntityList(pSet) {}

bool CHlasCastCtrlList::AcceptRecord(CRsHlasCast& parts)
{
    // The columns below all come from HlasCast itself, so no lookup is needed. Parts with equal
    // PorHlasCast are ordered by NazHlasCast.
    parts.InitializeWithoutLookups();
    parts.SetSort(QStringLiteral("PorHlasCast, NazHlasCast"));
    return true;
}

void CHlasSablCastCtrlList::DefineColumns()
{
    // The base class sets up its columns before the table is added.
    CEntityList::DefineColumns();
    AddColumns(kTemplateColumns);
}

void CHlasSitCastCtrlList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kReportColumns);
}
