#pragma once

#include "app/entity/QelEditMember.h"
#include "framework/ui/ZyrEdit.h"

class CZyrRecordView;

// The member of the spec S shown read only: its text is edited in the form of its own record.
template <const auto& S> QWidget* QelReadOnlyMember(const CZyrControlDecl& declaration)
{
    CZyrEdit* edit = QelNewMember(S, declaration.column);
    edit->setReadOnly(true);
    return edit;
}

// A contact person of the organisation (bound by the form to its first, second or third contact
// person), shown with his mobile and phone in full at the form's first size.
QWidget* QelContactPersonField(const CZyrControlDecl& declaration);
