#pragma once

#include "framework/data/system/RsBase.h"

class CRsInfraDopravny;
class CRsVlaky;

// A specification of a train between two of its traffic points (table VlakySpec): kind, weight,
// axles, cars, vehicles, speed and length.
class CRsVlakySpec : public CZyrDynCreate<CRsVlakySpec, CRsBase>
{
public:
    explicit CRsVlakySpec(CZyrDatabase* pDatabase = nullptr);
    ~CRsVlakySpec() override;

    void ClearLookupText() override;
    // Its cars go with it.
    void InitForDelete() override;

    long m_nVlakySpec = 0;
    QString m_gVlakySpec;
    long m_nVlaku = 0;
    long m_nInfraDopravnyZ = 0;
    long m_nInfraDopravnyDo = 0;
    long m_nPorVlakySpec = 0;
    long m_nRychlostVlaku = 0;
    long m_nDelkaVlaku = 0;
    long m_nHmotnostVlaku = 0;
    long m_nMnoVozidel = 0;
    long m_nMnoVozu = 0;
    long m_nMnoNaprav = 0;
    QString m_strDruhVlaku;
    QString m_strPozn;

    CZyrLookup<CRsInfraDopravny> m_pDopravnyZ;
    CZyrLookup<CRsInfraDopravny> m_pDopravnyDo;
    CZyrLookup<CRsVlaky> m_pVlaky;

protected:
    // An order once per train, and a pair of traffic points once per train.
    void DefineUniqueKey() override;
    // Specifications have no row numbers.
    void OnRowChanged() override {}
};
