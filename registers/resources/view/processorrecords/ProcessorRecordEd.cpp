#include "registers/resources/view/processorrecords/ProcessorRecordEd.h"

#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/resources/view/ResourcesCaptionIds.h"

namespace QelEditSpecs {
constexpr E NazOrgSluz{.column = "NazOrg",
                       .captionId = kCapDodavatelSluzby,
                       .targetId = 7681,
                       .templateId = kTplOrgExtList,
                       .flags = kSA | E::kRelink,
                       .create = QelEditOf<CNazOrgEd>};
constexpr E NazOrgPotr{.column = "NazOrg",
                       .captionId = kCapDodavatel,
                       .targetId = 7673,
                       .templateId = kTplOrgExtList,
                       .flags = kSA | E::kRelink,
                       .create = QelEditOf<CNazOrgEd>};
} // namespace QelEditSpecs
