/*
 * Keeps the rows that place a child project under a parent project at a position, together with
 * the two network edges that join their start and end nodes. On an insert, BeforeSave notes both
 * keys and AfterUpdate adds the edges, all inside the transaction that Update opens.
 * MoveUnderParent re-hangs those edges, and Delete hands a row deleted on its own to a replaceable
 * project deletion. OnRowChanged rebuilds the display texts for each row, with times and dates
 * only when a plan is attached. Helper recordsets are opened without lookups, and most failures
 * are raised as database errors.
 */
#include "measures/RsAnPrjStru.h"

#include "codelists/RsMJ.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "framework/data/transaction/ZyrTransactionScope.h"
#include "framework/util/TextHelpers.h"
#include "measures/PlanOffsets.h"
#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"
#include "measures/structure/TrDelAnPrj.h"
#include "measures/structure/TrDelPrjLink.h"
#include "measures/structure/TrRelaChangeSingle.h"

#include <optional>
#include <utility>

namespace {

const QString kTable = QStringLiteral("AnPrjStru");
const QString kProjectColumn = QStringLiteral("nAnPrj");
const QString kParentColumn = QStringLiteral("nAnPrjVys");
const QString kOrderColumn = QStringLiteral("PorPrjStru");
// KodHrany of the links inside one procedure and between tasks of different procedures.
constexpr long kInternalLink = 3;
constexpr long kExternalLink = 4;
constexpr long kEdgeRowset = 10;
const QString kDownLinkName = QStringLiteral("<**> Vazba z nadřízeného do podřízeného postupu <**>");
const QString kUpLinkName = QStringLiteral("<**> Vazba z podřízeného do nadřízeného postupu <**>");

// Deletes the child with its own tree, closing up the parent's children; a failure is raised.
void DeleteChildProject(const CZyrRecordsetClass* childClass, long child, long parent, long position)
{
    CTrDelAnPrj deletion(childClass, child, parent, position);
    if (!deletion.Execute())
        ZyrThrowDbError(deletion.GetErrorText());
}

// One function shared by all rows of the process, created on first use with DeleteChildProject as
// its start value.
CRsAnPrjStru::ProjectDeletion& Deletion()
{
    static CRsAnPrjStru::ProjectDeletion deletion = DeleteChildProject;
    return deletion;
}

QString Key(long key)
{
    return QString::number(key);
}

} // namespace

CRsAnPrjStru::CRsAnPrjStru(CZyrDatabase* pDatabase) : CRsAnPrjStru(pDatabase, true) {}

