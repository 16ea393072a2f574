/*
 * Lists the inventory groups, sorted by node and name, and opens the group form for a row. No
 * template for new records is set here, and AcceptRecord marks no lookups.
 */
#include "stock/records/view/EvidInventSkupList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockTemplateIds.h"

namespace {

// The two columns marked computed read var fields and not columns of the table.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "NazEvidInventSkup", .captionId = kCapNazEvidInventSkup, .align = kColumnLeft, .width = 400},
    {.column = "varKodUctSkup", .captionId = kCapKodUctSkup, .align = kColumnLeft, .width = 200, .computed = true},
    {.column = "varSymZdroje", .captionId = kCapSymZdroje, .align = kColumnCentre, .width = 120, .computed = true},
    {.column = "EvidInventSkup.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "EvidInventSkup.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CEvidInventSkupList::CEvidInventSkupList()
{
    SetDetailTemplateId(kTplEvidInventSkupForm);
    SetReportTemplateId(kRptEvidInventSkupReport);
}

bool CEvidInventSkupList::AcceptRecord(CRsEvidInventSkup& groups)
{
    groups.Initialize();
    // The table name keeps nUzlu unambiguous if another table is joined.
    groups.SetSort(QStringLiteral("EvidInventSkup.nUzlu, NazEvidInventSkup"));
    return true;
}

void CEvidInventSkupList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
    // The stored codes are added as key columns beside the computed columns that display them.
    AddKeyColumn(QStringLiteral("EvidInventSkup.KodUctSkup"));
    AddKeyColumn(QStringLiteral("EvidInventSkup.SymZdroje"));
}
