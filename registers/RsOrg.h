#pragma once

#include "framework/data/RsBase.h"

// An organisation (table Org) of a node: the register that persons, units and buildings refer to.
class CRsOrg : public CZyrDynCreate<CRsOrg, CRsBase>
{
public:
    explicit CRsOrg(CZyrDatabase* pDatabase = nullptr);

    long m_nOrg = 0;
    QString m_gOrg;
    QString m_strNazOrg;
};
