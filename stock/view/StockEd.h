#pragma once

#include "app/entity/QelEditMember.h"

// The members that pick a stock event or an inventory group.
namespace QelEditSpecs {
inline constexpr E IdeEvidUdal{"IdeEvidUdal", 4900, "Evid.č.kriz.sit.", 0, 0, kS};
inline constexpr E NazEvidInventSkup{"NazEvidInventSkup", 4479, "Název inventurní skupiny", 0, 0, kS};
} // namespace QelEditSpecs

using CIdeEvidUdalEd = CQelEditOf<QelEditSpecs::IdeEvidUdal>;

using CNazEvidInventSkupEd = CQelEditOf<QelEditSpecs::NazEvidInventSkup>;
