/*
 * Turns the chosen plan rows into receipts, issues or transfers. Exec goes through the plans in
 * three passes: it first reads them and groups those with an identical header, then writes a
 * document for each group with its items, and last deletes the plans that are not to stay.
 * DoPrepare has work only for a transfer, where it leaves the target store, group and custodian
 * flags in members that the grouping and the header writing use. The recordsets made in
 * OpenRecordsets are shared by these steps and must exist before Exec; m_pPlan is moved from plan
 * to plan, so its fields hold only until the next read.
 */
#include "stock/operations/view/TrEvidPlanDokl.h"

#include "codelists/RsCzCpa.h"
#include "codelists/RsMJ.h"
#include "codelists/RsNd.h"
#include "codelists/RsNomen.h"
#include "codelists/RsSkp.h"
#include "codelists/RsUcelUziti.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrProgress.h"
#include "framework/util/TextHelpers.h"
#include "measures/RsUdal.h"
#include "product/core/KodEnums.h"
#include "product/core/QelParam.h"
#include "product/core/RsTypy.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/processors/RsZpr.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/operations/RsEvidDoklPolVaz.h"
#include "stock/operations/TrEvidVydToPriPol.h"
#include "stock/operations/view/EvidPlanprePage.h"
#include "stock/plans/RsEvidPlan.h"
#include "stock/view/StockCaptionIds.h"

#include <utility>

namespace {

using namespace Qt::StringLiterals;

// The texts of one document kind.
struct SKindTexts
{
    // The kind is the key for the search in KindTexts. The word stands in the accusative, as it
    // ends sentences such as "nelze vytvořit příjemku.".
    long kind;
    int captionId;
    const char16_t* word;
    const char16_t* preparing;
    const char16_t* creating;
};

constexpr SKindTexts kKinds[] = {
    {CRsEvidDokl::kReceipt, kStrPrijemkyZPlanu, u"příjemku", u"Příprava nových příjemek ... ",
     u"Vytváření příjemek ... "},
    {CRsEvidDokl::kIssue, kStrVydejkyZPlanu, u"výdejku", u"Příprava nových výdejek ... ", u"Vytváření výdejek ... "},
    {CRsEvidDokl::kTransfer, kStrPrevodkyZPlanu, u"převodku", u"Příprava nových převodek ... ",
     u"Vytváření převodek ... "},
};

// Null for a kind outside the table; Exec refuses such a kind, while KindWord just returns an
// empty text.
const SKindTexts* KindTexts(long kind)
{
    for (const SKindTexts& texts : kKinds)
        if (texts.kind == kind)
            return &texts;
    return nullptr;
}

// The built-in root of the means types and the contract types a plan's reason gives.
const QString kMeansTypesRoot = u"5C37F183-C02A-4585-89A5-9CF98C552ABB"_s;
const QString kPurchaseContract = u"36887AE8-DCE5-4698-A6DD-65A14A0774C5"_s;
const QString kTransferRecord = u"75B88B9E-75BA-4E02-8623-E7EE515D3122"_s;

bool IsSet(long key)
{
    return key != 0 && key != kPseudoNullLong;
}

// The text of the row chosen by its key; nothing chosen leaves it empty. False when the table cannot be read.
template <class Rows> bool ReadChosen(long key, QString Rows::*column, QString& text)
{
    // With no key, or with a key whose row is gone, the text stays as it was and the result is
    // still true; false means only that the table could not be opened.
    if (!IsSet(key))
        return true;
    Rows rows;
    rows.InitializeWithoutLookups();
    rows.SetKeyFilter(key);
    if (!rows.Open())
        return false;
    if (!rows.IsEOF())
        text = rows.*column;
    return true;
}

bool AskWithPage(CTrEvidPlanDokl::STransferTarget& target, QObject* callingWindow)
{
    CEvidPlanprePage page;
    if (!CEvidPlanprePage::RunInSheet(page, callingWindow))
        return false;
    page.TakeTarget(target);
    return true;
}

std::unique_ptr<CZyrProgressCallback> OpenProgressWindow(const QString& caption, QObject* parent)
{
    return CZyrProgressStatus::Open(caption, parent);
}

// Saves the new or edited row; a refused save ends the run.
void SaveRow(CZyrRecordset& rows, const QString& table)
{
    // Both conditions must hold: an update that reports success without a written row counts as
    // refused too.
    if (!rows.Update() || !rows.IsRowWritten())
        ZyrThrowDbError(u"Záznam tabulky '"_s + ZyrTableCaption(table) + u"' se nepodařilo uložit !"_s);
}

// The own node's rows whose column holds the text.
QString OwnRows(const QString& nodeColumn, long node, const QString& column, const QString& text)
{
    // With node 3, column "IdeSmlouvy" and text "S-1" this selects the contract S-1 of node 3
    // only. Callers whose recordset joins lookups pass names qualified by the table, such as
    // "AnZdroje.nUzlu", to keep the columns unambiguous.
    return SqlKeyTerm(nodeColumn, QLatin1StringView(" = "), node) + u" AND "_s + column + u" = "_s +
           SqlTextLiteral(text);
}

} // namespace

