/*
 * Reads one map area into memory as polygons and helps to find what lies inside it. Load has to
 * run first, since it fills both the polygons and their extent. A caller then joins the vertices
 * with JoinVertices, lets the database drop the far objects through CandidateCondition, and puts
 * the remaining points to Contains.
 */
#include "risk/threats/ThreatArea.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/objects/RsShpObj.h"
#include "mapengine/objects/RsShpObjData.h"
#include "risk/evaluation/RiskProgress.h"

#include <memory>

namespace {

// A bound as the strict range terms take it: a plain decimal text with 15 decimals.
QString Bound(double value)
{
    // The 'f' format avoids an exponent and QString::number writes a dot in any locale, so 0.00001
    // becomes 0.000010000000000.
    return QString::number(value, 'f', 15);
}

} // namespace

void CThreatArea::JoinVertices(CZyrRecordset& shapes, CZyrDatabase* database)
{
    auto* parts = shapes.AddDetail(QStringLiteral("nShp"), QStringLiteral("ShpObj_nShp_Mf"),
                                   std::make_unique<CRsShpObj>(database));
    parts->AddDetail(QStringLiteral("nShpObj"), QStringLiteral("ShpObjData_nShpObj_Mf"),
                     std::make_unique<CRsShpObjData>(database));
}

double CThreatArea::Coordinate(CZyrRecordset& rows, const QString& column)
{
    return rows.GetFieldTextByName(column, true, true).toDouble();
}

void CThreatArea::Load(CZyrDatabase* database, long nShp, CRiskProgress& progress)
{
    const QString text = QStringLiteral("Probíhá příprava načítání mapové plochy ... ");
    progress.Start(text, 0);
    CRsShp area(database);
    JoinVertices(area, database);
    area.SetMultiFetch(500, QStringLiteral("Shp.nShp, KodMapObj, KodShpObj, X, Y, Poradi"));
    area.DisableDefaultOrder();
    // The polygons are built from the rows as they come, so the vertices must arrive part by part
    // and in the order of Poradi.
    area.SetSort(QStringLiteral("Shp.KodMapObj, Shp.nShp, ShpObj.KodShpObj, ShpObj.nShpObj, ShpObjData.Obj, "
                                "ShpObjData.Poradi"));
    area.SetFilter(SqlKeyTerm(QStringLiteral("Shp.nShp"), QLatin1StringView(" = "), nShp));
    if (!area.Open())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít tabulku 'Shp' !"));
    progress.Start(text, area.CountCurrent(), QStringLiteral("Prvek"));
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
    // The boxes can be computed only when the last vertex has been added.
    m_extent = m_area.ComputeObjectBoxes();
}

QString CThreatArea::CandidateCondition() const
{
    // The comparisons are strict: with XMin at 10, a vertex at X = 10 is left out and one at 10.5
    // is kept.
    return QStringLiteral("ShpObjData.Obj = 0 AND ShpObjData.Poradi = 0 AND ShpObjData.X > ") + Bound(m_extent.XMin) +
           QStringLiteral(" AND ShpObjData.X < ") + Bound(m_extent.XMax) + QStringLiteral(" AND ShpObjData.Y > ") +
           Bound(m_extent.YMin) + QStringLiteral(" AND ShpObjData.Y < ") + Bound(m_extent.YMax);
}
