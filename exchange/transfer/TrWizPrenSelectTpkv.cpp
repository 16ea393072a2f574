/*
 * Builds the export profile for the kind chosen on the wizard page and fills it with the keys that
 * limit the export. CreateClientAuthorityProfile finds the kind's row in a table, creates the
 * profile, then lets the row's flags decide whether person addresses are excluded and whether
 * stores or orders are selected. Both selections write primary keys straight into the profile's
 * memo tables, showing progress and checking for a cancel on the way. Problems such as an empty
 * selection are thrown, so a caller never receives a half-filled profile.
 */
#include "exchange/export/QelXmlExportProfiles.h"
#include "exchange/transfer/TrWizPren.h"
#include "exchange/transfer/TrWizPrenRows.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetTransfer.h"
#include "framework/util/ZyrDateTime.h"
#include "framework/util/ZyrProgressCallback.h"
#include "registers/persons/RsOsoby.h"
#include "registers/resources/RsAnZdroje.h"

namespace {

// Whose persons' addresses an export without personal data keeps out.
enum class EAddresses
{
    None,
    OwnNode,
    AllNodes,
};

// What follows the profile of a kind.
enum class EKindStep
{
    None,
    Stores,
    Orders,
};

// The kinds of the exports for the client authority, by their number on the page.
struct SClientAuthorityKind
{
    std::unique_ptr<CQelXmlExportNeOso> (*create)();
    EAddresses addresses;
    // Limits the rows to the own node. In the store step it also turns on the check of the own
    // node's references.
    bool ownNode;
    // When false, the store step ends after the own-node checks and selects no resources. The
    // order step does not read it.
    bool stores;
    // Passes the page's department on as a filter; an empty department filters nothing.
    bool ministry;
    EKindStep step;
};

// Gives each table row a plain function pointer. T must derive from CQelXmlExportNeOso, or the
// returned pointer does not convert.
template <class T> std::unique_ptr<CQelXmlExportNeOso> Create()
{
    return std::make_unique<T>();
}

// The position in this table is the kind's number, so a row inserted in the middle renumbers all
// rows after it. Kind 0, for example, excludes the own node's addresses and runs the store step
// for its checks only, while kind 7 is the one that selects orders.
const SClientAuthorityKind kClientAuthorityKinds[] = {
    {.create = Create<CQelXmlExportNeOsoUzel>,
     .addresses = EAddresses::OwnNode,
     .ownNode = true,
     .stores = false,
     .ministry = false,
     .step = EKindStep::Stores},
    {.create = Create<CQelXmlExportNeOsoVse>,
     .addresses = EAddresses::AllNodes,
     .ownNode = false,
     .stores = false,
     .ministry = false,
     .step = EKindStep::None},
    {.create = Create<CQelXmlExportTPKVNeOsoUzel>,
     .addresses = EAddresses::None,
     .ownNode = true,
     .stores = true,
     .ministry = false,
     .step = EKindStep::Stores},
    {.create = Create<CQelXmlExportTPKVNeOsoVse>,
     .addresses = EAddresses::None,
     .ownNode = false,
     .stores = true,
     .ministry = false,
     .step = EKindStep::Stores},
    {.create = Create<CQelXmlExportTPKVRezortNeOsoUzel>,
     .addresses = EAddresses::None,
     .ownNode = true,
     .stores = true,
     .ministry = true,
     .step = EKindStep::Stores},
    {.create = Create<CQelXmlExportTPKVRezortNeOsoVse>,
     .addresses = EAddresses::None,
     .ownNode = false,
     .stores = true,
     .ministry = true,
     .step = EKindStep::Stores},
    {.create = Create<CQelXmlExportTPKVNeOsoVseQmt>,
     .addresses = EAddresses::None,
     .ownNode = false,
     .stores = true,
     .ministry = false,
     .step = EKindStep::Stores},
    {.create = Create<CQelXmlExportTPKVZukaUstr>,
     .addresses = EAddresses::OwnNode,
     .ownNode = true,
     .stores = false,
     .ministry = false,
     .step = EKindStep::Orders},
    {.create = Create<CQelXmlExportTPKVZukaPob>,
     .addresses = EAddresses::OwnNode,
     .ownNode = true,
     .stores = false,
     .ministry = false,
     .step = EKindStep::Stores},
};

constexpr long kRowset = 100;
constexpr long kResourceRowset = 500;
// Progress steps set aside for the own-node checks, added to the number of stores.
constexpr int kOwnNodeChecks = 5;

// Answers 0 when there are no global parameters. The conditions take that value as it is.
long OwnNode()
{
    CZyrParamGlobal* context = ZyrAppParamGlobal();
    return context ? context->GetOwnNode() : 0;
}

// A page's date counts only when it is set: the null date stands for none.
bool IsSetDate(const QDate& date)
{
    return date.isValid() && date != QDate(9999, 12, 31);
}

// Call it only after IsSetDate, because an invalid QDate gives 0 for year, month and day.
QString SqlDate(const QDate& date)
{
    return CZyrDateTime(date.year(), date.month(), date.day()).GetSqlDate();
}

// Third of twenty gives " (3/20)".
QString Position(qsizetype position, qsizetype count)
{
    return QStringLiteral(" (%1/%2)").arg(position).arg(count);
}

} // namespace

