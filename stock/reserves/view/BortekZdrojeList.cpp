/*
 * Shows the reported quantity changes and opens the resource a change belongs to. AcceptRecord
 * joins the resource by its GUID, and the columns of AnZdroje and MJ are filled from that join.
 * OpenDetail looks the resource up by the same GUID, switches the current node to the resource's
 * and then opens the form; the switch has to come before the opening.
 */
#include "stock/reserves/view/BortekZdrojeList.h"

#include "codelists/RsMJ.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelParamCreate.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockTemplateIds.h"

namespace {

// Change numbers are sorted within their resource, as a number alone says little across resources,
// so that column carries its own two-part sort. varKodBortekZasl is the only computed column here.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "varKodBortekZasl", .captionId = kCapKodZepoZasl, .align = kColumnLeft, .width = 120, .computed = true},
    {.column = "BortekZdroje.PopBortekChyba", .captionId = kCapPopBortekChyba, .align = kColumnLeft, .width = 200},
    {.column = "BortekZdroje.DatBortekZasl", .captionId = kCapDatZepoZasl, .align = kColumnLeft, .width = 120},
    {.column = "BortekZdroje.DatAnZdrojeUpd", .captionId = kCapDatEvidDoklUpd, .align = kColumnLeft, .width = 120},
    {.column = "AnZdroje.IdeAnZdroje", .captionId = kCapIdeAnZdroje, .align = kColumnLeft, .width = 110},
    {.column = "BortekZdroje.PorZmeny",
     .captionId = kCapPorZmeny,
     .align = kColumnCentre,
     .width = 60,
     .sort = "AnZdroje.IdeAnZdroje, BortekZdroje.PorZmeny"},
    {.column = "AnZdroje.NazAnZdroje", .captionId = kCapNazAnZdroje, .align = kColumnLeft, .width = 300},
    {.column = "BortekZdroje.MnoNyni", .captionId = kCapMnoNyni, .align = kColumnRight, .width = 105},
    {.column = "MJ.IdeMJ", .captionId = kCapIdeMJ, .align = kColumnLeft, .width = 30},
    {.column = "BortekZdroje.gAnZdroje", .captionId = kCapGAnZdrojeBortek, .align = kColumnLeft, .width = 120},
    {.column = "BortekZdroje.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "BortekZdroje.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CBortekZdrojeList::CBortekZdrojeList()
{
    SetDetailTemplateId(kTplEvidUctForm);
    SetReportTemplateId(kRptBortekZdrojeReport);
}

bool CBortekZdrojeList::AcceptRecord(CRsBortekZdroje& changes)
{
    changes.Initialize();
    // The resource is found by its GUID: it may be gone, and then its columns stay empty.
    auto* resource = changes.AddTextLookup(&changes.m_gAnZdroje, QStringLiteral("gAnZdroje"),
                                           std::make_unique<CRsAnZdrojeProstr>(changes.GetDatabase()));
    // The whole path from resource to means to unit is marked used, because the column MJ.IdeMJ
    // lies at its end.
    resource->Initialize();
    resource->SetUsed();
    resource->m_pProstr->SetUsed();
    resource->m_pProstr->m_pMJ->SetUsed();
    // Sorted by key, so the change with the highest key stands first.
    changes.SetSort(QStringLiteral("nBortekZdroje DESC"));
    return true;
}

void CBortekZdrojeList::DefineColumns()
{
    CEntityList::DefineColumns();
    // Shows the record's key under the name Zaznam, ahead of the declared columns.
    AddExpressionColumn(QStringLiteral("BortekZdroje.nBortekZdroje"), QStringLiteral("Zaznam"), kCapZaznamBortek,
                        kColumnCentre, 65);
    AddColumns(kColumns);
    // Fetched, not shown: the transfer state's text is made from it.
    AddKeyColumn(QStringLiteral("BortekZdroje.KodBortekZasl"));
}

bool CBortekZdrojeList::CanOpenDetail()
{
    // The identifier comes from the joined resource, not from the change. It is empty when the
    // resource is gone, even though the change still holds the GUID, and such a change cannot be
    // opened.
    return CEntityList::CanOpenDetail() && !GetSelectedColumnValue(QStringLiteral("AnZdroje.IdeAnZdroje")).isEmpty();
}

void CBortekZdrojeList::OpenDetail()
{
    if (!CanOpenDetail())
        return;
    // The search goes by the GUID held in the change itself, not by the identifier shown in the
    // list.
    const QString guid = GetSelectedColumnValue(QStringLiteral("BortekZdroje.gAnZdroje"));
    if (guid.isEmpty())
        return;
    // The GUID came with another node's data.
    const QString filter = QStringLiteral("AnZdroje.gAnZdroje = ") + SqlTextLiteral(guid);
    CRsAnZdroje resource(Record().GetDatabase());
    // The filter names no node, so the resource is found on whichever node it belongs to.
    resource.InitializeWithoutLookups();
    resource.SetFilter(filter);
    if (!resource.Open())
        return;
    const bool found = !resource.IsEOF();
    // The node has to be read while the recordset is still open. The 0 for a missing resource is
    // never used, since that case returns below.
    const long node = found ? resource.m_nUzlu : 0;
    resource.Close();
    // Returning before the switch leaves the current node as it was when the resource has
    // disappeared since the list was read.
    if (!found)
        return;
    // The form works on the resource's node.
    if (CQelParam* param = QelGetParam())
        param->SetCurNode(node);
    CQelParamCreate request;
    request.m_strFilter = filter;
    request.m_pCallerFrame = GetParentFrame();
    OpenDocument(kTplEvidUctForm, &request);
}
