#pragma once

#include "framework/data/system/RsBase.h"

// A hazardous substance of the catalogue (table NebLatky): its UN number, its hazard
// identification number (Kemler) and its class. Named once within a node.
class CRsNebLatky : public CZyrDynCreate<CRsNebLatky, CRsBase>
{
public:
    explicit CRsNebLatky(CZyrDatabase* pDatabase = nullptr);

    void ClearLookupText() override { m_strNazNebLatky.clear(); }

    long m_nNebLatky = 0;
    QString m_gNebLatky;
    QString m_strKodUN;
    QString m_strNazNebLatky;
    QString m_strIdeTridy;
    QString m_strIdeNebez;
    QString m_strNazTridy;
};