std::unique_ptr<CZyrXmlExport> CTrWizPren::CreateClientAuthorityProfile()
{
    const int kind = m_wizard.kind;
    // The table has nine rows, so 0 to 8 pass; anything else must stop here before it is used as
    // an index.
    if (kind < 0 || kind >= int(std::size(kClientAuthorityKinds)))
        ZyrThrowDbError(QStringLiteral("Nebyl nalezen přenos pro volbu: ") + QString::number(m_nExportType));
    const SClientAuthorityKind& row = kClientAuthorityKinds[kind];
    std::unique_ptr<CQelXmlExportNeOso> profile = row.create();
    if (row.addresses != EAddresses::None)
        CollectPersonAddresses(profile->GetExcludedAddresses(), row.addresses == EAddresses::OwnNode);
    if (row.step == EKindStep::Stores)
        SelectTpkvStores(profile->GetMemoTables(), row.ownNode, row.stores,
                         row.ministry ? m_wizard.department : QString());
    else if (row.step == EKindStep::Orders)
        SelectZukaOrders(profile->GetMemoTables(), row.ownNode, m_wizard.dateFrom, m_wizard.dateTo, m_wizard.branch);
    return profile;
}

// Adds the address keys of the matching persons to the set the profile excludes.
void CTrWizPren::CollectPersonAddresses(CZyrMemoRecords& addresses, bool ownNodeOnly)
{
    // The outer brackets matter: AND binds tighter than OR, so without them the node term would
    // apply to the second column only.
    QString condition = QStringLiteral("(nAdresyTrv IS NOT NULL OR nAdresyPrech IS NOT NULL)");
    if (ownNodeOnly)
        condition += QStringLiteral(" AND (") +
                     SqlKeyTerm(QStringLiteral("Osoby.nUzlu"), QLatin1StringView(" = "), OwnNode()) + u')';
    CRsOsoby persons(GetDatabase());
    TrWizPrenForEachRow(persons, condition, kRowset, QStringLiteral("nAdresyTrv, nAdresyPrech"),
                        [&](CZyrRecordset& row) {
                            // Fields 1 and 2 are the two requested columns. The condition asks for
                            // just one of them to be filled, so each key is tested on its own
                            // before it is added.
                            for (const int field : {1, 2}) {
                                const long key = TrWizPrenFieldKey(row, field);
                                if (ZyrIsSetKey(key))
                                    addresses.Add(key);
                            }
                        });
}

// Joins the filters into one condition, used first to count the stores and then to walk them, so
// the progress total matches the loop. Without ownNode the condition starts empty, and SqlAnd has
// to cope with an empty left side.
void CTrWizPren::SelectTpkvStores(CZyrMemoTables& memo, bool ownNode, bool stores, const QString& ministry)
{
    const long own = OwnNode();
    CZyrMemoRecords chosen;
    if (ownNode && ZyrIsSetKey(own))
        chosen.Add(own);
    QString condition;
    if (ownNode)
        condition = SqlKeyTerm(QStringLiteral("EvidSklady.nUzlu"), QLatin1StringView(" = "), own);
    if (!ministry.isEmpty())
        condition = SqlAnd(condition, QStringLiteral("EvidSklady.nRezortu IN (SELECT nRezortu FROM Rezorty WHERE "
                                                     "IdeRezortu = ") +
                                          SqlTextLiteral(ministry) + u')');
    condition = SqlAnd(condition, QStringLiteral("EvidSklady.JeTpkv = 'A'"));

    std::unique_ptr<CZyrRecordset> storeRows = CreateOfTable(QStringLiteral("EvidSklady"));
    // An own-node export with 12 stores gets 5 + 12 = 17 steps. With no stores it still has 5 and
    // goes on, whereas an export of all nodes without stores has 0 and is refused below.
    long steps = ownNode ? kOwnNodeChecks : 0;
    if (stores)
        steps += CZyrRecordset::SelectCount(*storeRows, condition);
    if (steps <= 0)
        ZyrThrowDbError(QStringLiteral("Podle zadaných kritérií nebyl pro export nalezen žádný záznam !"));
    std::unique_ptr<CZyrProgressCallback> progress =
        OpenSelectionProgress(int(steps), QStringLiteral("Probíhá výběr dat ..."));
    if (ownNode)
        CheckOwnNodeReferences(chosen, own, true, progress.get());
    if (!stores)
        return;
    // Set up once and reused for every resource; the rows being walked come from a separate
    // recordset, so filling does not disturb the reading.
    CRsAnZdroje resource(GetDatabase());
    resource.GetTransfer().InitFullDetails();
    TrWizPrenForEachRow(*storeRows, condition, kRowset, QStringLiteral("IdeEvidSkladu"), [&](CZyrRecordset& store) {
        CheckSelectionCancel(progress.get());
        const QString ident = store.GetFieldText(1, true, true);
        const QString ofStore =
            SqlKeyTerm(QStringLiteral("nEvidSkladu"), QLatin1StringView(" = "), TrWizPrenFieldKey(store, 0));
        CRsAnZdroje resources(GetDatabase());
        const long count = CZyrRecordset::SelectCount(resources, ofStore);
        // Restarts for each store, since the text counts resources within one store while the bar
        // advances by whole stores.
        qsizetype position = 0;
        TrWizPrenForEachRow(resources, ofStore, kResourceRowset, QString(), [&](CZyrRecordset& found) {
            if (progress)
                progress->SetText(QStringLiteral("Probíhá výběr dat, sklad: ") + ident + Position(++position, count));
            resource.GetTransfer().FillPkInMemo(TrWizPrenFieldKey(found, 0), memo, -1);
            // Checked for each resource too, so a cancel need not wait for the end of a store with
            // many of them.
            CheckSelectionCancel(progress.get());
        });
        if (progress)
            progress->StepIt();
    });
}

