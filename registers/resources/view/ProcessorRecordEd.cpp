/*
 * Declares two edit fields for an organisation's name, both creating CNazOrgEd and opening the
 * same list template.
 */
#include "registers/resources/view/ProcessorRecordEd.h"

#include "registers/organisations/view/OrgEd.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"

namespace QelEditSpecs {
constexpr E NazOrgSluz{.column = "NazOrg",
                       .captionId = 4524,
                       .targetId = 7681,
                       .templateId = kTplOrgExtList,
                       .flags = kSA | E::kRelink,
                       .create = QelEditOf<CNazOrgEd>};
// Differs from NazOrgSluz in caption and target alone: 4113 and 7673 here, 4524 and 7681 there.
constexpr E NazOrgPotr{.column = "NazOrg",
                       .captionId = 4113,
                       .targetId = 7673,
                       .templateId = kTplOrgExtList,
                       .flags = kSA | E::kRelink,
                       .create = QelEditOf<CNazOrgEd>};
} // namespace QelEditSpecs
