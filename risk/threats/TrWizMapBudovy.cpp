/*
 * Turns a map area into the rows of a threat's building list. DoPrepare lets the callback confirm
 * the run and name the area, then Exec loads the area and hands over to AddBuildingsInArea. There
 * the database preselects buildings of the own node, and the loaded area tests the point of each
 * candidate before a row is written. The area has to be loaded before that query is built, because
 * its condition goes into the filter.
 */
#include "risk/threats/TrWizMapBudovy.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "mapengine/objects/RsShp.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/sites/RsBudovy.h"
#include "risk/evaluation/RiskProgress.h"
#include "risk/threats/RsOhrozBud.h"

namespace {

[[noreturn]] void ThrowNotOpened(const char* table)
{
    ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít tabulku '") + QLatin1String(table) + QStringLiteral("' !"));
}

} // namespace

CTrWizMapBudovy::CTrWizMapBudovy(long nShp, long nOhrozeni, QObject* callingWindow, Confirm confirm)
    : CZyrTransaction(callingWindow), m_nShp(nShp), m_nOhrozeni(nOhrozeni), m_confirm(std::move(confirm))
{
}

bool CTrWizMapBudovy::DoPrepare()
{
    // The callback gets m_strAreaName by reference, and Exec quotes that name when no building was
    // found. An empty callback counts as a cancel.
    return m_confirm && m_confirm(m_nOhrozeni, m_strAreaName);
}

bool CTrWizMapBudovy::Exec()
{
    const std::unique_ptr<CZyrProgressCallback> window =
        CreateRiskProgress(QStringLiteral("Vytváření seznamu budov nebo areálů"), GetCallingWindow());
    // Without a progress window the run ends here, before the old list is touched.
    if (!window)
        return false;
    CRiskProgress progress(window.get());
    m_area.Load(GetDatabase(), m_nShp, progress);
    const long added = AddBuildingsInArea(progress);
    SetResultText(added > 0
                      ? QStringLiteral("Podle mapové plochy byly úspěšně přidány budovy nebo areály ! (%1)").arg(added)
                      : QStringLiteral("V mapové ploše '") + m_strAreaName +
                            QStringLiteral("' nebyly nalezeny žádné budovy nebo areály!"));
    return true;
}

long CTrWizMapBudovy::AddBuildingsInArea(CRiskProgress& progress)
{
    progress.Start(QStringLiteral("Probíhá vytváření seznamu budov ... "), 0);
    CZyrDatabase* database = GetDatabase();
    CRsBudovy buildings(database);
    buildings.Initialize();
    buildings.m_pAdresy->SetUsed();
    buildings.m_pAdresy->Initialize();
    buildings.m_pAdresy->SetSourceName(QStringLiteral("Adresy"));
    buildings.m_pShp->SetUsed();
    buildings.m_pShp->Initialize();
    CThreatArea::JoinVertices(*buildings.m_pShp, database);
    buildings.RemoveUnusedLookups();
    // DISTINCT compares the selected columns, so the list is kept to the key, the address and the
    // point. The sort columns must stay in that list: databases commonly refuse to order a
    // DISTINCT result by a column that is not selected.
    buildings.SetSelectPrefix(QStringLiteral("DISTINCT"));
    buildings.SetSelectListOnly(true);
    buildings.SetMultiFetch(500, QStringLiteral("Budovy.nBudovy, Adresy.nUzlu, Adresy.Misto, Adresy.PSC, "
                                                "Adresy.Ulice, ShpObjData.X, ShpObjData.Y"));
    buildings.DisableDefaultOrder();
    buildings.SetSort(QStringLiteral("Adresy.Misto, Adresy.PSC, Adresy.Ulice"));
    buildings.DisableBaseFilter();
    CZyrParamGlobal* param = ZyrAppParamGlobal();
    // CandidateCondition narrows the rows in SQL; whether a point really lies in the area is
    // decided by Contains in the loop below.
    buildings.SetFilter(
        SqlAnd(SqlKeyTerm(QStringLiteral("Adresy.nUzlu"), QLatin1StringView(" = "), param ? param->GetOwnNode() : 0),
               m_area.CandidateCondition()));
    if (!buildings.Open())
        ThrowNotOpened("Budovy");
    // Counts candidates, not hits: with 40 candidates of which 12 lie inside, the progress runs
    // over 40 steps and the method returns 12.
    const long candidates = buildings.CountCurrent();

    CRsOhrozBud threatened(database);
    database->ExecuteSQL(QStringLiteral("delete from ") + threatened.GetTableName() +
                         QStringLiteral(" WHERE nOhrozeni = ") + QString::number(m_nOhrozeni));
    long added = 0;
    if (candidates > 0) {
        threatened.Initialize();
        threatened.SetEmptyFilter();
        if (!threatened.Open())
            ThrowNotOpened("OhrozBud");
        progress.Start(QStringLiteral("Probíhá vytváření seznamu budov ... "), candidates, QStringLiteral("Budova"));
        for (; !buildings.IsEOF(); buildings.MoveNextRow()) {
            progress.Next();
            if (m_area.Contains(CThreatArea::Coordinate(buildings, QStringLiteral("ShpObjData.X")),
                                CThreatArea::Coordinate(buildings, QStringLiteral("ShpObjData.Y")))) {
                threatened.AddNew();
                threatened.m_nOhrozeni = m_nOhrozeni;
                threatened.m_nBudovy =
                    buildings.GetFieldTextByName(QStringLiteral("Budovy.nBudovy"), true, true).toLong();
                threatened.Update();
                ++added;
            }
            progress.Step();
        }
        threatened.Close();
    }
    buildings.Close();
    return added;
}