CTrEvidPlanDokl::CTrEvidPlanDokl(QObject* listWindow, long kind, std::vector<long> planKeys, Ask ask)
    : CZyrTransaction(listWindow), m_nKind(kind), m_planKeys(std::move(planKeys)),
      m_ask(ask ? std::move(ask) : Ask(&AskWithPage)), m_progressFactory(&OpenProgressWindow)
{
}

CTrEvidPlanDokl::~CTrEvidPlanDokl() = default;

long CTrEvidPlanDokl::OwnNode() const
{
    // Without parameters the node is 0, and the filters built from it then look for rows of node
    // 0.
    CQelParam* param = QelGetParam();
    return param ? param->GetOwnNode() : 0;
}

QString CTrEvidPlanDokl::KindWord() const
{
    const SKindTexts* texts = KindTexts(m_nKind);
    return texts ? QString::fromUtf16(texts->word) : QString();
}

bool CTrEvidPlanDokl::DoPrepare()
{
    // Receipts and issues take everything from the plan, so there is nothing to ask.
    if (m_nKind != CRsEvidDokl::kTransfer)
        return true;
    STransferTarget target;
    if (!m_ask(target, GetCallingWindow()))
        return false;
    // One of the two is enough; the side left open keeps the value of each plan.
    if (!IsSet(target.m_nEvidInventSkup) && !IsSet(target.m_nEvidSkladu))
        ZyrThrowDbError(u"Nebyla vybráno, buď na kterou inv. skupinu ma jít převod, nebo na který evidenční sklad ma "
                        "jít převod!"_s);
    // The keys are turned into names here, because documents are grouped by the texts of their
    // headers and the plans hold texts as well.
    if (!ReadChosen<CRsEvidInventSkup>(target.m_nEvidInventSkup, &CRsEvidInventSkup::m_strNazEvidInventSkup,
                                       m_strTargetGroup) ||
        !ReadChosen<CRsEvidSklady>(target.m_nEvidSkladu, &CRsEvidSklady::m_strIdeEvidSkladu, m_strTargetStore))
        return false;
    if (target.m_strJeOchr1 == "N"_L1 && target.m_strJeOchr2 == "N"_L1)
        ZyrThrowDbError(u"Nebylo vybráno, zda ochraňovatel předává nebo přebírá!"_s);
    // Stored only after the checks, so a refused choice does not reach the flags that CreateDokl
    // writes.
    m_target = target;
    return true;
}

bool CTrEvidPlanDokl::OpenRecordsets(CZyrDatabase* database)
{
    m_pPlan = std::make_unique<CRsEvidPlan>(database);
    m_pPlan->InitializeWithoutLookups();

    m_pDokl = std::make_unique<CRsEvidDokl>(database);
    CRsEvidDokl& document = *m_pDokl;
    document.Initialize();
    // These are the lookups whose texts CreateDokl fills in. One that is not marked as used falls
    // to RemoveUnusedLookups, so a new text written there needs its lookup added here.
    for (CZyrRecordset* lookup :
         {static_cast<CZyrRecordset*>(document.m_pEvidSklady.get()),
          static_cast<CZyrRecordset*>(document.m_pEvidSklady2.get()),
          static_cast<CZyrRecordset*>(document.m_pEvidInventSkup.get()),
          static_cast<CZyrRecordset*>(document.m_pEvidInventSkup2.get()),
          static_cast<CZyrRecordset*>(document.m_pUdal.get()), static_cast<CZyrRecordset*>(document.m_pSmlouvy.get())})
        lookup->SetUsed();
    document.RemoveUnusedLookups();
    document.SetKind(m_nKind);
    // The documents are only added, never searched, through this recordset, so no existing row has
    // to be read.
    document.SetEmptyFilter();

    m_pDoklPol = std::make_unique<CRsEvidDoklPol>(database);
    m_pDoklPol->InitializeWithoutLookups();
    m_pDoklPol->SetEmptyFilter();

    m_pAnZdroje = std::make_unique<CRsAnZdroje>(database);
    CRsAnZdroje& resource = *m_pAnZdroje;
    resource.Initialize();
    resource.SetKindProstr();
    // The marked lookups match the texts that FillAnZdroje writes, including the organisation
    // nested under the unit; keep the two in step.
    resource.m_pEvidSklady->SetUsed();
    resource.m_pEvidInventSkup->SetUsed();
    resource.m_pSmlouvy->SetUsed();
    resource.m_pUcelUziti->SetUsed();
    resource.m_pOrgZpr->SetUsed();
    resource.m_pOrg->SetUsed();
    resource.m_pOrgStrukt->SetUsed();
    resource.m_pOrgStrukt->m_pOrg->SetUsed();
    // A unit named without its parent hangs under its organisation's root unit.
    resource.m_pOrgStrukt->SetAutoRootUnit(true);
    resource.RemoveUnusedLookups();
    resource.SetEmptyFilter();
    // Nothing is open yet. ReadPlan opens the plan, Exec the documents and their items after the
    // first pass, and FindOrCreateAnZdroje the accounting items when the first one has to be made.
    return true;
}

void CTrEvidPlanDokl::CloseRecordsets()
{
    m_pAnZdroje.reset();
    m_pDoklPol.reset();
    m_pDokl.reset();
    m_pPlan.reset();
    // The progress window goes together with the recordsets, so CheckCancel must not be called
    // after this.
    m_progress.reset();
}

