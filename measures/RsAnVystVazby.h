#pragma once

#include "framework/data/ZyrRecordset.h"

// A link between tasks (table AnVystVazby) in the computed plan of a main project.
class CRsAnVystVazby : public CZyrDynCreate<CRsAnVystVazby, CZyrRecordset>
{
public:
    explicit CRsAnVystVazby(CZyrDatabase* pDatabase = nullptr);

    long m_nAnVystVazby = 0;
    QString m_gAnVystVazby;
    long m_nAnPrjHlv = 0;
    long m_nAnHrany = 0;
};
