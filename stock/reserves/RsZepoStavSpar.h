#pragma once

#include "framework/data/system/RsBase.h"

class CRsZepoStav;
class CRsZepoUctStavSpar;

// A member of a compared account item (table ZepoStavSpar): a register state, or a custodian's
// stock item named by its GUID.
class CRsZepoStavSpar : public CZyrDynCreate<CRsZepoStavSpar, CRsBase>
{
public:
    explicit CRsZepoStavSpar(CZyrDatabase* pDatabase = nullptr);

    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;

    long m_nZepoStavSpar = 0;
    QString m_gZepoStavSpar;
    long m_nZepoUctStavSpar = 0;
    long m_nZepoStav = 0;
    QString m_gAnZdroje;

    CZyrLookup<CRsZepoStav> m_pZepoStav;
    CZyrLookup<CRsZepoUctStavSpar> m_pZepoUctStavSpar;
};
