#pragma once

#include "framework/data/RsBase.h"

// A train (table Vlaky) of a node.
class CRsVlaky : public CZyrDynCreate<CRsVlaky, CRsBase>
{
public:
    explicit CRsVlaky(CZyrDatabase* pDatabase = nullptr);

    long m_nVlaky = 0;
    QString m_gVlaky;
    QString m_strIdeVlaku;
    QString m_strNazVlaku;
    QString m_strPozn;
};
