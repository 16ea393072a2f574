#pragma once

#include "framework/data/system/RsBase.h"

// A group of impact coefficients (table KoefSkup), numbered within its node.
class CRsKoefSkup : public CZyrDynCreate<CRsKoefSkup, CRsBase>
{
public:
    explicit CRsKoefSkup(CZyrDatabase* pDatabase = nullptr);

    long m_nKoefSkup = 0;
    QString m_gKoefSkup;
    QString m_strNazKoefSkup;
    long m_nPorKoefSkup = 0;

protected:
    bool BeforeSave() override;
};
