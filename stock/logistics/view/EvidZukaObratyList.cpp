/*
 * Lists the movements of the logistics stores, one row for each item of a document, with quantity
 * and area split into incoming and outgoing columns. AcceptRecord borrows the joins and context
 * filters of the item overviews through AcceptEvidZukaPolRows, then puts its own sort and year
 * filter on top. DefineColumns places the calculated movement columns between the document's
 * columns and those of the stock. Because receipts and dispatches are mixed, OpenDetail looks up
 * the document's kind before it chooses a form.
 */
#include "stock/logistics/view/EvidZukaObratyList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/sites/view/SitesCaptionIds.h"
#include "registers/warehouses/view/WarehousesCaptionIds.h"
#include "stock/logistics/view/EvidZukaPolList.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockTemplateIds.h"

#include <memory>

namespace {

constexpr CZyrColumnDecl kDocument[] = {
    {.column = "JeStavAkt", .captionId = kCapUplny, .align = kColumnCentre, .width = 50},
    {.column = "DatEvidDokl", .captionId = kCapDatDoklZuka, .align = kColumnLeft, .width = 80},
    {.column = "IdeEvidDokl", .captionId = kCapIdeDoklZuka, .align = kColumnLeft, .width = 100},
    {.column = "varKodEvidDokl", .captionId = kCapKodEvidDokl, .align = kColumnLeft, .width = 100, .computed = true},
    {.column = "IdeEvidDokl2", .captionId = kCapIdePoz, .align = kColumnLeft, .width = 100},
    {.column = "CisloJednaci", .captionId = kCapNasklPrikaz, .align = kColumnLeft, .width = 120},
    {.column = "CisloJednaci3", .captionId = kCapVysklPrikaz, .align = kColumnLeft, .width = 140},
    {.column = "CisloJednaci2", .captionId = kCapCisloJednaciOss, .align = kColumnLeft, .width = 140},
    {.column = "NazProstr", .captionId = kCapNazProstr, .align = kColumnLeft, .width = 300},
    {.column = "IdeAnZdroje", .captionId = kCapIdeAnZdroje, .align = kColumnLeft, .width = 110},
    {.column = "MJ.IdeMJ", .captionId = kCapIdeMJ, .align = kColumnLeft, .width = 30},
};

// What came in and what went out: an incoming item has Znam 1, an outgoing one 0.
struct CMovement
{
    // The SQL text also serves as the key by which DefineColumns sets the column's attribute; the
    // alias only names the result.
    const char* expression;
    const char* alias;
    int captionId;
    int width;
};
// Znam works as a switch, so each row fills one side and leaves zero on the other. With Mno 5 and
// Znam 1 the incoming column gives 5 * 1 = 5 and the outgoing one -1 * 5 * (1 - 1) = 0. With Znam
// 0 they give 0 and -1 * 5 * (0 - 1) = 5. A Znam other than 0 or 1 would break this split. Plocha
// needs its table prefix because the joined resource and warehouse have a column of that name too.
constexpr CMovement kMovements[] = {
    {"Mno * Znam", "MnoPrijem", kCapMnoPrijem, 80},
    {"-1 * Mno * (Znam - 1)", "MnoVydej", kCapMnoVydej, 80},
    {"EvidDoklPol.Plocha * Znam", "PloPrijem", kCapPlochaNaskl, 110},
    {"-1 * EvidDoklPol.Plocha * (Znam - 1)", "PloVydej", kCapPlochaVyskl, 110},
};
// Totalled in the closing band of the printed list.
constexpr int kAttributeTotal = 4;

// The names with AnZdroje and Sklady in front can be read only because AcceptEvidZukaPolRows
// switches on those joins; dropping a join there breaks the columns here.
constexpr CZyrColumnDecl kStock[] = {
    {.column = "MnoStav", .captionId = kCapMnoAkt, .align = kColumnRight, .width = 80},
    {.column = "AnZdroje.Plocha", .captionId = kCapPlochaZdrojeZuka, .align = kColumnRight, .width = 115},
    {.column = "Sklady.Plocha", .captionId = kCapPlochaSkladuZuka, .align = kColumnRight, .width = 115},
    {.column = "PlochaVolna", .captionId = kCapPlochaVolna, .align = kColumnRight, .width = 95},
    {.column = "Sklady.IdeSkladu", .captionId = kCapIdeSkladu, .align = kColumnLeft, .width = 80},
    {.column = "Sklady.NazSkladu", .captionId = kCapNazSkladu, .align = kColumnLeft, .width = 150},
    {.column = "varKodSkladuZdr", .captionId = kCapKodSkladuZdr, .align = kColumnLeft, .width = 160, .computed = true},
    {.column = "varJeSoub", .captionId = kCapJePdf, .align = kColumnCentre, .width = 60, .computed = true},
    {.column = "varJeSoub2", .captionId = kCapJsouPrilohy, .align = kColumnCentre, .width = 65, .computed = true},
    {.column = "IdeAnZdrojePoz", .captionId = kCapIdeAnZdrojePoz, .align = kColumnLeft, .width = 110},
    {.column = "DatZac", .captionId = kCapDatZacZuka, .align = kColumnLeft, .width = 100},
    {.column = "DatKon", .captionId = kCapDatKonZuka, .align = kColumnLeft, .width = 100},
    {.column = "NazOrg1", .captionId = kCapOrgOss, .align = kColumnLeft, .width = 150},
    {.column = "NazOrgStrukt1", .captionId = kCapOrgStruktOss, .align = kColumnLeft, .width = 150},
    {.column = "NazOrgStrukt2", .captionId = kCapNazOrgStruktPob, .align = kColumnLeft, .width = 150},
    {.column = "NazOsoby2", .captionId = kCapOsobaPob, .align = kColumnLeft, .width = 150},
    {.column = "varKodSkladu", .captionId = kCapKodSkladu, .align = kColumnLeft, .width = 160, .computed = true},
};

// Fetched with each row but not shown. KodSkladu exists both on the document and on the warehouse,
// so the table prefix has to stay.
constexpr const char* kHidden[] = {"EvidDokl.KodSkladu", "EvidDokl.nSoub", "EvidDokl.nSoub2", "Sklady.KodSkladu",
                                   "EvidDokl.KodEvidDokl"};

// The year item of the tree gives a year; its item for documents without a date gives -1.
constexpr long kUndatedYear = -1;

} // namespace

