#pragma once

#include "framework/data/system/RsBase.h"

// A named group of map drawings (table MapZakrSkup) of a node. Its delete takes nothing along: a
// group that drawings still name is refused by the database.
class CRsMapZakrSkup : public CZyrDynCreate<CRsMapZakrSkup, CRsBase>
{
public:
    explicit CRsMapZakrSkup(CZyrDatabase* pDatabase = nullptr);

    void ClearLookupText() override;

    long m_nMapZakrSkup = 0;
    QString m_gMapZakrSkup;
    QString m_strNazMapZakrSkup;

protected:
    // The name within the node.
};
