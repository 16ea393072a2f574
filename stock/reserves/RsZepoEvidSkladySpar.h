#pragma once

#include "framework/data/system/RsBase.h"

class CRsZepoEvidSklady;

// A record store of a custodian paired with the register's (table ZepoEvidSkladySpar) by its
// identifier; either side may be missing.
class CRsZepoEvidSkladySpar : public CZyrDynCreate<CRsZepoEvidSkladySpar, CRsBase>
{
public:
    explicit CRsZepoEvidSkladySpar(CZyrDatabase* pDatabase = nullptr);

    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;

    long m_nZepoEvidSkladuSpar = 0;
    QString m_gZepoEvidSkladuSpar;
    long m_nPorZepoEvidSkladuSpar = 0;
    QString m_gUzluSpar;
    QString m_strIdeEvidSkladu;
    long m_nZepoEvidSkladu = 0;
    QString m_gEvidSkladu;

    CZyrLookup<CRsZepoEvidSklady> m_pZepoEvidSklady;

protected:
    // The check results that name it go with it.
    void InitForDelete() override;
};
