#pragma once

#include "framework/data/system/RsBase.h"

class CRsObr;
class CRsUdal;

// A picture of an emergency event (table UdalObr) in its order among the event's pictures.
class CRsUdalObr : public CZyrDynCreate<CRsUdalObr, CRsBase>
{
public:
    explicit CRsUdalObr(CZyrDatabase* pDatabase = nullptr);
    ~CRsUdalObr() override;

    void ClearLookupText() override;

    long m_nUdalObr = 0;
    QString m_gUdalObr;
    long m_nUdal = 0;
    long m_nObr = 0;
    long m_nPorUdalObr = 0;
    // The picture with its name, identifier and image.
    CZyrLookup<CRsObr> m_pObr;
    CZyrLookup<CRsUdal> m_pUdal;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    // A new link is numbered within its node and event.
    bool BeforeSave() override;
    // One link of a picture to the event.
    void DefineUniqueKey() override;
};
