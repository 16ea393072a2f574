#pragma once

#include "framework/data/ZyrRecordset.h"

// The computed times of a task (table AnVystHrany) in the plan of a main project: its earliest
// start and finish offsets in seconds.
class CRsAnVystHrany : public CZyrDynCreate<CRsAnVystHrany, CZyrRecordset>
{
public:
    explicit CRsAnVystHrany(CZyrDatabase* pDatabase = nullptr);

    long m_nAnVystHrany = 0;
    QString m_gAnVystHrany;
    long m_nAnPrjHlv = 0;
    long m_nAnHrany = 0;
    long m_nCasZac = 0;
    long m_nCasKon = 0;
};
