#include "measures/analysis/TrAnalysis.h"

#include "app/core/QelDbBase.h"
#include "app/core/QelParam.h"
#include "framework/data/ZyrDatabase.h"
#include "framework/data/ZyrDbError.h"
#include "framework/platform/PseudoNull.h"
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
#include "registers/resources/RsAnHranyPoz.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsAnZdrojePrj.h"
#include "registers/resources/RsProstr.h"

#include <cmath>

namespace {

constexpr int kKeysPerQuery = 10;
constexpr long kBulkRows = 500;
constexpr int kCreation = 0;
constexpr int kNeedOrConsumption = 1;

long LongField(CZyrRecordset& rows, const QString& name)
{
    return CZyrRecordset::TextToLong(rows.GetFieldTextByName(name, true, true));
}

double DoubleField(CZyrRecordset& rows, const QString& name)
{
    return rows.GetFieldTextByName(name, true, true).toDouble();
}

// The date of the column, or the empty date when it has none.
CZyrDateTime DateField(CZyrRecordset& rows, const QString& name)
{
    if (rows.GetFieldTextByName(name).isEmpty() || rows.GetLastDate().GetStatus() != COleDateTime::valid)
        return CZyrDateTime::NullDate();
    return rows.GetLastDate();
}

// The empty date, compared within half a second.
bool IsNoDate(const CZyrDateTime& date)
{
    return std::fabs(double(DATE(date)) - double(DATE(CZyrDateTime::NullDate()))) * 86400.0 < 0.5;
}

// The whole seconds from the project's start to the edge's date, rounded half away from zero.
long long SecondsSince(const CZyrDateTime& start, const CZyrDateTime& date)
{
    double days = double(DATE(date)) - double(DATE(start));
    days += std::copysign(0.5 / 86400.0, days);
    return static_cast<long long>(days * 86400.0);
}

void OpenOrThrow(CZyrRecordset& rows, const QString& table)
{
    if (!rows.Open())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít tabulku ") + table + QStringLiteral("."));
}

// Opens the recordset again on the next batch of keys.
void OpenBatch(CZyrRecordset& rows, const QString& filter, const QString& table)
{
    if (rows.IsOpen())
        rows.Close();
    rows.m_strFilter = filter;
    OpenOrThrow(rows, table);
}

} // namespace

CTrAnalysis::CTrAnalysis(long mainKey, QObject* parentWindow) : CZyrTransaction(parentWindow), m_nMainKey(mainKey) {}

CTrAnalysis::CTrAnalysis(long mainKey, CZyrTransaction* parent) : CZyrTransaction(parent), m_nMainKey(mainKey) {}

CTrAnalysis::~CTrAnalysis() = default;

bool CTrAnalysis::OpenRecordsets(CZyrDatabase* database)
{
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
    LoadMainPrj();
    LoadEdges();
    LoadInitialStates();
    LoadRequirements();
}

