/*
 * Shows pairs of a custodian's means and a reference means, and opens either side of the selected
 * row. AcceptRecord makes sure that the joins to the custodian, its means and the reference means
 * exist and are in use, because the columns, the sort and both open commands read texts from those
 * joined tables. The open methods work from the texts shown in the row: they repeat their own Can
 * check, then build a filter by name. The second one also moves the current node to the row's
 * custodian.
 */
#include "stock/reserves/view/ZepoRefUzlyProstrList.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/system/RsUzle.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelParamCreate.h"
#include "registers/resources/RsProstr.h"
#include "stock/reserves/RsZepoProstr.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockTemplateIds.h"

namespace {

constexpr CZyrColumnDecl kPairColumns[] = {
    {.column = "Uzle.NazUzlu", .captionId = kCapNazUzluOchr, .align = kColumnLeft, .width = 200},
    {.column = "ZepoProstr.NazProstr", .captionId = kCapNazProstrRef, .align = kColumnLeft, .width = 200},
    {.column = "Prostr.NazProstr", .captionId = kCapNazProstrOchr, .align = kColumnLeft, .width = 200},
    {.column = "ZepoProstr.IdeMJ", .captionId = kCapMJRef, .align = kColumnLeft, .width = 50},
    {.column = "ZepoProstr.KodSkp", .captionId = kCapSkpRef, .align = kColumnLeft, .width = 100},
    {.column = "ZepoProstr.IdeNd", .captionId = kCapCndRef, .align = kColumnLeft, .width = 100},
    {.column = "ZepoProstr.IdeCzCpa", .captionId = kCapCzCpaRef, .align = kColumnLeft, .width = 100},
    {.column = "ZepoProstr.Jkpov", .captionId = kCapJkpovRef, .align = kColumnLeft, .width = 100},
    {.column = "ZepoProstr.IdeUcelUziti", .captionId = kCapPkwRef, .align = kColumnLeft, .width = 100},
    {.column = "ZepoProstr.IdeMJMan", .captionId = kCapMJManRef, .align = kColumnLeft, .width = 60},
    {.column = "ZepoProstr.IdeMJPom", .captionId = kCapMJPomRef, .align = kColumnLeft, .width = 60},
    {.column = "ZepoProstr.KoefMJMan", .captionId = kCapKoefManRef, .align = kColumnLeft, .width = 80},
    {.column = "ZepoProstr.KoefMJPom", .captionId = kCapKoefPomRef, .align = kColumnLeft, .width = 80},
    {.column = "ZepoProstrSpar.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "ZepoProstrSpar.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

// These names serve twice, as the column whose text is read from the row and as the left side of
// the filter, so they have to match an entry of kPairColumns.
const QString kReferenceName = QStringLiteral("ZepoProstr.NazProstr");
const QString kCustodianMeans = QStringLiteral("Prostr.NazProstr");
const QString kCustodianNode = QStringLiteral("Uzle.NazUzlu");

} // namespace

CZepoRefUzlyProstrList::CZepoRefUzlyProstrList()
{
    SetDetailTemplateId(kTplZepoRefUzlyProstrList);
    SetReportTemplateId(kRptRefUzlyProstrReport);
}

bool CZepoRefUzlyProstrList::AcceptRecord(CRsZepoProstrSpar& pairs)
{
    pairs.Initialize();
    // Both the custodian and its means are named by GUID; a list read again keeps the one join.
    CRsUzle* nodes = pairs.FindLookupOfClass<CRsUzle>();
    // FindLookupOfClass gives null on the first reading, and the lookup is added then; a later
    // reading finds it and skips the addition.
    if (!nodes)
        nodes = pairs.AddTextLookup(&pairs.m_gUzluSpar, QStringLiteral("gUzluSpar"),
                                    std::make_unique<CRsUzle>(pairs.GetDatabase()));
    CRsProstr* means = pairs.FindLookupOfClass<CRsProstr>();
    if (!means)
        means = pairs.AddTextLookup(&pairs.m_gProstr, QStringLiteral("gProstr"),
                                    std::make_unique<CRsProstr>(pairs.GetDatabase()));
    // The reference lookup is a member of the pair record, while the other two were found or added
    // above; from here on the three are treated alike.
    for (CZyrRecordset* lookup : std::initializer_list<CZyrRecordset*>{nodes, means, pairs.m_pZepoProstr.get()}) {
        lookup->Initialize();
        lookup->SetUsed();
    }
    // Within a custodian the order follows the pair's own NazProstr, not the name from either
    // joined table.
    pairs.SetSort(QStringLiteral("Uzle.NazUzlu, ZepoProstrSpar.NazProstr"));
    return true;
}

void CZepoRefUzlyProstrList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kPairColumns);
}

QString CZepoRefUzlyProstrList::SelectedText(const QString& column) const
{
    // Asking IsColumnReadable first turns a column that the list cannot read into an empty text,
    // which both Can checks take as nothing to open.
    return IsColumnReadable(column) ? GetSelectedColumnValue(column) : QString();
}

bool CZepoRefUzlyProstrList::CanOpenDetail()
{
    // The name is tested besides the key because a pair can lack its reference side: the row then
    // has a key, but no name to filter by.
    return GetSelectedCount() == 1 && GetCurrentKey() > 0 && !SelectedText(kReferenceName).isEmpty();
}

void CZepoRefUzlyProstrList::OpenDetail()
{
    if (!CanOpenDetail())
        return;
    OpenTemplate(kTplZepoRefProstrForm,
                 kReferenceName + QStringLiteral(" = ") + SqlTextLiteral(SelectedText(kReferenceName)),
                 GetParentFrame());
}

bool CZepoRefUzlyProstrList::CanOpenSecondDetail()
{
    // Both texts are needed: the node's name finds the custodian and the means' name makes the
    // filter. A row with a reference name but no custodian's means allows the first detail and
    // refuses this one.
    return GetSelectedCount() == 1 && GetCurrentKey() > 0 && !SelectedText(kCustodianMeans).isEmpty() &&
           !SelectedText(kCustodianNode).isEmpty();
}

void CZepoRefUzlyProstrList::OpenSecondDetail()
{
    CQelParam* param = QelGetParam();
    if (!CanOpenSecondDetail() || !param)
        return;
    const long node = param->FindNodeByName(SelectedText(kCustodianNode));
    // FindNodeByName answers 0 for a name it cannot resolve; leaving here keeps the current node
    // as it was.
    if (node == 0)
        return;
    // The node is switched before the document opens, so that the form starts in the custodian's
    // context. This method does not switch it back.
    param->SetCurNode(node);
    // The request is a local object, so its address is good only until this method returns.
    CQelParamCreate request;
    request.m_bSearchResult = true;
    request.m_pCallerFrame = GetParentFrame();
    request.m_strFilter = kCustodianMeans + QStringLiteral(" = ") + SqlTextLiteral(SelectedText(kCustodianMeans));
    OpenDocument(kTplProstrForm, &request);
}