bool CTrEvidPlanDokl::ReadPlan(long key)
{
    // True means only that the query ran. A plan deleted in the meantime shows as IsEOF, which the
    // callers test themselves.
    m_pPlan->SetKeyFilter(key);
    return m_pPlan->Open();
}

// Called once for each plan in the reading and deleting passes and once for each item written, so
// it needs m_progress to be set. A cancel ends the run with an error and does not keep a partial
// result.
void CTrEvidPlanDokl::CheckCancel()
{
    if (m_progress->TakeCancel())
        ZyrThrowDbError(u"Předčasné ukončení uživatelem !"_s);
    m_progress->StepIt();
}

bool CTrEvidPlanDokl::Exec()
{
    const int n = int(m_planKeys.size());
    if (n == 0)
        ZyrThrowDbError(u"Pro vytvoření dokladů nebyla vybrána žádná položka plánu!"_s);
    const SKindTexts* texts = KindTexts(m_nKind);
    if (!texts)
        ZyrThrowDbError(u"Chybný typ dokladu!"_s);
    m_progress = m_progressFactory(ZyrUiString(texts->captionId), GetCallingWindow());
    if (!m_progress)
        return false;
    // For 4 plans the range is 12: 4 steps for reading, 4 for writing items and 4 for the
    // deletion.
    m_progress->SetRange(0, 3 * n);
    m_progress->SetStep(1);
    m_progress->SetText(QString::fromUtf16(texts->preparing));

    {
        // The organisation of the node's first processor row is the fallback owner for accounting
        // items made later; CreateDokl starts from it for each document.
        CRsZpr processors(GetDatabase());
        processors.Initialize();
        processors.m_pOrg->SetUsed();
        processors.RemoveUnusedLookups();
        processors.SetFilter(SqlKeyTerm(u"Zpr.nUzlu"_s, QLatin1StringView(" = "), OwnNode()));
        processors.OpenOrThrow();
        if (!processors.IsEOF() && processors.m_pOrg)
            m_strProcessorOrg = processors.m_pOrg->m_strNazOrg;
    }

    // Dropped first, so that groups of an earlier run are not written again.
    m_documents.clear();
    for (const long key : m_planKeys) {
        if (!ReadPlan(key))
            return false;
        if (!m_pPlan->IsEOF())
            CollectPlanRow(*m_pPlan);
        CheckCancel();
    }

    m_progress->SetText(QString::fromUtf16(texts->creating));
    // Opened only after all plans have been read and checked: a plan that cannot be used stops the
    // run before any document is written.
    if (!m_pDokl->Open() || !m_pDoklPol->Open())
        return false;
    // Both loops run from the end, so documents and items are written in the reverse of the order
    // in which they were collected.
    for (auto document = m_documents.rbegin(); document != m_documents.rend(); ++document) {
        CreateDokl(*document);
        for (auto item = document->m_items.rbegin(); item != document->m_items.rend(); ++item) {
            CreateDoklPol(*document, *item);
            CheckCancel();
        }
    }

    m_progress->SetText(u"Odstraňování plánu ..."_s);
    // The deletion comes last because CreateDoklPol reads each plan again by its key while writing
    // the items.
    for (const long key : m_planKeys) {
        if (!ReadPlan(key))
            return false;
        // Local plans stay unless they came from the central register.
        if (!m_pPlan->IsEOF() &&
            (m_pPlan->m_nTypEvidPlan == CTypEvidPlan::kCentral ||
             (m_pPlan->m_nTypEvidPlan == CTypEvidPlan::kLocal && m_pPlan->m_strJeBortek == "A"_L1)))
            m_pPlan->Delete();
        CheckCancel();
    }
    return true;
}

