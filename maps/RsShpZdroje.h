#pragma once

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/util/ZyrDateTime.h"

class CRsAnZdroje;

// A reported position of a mobile resource (table ShpZdroje) in WGS-84; JePosledni marks the last
// known one. The rows arrive from outside the program: no deletion log, and of the audit columns
// only the time of the last change. The program reads JePosledni as written and never sets it.
class CRsShpZdroje : public CZyrDynCreate<CRsShpZdroje, CZyrRecordset>
{
public:
    // Longitude and latitude show six decimals, whole degrees too.
    static constexpr int kCoordinateDecimals = 6;

    explicit CRsShpZdroje(CZyrDatabase* pDatabase = nullptr);

    long m_nShpZdroje = 0;
    QString m_gShpZdroje;
    long m_nUzlu = kPseudoNullLong;
    long m_nAnZdroje = 0;
    CZyrDateTime m_DatPozice;
    QString m_strJePosledni;
    double m_dX = 0.0;
    double m_dY = 0.0;
    CZyrDateTime m_w_datupd;

    CZyrLookup<CRsAnZdroje> m_pAnZdroje;

protected:
    // The time of the change; a position typed in this installation belongs to its node, so that
    // the node's list shows it.
    bool BeforeSave() override;
};

// The last known position of each resource: of the rows flagged "A", the newest.
class CRsShpZdrojePosledni : public CZyrDynCreate<CRsShpZdrojePosledni, CRsShpZdroje>
{
public:
    explicit CRsShpZdrojePosledni(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase) {}

    QString GetBaseFilter() const override;
};
