/*
 * Lists stock items as movements, with quantity and value split into received and issued columns,
 * and opens the document behind a row. AcceptRecord sets the sort, the joined sources and the
 * context's conditions; DefineColumns then names columns of those same sources, so a change in one
 * usually needs a matching change in the other. OpenDetail hands the current row's key to
 * OpenEvidDoklPolDocument, which reads the document's kind from the database and picks the form by
 * it. The two free functions take any list view and hold no state of their own.
 */
#include "stock/documents/view/EvidDoklPolPohList.h"

#include "codelists/RsNd.h"
#include "codelists/RsUcelUziti.h"
#include "codelists/view/CodeListsCaptionIds.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "measures/RsUdal.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/contracts/view/ContractsCaptionIds.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/services/view/ServicesCaptionIds.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "stock/documents/view/EvidDoklPolRows.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockTemplateIds.h"

namespace {

// The group's name is qualified because the planned group in kTail has a column of the same name.
// Both sources are present in the query, and the prefix tells them apart.
constexpr CZyrColumnDecl kHead[] = {
    {.column = "EvidInventSkup.NazEvidInventSkup", .captionId = kCapEvidInventSkup, .align = kColumnLeft, .width = 110},
    {.column = "IdeEvidUdal", .captionId = kCapIdeEvidUdal, .align = kColumnLeft, .width = 60},
    {.column = "NazOrg1", .captionId = kCapNazOrgOchr, .align = kColumnLeft, .width = 150},
    {.column = "NazOrg2", .captionId = kCapNazOrg, .align = kColumnLeft, .width = 190},
    {.column = "IdeAnZdroje", .captionId = kCapIdeAnZdroje, .align = kColumnLeft, .width = 110},
    {.column = "NazAnZdroje", .captionId = kCapNazAnZdroje, .align = kColumnLeft, .width = 300},
    {.column = "IdeMJ", .captionId = kCapIdeMJ, .align = kColumnLeft, .width = 50},
    {.column = "DatEvidDokl", .captionId = kCapDatum, .align = kColumnLeft, .width = 80},
};

// Columns marked computed are pseudo-columns, not read from the query under their own name. They
// rely on the hidden code columns that DefineColumns adds at its end.
constexpr CZyrColumnDecl kTail[] = {
    {.column = "IdeEvidDokl", .captionId = kCapIdeEvidDokl, .align = kColumnLeft, .width = 90},
    {.column = "varKodEvidDokl", .captionId = kCapKodEvidDokl, .align = kColumnLeft, .width = 100, .computed = true},
    {.column = "IdeEvidSkladu", .captionId = kCapEvidSklad, .align = kColumnLeft, .width = 110},
    {.column = "IdeDruhZasob", .captionId = kCapDruhZasob, .align = kColumnLeft, .width = 80},
    {.column = "IdeRezortu", .captionId = kCapRezort, .align = kColumnLeft, .width = 50},
    {.column = "CenIndex", .captionId = kCapCenIndexSml, .align = kColumnRight, .width = 80},
    {.column = "NazProstr", .captionId = kCapNazProstr, .align = kColumnLeft, .width = 300},
    {.column = "CzCpa.IdeCzCpa", .captionId = kCapCzCpaList, .align = kColumnLeft, .width = 100},
    {.column = "Skp.KodSkp", .captionId = kCapKodSkp, .align = kColumnLeft, .width = 100},
    {.column = "Jkpov", .captionId = kCapJkpov, .align = kColumnLeft, .width = 100},
    {.column = "IdeNd", .captionId = kCapIdeNd, .align = kColumnLeft, .width = 100},
    {.column = "NazNd", .captionId = kCapNazNd, .align = kColumnLeft, .width = 300},
    {.column = "IdeUcelUziti", .captionId = kCapIdeUcelUziti, .align = kColumnLeft, .width = 100},
    {.column = "NazUcelUziti", .captionId = kCapNazUcelUziti, .align = kColumnLeft, .width = 120},
    {.column = "EvidInventSkupPln.NazEvidInventSkup",
     .captionId = kCapZNaEvidInventSkup,
     .align = kColumnLeft,
     .width = 110},
    {.column = "IdeDud", .captionId = kCapDud, .align = kColumnLeft, .width = 80},
    {.column = "varKodDuvodu", .captionId = kCapKodDuvodu, .align = kColumnLeft, .width = 90, .computed = true},
    {.column = "NazDuvodu", .captionId = kCapNazDuvodu, .align = kColumnLeft, .width = 400},
};

// Znam is 1 for an item into stock and 0 for one out of it.
constexpr struct
{
    // For Mno 3 and CenJednPresn 1.333, Znam 1 gives MnoPrijem 3 and CenPrijem 4.00 (3.999
    // rounded), while the factor Znam - 1 makes both issue columns 0. With Znam 0 the receipt
    // columns are 0; Znam - 1 is then -1 and the leading -1 turns it back, so MnoVydej is 3 and
    // CenVydej 4.00, both positive.
    const char* expression;
    const char* alias;
    int captionId;
    int align;
    int width;
} kDirections[] = {
    {"Mno * Znam", "MnoPrijem", kCapMnoPrijem, kColumnCentre, 80},
    {"-1 * Mno * (Znam - 1)", "MnoVydej", kCapMnoVydej, kColumnCentre, 80},
    {"round(CenJednPresn * Mno * Znam, 2)", "CenPrijem", kCapCenPrijem, kColumnRight, 90},
    {"round(-1 * Mno * CenJednPresn * (Znam - 1),2)", "CenVydej", kCapCenVydej, kColumnRight, 90},
};

} // namespace

