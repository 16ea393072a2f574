/*
 * Shows imported account states with everything hanging on them and leads from a row to the
 * matching accounting items. AcceptRecord sets up two branches from the state, one through the
 * material to its reference means and one through ZepoStavSklady to the record store. The columns
 * draw on both branches, so a link dropped there leaves columns here without a source. OpenDetail
 * goes the other way: it reads values of the selected row and rewrites them as conditions on the
 * columns of the list being opened.
 */
#include "stock/reserves/view/ZepoImportStavyList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/KodEnums.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelParamCreate.h"
#include "stock/reserves/RsZepoEvidSklady.h"
#include "stock/reserves/RsZepoMat.h"
#include "stock/reserves/RsZepoProstr.h"
#include "stock/reserves/RsZepoStavSklady.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockTemplateIds.h"

namespace {

// The accounting group appears only as the computed varKodUctSkup; the stored code behind the
// group is not among these columns and is added separately in DefineColumns.
constexpr CZyrColumnDecl kStateColumns[] = {
    {.column = "ZepoStav.PorZepo", .captionId = kCapPor, .align = kColumnCentre, .width = 45},
    {.column = "varKodUctSkup", .captionId = kCapUctSkupZepo, .align = kColumnCentre, .width = 90, .computed = true},
    {.column = "ZepoEvidSklady.IdeEvidSkladu", .captionId = kCapIdeEvidSkladuZepo, .align = kColumnLeft, .width = 90},
    {.column = "ZepoEvidSklady.IdeDruhZasob", .captionId = kCapDruhZasobRef, .align = kColumnLeft, .width = 90},
    {.column = "ZepoEvidSklady.IdeRezortu", .captionId = kCapRezortRef, .align = kColumnLeft, .width = 70},
    {.column = "ZepoMat.NazProstr", .captionId = kCapNazProstrZepo, .align = kColumnLeft, .width = 200},
    {.column = "ZepoProstr.NazProstr", .captionId = kCapNazProstrRef, .align = kColumnLeft, .width = 100},
    {.column = "ZepoMat.IdeMJ", .captionId = kCapMJZepo, .align = kColumnLeft, .width = 50},
    {.column = "ZepoStav.CenJedn", .captionId = kCapCenJednZepo, .align = kColumnRight, .width = 80},
    {.column = "ZepoStav.MnoUct", .captionId = kCapMnoZepo, .align = kColumnRight, .width = 80},
    {.column = "ZepoMat.CenIndex", .captionId = kCapCenIndexZepo, .align = kColumnRight, .width = 80},
    {.column = "ZepoMat.IdeCzCpa", .captionId = kCapCzCpaZepo, .align = kColumnLeft, .width = 100},
    {.column = "ZepoMat.KodSkp", .captionId = kCapSkpZepo, .align = kColumnLeft, .width = 100},
    {.column = "ZepoMat.Jkpov", .captionId = kCapJkpovZepo, .align = kColumnLeft, .width = 100},
    {.column = "ZepoMat.IdeNd", .captionId = kCapCndZepo, .align = kColumnLeft, .width = 100},
    {.column = "ZepoMat.IdeUcelUziti", .captionId = kCapPkwZepo, .align = kColumnLeft, .width = 100},
    {.column = "ZepoMat.IdeMJMan", .captionId = kCapMJManZepo, .align = kColumnLeft, .width = 60},
    {.column = "ZepoMat.KoefMJMan", .captionId = kCapKoefManZepo, .align = kColumnLeft, .width = 80},
    {.column = "ZepoMat.IdeMJPom", .captionId = kCapMJPomZepo, .align = kColumnLeft, .width = 60},
    {.column = "ZepoMat.KoefMJPom", .captionId = kCapKoefPomZepo, .align = kColumnLeft, .width = 80},
    {.column = "ZepoStav.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CZepoImportStavyList::CZepoImportStavyList()
{
    SetDetailTemplateId(kTplEvidUctList);
    SetReportTemplateId(kRptZepoImportStavyReport);
}

// Each nested recordset is reached through its parent: material before means, and the store link
// before the record store. The order by PorZepo is set on the state itself, since it is the state
// that carries the position.
bool CZepoImportStavyList::AcceptRecord(CRsZepoStav& states)
{
    states.Initialize();
    CRsZepoMat* material = states.m_pZepoMat;
    material->SetUsed();
    material->Initialize();
    material->m_pZepoProstr->SetUsed();
    CRsZepoStavSklady* store = states.m_pZepoStavSklady;
    store->SetUsed();
    store->Initialize();
    store->m_pZepoEvidSklady->SetUsed();
    states.SetSort(QStringLiteral("ZepoStav.PorZepo"));
    return true;
}

void CZepoImportStavyList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kStateColumns);
    // The stored group code joins the list as a key column, beside the computed symbol the user
    // sees.
    AddKeyColumn(QStringLiteral("ZepoStav.KodUctSkup"));
}

// Builds one filter from up to four values of the row: group, store, means and price index. The
// group is translated from its symbol to a code, while the others are handed to AppendRowFilter as
// pairs of a column here and a column there.
void CZepoImportStavyList::OpenDetail()
{
    if (!CanOpenDetail())
        return;
    CQelParamCreate request;
    // A reference, so every condition below lands directly in the request. The group has to come
    // first because it is assigned with "=", which would wipe out conditions appended before it. A
    // "-" is not empty and so still yields a group condition; only an empty symbol leaves the
    // group out.
    QString& filter = request.m_strFilter;
    // "-" and anything that is not a group's letter stand for the unclassified items.
    if (const QString symbol = GetSelectedColumnValue(QStringLiteral("varKodUctSkup")); !symbol.isEmpty())
        filter = QStringLiteral("EvidInventSkup.KodUctSkup = ") + QString::number(CKodUctSkup::CodeFromSymbol(symbol));
    AppendRowFilter(filter, QStringLiteral("ZepoEvidSklady.IdeEvidSkladu"), kCapIdeEvidSkladuZepo,
                    QStringLiteral("EvidSklady.IdeEvidSkladu"), false, 0);
    AppendRowFilter(filter, QStringLiteral("ZepoProstr.NazProstr"), kCapNazProstrRef,
                    QStringLiteral("Prostr.NazProstr"), false, 0);
    // The price index is the one condition passed with true as the fifth argument; store and means
    // pass false.
    AppendRowFilter(filter, QStringLiteral("ZepoMat.CenIndex"), kCapCenIndexZepo, QStringLiteral("AnZdroje.CenIndex"),
                    true, 0);
    request.m_pCallerFrame = GetParentFrame();
    request.m_bSearchResult = true;
    OpenDocument(kTplEvidUctList, &request);
}
