/*
 * Defines the edit specification for a building's owner, picked from the address book.
 */
#include "registers/organisations/view/addressbook/NazOrgMajEd.h"

#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/addressbook/OrgEd.h"

namespace QelEditSpecs {
// The column is the plain NazOrg, so a form that also shows another organisation has to qualify
// the column itself.
constexpr E NazOrgMaj{.column = "NazOrg",
                      .captionId = kCapNazOrg,
                      .targetId = kPickOrgMaj,
                      .templateId = kTplOrgExtList,
                      .flags = kSA | E::kRelink,
                      .create = QelEditOf<CNazOrgEd>};
} // namespace QelEditSpecs
