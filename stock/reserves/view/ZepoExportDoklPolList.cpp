/*
 * Shows document items joined to the document they belong to. AcceptRecord sets up two recordsets,
 * the items and the document they hold, and DefineColumns then names columns of both. The document
 * has to take part in the query, because the first column, the custodian restriction and a filter
 * on the document's key depend on it. Apart from the report, no template is set here, so the list
 * names no detail of its own.
 */
#include "stock/reserves/view/ZepoExportDoklPolList.h"

#include "codelists/view/CodeListsCaptionIds.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/contracts/view/ContractsCaptionIds.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/services/view/ServicesCaptionIds.h"
#include "registers/sites/view/SitesCaptionIds.h"
#include "stock/reserves/RsZepoDokl.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockTemplateIds.h"

namespace {

using C = CZyrColumnDecl;

// Only the first entry comes from ZepoDokl; the rest are columns of ZepoDoklPol. No entry is
// marked computed, so each name has to exist in the query under its table's name. A column from a
// further table would need that table's recordset put to use in AcceptRecord, as is done there for
// the document.
constexpr C kItemColumns[] = {
    {.column = "ZepoDokl.nZepoDokl", .captionId = kCapNZepoDokl, .align = kColumnCentre, .width = 75},
    {.column = "ZepoDoklPol.PorZepoDoklPol", .captionId = kCapPor, .align = kColumnCentre, .width = 45},
    {.column = "ZepoDoklPol.PopDoklPolZmeny", .captionId = kCapPopDoklPolZmeny, .align = kColumnLeft, .width = 120},
    {.column = "ZepoDoklPol.PopZepoChyba", .captionId = kCapPopZepoChyba, .align = kColumnLeft, .width = 120},
    {.column = "ZepoDoklPol.IdeAnZdrojeVydej", .captionId = kCapZdrojVydej, .align = kColumnLeft, .width = 90},
    {.column = "ZepoDoklPol.IdeAnZdrojePrijem", .captionId = kCapZdrojPrijem, .align = kColumnLeft, .width = 90},
    {.column = "ZepoDoklPol.NazProstr", .captionId = kCapNazProstr, .align = kColumnLeft, .width = 300},
    {.column = "ZepoDoklPol.IdeMJ", .captionId = kCapIdeMJ, .align = kColumnLeft, .width = 30},
    {.column = "ZepoDoklPol.Mno", .captionId = kCapMno, .align = kColumnRight, .width = 80},
    {.column = "ZepoDoklPol.CenJedn", .captionId = kCapCenJednList, .align = kColumnRight, .width = 80},
    {.column = "ZepoDoklPol.CenJednPresn", .captionId = kCapCenJednPresn, .align = kColumnRight, .width = 130},
    {.column = "ZepoDoklPol.CenCelk", .captionId = kCapCenCelk, .align = kColumnRight, .width = 80},
    {.column = "ZepoDoklPol.CenIndex", .captionId = kCapCenIndexSml, .align = kColumnRight, .width = 80},
    {.column = "ZepoDoklPol.IdeCzCpa", .captionId = kCapCzCpaList, .align = kColumnLeft, .width = 100},
    {.column = "ZepoDoklPol.KodSkp", .captionId = kCapKodSkp, .align = kColumnLeft, .width = 100},
    {.column = "ZepoDoklPol.Jkpov", .captionId = kCapJkpov, .align = kColumnLeft, .width = 100},
    {.column = "ZepoDoklPol.Podpol", .captionId = kCapPodpolList, .align = kColumnLeft, .width = 60},
    {.column = "ZepoDoklPol.Partie", .captionId = kCapPartieList, .align = kColumnLeft, .width = 60},
    {.column = "ZepoDoklPol.Sarze", .captionId = kCapSarze, .align = kColumnLeft, .width = 60},
    {.column = "ZepoDoklPol.IdeNomen", .captionId = kCapNomenList, .align = kColumnLeft, .width = 100},
    {.column = "ZepoDoklPol.IdeUcelUziti", .captionId = kCapIdeUcelUziti, .align = kColumnLeft, .width = 100},
    {.column = "ZepoDoklPol.IdeNd", .captionId = kCapIdeNd, .align = kColumnLeft, .width = 100},
    {.column = "ZepoDoklPol.CenJednProd", .captionId = kCapCenJednProdSml, .align = kColumnRight, .width = 80},
    {.column = "ZepoDoklPol.CenCelkProd", .captionId = kCapCenCelkProdZepo, .align = kColumnRight, .width = 80},
    {.column = "ZepoDoklPol.IdeMJMan", .captionId = kCapMJMan, .align = kColumnLeft, .width = 30},
    {.column = "ZepoDoklPol.MnoMan", .captionId = kCapMnoManZepo, .align = kColumnRight, .width = 80},
    {.column = "ZepoDoklPol.IdeMJPom", .captionId = kCapMJPom, .align = kColumnLeft, .width = 30},
    {.column = "ZepoDoklPol.MnoPom", .captionId = kCapMnoPomZepo, .align = kColumnRight, .width = 80},
    {.column = "ZepoDoklPol.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CZepoExportDoklPolList::CZepoExportDoklPolList()
{
    SetReportTemplateId(kRptZepoExportDoklPolReport);
}

// The items are initialized first, then the document they hold. The list of documents opens its
// detail with a filter on ZepoDokl.nZepoDokl, a name that the query knows only while the document
// is in use.
bool CZepoExportDoklPolList::AcceptRecord(CRsZepoDoklPol& items)
{
    items.Initialize();
    // The document makes its key available to the column and to the filter.
    CRsZepoDokl& document = *items.m_pZepoDokl;
    document.Initialize();
    document.SetUsed();
    // The custodian is set on the document and not on the items, so an item is chosen by the
    // document it belongs to.
    document.UseCustodianNode();
    // The sort uses the item's own key, not the shown number PorZepoDoklPol.
    items.SetSort(QStringLiteral("ZepoDoklPol.nZepoDoklPol"));
    return true;
}

void CZepoExportDoklPolList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kItemColumns);
}
