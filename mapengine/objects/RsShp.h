#pragma once

#include "framework/data/system/RsBase.h"

#include <memory>

class CRsShpObjData;
class CRsShpSkup;

// A map object (table Shp): a named point, segment or area of a node with its identifier, group
// and the flag that it has coordinates. Registers refer to it by nShp through a lookup of this
// class, which finds the object by node, kind and name on save or inserts it. With
// LoadCoordinates each row also shows its first vertex (varX, varY as stored, varGps in WGS-84).
class CRsShp : public CZyrDynCreate<CRsShp, CRsBase>
{
public:
    explicit CRsShp(CZyrDatabase* pDatabase = nullptr);
    ~CRsShp() override;

    // The kind of map object a new row gets (0 points, 1 segments, 2 areas); the pseudo-null long
    // for none.
    void SetDefaultMapObjKind(long nKind) { m_nDefaultMapObjKind = nKind; }
    long GetDefaultMapObjKind() const { return m_nDefaultMapObjKind; }
    // Every following row fills varGps, varX and varY from its vertex first in Poradi order.
    void LoadCoordinates();
    // Fills varGps, varX and varY from the first vertex of the map object (empty without one);
    // a register whose list shows its object's position calls it with its nShp for each row.
    void ShowFirstVertex(long nShp);

    // Sets JeXY of the stored map object ("A" with coordinates, "N" without); false when it
    // cannot be read (a missing object is left alone).
    static bool MarkCoordinates(CZyrDatabase* pDatabase, long nShp, bool hasCoordinates);

    void ClearLookupText() override;

    long m_nShp = 0;
    QString m_gShp;
    long m_nShpSkup = 0;
    long m_nKodTypuDat = 0;
    long m_nKodMapObj = 0;
    QString m_strNazShp;
    QString m_strIdeShp;
    QString m_strPozn;
    QString m_strJeXY;
    QString m_strVyska;
    QString m_varGps;
    QString m_varX;
    QString m_varY;

    CZyrLookup<CRsShpSkup> m_pShpSkup;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    // The geometry goes first, through the command that deletes the object with its rows.
    bool BeforeDelete() override;
    void OnBeforeOpen() override;
    // The first vertex, in bulk reading and (CalculateFields) row by row.
    void OnRowChanged() override;
    void CalculateFields() override;
    void SetDefaultValues() override;
    // An object without an identifier gets the next one of its node and kind ("0001").
    bool BeforeSave() override;
    // The name, or (when checking duplicates) the identifier, within the node and kind.
    void DefineUniqueKey() override;

private:
    void ClearFirstVertex();
    // The current row's key, in bulk reading from its texts.
    long RowKey();

    long m_nDefaultMapObjKind = kPseudoNullLong;
    bool m_bFirstVertex = false;
    std::unique_ptr<CRsShpObjData> m_pCoordinates;
};
