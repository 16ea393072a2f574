#pragma once

#include "product/entity/fields/QelComboBoxMember.h"

// The organisation of a plan processor, chosen by its name among the processors of the form's
// node; the field may stay empty.
namespace QelComboSpecs {
extern const C NazOrgZprNull;
} // namespace QelComboSpecs
