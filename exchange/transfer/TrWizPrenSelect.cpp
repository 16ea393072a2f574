/*
 * Selects the rows that an export carries and records their keys in memo lists. A selection
 * typically counts the rows, opens a progress display, walks the keys in bulk and lets a second
 * recordset add each row to the memo. Nodes are handled differently: they are listed first, and
 * then the rows of each are checked for references to nodes outside the list. An empty selection,
 * a foreign reference or a cancel throws, which ends the export while its profile is still being
 * created.
 */
#include "exchange/transfer/TrWizPren.h"
#include "exchange/transfer/TrWizPrenRows.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetTransfer.h"
#include "framework/data/system/RsUzle.h"
#include "framework/util/ZyrProgressCallback.h"
#include "maps/RsMapObr.h"
#include "measures/RsAnPrj.h"
#include "measures/RsHlas.h"
#include "plan/RsKpData.h"
#include "plan/RsKpObj.h"
#include "plan/overview/RsKpTab.h"
#include "registers/organisations/RsOrg.h"
#include "registers/resources/RsAnHranyPoz.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/sites/RsNebLatky.h"

#include <QSet>

// One table whose rows of a node are checked for references to nodes left out of an export.
struct CTrWizPren::SReferenceCheck
{
    // A plain function pointer, so that the table can be static and a check can create as many
    // recordsets as it needs; RunReferenceCheck takes two.
    std::unique_ptr<CZyrRecordset> (*create)(CZyrDatabase* database);
    // Shown to the user in the error text as the place where the foreign reference was found.
    const char16_t* part;
};

using namespace Qt::StringLiterals;

namespace {

// Returns the base type so that the instances for different classes fit the same function pointer
// field.
template <class T> std::unique_ptr<CZyrRecordset> Create(CZyrDatabase* database)
{
    return std::make_unique<T>(database);
}

// The data groups of the own node that an export may carry alone.
struct SOwnNodeGroup
{
    std::unique_ptr<CZyrRecordset> (*create)(CZyrDatabase* database);
    // Also qualifies the nUzlu column in the condition, so it has to be the name by which the
    // recordset's query knows the table.
    const char16_t* table;
    const char16_t* emptyText;
};
// The position is the group number that CreateGroupProfile switches on; a reordered row would put
// one table's records into another table's profile.
const SOwnNodeGroup kOwnNodeGroups[] = {
    {.create = Create<CRsNebLatky>,
     .table = u"NebLatky",
     .emptyText = u"V nebezpečných látkách nebyl nalezen žádný záznam pro export !"},
    {.create = Create<CRsOrg>, .table = u"Org", .emptyText = u"V organizacích nebyl nalezen žádný záznam pro export !"},
    {.create = Create<CRsAnZdroje>,
     .table = u"AnZdroje",
     .emptyText = u"Ve zdrojích nebyl nalezen žádný záznam pro export !"},
};

// The checks of a chosen node: the first four of its reference checks.
constexpr int kNodeChecks = 4;

constexpr long kCheckRowset = 500;
constexpr long kRowset = 100;
const QString kNodeTable = QStringLiteral("Uzle");

// Gives 0 when the application has no global parameters.
long OwnNode()
{
    CZyrParamGlobal* context = ZyrAppParamGlobal();
    return context ? context->GetOwnNode() : 0;
}

// Tables whose rows every node shares: the nodes, the stored documents and the code lists. A
// row that refers to them depends on no other node's data.
bool IsSharedData(const QString& table)
{
    // Compared exactly, including case, with what a lookup returns from GetDefaultSQL.
    static const QSet<QString> shared = {
        u"Uzle"_s,    u"Typy"_s, u"Doc"_s,   u"AnPrjSkup"_s, u"CzCpa"_s, u"CzNuts"_s,  u"DruhZasob"_s,
        u"MJ"_s,      u"Nd"_s,   u"Nomen"_s, u"Obce"_s,      u"Obr"_s,   u"ObrSkup"_s, u"Orp"_s,
        u"Rezorty"_s, u"Skp"_s,  u"TpOpa"_s, u"UcelUziti"_s, u"Zkr"_s,
    };
    return shared.contains(table);
}

// Walks the tree of lookups. A shared lookup is excluded and not entered, so what hangs below it
// is not visited; the others are entered in turn until a level has no lookups left.
void ExcludeSharedLookups(CZyrRecordset& recordset)
{
    for (const auto& lookup : recordset.GetLookups()) {
        if (IsSharedData(lookup->GetDefaultSQL()))
            lookup->GetTransfer().ExcludeFromKeyMemo();
        else
            ExcludeSharedLookups(*lookup);
    }
}

// Position(3, 12) gives " (3/12)".
QString Position(qsizetype position, qsizetype count)
{
    return QStringLiteral(" (%1/%2)").arg(position).arg(count);
}

} // namespace

