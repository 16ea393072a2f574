#pragma once

#include "framework/data/system/RsBase.h"
#include "mapengine/coordinates/GeoPoint.h"

class CRsShpObj;

// A vertex of a map object (table ShpObjData): a part number and order inside its shape row, and
// X, Y as S-JTSK map coordinates (KodSourData 0: X = -Y, Y = -X of the grid) or as WGS-84
// latitude and longitude (KodSourData 1). Each row shows its kinds and its position in WGS-84.
class CRsShpObjData : public CZyrDynCreate<CRsShpObjData, CRsBase>
{
public:
    static constexpr long kSourceSjtsk = 0;
    static constexpr long kSourceWgs84 = 1;

    explicit CRsShpObjData(CZyrDatabase* pDatabase = nullptr);

    // Initialises the vertices joined with their shape row and map object, so that the columns of
    // ShpObj and Shp can be named in filters and a new vertex saves both as lookups.
    void InitializeWithObject();

    // The WGS-84 position of map coordinates (x, y) or of a degree pair; an empty point when the
    // conversion fails or the source is unknown.
    static CGeoPoint PositionOf(long source, double x, double y);

    long m_nShpObjData = 0;
    QString m_gShpObjData;
    long m_nKodSourData = 0;
    long m_nShpObj = 0;
    long m_nObj = 0;
    long m_nPoradi = 0;
    double m_dX = 0.0;
    double m_dY = 0.0;
    QString m_varKodShpObj;
    QString m_varKodMapObj;
    QString m_varGps;
    CGeoPoint m_point;
    CGpsDms m_latitude;
    CGpsDms m_longitude;

    CZyrLookup<CRsShpObj> m_pShpObj;

protected:
    void OnBeforeOpen() override;
    // Bulk reading: the texts of the row; CalculateFields does the same for a row read row by row.
    void OnRowChanged() override;
    void ClearComputedFields() override;
    void CalculateFields() override;
    void SetDefaultValues() override;
    // A vertex needs both coordinates.
    bool BeforeSave() override;

private:
    void ClearTexts();
};
