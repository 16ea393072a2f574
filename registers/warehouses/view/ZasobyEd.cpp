#include "registers/warehouses/view/ZasobyEd.h"

#include "product/core/ids/QelControlIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/warehouses/view/WarehousesCaptionIds.h"

namespace QelEditSpecs {
constexpr E NazOrgZas{.column = "NazOrg",
                      .captionId = kCapDodavatelZasoby,
                      .targetId = kPickOrg,
                      .templateId = kTplOrgExtList,
                      .flags = kSA | E::kRelink,
                      .create = QelEditOf<CNazOrgEd>};
} // namespace QelEditSpecs
