#pragma once

#include "app/entity/QelEditMember.h"

// The members that pick a plan document or name a bookmark of its Word document.
namespace QelEditSpecs {
inline constexpr E NazKp{"NazKp", 4492, "Název KP"};
inline constexpr E NazZalozky{"NazZalozky", 4605, "Název záložky"};
} // namespace QelEditSpecs

using CNazKpEd = CQelEditOf<QelEditSpecs::NazKp>;

// A bookmark name: the text becomes a name a document accepts.
class CNazZalozkyEd : public CQelEditOf<QelEditSpecs::NazZalozky>
{
public:
    using CQelEditOf::CQelEditOf;
    bool CommitValue() override;
};
