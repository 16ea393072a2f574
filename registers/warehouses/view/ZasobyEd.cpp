#include "registers/warehouses/view/ZasobyEd.h"

#include "registers/organisations/view/OrgEd.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"

namespace QelEditSpecs {
constexpr E NazOrgZas{.column = "NazOrg",
                      .captionId = 4531,
                      .targetId = 7673,
                      .templateId = kTplOrgExtList,
                      .flags = kSA | E::kRelink,
                      .create = QelEditOf<CNazOrgEd>};
} // namespace QelEditSpecs