// Returns null for a silent run, without a factory and when the factory yields nothing, so callers
// test the pointer before using it.
std::unique_ptr<CZyrProgressCallback> CTrWizPren::OpenSelectionProgress(int steps, const QString& text)
{
    // A silent run has no one to watch or cancel it.
    if (IsSilent() || !m_progressFactory)
        return nullptr;
    std::unique_ptr<CZyrProgressCallback> progress = m_progressFactory(QStringLiteral("Příprava exportu dat"));
    if (!progress)
        return nullptr;
    // One StepIt stands for one unit of work, so steps must equal the number of StepIt calls the
    // caller is going to make.
    progress->SetRange(0, steps);
    progress->SetStep(1);
    progress->SetText(text.isEmpty() ? QStringLiteral("Probíhá výběr dat ...") : text);
    return progress;
}

// A null progress means that nobody can cancel. A cancel is raised as an error, which also leaves
// a bulk walk in the middle.
void CTrWizPren::CheckSelectionCancel(CZyrProgressCallback* progress)
{
    if (progress && progress->TakeCancel())
        ZyrThrowDbError(QStringLiteral("Předčasné přerušení přípravy exportu dat !"));
}

void CTrWizPren::SelectOwnNodeRows(int group, CZyrMemoTables& memo)
{
    // The index is clamped to the table: with three groups, 7 becomes 2 and -1 becomes 0.
    const SOwnNodeGroup& chosen = kOwnNodeGroups[std::clamp(group, 0, int(std::size(kOwnNodeGroups)) - 1)];
    std::unique_ptr<CZyrRecordset> rows = chosen.create(GetDatabase());
    const QString condition =
        SqlKeyTerm(QString::fromUtf16(chosen.table) + QStringLiteral(".nUzlu"), QLatin1StringView(" = "), OwnNode());
    // Counted first for two reasons: an empty group stops with its own message, and the progress
    // needs its length.
    const long count = CZyrRecordset::SelectCount(*rows, condition);
    if (count <= 0)
        ZyrThrowDbError(QString::fromUtf16(chosen.emptyText));
    std::unique_ptr<CZyrProgressCallback> progress = OpenSelectionProgress(int(count), QString());
    // A second recordset loads the full row by key, so that the first keeps its place in the bulk
    // walk.
    const std::unique_ptr<CZyrRecordset> row = chosen.create(GetDatabase());
    TrWizPrenForEachRow(*rows, condition, kRowset, QString(), [&](CZyrRecordset& found) {
        CheckSelectionCancel(progress.get());
        row->GetTransfer().FillPkInMemo(TrWizPrenFieldKey(found, 0), memo, -1);
        if (progress)
            progress->StepIt();
    });
}

void CTrWizPren::SelectNodes(const QList<long>& chosen, CZyrMemoRecords& nodes)
{
    // All nodes are listed before the first check, so that two chosen nodes may refer to each
    // other whatever their order.
    for (const long node : chosen)
        nodes.Add(node);
    if (nodes.GetKeys().isEmpty())
        ZyrThrowDbError(QStringLiteral("Nebyl vybrán žádný uzel pro export !"));
    // The range is based on the list and not on chosen, since the list holds a node once: 4, 4, 7
    // gives two nodes and eight steps.
    std::unique_ptr<CZyrProgressCallback> progress =
        OpenSelectionProgress(kNodeChecks * int(nodes.GetKeys().size()), QString());
    for (const long node : nodes.GetKeys())
        CheckOwnNodeReferences(nodes, node, false, progress.get());
}

// Reports nothing when the references are in order and throws at the first foreign one. The tables
// flag adds the check of CRsKpTab to the others.
void CTrWizPren::CheckOwnNodeReferences(const CZyrMemoRecords& chosen, long node, bool tables,
                                        CZyrProgressCallback* progress)
{
    // In the order the checks run.
    static const SReferenceCheck kReferenceChecks[] = {
        {.create = Create<CRsAnHranyPoz>, .part = u"Zdroje na úkolech opatření"},
        {.create = Create<CRsAnPrj>, .part = u"Opatření nebo postupy opatření"},
        {.create = Create<CRsKpObj>, .part = u"Kapitola dokumentu"},
        {.create = Create<CRsKpData>, .part = u"Data v kapitole dokumentu"},
        {.create = Create<CRsKpTab>, .part = u"Tabulky v kapitole dokumentu"},
    };
    // Without tables the first four of the five entries run, so a new entry belongs before or
    // after that boundary on purpose. SelectNodes bases its progress range on the same
    // kNodeChecks.
    const int checks = tables ? int(std::size(kReferenceChecks)) : kNodeChecks;
    for (int i = 0; i < checks; ++i) {
        CheckSelectionCancel(progress);
        RunReferenceCheck(kReferenceChecks[i], chosen, node);
        if (progress)
            progress->StepIt();
    }
}

