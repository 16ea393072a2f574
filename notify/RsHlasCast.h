#pragma once

#include "framework/data/RsBase.h"

// A part (table HlasCast) of a situation report, numbered within its report.
class CRsHlasCast : public CZyrDynCreate<CRsHlasCast, CRsBase>
{
public:
    explicit CRsHlasCast(CZyrDatabase* pDatabase = nullptr);

    long m_nHlasCast = 0;
    QString m_gHlasCast;
    long m_nHlas = 0;
    long m_nPorHlasCast = 0;
    QString m_strNazHlasCast;
};
