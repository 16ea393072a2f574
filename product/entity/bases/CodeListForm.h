#pragma once

#include "product/core/CodeListRules.h"
#include "product/entity/bases/BaseForm.h"

#include <vector>

// A push button of a wizard page's control table: it sends its id to the page as a command
// (ZyrCommandButtonField) and leaves Enter to the wizard's own buttons.
QWidget* QelPushButtonField(const CZyrControlDecl& declaration);

// The form of a code list on the entity form base, declared by its form declaration and its rules:
// controls that are never enabled and the lock of its rows.
class CCodeListForm : public CBaseForm
{
public:
    struct CRules
    {
        std::vector<int> disabled = {};
        ECodeListLock lock = ECodeListLock::None;
    };

    explicit CCodeListForm(const CZyrFormDecl& decl);
    CCodeListForm(const CZyrFormDecl& decl, const CRules& rules);

    void OnInitialUpdate() override;
    bool IsEditable() override;
    bool CanDelete() override;

protected:
    void UpdateControlStates() override;
    // The list beside the form shows the saved row.
    void OnAfterSave() override;
    ECodeListLock GetLock() const { return m_lock; }

private:
    std::vector<int> m_disabled;
    ECodeListLock m_lock;
};