void CTrEvidPlanDokl::CollectPlanRow(CRsEvidPlan& plan)
{
    // m_strCenJednProd is preferred and m_strCenJednPresn stands in when it is empty: with "" and
    // "12.50" the item gets "12.50". If both are empty, ResolveAnZdroje may still supply a price.
    SPlanDoklPol item{.m_nEvidPlan = plan.m_nEvidPlan,
                      .m_strCena = plan.m_strCenJednProd.isEmpty() ? plan.m_strCenJednPresn : plan.m_strCenJednProd,
                      .m_strIdeEvidPlan = plan.m_strIdeEvidPlan,
                      .m_strIdeAnZdroje = plan.m_strIdeAnZdroje};
    // Must run before the header is built, since it fills an empty store, group or contract of the
    // plan from the accounting item. Otherwise a plan that names its store and one that leaves it
    // blank would go to different documents.
    ResolveAnZdroje(plan, item);

    SPlanDokl document;
    document.m_nKodDuvodu = plan.m_nKodDuvodu;
    // The positions must follow the index constants such as kIdeEvidSkladu2, by which the header
    // is read later. The two empty texts hold the places of the target store and group, filled
    // below for a transfer only.
    document.m_header = {plan.m_strIdeRozh,
                         plan.m_strIdePoz,
                         plan.m_strIdeSmlouvy,
                         plan.m_strIdeEvidSkladu,
                         QString(),
                         plan.m_strNazEvidInventSkup,
                         QString(),
                         plan.m_strNazOrgOchr,
                         plan.m_strNazOrgDokl,
                         plan.m_strIdeEvidUdal,
                         plan.m_nKodDuvodu == kPseudoNullLong ? QString() : QString::number(plan.m_nKodDuvodu),
                         plan.m_strNazDuvodu,
                         plan.m_strNazOsoby1,
                         plan.m_strNazFunkce1,
                         plan.m_strNazOsoby3,
                         plan.m_strNazOsoby4,
                         plan.m_strNazEvidUdal};
    if (m_nKind == CRsEvidDokl::kTransfer) {
        QString& store = document.m_header[kIdeEvidSkladu2];
        QString& group = document.m_header[kNazEvidInventSkup2];
        // A target not chosen falls back to the plan's own value. A plan in store S1 and group G1
        // with only store S2 chosen goes to S2 and G1.
        store = m_strTargetStore.isEmpty() ? plan.m_strIdeEvidSkladu : m_strTargetStore;
        group = m_strTargetGroup.isEmpty() ? plan.m_strNazEvidInventSkup : m_strTargetGroup;
        // A transfer has to change the store or the group. From S1 and G1 to S1 and G1 is refused,
        // while a side whose store or group is still unknown is let through.
        if (!store.isEmpty() && !group.isEmpty() && store == plan.m_strIdeEvidSkladu &&
            group == plan.m_strNazEvidInventSkup)
            ZyrThrowDbError(u"U plánu '"_s + ZyrQuotedValue(plan.m_strIdeEvidPlan) +
                            u"' se nemění ani evidenční sklad ani inv. skupina!"_s);
    }

    // A plan joins an existing document only when all header texts are equal; one different person
    // or reason name is enough for a separate document.
    for (auto group = m_documents.rbegin(); group != m_documents.rend(); ++group) {
        if (group->m_header != document.m_header)
            continue;
        // One accounting item may appear only once in a document. Plans without an identifier are
        // exempt, because each of them gets an accounting item of its own later.
        for (const SPlanDoklPol& other : group->m_items)
            if (!other.m_strIdeAnZdroje.isEmpty() && other.m_strIdeAnZdroje == item.m_strIdeAnZdroje)
                ZyrThrowDbError(u"Zdroj '"_s + ZyrQuotedValue(item.m_strIdeAnZdroje) + u"' podle plánu '"_s +
                                ZyrQuotedValue(other.m_strIdeEvidPlan) + u"' a podle plánu '"_s +
                                ZyrQuotedValue(item.m_strIdeEvidPlan) + u"' nesmí být ve stejném dokladu!"_s);
        group->m_items.push_back(item);
        return;
    }
    document.m_items.push_back(item);
    m_documents.push_back(std::move(document));
}

// Finds the accounting item a plan names, checks it against the plan and completes the plan's
// empty fields from it. The changes to the plan live only in the open recordset and are not saved;
// CollectPlanRow picks them up for the header.
void CTrEvidPlanDokl::ResolveAnZdroje(CRsEvidPlan& plan, SPlanDoklPol& item)
{
    const QString& plannedName = plan.m_strIdeEvidPlan;
    const QString& identifier = plan.m_strIdeAnZdroje;
    if (identifier.isEmpty()) {
        // A receipt may bring in something new: the item then goes on without an accounting item,
        // and CreateDoklPol makes one. An issue or a transfer needs material that already exists.
        if (m_nKind == CRsEvidDokl::kReceipt)
            return;
        ZyrThrowDbError(u"Na plánu '"_s + plannedName +
                        u"' není uveden identifikátor zdroje věcného prostředku.\n\nPro plán proto nelze vytvořit "_s +
                        KindWord() + u'.');
    }
    CRsAnZdroje resource(GetDatabase());
    resource.Initialize();
    resource.SetKindProstr();
    resource.m_pEvidSklady->SetUsed();
    resource.m_pEvidInventSkup->SetUsed();
    resource.m_pSmlouvy->SetUsed();
    resource.RemoveUnusedLookups();
    resource.SetFilter(OwnRows(u"AnZdroje.nUzlu"_s, OwnNode(), u"AnZdroje.IdeAnZdroje"_s, identifier));
    resource.OpenOrThrow();
    if (resource.IsEOF())
        ZyrThrowDbError(u"Na plánu '"_s + plannedName + u"' je požadován zdroj '"_s + identifier +
                        u"'.\n\nTento zdroj neexistuje!\n\nZ plánu proto nelze vytvořit "_s + KindWord() + u'.');

    CQelParam* param = QelGetParam();
    const bool qmt = param && param->IsQmtNode(OwnNode());
    const QString contract = resource.m_pSmlouvy ? resource.m_pSmlouvy->m_strIdeSmlouvy : QString();
    // The accounting item's contract is borrowed only on a QMT node or for a receipt, and only
    // when the plan names none. CreateDokl writes contracts under the same condition.
    if ((qmt || m_nKind == CRsEvidDokl::kReceipt) && !contract.isEmpty() && plan.m_strIdeSmlouvy.isEmpty())
        plan.m_strIdeSmlouvy = contract;

    const QString prefix = u"Na plánu '"_s + plannedName + u"' je pro zdroj '"_s + identifier + u"' "_s;
    const QString missing = u"Pro plán '"_s + plannedName + u"' není u zdroje '"_s + identifier + u"' "_s;
    const QString store = resource.m_pEvidSklady ? resource.m_pEvidSklady->m_strIdeEvidSkladu : QString();
    // The accounting item must have both the key and a readable identifier of its store, as the
    // document is filled by identifier.
    if (!IsSet(resource.m_nEvidSkladu) || store.isEmpty())
        ZyrThrowDbError(missing + u"uveden evidenční sklad!"_s);
    // The plan may leave the store open but may not contradict it: with the item in S1, an empty
    // plan takes S1 and a plan saying S2 is refused. The group below follows the same rule.
    if (!plan.m_strIdeEvidSkladu.isEmpty() && plan.m_strIdeEvidSkladu != store)
        ZyrThrowDbError(prefix + u"jiný evidenční sklad ("_s + plan.m_strIdeEvidSkladu +
                        u") než ve zdroji prostředků ("_s + store + u")!"_s);
    if (plan.m_strIdeEvidSkladu.isEmpty())
        plan.m_strIdeEvidSkladu = store;

    // The lookup is held under a more general type; a failed cast gives an empty name and is
    // treated like a missing group.
    const auto* groupRow = dynamic_cast<const CRsEvidInventSkup*>(resource.m_pEvidInventSkup.get());
    const QString group = groupRow ? groupRow->m_strNazEvidInventSkup : QString();
    if (!IsSet(resource.m_nEvidInventSkup) || group.isEmpty())
        ZyrThrowDbError(missing + u"uvedena inventurní skupina!"_s);
    if (!plan.m_strNazEvidInventSkup.isEmpty() && plan.m_strNazEvidInventSkup != group)
        ZyrThrowDbError(prefix + u"jiná inventurní skupina ("_s + plan.m_strNazEvidInventSkup +
                        u") než ve zdroji prostředků ("_s + group + u")!"_s);
    if (plan.m_strNazEvidInventSkup.isEmpty())
        plan.m_strNazEvidInventSkup = group;

    item.m_nAnZdroje = resource.m_nAnZdroje;
    // The plan's own price goes first; the accounting item's only fills a plan without one.
    if (item.m_strCena.isEmpty())
        item.m_strCena = resource.m_strCenJednPresn;
}

