/*
 * Joins imported materials to their reference means for display and leads from a row to the
 * catalogue list. AcceptRecord hands the recordset to Prepare, which brings in the joined means
 * and sets the sort; the columns added in DefineColumns name both tables, so they rely on that
 * join. OpenDetail turns the selected row into a condition on the Prostr table and opens
 * kTplProstrList with it.
 */
#include "stock/reserves/view/ZepoImportMatList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelParamCreate.h"
#include "stock/reserves/RsZepoProstr.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockTemplateIds.h"

namespace {

constexpr CZyrColumnDecl kMaterialColumns[] = {
    {.column = "ZepoMat.NazProstr", .captionId = kCapNazProstrZepo, .align = kColumnLeft, .width = 200},
    {.column = "ZepoProstr.NazProstr", .captionId = kCapNazProstrRef, .align = kColumnLeft, .width = 200},
    {.column = "ZepoMat.IdeMJ", .captionId = kCapMJZepo, .align = kColumnLeft, .width = 50},
    {.column = "ZepoMat.KodSkp", .captionId = kCapSkpZepo, .align = kColumnLeft, .width = 100},
    {.column = "ZepoMat.CenIndex", .captionId = kCapCenIndexZepo, .align = kColumnRight, .width = 80},
    {.column = "ZepoMat.IdeNd", .captionId = kCapCndZepo, .align = kColumnLeft, .width = 100},
    {.column = "ZepoMat.IdeCzCpa", .captionId = kCapCzCpaZepo, .align = kColumnLeft, .width = 100},
    {.column = "ZepoMat.Jkpov", .captionId = kCapJkpovZepo, .align = kColumnLeft, .width = 100},
    {.column = "ZepoMat.IdeUcelUziti", .captionId = kCapPkwZepo, .align = kColumnLeft, .width = 100},
    {.column = "ZepoMat.IdeMJMan", .captionId = kCapMJManZepo, .align = kColumnLeft, .width = 60},
    {.column = "ZepoMat.KoefMJMan", .captionId = kCapKoefManZepo, .align = kColumnLeft, .width = 80},
    {.column = "ZepoMat.IdeMJPom", .captionId = kCapMJPomZepo, .align = kColumnLeft, .width = 60},
    {.column = "ZepoMat.KoefMJPom", .captionId = kCapKoefPomZepo, .align = kColumnLeft, .width = 80},
    {.column = "ZepoMat.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CZepoImportMatList::CZepoImportMatList()
{
    SetDetailTemplateId(kTplProstrList);
    SetReportTemplateId(kRptZepoImportMatReport);
}

// Always accepts: the work is in Prepare, and no record is turned away here.
bool CZepoImportMatList::AcceptRecord(CRsZepoMat& materials)
{
    Prepare(materials);
    return true;
}

// Works only on the recordset passed in and uses no list state, which is why CZepoRefMatList can
// call it for its own records. A change of join or sort here therefore shows in both lists.
void CZepoImportMatList::Prepare(CRsZepoMat& materials)
{
    materials.Initialize();
    materials.m_pZepoProstr->SetUsed();
    materials.m_pZepoProstr->Initialize();
    materials.SetSort(QStringLiteral("ZepoMat.NazProstr"));
}

void CZepoImportMatList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kMaterialColumns);
}

void CZepoImportMatList::OpenDetail()
{
    if (!CanOpenDetail())
        return;
    CQelParamCreate request;
    AppendRowFilter(request.m_strFilter, QStringLiteral("ZepoProstr.NazProstr"), kCapNazProstrRef,
                    QStringLiteral("Prostr.NazProstr"), false, 0);
    // The request is a local passed by address, so it exists only until OpenDetail returns.
    request.m_pCallerFrame = GetParentFrame();
    request.m_bSearchResult = true;
    OpenDocument(kTplProstrList, &request);
}
