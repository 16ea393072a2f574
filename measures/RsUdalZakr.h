#pragma once

#include "framework/data/system/RsBase.h"

class CRsMapZakr;
class CRsUdal;

// A map drawing of an emergency event (table UdalZakr) in its order among the event's drawings.
class CRsUdalZakr : public CZyrDynCreate<CRsUdalZakr, CRsBase>
{
public:
    explicit CRsUdalZakr(CZyrDatabase* pDatabase = nullptr);
    ~CRsUdalZakr() override;

    void ClearLookupText() override;

    long m_nUdalZakr = 0;
    QString m_gUdalZakr;
    long m_nUdal = 0;
    long m_nMapZakr = 0;
    long m_nPorUdalZakr = 0;
    // The drawing with its identifier, name and note.
    CZyrLookup<CRsMapZakr> m_pMapZakr;
    CZyrLookup<CRsUdal> m_pUdal;

protected:
    // A new link is numbered within its node and event.
    bool BeforeSave() override;
    // One link of a drawing to the event.
    void DefineUniqueKey() override;
};
