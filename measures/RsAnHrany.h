#pragma once

#include "framework/data/RsBase.h"
#include "framework/util/ZyrDateTime.h"

class CRsAnPrj;

// A task (table AnHrany) of a measure's network, with its start and end and its measure.
class CRsAnHrany : public CZyrDynCreate<CRsAnHrany, CRsBase>
{
public:
    explicit CRsAnHrany(CZyrDatabase* pDatabase = nullptr);

    long m_nAnHrany = 0;
    QString m_gAnHrany;
    long m_nAnPrj = 0;
    CZyrDateTime m_DatZac;
    CZyrDateTime m_DatKon;

    // The measure that owns the task.
    CRsAnPrj* m_pAnPrj;

protected:
    void OnLookupsRemoved() override;
};
