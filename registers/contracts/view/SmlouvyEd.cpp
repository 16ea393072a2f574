/*
 * Defines the field specifications of a contract: each ties a column to its caption and, where a
 * value can be picked, to the pick button and the list template behind it. Forms refer to them
 * through the extern declarations in the header.
 */
#include "registers/contracts/view/SmlouvyEd.h"

#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/QelEditMemberDates.h"
#include "registers/contracts/view/ContractsCaptionIds.h"
#include "registers/contracts/view/ContractsControlIds.h"
#include "registers/contracts/view/ContractsTemplateIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/addressbook/OrgEd.h"

namespace QelEditSpecs {
namespace {
// Shared by both sides, so that the two organisation fields keep the same behaviour.
constexpr unsigned kOrg = kSA | E::kRelink;
} // namespace

// The extern declarations in the included header give these constants external linkage; constexpr
// alone would keep them private to this unit.
constexpr E IdeSmlouvy{
    .column = "IdeSmlouvy", .captionId = kCapIdeSmlouvy, .targetId = kPickSmlouvy, .templateId = kTplSmlouvyList};
constexpr E MistoUzavreni{.column = "MistoUzavreni", .captionId = kCapMistoUzavreni};
constexpr E AnotaceSmlouvy{.column = "AnotaceSmlouvy", .captionId = kCapAnotaceSmlouvy};
constexpr E DatUzavreni{.column = "DatUzavreni", .captionId = kCapDatUzavreni, .create = QelEditOf<CDatDt>};
constexpr E DatUkonceni{.column = "DatUkonceni", .captionId = kCapDatUkonceni, .create = QelEditOf<CDatDt>};
constexpr E NazOrgPosk{.column = "NazOrg",
                       .captionId = kCapOrgPosk,
                       .targetId = kPickOrgPosk,
                       .templateId = kTplOrgExtList,
                       .flags = kOrg,
                       .create = QelEditOf<CNazOrgEd>};
// Same column and list as the provider's field; the caption and pick button tell the sides apart.
constexpr E NazOrgPrij{.column = "NazOrg",
                       .captionId = kCapOrgPrij,
                       .targetId = kPickOrgPrij,
                       .templateId = kTplOrgExtList,
                       .flags = kOrg,
                       .create = QelEditOf<CNazOrgEd>};
} // namespace QelEditSpecs
