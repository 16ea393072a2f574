#pragma once

#include "framework/data/recordset/ZyrLookup.h"
#include "framework/data/system/RsBase.h"

class CRsMapZakrVrstvy;
class CRsShp;

// One object of a drawing layer (table MapZakrObj): a heading, an order within the layer and a
// disruption, pointing to a map object that carries the geometry. Deleting or copying the object
// leaves the map object as it is.
class CRsMapZakrObj : public CZyrDynCreate<CRsMapZakrObj, CRsBase>
{
public:
    explicit CRsMapZakrObj(CZyrDatabase* pDatabase = nullptr);
    ~CRsMapZakrObj() override;

    void ClearLookupText() override;

    long m_nMapZakrObj = 0;
    QString m_gMapZakrObj;
    long m_nMapZakrVrstvy = 0;
    long m_nShp = 0;
    long m_nPorObj = 0;
    QString m_strNazZakrObj;
    QString m_strJeNarusen;
    long m_nProcNaruseni = 0;
    QString m_strPozn;

    CZyrLookup<CRsMapZakrVrstvy> m_pMapZakrVrstvy;
    CZyrLookup<CRsShp> m_pShp;

protected:
    // The object brings the shape rows of its map object along.
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    // An object without an order comes last in its layer.
    bool BeforeSave() override;
    // Within a layer of a node: the heading, or the map object.
    void DefineUniqueKey() override;
};
