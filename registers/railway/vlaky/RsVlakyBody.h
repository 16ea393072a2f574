#pragma once

#include "framework/data/system/RsBase.h"
#include "framework/util/ZyrDateTime.h"

class CRsInfraDopravny;
class CRsVlaky;

// A traffic point on the route of a train (table VlakyBody), with its times and tracks.
class CRsVlakyBody : public CZyrDynCreate<CRsVlakyBody, CRsBase>
{
public:
    explicit CRsVlakyBody(CZyrDatabase* pDatabase = nullptr);
    ~CRsVlakyBody() override;

    void ClearLookupText() override;

    long m_nVlakyBodu = 0;
    QString m_gVlakyBodu;
    long m_nVlaku = 0;
    long m_nInfraDopravny = 0;
    long m_nPorVlakyBodu = 0;
    CZyrDateTime m_datCasOdj;
    CZyrDateTime m_datCasPrij;
    QString m_strPorKolejeStanOdj;
    QString m_strPorKolejeStanPrij;
    QString m_strPorKolejeTratOdj;
    QString m_strPorKolejeTratPrij;
    QString m_strPozn;

    CZyrLookup<CRsInfraDopravny> m_pInfraDopravny;
    CZyrLookup<CRsVlaky> m_pVlaky;

protected:
    // An order once per train and node, and a traffic point once per route.
    void DefineUniqueKey() override;
    // Route points have no row numbers.
    void OnRowChanged() override {}
};
