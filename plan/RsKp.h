#pragma once

#include "framework/data/RsBase.h"

class CRsZpr;

// A crisis-plan document (table Kp) of a processor, in one version.
class CRsKp : public CZyrDynCreate<CRsKp, CRsBase>
{
public:
    explicit CRsKp(CZyrDatabase* pDatabase = nullptr);

    long m_nKp = 0;
    QString m_gKp;
    long m_nZpr = 0;
    QString m_strNazKp;
    QString m_strIdeVerKp;
    CRsZpr* m_pZpr = nullptr;

protected:
    void OnLookupsRemoved() override;
};
