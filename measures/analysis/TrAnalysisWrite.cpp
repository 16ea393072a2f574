#include "framework/data/ZyrDatabase.h"
#include "framework/data/ZyrDbError.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/util/NumberText.h"
#include "framework/util/TextHelpers.h"
#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnVystHrany.h"
#include "measures/RsAnVystPrj.h"
#include "measures/RsAnVystUdal.h"
#include "measures/RsAnVystVazby.h"
#include "measures/RsAnVystZdroje.h"
#include "measures/analysis/TrAnalysis.h"
#include "measures/network/ZyrAnalysisEdgeNeed.h"
#include "measures/network/ZyrAnalysisPrj.h"
#include "measures/network/ZyrAnalysisPrjStru.h"
#include "measures/network/ZyrAnalysisResource.h"
#include "measures/network/ZyrAnalysisTime.h"

namespace {

QString Number(double value)
{
    QString text;
    return DoubleToPlainText(value, 15, text);
}

// The write time of one writer's run, shared by all its rows.
QString WriteTime()
{
    CZyrDateTime now;
    now.SetNow();
    return now.GetSqlTimestamp();
}

// The statement values of one row, joined by commas.
class CValues
{
public:
    CValues& operator<<(const QString& value)
    {
        m_values << value;
        return *this;
    }
    CValues& operator<<(qint64 value) { return *this << QString::number(value); }
    QString Text() const { return m_values.join(u','); }

private:
    QStringList m_values;
};

void InsertOrThrow(CZyrDatabase& database, const CValues& values)
{
    if (!database.SqlInsert(values.Text()))
        ZyrThrowDbError(database.GetSqlError());
}

// One writer's run over a plan table: its keys count up from the table's largest one, and every
// row carries the main project, its node and the one write time of the run.
class CPlanRows
{
public:
    CPlanRows(CZyrDatabase& database, CZyrRecordset&& table, const QString& name, long mainKey, long node)
        : m_database(database), m_nKey(table.SelectMaxKey(&database)), m_strName(name),
          m_strMain(QString::number(mainKey)), m_strNode(QString::number(node)), m_strWritten(WriteTime())
    {
        database.SetSqlTable(name);
    }
    // The key, node, a new GUID and the main project of the next row.
    CValues Next()
    {
        CValues values;
        values << ++m_nKey << m_strNode << SqlTextLiteral(NewGuidString()) << m_strMain;
        return values;
    }
    const QString& Written() const { return m_strWritten; }
    void Insert(const QString& columns, const CValues& values)
    {
        m_database.SetSqlTable(m_strName);
        m_database.SetSqlColumns(columns);
        InsertOrThrow(m_database, values);
    }

private:
    CZyrDatabase& m_database;
    long m_nKey;
    QString m_strName;
    QString m_strMain;
    QString m_strNode;
    QString m_strWritten;
};

QString Outline(const CZyrAnalysisPrj* prj)
{
    return prj && prj->GetStru() ? prj->GetStru()->GetOutline() : QString();
}

} // namespace

void CTrAnalysis::WriteResourceEvents()
{
    CZyrDatabase& database = *GetDatabase();
    CPlanRows rows(database, CRsAnVystUdal(&database), QStringLiteral("AnVystUdal"), m_nMainKey, m_nMainNode);
    for (const CZyrAnalysisEvent& event : m_model.GetTime()->GetEvents()) {
        QString columns =
            QStringLiteral("nAnVystUdal,nUzlu,gAnVystUdal,nAnPrjHlv,nAnHrany,JeAkt,Cas,nAnZdroje,w_datupd");
        CValues values = rows.Next();
        values << event.edge->GetKey()
               << SqlTextLiteral(event.kind == CZyrAnalysisEvent::kKindStart ? QStringLiteral("A")
                                                                             : QStringLiteral("N"))
               << event.time;
        if (event.need) {
            values << event.need->GetResource()->GetKey() << rows.Written() << Number(event.stateAfter)
                   << Number(event.stateChange);
            columns += QStringLiteral(",Stav,StavZmn");
            if (event.needChange != 0) {
                columns += QStringLiteral(",Poz,PozZmn,PozKum");
                values << Number(event.needAfter) << Number(event.needChange) << Number(event.needTimeAfter);
            }
        } else {
            values << QStringLiteral("NULL") << rows.Written();
        }
        rows.Insert(columns, values);
    }
}

void CTrAnalysis::WriteResourceBalances()
{
    CZyrDatabase& database = *GetDatabase();
    CPlanRows rows(database, CRsAnVystZdroje(&database), QStringLiteral("AnVystZdroje"), m_nMainKey, m_nMainNode);
    for (const std::unique_ptr<CZyrAnalysisResource>& resource : m_model.GetTime()->GetResources()) {
        QString columns =
            QStringLiteral("nAnVystZdroje,nUzlu,gAnVystZdroje,nAnPrjHlv,nAnZdroje,StavZac,StavKon,StavMin,w_datupd");
        CValues values = rows.Next();
        values << resource->GetKey() << Number(resource->GetInitialState()) << Number(resource->GetState())
               << Number(resource->GetMinState()) << rows.Written();
        if (resource->GetMaxNeed() > 0) {
            columns += QStringLiteral(",PozMax,PozKum,RozStavPozMax,RozStavPozMin");
            values << Number(resource->GetMaxNeed()) << Number(resource->GetNeedTime())
                   << Number(resource->GetMaxBalance()) << Number(resource->GetMinBalance());
        }
        rows.Insert(columns, values);
    }
}

