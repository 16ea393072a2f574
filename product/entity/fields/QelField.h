#pragma once

#include "framework/ui/forms/ZyrFormBuilder.h"

#include <QWidget>

// The field class of a control table that makes the member of the spec S, of whichever kind: each
// kind of spec has its QelNewMember.
template <const auto& S> QWidget* QelField(const CZyrControlDecl& declaration)
{
    return QelNewMember(S, declaration.column);
}

// The same member disabled: its value comes from the row another field picks.
template <const auto& S> QWidget* QelDisabledField(const CZyrControlDecl& declaration)
{
    QWidget* field = QelField<S>(declaration);
    field->setEnabled(false);
    return field;
}
