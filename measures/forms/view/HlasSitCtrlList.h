#pragma once

#include "measures/RsHlas.h"
#include "product/entity/bases/EntityList.h"

class CRsUdal;

// The situation reports of one emergency event, the newest first, inside the event's form; the
// reports of another node's event are not added to.
class CHlasSitCtrlList : public CEntityList<CRsHlasSit>
{
public:
    CHlasSitCtrlList() = default;
    // The reports of the event, which the form that embeds the list shows.
    CHlasSitCtrlList(CZyrRecordset* pSet, CRsUdal* pEvent);

    bool AcceptRecord(CRsHlasSit& reports) override;
    void DefineColumns() override;
    bool CanAddNew() override;

private:
    CRsUdal* m_pEvent = nullptr;
};
