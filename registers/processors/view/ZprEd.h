#pragma once

#include "app/entity/QelEditMember.h"

// The processor of a record, by its department's name.
namespace QelEditSpecs {
inline constexpr E NazZpr{"NazZpr", 4611, "Oddělení zpracovatele"};
} // namespace QelEditSpecs

using CNazZprEd = CQelEditOf<QelEditSpecs::NazZpr>;
