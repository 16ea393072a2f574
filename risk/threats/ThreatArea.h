#pragma once

#include "mapengine/layers/MapMemoryObjects.h"

#include <QString>

class CRiskProgress;
class CZyrDatabase;
class CZyrRecordset;

// A map area as the commands that find what lies in it read it: its parts as polygons and their
// extent. A building lies in the area when the first vertex of its map object does.
class CThreatArea
{
public:
    // Reads the parts of the map object; a map object that is not an area fails.
    void Load(CZyrDatabase* database, long nShp, CRiskProgress& progress);
    bool Contains(double x, double y) const { return m_area.ContainsPoint(x, y); }
    // The condition on the vertex rows of JoinVertices: the first vertex of an object, within the
    // area's open extent, so that only the candidates need the exact test.
    QString CandidateCondition() const;
    // Joins the map objects' parts and then their vertices under the rows of map objects.
    static void JoinVertices(CZyrRecordset& shapes, CZyrDatabase* database);
    // A vertex column of the current row as a number.
    static double Coordinate(CZyrRecordset& rows, const QString& column);

private:
    CMapMemoryObjects m_area;
    MapRect m_extent;
};