// Without lookups the object carries just its columns and variables; InitializeOnce then adds no
// child lookup either. The helper methods below read rows this way.
CRsAnPrjStru::CRsAnPrjStru(CZyrDatabase* pDatabase, bool withLookups)
    : CZyrDynCreate(pDatabase), m_bWithLookups(withLookups)
{
    SetDefaultSQL(kTable);
    AddKeyColumn(QStringLiteral("nAnPrjStru"), &m_nAnPrjStru);
    AddGuidColumn(QStringLiteral("gAnPrjStru"), &m_gAnPrjStru);
    AddColumn(kProjectColumn, &m_nAnPrj);
    AddColumn(kParentColumn, &m_nAnPrjVys);
    AddColumn(QStringLiteral("nMJ"), &m_nMJ);
    AddColumn(QStringLiteral("MnoIntPrjStru"), &m_dMnoIntPrjStru);
    AddColumn(kOrderColumn, &m_nPorPrjStru);
    AddColumn(QStringLiteral("MnoMax"), &m_strMnoMax);
    AddColumn(QStringLiteral("MnoMaxSkladu"), &m_strMnoMaxSkladu);
    AddColumn(QStringLiteral("MnoCalc"), &m_strMnoCalc);
    AddColumn(QStringLiteral("ProcVyuz"), &m_nProcVyuz);
    AddColumn(QStringLiteral("JeSumCalc"), &m_strJeSumCalc);
    AddColumn(QStringLiteral("KoefSpoCit"), &m_nKoefSpoCit);
    AddColumn(QStringLiteral("KoefSpoJmen"), &m_nKoefSpoJmen);
    // The rows are ordered within their parent, but the table is no tree of its own rows (the
    // parent is a project): no parent column.
    SetGroupColumn(&m_nAnPrj, kProjectColumn);
    SetOrderColumn(&m_nPorPrjStru, kOrderColumn);

    if (withLookups) {
        // Parent and child are both project rows, so the parent's lookup gets a source name of its
        // own to keep the two apart.
        m_pAnPrjVys = AddLookup(&m_nAnPrjVys, kParentColumn, std::make_unique<CRsAnPrj>(pDatabase, false));
        m_pAnPrjVys->SetSourceName(QStringLiteral("AnPrjVys"));
        m_pMJ = AddLookup(&m_nMJ, QStringLiteral("nMJ"), std::make_unique<CRsMJ>(pDatabase));
    }

    // These texts are computed in OnRowChanged; the third argument names the stored values behind
    // them. A time and its date share one column, since the date is worked out from the time.
    AddVariable(QStringLiteral("varCasZacPrv"), &m_varCasZacPrv, QStringLiteral("CasZacPrv"));
    AddVariable(QStringLiteral("varCasKonPrv"), &m_varCasKonPrv, QStringLiteral("CasKonPrv"));
    AddVariable(QStringLiteral("varTrvKonZacPrv"), &m_varTrvKonZacPrv, QStringLiteral("CasKonPrv - CasZacPrv DESC"));
    AddVariable(QStringLiteral("varDatZacPrv"), &m_varDatZacPrv, QStringLiteral("CasZacPrv"));
    AddVariable(QStringLiteral("varDatKonPrv"), &m_varDatKonPrv, QStringLiteral("CasKonPrv"));
    AddVariable(QStringLiteral("varCasZacPos"), &m_varCasZacPos, QStringLiteral("CasZacPos"));
    AddVariable(QStringLiteral("varCasKonPos"), &m_varCasKonPos, QStringLiteral("CasKonPos"));
    AddVariable(QStringLiteral("varTrvKonZacPos"), &m_varTrvKonZacPos, QStringLiteral("CasKonPos - CasZacPos DESC"));
    AddVariable(QStringLiteral("varDatZacPos"), &m_varDatZacPos, QStringLiteral("CasZacPos"));
    AddVariable(QStringLiteral("varDatKonPos"), &m_varDatKonPos, QStringLiteral("CasKonPos"));
    AddVariable(QStringLiteral("varKoefSpo"), &m_varKoefSpo);
    AddVariable(QStringLiteral("varCasZpo"), &m_varCasZpo, QStringLiteral("Zpo.CasAkt"));
}

CRsAnPrjStru::~CRsAnPrjStru() = default;

// Hands back the function that was in force, so that a caller can put it back later.
CRsAnPrjStru::ProjectDeletion CRsAnPrjStru::SetProjectDeletion(ProjectDeletion deletion)
{
    return std::exchange(Deletion(), std::move(deletion));
}

void CRsAnPrjStru::InitializeOnce()
{
    // The child lookup is made here and not in the constructor, because the class to create comes
    // from m_pChildClass, which can be set after construction. The test on m_pChild keeps a second
    // call from adding another lookup.
    if (m_bWithLookups && !m_pChild) {
        std::unique_ptr<CZyrRecordset> created = m_pChildClass ? m_pChildClass->CreateObject(GetDatabase()) : nullptr;
        // Ownership passes over only if the cast succeeds. Otherwise "created" still owns the
        // object and frees it at the end of the block, and a plain CRsAnPrj takes its place.
        std::unique_ptr<CRsAnPrj> child(dynamic_cast<CRsAnPrj*>(created.get()));
        if (child)
            created.release();
        else
            child = std::make_unique<CRsAnPrj>(GetDatabase(), false);
        m_pChild = AddLookup(&m_nAnPrj, kProjectColumn, std::move(child));
        m_pChild->SetUsed();
    }
    CRsBase::InitializeOnce();
}

std::unique_ptr<CZyrRecordsetTransfer> CRsAnPrjStru::CreateTransfer()
{
    return std::make_unique<CRsBaseTransfer>(*this, CRsBaseTransfer::SRules{.shared = {QStringLiteral("MJ")}});
}

