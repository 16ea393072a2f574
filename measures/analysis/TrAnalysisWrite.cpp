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

QString Outline(const CZyrAnalysisPrj* prj)
{
    return prj && prj->GetStru() ? prj->GetStru()->GetOutline() : QString();
}

} // namespace

void CTrAnalysis::WriteResourceEvents()
{
    CZyrDatabase& database = *GetDatabase();
    long key = CRsAnVystUdal(&database).SelectMaxKey(&database);
    database.SetSqlTable(QStringLiteral("AnVystUdal"));
    const QString main = QString::number(m_nMainKey);
    const QString node = QString::number(m_nMainNode);
    const QString written = WriteTime();
    for (const CZyrAnalysisEvent& event : m_model.GetTime()->GetEvents()) {
        QString columns =
            QStringLiteral("nAnVystUdal,nUzlu,gAnVystUdal,nAnPrjHlv,nAnHrany,JeAkt,Cas,nAnZdroje,w_datupd");
        CValues values;
        values << ++key << node << SqlTextLiteral(NewGuidString()) << main << event.edge->GetKey()
               << SqlTextLiteral(event.kind == CZyrAnalysisEvent::kKindStart ? QStringLiteral("A")
                                                                             : QStringLiteral("N"))
               << event.time;
        if (event.need) {
            values << event.need->GetResource()->GetKey() << written << Number(event.stateAfter)
                   << Number(event.stateChange);
            columns += QStringLiteral(",Stav,StavZmn");
            if (event.needChange != 0) {
                columns += QStringLiteral(",Poz,PozZmn,PozKum");
                values << Number(event.needAfter) << Number(event.needChange) << Number(event.needTimeAfter);
            }
        } else {
            values << QStringLiteral("NULL") << written;
        }
        database.SetSqlColumns(columns);
        InsertOrThrow(database, values);
    }
}

void CTrAnalysis::WriteResourceBalances()
{
    CZyrDatabase& database = *GetDatabase();
    long key = CRsAnVystZdroje(&database).SelectMaxKey(&database);
    database.SetSqlTable(QStringLiteral("AnVystZdroje"));
    const QString main = QString::number(m_nMainKey);
    const QString node = QString::number(m_nMainNode);
    const QString written = WriteTime();
    for (const std::unique_ptr<CZyrAnalysisResource>& resource : m_model.GetTime()->GetResources()) {
        QString columns =
            QStringLiteral("nAnVystZdroje,nUzlu,gAnVystZdroje,nAnPrjHlv,nAnZdroje,StavZac,StavKon,StavMin,w_datupd");
        CValues values;
        values << ++key << node << SqlTextLiteral(NewGuidString()) << main << resource->GetKey()
               << Number(resource->GetInitialState()) << Number(resource->GetState()) << Number(resource->GetMinState())
               << written;
        if (resource->GetMaxNeed() > 0) {
            columns += QStringLiteral(",PozMax,PozKum,RozStavPozMax,RozStavPozMin");
            values << Number(resource->GetMaxNeed()) << Number(resource->GetNeedTime())
                   << Number(resource->GetMaxBalance()) << Number(resource->GetMinBalance());
        }
        database.SetSqlColumns(columns);
        InsertOrThrow(database, values);
    }
}

