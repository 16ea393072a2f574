#pragma once

#include "framework/data/system/RsBase.h"

// The classes of the CZ-CPA classification of production (table CzCpa), per node; they come
// from an import and are only deleted here, once cancelled.
class CRsCzCpa : public CZyrDynCreate<CRsCzCpa, CRsBase>
{
public:
    explicit CRsCzCpa(CZyrDatabase* pDatabase = nullptr);

    long m_nCzCpa = 0;
    QString m_gCzCpa;
    QString m_strIdeCzCpa;
    QString m_strNazCzCpa;
    QString m_strJeZruseno;
};