// Node, parent and position together identify a row; the child project is no part of the key.
void CRsAnPrjStru::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddKey(&m_nAnPrjVys, kParentColumn);
    unique.AddLong(&m_nPorPrjStru, kOrderColumn);
    AddUniqueFilter(unique);
}

bool CRsAnPrjStru::BeforeSave()
{
    // AfterUpdate needs to know whether the row was new and which projects it joined, so both keys
    // are noted before the save. For an edited row they are 0, which keeps a later change from
    // adding a second pair of edges.
    m_nPendingParent = IsAdding() ? m_nAnPrjVys : 0;
    m_nPendingChild = IsAdding() ? m_nAnPrj : 0;
    return CRsBase::BeforeSave();
}

bool CRsAnPrjStru::Update()
{
    // The row and its two links are stored together: a refused link leaves no row behind, also
    // when the row is saved outside a command.
    std::optional<CZyrTransactionScope> scope;
    // Without a database there is no scope, and the save runs without one.
    if (CZyrDatabase* database = GetDatabase())
        scope.emplace(*database);
    const bool saved = CRsBase::Update();
    // An error raised while the edges are added leaves the method before this point, so nothing is
    // committed.
    if (scope)
        scope->Commit();
    return saved;
}

// Returns the start node first, then the end node. A missing project is raised as an error,
// because zero nodes would end up in edges and filters.
std::pair<long, long> CRsAnPrjStru::ProjectNodes(long project)
{
    CRsAnPrj rows(GetDatabase(), false);
    rows.InitializeWithoutLookups();
    rows.SetKeyFilter(project);
    rows.OpenOrThrow();
    if (rows.IsEOF())
        ZyrThrowDbError(QStringLiteral("Projekt nebyl nalezen !"));
    return {rows.m_nAnUzluOd, rows.m_nAnUzluDo};
}

void CRsAnPrjStru::AddLinkEdge(long parent, long child, const QString& name, long from, long to, long duration)
{
    CRsAnHrany edge(GetDatabase(), false);
    edge.InitializeWithoutLookups();
    if (!edge.OpenEmpty())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít hrany projektu !"));
    edge.AddNew();
    // The edge belongs to the parent's network and names the child in nAnPrjNiz; MoveUnderParent
    // finds it again by this pair.
    edge.m_nAnPrj = parent;
    edge.m_nAnPrjNiz = child;
    edge.m_strIdeAnHrany = QStringLiteral("0");
    edge.m_strNazAnHrany = name;
    edge.m_nAnUzluOd = from;
    edge.m_nAnUzluDo = to;
    edge.m_nKodHrany = CRsAnHrany::kHierarchyEdge;
    // The pseudo null stands for "no duration" and is stored as a database null, not as a number.
    if (duration != kPseudoNullLong)
        edge.m_nCasAkt = duration;
    else
        edge.SetFieldNull(&edge.m_nCasAkt);
    // A successful Update is not enough: the row must also have been written, or the project would
    // stay without its link.
    if (!edge.Update() || !edge.IsRowWritten())
        ZyrThrowDbError(QStringLiteral("Hranu projektu se nepodařilo uložit !"));
}

void CRsAnPrjStru::AfterUpdate(bool ok)
{
    CRsBase::AfterUpdate(ok);
    // Passes only after a successful insert with two real keys; the pending keys are 0 after an
    // edit.
    if (!ok || m_nPendingParent <= 0 || m_nPendingChild <= 0 || !ZyrIsSetKey(m_nPendingParent) ||
        !ZyrIsSetKey(m_nPendingChild))
        return;
    // The keys are taken over and cleared before any edge is added, so a later call on this object
    // cannot link the same pair again.
    const long parentKey = m_nPendingParent;
    const long childKey = m_nPendingChild;
    m_nPendingParent = 0;
    m_nPendingChild = 0;

    const auto open = [](CRsAnPrj& rows, long key, const QString& empty) {
        rows.InitializeWithoutLookups();
        rows.SetKeyFilter(key);
        rows.OpenOrThrow();
        if (rows.IsEOF())
            ZyrThrowDbError(empty);
    };
    CRsAnPrj parent(GetDatabase(), false);
    open(parent, parentKey, QStringLiteral("AnPrjVys je prazdný !"));
    CRsAnPrj child(GetDatabase(), false);
    open(child, childKey, QStringLiteral("AnPrj je prazdný !"));

    // The duration holds for one insert only; it is reset so that the next row does not inherit
    // it.
    const long duration = m_nLinkDuration;
    m_nLinkDuration = 0;
    // The two edges wrap the child into the parent's network. With parent nodes 10 and 20 and
    // child nodes 30 and 40, the first edge runs 10 to 30 and carries the duration, the second
    // runs 40 to 20 without one.
    AddLinkEdge(parentKey, childKey, kDownLinkName, parent.m_nAnUzluOd, child.m_nAnUzluOd, duration);
    AddLinkEdge(parentKey, childKey, kUpLinkName, child.m_nAnUzluDo, parent.m_nAnUzluDo, kPseudoNullLong);
}

