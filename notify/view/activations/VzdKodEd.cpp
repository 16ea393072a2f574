/*
 * Defines the edit specs shared by forms; the extern declarations in the header give these
 * constexpr objects external linkage.
 */
#include "notify/view/activations/VzdKodEd.h"

#include "notify/view/NotifyCaptionIds.h"

namespace QelEditSpecs {
constexpr E IdeVzdKod{.column = "IdeVzdKod", .captionId = kCapIdeVzdKod, .flags = kS};
constexpr E NazVzdKod{.column = "NazVzdKod", .captionId = kCapNazVzdKod, .flags = kS};
constexpr E IdeVzdAkt{.column = "IdeVzdAkt", .captionId = kCapIdeVzdAkt, .flags = kS};
} // namespace QelEditSpecs
