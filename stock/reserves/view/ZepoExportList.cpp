/*
 * Lists documents and opens three things from the selected one: its items, the custodian's stock
 * document and the stored PDF. The four list classes share all behaviour through
 * CZepoExportVseList and differ here only in the report they pass to its protected constructor.
 * Items open through OpenDetail, the other two through commands that OnUpdateCommand enables and
 * OnCommand runs under the same condition, CanOpenDetail. Both command methods take just the key
 * from the list and read the document again from the database, so they work with what is stored at
 * that moment and may find it gone.
 */
#include "stock/reserves/view/ZepoExportList.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/contracts/view/ContractsCaptionIds.h"
#include "registers/contracts/view/SmlouvyPdf.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/reserves/RsZepoDoc.h"
#include "stock/reserves/view/ZepoCheckArea.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockCommandIds.h"
#include "stock/view/StockTemplateIds.h"

namespace {

// "Typ zprávy", whose text the notification lists register.
constexpr int kCapTypZpravy = 5239;

// The six entries marked computed have no table name because they are not database columns; their
// values are made from the columns in kHiddenColumns. A new computed column needs its source
// fetched too, either shown here or added there.
constexpr CZyrColumnDecl kDocumentColumns[] = {
    {.column = "ZepoDokl.nZepoDokl", .captionId = kCapNZepoDokl, .align = kColumnCentre, .width = 75},
    {.column = "ZepoDokl.DatZepoZasl", .captionId = kCapDatZepoZasl, .align = kColumnLeft, .width = 95},
    {.column = "ZepoDokl.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "ZepoDokl.DatEvidDoklUpd", .captionId = kCapDatEvidDoklUpd, .align = kColumnLeft, .width = 120},
    {.column = "ZepoDokl.DatEvidDokl", .captionId = kCapDatEvidDokl, .align = kColumnLeft, .width = 95},
    {.column = "Uzle.NazUzlu", .captionId = kCapNazUzluOchr, .align = kColumnLeft, .width = 150},
    {.column = "varKodEvidDokl",
     .captionId = kCapKodEvidDoklZepo,
     .align = kColumnLeft,
     .width = 100,
     .computed = true},
    {.column = "ZepoDokl.IdeEvidDokl", .captionId = kCapIdeEvidDoklZepo, .align = kColumnLeft, .width = 90},
    {.column = "varKodZepoDokl", .captionId = kCapKodZepoDokl, .align = kColumnLeft, .width = 60, .computed = true},
    // Sorting by the version orders by custodian, kind, identifier (newest first), document and version.
    {.column = "ZepoDokl.PorZmeny",
     .captionId = kCapPorZmeny,
     .align = kColumnCentre,
     .width = 55,
     .sort = "Uzle.NazUzlu, ZepoDokl.KodEvidDokl, ZepoDokl.IdeEvidDokl DESC, ZepoDokl.gEvidDokl, ZepoDokl.PorZmeny"},
    {.column = "ZepoDokl.PopDoklZmeny", .captionId = kCapPopDoklZmeny, .align = kColumnLeft, .width = 120},
    {.column = "varKodZepoZasl", .captionId = kCapKodZepoZasl, .align = kColumnLeft, .width = 100, .computed = true},
    {.column = "ZepoDokl.PopZepoChyba", .captionId = kCapPopZepoChyba, .align = kColumnLeft, .width = 120},
    {.column = "varJePdf", .captionId = kCapJePdf, .align = kColumnCentre, .width = 60, .computed = true},
    {.column = "ZepoDokl.IdeEvidSkladuVydej", .captionId = kCapSkladVydej, .align = kColumnLeft, .width = 90},
    {.column = "varKodUctSkupVydej",
     .captionId = kCapUctSkupVydej,
     .align = kColumnCentre,
     .width = 90,
     .computed = true},
    {.column = "ZepoDokl.IdeEvidSkladuPrijem", .captionId = kCapSkladPrijem, .align = kColumnLeft, .width = 90},
    {.column = "varKodUctSkupPrijem",
     .captionId = kCapUctSkupPrijem,
     .align = kColumnCentre,
     .width = 90,
     .computed = true},
    {.column = "ZepoDokl.NazOrgVydej", .captionId = kCapOrgVydej, .align = kColumnLeft, .width = 120},
    {.column = "ZepoDokl.IcoOrgVydej", .captionId = kCapIcoVydej, .align = kColumnLeft, .width = 90},
    {.column = "ZepoDokl.NazOrgPrijem", .captionId = kCapOrgPrijem, .align = kColumnLeft, .width = 120},
    {.column = "ZepoDokl.IcoOrgPrijem", .captionId = kCapIcoPrijem, .align = kColumnLeft, .width = 90},
    {.column = "ZepoDokl.IdeSmlouvy", .captionId = kCapIdeSmlouvy, .align = kColumnLeft, .width = 130},
    {.column = "ZepoDokl.TypZpravy", .captionId = kCapTypZpravy, .align = kColumnCentre, .width = 90},
    {.column = "ZepoDokl.gZepoDokl", .captionId = kCapGZepoDokl, .align = kColumnLeft, .width = 250},
};

// Fetched, not shown: the computed columns are made from them.
constexpr const char* kHiddenColumns[] = {"ZepoDokl.KodUctSkupPrijem", "ZepoDokl.KodUctSkupVydej",
                                          "ZepoDokl.KodZepoDokl",      "ZepoDokl.KodZepoZasl",
                                          "ZepoDokl.KodEvidDokl",      "ZepoDokl.nZepoDocPdf"};

// The form of the custodian's stock document of the kind; 0 for a kind no form shows here.
int FormOfKind(long kind)
{
    // The result 0 is the signal that OpenCustodianDocument tests before opening, so a kind added
    // here needs nothing more than its form.
    switch (kind) {
    case CRsEvidDokl::kReceipt:
        return kTplEvidDoklPriForm;
    case CRsEvidDokl::kIssue:
        return kTplEvidDoklVydForm;
    case CRsEvidDokl::kTransfer:
        return kTplEvidDoklPodForm;
    default:
        return 0;
    }
}

} // namespace

CZepoExportVseList::CZepoExportVseList() : CZepoExportVseList(kRptZepoExportVseReport) {}

// Sets the detail template for the derived lists as well, so each of them opens the items in the
// same way.
CZepoExportVseList::CZepoExportVseList(int nReportId)
{
    SetDetailTemplateId(kTplZepoExportDoklPolList);
    SetReportTemplateId(nReportId);
}

CZepoExportPriprList::CZepoExportPriprList() : CZepoExportVseList(kRptZepoExportPriprReport) {}

CZepoExportNezaslList::CZepoExportNezaslList() : CZepoExportVseList(kRptZepoExportNezaslReport) {}

CZepoExportOdeslList::CZepoExportOdeslList() : CZepoExportVseList(kRptZepoExportOdeslReport) {}

bool CZepoExportVseList::AcceptRecord(CRsZepoDokl& documents)
{
    documents.Initialize();
    documents.UseCustodianNode();
    // Descending by key puts the document stored last at the top, given that keys grow.
    documents.SetSort(QStringLiteral("ZepoDokl.nZepoDokl DESC"));
    return true;
}

void CZepoExportVseList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kDocumentColumns);
    for (const char* column : kHiddenColumns)
        AddKeyColumn(QString::fromLatin1(column));
}