void CTrAnalysis::WriteProjectPlan()
{
    CZyrDatabase& database = *GetDatabase();
    CPlanRows rows(database, CRsAnVystPrj(&database), QStringLiteral("AnVystPrj"), m_nMainKey, m_nMainNode);
    const QString columns = QStringLiteral("nAnVystPrj,nUzlu,gAnVystPrj,nAnPrjHlv,nAnPrj,nAnPrjVys,"
                                           "CasZacPrv,CasZacPos,CasKonPrv,CasKonPos,MnoIntVystPrj,PocNizPrj,Uroven,"
                                           "WBSKod,w_datupd");
    for (int index = 0; index < m_model.GetStruCount(); ++index) {
        const CZyrAnalysisPrjStru& stru = *m_model.GetStru(index);
        const CZyrAnalysisPrj& prj = *stru.GetPrj();
        // The state update of the previous entry set a condition of its own.
        database.SetSqlWhere(QString());
        const CZyrAnalysisNode& start = PrjNode(prj.GetStartNodeKey(), prj.GetKey());
        const CZyrAnalysisNode& end = PrjNode(prj.GetEndNodeKey(), prj.GetKey());
        const qint64 shift = start.GetStartShift();
        const qint64 earliest = start.GetEarliest() + (end.GetEarliest() - start.GetEarliest() > shift ? shift : 0);
        const qint64 latest = start.GetLatest() + (end.GetLatest() - start.GetLatest() > shift ? shift : 0);
        CValues values = rows.Next();
        values << prj.GetKey()
               << (stru.GetParent() ? QString::number(stru.GetParent()->GetKey()) : QStringLiteral("NULL")) << earliest
               << latest << end.GetEarliest() << end.GetLatest() << Number(stru.GetFactor()) << stru.GetChildCount()
               << stru.GetLevel() << SqlTextLiteral(stru.GetOutline()) << rows.Written();
        rows.Insert(columns, values);
        // The rows of other nodes are only read here: their states and marks are theirs to keep.
        if (m_foreignPrjs.contains(prj.GetKey()))
            continue;
        if (!prj.IsStateUnchanged()) {
            database.SetSqlWhere(QStringLiteral("nAnPrj = %1").arg(prj.GetKey()));
            database.SetSqlTable(QStringLiteral("AnPrj"));
            if (!database.SqlUpdate(QStringLiteral("KodStavu = %1").arg(prj.GetState())))
                ZyrThrowDbError(
                    QStringLiteral("Tabulka AnPrj při nastavení kódu stavu: (nAnPrj = '%1') ").arg(prj.GetKey()) +
                    database.GetSqlError());
        }
        if (index == 0)
            MarkPlanCurrent();
    }
}

void CTrAnalysis::MarkPlanCurrent()
{
    CRsAnPrj row(GetDatabase(), false);
    row.InitializeWithoutLookups();
    row.SetKeyFilter(m_nMainKey);
    if (!row.Open())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít tabulku AnPrj."));
    if (!row.IsEOF()) {
        row.Edit();
        row.m_strJePlnAkt = QStringLiteral("A");
        row.m_DatPoslAkt.SetNow();
        if (!row.Update())
            ZyrThrowDbError(GetDatabase()->GetSqlError());
    }
    row.Close();
}

void CTrAnalysis::WriteTaskPlan()
{
    CZyrDatabase& database = *GetDatabase();
    CPlanRows rows(database, CRsAnVystHrany(&database), QStringLiteral("AnVystHrany"), m_nMainKey, m_nMainNode);
    const QString columns = QStringLiteral("nAnVystHrany,nUzlu,gAnVystHrany,nAnPrjHlv,nAnHrany,CasZac,CasKon,"
                                           "RezCelk,RezNez,RezVol,RezZav,WBSKod,w_datupd");
    for (const CZyrAnalysisEdge& edge : m_model.GetTime()->GetEdges()) {
        CValues values = rows.Next();
        values << edge.GetKey() << edge.GetStart() << edge.GetFinish() << edge.GetTotalFloat()
               << edge.GetIndependentFloat() << edge.GetFreeFloat() << edge.GetDependentFloat()
               << SqlTextLiteral(Outline(edge.GetPrj())) << rows.Written();
        rows.Insert(columns, values);
        if (!edge.HasFixedStart() || m_foreignEdges.contains(edge.GetKey()))
            continue;
        m_pEdgeRow->SetKeyFilter(edge.GetKey());
        if (!m_pEdgeRow->Open())
            ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít tabulku AnHrany."));
        if (!m_pEdgeRow->IsEOF()) {
            m_pEdgeRow->Edit();
            m_pEdgeRow->m_nCasZpo = long(edge.GetStart() - edge.GetFromEarliest());
            if (!m_pEdgeRow->Update())
                ZyrThrowDbError(database.GetSqlError());
        }
        m_pEdgeRow->Close();
    }
}

void CTrAnalysis::DeleteLinkPlan()
{
    CZyrDatabase& database = *GetDatabase();
    database.SetSqlWhere(QStringLiteral("nAnPrjHlv = %1").arg(m_nMainKey));
    database.SetSqlTable(QStringLiteral("AnVystVazby"));
    if (!database.SqlDelete())
        ZyrThrowDbError(database.GetSqlError());
}

void CTrAnalysis::WriteLinkPlan()
{
    CZyrDatabase& database = *GetDatabase();
    CPlanRows rows(database, CRsAnVystVazby(&database), QStringLiteral("AnVystVazby"), m_nMainKey, m_nMainNode);
    const QString columns = QStringLiteral("nAnVystVazby,nUzlu,gAnVystVazby,nAnPrjHlv,nAnHrany,WBSKod,w_datupd");
    for (const CZyrAnalysisEdge& edge : m_model.GetTime()->GetEdges()) {
        CValues values = rows.Next();
        values << edge.GetKey() << SqlTextLiteral(Outline(edge.GetPrj())) << rows.Written();
        rows.Insert(columns, values);
    }
}