// The collected references start empty for this check and pile up over its rows. They are tested
// after each row, so the walk stops at the first foreign node instead of reading the whole table.
void CTrWizPren::RunReferenceCheck(const SReferenceCheck& check, const CZyrMemoRecords& chosen, long node)
{
    CZyrMemoTables collected;
    const std::unique_ptr<CZyrRecordset> rows = check.create(GetDatabase());
    const std::unique_ptr<CZyrRecordset> row = check.create(GetDatabase());
    // Applied to the recordset that collects; the walking one is opened without lookups anyway.
    ExcludeSharedLookups(*row);
    const QString part = QString::fromUtf16(check.part);
    TrWizPrenForEachRow(*rows, SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), node), kCheckRowset,
                        QString(), [&](CZyrRecordset& found) {
                            row->GetTransfer().FillPkInMemo(TrWizPrenFieldKey(found, 0), collected, -1);
                            CheckNodeReferences(collected, chosen, node, part);
                        });
}

void CTrWizPren::CheckNodeReferences(CZyrMemoTables& collected, const CZyrMemoRecords& chosen, long sourceNode,
                                     const QString& part)
{
    // No node was referred to so far, so there is no list to ask for.
    if (!collected.HasTable(kNodeTable))
        return;
    const QList<long>& referred = collected.GetRecords(kNodeTable).GetKeys();
    // The first node outside the choice is the one reported: with 1 and 2 chosen and 1, 5, 6
    // referred to, the message names 5.
    const auto foreign =
        std::find_if(referred.begin(), referred.end(), [&](long node) { return !chosen.Contains(node); });
    if (foreign == referred.end())
        return;
    // A node without a row gives an empty name, and the error is thrown all the same.
    const auto name = [this](long node) {
        CRsUzle nodes(GetDatabase());
        nodes.DisableBaseFilter();
        nodes.SetFilter(SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), node));
        nodes.OpenOrThrow();
        const QString text = nodes.IsEOF() ? QString() : nodes.m_strNazUzlu;
        nodes.Close();
        return text;
    };
    const QString foreignName = name(*foreign);
    const QString sourceName = name(sourceNode);
    ZyrThrowDbError(QStringLiteral("Export nebyl úspěšný !\n\n") + QStringLiteral("Data v uzlu: '") + sourceName +
                    QStringLiteral("'\n odkazují na data v uzlu: ") + u'\'' + foreignName + QStringLiteral("'\n\n") +
                    QStringLiteral("a to v části: '") + part + QStringLiteral("'\n\n") +
                    QStringLiteral("Doplňte uzel '") + foreignName + QStringLiteral("' k uzlům vybraným pro export !"));
}

// The keys are given, so there is no bulk walk and one recordset is enough to collect the rows.
void CTrWizPren::SelectSituationTemplates(const CZyrMemoRecords& keys, CZyrMemoTables& memo)
{
    const QList<long>& list = keys.GetKeys();
    if (list.isEmpty())
        ZyrThrowDbError(QStringLiteral("Nebyla vybrána žádná situační šablona pro export !"));
    std::unique_ptr<CZyrProgressCallback> progress = OpenSelectionProgress(int(list.size()), QString());
    CRsHlasSabl templates(GetDatabase());
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (progress)
            progress->SetText(QStringLiteral("Probíhá výběr údajů situačních šablon ...") +
                              Position(i + 1, list.size()));
        templates.GetTransfer().FillPkInMemo(list[i], memo, -1);
        if (progress)
            progress->StepIt();
        // Tested after the row, so a cancel during the last template still stops the export.
        CheckSelectionCancel(progress.get());
    }
}

void CTrWizPren::SelectMapIcons(CZyrMemoTables& memo)
{
    CRsMapObr icons(GetDatabase());
    const QString condition = SqlKeyTerm(QStringLiteral("MapObr.nUzlu"), QLatin1StringView(" = "), OwnNode());
    const long count = CZyrRecordset::SelectCount(icons, condition);
    if (count <= 0)
        ZyrThrowDbError(QStringLiteral("Nebyla nalezena žádná mapová ikona!"));
    std::unique_ptr<CZyrProgressCallback> progress = OpenSelectionProgress(int(count), QString());
    CRsMapObr icon(GetDatabase());
    // Advances only when a progress text is shown, so it must not be used as a row count.
    qsizetype position = 0;
    TrWizPrenForEachRow(icons, condition, kRowset, QString(), [&](CZyrRecordset& found) {
        if (progress)
            progress->SetText(QStringLiteral("Probíhá výběr mapových ikon ...") + Position(++position, count));
        icon.GetTransfer().FillPkInMemo(TrWizPrenFieldKey(found, 0), memo, -1);
        if (progress)
            progress->StepIt();
        CheckSelectionCancel(progress.get());
    });
}
