/*
 * Carries out the commands of the document form: new item, office document, counterpart, items
 * taken over into a protocol, posting and pdf. OnCommand is the way in: it tries the protocol's
 * commands first, then its own switch, then the pdf commands, and leaves the rest to CEntityForm.
 * The commands that hand the document on by its key call SaveIfEditing first and stop when it
 * fails, since unsaved input would not reach them. Which command, writer or pdf is chosen depends
 * on m_nKind, m_bReceipt and m_bQmt together.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/core/RsSoub.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelParamCreate.h"
#include "registers/contracts/view/SmlouvyPdf.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "stock/documents/view/EvidDoklForm.h"
#include "stock/documents/view/EvidDoklPolBodyList.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/operations/view/TrEvidVydToPre.h"
#include "stock/operations/view/TrEvidVydToPri.h"
#include "stock/records/view/StockPdfCommands.h"
#include "stock/reports/view/TrEvidWrd2011.h"
#include "stock/view/StockBt.h"
#include "stock/view/StockControlIds.h"

namespace {

// A document's pdf is at most 4 MB and opens under the name of its kind; a receipt's certificate
// may take 16 MB.
const CStockPdfCommands kIssuePdf(4096, QStringLiteral("Vydejka "));
const CStockPdfCommands kReceiptPdf(4096, QStringLiteral("Prijemka "));
const CStockPdfCommands kCertificatePdf(16384, QStringLiteral("Certifikat k prijemce "));
const CStockPdfCommands kTransferPdf(4096, QStringLiteral("Prevodka "));
// A protocol keeps a pdf of any size.
const CStockPdfCommands kHandoverPdf(kQelNoPdfLimit, QStringLiteral("Protokol "));

// Every field of the recordset and of its lookups empty.
void ClearFieldsAndLookups(CZyrRecordset& set)
{
    // The null argument addresses the fields of the set at once. Lookups can have lookups of their
    // own, so the call repeats itself on each until it meets a set without any.
    set.SetFieldNull(nullptr);
    for (const auto& lookup : set.GetLookups())
        ClearFieldsAndLookups(*lookup);
}

} // namespace

// The item list adds the row first and the means is cleared second, since ForgetPreviousMeans acts
// only on an item already being added. A posted document gets no new row, nor does a form without
// its list.
void CEvidDoklForm::NewItem()
{
    if (IsPosted() || !m_pItemList)
        return;
    ZyrSendCommand(m_pItemList, kCmdNew);
    ForgetPreviousMeans();
}

// Clears in two places: the fields behind m_pAnZdroje and the texts of the controls. If the list
// started no new row, IsAdding is false and a stored item keeps its means.
void CEvidDoklForm::ForgetPreviousMeans()
{
    if (!m_pItem || !m_pItem->IsAdding())
        return;
    // The means is only read with the account item, so the new row keeps the previous item's until one is chosen.
    if (CRsAnZdrojeProstr* accounting = m_pItem->m_pAnZdroje)
        ClearFieldsAndLookups(*accounting->m_pProstr);
    for (const int id : {kTypProstr, kNazChar, kNazProstr, kIdeMJ, kJkpov, kKodSkp, kIdeCzCpa})
        ZyrSetWindowText(GetControl(id), QString());
    // ItemArea declares these three only for a QMT form.
    if (m_bQmt) {
        for (const int id : {kIdeNomen, kIdeMJMan, kIdeMJPom})
            ZyrSetWindowText(GetControl(id), QString());
    }
}

// From a receipt with key 120, CTrEvidPriToVyd makes the issue and the issue's form opens on the
// key the command returns; from an issue it goes the other way. A failed save or a command that
// returns false ends it before anything opens.
void CEvidDoklForm::CreateCounterpart()
{
    if (!SaveIfEditing())
        return;
    const long source = Record().m_nEvidDokl;
    const std::unique_ptr<CTrEvidVydToPri> command =
        m_bReceipt ? std::make_unique<CTrEvidPriToVyd>(source, this, m_counterpartQuestion)
                   : std::make_unique<CTrEvidVydToPri>(source, this, m_counterpartQuestion);
    if (!command->Execute())
        return;
    OpenCreatedDocument(command->GetNewKey(), m_bReceipt ? kTplEvidDoklVydForm : kTplEvidDoklPriForm);
}

void CEvidDoklForm::OpenCreatedDocument(long key, int templateId)
{
    if (key <= 0)
        return;
    // The command wrote the document on its own connection: it opens once this one reads it.
    CRsEvidDokl created(GetRecordset()->GetDatabase());
    // The set only tests whether the row can be read, so it does without its lookups.
    created.InitializeWithoutLookups();
    if (!created.OpenWaitForRows(key))
        return;
    created.Close();
    CQelParamCreate request;
    // For key 57 the filter reads EvidDokl.nEvidDokl = 57, which limits the form to the one new
    // document.
    request.m_strFilter = QStringLiteral("EvidDokl.nEvidDokl = ") + QString::number(key);
    OpenDocument(templateId, &request);
}

void CEvidDoklForm::AddToProtocol(int nId)
{
    if (!SaveIfEditing())
        return;
    const long key = Record().m_nEvidDokl;
    // The last branch takes any id that is not the transfer's or the receipt's. OnHandoverCommand
    // passes on just three ids, so here it stands for the issue.
    const std::unique_ptr<CTrEvidVydToPre> command =
        nId == kPolozkyZPrevodky   ? std::make_unique<CTrEvidPodToPre>(key, this)
        : nId == kPolozkyZPrijemky ? std::make_unique<CTrEvidPriToPre>(key, this)
                                   : std::make_unique<CTrEvidVydToPre>(key, this);
    command->Execute();
    // Done whatever Execute returned, so the form shows the protocol as it is stored.
    Requery(false);
}

void CEvidDoklForm::RunWord(bool salePrices)
{
    if (!SaveIfEditing())
        return;
    CTrEvidWrd2011 writer(this);
    const long key = Record().m_nEvidDokl;
    // The order decides: the kind is tested before m_bReceipt, and salePrices counts only once
    // receipts are ruled out. A QMT issue goes to SetVydQmtProd with salePrices and to SetVydQmt
    // without; a protocol ignores the flag.
    if (m_nKind == CRsEvidDokl::kHandover)
        writer.SetPre(key);
    else if (m_nKind == CRsEvidDokl::kTransfer)
        writer.SetPod(key);
    else if (m_bReceipt && m_bQmt)
        writer.SetPriQmt(key);
    else if (m_bReceipt)
        writer.SetPri(key);
    else if (salePrices)
        writer.SetVydQmtProd(key);
    else if (m_bQmt)
        writer.SetVydQmt(key);
    else
        writer.SetVyd(key);
    writer.Execute();
}

void CEvidDoklForm::RunPosting()
{
    if (!IsOwnNodeRecord())
        return;
    // Posting and its removal both end in this one click, so the direction is not passed on.
    // Without a CJeStavAktBt under this id nothing happens.
    if (auto* posting = dynamic_cast<CJeStavAktBt*>(GetControl(kJeStavAktDokl)))
        posting->OnClicked();
}

bool CEvidDoklForm::OnCommand(int nId, qintptr argument)
{
    if (!GetRecordset())
        return CEntityForm::OnCommand(nId, argument);
    if (m_nKind == CRsEvidDokl::kHandover && OnHandoverCommand(nId))
        return true;
    switch (nId) {
    case kNovaPolozkaDokl:
        NewItem();
        return true;
    case kWordDokl:
        RunWord(false);
        return true;
    case kWordProdejka:
        RunWord(true);
        return true;
    case kPrijemkaZVydejky:
        // A receipt is no source for another receipt, so the id goes on to the base form;
        // kVydejkaZPrijemky below does the same for an issue.
        if (m_bReceipt)
            return CEntityForm::OnCommand(nId, argument);
        CreateCounterpart();
        return true;
    case kWordPrijemka:
        RunWord(false);
        return true;
    case kVydejkaZPrijemky:
        if (!m_bReceipt)
            return CEntityForm::OnCommand(nId, argument);
        CreateCounterpart();
        return true;
    case kOdeslatData:
        CheckAndTransfer();
        return true;
    case kPromitnoutNaStav:
    case kOdstranitZeStavu:
        RunPosting();
        return true;
    default:
        return OnPdfCommand(nId) || CEntityForm::OnCommand(nId, argument);
    }
}

// Returns false for an id it does not know, which lets OnCommand go on to the commands a protocol
// shares with the other documents.
bool CEvidDoklForm::OnHandoverCommand(int nId)
{
    switch (nId) {
    case kPolozkyZVydejky:
    case kPolozkyZPrijemky:
    case kPolozkyZPrevodky:
        AddToProtocol(nId);
        return true;
    case kWordProtokol:
        RunWord(false);
        return true;
    default:
        return false;
    }
}

// True means the id was a pdf command, even when mayChange kept it from changing anything; showing
// a file does not ask mayChange. Certificate ids outside a QMT receipt count as unknown and return
// false.
bool CEvidDoklForm::OnPdfCommand(int nId)
{
    CRsEvidDokl& document = Record();
    const bool certificate = nId == kInsertCertifikat || nId == kShowCertifikat || nId == kRemoveCertifikat;
    if (certificate && !(m_bReceipt && m_bQmt))
        return false;
    const bool handover = m_nKind == CRsEvidDokl::kHandover;
    const bool transfer = m_nKind == CRsEvidDokl::kTransfer;
    // The certificate is tested first because its document is a receipt too and would otherwise
    // get the receipt's limit of 4096 instead of 16384.
    const CStockPdfCommands& pdf = certificate  ? kCertificatePdf
                                   : handover   ? kHandoverPdf
                                   : transfer   ? kTransferPdf
                                   : m_bReceipt ? kReceiptPdf
                                                : kIssuePdf;
    CRsSoub* file = certificate ? document.m_pSoub2.get() : document.m_pSoub.get();
    // Only the own node changes what a document keeps.
    const bool mayChange = GetState() != kBrowse || IsOwnNodeRecord();
    switch (nId) {
    case kInsertPdf:
    case kInsertCertifikat:
        if (mayChange)
            pdf.Insert(*this, file, QStringLiteral("doc"), QStringLiteral("Soubor dokumentu"));
        return true;
    case kShowPdf:
    case kShowCertifikat:
        pdf.Show(file, document.m_strIdeEvidDokl);
        return true;
    case kRemovePdf:
    case kRemoveCertifikat: {
        // Each text ends in an opening quote mark; the document's identifier is handed to Remove
        // separately.
        const QString question = certificate
                                     ? QStringLiteral("Přejete si opravdu odstranit pdf certifikát z příjemky '")
                                 : handover ? QStringLiteral("Přejete si opravdu odstranit pdf dokument z protokolu '")
                                 : transfer ? QStringLiteral("Přejete si opravdu odstranit pdf dokument z převodky '")
                                 : m_bReceipt ? QStringLiteral("Přejete si opravdu odstranit pdf dokument z příjemky '")
                                              : QStringLiteral("Přejete si opravdu odstranit pdf dokument z výdejky '");
        if (mayChange)
            pdf.Remove(*this, file, certificate ? document.m_nSoub2 : document.m_nSoub, question,
                       document.m_strIdeEvidDokl);
        return true;
    }
    default:
        return false;
    }
}
