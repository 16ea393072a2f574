#pragma once

#include "framework/data/system/RsBase.h"

// An annual frequency class (table MnoRok) of threats: a named number of occurrences per year,
// its name unique within the node.
class CRsMnoRok : public CZyrDynCreate<CRsMnoRok, CRsBase>
{
public:
    explicit CRsMnoRok(CZyrDatabase* pDatabase = nullptr);

    long m_nMnoRok = 0;
    QString m_gMnoRok;
    QString m_strNazMnoRok;
    QString m_strMnoRok;
};