// Writes the header of one group and stores the document's key and the target store and group keys
// back into the group. CreateDoklPol needs them, so it can run only after this.
void CTrEvidPlanDokl::CreateDokl(SPlanDokl& group)
{
    const auto& header = group.m_header;
    const long node = OwnNode();
    CRsEvidDokl& document = *m_pDokl;
    document.AddNew();
    document.m_nKodEvidDokl = m_nKind;
    // A receipt has direction 1, an issue and a transfer 0; CreateDoklPol reads the value back for
    // its items.
    document.SetZnam(m_nKind == CRsEvidDokl::kReceipt ? 1 : 0);
    // Not posted, as the form saves a new document.
    document.SetText(document.m_strJeStavAkt, QStringLiteral("N"));
    // The lookups get identifying texts here, not keys; the keys are settled when the row is
    // saved.
    document.m_pEvidSklady->m_strIdeEvidSkladu = header[kIdeEvidSkladu];
    document.m_pEvidSklady2->m_strIdeEvidSkladu = header[kIdeEvidSkladu2];
    static_cast<CRsEvidInventSkup&>(*document.m_pEvidInventSkup).m_strNazEvidInventSkup = header[kNazEvidInventSkup];
    static_cast<CRsEvidInventSkup&>(*document.m_pEvidInventSkup2).m_strNazEvidInventSkup = header[kNazEvidInventSkup2];
    const bool transfer = m_nKind == CRsEvidDokl::kTransfer;
    // Only a transfer has custodian flags; the other kinds get empty ones.
    document.SetText(document.m_strJeOchr1, transfer ? m_target.m_strJeOchr1 : QString());
    document.SetText(document.m_strJeOchr2, transfer ? m_target.m_strJeOchr2 : QString());

    // Accounting items made for the document belong to the organisation of its store's building.
    m_strNewResourceOrg = m_strProcessorOrg;
    // The key pointer also tells the sides apart. The source store is read with null and may set
    // the organisation for new accounting items; the target store is read with a pointer and only
    // delivers its key. Both fill in the place abbreviation, and a store that is not found changes
    // nothing.
    const auto readStore = [&](const QString& identifier, QString& place, long* key) {
        if (identifier.isEmpty())
            return;
        CRsEvidSklady store(GetDatabase());
        store.Initialize();
        store.m_pBudovy->SetUsed();
        store.m_pBudovy->m_pOrg->SetUsed();
        store.RemoveUnusedLookups();
        store.SetFilter(OwnRows(u"EvidSklady.nUzlu"_s, node, u"EvidSklady.IdeEvidSkladu"_s, identifier));
        store.OpenOrThrow();
        if (store.IsEOF())
            return;
        CRsBudovyOrg* building = store.m_pBudovy;
        document.SetText(place, building ? building->m_strZkrBudovy : QString());
        if (key)
            *key = store.m_nEvidSkladu;
        else if (building && building->m_pOrg && !building->m_pOrg->m_strNazOrg.isEmpty())
            m_strNewResourceOrg = building->m_pOrg->m_strNazOrg;
    };
    readStore(header[kIdeEvidSkladu], document.m_strZkrMista, nullptr);
    readStore(header[kIdeEvidSkladu2], document.m_strZkrMista2, &group.m_nEvidSkladu2);
    // The key of the target group is looked up by name, because the counter item of a transfer is
    // requested by key.
    if (!header[kNazEvidInventSkup2].isEmpty()) {
        CRsEvidInventSkup target(GetDatabase());
        target.InitializeWithoutLookups();
        target.SetFilter(OwnRows(u"nUzlu"_s, node, u"NazEvidInventSkup"_s, header[kNazEvidInventSkup2]));
        target.OpenOrThrow();
        if (!target.IsEOF())
            group.m_nEvidInventSkup2 = target.m_nEvidInventSkup;
    }

    // The name goes into the document even when no such organisation is registered; the address
    // and the two identification numbers are added only when it is found.
    const auto party = [&](int side, const QString& name) {
        document.SetText(side == 1 ? document.m_strNazOrg1 : document.m_strNazOrg2, name);
        if (name.isEmpty())
            return;
        CRsOrg org(GetDatabase());
        org.Initialize();
        org.m_pAdresy->SetUsed();
        org.RemoveUnusedLookups();
        org.SetFilter(OwnRows(u"Org.nUzlu"_s, node, u"Org.NazOrg"_s, name));
        org.OpenOrThrow();
        if (org.IsEOF())
            return;
        document.SetPartyAddress(side, org.m_pAdresy);
        document.SetText(side == 1 ? document.m_strIco1 : document.m_strIco2, org.m_strIco);
        document.SetText(side == 1 ? document.m_strDic1 : document.m_strDic2, org.m_strDic);
    };
    party(1, header[kNazOrgOchr]);
    party(2, header[kNazOrgDokl]);

    document.m_nKodDuvodu = group.m_nKodDuvodu;
    document.SetText(document.m_strNazDuvodu, header[kNazDuvodu]);
    document.SetText(document.m_strNazOsoby1, header[kNazOsoby1]);
    document.SetText(document.m_strNazFunkce1, header[kNazFunkce1]);
    document.SetText(document.m_strNazOsoby3, header[kNazOsoby3]);
    document.SetText(document.m_strNazOsoby4, header[kNazOsoby4]);

    const QString& eventId = header[kIdeEvidUdal];
    bool eventNeedsName = false;
    const auto readEvent = [&](CRsUdal& event) {
        event.InitializeWithoutLookups();
        event.SetFilter(OwnRows(u"nUzlu"_s, node, u"IdeEvidUdal"_s, eventId));
        event.OpenOrThrow();
    };
    if (!eventId.isEmpty()) {
        document.m_pUdal->m_strIdeEvidUdal = eventId;
        CRsUdal event(GetDatabase());
        readEvent(event);
        // Found out before the save, since the save may create the event. A registered event that
        // already has a name keeps it.
        eventNeedsName = event.IsEOF() || event.m_strNazEvidUdal.isEmpty();
    }

    CQelParam* param = QelGetParam();
    // The contract is written only on a QMT node or for a receipt; elsewhere the plan's contract
    // still separates the groups but does not reach the document.
    const bool contracts = (param && param->IsQmtNode(node)) || m_nKind == CRsEvidDokl::kReceipt;
    const QString& contractId = header[kIdeSmlouvy];
    bool contractExisted = false;
    const auto readContract = [&](CRsSmlouvy& contract) {
        contract.InitializeWithoutLookups();
        contract.SetFilter(OwnRows(u"nUzlu"_s, node, u"IdeSmlouvy"_s, contractId));
        contract.OpenOrThrow();
    };
    if (contracts && !contractId.isEmpty()) {
        document.m_pSmlouvy->m_strIdeSmlouvy = contractId;
        CRsSmlouvy contract(GetDatabase());
        readContract(contract);
        // Remembered before the save: once the save has added the contract, a new one could no
        // longer be told from an old one.
        contractExisted = !contract.IsEOF();
    }

    SaveRow(document, u"EvidDokl"_s);
    group.m_nEvidDokl = document.GetKey();

    // The save found or wrote the event and the contract: they get what the plan says of them.
    if (eventNeedsName && !header[kNazEvidUdal].isEmpty()) {
        // Read again, because the row may have come into being only with the save above.
        CRsUdal event(GetDatabase());
        readEvent(event);
        if (!event.IsEOF()) {
            event.Edit();
            event.m_strNazEvidUdal = header[kNazEvidUdal];
            SaveRow(event, u"Udal"_s);
        }
    }
    const CKodDuvodu reasons;
    // The reason codes are found by their text in the code list, so the comparison does not depend
    // on fixed numbers.
    const bool purchase = group.m_nKodDuvodu == reasons.CodeListIndexOf(u"Smlouva"_s);
    const bool record = group.m_nKodDuvodu == reasons.CodeListIndexOf(u"Zápis"_s);
    // Only a contract that was not there before the save is completed. With the reason "Zápis" it
    // gets the transfer record type, with "Smlouva" the purchase contract type; an older contract
    // keeps its name and type.
    if ((purchase || record) && !contractExisted && contracts && !contractId.isEmpty()) {
        CRsSmlouvy contract(GetDatabase());
        readContract(contract);
        if (!contract.IsEOF()) {
            contract.Edit();
            contract.m_strNazSmlouvy = header[kNazDuvodu];
            contract.m_nTypuSmlouvy = GetDatabase()->GetTypeKey(purchase ? kPurchaseContract : kTransferRecord);
            SaveRow(contract, u"Smlouvy"_s);
        }
    }
}

