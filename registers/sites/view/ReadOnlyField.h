#pragma once

#include "app/entity/QelEditMember.h"
#include "framework/ui/ZyrEdit.h"
#include "framework/ui/ZyrFormBuilder.h"

// The field class of a member that a form only shows: the looked-up row is edited in its own form.
template <const auto& S> QWidget* QelReadOnlyField(const CZyrControlDecl& declaration)
{
    CZyrEdit* edit = QelNewMember(S, declaration.column);
    edit->setReadOnly(true);
    return edit;
}
