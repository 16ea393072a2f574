#include "product/entity/bases/CodeListForm.h"

#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/lists/ZyrListView.h"

#include <QPushButton>

QWidget* QelPushButtonField(const CZyrControlDecl& declaration)
{
    auto* button = static_cast<QPushButton*>(ZyrCommandButtonField(declaration));
    button->setAutoDefault(false);
    return button;
}

CCodeListForm::CCodeListForm(const CZyrFormDecl& decl) : CCodeListForm(decl, CRules()) {}

CCodeListForm::CCodeListForm(const CZyrFormDecl& decl, const CRules& rules)
    : CBaseForm(decl), m_disabled(rules.disabled), m_lock(rules.lock)
{
}

void CCodeListForm::OnInitialUpdate()
{
    // Beside its list in a form-and-list frame the form adds, edits and deletes the rows itself.
    if (CZyrDocument* document = GetDocument(); document && document->GetFormView() == this)
        document->SetReadOnlyTemplate(false);
    CBaseForm::OnInitialUpdate();
}

bool CCodeListForm::IsEditable()
{
    return CBaseForm::IsEditable() && CCodeListRules::MayEdit(GetRecordset(), m_lock);
}

bool CCodeListForm::CanDelete()
{
    return CBaseForm::CanDelete() && CCodeListRules::MayDelete(GetRecordset(), m_lock);
}

void CCodeListForm::UpdateControlStates()
{
    CBaseForm::UpdateControlStates();
    for (const int id : m_disabled) {
        if (QWidget* control = GetControl(id))
            control->setEnabled(false);
    }
}

void CCodeListForm::OnAfterSave()
{
    CBaseForm::OnAfterSave();
    if (CZyrDocument* document = GetDocument(); document && document->GetFormView() == this && document->GetListView())
        document->GetListView()->Reload();
}