// Writes the item of one plan into the document CreateDokl has just saved. For a transfer it adds
// the incoming item with its own accounting item and a link between the two.
void CTrEvidPlanDokl::CreateDoklPol(const SPlanDokl& document, const SPlanDoklPol& planned)
{
    // The shared plan recordset stands on another plan by now, so the row is fetched again. A plan
    // that has disappeared since the first pass yields no item.
    m_pPlan->SetKeyFilter(planned.m_nEvidPlan);
    m_pPlan->OpenOrThrow();
    if (m_pPlan->IsEOF())
        return;
    const CRsEvidPlan& plan = *m_pPlan;
    long resource = planned.m_nAnZdroje;
    // No key means a receipt without an identifier, the one case ResolveAnZdroje lets through.
    if (!IsSet(resource)) {
        resource = FindOrCreateAnZdroje(plan);
        if (!IsSet(resource))
            ZyrThrowDbError(u"Nepodařilo se vytvořit zdroj věcného prostředku!"_s);
    }
    const long znam = m_pDokl->GetZnam();
    CRsEvidDoklPol& item = *m_pDoklPol;
    item.AddNew();
    item.m_nEvidDokl = document.m_nEvidDokl;
    item.m_nAnZdroje = resource;
    item.m_strMno = plan.m_strMno;
    // The price settled while collecting is used, not the plan's field, as it may come from the
    // accounting item.
    item.m_strCenJednProd = planned.m_strCena;
    item.m_nZnam = znam;
    item.m_strIdeEvidPlan = plan.m_strIdeEvidPlan;
    item.m_nTypEvidPlan = plan.m_nTypEvidPlan;
    const QString quantity = plan.m_strMno;
    SaveRow(item, u"EvidDoklPol"_s);
    // Taken now, because the same recordset goes on to the incoming item below and the link needs
    // both keys.
    const long outgoing = item.GetKey();
    if (m_nKind != CRsEvidDokl::kTransfer)
        return;

    // The counter transaction provides the accounting item for the receiving side, in the target
    // store and group. Its success alone is not enough: a key of 0 would leave the incoming item
    // without an accounting item, so it is refused as well.
    CTrEvidVydToPriPol counter(resource, true, document.m_nEvidSkladu2, document.m_nEvidInventSkup2, this);
    if (!counter.Execute())
        ZyrThrowDbError(u"Nepodařilo se vytvořit zdroj věcného prostředku příjmové strany převodky!"_s);
    if (counter.GetCounterKey() == 0)
        ZyrThrowDbError(u"Nepodařilo se získat zdroj věcného prostředku příjmové strany převodky!"_s);
    item.AddNew();
    item.m_nEvidDokl = document.m_nEvidDokl;
    item.m_nAnZdroje = counter.GetCounterKey();
    // The incoming item carries the same quantity as the outgoing one, with direction 1 against
    // the document's 0.
    item.m_strMno = quantity;
    item.m_nZnam = 1;
    SaveRow(item, u"EvidDoklPol"_s);

    CRsEvidDoklPolVaz link(GetDatabase());
    link.InitializeWithoutLookups();
    link.SetEmptyFilter();
    link.OpenOrThrow();
    link.AddNew();
    // The link leads from the outgoing item to the incoming one.
    link.m_nEvidDoklPolOd = outgoing;
    link.m_nEvidDoklPolDo = item.GetKey();
    SaveRow(link, u"EvidDoklPolVaz"_s);
}