// Only the owning project of the external links changes; their nodes stay as they are. With no
// matching edge nothing happens.
void CRsAnPrjStru::MoveExternalLinks(long fromProject, long toProject)
{
    CRsAnHrany edges(GetDatabase(), false);
    edges.InitializeWithoutLookups();
    edges.SetFilter(QStringLiteral("nAnPrj = ") + Key(fromProject) + QStringLiteral(" AND KodHrany=") +
                    Key(kExternalLink));
    edges.OpenOrThrow();
    for (; !edges.IsEOF(); edges.MoveNext()) {
        edges.Edit();
        edges.m_nAnPrj = toProject;
        edges.Update();
    }
}

int CRsAnPrjStru::DeleteProcedureLinks(long project, long startNode, long endNode)
{
    const QString start = Key(startNode);
    const QString end = Key(endNode);
    CRsAnHrany edges(GetDatabase(), false);
    edges.InitializeWithoutLookups();
    edges.SetRowsetSize(kEdgeRowset);
    // Picks the project's internal and external links that touch either node at either end; edges
    // of another kind do not match.
    edges.SetFilter(QStringLiteral("(nAnPrj = ") + Key(project) + QStringLiteral(") AND ( KodHrany=") +
                    Key(kExternalLink) + QStringLiteral(" OR KodHrany=") + Key(kInternalLink) +
                    QStringLiteral(") AND (nAnUzluOd=") + start + QStringLiteral(" OR nAnUzluOd=") + end +
                    QStringLiteral(" OR nAnUzluDo=") + start + QStringLiteral(" OR nAnUzluDo=") + end +
                    QLatin1Char(')'));
    edges.OpenOrThrow();
    // The keys are collected and the recordset closed first, so that no rows are deleted from
    // under an open cursor.
    std::vector<long> keys;
    for (; !edges.IsEOF(); edges.MoveNext())
        keys.push_back(edges.m_nAnHrany);
    edges.Close();

    CZyrDatabase* database = GetDatabase();
    for (const long key : keys) {
        // The condition is set once for each edge and serves all four tables below, since each of
        // them is filtered by nAnHrany.
        database->SetSqlWhere(QStringLiteral("nAnHrany = ") + Key(key));
        bool ok = true;
        // The computed plan rows go before the edge they refer to. If one of these deletes fails,
        // the remaining ones are skipped and the edge is kept.
        for (const char* plan : {"AnVystHrany", "AnVystVazby", "AnVystUdal"}) {
            database->SetSqlTable(GetTableName(QString::fromLatin1(plan)));
            if (!(ok = database->SqlDelete()))
                break;
        }
        if (ok) {
            database->SetSqlTable(GetTableName(QStringLiteral("AnHrany")));
            database->DeleteWithHistory(QStringLiteral("gAnHrany"));
        }
    }
    // Tells whether matching edges were found, not how many: five edges give 1, none gives 0.
    return keys.empty() ? 0 : 1;
}

// Gives the edge a new owning project and replaces one of its ends, the start or the end by
// atStart; the end on the child's side is left alone. If no edge matches, the error text includes
// the condition that failed.
void CRsAnPrjStru::MoveLinkEdge(const QString& condition, long newParent, long newNode, bool atStart)
{
    CRsAnHrany edge(GetDatabase(), false);
    edge.InitializeWithoutLookups();
    edge.SetFilter(condition);
    edge.OpenOrThrow();
    if (edge.IsEOF())
        ZyrThrowDbError(QStringLiteral("Hrana projektu nebyla nalezena !\n") + condition);
    edge.Edit();
    edge.m_nAnPrj = newParent;
    (atStart ? edge.m_nAnUzluOd : edge.m_nAnUzluDo) = newNode;
    edge.Update();
}

