#pragma once

#include "product/entity/fields/QelEditMember.h"

// The line section of a record, by its number.
namespace QelEditSpecs {
extern const E IdeUseku;
} // namespace QelEditSpecs
