/*
 * Describes the document lists as data: column fragments are joined into one table per document
 * kind when the program starts, and each constructor hands its table, hidden columns and template
 * ids to the base list. The order and permit lists go through CEvidZukaPrikList, which adds the
 * command that sends the selected documents. That command runs from OnCommand into
 * SendEvidZukaDocuments, which asks, sends, reloads the list and may open the overview. The texts
 * and the kind given by the constructor are all that differs between the three sending lists.
 */
#include "stock/logistics/view/EvidZukaList.h"

#include "exchange/update/TrEvidDoklNst.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/dialogs/ZyrProgress.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "product/entity/QelEntityCaptions.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockTemplateIds.h"

#include <QItemSelectionModel>
#include <algorithm>
#include <vector>

namespace {

// Closes each of the column tables below. The names are qualified with EvidDokl to keep them apart
// from update columns of joined tables.
constexpr CZyrColumnDecl kUpdate[] = {
    {.column = "EvidDokl.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "EvidDokl.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

constexpr CZyrColumnDecl kPdf = {
    .column = "varJeSoub", .captionId = kCapJePdf, .align = kColumnCentre, .width = 60, .computed = true};
// Shown by the receipt and dispatch lists only, and these also carry EvidDokl.nSoub2 as a hidden
// column.
constexpr CZyrColumnDecl kAttachments = {
    .column = "varJeSoub2", .captionId = kCapJsouPrilohy, .align = kColumnCentre, .width = 65, .computed = true};
constexpr CZyrColumnDecl kPeriod[] = {
    {.column = "DatZac", .captionId = kCapDatZacZuka, .align = kColumnLeft, .width = 100},
    {.column = "DatKon", .captionId = kCapDatKonZuka, .align = kColumnLeft, .width = 100},
};
constexpr CZyrColumnDecl kParties[] = {
    {.column = "NazOrg1", .captionId = kCapOrgOss, .align = kColumnLeft, .width = 150},
    {.column = "NazOrgStrukt1", .captionId = kCapOrgStruktOss, .align = kColumnLeft, .width = 150},
    {.column = "NazOrgStrukt2", .captionId = kCapNazOrgStruktPob, .align = kColumnLeft, .width = 150},
    {.column = "NazOsoby2", .captionId = kCapOsobaPob, .align = kColumnLeft, .width = 150},
};
constexpr CZyrColumnDecl kManager = {
    .column = "NazOsoby3", .captionId = kCapManazerZuka, .align = kColumnLeft, .width = 150};
constexpr CZyrColumnDecl kRequest = {
    .column = "IdeEvidDokl2", .captionId = kCapIdePoz, .align = kColumnLeft, .width = 100};
constexpr CZyrColumnDecl kOssNumber = {
    .column = "CisloJednaci2", .captionId = kCapCisloJednaciOss, .align = kColumnLeft, .width = 140};
// The same CisloJednaci column appears in the request list under another caption, so a change to
// the column concerns both.
constexpr CZyrColumnDecl kReceiptOrderNumber = {
    .column = "CisloJednaci", .captionId = kCapNasklPrikaz, .align = kColumnLeft, .width = 120};
// CisloJednaci3 serves the dispatch order and the dispatch; the permit shows the same column under
// its own caption and width.
constexpr CZyrColumnDecl kDispatchOrderNumber = {
    .column = "CisloJednaci3", .captionId = kCapVysklPrikaz, .align = kColumnLeft, .width = 140};

// The caption is a parameter because the permit needs kCapUplne where the others use kCapUplny.
CZyrColumnDecl Complete(int captionId = kCapUplny)
{
    return {.column = "JeStavAkt", .captionId = captionId, .align = kColumnCentre, .width = 50};
}

// The document's own date and identifier under the captions of its kind.
std::vector<CZyrColumnDecl> Own(int dateCaptionId, int identifierCaptionId)
{
    return {
        {.column = "DatEvidDokl", .captionId = dateCaptionId, .align = kColumnLeft, .width = 80},
        {.column = "IdeEvidDokl", .captionId = identifierCaptionId, .align = kColumnLeft, .width = 100},
    };
}

// The order of the parts is the order of the columns on screen. The columns are copied, so the
// result does not depend on the spans, and a temporary such as the vector from Own may be passed
// directly: it lives until the end of the calling expression, by which time the copy is made.
std::vector<CZyrColumnDecl> Joined(std::initializer_list<std::span<const CZyrColumnDecl>> parts)
{
    std::vector<CZyrColumnDecl> columns;
    for (const std::span<const CZyrColumnDecl> part : parts)
        columns.insert(columns.end(), part.begin(), part.end());
    return columns;
}

// Makes a single column fit among the parts of Joined. The span points at the argument and does
// not copy it, so it has to be used while that column exists; a stored span of a temporary would
// dangle.
std::span<const CZyrColumnDecl> One(const CZyrColumnDecl& column)
{
    return {&column, 1};
}

// The lambda runs once, at start-up, and only gives the local parts a scope. The fragments it
// joins are constexpr and so are ready before it runs.
const std::vector<CZyrColumnDecl> kRequestColumns = [] {
    const CZyrColumnDecl complete = Complete();
    const CZyrColumnDecl head[] = {
        {.column = "varKodPoz", .captionId = kCapKodPoz, .align = kColumnLeft, .width = 130, .computed = true},
        {.column = "CisloJednaci", .captionId = kCapCisloJednaciZuka, .align = kColumnLeft, .width = 120},
    };
    return Joined({One(complete), Own(kCapDatPoz, kCapIdePoz), head, One(kOssNumber), One(kPdf), kParties,
                   One(kManager), kPeriod, kUpdate});
}();

// The order's and the permit's columns after their own date and identifier, up to their reference numbers.
std::vector<CZyrColumnDecl> OrderColumns(int completeCaptionId, std::span<const CZyrColumnDecl> own,
                                         std::span<const CZyrColumnDecl> numbers)
{
    // The spans below point at these locals, which is fine because Joined copies them before they
    // go. For a receipt order the result has 1 + 2 + 2 + 2 + 1 = 8 columns: complete, own date and
    // identifier, the request's date and identifier, two numbers, pdf.
    const CZyrColumnDecl complete = Complete(completeCaptionId);
    const CZyrColumnDecl requested[] = {
        {.column = "DatEvidDokl2", .captionId = kCapDatPoz, .align = kColumnLeft, .width = 80},
        kRequest,
    };
    return Joined({One(complete), own, requested, numbers, One(kPdf)});
}

// Adds the period, the parties, the manager and the update columns to the 8 of the head, 17 in
// all.
const std::vector<CZyrColumnDecl> kReceiptOrderColumns = [] {
    const CZyrColumnDecl numbers[] = {kReceiptOrderNumber, kOssNumber};
    const std::vector<CZyrColumnDecl> head = OrderColumns(kCapUplny, Own(kCapDatNprik, kCapIdeNprik), numbers);
    return Joined({head, kPeriod, kParties, One(kManager), kUpdate});
}();

// Laid out like the receipt order; the captions of the date and identifier and the first reference
// number are what differs.
const std::vector<CZyrColumnDecl> kDispatchOrderColumns = [] {
    const CZyrColumnDecl numbers[] = {kDispatchOrderNumber, kOssNumber};
    const std::vector<CZyrColumnDecl> head = OrderColumns(kCapUplny, Own(kCapDatVprik, kCapIdeVprik), numbers);
    return Joined({head, kPeriod, kParties, One(kManager), kUpdate});
}();

// Has one reference number in place of two, without the OSS's, and puts the purpose between the
// pdf column and the period.
const std::vector<CZyrColumnDecl> kPermitColumns = [] {
    const CZyrColumnDecl number = {
        .column = "CisloJednaci3", .captionId = kCapCisloJednaciPvst, .align = kColumnLeft, .width = 100};
    const CZyrColumnDecl purpose = {
        .column = "NazDuvodu", .captionId = kCapUcelPvst, .align = kColumnLeft, .width = 200};
    const std::vector<CZyrColumnDecl> head = OrderColumns(kCapUplne, Own(kCapDatPvst, kCapIdePvst), One(number));
    return Joined({head, One(purpose), kPeriod, kParties, One(kManager), kUpdate});
}();

// The receipt's and the dispatch's columns differ by their captions and their order's reference number.
std::vector<CZyrColumnDecl> StoreColumns(std::span<const CZyrColumnDecl> own, const CZyrColumnDecl& orderNumber)
{
    // Unlike the orders, these lists have no manager and no request date, but a second file column
    // for the attachments.
    const CZyrColumnDecl complete = Complete();
    return Joined({One(complete), own, One(kRequest), One(orderNumber), One(kOssNumber), One(kPdf), One(kAttachments),
                   kPeriod, kParties, kUpdate});
}

// The vector from Own is a temporary that lasts until StoreColumns has returned, and the columns
// are copied by then.
const std::vector<CZyrColumnDecl> kReceiptColumns = StoreColumns(Own(kCapDatNaskl, kCapIdeNaskl), kReceiptOrderNumber);
const std::vector<CZyrColumnDecl> kDispatchColumns =
    StoreColumns(Own(kCapDatVyskl, kCapIdeVyskl), kDispatchOrderNumber);

// The arrays of hidden columns are separate from the visible tables, so a column needed by a
// computed one has to be added here as well.
constexpr const char* kRequestHidden[] = {"EvidDokl.KodUkonu", "EvidDokl.KodPoz", "EvidDokl.KodSkladu",
                                          "EvidDokl.KodCdk", "EvidDokl.nSoub"};
// Used by the receipt list. The dispatch list takes kFilesHidden, which is the same without
// KodSkladu.
constexpr const char* kStoreKindHidden[] = {"EvidDokl.KodSkladu", "EvidDokl.nSoub", "EvidDokl.nSoub2"};
constexpr const char* kFilesHidden[] = {"EvidDokl.nSoub", "EvidDokl.nSoub2"};
constexpr const char* kReceiptOrderHidden[] = {"EvidDokl.KodSkladu", "EvidDokl.nSoub"};
constexpr const char* kPdfHidden[] = {"EvidDokl.nSoub"};

// The list's selected rows' keys from the top row down.
std::vector<long> SelectedKeys(const CZyrListView& list)
{
    // Qt does not promise the selected rows in screen order, hence the sort by row. An empty
    // selection gives an empty vector.
    QModelIndexList selected = list.selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<long> keys;
    for (const QModelIndex& index : selected)
        keys.push_back(list.GetRowKey(index.row()));
    return keys;
}

// Sends the chosen documents as update files; once they went, Yes opens the overview of the update files on the own
// node. The list reloads whatever the answer.
void SendEvidZukaDocuments(CZyrListView& list, const CEvidZukaSendTexts& texts)
{
    // Built once, before the send and the reload can change the selection, so the question and the
    // report name the same number. With three rows selected it is " (3)".
    const QString count = QStringLiteral(" (") + QString::number(list.GetSelectedCount()) + u')';
    // Declining leaves the list as it is, with no reload.
    if (!ZyrAskYes(QString::fromUtf16(texts.question) + count + u'?'))
        return;
    // The keys are read after the confirmation and handed over as values, so the command does not
    // depend on the selection while it runs.
    CTrEvidDoklNst command(&list, texts.kind, SelectedKeys(list));
    command.SetProgressFactory([&list](const QString& caption) { return CZyrProgressStatus::Open(caption, &list); });
    // A failed send also reloads the list, then leaves without the report and without offering the
    // overview.
    if (!command.Execute()) {
        ZyrSendCommand(&list, kCmdReload);
        return;
    }
    if (CZyrFrameWnd* frame = list.GetParentFrame())
        frame->ActivateView(&list);
    // The answer is kept and acted on after the reload, so that both answers get a fresh list. The
    // second number is the count of groups made by the command, which need not equal the count of
    // documents.
    const bool show = ZyrAskYes(QString::fromUtf16(texts.sent) + count + QStringLiteral(" byly odeslány (počet nst: ") +
                                QString::number(command.GetGroups().size()) +
                                QStringLiteral(").\n\nPřejete si zobrazit přehled aktualizačních nst?"));
    ZyrSendCommand(&list, kCmdReload);
    if (!show)
        return;
    // The node has to be switched before the overview opens, as the overview is meant for the own
    // node. With no parameters at hand the switch is skipped and the overview opens all the same.
    if (CQelParam* param = QelGetParam())
        param->SetCurNode(param->GetOwnNode());
    list.OpenDocument(kTplNstUpdList, nullptr);
}

} // namespace

// Takes only the send command and leaves the others to the base list. The result is true also when
// the user declines or the send fails, since the command has been dealt with either way.
template <typename Rs> bool CEvidZukaPrikList<Rs>::OnCommand(int nId, qintptr argument)
{
    if (nId != kCmdSendSelected)
        return CEvidZukaList<Rs>::OnCommand(nId, argument);
    SendEvidZukaDocuments(*this, m_texts);
    return true;
}

template <typename Rs> bool CEvidZukaPrikList<Rs>::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID != kCmdSendSelected)
        return CEvidZukaList<Rs>::OnUpdateCommand(cmdUI);
    // Sending is offered only with a current row and in the list of the own node. The this-> is
    // required: the base depends on the template parameter, so its members are not found by plain
    // name.
    cmdUI.Enable(this->HasCurrentRow() && this->IsOwnNodeList());
    return true;
}

