#include "notify/view/HlasSablList.h"

#include "framework/ui/ZyrListViewCol.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "notify/view/HlasCaptionIds.h"
#include "notify/view/NotifyTemplateIds.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "NazHlas", .captionId = kCapNazHlas, .width = 300},
    {.column = "IdeHlas", .captionId = kCapIdeHlas, .width = 100},
    {.column = "KomVypln", .captionId = kCapKomVypln, .width = 300},
    {.column = "KomTermin", .captionId = kCapKomTermin, .width = 200},
    {.column = "KomPredl", .captionId = kCapKomPredl, .width = 200},
    {.column = "KdoPredkl", .captionId = kCapKdoPredkl, .width = 200},
    {.column = "KdoPrebir", .captionId = kCapKdoPrebir, .width = 200},
    {.column = "KdoNavedomi", .captionId = kCapKdoNavedomi, .width = 200},
    {.column = "Hlas.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "Hlas.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

} // namespace

CHlasSablList::CHlasSablList()
{
    SetDetailTemplateId(kTplHlasSablForm);
    SetNewTemplateId(kTplHlasSablFormAdd);
    SetReportTemplateId(kRptHlasSablReport);
}

bool CHlasSablList::AcceptRecordset(CZyrRecordset* pSet)
{
    if (!CEntityList::AcceptRecordset(pSet))
        return false;
    auto& templates = static_cast<CRsHlasSabl&>(*pSet);
    templates.Initialize();
    templates.RemoveUnusedLookups();
    templates.SetSort(QStringLiteral("Hlas.NazHlas"));
    return true;
}

void CHlasSablList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
