#pragma once

#include "product/entity/fields/QelEditMember.h"

// The members that pick a plan document or name a bookmark of its Word document.
namespace QelEditSpecs {
extern const E NazKp;
extern const E NazZalozky;
} // namespace QelEditSpecs

// A bookmark name: the text becomes a name a document accepts.
class CNazZalozkyEd : public CQelEditMember
{
public:
    using CQelEditMember::CQelEditMember;
    bool CommitValue() override;
};
