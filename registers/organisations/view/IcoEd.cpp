#include "registers/organisations/view/IcoEd.h"

#include "registers/organisations/view/OrgEd.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"

namespace QelEditSpecs {
constexpr E IdeOrg{.column = "IdeOrg", .captionId = 4185};
constexpr E Ico{.column = "Ico", .captionId = 4150};
constexpr E Dic{.column = "Dic", .captionId = 4111};
constexpr E NazUsuOrg{.column = "NazOrg",
                      .captionId = 4597,
                      .targetId = 7686,
                      .templateId = kTplOrgExtList,
                      .flags = kSA | E::kRelink,
                      .create = QelEditOf<CNazOrgEd>};
} // namespace QelEditSpecs
