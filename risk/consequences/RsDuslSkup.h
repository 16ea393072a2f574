#pragma once

#include "framework/data/system/RsBase.h"

// A group of consequences (table DuslSkup), numbered within its node.
class CRsDuslSkup : public CZyrDynCreate<CRsDuslSkup, CRsBase>
{
public:
    explicit CRsDuslSkup(CZyrDatabase* pDatabase = nullptr);

    long m_nDuslSkup = 0;
    QString m_gDuslSkup;
    QString m_strNazDuslSkup;
    long m_nPorDuslSkup = 0;

protected:
    bool BeforeSave() override;
};
