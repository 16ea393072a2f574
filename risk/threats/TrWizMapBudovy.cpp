#include "risk/threats/TrWizMapBudovy.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/objects/RsShpObj.h"
#include "mapengine/objects/RsShpObjData.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/sites/RsBudovy.h"
#include "risk/evaluation/RiskProgress.h"
#include "risk/threats/RsOhrozBud.h"

#include <memory>

namespace {

constexpr long kBulkRows = 500;

[[noreturn]] void ThrowNotOpened(const char* table)
{
    ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít tabulku '") + QLatin1String(table) + QStringLiteral("' !"));
}

// The vertices of a map object under its rows: its parts, and their points in order.
void JoinVertices(CZyrRecordset& shapes, CZyrDatabase* database)
{
    auto* parts = shapes.AddDetail(QStringLiteral("nShp"), QStringLiteral("ShpObj_nShp_Mf"),
                                   std::make_unique<CRsShpObj>(database));
    parts->AddDetail(QStringLiteral("nShpObj"), QStringLiteral("ShpObjData_nShpObj_Mf"),
                     std::make_unique<CRsShpObjData>(database));
}

double Coordinate(CZyrRecordset& rows, const QString& column)
{
    return rows.GetFieldTextByName(column, true, true).toDouble();
}

// A bound as the strict range terms take it: a plain decimal text with 15 decimals.
QString Bound(double value)
{
    return QString::number(value, 'f', 15);
}

} // namespace

CTrWizMapBudovy::CTrWizMapBudovy(long nShp, long nOhrozeni, QObject* callingWindow, Confirm confirm)
    : CZyrTransaction(callingWindow), m_nShp(nShp), m_nOhrozeni(nOhrozeni), m_confirm(std::move(confirm))
{
}

bool CTrWizMapBudovy::DoPrepare()
{
    return m_confirm && m_confirm(m_nOhrozeni, m_strAreaName);
}

bool CTrWizMapBudovy::Exec()
{
    const std::unique_ptr<CZyrProgressCallback> window =
        CreateRiskProgress(QStringLiteral("Vytváření seznamu budov nebo areálů"), GetCallingWindow());
    if (!window)
        return false;
    CRiskProgress progress(window.get());
    LoadAreaPolygon(progress);
    const long added = AddBuildingsInArea(progress);
    SetResultText(added > 0
                      ? QStringLiteral("Podle mapové plochy byly úspěšně přidány budovy nebo areály ! (%1)").arg(added)
                      : QStringLiteral("V mapové ploše '") + m_strAreaName +
                            QStringLiteral("' nebyly nalezeny žádné budovy nebo areály!"));
    return true;
}

void CTrWizMapBudovy::LoadAreaPolygon(CRiskProgress& progress)
{
    progress.Start(QStringLiteral("Probíhá příprava načítání mapové plochy ... "), 0);
    CRsShp area(GetDatabase());
    JoinVertices(area, GetDatabase());
    area.SetMultiFetch(kBulkRows, QStringLiteral("Shp.nShp, KodMapObj, KodShpObj, X, Y, Poradi"));
    area.DisableDefaultOrder();
    area.SetSort(QStringLiteral("Shp.KodMapObj, Shp.nShp, ShpObj.KodShpObj, ShpObj.nShpObj, ShpObjData.Obj, "
                                "ShpObjData.Poradi"));
    area.SetFilter(SqlKeyTerm(QStringLiteral("Shp.nShp"), QLatin1StringView(" = "), m_nShp));
    if (!area.Open())
        ThrowNotOpened("Shp");
    progress.Start(QStringLiteral("Probíhá příprava načítání mapové plochy ... "), area.CountCurrent(),
                   QStringLiteral("Prvek"));
    for (; !area.IsEOF(); area.MoveNextRow()) {
        progress.Next();
        const auto number = [&area](const char* column) {
            return area.GetFieldTextByName(QLatin1String(column), true, true).toLong();
        };
        if (number("KodMapObj") != kMapObjArea)
            ZyrThrowDbError(QStringLiteral("Vybraný mapový objekt není plocha !"));
        // A vertex numbered 0 starts the next part of the area.
        m_area.AddObject(Coordinate(area, QStringLiteral("X")), Coordinate(area, QStringLiteral("Y")), QString(),
                         unsigned(number("nShp")), number("Poradi") == 0 ? 0 : 1, 0);
        progress.Step();
    }
    area.Close();
    m_extent = m_area.ComputeObjectBoxes();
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
    JoinVertices(*buildings.m_pShp, database);
    buildings.RemoveUnusedLookups();
    buildings.SetSelectPrefix(QStringLiteral("DISTINCT"));
    buildings.SetSelectListOnly(true);
    buildings.SetMultiFetch(kBulkRows, QStringLiteral("Budovy.nBudovy, Adresy.nUzlu, Adresy.Misto, Adresy.PSC, "
                                                      "Adresy.Ulice, ShpObjData.X, ShpObjData.Y"));
    buildings.DisableDefaultOrder();
    buildings.SetSort(QStringLiteral("Adresy.Misto, Adresy.PSC, Adresy.Ulice"));
    buildings.DisableBaseFilter();
    CZyrParamGlobal* param = ZyrAppParamGlobal();
    // The first vertex of a building's map object is its point; the area's open extent keeps the
    // exact test to the candidates.
    QString filter =
        SqlKeyTerm(QStringLiteral("Adresy.nUzlu"), QLatin1StringView(" = "), param ? param->GetOwnNode() : 0);
    filter = SqlAnd(filter, QStringLiteral("ShpObjData.Obj = 0 AND ShpObjData.Poradi = 0"));
    filter = SqlAnd(filter, QStringLiteral("ShpObjData.X > ") + Bound(m_extent.XMin) +
                                QStringLiteral(" AND ShpObjData.X < ") + Bound(m_extent.XMax));
    filter = SqlAnd(filter, QStringLiteral("ShpObjData.Y > ") + Bound(m_extent.YMin) +
                                QStringLiteral(" AND ShpObjData.Y < ") + Bound(m_extent.YMax));
    buildings.SetFilter(filter);
    if (!buildings.Open())
        ThrowNotOpened("Budovy");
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
            if (m_area.ContainsPoint(Coordinate(buildings, QStringLiteral("ShpObjData.X")),
                                     Coordinate(buildings, QStringLiteral("ShpObjData.Y")))) {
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
