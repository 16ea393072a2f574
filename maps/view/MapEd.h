#pragma once

#include "app/entity/QelEditMember.h"

// The members that pick a map-object group or a background file.
namespace QelEditSpecs {
extern const E NazShpSkup;
extern const E NazSoub;
} // namespace QelEditSpecs

// The name of a background file: the combos that list its contents are filled again.
class CNazSoubEd : public CQelEditMember
{
public:
    using CQelEditMember::CQelEditMember;
    bool CanCommit() override;
};
