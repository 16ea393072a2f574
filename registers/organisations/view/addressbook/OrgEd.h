#pragma once

#include "product/entity/fields/QelEditMember.h"

// The organisation name and its copies with their own column and button, without or with their
// own lookup table.
namespace QelEditSpecs {
extern const E NazOrg;
// The organisation whose cooperation a row is, found by its name into its own field.
extern const E NazOrgSouc;
extern const E NazOrg1;
extern const E NazOrgDoklPlan;
extern const E NazOrgOchrPlan;
extern const E NazOrgZdrPlan;
// The organisation of a resource, shown with the resource it comes from.
extern const E NazOrgZdr;
// The territorial military administration that keeps a person's military data.
extern const E NazOrgUvs;
} // namespace QelEditSpecs

// The organisation name: emptying it empties the fields filled from the organisation.
class CNazOrgEd : public CQelEditMember
{
public:
    using CQelEditMember::CQelEditMember;
    bool CommitValue() override;
};
