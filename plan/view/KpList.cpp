/*
 * Lists plan documents with their processor, stored file and state, either within the context's
 * processor or across all nodes. Both lists share the columns and PrepareDocuments; they differ in
 * the filter, in the name of the organisation column and in how they open a row. Before an
 * existing document is opened, its owner is read from the database by key and put into the shared
 * CQelParam, where the opened view can find it. The PDF command works on the selected row and
 * leaves the reading of the file to QelShowKpPdf.
 */
#include "plan/view/KpList.h"

#include "framework/data/ZyrUser.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "plan/view/KpForm.h"
#include "plan/view/KpPdf.h"
#include "plan/view/PlanCaptionIds.h"
#include "plan/view/PlanTemplateIds.h"
#include "product/core/QelParam.h"
#include "product/core/RsSoub.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "registers/persons/view/PersonsCaptionIds.h"
#include "registers/processors/RsZpr.h"

namespace {

// The processor's name, as the processors register heads it, and the document's version, as the persons' function
// lists head it.
constexpr int kCapSoubDatUpd = 5234;

// The columns after the organisation's name, whose column the two lists name differently.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "NazZpr", .captionId = kCapZprOddeleni, .width = 150},
    {.column = "NazKp", .captionId = kCapNazKp, .width = 200},
    {.column = "IdeVerKp", .captionId = kCapVerzeKp, .width = 80},
    {.column = "varJeSoub", .captionId = kCapJePdf, .align = kColumnCentre, .width = 60, .computed = true},
    {.column = "Soub.w_datupd", .captionId = kCapSoubDatUpd, .width = 120},
    {.column = "PoznSoub", .captionId = kCapPoznSoub, .width = 200},
    {.column = "Kp.DatPlatOd", .captionId = kCapDatPlatOd, .width = 120},
    {.column = "Kp.DatAkt", .captionId = kCapDatAkt, .width = 120},
    {.column = "varNazKodStavuKp", .captionId = kCapNazKodStavuKp, .width = 120, .computed = true},
    {.column = "SlozkaUziv", .captionId = kCapSlozkaUziv, .width = 200},
    {.column = "Kp.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "Kp.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

// The node and processor of the document; false when it cannot be read or no longer exists.
bool ReadOwner(CZyrDatabase* pDatabase, long document, long& node, long& processor)
{
    if (!ZyrIsSetKey(document))
        return false;
    CRsKp row(pDatabase);
    row.InitializeWithoutLookups();
    // Just these two columns are fetched, so they are read by name below and the other members of
    // the row are not to be relied on.
    row.SetMultiFetch(5, QStringLiteral("nUzlu, nZpr"));
    row.SetKeyFilter(document);
    try {
        if (!row.Open() || row.IsEOF())
            return false;
    } catch (const CDBException& e) {
        // A failed read is reported to the user, while a row that no longer exists returns false
        // silently; callers treat both alike.
        ZyrShowDbFailure(QStringLiteral("Dokument se nepodařilo načíst"), e);
        return false;
    }
    const auto key = [&row](const char* column) {
        const QString text = row.GetFieldTextByName(QString::fromLatin1(column), true, true);
        // An empty field becomes 0, which is why the node is tested for being above zero before it
        // is used.
        return text.isEmpty() ? 0L : text.toLong();
    };
    node = key("nUzlu");
    processor = key("nZpr");
    return true;
}

void SetContextDocument(long document, long processor)
{
    CQelParam* param = QelGetParam();
    if (!param)
        return;
    param->SetCurKp(document);
    param->SetCurZpr(processor);
}

} // namespace

CKpList::CKpList()
{
    SetNewTemplateId(kCmdInsertPlanDocument);
    SetDetailTemplateId(kTplKpObjTreeZpr);
    SetSearchTemplateId(kQryKpObj);
    // A user bound to one processor reaches that processor's documents.
    const long processor = GetContext().CurZpr;
    // Without a processor in the context the right is asked for with -1, as the document form
    // does.
    SetRight(CZyrUser::kProcessor, ZyrIsSetKey(processor) ? processor : -1);
}

CKpVseList::CKpVseList()
{
    SetAllNodes(true);
    SetReportTemplateId(kRptKpVseReport);
}

void CKpList::PrepareDocuments(CRsKp& documents)
{
    documents.SetSort(QStringLiteral("NazOrg, NazZpr, NazKp, IdeVerKp"));
    documents.InitStateTexts();
    // The stored file is a linked row: it has to be initialised and marked as used for the list's
    // file columns to have a source.
    documents.m_pSoub->Initialize();
    documents.m_pSoub->SetUsed();
}

bool CKpList::AcceptRecord(CRsKp& documents)
{
    PrepareDocuments(documents);
    // With processor 7 in the context the filter is "Kp.nZpr=7"; with none set the rows are not
    // narrowed by processor.
    if (const long processor = GetContext().CurZpr; ZyrIsSetKey(processor))
        documents.AddFilter(QStringLiteral("Kp.nZpr=") + QString::number(processor));
    return true;
}

bool CKpVseList::AcceptRecord(CRsKp& documents)
{
    // Every processor's documents: the processor scope of the single list is left out.
    PrepareDocuments(documents);
    return true;
}

void CKpList::DefineColumns()
{
    CEntityList::DefineColumns();
    // The organisation goes in between the base columns and the shared ones because its name comes
    // from a virtual call and cannot stand in the constant table.
    AddColumn(OrganisationColumn(), kCapNazOrg, kColumnLeft, 150);
    AddColumns(kColumns);
    // Read for the computed columns, never shown.
    AddKeyColumn(QStringLiteral("Kp.nSoub"));
    AddKeyColumn(QStringLiteral("Kp.KodStavuKp"));
}

void CKpList::OpenDocument(int nTemplateId, CZyrParamCreate* pParam)
{
    long node = 0;
    long processor = 0;
    // A failed read only leaves the context as it was. The base opens in either case, so a new
    // document can be inserted while no row is selected.
    if (const long document = GetCurrentKey(); ReadOwner(Database(), document, node, processor))
        SetContextDocument(document, processor);
    CEntityList::OpenDocument(nTemplateId, pParam);
}

void CKpVseList::OpenDocument(int nTemplateId, CZyrParamCreate* pParam)
{
    // A new document needs no existing row, so it goes past the owner check below, which would
    // stop it in an empty list.
    if (nTemplateId == kCmdInsertPlanDocument) {
        CEntityList::OpenDocument(nTemplateId, pParam);
        return;
    }
    // The document's view works in the document's node and processor; a row gone meanwhile opens nothing.
    long node = 0;
    long processor = 0;
    const long document = GetCurrentKey();
    if (!ReadOwner(Database(), document, node, processor))
        return;
    // A document without a node reads as 0 here and leaves the current node in place.
    if (CQelParam* param = QelGetParam(); param && node > 0)
        param->SetCurNode(node);
    SetContextDocument(document, processor);
    // The call skips CKpList::OpenDocument, which would read the owner a second time.
    CEntityList::OpenDocument(nTemplateId, pParam);
}

bool CKpList::DeleteRecord()
{
    if (!CEntityList::DeleteRecord())
        return false;
    QelSendToMainWindow(kCmdReload);
    return true;
}

bool CKpList::OnCommand(int nId, qintptr argument)
{
    if (nId == kCmdShowPdf) {
        ShowPdfFile();
        return true;
    }
    return CEntityList::OnCommand(nId, argument);
}

bool CKpList::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID != kCmdShowPdf)
        return CEntityList::OnUpdateCommand(cmdUI);
    // All three conditions are needed: exactly one selected row, a set key, and "A" in the
    // computed column that tells whether a file is stored.
    cmdUI.Enable(GetSelectedCount() == 1 && ZyrIsSetKey(GetCurrentKey()) &&
                 GetSelectedColumnValue(QStringLiteral("varJeSoub")) == QLatin1String("A"));
    return true;
}

void CKpList::ShowPdfFile()
{
    // No check is needed here: QelShowKpPdf returns at once for an unset key.
    QelShowKpPdf(Database(), GetCurrentKey());
}
