/*
 * Sets up the list that shows the reference catalogue of means. The constructor names the
 * templates for a new record, the detail and the report, AcceptRecord resets the record and gives
 * it its order, and DefineColumns hangs the column table on the list. The sort and the columns
 * name the same ZepoProstr table, so a renamed field has to be changed in both places.
 */
#include "stock/reserves/view/ZepoRefProstrList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockTemplateIds.h"

namespace {

// The last two columns take their captions from CBaseList, the others from the stock caption ids.
constexpr CZyrColumnDecl kMeansColumns[] = {
    {.column = "ZepoProstr.NazProstr", .captionId = kCapNazProstrRef, .align = kColumnLeft, .width = 200},
    {.column = "ZepoProstr.IdeMJ", .captionId = kCapMJRef, .align = kColumnLeft, .width = 50},
    {.column = "ZepoProstr.JeRucne", .captionId = kCapJeRucne, .align = kColumnCentre, .width = 55},
    {.column = "ZepoProstr.KodSkp", .captionId = kCapSkpRef, .align = kColumnLeft, .width = 100},
    {.column = "ZepoProstr.IdeNd", .captionId = kCapCndRef, .align = kColumnLeft, .width = 100},
    {.column = "ZepoProstr.IdeCzCpa", .captionId = kCapCzCpaRef, .align = kColumnLeft, .width = 100},
    {.column = "ZepoProstr.Jkpov", .captionId = kCapJkpovRef, .align = kColumnLeft, .width = 100},
    {.column = "ZepoProstr.IdeMJMan", .captionId = kCapMJManRef, .align = kColumnLeft, .width = 60},
    {.column = "ZepoProstr.KoefMJMan", .captionId = kCapKoefManRef, .align = kColumnLeft, .width = 80},
    {.column = "ZepoProstr.IdeMJPom", .captionId = kCapMJPomRef, .align = kColumnLeft, .width = 60},
    {.column = "ZepoProstr.KoefMJPom", .captionId = kCapKoefPomRef, .align = kColumnLeft, .width = 80},
    {.column = "ZepoProstr.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "ZepoProstr.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CZepoRefProstrList::CZepoRefProstrList()
{
    SetNewTemplateId(kTplZepoRefProstrFormAdd);
    SetDetailTemplateId(kTplZepoRefProstrForm);
    SetReportTemplateId(kRptRefTpkvProstrReport);
}

bool CZepoRefProstrList::AcceptRecord(CRsZepoProstr& means)
{
    means.Initialize();
    // Set after Initialize, so that nothing the reset does can replace the order.
    means.SetSort(QStringLiteral("ZepoProstr.NazProstr"));
    return true;
}

void CZepoRefProstrList::DefineColumns()
{
    // The base list defines its columns first, and those of the table follow in the order written
    // there.
    CEntityList::DefineColumns();
    AddColumns(kMeansColumns);
}
