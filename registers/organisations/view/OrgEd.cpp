#include "registers/organisations/view/OrgEd.h"

#include "registers/organisations/view/OrganisationsTemplateIds.h"

namespace QelEditSpecs {
namespace {
constexpr unsigned kOrg = kSA | E::kRelink;
} // namespace

constexpr E NazOrg{.column = "NazOrg",
                   .captionId = 4514,
                   .targetId = 7673,
                   .templateId = kTplOrgExtList,
                   .flags = kOrg,
                   .create = QelEditOf<CNazOrgEd>};
constexpr E NazOrg1{
    .column = "NazOrg1", .captionId = 4514, .targetId = 7675, .flags = kOrg, .create = QelEditOf<CNazOrgEd>};
constexpr E NazOrgDoklPlan{.column = "NazOrgDokl",
                           .captionId = 4514,
                           .targetId = 9075,
                           .templateId = kTplOrgExtList,
                           .flags = kOrg,
                           .lookupTable = "Org",
                           .lookupColumn = "NazOrg",
                           .queryColumn = "NazOrg",
                           .create = QelEditOf<CNazOrgEd>};
constexpr E NazOrgOchrPlan{.column = "NazOrgOchr",
                           .captionId = 4514,
                           .targetId = 9074,
                           .templateId = kTplOrgExtList,
                           .flags = kOrg,
                           .lookupTable = "Org",
                           .lookupColumn = "NazOrg",
                           .queryColumn = "NazOrg",
                           .create = QelEditOf<CNazOrgEd>};
constexpr E NazOrgZdrPlan{.column = "NazOrgZdr",
                          .captionId = 4514,
                          .targetId = 7685,
                          .templateId = kTplOrgExtList,
                          .flags = kOrg,
                          .lookupTable = "Org",
                          .lookupColumn = "NazOrg",
                          .queryColumn = "NazOrg",
                          .create = QelEditOf<CNazOrgEd>};
} // namespace QelEditSpecs

bool CNazOrgEd::CommitValue()
{
    if (!CQelEditMember::CommitValue())
        return false;
    if (GetText().isEmpty())
        ClearAndFillLinked();
    return true;
}
