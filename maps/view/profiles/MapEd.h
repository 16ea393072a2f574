#pragma once

#include "product/entity/fields/QelEditMember.h"

// The members that pick a map-object group or a background file and name and identify a map profile (the profile
// list is its picker).
namespace QelEditSpecs {
extern const E NazShpSkup;
extern const E NazSoub;
extern const E NazMapPodkl;
extern const E NazMapProfil;
extern const E IdeMapPodkl;
} // namespace QelEditSpecs

// The name of a background file: the combos that list its contents are filled again.
class CNazSoubEd : public CQelEditMember
{
public:
    using CQelEditMember::CQelEditMember;
    bool CanCommit() override;
};
