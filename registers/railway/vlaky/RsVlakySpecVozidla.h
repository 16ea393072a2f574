#pragma once

#include "framework/data/system/RsBase.h"

class CRsInfraDopravny;
class CRsVlaky;
class CRsVlakyVozidla;

// A traction vehicle of a train between two traffic points (table VlakySpecVozidla): its series
// and its function in the train.
class CRsVlakySpecVozidla : public CZyrDynCreate<CRsVlakySpecVozidla, CRsBase>
{
public:
    explicit CRsVlakySpecVozidla(CZyrDatabase* pDatabase = nullptr);
    ~CRsVlakySpecVozidla() override;

    void ClearLookupText() override;

    long m_nVlakySpecVozidla = 0;
    QString m_gVlakySpecVozidla;
    long m_nVlaku = 0;
    long m_nInfraDopravnyZ = 0;
    long m_nInfraDopravnyDo = 0;
    long m_nVlakyVozidla = 0;
    long m_nPorVlakySpecVozidla = 0;
    long m_nFunkceVozidla = 0;
    QString m_strPozn;

    CZyrLookup<CRsInfraDopravny> m_pDopravnyZ;
    CZyrLookup<CRsInfraDopravny> m_pDopravnyDo;
    CZyrLookup<CRsVlaky> m_pVlaky;
    CZyrLookup<CRsVlakyVozidla> m_pVlakyVozidla;

protected:
    // An order once per train and node, and a pair of start and end points once per train.
    void DefineUniqueKey() override;
    // Vehicles of a train have no row numbers.
    void OnRowChanged() override {}
};
