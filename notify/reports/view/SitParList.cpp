/*
 * Lists the situation parameters: the constructor sets the templates opened from the list,
 * AcceptRecord reads the table sorted by name, and DefineColumns adds the columns.
 */
#include "notify/reports/view/SitParList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "notify/reports/view/HlasCaptionIds.h"
#include "notify/reports/view/ReportsTemplateIds.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "NazSitPar", .captionId = kCapNazSitPar, .width = 300},
    {.column = "varNazKodSitPar", .captionId = kCapNazKodSitPar, .width = 100, .computed = true},
    {.column = "KomSitPar", .captionId = kCapKomSitPar, .width = 500},
    {.column = "SitPar.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "SitPar.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

} // namespace

CSitParList::CSitParList()
{
    SetDetailTemplateId(kTplSitParForm);
    SetNewTemplateId(kTplSitParFormAdd);
    SetReportTemplateId(kRptSitParReport);
}

bool CSitParList::AcceptRecord(CRsSitPar& definitions)
{
    // No column here comes from another table, so no lookups are joined. One that did would need
    // its lookup initialised and marked as used, as CHlasSitList does.
    definitions.InitializeWithoutLookups();
    definitions.SetSort(QStringLiteral("NazSitPar"));
    return true;
}

void CSitParList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
    // Read for the format's text.
    AddKeyColumn(QStringLiteral("SitPar.KodSitPar"));
}
