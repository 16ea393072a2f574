#pragma once

#include "product/entity/bases/EntityForm.h"
#include "stock/records/RsEvidInvent.h"
#include "stock/records/view/StockScopeForm.h"

// The inventory of a record store or of a crisis situation across all nodes, with its inventory group: its buttons
// open the store's accounting items, receipts, issues and transfers, or the receipts and issues of the crisis
// situation, and write the inventory documents.
class CEvidInventForm : public CEntityForm<CRsEvidInvent, CStockScopeForm>
{
public:
    CEvidInventForm();

    bool PrepareRecord(CRsEvidInvent& inventory) override;
    void UpdateControlStates() override;
    bool OnControlCommitted(int nCtrlId) override;
    bool OnCommand(int nId, qintptr argument) override;

    // The parts both inventory forms share: the name, the date, reference and page settings, and a
    // button of a group box.
    static CZyrControlDecl NameField();
    static std::vector<CZyrControlDecl> PrintFields();
    static CZyrControlDecl GroupButton(int id, const char* label, int group, int row = 0,
                                       CZyrShownRule shown = nullptr);

protected:
    explicit CEvidInventForm(const CZyrFormDecl& decl);

    // The inventory's record store.
    long ScopeKey() const override;
    // The store and the inventory group.
    void SetScope(CQelParam& param, long key) const override;
    void ShowAccountingState(long key) override;
    // Saves an edited record first, then writes the inventory list (or, for the crisis situations, the
    // inventory of the events) into a new document.
    virtual void RunInventoryDocument(int nId);

private:
    // An inventory is of a record store or of a crisis situation: while one is chosen, the other is not offered.
    void OfferOneScope();
    // The receipts and issues by organisation of the template, of the chosen group and crisis situation.
    void OpenMovements(int nTemplateId);
};

class CEvidInventFormAdd : public CEvidInventForm
{
public:
    CEvidInventFormAdd() { SetAddForm(true); }
};