void CTrAnalysis::WriteProjectPlan()
{
    CZyrDatabase& database = *GetDatabase();
    long key = CRsAnVystPrj(&database).SelectMaxKey(&database);
    const QString columns = QStringLiteral("nAnVystPrj,nUzlu,gAnVystPrj,nAnPrjHlv,nAnPrj,nAnPrjVys,"
                                           "CasZacPrv,CasZacPos,CasKonPrv,CasKonPos,MnoIntVystPrj,PocNizPrj,Uroven,"
                                           "WBSKod,w_datupd");
    const QString main = QString::number(m_nMainKey);
    const QString node = QString::number(m_nMainNode);
    const QString written = WriteTime();
    for (int index = 0; index < m_model.GetStruCount(); ++index) {
        const CZyrAnalysisPrjStru& stru = *m_model.GetStru(index);
        const CZyrAnalysisPrj& prj = *stru.GetPrj();
        database.SetSqlTable(QStringLiteral("AnVystPrj"));
        database.SetSqlColumns(columns);
        database.SetSqlWhere(QString());
        const CZyrAnalysisNode& start = PrjNode(prj.GetStartNodeKey(), prj.GetKey());
        const CZyrAnalysisNode& end = PrjNode(prj.GetEndNodeKey(), prj.GetKey());
        const qint64 shift = start.GetStartShift();
        const qint64 earliest = start.GetEarliest() + (end.GetEarliest() - start.GetEarliest() > shift ? shift : 0);
        const qint64 latest = start.GetLatest() + (end.GetLatest() - start.GetLatest() > shift ? shift : 0);
        CValues values;
        values << ++key << node << SqlTextLiteral(NewGuidString()) << main << prj.GetKey()
               << (stru.GetParent() ? QString::number(stru.GetParent()->GetKey()) : QStringLiteral("NULL")) << earliest
               << latest << end.GetEarliest() << end.GetLatest() << Number(stru.GetFactor()) << stru.GetChildCount()
               << stru.GetLevel() << SqlTextLiteral(stru.GetOutline()) << written;
        InsertOrThrow(database, values);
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
        if (index == 0) {
            CRsAnPrj row(&database, false);
            row.InitializeWithoutLookups();
            row.SetKeyFilter(m_nMainKey);
            if (!row.Open())
                ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít tabulku AnPrj."));
            if (!row.IsEOF()) {
                row.Edit();
                row.m_strJePlnAkt = QStringLiteral("A");
                row.m_DatPoslAkt.SetNow();
                if (!row.Update())
                    ZyrThrowDbError(database.GetSqlError());
            }
            row.Close();
        }
    }
}

void CTrAnalysis::WriteTaskPlan()
{
    CZyrDatabase& database = *GetDatabase();
    long key = CRsAnVystHrany(&database).SelectMaxKey(&database);
    database.SetSqlTable(QStringLiteral("AnVystHrany"));
    database.SetSqlColumns(QStringLiteral("nAnVystHrany,nUzlu,gAnVystHrany,nAnPrjHlv,nAnHrany,CasZac,CasKon,"
                                          "RezCelk,RezNez,RezVol,RezZav,WBSKod,w_datupd"));
    const QString main = QString::number(m_nMainKey);
    const QString node = QString::number(m_nMainNode);
    const QString written = WriteTime();
    for (const CZyrAnalysisEdge& edge : m_model.GetTime()->GetEdges()) {
        CValues values;
        values << ++key << node << SqlTextLiteral(NewGuidString()) << main << edge.GetKey() << edge.GetStart()
               << edge.GetFinish() << edge.GetTotalFloat() << edge.GetIndependentFloat() << edge.GetFreeFloat()
               << edge.GetDependentFloat() << SqlTextLiteral(Outline(edge.GetPrj())) << written;
        InsertOrThrow(database, values);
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
    long key = CRsAnVystVazby(&database).SelectMaxKey(&database);
    database.SetSqlTable(QStringLiteral("AnVystVazby"));
    database.SetSqlColumns(QStringLiteral("nAnVystVazby,nUzlu,gAnVystVazby,nAnPrjHlv,nAnHrany,WBSKod,w_datupd"));
    const QString main = QString::number(m_nMainKey);
    const QString node = QString::number(m_nMainNode);
    const QString written = WriteTime();
    for (const CZyrAnalysisEdge& edge : m_model.GetTime()->GetEdges()) {
        CValues values;
        values << ++key << node << SqlTextLiteral(NewGuidString()) << main << edge.GetKey()
               << SqlTextLiteral(Outline(edge.GetPrj())) << written;
        InsertOrThrow(database, values);
    }
}
