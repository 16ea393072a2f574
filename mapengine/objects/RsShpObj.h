#pragma once

#include "framework/data/system/RsBase.h"

class CRsShp;

// A shape row of a map object (table ShpObj): its kind, and as lookup the map object, so that
// saving a vertex can find or create both.
class CRsShpObj : public CZyrDynCreate<CRsShpObj, CRsBase>
{
public:
    explicit CRsShpObj(CZyrDatabase* pDatabase = nullptr);

    // Its vertices are deleted with it, unless it is itself only detached.
    void InitForDelete() override;

    long m_nShpObj = 0;
    QString m_gShpObj;
    long m_nShp = 0;
    long m_nKodShpObj = 0;

    CZyrLookup<CRsShp> m_pShp;

protected:
    void SetDefaultValues() override;
};
