#pragma once

#include "app/entity/QelEditMember.h"
#include "framework/ui/ZyrEdit.h"

#include <initializer_list>

class CZyrRecordView;

// The member of the spec S shown read only: its text is edited in the form of its own record.
template <const auto& S> QWidget* QelReadOnlyMember(const CZyrControlDecl& declaration)
{
    CZyrEdit* edit = QelNewMember(S, declaration.column);
    edit->setReadOnly(true);
    return edit;
}

// The rich text of a document form fills its group box, without a label of its own, and grows
// with the group.
void QelFillGroupWithText(CZyrRecordView& form, int groupId, int textId);

// The buttons of a field (its picker "...", its "more" button) stand on the field's row, in the
// order given; a picker is as narrow as its dots.
void QelPutButtonsBeside(CZyrRecordView& form, int fieldId, std::initializer_list<int> buttonIds);
