#pragma once

#include "framework/data/RsBase.h"
#include "framework/util/ZyrDateTime.h"

class CRsAnPrj;

// A task (table AnHrany) of a measure's network, with its start and end, its kind and its measure.
class CRsAnHrany : public CZyrDynCreate<CRsAnHrany, CRsBase>
{
public:
    explicit CRsAnHrany(CZyrDatabase* pDatabase = nullptr);

    long m_nAnHrany = 0;
    QString m_gAnHrany;
    long m_nAnPrj = 0;
    CZyrDateTime m_DatZac;
    CZyrDateTime m_DatKon;
    // 0 the measure's own activity, 1 a delivery.
    long m_nKodUkolu = 0;

    // The measure that owns the task.
    CRsAnPrj* m_pAnPrj;

protected:
    void OnLookupsRemoved() override;
};
