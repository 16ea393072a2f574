#pragma once

#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/entity/bases/BaseForm.h"

#include <vector>

// The base of the forms of a record store, an inventory group and an inventory: their buttons open
// the accounting items, receipts, issues and transfers of the record's scope, and show its
// accounting state; "Převody" is not offered on QMT nodes.
class CStockScopeForm : public CBaseForm
{
public:
    using CBaseForm::CBaseForm;

    bool OnCommand(int nId, qintptr argument) override;
    void UpdateControlStates() override;

    // The buttons in one row along the form's bottom; a QMT store's form has no transfers.
    static std::vector<CZyrControlDecl> ScopeButtons(bool withTransfers = true);

protected:
    // The key of the record's scope; 0 for a new record or one without a scope.
    virtual long ScopeKey() const = 0;
    // Hands the record to the next stock list through the context.
    virtual void SetScope(CQelParam& param, long key) const = 0;
    // The accounting state of the saved record.
    virtual void ShowAccountingState(long key) = 0;
    // Hands the scope to the list of the template and opens it; nothing without a scope.
    void OpenScopeList(int nTemplateId);
    // Runs the command object of the class for the saved record; false when it did not run or failed,
    // and when no module brings the class, says that the feature is not there yet.
    bool RunScopeCommand(int nId, const char16_t* className, const char16_t* caption);
};
