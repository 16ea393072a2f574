#pragma once

#include "framework/data/ZyrRecordset.h"
#include "framework/platform/PseudoNull.h"

// The map objects of the map engine as far as the domain base follows them into the key memo:
// a shape (Shp), its objects (ShpObj) and their data rows (ShpObjData), linked by keys. The map
// engine declares their further columns.

class CRsShp : public CZyrDynCreate<CRsShp>
{
public:
    explicit CRsShp(CZyrDatabase* pDatabase = nullptr);

    // The kind of map object the recordset serves (0 points, 1 segments, 2 areas); the pseudo-NULL
    // long for none.
    void SetDefaultMapObjKind(long nKind) { m_nDefaultMapObjKind = nKind; }
    long GetDefaultMapObjKind() const { return m_nDefaultMapObjKind; }

    long m_nShp = 0;

private:
    long m_nDefaultMapObjKind = kPseudoNullLong;
};

class CRsShpObj : public CZyrDynCreate<CRsShpObj>
{
public:
    explicit CRsShpObj(CZyrDatabase* pDatabase = nullptr);

    long m_nShpObj = 0;
    long m_nShp = 0;
};

class CRsShpObjData : public CZyrDynCreate<CRsShpObjData>
{
public:
    explicit CRsShpObjData(CZyrDatabase* pDatabase = nullptr);

    long m_nShpObjData = 0;
    long m_nShpObj = 0;
};
