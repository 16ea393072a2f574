#include "registers/organisations/view/NazOrgMajEd.h"

#include "product/core/QelCaptionIds.h"
#include "registers/organisations/view/OrgEd.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"

namespace QelEditSpecs {
constexpr E NazOrgMaj{.column = "NazOrg",
                      .captionId = kCapNazOrg,
                      .targetId = 7678,
                      .templateId = kTplOrgExtList,
                      .flags = kSA | E::kRelink,
                      .create = QelEditOf<CNazOrgEd>};
} // namespace QelEditSpecs
