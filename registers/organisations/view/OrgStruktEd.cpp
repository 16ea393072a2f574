#include "registers/organisations/view/OrgStruktEd.h"

namespace QelEditSpecs {
constexpr E IdeOrgStrukt{.column = "IdeOrgStrukt", .captionId = 4186, .flags = kS};
} // namespace QelEditSpecs
