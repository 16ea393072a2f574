#pragma once

#include "framework/ui/ZyrFormBuilder.h"

// The field class of a control table that makes the member of the spec S, of whichever kind: each
// kind of spec has its QelNewMember.
template <const auto& S> QWidget* QelField(const CZyrControlDecl& declaration)
{
    return QelNewMember(S, declaration.column);
}
