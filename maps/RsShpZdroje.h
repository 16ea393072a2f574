#pragma once

#include "framework/data/ZyrRecordset.h"
#include "framework/util/ZyrDateTime.h"

class CRsAnZdroje;

// A reported position of a mobile resource (table ShpZdroje) in WGS-84; JePosledni marks the last
// known one. The rows arrive from outside the program: no node default and no deletion log.
class CRsShpZdroje : public CZyrDynCreate<CRsShpZdroje, CZyrRecordset>
{
public:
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
};
