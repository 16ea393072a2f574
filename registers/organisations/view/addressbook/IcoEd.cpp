/*
 * Defines the edit specifications for an organisation's short identifiers and for its territorial
 * authority.
 */
#include "registers/organisations/view/addressbook/IcoEd.h"

#include "product/core/ids/QelControlIds.h"
#include "registers/organisations/view/OrganisationsCaptionIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/addressbook/OrgEd.h"

namespace QelEditSpecs {
// The header's extern declaration gives these constants external linkage; a constexpr without it
// would be private to this file.
constexpr E IdeOrg{.column = "IdeOrg", .captionId = kCapIdeOrg};
constexpr E Ico{.column = "Ico", .captionId = kCapIco};
constexpr E Dic{.column = "Dic", .captionId = kCapDic};
// Shares the column NazOrg with other specifications; the caption and pick button differ.
constexpr E NazUsuOrg{.column = "NazOrg",
                      .captionId = kCapUzemniOrgan,
                      .targetId = kPickUsuOrg,
                      .templateId = kTplOrgExtList,
                      .flags = kSA | E::kRelink,
                      .create = QelEditOf<CNazOrgEd>};
} // namespace QelEditSpecs
