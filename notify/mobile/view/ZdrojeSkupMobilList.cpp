/*
 * Shows the groups of mobile resources sorted by name and ties the list to its templates for a new
 * group, the detail and the report.
 */
#include "notify/mobile/view/ZdrojeSkupMobilList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "notify/mobile/view/MobileCaptionIds.h"
#include "notify/view/NotifyTemplateIds.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "NazAnZdrojeSkup", .captionId = kCapNazAnZdrojeSkup, .width = 300},
    {.column = "AnZdrojeSkup.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "AnZdrojeSkup.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

} // namespace

CZdrojeSkupMobilList::CZdrojeSkupMobilList()
{
    SetNewTemplateId(kTplZdrojeSkupMobilFormAdd);
    SetDetailTemplateId(kTplZdrojeSkupMobilForm);
    SetReportTemplateId(kRptZdrojeSkupMobilReport);
}

bool CZdrojeSkupMobilList::AcceptRecord(CRsAnZdrojeSkupMobily& groups)
{
    groups.Initialize();
    groups.SetSort(QStringLiteral("NazAnZdrojeSkup"));
    return true;
}

void CZdrojeSkupMobilList::DefineColumns()
{
    // The base class defines its columns first, so the ones declared above are added after them.
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
