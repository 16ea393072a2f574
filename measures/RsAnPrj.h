#pragma once

#include "framework/data/RsBase.h"

class CRsRes;

// A measure, procedure or event solution (table AnPrj), with its solver.
class CRsAnPrj : public CZyrDynCreate<CRsAnPrj, CRsBase>
{
public:
    explicit CRsAnPrj(CZyrDatabase* pDatabase = nullptr);

    long m_nAnPrj = 0;
    QString m_gAnPrj;
    QString m_strIdeAnPrj;
    QString m_strNazAnPrj;
    long m_nRes = 0;
    CRsRes* m_pRes = nullptr;

protected:
    void OnLookupsRemoved() override;
};