// The means is reused when the own node has one of the same name and is created otherwise. The
// accounting item is new in either case, so two plans for one means give two accounting items.
long CTrEvidPlanDokl::FindOrCreateAnZdroje(const CRsEvidPlan& plan)
{
    CRsProstr means(GetDatabase());
    means.Initialize();
    for (CZyrRecordset* lookup :
         {static_cast<CZyrRecordset*>(means.m_pMJ.get()), static_cast<CZyrRecordset*>(means.m_pMJPom.get()),
          static_cast<CZyrRecordset*>(means.m_pMJMan.get()), static_cast<CZyrRecordset*>(means.m_pCzCpa.get()),
          static_cast<CZyrRecordset*>(means.m_pSkp.get()), static_cast<CZyrRecordset*>(means.m_pNd.get()),
          static_cast<CZyrRecordset*>(means.m_pNomen.get())})
        lookup->SetUsed();
    means.RemoveUnusedLookups();
    means.SetFilter(OwnRows(u"Prostr.nUzlu"_s, OwnNode(), u"Prostr.NazProstr"_s, plan.m_strNazProstr));
    means.OpenOrThrow();
    long meansKey = 0;
    if (means.IsEOF()) {
        means.AddNew();
        FillProstr(plan, means);
        SaveRow(means, u"Prostr"_s);
        meansKey = means.GetKey();
    } else {
        const QString unit = means.m_pMJ ? means.m_pMJ->m_strIdeMJ : QString();
        // A quantity planned in one unit must not be booked in another: a plan in "ks" for a means
        // kept in "kg" is refused instead of converted.
        if (plan.m_strIdeMJ != unit)
            ZyrThrowDbError(u"Měrná jednotka v plánu '"_s + ZyrQuotedValue(plan.m_strIdeMJ) + u"' je u prostředku '"_s +
                            ZyrQuotedValue(means.m_strNazProstr) + u"' jiná '"_s + unit + u"'! (Plán: '"_s +
                            ZyrQuotedValue(plan.m_strIdeEvidPlan) + u"')"_s);
        meansKey = means.m_nProstr;
    }

    // Opened for the first item that needs it and left open for the following ones.
    if (!m_pAnZdroje->IsOpen())
        m_pAnZdroje->OpenOrThrow();
    CRsAnZdroje& resource = *m_pAnZdroje;
    resource.AddNew();
    resource.m_nProstr = meansKey;
    FillAnZdroje(plan, plan.m_strNazProstr);
    SaveRow(resource, u"AnZdroje"_s);
    return resource.GetKey();
}

