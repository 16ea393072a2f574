/*
 * Defines the edit specifications under which an organisation's name appears on various forms, and
 * the edit class most of them create. The specifications differ in column, caption, pick button
 * and lookup. CNazOrgEd adds one rule to the base edit: an emptied name also empties what was
 * filled from the organisation.
 */
#include "registers/organisations/view/addressbook/OrgEd.h"

#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/organisations/view/OrganisationsCaptionIds.h"
#include "registers/organisations/view/OrganisationsControlIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"

namespace QelEditSpecs {
namespace {
constexpr unsigned kOrg = kSA | E::kRelink;

// An organisation of a plan document, found by its name among the organisations.
constexpr E PlanOrganisation(const char* column, int targetId)
{
    // The document's column has a name of its own, such as NazOrgDokl, so the table and column to
    // search, Org and NazOrg, have to be given separately.
    return {.column = column,
            .captionId = kCapNazOrg,
            .targetId = targetId,
            .templateId = kTplOrgExtList,
            .flags = kOrg,
            .lookupTable = "Org",
            .lookupColumn = "NazOrg",
            .queryColumn = "NazOrg",
            .create = QelEditOf<CNazOrgEd>};
}
} // namespace

constexpr E NazOrg{.column = "NazOrg",
                   .captionId = kCapNazOrg,
                   .targetId = kPickOrg,
                   .templateId = kTplOrgExtList,
                   .flags = kOrg,
                   .create = QelEditOf<CNazOrgEd>};
// Has no pick button id, unlike NazOrg, though it opens the same template.
constexpr E NazOrgSouc{.column = "NazOrg",
                       .captionId = kCapNazOrg,
                       .templateId = kTplOrgExtList,
                       .flags = kOrg,
                       .create = QelEditOf<CNazOrgEd>};
// Names a pick button but no template.
constexpr E NazOrg1{.column = "NazOrg1",
                    .captionId = kCapNazOrg,
                    .targetId = kPickNazOrg1,
                    .flags = kOrg,
                    .create = QelEditOf<CNazOrgEd>};
constexpr E NazOrgUvs{.column = "NazOrg",
                      .captionId = kCapUzemniVojenskaSprava,
                      .targetId = kPickUvs,
                      .templateId = kTplOrgExtList,
                      .flags = kOrg,
                      .create = QelEditOf<CNazOrgEd>};
// The three plan specifications share everything except the column and the button, so a change in
// PlanOrganisation reaches all of them.
constexpr E NazOrgDoklPlan = PlanOrganisation("NazOrgDokl", kPickNazOrgDokl);
constexpr E NazOrgOchrPlan = PlanOrganisation("NazOrgOchr", kPickNazOrgOchr);
constexpr E NazOrgZdrPlan = PlanOrganisation("NazOrgZdr", kPickNazOrgZdr);
// Has neither flags nor a creator, so it does not get CNazOrgEd and its clearing rule.
constexpr E NazOrgZdr{.column = "NazOrg", .captionId = kCapNazOrg};
} // namespace QelEditSpecs

bool CNazOrgEd::CommitValue()
{
    // The base goes first: if it rejects the value, the linked fields are left as they were.
    if (!CQelEditMember::CommitValue())
        return false;
    // Only an empty text clears the linked fields; a changed but non-empty name is left to the
    // base commit.
    if (GetText().isEmpty())
        ClearAndFillLinked();
    return true;
}
