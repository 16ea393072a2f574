/*
 * Reads a project tree with its edges, initial states and requirements from the database into the
 * network model m_model, has the model check and compute itself, and replaces the stored plan.
 * Exec runs the whole path, while derived commands call single load steps or Analyse. The tree is
 * loaded first, because its project keys select the edges and requirements. Refusals by the model
 * arrive as CZyrAnalysisException and either end the run or, with the catch flags set, are
 * reported and skipped. Rows of other nodes are noted in m_foreignPrjs and m_foreignEdges during
 * loading.
 */
#include "measures/analysis/TrAnalysis.h"

#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/values/PseudoNull.h"
#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnPrjStru.h"
#include "measures/network/ZyrAnalysisEdge.h"
#include "measures/network/ZyrAnalysisEdgeNeed.h"
#include "measures/network/ZyrAnalysisException.h"
#include "measures/network/ZyrAnalysisPrj.h"
#include "measures/network/ZyrAnalysisPrjStru.h"
#include "measures/network/ZyrAnalysisResource.h"
#include "measures/network/ZyrAnalysisTime.h"
#include "product/core/QelDbBase.h"
#include "product/core/QelParam.h"
#include "registers/resources/RsAnHranyPoz.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsAnZdrojePrj.h"
#include "registers/resources/RsProstr.h"

#include <QHash>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr long kBulkRows = 500;
// Values of KodAnHranyPoz. LoadRequirements turns them, together with the resource's type, into a
// need's sign.
constexpr int kCreation = 0;
constexpr int kNeedOrConsumption = 1;

// The fetch columns of a bulk recordset that the loader reads on every row, found by name once.
class CFetchColumns
{
public:
    // The hash keeps views of the names, not copies, so the names must outlive this object, as
    // string literals do. The loader builds it after opening the recordset.
    CFetchColumns(CZyrRecordset& rows, std::initializer_list<const char*> names) : m_rows(rows)
    {
        for (const char* name : names)
            m_indexes.insert(QLatin1StringView(name), rows.GetFetchColumnIndex(QString::fromLatin1(name)));
    }
    QString Text(QLatin1StringView name) const
    {
        // Index 0 stands for an unknown column, and value() also gives 0 for a name not listed in
        // the constructor. Such a column reads as empty text, 0 or the empty date instead of
        // failing, so a newly read column must be added to the constructor's list too.
        const int index = m_indexes.value(name);
        return index == 0 ? QString() : m_rows.GetFieldText(index, true, true);
    }
    long Long(QLatin1StringView name) const
    {
        const int index = m_indexes.value(name);
        return index == 0 ? 0 : m_rows.GetFieldLong(index);
    }
    double Double(QLatin1StringView name) const { return Text(name).toDouble(); }
    // The date of the column, or the empty date when it has none.
    CZyrDateTime Date(QLatin1StringView name) const
    {
        // GetLastDate belongs to the field read just before it, so GetFieldText must run first in
        // this condition.
        const int index = m_indexes.value(name);
        if (index == 0 || m_rows.GetFieldText(index).isEmpty() ||
            m_rows.GetLastDate().GetStatus() != COleDateTime::valid)
            return CZyrDateTime::NullDate();
        return m_rows.GetLastDate();
    }

private:
    CZyrRecordset& m_rows;
    QHash<QLatin1StringView, int> m_indexes;
};

// The empty date, compared within half a second.
bool IsNoDate(const CZyrDateTime& date)
{
    // Dates are day counts in floating point, so exact equality could miss by a rounding error;
    // the factor 86400 turns days into seconds.
    return std::fabs(double(DATE(date)) - double(DATE(CZyrDateTime::NullDate()))) * 86400.0 < 0.5;
}