// The member bodies above are visible in this source only, so each record type has to be
// instantiated here. A further sending list needs its own line, or its use elsewhere fails at link
// time.
template class CEvidZukaPrikList<CRsEvidZukaNprik>;
template class CEvidZukaPrikList<CRsEvidZukaVprik>;
template class CEvidZukaPrikList<CRsEvidZukaPvst>;

// Derives from the plain list, so it has no handling of the send command, and it is the one list
// here that gives a search template.
CEvidZukaPozList::CEvidZukaPozList()
    : CEvidZukaList({.columns = kRequestColumns,
                     .hidden = kRequestHidden,
                     .detailTemplateId = kTplEvidZukaPozForm,
                     .newTemplateId = kTplEvidZukaPozFormAdd,
                     .reportTemplateId = kRptEvidZukaPozReport,
                     .searchTemplateId = kQryEvidZukaPoz})
{
}

// The texts end without punctuation because the sender appends the count and the rest: two
// selected orders give a question ending in "příkazy (2)?" and a report going on with "(2) byly
// odeslány".
CEvidZukaNprikList::CEvidZukaNprikList()
    : CEvidZukaPrikList({.columns = kReceiptOrderColumns,
                         .hidden = kReceiptOrderHidden,
                         .detailTemplateId = kTplEvidZukaNprikForm,
                         .newTemplateId = kTplEvidZukaNprikFormAdd,
                         .reportTemplateId = kRptEvidZukaNprikReport},
                        {.question = u"Přejete si odeslat vybrané naskladňovací příkazy",
                         .sent = u"Vybrané naskladňovací příkazy",
                         .kind = CTrEvidDoklNst::kStockingOrders})
{
}

