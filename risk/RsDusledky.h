#pragma once

#include "framework/data/RsBase.h"

class CRsDuslSkup;

// A consequence (table Dusledky) of threats, in its group.
class CRsDusledky : public CZyrDynCreate<CRsDusledky, CRsBase>
{
public:
    explicit CRsDusledky(CZyrDatabase* pDatabase = nullptr);

    long m_nDusledku = 0;
    QString m_gDusledku;
    long m_nDuslSkup = 0;
    QString m_strNazDusledku;
    QString m_strDopadPrum;
    CZyrLookup<CRsDuslSkup> m_pDuslSkup;
};