// The whole seconds from the project's start to the edge's date, rounded half away from zero.
long long SecondsSince(const CZyrDateTime& start, const CZyrDateTime& date)
{
    // The cast cuts towards zero, so half a second is first added in the direction of the sign.
    // 1.25 days give 108000.5 and thus 108000 seconds; a difference of -0.6 seconds becomes -1.1
    // and thus -1.
    double days = double(DATE(date)) - double(DATE(start));
    days += std::copysign(0.5 / 86400.0, days);
    return static_cast<long long>(days * 86400.0);
}

} // namespace

QString CTrAnalysis::KeysCondition(const QString& column, const QStringList& keys)
{
    // Keys go into the SQL unquoted, so they must be numbers, and the list must not be empty, as
    // IN () is not standard SQL.
    return column + QStringLiteral(" IN (") + keys.join(u',') + QLatin1Char(')');
}

CTrAnalysis::CTrAnalysis(long mainKey, QObject* parentWindow) : CZyrTransaction(parentWindow), m_nMainKey(mainKey) {}

CTrAnalysis::CTrAnalysis(long mainKey, CZyrTransaction* parent) : CZyrTransaction(parent), m_nMainKey(mainKey) {}

CTrAnalysis::~CTrAnalysis() = default;

bool CTrAnalysis::OpenRecordsets(CZyrDatabase* database)
{
    // IsOwnRow compares against this, so it has to be set before anything is loaded.
    m_nOwnNode = QelGetParam()->GetOwnNode();
    if (!m_pPrj) {
        m_pPrj = std::make_unique<CRsAnPrj>(database, false);
        m_pPrj->Initialize();
        m_pPrj->RemoveUnusedLookups();
        m_pPrj->SetMultiFetch(10, QStringLiteral("nUzlu, nAnUzluOd,nAnUzluDo,MnoIntPrj,nTypuAnPrj,DatZac, KodStavu"));
    }
    if (!m_pStru) {
        m_pStru = std::make_unique<CRsAnPrjStru>(database);
        m_pStru->Initialize();
        // SetUsed has to precede RemoveUnusedLookups, or the lookup that supplies the AnPrj
        // columns would count as unused.
        m_pStru->GetChildLookup()->SetUsed();
        m_pStru->RemoveUnusedLookups();
        m_pStru->SetSort(QStringLiteral("PorPrjStru"));
        // The child's node tells whose state this command may not change.
        m_pStru->SetMultiFetch(kBulkRows, QStringLiteral("AnPrj.nAnPrj,nAnPrjVys,nAnUzluOd,nAnUzluDo,MnoIntPrjStru,"
                                                         "AnPrj.nTypuAnPrj,AnPrj.KodStavu,AnPrj.nUzlu"));
    }
    if (!m_pEdges) {
        m_pEdges = std::make_unique<CRsAnHrany>(database, false);
        m_pEdges->Initialize();
        m_pEdges->RemoveUnusedLookups();
        m_pEdges->SetSort(QStringLiteral("PorPrjHrany"));
        m_pEdges->SetMultiFetch(kBulkRows, QStringLiteral("nAnPrj,nAnPrjNiz,nAnUzluOd,nAnUzluDo,CasAkt,CasZpo,CasRez,"
                                                          "JeZavInt,KodHrany,DatZac,KodStavu,nUzlu"));
    }
    if (!m_pStates) {
        m_pStates = std::make_unique<CRsAnZdrojePrj>(database);
        m_pStates->Initialize();
        m_pStates->RemoveUnusedLookups();
        m_pStates->SetMultiFetch(kBulkRows, QStringLiteral("nAnZdroje,MnoStavPoc"));
    }
    if (!m_pNeeds) {
        m_pNeeds = std::make_unique<CRsAnHranyPoz>(database);
        m_pNeeds->Initialize();
        m_pNeeds->m_pAnHrany->SetUsed();
        m_pNeeds->m_pAnZdroje->SetUsed();
        m_pNeeds->m_pAnZdroje->m_pProstr->SetUsed();
        m_pNeeds->RemoveUnusedLookups();
        m_pNeeds->SetMultiFetch(kBulkRows,
                                QStringLiteral("AnHranyPoz.nAnHrany,AnHrany.KodUkolu,KodAnHranyPoz,Mno,JeZavCasMno,"
                                               "AnHranyPoz.CasAkt,AnHranyPoz.CasZpo,AnHranyPoz.CasRez, "
                                               "AnZdroje.nAnZdroje, AnZdroje.nProstr,MnoStav,Prostr.nTypuProstr"));
    }
    // The loader reads fetched columns only: the list columns a row change computes are not needed.
    for (CZyrRecordset* rows : std::initializer_list<CZyrRecordset*>{m_pPrj.get(), m_pStru.get(), m_pEdges.get(),
                                                                     m_pStates.get(), m_pNeeds.get()})
        rows->SetRowNotify(false);
    if (!m_pEdgeRow) {
        m_pEdgeRow = std::make_unique<CRsAnHrany>(database, false);
        m_pEdgeRow->InitializeWithoutLookups();
    }
    return true;
}

