/*
 * Keeps the controls of a form in step with a field control that they follow. ZyrLinkControls
 * finds the kind of the source, and LinkTo the kind of the follower, which the source then enters
 * among its linked or its dependent controls. On one such group, Update exchanges values, Clear
 * empties them and HasFilled asks for a value. Controls that are not attached or bound are passed
 * over, not treated as failures.
 */
#include "framework/ui/controls/ZyrLinkedControls.h"

#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrButton.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"

// An empty or wholly unbound group gives true. After a refusal, the controls exchanged before it
// keep their new state; nothing is rolled back.
bool CZyrLinkedControls::Update(bool bSave) const
{
    // A text its user typed stays as typed, committed or not yet.
    for (CZyrBoundEdit* edit : edits) {
        // Typed text is spared only on loading: with bSave false the middle test fails and
        // UpdateValue is not called. With bSave true the typed text is exchanged like any other.
        if (edit->IsAttached() && !(!bSave && edit->HoldsTypedText()) && !edit->UpdateValue(bSave))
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
    // A name typed, told to be added or not, is the user's, not a text of the row the field followed.
    for (CZyrBoundEdit* edit : edits) {
        if (edit->IsAttached() && !edit->HoldsNameToBeAdded() && !edit->HoldsTypedText())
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

// Rich edits and buttons are not asked, so a group made only of those gives false.
bool CZyrLinkedControls::HasFilled() const
{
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

namespace {

// The follower as the kind of control that the source's link adds.
template <typename Source> bool LinkTo(Source& source, QWidget* follower, EZyrControlLink link)
{
    // None is turned away by ZyrLinkControls, so whatever is not Linked here is Dependent.
    const bool linked = link == EZyrControlLink::Linked;
    if (auto* edit = dynamic_cast<CZyrBoundEdit*>(follower)) {
        linked ? source.AddLinkedEdit(edit) : source.AddDependentEdit(edit);
        return true;
    }
    if (auto* combo = dynamic_cast<CZyrComboBox*>(follower)) {
        linked ? source.AddLinkedCombo(combo) : source.AddDependentCombo(combo);
        return true;
    }
    if (auto* button = dynamic_cast<CZyrButton*>(follower)) {
        if (linked) {
            // Settled at compile time for each Source: a class without AddLinkedButton still
            // compiles, and the link is answered with false.
            if constexpr (requires { source.AddLinkedButton(button); }) {
                source.AddLinkedButton(button);
                return true;
            }
            return false;
        }
        if constexpr (requires { source.AddDependentButton(button); }) {
            source.AddDependentButton(button);
            return true;
        }
        return false;
    }
    // A rich edit can only be a dependent; asked for as Linked, it falls through to false.
    if (auto* richEdit = dynamic_cast<CZyrRichEditCtrl*>(follower); richEdit && !linked) {
        if constexpr (requires { source.AddDependentRichEdit(richEdit); }) {
            source.AddDependentRichEdit(richEdit);
            return true;
        }
    }
    return false;
}

} // namespace

bool ZyrLinkControls(QWidget* source, QWidget* follower, EZyrControlLink link)
{
    if (!source || !follower || link == EZyrControlLink::None)
        return false;
    if (auto* combo = dynamic_cast<CZyrComboBox*>(source))
        return LinkTo(*combo, follower, link);
    if (auto* edit = dynamic_cast<CZyrBoundEdit*>(source))
        return LinkTo(*edit, follower, link);
    if (auto* button = dynamic_cast<CZyrButton*>(source))
        return LinkTo(*button, follower, link);
    return false;
}
