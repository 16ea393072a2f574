#pragma once

#include "app/entity/QelEditMember.h"
#include "framework/ui/ZyrEdit.h"
#include "framework/ui/ZyrFormBuilder.h"

// The member of the spec S shown read only: its text is edited in the form of its own record.
template <const auto& S> QWidget* QelReadOnlyMember(const CZyrControlDecl& declaration)
{
    CZyrEdit* edit = QelNewMember(S, declaration.column);
    edit->setReadOnly(true);
    return edit;
}
