#pragma once

#include "framework/data/system/RsBase.h"

// A group of map objects (table ShpSkup), unique by its name within the node.
class CRsShpSkup : public CZyrDynCreate<CRsShpSkup, CRsBase>
{
public:
    explicit CRsShpSkup(CZyrDatabase* pDatabase = nullptr);

    void ClearLookupText() override;

    long m_nShpSkup = 0;
    QString m_gShpSkup;
    QString m_strNazShpSkup;
};