CEvidZukaObratyList::CEvidZukaObratyList()
{
    // Only designation 5 lifts the restriction to the node's own documents; any other designation
    // passes false.
    SetAllNodes(GetNodeRole().m_nDesignation == 5);
    // The receipt's form is set as the general detail template, but opening a row goes through
    // OpenDetail, which may choose the dispatch's form instead.
    SetDetailTemplateId(kTplEvidZukaNasklForm);
    SetSearchTemplateId(kQryEvidZukaObraty);
    SetReportTemplateId(kRptEvidZukaObratyReport);
    SetNotifyOwnerForm(true);
}

bool CEvidZukaObratyList::AcceptRecord(CRsEvidZukaPoh& documents)
{
    // Every item of the documents is a row, as in the item overviews.
    AcceptEvidZukaPolRows(documents, {}, GetContext());
    // Set after the shared call, which sets a sort by identifier alone. The newest dates come
    // first, then the higher identifier, and within one document incoming items (Znam 1) come
    // before outgoing ones (0).
    documents.SetSort(QStringLiteral("DatEvidDokl DESC, IdeEvidDokl DESC, Znam DESC"));
    // A Year of 2023 adds {fn YEAR(DatEvidDokl)} = 2023, where {fn ...} is the ODBC escape that
    // lets the driver supply its own function. A Year of -1 keeps only documents without a date.
    // With 0 no year filter is added and all years are listed.
    if (const long year = GetContext().Year; year > 0)
        documents.AddFilter(QStringLiteral("{fn YEAR(DatEvidDokl)} = ") + QString::number(year));
    else if (year == kUndatedYear)
        documents.AddFilter(QStringLiteral("DatEvidDokl IS NULL "));
    return true;
}

void CEvidZukaObratyList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kDocument);
    for (const CMovement& movement : kMovements) {
        const QString expression = QLatin1String(movement.expression);
        AddExpressionColumn(expression, QLatin1String(movement.alias), movement.captionId, kColumnCentre,
                            movement.width);
        // The attribute is looked up by the expression and not by the alias, so this must be
        // exactly the text passed to AddExpressionColumn.
        SetColumnAttribute(expression, kAttributeTotal);
    }
    AddColumns(kStock);
    for (const char* hidden : kHidden)
        AddKeyColumn(QLatin1String(hidden));
}

void CEvidZukaObratyList::OpenDetail()
{
    // The key is that of the document, not of the item, so every row of one document opens the
    // same form. A key below 1 means there is no document to open.
    const long key = GetCurrentKey();
    if (key < 1)
        return;
    CRsEvidDokl document(Record().GetDatabase());
    document.Initialize();
    document.SetKeyFilter(key);
    // A failed query and a document that no longer exists end the same way: nothing opens and no
    // message is given here.
    if (!document.Open() || document.IsEOF())
        return;
    const QString filter = QStringLiteral("EvidDokl.nEvidDokl = ") + QString::number(key);
    // The kind comes from the record just read, not from the columns of the row. A document of any
    // other kind opens nothing.
    if (document.m_nKodEvidDokl == CRsEvidDokl::kReceiptIntoStore)
        OpenTemplate(kTplEvidZukaNasklForm, filter, nullptr);
    else if (document.m_nKodEvidDokl == CRsEvidDokl::kDispatchFromStore)
        OpenTemplate(kTplEvidZukaVysklForm, filter, nullptr);
}
