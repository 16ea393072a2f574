/*
 * Declares the record that CRsDusledky joins through its nDuslSkup key to name a group.
 */
#pragma once

#include "framework/data/RsBase.h"

// A group of consequences (table DuslSkup).
class CRsDuslSkup : public CZyrDynCreate<CRsDuslSkup, CRsBase>
{
public:
    explicit CRsDuslSkup(CZyrDatabase* pDatabase = nullptr);

    long m_nDuslSkup = 0;
    QString m_gDuslSkup;
    long m_nPorDuslSkup = 0;
    QString m_strNazDuslSkup;
};