CEvidZukaVprikList::CEvidZukaVprikList()
    : CEvidZukaPrikList({.columns = kDispatchOrderColumns,
                         .hidden = kPdfHidden,
                         .detailTemplateId = kTplEvidZukaVprikForm,
                         .newTemplateId = kTplEvidZukaVprikFormAdd,
                         .reportTemplateId = kRptEvidZukaVprikReport},
                        {.question = u"Přejete si odeslat vybrané vyskladňovací příkazy",
                         .sent = u"Vybrané vyskladňovací příkazy",
                         .kind = CTrEvidDoklNst::kUnstockingOrders})
{
}

// The kind passed here tells the send command which documents the keys belong to, so it must match
// the record type of the list.
CEvidZukaPvstList::CEvidZukaPvstList()
    : CEvidZukaPrikList({.columns = kPermitColumns,
                         .hidden = kPdfHidden,
                         .detailTemplateId = kTplEvidZukaPvstForm,
                         .newTemplateId = kTplEvidZukaPvstFormAdd,
                         .reportTemplateId = kRptEvidZukaPvstReport},
                        {.question = u"Přejete si odeslat vybrané povolení ke vstupu",
                         .sent = u"Vybrané povolení ke vstupu",
                         .kind = CTrEvidDoklNst::kEntryPermits})
{
}

// Receipts are not sent from their list, so only the columns and templates are given.
CEvidZukaNasklList::CEvidZukaNasklList()
    : CEvidZukaList({.columns = kReceiptColumns,
                     .hidden = kStoreKindHidden,
                     .detailTemplateId = kTplEvidZukaNasklForm,
                     .newTemplateId = kTplEvidZukaNasklFormAdd,
                     .reportTemplateId = kRptEvidZukaNasklReport})
{
}

CEvidZukaVysklList::CEvidZukaVysklList()
    : CEvidZukaList({.columns = kDispatchColumns,
                     .hidden = kFilesHidden,
                     .detailTemplateId = kTplEvidZukaVysklForm,
                     .newTemplateId = kTplEvidZukaVysklFormAdd,
                     .reportTemplateId = kRptEvidZukaVysklReport})
{
}
