#pragma once

#include "app/entity/QelEditMember.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"

namespace QelEditSpecs {
inline constexpr const char* kOrgName = "Název organizace";
inline constexpr E NazOrg{"NazOrg", 4514, kOrgName, 7673, kTplOrgExtList, kSA};
inline constexpr E NazOrg1{"NazOrg1", 4514, kOrgName, 7675, 0};
inline constexpr E NazOrgDoklPlan{"NazOrgDokl", 4514, kOrgName, 9075, kTplOrgExtList, kSA, "Org", "NazOrg", "NazOrg"};
inline constexpr E NazOrgOchrPlan{"NazOrgOchr", 4514, kOrgName, 9074, kTplOrgExtList, kSA, "Org", "NazOrg", "NazOrg"};
inline constexpr E NazOrgZdrPlan{"NazOrgZdr", 4514, kOrgName, 7685, kTplOrgExtList, kSA, "Org", "NazOrg", "NazOrg"};
} // namespace QelEditSpecs

// The organisation name: emptying it empties the fields filled from the organisation.
class CNazOrgEd : public CQelRelinkingEditOf<QelEditSpecs::NazOrg>
{
public:
    using CQelRelinkingEditOf::CQelRelinkingEditOf;
    bool CommitValue() override;
};

// The same organisation members with their own column and button, without or with their own
// lookup table.
template <const SQelEditSpec& S> using CQelOrgEditOf = CQelEditOf<S, CNazOrgEd>;

using CNazOrg1Ed = CQelOrgEditOf<QelEditSpecs::NazOrg1>;

using CNazOrgDoklPlanEd = CQelOrgEditOf<QelEditSpecs::NazOrgDoklPlan>;

using CNazOrgOchrPlanEd = CQelOrgEditOf<QelEditSpecs::NazOrgOchrPlan>;

using CNazOrgZdrPlanEd = CQelOrgEditOf<QelEditSpecs::NazOrgZdrPlan>;
