#pragma once

#include "framework/data/RsBase.h"

// An annual frequency class (table MnoRok) of threats.
class CRsMnoRok : public CZyrDynCreate<CRsMnoRok, CRsBase>
{
public:
    explicit CRsMnoRok(CZyrDatabase* pDatabase = nullptr);

    long m_nMnoRok = 0;
    QString m_gMnoRok;
    double m_dMnoRok = 0;
    QString m_strNazMnoRok;
};