// Moves only the edges: the parent key of the structure row is not changed here. The result is
// that of DeleteProcedureLinks, 1 when links inside the old parent were found.
int CRsAnPrjStru::MoveUnderParent(long oldParent, long newParent)
{
    const long child = m_nAnPrj;
    const auto [childStart, childEnd] = ProjectNodes(child);
    // Links between the child's end nodes and other tasks of the old parent lose their sense once
    // the child leaves that network, so they go before the hierarchy edges are moved.
    const int result = DeleteProcedureLinks(oldParent, childStart, childEnd);
    const auto [oldStart, oldEnd] = ProjectNodes(oldParent);
    const auto [newStart, newEnd] = ProjectNodes(newParent);
    const QString base =
        QStringLiteral("nAnPrj = ") + Key(oldParent) + QStringLiteral(" AND nAnPrjNiz = ") + Key(child);
    // Both edges carry the same project pair, so the old parent's node tells them apart. With a
    // child of nodes 30 and 40 moved from a parent 10, 20 to a parent 50, 60, edge 10 to 30
    // becomes 50 to 30, and edge 40 to 20 becomes 40 to 60.
    MoveLinkEdge(base + QStringLiteral(" AND nAnUzluOd = ") + Key(oldStart), newParent, newStart, true);
    MoveLinkEdge(base + QStringLiteral(" AND nAnUzluDo = ") + Key(oldEnd), newParent, newEnd, false);
    return result;
}

// Expects the row at the given position to be gone already. With positions 1, 2, 3, 4 and row 2
// deleted, rows 3 and 4 become 2 and 3.
void CRsAnPrjStru::ClosePositionGap(long parent, long position)
{
    // One statement: the rows of an import database need not belong to this node.
    try {
        GetDatabase()->ExecuteSQL(QStringLiteral("UPDATE ") + GetTableName() +
                                  QStringLiteral(" SET PorPrjStru = PorPrjStru - 1 WHERE nAnPrjVys = ") + Key(parent) +
                                  QStringLiteral(" AND PorPrjStru > ") + Key(position));
    } catch (const CDBException&) {
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít strukturu projektů !"));
    }
}

void CRsAnPrjStru::Delete()
{
    // A project's delete takes the rows of the project along: on the import database the
    // siblings of a deleted measure close up, on the application's database the project delete
    // deals with the network itself.
    auto* deletedProject = dynamic_cast<CRsAnPrj*>(GetParentSet());
    if (UsesOtherDatabase() || (IsChild() && deletedProject)) {
        // Parent and position are read before the base delete, since they are needed after the row
        // is gone.
        const long parent = m_nAnPrjVys;
        const long position = m_nPorPrjStru;
        // True when the project being deleted is the child of this row. When it is the parent, its
        // whole set of children goes and there is no gap to close.
        const bool childRow = deletedProject && deletedProject->GetKey() == m_nAnPrj;
        CRsBase::Delete();
        // Positions close up only on the other database and only for the plan measure kind.
        if (UsesOtherDatabase() && childRow && GetDatabase() &&
            deletedProject->m_nDefaultKind == GetDatabase()->GetTypeKey(CRsAnPrj::kPlanMeasureGuid))
            ClosePositionGap(parent, position);
        return;
    }

    // A row deleted on its own takes its child project along, through the function that
    // SetProjectDeletion can replace. The child's runtime class goes with it, or null when the row
    // has no child lookup.
    const Place row = ReadPlace();
    const CZyrRecordsetClass* childClass = m_pChild ? m_pChild->GetRuntimeClass() : nullptr;
    Deletion()(childClass, row.child, row.parent, row.order);
}

// Reads the row again by its key instead of trusting the members, which a list read in bulk does
// not fill. A row that is gone by now is raised as an error.
CRsAnPrjStru::Place CRsAnPrjStru::ReadPlace()
{
    CRsAnPrjStru row(GetDatabase(), false);
    row.InitializeWithoutLookups();
    row.SetKeyFilter(GetKey());
    row.OpenOrThrow();
    if (row.IsEOF())
        ZyrThrowDbError(QStringLiteral("Vazba projektu ve struktuře nebyla nalezena !"));
    return {row.m_nAnPrj, row.m_nAnPrjVys, row.m_nPorPrjStru};
}