void CZepoExportVseList::OpenDetail()
{
    if (!CanOpenDetail())
        return;
    QString filter;
    // The row's key is added to an empty filter, so the detail is limited by this document alone.
    AppendRowFilter(filter, QStringLiteral("ZepoDokl.nZepoDokl"), kCapNZepoDokl, QString(), true, 0);
    ZepoCheckOpen(*this, kTplZepoExportDoklPolList, filter, true, false);
}

// Both commands return true even when no row can be opened: the command counts as handled and does
// not go on to the base class. Other commands are left to the base.
bool CZepoExportVseList::OnCommand(int nId, qintptr argument)
{
    if (nId == kCmdOpenCustodianDocument) {
        if (CanOpenDetail())
            OpenCustodianDocument();
        return true;
    }
    if (nId == kCmdShowDocumentPdf) {
        if (CanOpenDetail())
            ShowDocumentPdf();
        return true;
    }
    return CEntityList::OnCommand(nId, argument);
}

bool CZepoExportVseList::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID != kCmdOpenCustodianDocument && cmdUI.m_nID != kCmdShowDocumentPdf)
        return CEntityList::OnUpdateCommand(cmdUI);
    // Has to stay the same condition as in OnCommand, or an enabled command would do nothing.
    cmdUI.Enable(CanOpenDetail());
    return true;
}

