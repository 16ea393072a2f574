#pragma once

#include "framework/data/system/RsBase.h"

class CRsZepoMat;
class CRsZepoProstr;

// A register material paired with its reference means (table ZepoMatSpar); a means without a
// material has a row of its own.
class CRsZepoMatSpar : public CZyrDynCreate<CRsZepoMatSpar, CRsBase>
{
public:
    explicit CRsZepoMatSpar(CZyrDatabase* pDatabase = nullptr);

    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;

    long m_nZepoMatSpar = 0;
    QString m_gZepoMatSpar;
    long m_nPorZepoMatSpar = 0;
    long m_nZepoMat = 0;
    long m_nZepoProstr = 0;

    CZyrLookup<CRsZepoMat> m_pZepoMat;
    CZyrLookup<CRsZepoProstr> m_pZepoProstr;

protected:
    // The check results that name it go with it.
    void InitForDelete() override;
};