// Runs the link command on the freshly read parent and child, unlike Delete, which runs the
// project deletion. The command is set quiet, and its failure is raised here with its own text.
void CRsAnPrjStru::RemoveLink(long mainKey)
{
    const Place row = ReadPlace();
    CTrDelPrjLink unlink(mainKey, row.parent, row.child, nullptr);
    unlink.SetQuiet();
    if (!unlink.Execute())
        ZyrThrowDbError(unlink.GetErrorText());
}

// The suffix selects the set of times: "Prv" reads CasZacPrv, CasKonPrv and TrvKonZacPrv, "Pos"
// the fields of the other set. Needs m_pPlan to be set, which OnRowChanged checks before calling.
void CRsAnPrjStru::SetPlanTexts(const QString& plan, QString& start, QString& finish, QString& span, QString& startDate,
                                QString& finishDate)
{
    const auto seconds = [this](const QString& name) { return TextToLong(GetFieldTextByName(name, true, true)); };
    const long from = seconds(QStringLiteral("CasZac") + plan);
    const long to = seconds(QStringLiteral("CasKon") + plan);
    start = FormatDuration(from);
    finish = FormatDuration(to);
    span = FormatDuration(seconds(QStringLiteral("TrvKonZac") + plan));
    // The times are offsets that become dates only from the plan's start date. Without one, the
    // date texts stay empty, as OnRowChanged cleared them.
    if (m_pPlan->m_DatZac.IsNullDate())
        return;
    startDate = QelPlanDate(m_pPlan->m_DatZac, from).Format();
    finishDate = QelPlanDate(m_pPlan->m_DatZac, to).Format();
}

void CRsAnPrjStru::OnRowChanged()
{
    CRsBase::OnRowChanged();
    // Everything is cleared before the early returns, so that an empty position or a row without a
    // plan shows nothing left over from the row before.
    for (QString* text :
         {&m_varCasZacPrv, &m_varCasKonPrv, &m_varTrvKonZacPrv, &m_varDatZacPrv, &m_varDatKonPrv, &m_varCasZacPos,
          &m_varCasKonPos, &m_varTrvKonZacPos, &m_varDatZacPos, &m_varDatKonPos, &m_varKoefSpo, &m_varCasZpo})
        text->clear();
    if (IsEOF() || IsBOF())
        return;
    // A list reads its rows in bulk, past the members.
    const QString numerator = GetFieldTextByName(QStringLiteral("KoefSpoCit"), true, true);
    const QString denominator = GetFieldTextByName(QStringLiteral("KoefSpoJmen"), true, true);
    // 1 and 2 give "1/2"; when only one part is present the slash remains, as in "1/". With both
    // empty the text stays empty.
    if (!numerator.isEmpty() || !denominator.isEmpty())
        m_varKoefSpo = numerator + QLatin1Char('/') + denominator;
    // The ratio above needs no plan; the times and dates below do.
    if (!m_pPlan)
        return;
    SetPlanTexts(QStringLiteral("Prv"), m_varCasZacPrv, m_varCasKonPrv, m_varTrvKonZacPrv, m_varDatZacPrv,
                 m_varDatKonPrv);
    SetPlanTexts(QStringLiteral("Pos"), m_varCasZacPos, m_varCasKonPos, m_varTrvKonZacPos, m_varDatZacPos,
                 m_varDatKonPos);
    m_varCasZpo = FormatDuration(TextToLong(GetFieldTextByName(QStringLiteral("CasAkt"), true, true)));
}

// Runs the release for this row's child project under the caller's transaction. Returns 1 when the
// command changed something and 0 when not; a failure is thrown and not returned.
int CRsAnPrjStru::ReleaseOrderLinks(CZyrTransaction* caller)
{
    CTrRelaChangeFreePrjOrd release(caller);
    release.SetProcedure(m_nAnPrj);
    if (!release.Execute())
        release.ThrowFailure();
    return release.IsChanged() ? 1 : 0;
}