// Selects active orders by node, branch and dates, and asks the user before collecting them. An
// empty branch or an unset date adds no term, so giving only the start date leaves the end open.
void CTrWizPren::SelectZukaOrders(CZyrMemoTables& memo, bool ownNode, const QDate& from, const QDate& to,
                                  const QString& branch)
{
    QString condition;
    if (ownNode)
        condition = SqlKeyTerm(QStringLiteral("EvidDokl.nUzlu"), QLatin1StringView(" = "), OwnNode());
    condition = SqlAnd(condition, QStringLiteral("EvidDokl.JeStavAkt = 'A'"));
    if (!branch.isEmpty())
        condition = SqlAnd(condition, QStringLiteral("EvidDokl.NazOrgStrukt2 = ") + SqlTextLiteral(branch));
    if (IsSetDate(from))
        condition = SqlAnd(condition, QStringLiteral("EvidDokl.DatEvidDokl >= ") + SqlDate(from));
    if (IsSetDate(to))
        condition = SqlAnd(condition, QStringLiteral("EvidDokl.DatEvidDokl <= ") + SqlDate(to));
    // The logistics orders: stocking and unstocking orders and entry permits.
    condition = u'(' + SqlAnd(QStringLiteral("EvidDokl.KodEvidDokl IN (5, 7, 9)"), condition) + u')';

    std::unique_ptr<CZyrRecordset> orders = CreateOfTable(QStringLiteral("EvidDokl"));
    const long count = CZyrRecordset::SelectCount(*orders, condition);
    if (count <= 0)
        ZyrThrowDbError(QStringLiteral("Podle zadaných kritérií nebyl pro export příkazů ZUKA nalezen žádný záznam !"));
    // A refusal throws instead of returning, because a plain return would let the caller hand out
    // a profile with no orders selected.
    if (!AskYesNo(QStringLiteral("Počet nalezených dokladů pro export: ") + QString::number(count) +
                  QStringLiteral("\n\nPřejete si pokračovat ?")))
        ZyrThrowDbError(QStringLiteral("Export přerušen uživatelem!"));
    std::unique_ptr<CZyrProgressCallback> progress =
        OpenSelectionProgress(int(count), QStringLiteral("Probíhá výběr dat ..."));
    // A second recordset of the same table does the filling, while the first one stays on its row
    // in the loop.
    std::unique_ptr<CZyrRecordset> document = CreateOfTable(QStringLiteral("EvidDokl"));
    document->GetTransfer().InitFullDetails();
    qsizetype position = 0;
    TrWizPrenForEachRow(*orders, condition, kRowset, QStringLiteral("IdeEvidDokl"), [&](CZyrRecordset& order) {
        CheckSelectionCancel(progress.get());
        if (progress)
            progress->SetText(QStringLiteral("Probíhá výběr dat, doklad: ") + order.GetFieldText(1, true, true) +
                              Position(++position, count));
        document->GetTransfer().FillPkInMemo(TrWizPrenFieldKey(order, 0), memo, -1);
        CheckSelectionCancel(progress.get());
        // One step per order, matching the count the progress was opened with.
        if (progress)
            progress->StepIt();
    });
}
