#pragma once

#include "app/entity/QelEditMember.h"

// A person's first name and readable identifier, shown beside the surname of a person picked on
// another register's form.
namespace QelEditSpecs {
extern const E Jmeno;
extern const E IdeOsoby;
} // namespace QelEditSpecs
