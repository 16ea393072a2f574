/*
 * Defines the edit fields for a siding and its user organisation. The siding's number and name
 * share one list template, while the organisation uses the organisations' template and CNazOrgEd.
 */
#include "registers/railway/view/infra/VleckyEd.h"

#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayControlIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"

namespace QelEditSpecs {

// The extern declaration in the header gives this constexpr object external linkage; without it
// the name would stay internal to one source file.
constexpr E IdeVlecky{
    .column = "IdeVlecky", .captionId = kCapIdeVlecky, .templateId = kTplInfraVleckyList, .flags = kS};
constexpr E NazVlecky{
    .column = "NazVlecky", .captionId = kCapNazVlecky, .templateId = kTplInfraVleckyList, .flags = kS};
// The user organisation, like the register's owner field with a picker of its own.
constexpr E NazOrgUziv{.column = "NazOrg",
                       .captionId = kCapNazOrg,
                       .targetId = kPickOrgUziv,
                       .templateId = kTplOrgExtList,
                       .flags = kSA | E::kRelink,
                       .create = QelEditOf<CNazOrgEd>};
} // namespace QelEditSpecs