void CTrAnalysis::CloseRecordsets()
{
    for (CZyrRecordset* rows : std::initializer_list<CZyrRecordset*>{m_pPrj.get(), m_pStru.get(), m_pEdges.get(),
                                                                     m_pNeeds.get(), m_pStates.get(), m_pEdgeRow.get()})
        if (rows && rows->IsOpen())
            rows->Close();
}

// Turns a refusal from loading, checking or computing into a database error with the same text.
// CTrAnCheck passes false and so stops after the check.
void CTrAnalysis::Analyse(bool compute)
{
    try {
        LoadProject();
        m_model.Check();
        if (compute)
            m_model.Compute();
    } catch (const CZyrAnalysisException& refusal) {
        ZyrThrowDbError(refusal.GetText());
    }
}

bool CTrAnalysis::Exec()
{
    // Computing comes before deleting, so a refused network throws while the previous plan is
    // still untouched.
    Analyse(true);
    DeleteOutputs();
    WriteResourceEvents();
    WriteProjectPlan();
    WriteTaskPlan();
    WriteResourceBalances();
    return true;
}

void CTrAnalysis::LoadProject()
{
    // The tree must come first, since ProjectCondition builds the later filters from it, and the
    // initial states must precede the requirements, which fill in a state still at 0.
    LoadMainPrj();
    LoadEdges();
    LoadInitialStates();
    LoadRequirements();
}

