/*
 * Carries one threat group row in members whose addresses the constructor hands to the base as
 * column targets.
 */
#pragma once

#include "framework/data/RsBase.h"

// A group of threats (table OhrozSkup).
class CRsOhrozSkup : public CZyrDynCreate<CRsOhrozSkup, CRsBase>
{
public:
    explicit CRsOhrozSkup(CZyrDatabase* pDatabase = nullptr);

    long m_nOhrozSkup = 0;
    QString m_gOhrozSkup;
    long m_nPorOhrozSkup = 0;
    QString m_strNazOhrozSkup;
};
