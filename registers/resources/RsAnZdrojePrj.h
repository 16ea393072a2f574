#pragma once

#include "framework/data/system/RsBase.h"

class CRsAnZdroje;

// The state with which a resource enters the plan calculation of a main project (table
// AnZdrojePrj). The projects belong to the measures module, which registers this table after its
// own; the project lookup is found there by its table.
class CRsAnZdrojePrj : public CZyrDynCreate<CRsAnZdrojePrj, CRsBase>
{
public:
    explicit CRsAnZdrojePrj(CZyrDatabase* pDatabase = nullptr);

    void Delete() override;
    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;

    long m_nAnZdrojePrj = 0;
    QString m_gAnZdrojePrj;
    long m_nAnPrjHlv = 0;
    long m_nAnZdroje = 0;
    double m_dMnoStavPoc = 0.0;

    CZyrLookup<CZyrRecordset> m_pAnPrjHlv;
    CZyrLookup<CRsAnZdroje> m_pAnZdroje;
};
