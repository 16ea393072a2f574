#pragma once

#include "app/entity/QelEditMember.h"

// The record store of a record, by its identifier.
namespace QelEditSpecs {
inline constexpr E IdeEvidSkladu{"IdeEvidSkladu", 4172, "Ident. evid. skladu", 0, 0, kS};
} // namespace QelEditSpecs

using CIdeEvidSkladuEd = CQelEditOf<QelEditSpecs::IdeEvidSkladu>;
