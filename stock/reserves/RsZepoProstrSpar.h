#pragma once

#include "framework/data/system/RsBase.h"

class CRsZepoProstr;

// A means of a custodian's catalogue paired with the reference means (table ZepoProstrSpar) by its
// name; either side may be missing.
class CRsZepoProstrSpar : public CZyrDynCreate<CRsZepoProstrSpar, CRsBase>
{
public:
    explicit CRsZepoProstrSpar(CZyrDatabase* pDatabase = nullptr);

    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;

    long m_nZepoProstrSpar = 0;
    QString m_gZepoProstrSpar;
    long m_nPorZepoProstrSpar = 0;
    QString m_gUzluSpar;
    QString m_strNazProstr;
    long m_nZepoProstr = 0;
    QString m_gProstr;

    CZyrLookup<CRsZepoProstr> m_pZepoProstr;

protected:
    // The check results that name it go with it.
    void InitForDelete() override;
};
