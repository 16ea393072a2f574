#pragma once

#include "registers/resources/view/means/ZdrojeProstrForm.h"

// A means resource of a ZUKA node as a stock item of the logistics department: its catalogue
// item, identifier and requested resource, the state organisational unit that supplies it, and
// its stock quantities read only, the current one correctable only after a confirmation; it opens
// the item's receipts into and dispatches from store and the units' requests for it.
class CZdrojeProstrZukaForm : public CZdrojeProstrForm
{
public:
    CZdrojeProstrZukaForm();

    bool NeedsCodeListCheck(int nCtrlId) override;
    void UpdateControlStates() override;
    bool OnCommand(int nId, qintptr argument) override;

protected:
    void MarkCatalogueNode(CTrQelWrdProstr& word) const override;
    bool ConvertsRequestedQuantity() const override;

private:
    // Lets the current quantity be typed once the user confirmed that it only corrects the stock.
    void EditCurrentQuantity();
    // The item's receipts or dispatches: the own node's by the context item, or on the
    // headquarters those of every node for the requested resource.
    void OpenStoreItems(int nTemplateId, int nHeadquartersTemplateId);
    void OpenRequests();
    bool IsHeadquarters() const;

    bool m_bEditCurrent = false;
};

// The ZUKA form opened on a new resource.
class CZdrojeProstrZukaFormAdd : public CZdrojeProstrZukaForm
{
public:
    CZdrojeProstrZukaFormAdd() { SetAddForm(true); }
};
