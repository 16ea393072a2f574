#include "registers/contracts/view/SmlouvyEd.h"

#include "app/entity/QelEditMemberDates.h"
#include "registers/contracts/view/ContractsTemplateIds.h"
#include "registers/organisations/view/OrgEd.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"

namespace QelEditSpecs {
namespace {
constexpr unsigned kOrg = kSA | E::kRelink;
} // namespace

constexpr E IdeSmlouvy{.column = "IdeSmlouvy", .captionId = 4200, .targetId = 7715, .templateId = kTplSmlouvyList};
constexpr E MistoUzavreni{.column = "MistoUzavreni", .captionId = 4408};
constexpr E AnotaceSmlouvy{.column = "AnotaceSmlouvy", .captionId = 4005};
constexpr E DatUzavreni{.column = "DatUzavreni", .captionId = 4087, .create = QelEditOf<CDatDt>};
constexpr E DatUkonceni{.column = "DatUkonceni", .captionId = 4085, .create = QelEditOf<CDatDt>};
constexpr E NazOrgPosk{.column = "NazOrg",
                       .captionId = 4520,
                       .targetId = 7679,
                       .templateId = kTplOrgExtList,
                       .flags = kOrg,
                       .create = QelEditOf<CNazOrgEd>};
constexpr E NazOrgPrij{.column = "NazOrg",
                       .captionId = 4522,
                       .targetId = 7680,
                       .templateId = kTplOrgExtList,
                       .flags = kOrg,
                       .create = QelEditOf<CNazOrgEd>};
} // namespace QelEditSpecs
