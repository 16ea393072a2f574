#pragma once

#include "framework/data/RsBase.h"

class CRsMapZakr;

// A map drawing of an emergency event (table UdalZakr) in its order among the event's drawings.
class CRsUdalZakr : public CZyrDynCreate<CRsUdalZakr, CRsBase>
{
public:
    explicit CRsUdalZakr(CZyrDatabase* pDatabase = nullptr);
    ~CRsUdalZakr() override;

    long m_nUdalZakr = 0;
    QString m_gUdalZakr;
    long m_nUdal = 0;
    long m_nMapZakr = 0;
    long m_nPorUdalZakr = 0;
    // The drawing with its identifier, name and note.
    CZyrLookup<CRsMapZakr> m_pMapZakr;

protected:
    // One link of a drawing to the event.
    void DefineUniqueKey() override;
};