// Finds the stock document in two steps, because the list's document holds its GUID and not its
// key: first the GUID is read by the selected key, then the stock document is looked up by that
// GUID. The second read gives the key for the filter and the kind for the form. A failed Open ends
// the method without a warning here, while a missing GUID, record or form is each told to the
// user.
void CZepoExportVseList::OpenCustodianDocument()
{
    const long key = GetCurrentKey();
    if (!ZyrIsSetKey(key))
        return;
    CZyrDatabase* db = Record().GetDatabase();
    CRsZepoDokl document(db);
    document.InitializeWithoutLookups();
    document.SetKeyFilter(key);
    if (!document.Open())
        return;
    // Copied before Close. A document that is gone and one without a GUID both give an empty text
    // and so the same warning.
    const QString guid = document.IsEOF() ? QString() : document.m_gEvidDokl;
    document.Close();
    if (guid.isEmpty()) {
        ZyrWarn(QStringLiteral("Nebyl nalezen globální identifikátor dokladu ochraňovatele !"));
        return;
    }
    // The GUID came from another node's data.
    CRsEvidDokl custodian(db);
    custodian.InitializeWithoutLookups();
    custodian.SetFilter(QStringLiteral("gEvidDokl = ") + SqlTextLiteral(guid));
    if (!custodian.Open())
        return;
    // The key and kind are read only when a row exists, and are kept in locals because the
    // recordset is closed before they are used. The substitutes for a missing row never reach the
    // form, as the method returns first.
    const bool found = !custodian.IsEOF() && ZyrIsSetKey(custodian.m_nEvidDokl);
    const long custodianKey = found ? custodian.m_nEvidDokl : 0;
    const long kind = found ? custodian.m_nKodEvidDokl : kPseudoNullLong;
    custodian.Close();
    if (!found) {
        ZyrWarn(QStringLiteral("Doklad ochraňovatele nebyl nalezen !"));
        return;
    }
    // A kind of kIssue gives kTplEvidDoklVydForm; a kind outside the three known ones, a null one
    // included, gives 0 and the warning.
    const int form = FormOfKind(kind);
    if (form == 0) {
        ZyrWarn(QStringLiteral("Typ dokladu ochraňovatele není podporován !"));
        return;
    }
    // For key 42 the form opens with "nEvidDokl = 42".
    ZepoCheckOpen(*this, form, QStringLiteral("nEvidDokl = ") + QString::number(custodianKey), true, false);
}

void CZepoExportVseList::ShowDocumentPdf()
{
    const long key = GetCurrentKey();
    if (!ZyrIsSetKey(key))
        return;
    CRsZepoDokl document(Record().GetDatabase());
    document.Initialize();
    // The PDF lies in the joined document record, which must be put to use before Open for its
    // data to be fetched. This is why the full Initialize is called here, unlike in
    // OpenCustodianDocument.
    document.m_pZepoDoc->SetUsed();
    document.SetKeyFilter(key);
    if (!document.Open())
        return;
    // The end of the recordset is tested first, so the data length is read only when there is a
    // row. A missing document and one without PDF data get the same warning.
    const bool empty = document.IsEOF() || document.m_pZepoDoc->m_DataDoc.GetLength() == 0;
    if (empty) {
        ZyrWarn(QStringLiteral("Zepo doklad neobsahuje pdf dokument !"));
        return;
    }
    // The recordset is still open here, since the data is passed straight from its field. Key 42
    // gives the file name "Zepo doklad 42.pdf".
    QelShowStoredPdf(QStringLiteral("Zepo doklad ") + QString::number(key) + QStringLiteral(".pdf"),
                     document.m_pZepoDoc->m_DataDoc,
                     QStringLiteral("Nepodařilo se vytvořit dočasný soubor dokumentu '"));
}
