#pragma once

#include "framework/data/ZyrRecordset.h"
#include "framework/util/ZyrDateTime.h"

class CRsAnZdroje;

// The resource balance (table AnVystZdroje) that the plan calculation of a main project writes:
// per resource its initial, final and lowest state and the extremes of its need.
class CRsAnVystZdroje : public CZyrDynCreate<CRsAnVystZdroje, CZyrRecordset>
{
public:
    explicit CRsAnVystZdroje(CZyrDatabase* pDatabase = nullptr);

    long m_nAnVystZdroje = 0;
    QString m_gAnVystZdroje;
    long m_nUzlu = kPseudoNullLong;
    long m_nZpr = kPseudoNullLong;
    long m_nAnPrjHlv = 0;
    long m_nAnZdroje = 0;
    double m_dStavZac = 0.0;
    double m_dStavKon = 0.0;
    double m_dStavMin = 0.0;
    double m_dPozMax = 0.0;
    double m_dPozKum = 0.0;
    double m_dRozStavPozMax = 0.0;
    double m_dRozStavPozMin = 0.0;
    CZyrDateTime m_w_datupd;

    CZyrLookup<CRsAnZdroje> m_pAnZdroje;
};