void CTrEvidPlanDokl::FillProstr(const CRsEvidPlan& plan, CRsProstr& means)
{
    means.m_strNazProstr = plan.m_strNazProstr;
    // An empty type is allowed and leaves the means without one. A given name must belong to a
    // type directly under the root of the means types; an unknown name is an error and adds no
    // type.
    if (!plan.m_strNazTypuProstr.isEmpty()) {
        CRsTypy types(GetDatabase());
        types.InitializeWithoutLookups();
        types.SetFilter(
            SqlKeyTerm(u"nTypuVys"_s, QLatin1StringView(" = "), GetDatabase()->GetTypeKey(kMeansTypesRoot)) +
            u" AND NazTypu = "_s + SqlTextLiteral(plan.m_strNazTypuProstr));
        types.OpenOrThrow();
        if (types.IsEOF())
            ZyrThrowDbError(u"Hodnota typu prostředku '"_s + ZyrQuotedValue(plan.m_strNazTypuProstr) +
                            u"' není přípustná! (Plán: '"_s + ZyrQuotedValue(plan.m_strIdeEvidPlan) + u"')"_s);
        means.m_nTypuProstr = types.m_nTypu;
    }
    // The units and classification codes are passed as texts of the lookups, which have to be
    // marked as used in FindOrCreateAnZdroje.
    means.m_pMJ->m_strIdeMJ = plan.m_strIdeMJ;
    means.m_pMJMan->m_strIdeMJ = plan.m_strIdeMJMan;
    means.m_pMJPom->m_strIdeMJ = plan.m_strIdeMJPom;
    means.m_pCzCpa->m_strIdeCzCpa = plan.m_strIdeCzCpa;
    means.m_pSkp->m_strKodSkp = plan.m_strKodSkp;
    means.m_pNd->m_strIdeNd = plan.m_strIdeNd;
    means.m_pNomen->m_strIdeNomen = plan.m_strIdeNomen;
    means.m_strKoefMJMan = plan.m_strKoefMJMan;
    means.m_strKoefMJPom = plan.m_strKoefMJPom;
    means.m_strJkpov = plan.m_strJkpov;
}

void CTrEvidPlanDokl::FillAnZdroje(const CRsEvidPlan& plan, const QString& meansName)
{
    CRsAnZdroje& resource = *m_pAnZdroje;
    // The identifier has to be assigned first, as the name is built from it: the means "Stůl" with
    // identifier "15" becomes "Stůl - 15".
    resource.AssignIdentifier();
    resource.m_strNazAnZdroje = meansName + u" - "_s + resource.m_strIdeAnZdroje;
    resource.m_strCenJednPresn = plan.m_strCenJednPresn;
    resource.m_nCenIndex = plan.m_nCenIndex;
    resource.m_strPodpol = plan.m_strPodpol;
    resource.m_strPartie = plan.m_strPartie;
    resource.m_strSarze = plan.m_strSarze;
    resource.m_pSmlouvy->m_strIdeSmlouvy = plan.m_strIdeSmlouvy;
    resource.m_pUcelUziti->m_strIdeUcelUziti = plan.m_strIdeUcelUziti;
    resource.m_pEvidSklady->m_strIdeEvidSkladu = plan.m_strIdeEvidSkladu;
    static_cast<CRsEvidInventSkup&>(*resource.m_pEvidInventSkup).m_strNazEvidInventSkup = plan.m_strNazEvidInventSkup;
    QString orgName = plan.m_strNazOrgZdr;
    // The document's default organisation steps in only when the plan gives neither an
    // organisation nor a unit. With a unit alone the name stays empty, so the unit is not combined
    // with an organisation the plan does not mention.
    if (orgName.isEmpty() && plan.m_strNazOrgStruktZdr.isEmpty())
        orgName = m_strNewResourceOrg;
    resource.m_pOrg->m_strNazOrg = orgName;
    resource.m_pOrgStrukt->m_strNazOrgStrukt = plan.m_strNazOrgStruktZdr;
    // The unit's organisation is the plan's own text, without the default used above.
    resource.m_pOrgStrukt->m_pOrg->m_strNazOrg = plan.m_strNazOrgZdr;
    // This value was set by CreateDokl for the current document: the organisation of the source
    // store's building or, failing that, the one of the processor.
    resource.m_pOrgZpr->m_strNazOrg = m_strNewResourceOrg;
}
