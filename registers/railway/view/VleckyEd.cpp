/*
 * Defines the edits for a siding's number and name and for its two organisations. The
 * organisations differ only in their picker, so one function builds both.
 */
#include "registers/railway/view/VleckyEd.h"

#include "product/core/QelCaptionIds.h"
#include "product/core/QelControlIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayControlIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"

namespace QelEditSpecs {
namespace {
// Owner and user read the same column, NazOrg, so only the target id tells the two pickers apart.
// Being constexpr, it lets both results be compile-time constants.
constexpr E SidingOrganisation(int targetId)
{
    return {.column = "NazOrg",
            .captionId = kCapNazOrg,
            .targetId = targetId,
            .templateId = kTplOrgExtList,
            .flags = kSA | E::kRelink,
            .create = QelEditOf<CNazOrgEd>};
}
} // namespace

constexpr E IdeVlecky{
    .column = "IdeVlecky", .captionId = kCapIdeVlecky, .templateId = kTplInfraVleckyList, .flags = kS};
// Number and name open the same list; only column and caption differ.
constexpr E NazVlecky{
    .column = "NazVlecky", .captionId = kCapNazVlecky, .templateId = kTplInfraVleckyList, .flags = kS};
constexpr E NazOrgMaj = SidingOrganisation(kPickOrgMaj);
constexpr E NazOrgUziv = SidingOrganisation(kPickOrgUziv);
} // namespace QelEditSpecs
