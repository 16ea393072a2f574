#pragma once

#include <QString>

class CMapShp;
class CRsMapAtrib;

// Copies a map style into the drawing settings of a layer that the application map builds. Each
// kind of layer takes its own columns; a NULL column leaves the layer's default.
class CQelLayerStyle
{
public:
    enum EKind
    {
        kBaseFile,
        kQueryPoints,
        kQueryLines,
        kQueryAreas,
        kHistory,
        kLastPositions,
    };

    // The layer kind of the in-memory layer of a query by its map-object kind (0, 1, 2).
    static EKind ForQueryKind(long mapObjKind);
    // labelField: the dBase attribute a base-file shapefile labels by (NazDbfPole).
    static void Apply(CMapShp& layer, const CRsMapAtrib& style, EKind kind, const QString& labelField = QString());
    // The engine's dash and fill kinds of the stored line and area styles; other codes keep current.
    static int LinePattern(long stylUseku, int current);
    static int FillPattern(long stylPlochy, int current);
};
