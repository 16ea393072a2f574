/*
 * Defines the two supplier fields declared in the header, one for service states and one for needs
 * of means. Both edit NazOrg through the same field class and the same list template.
 */
#include "registers/resources/view/processorrecords/ProcessorRecordEd.h"

#include "product/core/ids/QelControlIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/resources/view/ResourcesControlIds.h"

namespace QelEditSpecs {
constexpr E NazOrgSluz{.column = "NazOrg",
                       .captionId = kCapDodavatelSluzby,
                       .targetId = kPickOrgDod,
                       .templateId = kTplOrgExtList,
                       .flags = kSA | E::kRelink,
                       .create = QelEditOf<CNazOrgEd>};
// Differs from NazOrgSluz in its caption and in the picker button it targets, kPickOrg instead of
// kPickOrgDod.
constexpr E NazOrgPotr{.column = "NazOrg",
                       .captionId = kCapDodavatel,
                       .targetId = kPickOrg,
                       .templateId = kTplOrgExtList,
                       .flags = kSA | E::kRelink,
                       .create = QelEditOf<CNazOrgEd>};
} // namespace QelEditSpecs