void CTrAnalysis::LoadMainPrj()
{
    m_pPrj->SetKeyFilter(m_nMainKey);
    m_pPrj->OpenOrThrow();
    if (m_pPrj->IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt projekt %1.").arg(m_nMainKey));
    const CFetchColumns field(*m_pPrj, {"nUzlu", "DatZac", "MnoIntPrj", "nAnUzluOd", "nAnUzluDo", "KodStavu"});
    m_nMainNode = field.Long("nUzlu"_L1);
    m_DatZac = field.Date("DatZac"_L1);
    const double intensity = field.Double("MnoIntPrj"_L1);
    CZyrAnalysisPrj* main = m_model.AddMainPrj(int(m_nMainKey), int(field.Long("nAnUzluOd"_L1)),
                                               int(field.Long("nAnUzluDo"_L1)), intensity, 0);
    main->SetState(int(field.Long("KodStavu"_L1)));
    m_model.GetStru(0)->SetFactor(intensity);
    if (!IsOwnRow(m_nMainNode))
        m_foreignPrjs.insert(int(m_nMainKey));
    m_pPrj->Close();
    // The bound is read anew on each pass, because LoadLevel can add a deeper level. A main
    // project with children and grandchildren runs levels 0, 1 and 2; the last finds no rows, and
    // the loop ends.
    for (int level = 0; level <= m_model.GetDeepestLevel(); ++level)
        LoadLevel(level);
}

void CTrAnalysis::LoadLevel(int level)
{
    const long measureType = GetDatabase()->GetTypeKey(CRsAnPrj::kPlanMeasureGuid);
    QStringList parents;
    for (int index = m_model.FindFirstStruAtLevel(level); index >= 0; index = m_model.FindNextStruAtLevel(index))
        parents << QString::number(m_model.GetStru(index)->GetPrj()->GetKey());
    // Without parents the condition would be an empty IN list.
    if (parents.isEmpty())
        return;
    m_pStru->SetFilter(KeysCondition(QStringLiteral("nAnPrjVys"), parents));
    m_pStru->OpenOrThrow();
    const CFetchColumns field(*m_pStru, {"nAnPrjVys", "AnPrj.nAnPrj", "AnPrj.nTypuAnPrj", "nAnUzluOd", "nAnUzluDo",
                                         "MnoIntPrjStru", "AnPrj.KodStavu", "AnPrj.nUzlu"});
    for (; !m_pStru->IsEOF(); m_pStru->MoveNextRow()) {
        const int parent = int(field.Long("nAnPrjVys"_L1));
        const int child = int(field.Long("AnPrj.nAnPrj"_L1));
        const long type = field.Long("AnPrj.nTypuAnPrj"_L1);
        try {
            // A sub-project of the plan measure type passes its own key as the last argument,
            // others pass 0. The test for 0 keeps a type key that was not found from matching rows
            // without a type.
            CZyrAnalysisPrj* prj = m_model.AddSubPrj(parent, child, int(field.Long("nAnUzluOd"_L1)),
                                                     int(field.Long("nAnUzluDo"_L1)), field.Double("MnoIntPrjStru"_L1),
                                                     measureType != 0 && type == measureType ? child : 0);
            prj->SetState(int(field.Long("AnPrj.KodStavu"_L1)));
            if (!IsOwnRow(field.Long("AnPrj.nUzlu"_L1)))
                m_foreignPrjs.insert(child);
        } catch (const CZyrAnalysisException& refusal) {
            // Without the flag the first refusal ends the load. CTrAnVazby sets it before loading
            // edges, but for sub-projects too, and so keeps the rows that the model accepts.
            if (!m_nCatchSubPrjErrors)
                throw;
            ReportRefusal(refusal);
        }
    }
    m_pStru->Close();
}

QString CTrAnalysis::ProjectCondition(const QString& column) const
{
    // Each entry of the tree contributes its key, so a project used in several places may be
    // listed repeatedly, which IN tolerates. LoadMainPrj must have run, or the list is empty.
    QStringList keys;
    for (int index = 0; index < m_model.GetStruCount(); ++index)
        keys << QString::number(m_model.GetStru(index)->GetPrj()->GetKey());
    return KeysCondition(column, keys);
}

void CTrAnalysis::LoadEdges()
{
    m_pEdges->SetFilter(ProjectCondition(QStringLiteral("nAnPrj")));
    m_pEdges->OpenOrThrow();
    const CFetchColumns field(*m_pEdges, {"nAnPrj", "nAnUzluOd", "nAnUzluDo", "nAnPrjNiz", "DatZac", "JeZavInt",
                                          "CasAkt", "CasZpo", "CasRez", "KodHrany", "KodStavu", "nUzlu"});
    for (; !m_pEdges->IsEOF(); m_pEdges->MoveNextRow()) {
        // Column 0 is the row's own key, read by position because CFetchColumns takes index 0 as
        // not found.
        const int key = int(CZyrRecordset::TextToLong(m_pEdges->GetFieldText(0, true, true)));
        const int prjKey = int(field.Long("nAnPrj"_L1));
        const int from = int(field.Long("nAnUzluOd"_L1));
        const long child = field.Long("nAnPrjNiz"_L1);
        const CZyrDateTime date = field.Date("DatZac"_L1);
        CZyrAnalysisEdge* edge = nullptr;
        try {
            edge = m_model.AddEdge(key, from, int(field.Long("nAnUzluDo"_L1)), prjKey);
        } catch (const CZyrAnalysisException& refusal) {
            if (!m_nCatchEdgeErrors)
                throw;
            ReportRefusal(refusal);
            // The edge pointer is still null here, so the row's remaining values must be skipped.
            continue;
        }
        edge->SetIntensityDependent(field.Text("JeZavInt"_L1) == QLatin1StringView("A"));
        edge->SetDuration(int(field.Long("CasAkt"_L1)));
        edge->SetDelay(int(field.Long("CasZpo"_L1)));
        edge->SetReserve(int(field.Long("CasRez"_L1)));
        edge->SetKind(int(field.Long("KodHrany"_L1)));
        edge->SetState(int(field.Long("KodStavu"_L1)));
        if (!IsOwnRow(field.Long("nUzlu"_L1)))
            m_foreignEdges.insert(key);
        // A date on the edge fixes its start relative to the project's start and replaces the
        // delay. With a project starting on 1 March at 0:00 and an edge dated 2 March at 6:00, the
        // fixed start is 108000 seconds. An edge dated before the project keeps its delay and gets
        // no fixed start.
        if (!IsNoDate(m_DatZac) && !IsNoDate(date)) {
            const long long start = SecondsSince(m_DatZac, date);
            if (start >= 0) {
                edge->SetFixedStart(int(start));
                edge->SetDelay(0);
            }
        }
        // An edge that leaves the project's start node and names a sub-project hands its positive
        // duration to that sub-project's entry under this parent. The parent is part of the
        // search, as one project can sit under several.
        const CZyrAnalysisPrj* prj = m_model.FindPrj(prjKey);
        if (child > 0 && prj && from == prj->GetStartNodeKey() && edge->GetDuration() > 0)
            if (CZyrAnalysisPrjStru* stru = m_model.FindStru(int(child), prjKey))
                stru->SetSubPrjDuration(edge->GetDuration());
    }
    m_pEdges->Close();
}

void CTrAnalysis::LoadInitialStates()
{
    m_pStates->SetFilter(QStringLiteral("nAnPrjHlv = %1").arg(m_nMainKey));
    m_pStates->OpenOrThrow();
    const CFetchColumns field(*m_pStates, {"nAnZdroje", "MnoStavPoc"});
    for (; !m_pStates->IsEOF(); m_pStates->MoveNextRow())
        m_model.AddResource(int(field.Long("nAnZdroje"_L1)))->SetInitialState(field.Double("MnoStavPoc"_L1));
    m_pStates->Close();
}

void CTrAnalysis::LoadRequirements()
{
    // The cast gives null for another kind of database; then no resource counts as a need kind.
    const auto* database = dynamic_cast<const CQelDbBase*>(GetDatabase());
    m_pNeeds->SetFilter(ProjectCondition(QStringLiteral("nAnPrj")));
    m_pNeeds->OpenOrThrow();
    const CFetchColumns field(*m_pNeeds, {"AnZdroje.nAnZdroje", "MnoStav", "KodAnHranyPoz", "Prostr.nTypuProstr",
                                          "AnHranyPoz.nAnHrany", "JeZavCasMno", "Mno", "AnHranyPoz.CasAkt",
                                          "AnHranyPoz.CasZpo", "AnHranyPoz.CasRez"});
    for (; !m_pNeeds->IsEOF(); m_pNeeds->MoveNextRow()) {
        const long resourceKey = field.Long("AnZdroje.nAnZdroje"_L1);
        // A requirement not yet given its resource changes no state: its plan rows would name none.
        if (!ZyrIsSetKey(resourceKey))
            continue;
        CZyrAnalysisResource* resource = m_model.AddResource(int(resourceKey));
        // A nonzero initial state stored for the main project wins over the resource's MnoStav; 0
        // counts as not given.
        if (resource->GetInitialState() == 0)
            resource->SetInitialState(field.Double("MnoStav"_L1));
        const long code = field.Long("KodAnHranyPoz"_L1);
        const bool needKind = database && database->IsNeedKind(field.Long("Prostr.nTypuProstr"_L1));
        // Three cases result: creation passes 1 and +1, a code 1 row of a need kind passes 0 and
        // +1, and everything else passes 1 and -1. A code 1 row of another kind is thus a
        // consumption.
        const bool held = code == kNeedOrConsumption && needKind;
        const int sign = code == kCreation || held ? 1 : -1;
        CZyrAnalysisEdgeNeed* need =
            m_model.AddEdgeNeed(int(field.Long("AnHranyPoz.nAnHrany"_L1)), int(resourceKey), held ? 0 : 1, sign);
        need->SetKey(int(CZyrRecordset::TextToLong(m_pNeeds->GetFieldText(0, true, true))));
        need->SetQuantityScaled(needKind);
        need->SetTimeScaled(field.Text("JeZavCasMno"_L1) == QLatin1StringView("A"));
        need->SetQuantity(field.Double("Mno"_L1));
        auto setTime = [&](QLatin1StringView column, void (CZyrAnalysisEdgeNeed::*set)(int)) {
            // Empty differs from 0: without a text the need keeps the value it already has, while
            // a stored 0 is set.
            const QString text = field.Text(column);
            if (!text.isEmpty())
                (need->*set)(int(CZyrRecordset::TextToLong(text)));
        };
        setTime("AnHranyPoz.CasAkt"_L1, &CZyrAnalysisEdgeNeed::SetNeedTime);
        setTime("AnHranyPoz.CasZpo"_L1, &CZyrAnalysisEdgeNeed::SetOffset);
        setTime("AnHranyPoz.CasRez"_L1, &CZyrAnalysisEdgeNeed::SetTail);
    }
    m_pNeeds->Close();
}

void CTrAnalysis::DeleteOutputs()
{
    CZyrDatabase* database = GetDatabase();
    const QString key = QString::number(m_nMainKey);
    // AnVystPrj is also cleared by nAnPrj, which removes this project's rows even where another
    // project is the main one.
    const std::pair<const char*, QString> deletions[] = {
        {"AnVystPrj", QStringLiteral("nAnPrjHlv = ") + key + QStringLiteral(" OR nAnPrj = ") + key},
        {"AnVystUdal", QStringLiteral("nAnPrjHlv = ") + key},
        {"AnVystHrany", QStringLiteral("nAnPrjHlv = ") + key},
        {"AnVystZdroje", QStringLiteral("nAnPrjHlv = ") + key},
    };
    for (const auto& [table, condition] : deletions) {
        // Table and condition are set on the shared database object, so both must be set anew
        // before each delete.
        database->SetSqlTable(QString::fromLatin1(table));
        database->SetSqlWhere(condition);
        if (!database->SqlDelete())
            ZyrThrowDbError(database->GetSqlError());
    }
}

void CTrAnalysis::ReportRefusal(const CZyrAnalysisException& refusal)
{
    m_bRefusalReported = true;
    ReportError(refusal.GetText());
}

bool CTrAnalysis::IsOwnRow(long node) const
{
    return node == m_nOwnNode;
}

const CZyrAnalysisNode& CTrAnalysis::PrjNode(int nodeKey, int prjKey)
{
    // Callers get a reference and need no null check; a node missing from the time network ends in
    // an error naming the node and its project.
    const CZyrAnalysisNode* node = m_model.GetTime()->FindNode(nodeKey);
    if (!node)
        ZyrThrowDbError(QStringLiteral("Nepodařilo se v síti nalézt uzel %1 projektu %2.").arg(nodeKey).arg(prjKey));
    return *node;
}
