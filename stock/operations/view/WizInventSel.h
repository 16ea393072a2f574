#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageEx.h"

#include <memory>

class CEvidInventHromList;
class CRsEvidInvent;

// The second page of the bulk inventory: the inventories of the first page's group whose record store
// lies in a building of its organisation and is not archived, listed each time the page is shown.
class CWizInventSel : public CZyrPropertyPageEx
{
public:
    CWizInventSel();
    ~CWizInventSel() override;

    // The holder row of the first page; it stays the caller's.
    void SetHolder(CRsEvidInvent* holder) { m_pHolder = holder; }

    // The listed inventories, in the list's order.
    CRsEvidInvent& GetInventories() const { return *m_pInventories; }
    CEvidInventHromList* GetList() const { return m_pList; }
    // The condition of the listed inventories, from the holder's group and organisation.
    QString BuildFilter() const;

    bool OnInitDialog() override;
    bool OnSetActive() override;

private:
    CRsEvidInvent* m_pHolder = nullptr;
    std::unique_ptr<CRsEvidInvent> m_pInventories;
    CEvidInventHromList* m_pList;
};
