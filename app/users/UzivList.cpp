/*
 * Sets up the list of users: its column table, the templates for the detail form, the new-record
 * form and the report, and the checks on adding and deleting. The constructor only stores template
 * ids, while the columns come when DefineColumns is called. Both checks join the user's
 * administration right with the base list's own answer, so this class can narrow what the base
 * allows but not widen it.
 */
#include "app/users/UzivList.h"

#include "app/ShellCaptionIds.h"
#include "framework/ui/lists/ZyrListViewCol.h"

namespace {

// In the order of the list; the columns of the person, processor and solver come with their
// registers.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "Uziv.JeAktivni", .captionId = kCapJeAktivni, .align = kColumnCentre, .width = 60},
    {.column = "Uziv.NazUziv", .captionId = kCapNazUziv, .align = kColumnLeft, .width = 120},
    {.column = "Uziv.JeRead", .captionId = kCapJeRead, .align = kColumnCentre, .width = 60},
    {.column = "Uziv.JeZakl", .captionId = kCapJeZakl, .align = kColumnCentre, .width = 70},
    {.column = "Uziv.JeDisp", .captionId = kCapJeDisp, .align = kColumnCentre, .width = 70},
    {.column = "Uziv.JeWrite", .captionId = kCapJeWrite, .align = kColumnCentre, .width = 60},
    {.column = "Uziv.JeManag", .captionId = kCapJeManag, .align = kColumnCentre, .width = 70},
    {.column = "Uziv.JeAdmin", .captionId = kCapJeAdmin, .align = kColumnCentre, .width = 60},
    {.column = "Uziv.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "Uziv.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CUzivList::CUzivList()
{
    SetDetailTemplateId(kTplUzivForm);
    SetNewTemplateId(kTplUzivFormAdd);
    SetReportTemplateId(kRptUzivReport);
}

void CUzivList::DefineColumns()
{
    // The base class defines its columns first; the table above is added to that result.
    CBaseList::DefineColumns();
    AddColumns(kColumns);
}

bool CUzivList::CanDelete()
{
    // Without the administration right the answer is false at once and the base list is not asked.
    return CRsUziv::MayAdministerUsers() && CBaseList::CanDelete();
}

bool CUzivList::CanAddNew()
{
    return CRsUziv::MayAdministerUsers() && CBaseList::CanAddNew();
}
