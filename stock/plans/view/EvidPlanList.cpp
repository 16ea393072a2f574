/*
 * Shows the lists of receipt plans and issue plans and runs their commands: sending the selected
 * plans, making documents from them and copying a remembered plan. What differs between the two
 * lists in columns, templates, messages, recordset class and memory slot sits in an
 * SEvidPlanListKind record, so the shared base class works without asking which kind it serves. A
 * command on the selection goes from OnCommand through RunOnSelection, which asks, runs a command
 * class by name and returns a count, to OfferResult, which reloads the list and may open the list
 * of results. StoreRecord fills the memory slot in CQelParam that CanAddFromStored and
 * AddFromStored read later.
 */
#include "stock/plans/view/EvidPlanList.h"

#include "codelists/view/CodeListsCaptionIds.h"
#include "framework/data/system/RsUzle.h"
#include "framework/data/transaction/ZyrTransactionCopy.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/QelParamCreate.h"
#include "registers/contracts/view/ContractsCaptionIds.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/services/view/ServicesCaptionIds.h"
#include "registers/sites/view/SitesCaptionIds.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockCommandIds.h"
#include "stock/view/StockTemplateIds.h"

#include <QItemSelectionModel>
#include <algorithm>

namespace {

using namespace Qt::StringLiterals;

// The kinds of document made from plans.
constexpr int kPlanDocumentReceipt = 0;
constexpr int kPlanDocumentIssue = 1;
// These values reach the document command class as m_nExportMode, so they must stay as that class
// expects them; they do not run on without a gap, and 2 is not used here.
constexpr int kPlanDocumentTransfer = 3;

// The columns that both lists share are declared once, so a change of width or caption here shows
// in both. The arrays below copy these declarations and set their order.
constexpr CZyrColumnDecl kPlanTyp = {.column = "varTyp", .captionId = kCapTypPlanu, .width = 80, .computed = true};
constexpr CZyrColumnDecl kPlanIde = {.column = "IdeEvidPlan", .captionId = kCapIdeEvidPlan, .width = 90};
constexpr CZyrColumnDecl kPlanDat = {.column = "DatEvidPlan", .captionId = kCapDatPlanu, .width = 120};
// This name belongs to the joined node table, not to the plan, so the column depends on the lookup
// that AcceptPlans adds and marks as used.
constexpr CZyrColumnDecl kPlanUzel = {.column = "Uzle.NazUzlu", .captionId = kCapGidUzluPlan, .width = 200};
constexpr CZyrColumnDecl kPlanZasl = {
    .column = "JeZasl", .captionId = kCapJeZaslPlan, .align = kColumnCentre, .width = 60};
constexpr CZyrColumnDecl kPlanIdeZdr = {.column = "IdeAnZdroje", .captionId = kCapIdeAnZdroje, .width = 110};
constexpr CZyrColumnDecl kPlanNazZdr = {.column = "NazAnZdroje", .captionId = kCapNazAnZdroje, .width = 300};
constexpr CZyrColumnDecl kPlanProstr = {.column = "NazProstr", .captionId = kCapNazProstr, .width = 300};
constexpr CZyrColumnDecl kPlanMJ = {.column = "IdeMJ", .captionId = kCapIdeMJ, .width = 30};
constexpr CZyrColumnDecl kPlanMno = {.column = "Mno", .captionId = kCapMno, .align = kColumnRight, .width = 80};
constexpr CZyrColumnDecl kPlanCena = {
    .column = "CenJednPresn", .captionId = kCapCenJednPresn, .align = kColumnRight, .width = 130};

constexpr CZyrColumnDecl kPlanCenIndex = {
    .column = "CenIndex", .captionId = kCapCenIndexSml, .align = kColumnRight, .width = 60};
constexpr CZyrColumnDecl kPlanOrgOchr = {.column = "NazOrgOchr", .captionId = kCapNazOrgOchrPlan, .width = 150};
constexpr CZyrColumnDecl kPlanOrgDokl = {.column = "NazOrgDokl", .captionId = kCapNazOrgDoklPlan, .width = 150};
constexpr CZyrColumnDecl kPlanSkup = {.column = "NazEvidInventSkup", .captionId = kCapEvidInventSkup, .width = 120};
constexpr CZyrColumnDecl kPlanSklad = {.column = "IdeEvidSkladu", .captionId = kCapEvidSklad, .width = 100};
constexpr CZyrColumnDecl kPlanKodDuvodu = {
    .column = "varKodDuvodu", .captionId = kCapKodDuvodu, .width = 90, .computed = true};
constexpr CZyrColumnDecl kPlanDuvod = {.column = "NazDuvodu", .captionId = kCapNazDuvodu, .width = 400};
constexpr CZyrColumnDecl kPlanOsoba3 = {.column = "NazOsoby3", .captionId = kCapOsobaVyhPlan, .width = 120};
constexpr CZyrColumnDecl kPlanOsoba4 = {.column = "NazOsoby4", .captionId = kCapOsobaSchvPlan, .width = 120};
constexpr CZyrColumnDecl kPlanPodpol = {.column = "Podpol", .captionId = kCapPodpolList, .width = 60};
constexpr CZyrColumnDecl kPlanPartie = {.column = "Partie", .captionId = kCapPartieList, .width = 60};
constexpr CZyrColumnDecl kPlanSarze = {.column = "Sarze", .captionId = kCapSarze, .width = 60};
constexpr CZyrColumnDecl kPlanNst = {.column = "NazNst", .captionId = kCapNazNstPlan, .width = 120};
constexpr CZyrColumnDecl kPlanTypProstr = {.column = "NazTypuProstr", .captionId = kCapTypProstr, .width = 100};
constexpr CZyrColumnDecl kPlanNd = {.column = "IdeNd", .captionId = kCapIdeNd, .width = 100};
constexpr CZyrColumnDecl kPlanNomen = {.column = "IdeNomen", .captionId = kCapNomenList, .width = 100};
constexpr CZyrColumnDecl kPlanCzCpa = {.column = "IdeCzCpa", .captionId = kCapCzCpaList, .width = 100};
constexpr CZyrColumnDecl kPlanSkp = {.column = "KodSkp", .captionId = kCapKodSkp, .width = 100};
constexpr CZyrColumnDecl kPlanJkpov = {.column = "Jkpov", .captionId = kCapJkpov, .width = 100};
constexpr CZyrColumnDecl kPlanUcel = {.column = "IdeUcelUziti", .captionId = kCapIdeUcelUziti, .width = 100};
constexpr CZyrColumnDecl kPlanSmlouva = {.column = "IdeSmlouvy", .captionId = kCapIdeSmlouvy, .width = 130};
constexpr CZyrColumnDecl kPlanOrgZdr = {.column = "NazOrgZdr", .captionId = kCapNazOrgZdrPlan, .width = 150};
constexpr CZyrColumnDecl kPlanOrgStruktZdr = {
    .column = "NazOrgStruktZdr", .captionId = kCapNazOrgStruktZdrPlan, .width = 150};
// The audit columns carry their table's name because the query also joins the node table, where a
// bare column name could be ambiguous.
constexpr CZyrColumnDecl kPlanDatUpd = {
    .column = "EvidPlan.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120};
constexpr CZyrColumnDecl kPlanOsoUpd = {
    .column = "EvidPlan.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120};

// The order in the array is the order in which the columns are added. The unit price stands last
// on purpose: DefineColumns puts the computed total straight after the head, so price and total
// end up side by side.
constexpr CZyrColumnDecl kPlanPriHead[] = {kPlanTyp,    kPlanIde,    kPlanDat, kPlanUzel, kPlanZasl, kPlanIdeZdr,
                                           kPlanNazZdr, kPlanProstr, kPlanMJ,  kPlanMno,  kPlanCena};
// Same sequence as the receipt head, with two more flag columns after JeZasl. The price must stay
// last here too, for the total that follows.
constexpr CZyrColumnDecl kPlanVydHead[] = {
    kPlanTyp,
    kPlanIde,
    kPlanDat,
    kPlanUzel,
    kPlanZasl,
    {.column = "JeBortek", .captionId = kCapJeBortekPlan, .align = kColumnCentre, .width = 60},
    {.column = "JeAutZasl", .captionId = kCapJeAutZaslPlan, .align = kColumnCentre, .width = 70},
    kPlanIdeZdr,
    kPlanNazZdr,
    kPlanProstr,
    kPlanMJ,
    kPlanMno,
    kPlanCena};

// Continues after the total. NazOsoby1 and NazFunkce1 are written out in place because their
// captions differ between the kinds, though the database columns are the same.
constexpr CZyrColumnDecl kPlanPriTail[] = {kPlanCenIndex,
                                           kPlanOrgOchr,
                                           kPlanOrgDokl,
                                           kPlanSkup,
                                           kPlanSklad,
                                           kPlanKodDuvodu,
                                           kPlanDuvod,
                                           {.column = "NazOsoby1", .captionId = kCapOsobaPrij, .width = 120},
                                           {.column = "NazFunkce1", .captionId = kCapFunkcePrij, .width = 120},
                                           kPlanOsoba3,
                                           kPlanOsoba4,
                                           kPlanPodpol,
                                           kPlanPartie,
                                           kPlanSarze};
// Differs from the receipt tail by the two stock event columns before the reason, by the captions
// of the first person and his function, and by the three closing columns with the request and the
// decision.
constexpr CZyrColumnDecl kPlanVydTail[] = {kPlanCenIndex,
                                           kPlanOrgOchr,
                                           kPlanOrgDokl,
                                           kPlanSkup,
                                           kPlanSklad,
                                           {.column = "IdeEvidUdal", .captionId = kCapIdeEvidUdal, .width = 120},
                                           {.column = "NazEvidUdal", .captionId = kCapNazEvidUdal, .width = 180},
                                           kPlanKodDuvodu,
                                           kPlanDuvod,
                                           {.column = "NazOsoby1", .captionId = kCapOsobaVyd, .width = 120},
                                           {.column = "NazFunkce1", .captionId = kCapFunkceVyd, .width = 120},
                                           kPlanOsoba3,
                                           kPlanOsoba4,
                                           kPlanPodpol,
                                           kPlanPartie,
                                           kPlanSarze,
                                           {.column = "IdePoz", .captionId = kCapIdePozPlan, .width = 120},
                                           {.column = "IdeRozh", .captionId = kCapIdeRozhPlan, .width = 120},
                                           {.column = "DatRozh", .captionId = kCapDatRozhPlan, .width = 120}};
// From the sent file's name to the audit columns, both kinds alike.
constexpr CZyrColumnDecl kPlanCommonTail[] = {kPlanNst,          kPlanTypProstr, kPlanNd,    kPlanNomen,   kPlanCzCpa,
                                              kPlanSkp,          kPlanJkpov,     kPlanUcel,  kPlanSmlouva, kPlanOrgZdr,
                                              kPlanOrgStruktZdr, kPlanDatUpd,    kPlanOsoUpd};

// The record ties the list to its kind by pointers: recordsetClass is a function to be called for
// the class, while getter and setter are CQelParam members that need an object to be called on.
// All of them must belong to the same kind, or a key remembered in one list would be looked up
// among the plans of the other.
const SEvidPlanListKind kPlanPri = {.head = kPlanPriHead,
                                    .tail = kPlanPriTail,
                                    .detailTemplate = kTplEvidPlanPriForm,
                                    .newTemplate = kTplEvidPlanPriFormAdd,
                                    .report = kRptEvidPlanPriReport,
                                    .copiedMessage = kStrPlanPriCopied,
                                    .notCopiedMessage = kStrPlanPriNotCopied,
                                    .recordsetClass = &ZyrRecordsetClassOf<CRsEvidPlanPri>,
                                    .getter = &CQelParam::GetMemoryPlanPri,
                                    .setter = &CQelParam::SetMemoryPlanPri};
// The issue counterpart has a memory slot of its own, so remembering an issue plan leaves the
// remembered receipt plan as it was.
const SEvidPlanListKind kPlanVyd = {.head = kPlanVydHead,
                                    .tail = kPlanVydTail,
                                    .detailTemplate = kTplEvidPlanVydForm,
                                    .newTemplate = kTplEvidPlanVydFormAdd,
                                    .report = kRptEvidPlanVydReport,
                                    .copiedMessage = kStrPlanVydCopied,
                                    .notCopiedMessage = kStrPlanVydNotCopied,
                                    .recordsetClass = &ZyrRecordsetClassOf<CRsEvidPlanVyd>,
                                    .getter = &CQelParam::GetMemoryPlanVyd,
                                    .setter = &CQelParam::SetMemoryPlanVyd};

// The command classes of later steps, and what they are called when not yet in the program.
constexpr char16_t kPlanSendClass[] = u"CTrEvidPlanNst";
constexpr char16_t kPlanSendCaption[] = u"Odeslání plánů";
constexpr char16_t kPlanDocumentsClass[] = u"CTrEvidPlanDokl";
constexpr char16_t kPlanDocumentsCaption[] = u"Vytvoření dokladů z plánů";

// Takes long so that both the int count of selected rows and the long result of a command fit. The
// number is written in plain digits without group separators, so 1234 gives "1234".
QString PlanCount(long n)
{
    return QString::number(n);
}

// Empty texts are no numbers: either one leaves the total empty.
const QString kPlanTotal = QStringLiteral(
    "round({fn CONVERT(NULLIF(CenJednPresn, ''), SQL_NUMERIC)} * {fn CONVERT(NULLIF(Mno, ''), SQL_NUMERIC)}, 2)");

} // namespace

CEvidPlanListBase::CEvidPlanListBase(const SEvidPlanListKind& kind) : m_kind(kind)
{
    SetDetailTemplateId(kind.detailTemplate);
    SetNewTemplateId(kind.newTemplate);
    SetReportTemplateId(kind.report);
    SetMemoryBar(true);
}

// Prepares the recordset before the list is read: base setup first, then the node join, then the
// order. It may run repeatedly on the same recordset, so each step has to bear repetition.
bool CEvidPlanListBase::AcceptPlans(CRsEvidPlan& plans)
{
    plans.Initialize();
    // A list read again keeps the one join of the target node.
    CRsUzle* nodes = plans.FindLookupOfClass<CRsUzle>();
    if (!nodes)
        nodes = plans.AddTextLookup(&plans.m_strGidUzlu, QStringLiteral("GidUzlu"),
                                    std::make_unique<CRsUzle>(plans.GetDatabase()));
    // Done for a lookup just added as well as for one found from an earlier reading, since the
    // plans' own Initialize has run again in between.
    nodes->Initialize();
    nodes->SetUsed();
    // The newest date comes first. Plans of the same date are grouped by type in ascending order,
    // and within one type the highest IdeEvidPlan leads.
    plans.SetSort(QStringLiteral("DatEvidPlan DESC, TypEvidPlan, IdeEvidPlan DESC"));
    return true;
}

// The order of the calls is the order of the columns: those of the base list, the head of the
// kind, the total, the tail of the kind and the tail common to both.
void CEvidPlanListBase::DefineColumns()
{
    CBaseList::DefineColumns();
    AddColumns(m_kind.head);
    // The total is worked out by the database from two text columns: a price of '250' and a
    // quantity of '4' give 1000. For an empty quantity NULLIF yields NULL, and the product is then
    // NULL instead of a failed conversion.
    AddExpressionColumn(kPlanTotal, QStringLiteral("CenCelk"), kCapCenCelk, kColumnRight, 90);
    AddColumns(m_kind.tail);
    AddColumns(kPlanCommonTail);
    // The type and the reason code are fetched as key columns under their raw names, beside the
    // computed varTyp and varKodDuvodu that the user sees. KodDuvodu is qualified with its table's
    // name because of the join.
    AddKeyColumn(QStringLiteral("TypEvidPlan"));
    AddKeyColumn(QStringLiteral("EvidPlan.KodDuvodu"));
}

// Remembers the current plan's key in the slot of its kind. Without parameters or a set key
// nothing is written, so a plan remembered earlier stays available.
void CEvidPlanListBase::StoreRecord()
{
    if (CQelParam* param = QelGetParam(); param && ZyrIsSetKey(GetCurrentKey()))
        (param->*m_kind.setter)(GetCurrentKey());
}

bool CEvidPlanListBase::CanAddFromStored()
{
    // The order matters: param is tested before the getter is called through it. A slot of zero or
    // less counts as empty, the same limit that AddFromStored uses.
    const CQelParam* param = QelGetParam();
    return CBaseList::CanAddFromStored() && CanAddNew() && param && (param->*m_kind.getter)() > 0;
}

// Copies the remembered plan in a transaction, waits until this connection can read the copy and
// then reloads the list. With nothing remembered it returns silently; after a failed copy it
// reports the failure and leaves the list as it is.
void CEvidPlanListBase::AddFromStored()
{
    const CQelParam* param = QelGetParam();
    const long remembered = param ? (param->*m_kind.getter)() : 0;
    if (remembered <= 0)
        return;
    // The plan's own messages stand in for the framework's general ones.
    CZyrTransactionCopy copy(this, m_kind.recordsetClass(), remembered);
    copy.SetMessages(0, 0);
    if (!copy.Execute()) {
        ZyrShowMessage(EZyrMessage::Error, ZyrUiString(m_kind.notCopiedMessage));
        return;
    }
    // The copy is written on the command's connection: wait until this one sees it.
    if (const long key = copy.GetNewKey(); key > 0) {
        // Opened on the database of the list's own recordset, because that is the connection the
        // reload will read through. A list without a recordset passes a null database.
        std::unique_ptr<CZyrRecordset> copied =
            m_kind.recordsetClass()->CreateObject(GetRecordset() ? GetRecordset()->GetDatabase() : nullptr);
        // Only the new row is awaited, so the joins are left out.
        copied->InitializeWithoutLookups();
        // Has to come before the reload below; otherwise the list could be read too early and
        // appear without the new plan.
        copied->OpenWaitForRows(key);
    }
    // Reached also when the copy reports no positive key: the wait is then skipped, but the
    // message and the reload still follow.
    ZyrShowMessage(EZyrMessage::Warning, ZyrUiString(m_kind.copiedMessage));
    ZyrSendCommand(this, kCmdReload);
}

// Ties the commands on the selection to the condition for deleting, and asks for at least one
// selected row. Both lists enable their send and document commands through it.
bool CEvidPlanListBase::CanRunOnSelection()
{
    return CanDelete() && GetSelectedCount() > 0;
}

std::vector<long> CEvidPlanListBase::SelectedKeys() const
{
    // Qt returns the selected rows in no promised order, so they are sorted by row number. If rows
    // 7, 2 and 5 were picked, the keys come out for 2, 5 and 7, and the command gets the plans as
    // they stand on the screen.
    QModelIndexList selected = selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<long> keys;
    for (const QModelIndex& index : selected)
        keys.push_back(GetRowKey(index.row()));
    return keys;
}

// Asks the question, then runs the named command class on the selected plans. The result is -1
// when the user declines or the command does not run, otherwise the count the command left in
// m_nProblems. Zero is therefore a valid result, and callers must test for a negative number, not
// for zero.
long CEvidPlanListBase::RunOnSelection(const char16_t* className, const char16_t* caption, const QString& question,
                                       int kind)
{
    if (!ZyrAskYes(question))
        return -1;
    CQelCommandParam request;
    request.m_pCallerView = this;
    // The meaning of this number depends on the command class: the send class is given a plan type
    // of CRsEvidPlan, the document class one of the document kinds declared above.
    request.m_nExportMode = kind;
    request.m_recordKeys = SelectedKeys();
    // The command gets a pointer to the local request and writes its count back into it, so the
    // count can be read only after this call has succeeded.
    if (!QelRunCommandClass(className, caption, &request))
        return -1;
    return request.m_nProblems;
}

// Reports the result as a question and opens the list of results if the user agrees. The frame is
// brought to this view first, so the question appears over the list it speaks of.
void CEvidPlanListBase::OfferResult(const QString& summary, int templateId)
{
    if (CZyrFrameWnd* frame = GetParentFrame())
        frame->ActivateView(this);
    // The answer is kept in a variable because the reload must happen either way: the plans have
    // just been processed, and the rows shown may be out of date.
    const bool show = ZyrAskYes(summary);
    ZyrSendCommand(this, kCmdReload);
    if (!show)
        return;
    // The current node is set to the own node before the document opens, so that the new list
    // finds it already in place. Without parameters the list opens with the node unchanged.
    if (CQelParam* param = QelGetParam())
        param->SetCurNode(param->GetOwnNode());
    OpenDocument(templateId, nullptr);
}

CEvidPlanPriList::CEvidPlanPriList() : CEvidPlanList(kPlanPri) {}

bool CEvidPlanPriList::OnCommand(int nId, qintptr argument)
{
    // Counted once before anything runs, so the question and the summary name the same number of
    // plans even if the selection changes meanwhile.
    const int n = GetSelectedCount();
    if (nId == kCmdSendReceiptPlans) {
        const long m = RunOnSelection(kPlanSendClass, kPlanSendCaption,
                                      u"Přejete si odeslat vybrané plány příjmů ("_s + PlanCount(n) + u")?"_s,
                                      int(CRsEvidPlan::kReceipt));
        // A negative result means there is nothing to report. With 3 plans selected and a result
        // of 1 the summary reads 3 plans and 1 nst; a result of 0 is reported as well.
        if (m >= 0)
            OfferResult(u"Vybrané plány příjmů ("_s + PlanCount(n) + u") byly odeslány (počet nst: "_s + PlanCount(m) +
                            u").\n\nPřejete si zobrazit přehled aktualizačních nst?"_s,
                        kTplNstUpdList);
        // True even after a refusal or a failure: the command was dealt with here and must not go
        // on to the base class.
        return true;
    }
    if (nId == kCmdReceiptsFromPlans) {
        const long d =
            RunOnSelection(kPlanDocumentsClass, kPlanDocumentsCaption,
                           u"Přejete si z vybraných plánů příjmů ("_s + PlanCount(n) + u") vytvořit příjemky?"_s,
                           kPlanDocumentReceipt);
        if (d >= 0)
            OfferResult(u"Z vybraných plánů příjmů ("_s + PlanCount(n) + u") byly vytvořeny příjemky ("_s +
                            PlanCount(d) + u").\n\nPřejete si zobrazit přehled příjmů po dokladech?"_s,
                        kTplEvidDoklPriList);
        return true;
    }
    return CEvidPlanList::OnCommand(nId, argument);
}

bool CEvidPlanPriList::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    // Only the two commands of this list are judged here; the state of all others is left to the
    // base class. An identifier newly handled in OnCommand must be added here too, or its state
    // will be decided there.
    if (cmdUI.m_nID != kCmdSendReceiptPlans && cmdUI.m_nID != kCmdReceiptsFromPlans)
        return CEvidPlanList::OnUpdateCommand(cmdUI);
    cmdUI.Enable(CanRunOnSelection());
    return true;
}

CEvidPlanVydList::CEvidPlanVydList() : CEvidPlanList(kPlanVyd) {}

// Serves both kinds of document made from issue plans. Any kind other than the transfer gets the
// wording and the result list of issue documents, while the number itself is passed on unchanged.
void CEvidPlanVydList::CreateDocuments(int kind)
{
    const int n = GetSelectedCount();
    const bool transfers = kind == kPlanDocumentTransfer;
    // One word serves both texts, because in Czech the plural is the same after "vytvořit" in the
    // question and after "byly vytvořeny" in the summary. The name of the result list needs
    // another case and is chosen separately below.
    const QString documents = transfers ? u"převodky"_s : u"výdejky"_s;
    const long d = RunOnSelection(
        kPlanDocumentsClass, kPlanDocumentsCaption,
        u"Přejete si z vybraných plánů výdejů ("_s + PlanCount(n) + u") vytvořit "_s + documents + u'?', kind);
    if (d < 0)
        return;
    OfferResult(u"Z vybraných plánů výdejů ("_s + PlanCount(n) + u") byly vytvořeny "_s + documents + u" ("_s +
                    PlanCount(d) + u").\n\nPřejete si zobrazit přehled "_s + (transfers ? u"převodů"_s : u"výdejů"_s) +
                    u" po dokladech?"_s,
                transfers ? kTplEvidDoklPodList : kTplEvidDoklVydList);
}

// Sending is written out here because its texts and result list are its own; the two document
// commands differ only in the kind and share CreateDocuments.
bool CEvidPlanVydList::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kCmdSendIssuePlans: {
        const int n = GetSelectedCount();
        const long m = RunOnSelection(kPlanSendClass, kPlanSendCaption,
                                      u"Přejete si odeslat vybrané plány výdejů ("_s + PlanCount(n) + u")?"_s,
                                      int(CRsEvidPlan::kIssue));
        if (m >= 0)
            OfferResult(u"Vybrané plány výdejů ("_s + PlanCount(n) + u") byly odeslány (počet nst: "_s + PlanCount(m) +
                            u").\n\nPřejete si zobrazit přehled aktualizačních nst?"_s,
                        kTplNstUpdList);
        return true;
    }
    case kCmdIssuesFromPlans:
        CreateDocuments(kPlanDocumentIssue);
        return true;
    case kCmdTransfersFromPlans:
        CreateDocuments(kPlanDocumentTransfer);
        return true;
    default:
        return CEvidPlanList::OnCommand(nId, argument);
    }
}

bool CEvidPlanVydList::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    switch (cmdUI.m_nID) {
    case kCmdSendIssuePlans:
    case kCmdIssuesFromPlans:
        cmdUI.Enable(CanRunOnSelection());
        return true;
    case kCmdTransfersFromPlans:
        // Transfers need one condition more than issues: they stay disabled when the role of the
        // node has m_bQmtNode set, whatever is selected.
        cmdUI.Enable(CanRunOnSelection() && !GetNodeRole().m_bQmtNode);
        return true;
    default:
        return CEvidPlanList::OnUpdateCommand(cmdUI);
    }
}
