#pragma once

#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/entity/fields/QelEditMember.h"

// The member of the spec S shown read only: its text is edited in the form of its own record.
template <const auto& S> QWidget* QelReadOnlyMember(const CZyrControlDecl& declaration)
{
    CZyrEdit* edit = QelNewMember(S, declaration.column);
    edit->setReadOnly(true);
    return edit;
}

// The member of the spec S shown only: its lookup is off too, so that nothing typed or picked changes the row it
// shows (the record the window belongs to).
template <const auto& S> QWidget* QelShownOnlyMember(const CZyrControlDecl& declaration)
{
    CZyrEdit* edit = QelNewMember(S, declaration.column);
    edit->setReadOnly(true);
    edit->SetLookupEnabled(false);
    return edit;
}