// Adds the columns in the order of kDirections. The attribute is set under the expression text,
// not under the alias, so the very same string has to go to both calls.
void AddEvidDoklPolDirectionColumns(CZyrListView& list)
{
    for (const auto& direction : kDirections) {
        const QString expression = QLatin1String(direction.expression);
        list.AddExpressionColumn(expression, QLatin1String(direction.alias), direction.captionId, direction.align,
                                 direction.width);
        list.SetColumnAttribute(expression, 4);
    }
}

// Reads the document afresh by its key, because the form depends on a kind that the caller does
// not pass. A key below 1 and a document that can't be read both end quietly; the warning is kept
// for a document that exists but whose kind has no form here.
void OpenEvidDoklPolDocument(CZyrListView& list, CZyrDatabase* database, long document)
{
    if (document < 1)
        return;
    CRsEvidDokl found(database);
    found.Initialize();
    // Only the two columns needed to choose the form and to filter it are fetched. Any further
    // column read below by name has to be added to this list.
    found.SetMultiFetch(5, QStringLiteral("KodEvidDokl, nEvidDokl"));
    found.SetFilter(QStringLiteral("nEvidDokl = ") + QString::number(document));
    if (!found.Open() || found.IsEOF())
        return;
    // A bulk read fills no members: the row is read by its columns.
    const QString filter = QStringLiteral("nEvidDokl = ") + found.GetFieldTextByName(QStringLiteral("nEvidDokl"), true);
    // Both texts are taken while the row is still open; after Close only these copies are used.
    const long kind = found.GetFieldTextByName(QStringLiteral("KodEvidDokl"), true).toLong();
    found.Close();
    // Pairs each kind with its form. A new kind of document that should open from a list needs its
    // own entry, or it ends at the warning below.
    const std::pair<long, int> forms[] = {{CRsEvidDokl::kReceipt, kTplEvidDoklPriForm},
                                          {CRsEvidDokl::kIssue, kTplEvidDoklVydForm},
                                          {CRsEvidDokl::kTransfer, kTplEvidDoklPodForm}};
    for (const auto& [formKind, form] : forms) {
        if (formKind == kind) {
            list.OpenTemplate(form, filter, nullptr);
            return;
        }
    }
    ZyrShowMessage(EZyrMessage::Warning,
                   QStringLiteral("Pro vybraný záznam nebyl nalezen vhodný typ dokladu pro otevření!"));
}

// The detail template named here does not decide what a row opens: OpenDetail is overridden and
// chooses the form by the document's kind.
CEvidDoklPolPohList::CEvidDoklPolPohList()
{
    SetDetailTemplateId(kTplEvidDoklVydForm);
    SetReportTemplateId(kRptEvidDoklPolPohReport);
    SetAllNodes(true);
}

// Starts from the documents and reaches the resource through the item recordset that AttachItems
// returns. The sources put to use here are the ones the columns and the sort refer to, such as the
// means' NazNd and the purpose's NazUcelUziti.
bool CEvidDoklPolPohList::AcceptRecord(CRsEvidDoklPoh& documents)
{
    // Znam DESC stands last in the sort, so it decides only between rows equal in all the columns
    // before it, the date included: there Znam 1, a receipt, comes before Znam 0, an issue.
    documents.Initialize();
    documents.SetSort(QStringLiteral("EvidInventSkup.NazEvidInventSkup, IdeEvidUdal, NazOrg1, NazOrg2, NazAnZdroje, "
                                     "IdeMJ, DatEvidDokl, Znam DESC"));
    documents.m_pUdal->SetUsed();
    documents.m_pEvidInventSkupPln->SetUsed();
    CRsEvidDoklPol& items = EvidDoklPolRows::AttachItems(documents, true);
    CRsAnZdrojeProstr& resource = *items.m_pAnZdroje;
    resource.m_pUcelUziti->SetUsed();
    resource.m_pProstr->m_pNd->SetUsed();
    EvidDoklPolRows::AddContextConditions(documents, GetContext());
    return true;
}

// The direction columns go between the two blocks, so quantities and values follow the date and
// precede the document's number. The key columns carry the codes for the pseudo-columns and are
// not meant for display.
void CEvidDoklPolPohList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kHead);
    AddEvidDoklPolDirectionColumns(*this);
    AddColumns(kTail);
    for (const char* hidden : {"EvidDokl.KodEvidDokl", "EvidDokl.KodEvidTypu", "EvidDokl.KodDuvodu"})
        AddKeyColumn(QLatin1String(hidden));
}

// The current key is used as the document's key, so several items of one document open the same
// form. Without a recordset the database passed on is null.
void CEvidDoklPolPohList::OpenDetail()
{
    if (!CanOpenDetail())
        return;
    OpenEvidDoklPolDocument(*this, m_pSet ? m_pSet->GetDatabase() : nullptr, GetCurrentKey());
}
