/*
 * Runs one operation over the four control lists of a group, each list in its own order, and skips
 * the controls that have no window bound. Update stops at the first control that refuses, while
 * Clear goes through all of them. The lists are walked without a null test, so they must hold
 * valid pointers only.
 */
#include "framework/ui/ZyrLinkedControls.h"

#include "framework/ui/ZyrBoundEdit.h"
#include "framework/ui/ZyrButton.h"
#include "framework/ui/ZyrComboBox.h"
#include "framework/ui/ZyrRichEditCtrl.h"

bool CZyrLinkedControls::Update(bool bSave) const
{
    // There is no rollback: when a later control refuses, the ones before it have already
    // exchanged their values. A group with nothing bound succeeds.
    for (CZyrBoundEdit* edit : edits) {
        if (edit->IsAttached() && !edit->UpdateValue(bSave))
            return false;
    }
    for (CZyrRichEditCtrl* edit : richEdits) {
        if (edit->IsBound() && !edit->UpdateValue(bSave))
            return false;
    }
    for (CZyrComboBox* combo : combos) {
        if (combo->IsBound() && !combo->UpdateValue(bSave))
            return false;
    }
    for (CZyrButton* button : buttons) {
        if (button->IsBound() && !button->UpdateValue(bSave))
            return false;
    }
    return true;
}

void CZyrLinkedControls::Clear() const
{
    for (CZyrBoundEdit* edit : edits) {
        if (edit->IsAttached())
            edit->ClearValue();
    }
    for (CZyrRichEditCtrl* edit : richEdits) {
        if (edit->IsBound())
            edit->ClearValue();
    }
    for (CZyrComboBox* combo : combos) {
        if (combo->IsBound())
            combo->ClearValue();
    }
    for (CZyrButton* button : buttons) {
        if (button->IsBound())
            button->SetValueN();
    }
}

bool CZyrLinkedControls::HasFilled() const
{
    // Rich edits and buttons do not count here, so a group with text only in a rich edit is not
    // filled.
    for (const CZyrBoundEdit* edit : edits) {
        if (edit->IsAttached() && !edit->IsEmpty())
            return true;
    }
    for (const CZyrComboBox* combo : combos) {
        if (combo->IsBound() && !combo->IsEmpty())
            return true;
    }
    return false;
}
