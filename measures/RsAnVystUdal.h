#pragma once

#include "framework/data/ZyrRecordset.h"
#include "framework/util/ZyrDateTime.h"

class CRsAnZdroje;

// The event plan of resources (table AnVystUdal) that the plan calculation of a main project
// writes: per change of a resource's state or need by a task, the state and need after it.
class CRsAnVystUdal : public CZyrDynCreate<CRsAnVystUdal, CZyrRecordset>
{
public:
    explicit CRsAnVystUdal(CZyrDatabase* pDatabase = nullptr);

    long m_nAnVystUdal = 0;
    QString m_gAnVystUdal;
    long m_nUzlu = kPseudoNullLong;
    long m_nZpr = kPseudoNullLong;
    long m_nAnPrjHlv = 0;
    long m_nAnHrany = 0;
    long m_nAnZdroje = 0;
    long m_nCas = 0;
    QString m_strJeAkt;
    double m_dStav = 0.0;
    double m_dStavZmn = 0.0;
    double m_dPoz = 0.0;
    double m_dPozZmn = 0.0;
    double m_dPozKum = 0.0;
    CZyrDateTime m_w_datupd;

    CZyrLookup<CRsAnZdroje> m_pAnZdroje;
};