void CTrAnalysis::LoadMainPrj()
{
    m_pPrj->SetKeyFilter(m_nMainKey);
    OpenOrThrow(*m_pPrj, QStringLiteral("AnPrj"));
    if (m_pPrj->IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt projekt %1.").arg(m_nMainKey));
    m_nMainNode = LongField(*m_pPrj, QStringLiteral("nUzlu"));
    m_DatZac = DateField(*m_pPrj, QStringLiteral("DatZac"));
    const double intensity = DoubleField(*m_pPrj, QStringLiteral("MnoIntPrj"));
    CZyrAnalysisPrj* main = m_model.AddMainPrj(int(m_nMainKey), int(LongField(*m_pPrj, QStringLiteral("nAnUzluOd"))),
                                               int(LongField(*m_pPrj, QStringLiteral("nAnUzluDo"))), intensity, 0);
    main->SetState(int(LongField(*m_pPrj, QStringLiteral("KodStavu"))));
    m_model.GetStru(0)->SetFactor(intensity);
    if (!IsOwnRow(m_nMainNode))
        m_foreignPrjs.insert(int(m_nMainKey));
    m_pPrj->Close();
    for (int level = 0; level <= m_model.GetDeepestLevel(); ++level)
        LoadLevel(level);
}

void CTrAnalysis::LoadLevel(int level)
{
    const long measureType = GetDatabase()->GetTypeKey(CRsAnPrj::kPlanMeasureGuid);
    QStringList keys;
    auto readBatch = [&] {
        OpenBatch(*m_pStru, keys.join(QStringLiteral(" OR ")), QStringLiteral("AnPrjStru"));
        keys.clear();
        for (; !m_pStru->IsEOF(); m_pStru->MoveNextRow()) {
            const int parent = int(LongField(*m_pStru, QStringLiteral("nAnPrjVys")));
            const int child = int(LongField(*m_pStru, QStringLiteral("AnPrj.nAnPrj")));
            const long type = LongField(*m_pStru, QStringLiteral("AnPrj.nTypuAnPrj"));
            try {
                CZyrAnalysisPrj* prj =
                    m_model.AddSubPrj(parent, child, int(LongField(*m_pStru, QStringLiteral("nAnUzluOd"))),
                                      int(LongField(*m_pStru, QStringLiteral("nAnUzluDo"))),
                                      DoubleField(*m_pStru, QStringLiteral("MnoIntPrjStru")),
                                      measureType != 0 && type == measureType ? child : 0);
                prj->SetState(int(LongField(*m_pStru, QStringLiteral("AnPrj.KodStavu"))));
                if (!IsOwnRow(LongField(*m_pStru, QStringLiteral("AnPrj.nUzlu"))))
                    m_foreignPrjs.insert(child);
            } catch (const CZyrAnalysisException& refusal) {
                if (!m_nCatchSubPrjErrors)
                    throw;
                ReportRefusal(refusal);
            }
        }
        m_pStru->Close();
    };
    for (int index = m_model.FindFirstStruAtLevel(level); index >= 0; index = m_model.FindNextStruAtLevel(index)) {
        keys << QStringLiteral("nAnPrjVys = %1").arg(m_model.GetStru(index)->GetPrj()->GetKey());
        if (keys.size() == kKeysPerQuery)
            readBatch();
    }
    if (!keys.isEmpty())
        readBatch();
}

QStringList CTrAnalysis::ProjectBatches(const QString& column) const
{
    QStringList batches;
    QStringList keys;
    for (int index = 0; index < m_model.GetStruCount(); ++index) {
        keys << column + QStringLiteral(" = %1").arg(m_model.GetStru(index)->GetPrj()->GetKey());
        if (keys.size() == kKeysPerQuery || index + 1 == m_model.GetStruCount()) {
            batches << keys.join(QStringLiteral(" OR "));
            keys.clear();
        }
    }
    return batches;
}

void CTrAnalysis::LoadEdges()
{
    for (const QString& batch : ProjectBatches(QStringLiteral("nAnPrj"))) {
        OpenBatch(*m_pEdges, batch, QStringLiteral("AnHrany"));
        for (; !m_pEdges->IsEOF(); m_pEdges->MoveNextRow()) {
            const int key = int(CZyrRecordset::TextToLong(m_pEdges->GetFieldText(0, true, true)));
            const int prjKey = int(LongField(*m_pEdges, QStringLiteral("nAnPrj")));
            const int from = int(LongField(*m_pEdges, QStringLiteral("nAnUzluOd")));
            const long child = LongField(*m_pEdges, QStringLiteral("nAnPrjNiz"));
            const CZyrDateTime date = DateField(*m_pEdges, QStringLiteral("DatZac"));
            CZyrAnalysisEdge* edge = nullptr;
            try {
                edge = m_model.AddEdge(key, from, int(LongField(*m_pEdges, QStringLiteral("nAnUzluDo"))), prjKey);
            } catch (const CZyrAnalysisException& refusal) {
                if (!m_nCatchEdgeErrors)
                    throw;
                ReportRefusal(refusal);
                continue;
            }
            edge->SetIntensityDependent(m_pEdges->GetFieldTextByName(QStringLiteral("JeZavInt"), true, true) ==
                                        QLatin1StringView("A"));
            edge->SetDuration(int(LongField(*m_pEdges, QStringLiteral("CasAkt"))));
            edge->SetDelay(int(LongField(*m_pEdges, QStringLiteral("CasZpo"))));
            edge->SetReserve(int(LongField(*m_pEdges, QStringLiteral("CasRez"))));
            edge->SetKind(int(LongField(*m_pEdges, QStringLiteral("KodHrany"))));
            edge->SetState(int(LongField(*m_pEdges, QStringLiteral("KodStavu"))));
            if (!IsOwnRow(LongField(*m_pEdges, QStringLiteral("nUzlu"))))
                m_foreignEdges.insert(key);
            if (!IsNoDate(m_DatZac) && !IsNoDate(date)) {
                const long long start = SecondsSince(m_DatZac, date);
                if (start >= 0) {
                    edge->SetFixedStart(int(start));
                    edge->SetDelay(0);
                }
            }
            const CZyrAnalysisPrj* prj = m_model.FindPrj(prjKey);
            if (child > 0 && prj && from == prj->GetStartNodeKey() && edge->GetDuration() > 0)
                if (CZyrAnalysisPrjStru* stru = m_model.FindStru(int(child), prjKey))
                    stru->SetSubPrjDuration(edge->GetDuration());
        }
        m_pEdges->Close();
    }
}

void CTrAnalysis::LoadInitialStates()
{
    m_pStates->m_strFilter = QStringLiteral("nAnPrjHlv = %1").arg(m_nMainKey);
    OpenOrThrow(*m_pStates, QStringLiteral("AnZdrojePrj"));
    for (; !m_pStates->IsEOF(); m_pStates->MoveNextRow())
        m_model.AddResource(int(LongField(*m_pStates, QStringLiteral("nAnZdroje"))))
            ->SetInitialState(DoubleField(*m_pStates, QStringLiteral("MnoStavPoc")));
    m_pStates->Close();
}

void CTrAnalysis::LoadRequirements()
{
    const auto* database = dynamic_cast<const CQelDbBase*>(GetDatabase());
    for (const QString& batch : ProjectBatches(QStringLiteral("nAnPrj"))) {
        OpenBatch(*m_pNeeds, batch, QStringLiteral("AnHranyPoz"));
        for (; !m_pNeeds->IsEOF(); m_pNeeds->MoveNextRow()) {
            const long resourceKey = LongField(*m_pNeeds, QStringLiteral("AnZdroje.nAnZdroje"));
            // A requirement not yet given its resource changes no state: its plan rows would name none.
            if (!ZyrIsSetKey(resourceKey))
                continue;
            CZyrAnalysisResource* resource = m_model.AddResource(int(resourceKey));
            if (resource->GetInitialState() == 0)
                resource->SetInitialState(DoubleField(*m_pNeeds, QStringLiteral("MnoStav")));
            const long code = LongField(*m_pNeeds, QStringLiteral("KodAnHranyPoz"));
            const bool needKind =
                database && database->IsNeedKind(LongField(*m_pNeeds, QStringLiteral("Prostr.nTypuProstr")));
            const bool held = code == kNeedOrConsumption && needKind;
            const int sign = code == kCreation || held ? 1 : -1;
            CZyrAnalysisEdgeNeed* need = m_model.AddEdgeNeed(
                int(LongField(*m_pNeeds, QStringLiteral("AnHranyPoz.nAnHrany"))), int(resourceKey), held ? 0 : 1, sign);
            need->SetKey(int(CZyrRecordset::TextToLong(m_pNeeds->GetFieldText(0, true, true))));
            need->SetQuantityScaled(needKind);
            need->SetTimeScaled(m_pNeeds->GetFieldTextByName(QStringLiteral("JeZavCasMno"), true, true) ==
                                QLatin1StringView("A"));
            need->SetQuantity(DoubleField(*m_pNeeds, QStringLiteral("Mno")));
            auto setTime = [&](const QString& column, void (CZyrAnalysisEdgeNeed::*set)(int)) {
                const QString text = m_pNeeds->GetFieldTextByName(column, true, true);
                if (!text.isEmpty())
                    (need->*set)(int(CZyrRecordset::TextToLong(text)));
            };
            setTime(QStringLiteral("AnHranyPoz.CasAkt"), &CZyrAnalysisEdgeNeed::SetNeedTime);
            setTime(QStringLiteral("AnHranyPoz.CasZpo"), &CZyrAnalysisEdgeNeed::SetOffset);
            setTime(QStringLiteral("AnHranyPoz.CasRez"), &CZyrAnalysisEdgeNeed::SetTail);
        }
        m_pNeeds->Close();
    }
}

void CTrAnalysis::DeleteOutputs()
{
    CZyrDatabase* database = GetDatabase();
    const QString key = QString::number(m_nMainKey);
    const std::pair<const char*, QString> deletions[] = {
        {"AnVystPrj", QStringLiteral("nAnPrjHlv = ") + key + QStringLiteral(" OR nAnPrj = ") + key},
        {"AnVystUdal", QStringLiteral("nAnPrjHlv = ") + key},
        {"AnVystHrany", QStringLiteral("nAnPrjHlv = ") + key},
        {"AnVystZdroje", QStringLiteral("nAnPrjHlv = ") + key},
    };
    for (const auto& [table, condition] : deletions) {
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
    const CZyrAnalysisNode* node = m_model.GetTime()->FindNode(nodeKey);
    if (!node)
        ZyrThrowDbError(QStringLiteral("Nepodařilo se v síti nalézt uzel %1 projektu %2.").arg(nodeKey).arg(prjKey));
    return *node;
}
