#pragma once

#include "framework/data/system/RsBase.h"

// A group of threats (table OhrozSkup), numbered within its node.
class CRsOhrozSkup : public CZyrDynCreate<CRsOhrozSkup, CRsBase>
{
public:
    explicit CRsOhrozSkup(CZyrDatabase* pDatabase = nullptr);

    long m_nOhrozSkup = 0;
    QString m_gOhrozSkup;
    QString m_strNazOhrozSkup;
    long m_nPorOhrozSkup = 0;

protected:
    bool BeforeSave() override;
};
