/*
 * Shows the decision items and opens the issue plan named by the selected one. AcceptRecord
 * prepares the recordset and its order, and DefineColumns sets what is fetched and shown.
 * OpenDetail reads the plan's identifier from the selected row, checks with a short-lived
 * recordset that such a plan exists, and passes the same filter on to the form. CanOpenDetail and
 * OpenDetail both depend on the column BortekRozh.IdeEvidPlan, so it must stay among the fetched
 * ones.
 */
#include "stock/reserves/view/BortekRozhList.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/entity/QelParamCreate.h"
#include "stock/plans/RsEvidPlan.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockTemplateIds.h"

namespace {

// Texts that other registers name: "Cena celkem", "C.index", "Evid.č.kriz.sit.", "SKP", "JKPOV".
constexpr int kCapCenCelk = 4050;
constexpr int kCapCenIndex = 4052;
constexpr int kCapIdeEvidUdal = 4900;
constexpr int kCapKodSkp = 4780;
constexpr int kCapJkpov = 4303;

// The order here is the order of the columns. Names with a table in front are read from the
// database; varKodPlanVytv and varCenCelk have none and are therefore marked computed. Quantity,
// prices and price index are aligned right, the rest left.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "BortekRozh.RecBortek", .captionId = kCapRecBortek, .align = kColumnLeft, .width = 90},
    {.column = "varKodPlanVytv", .captionId = kCapKodPlanVytv, .align = kColumnLeft, .width = 100, .computed = true},
    {.column = "BortekRozh.PopPlanChyba", .captionId = kCapPopPlanChyba, .align = kColumnLeft, .width = 200},
    {.column = "BortekRozh.DatPlanVytv", .captionId = kCapDatPlanVytv, .align = kColumnLeft, .width = 120},
    {.column = "BortekRozh.IdeEvidPlan", .captionId = kCapIdeEvidPlan, .align = kColumnLeft, .width = 90},
    {.column = "BortekRozh.DatRozh", .captionId = kCapDatRozhPlan, .align = kColumnLeft, .width = 120},
    {.column = "BortekRozh.IdeRozh", .captionId = kCapIdeRozhPlan, .align = kColumnLeft, .width = 120},
    {.column = "BortekRozh.IdePoz", .captionId = kCapIdePozPlan, .align = kColumnLeft, .width = 120},
    {.column = "BortekRozh.NazOrgOchr", .captionId = kCapNazOrgOchrPlan, .align = kColumnLeft, .width = 150},
    {.column = "BortekRozh.NazOrgDokl", .captionId = kCapNazOrgDoklPlan, .align = kColumnLeft, .width = 150},
    {.column = "BortekRozh.IdeAnZdroje", .captionId = kCapIdeAnZdroje, .align = kColumnLeft, .width = 110},
    {.column = "BortekRozh.Mno", .captionId = kCapMno, .align = kColumnRight, .width = 80},
    {.column = "BortekRozh.IdeMJ", .captionId = kCapIdeMJ, .align = kColumnLeft, .width = 30},
    {.column = "BortekRozh.NazAnZdroje", .captionId = kCapNazAnZdroje, .align = kColumnLeft, .width = 300},
    {.column = "BortekRozh.CenJednPresn", .captionId = kCapCenJednPresn, .align = kColumnRight, .width = 130},
    {.column = "varCenCelk", .captionId = kCapCenCelk, .align = kColumnRight, .width = 90, .computed = true},
    {.column = "BortekRozh.CenIndex", .captionId = kCapCenIndex, .align = kColumnRight, .width = 60},
    {.column = "BortekRozh.IdeEvidUdal", .captionId = kCapIdeEvidUdal, .align = kColumnLeft, .width = 120},
    {.column = "BortekRozh.IdeCzCpa", .captionId = kCapCzCpaList, .align = kColumnLeft, .width = 100},
    {.column = "BortekRozh.KodSkp", .captionId = kCapKodSkp, .align = kColumnLeft, .width = 100},
    {.column = "BortekRozh.Jkpov", .captionId = kCapJkpov, .align = kColumnLeft, .width = 100},
    {.column = "BortekRozh.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "BortekRozh.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CBortekRozhList::CBortekRozhList()
{
    // The same template that OpenDetail opens, so a change of the form has to be made in both
    // places.
    SetDetailTemplateId(kTplEvidPlanVydForm);
    SetReportTemplateId(kRptBortekRozhReport);
}

bool CBortekRozhList::AcceptRecord(CRsBortekRozh& decisions)
{
    // Initialised first, then sorted. No filter is added and no case is refused.
    decisions.Initialize();
    decisions.SetSort(QStringLiteral("RecBortek DESC"));
    return true;
}

void CBortekRozhList::DefineColumns()
{
    // The base class adds its own columns first, so they come before the ones declared above.
    CEntityList::DefineColumns();
    AddColumns(kColumns);
    // Fetched, not shown: the plan state's text is made from it.
    AddKeyColumn(QStringLiteral("BortekRozh.KodPlanVytv"));
}

bool CBortekRozhList::CanOpenDetail()
{
    // An item from which no plan was made has an empty identifier, and then there is nothing to
    // open. The base class's own conditions are asked first.
    return CEntityList::CanOpenDetail() && !GetSelectedColumnValue(QStringLiteral("BortekRozh.IdeEvidPlan")).isEmpty();
}

void CBortekRozhList::OpenDetail()
{
    // Checked again here, so that a call on an item without a plan ends quietly instead of
    // searching for an empty identifier.
    if (!CanOpenDetail())
        return;
    // The identifier goes into the filter as a text literal and the node as plain digits, so on
    // node 3 the filter begins "EvidPlan.nUzlu = 3 AND".
    const QString identifier = GetSelectedColumnValue(QStringLiteral("BortekRozh.IdeEvidPlan"));
    // The identifier came with another node's data; the plan is looked for on the list's node only.
    const QString filter = QStringLiteral("EvidPlan.nUzlu = ") + QString::number(GetCurNode()) +
                           QStringLiteral(" AND EvidPlan.IdeEvidPlan = ") + SqlTextLiteral(identifier);
    // Uses the list's own database. Only the existence of the plan is asked and the filter names
    // columns of EvidPlan alone, so no lookups are needed.
    CRsEvidPlan plans(Record().GetDatabase());
    plans.InitializeWithoutLookups();
    plans.SetFilter(filter);
    // The warning below is kept for a search that ran and found nothing; a failed opening returns
    // before it.
    if (!plans.Open())
        return;
    // Read before closing, because the position belongs to the open recordset.
    const bool found = !plans.IsEOF();
    plans.Close();
    if (!found) {
        ZyrWarn(QStringLiteral("Plán výdeje '") + identifier + QStringLiteral("' nebyl nalezen!"));
        return;
    }
    // The form gets the filter, not the record, and finds the plan again by itself.
    CQelParamCreate request;
    request.m_strFilter = filter;
    request.m_pCallerFrame = GetParentFrame();
    OpenDocument(kTplEvidPlanVydForm, &request);
}
