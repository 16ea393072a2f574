#pragma once

#include "framework/data/system/RsUzle.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "product/entity/fields/QelComboBoxMember.h"

// A node by its name, its key in the bound column; whether it may be left empty follows the
// user's node-role rights.
class CNazUzluQueryCb : public CQelKeyComboMember
{
public:
    using CQelKeyComboMember::CQelKeyComboMember;
    void SetAllowEmpty(bool allowEmpty) override;
};

namespace QelComboSpecs {
// The node combos: the node names of every node in the nodes' order; create gives the combo class.
constexpr C NodeByName(CQelComboFactory create)
{
    return C{.column = "NazUzlu",
             .captionId = kCapNazUzlu,
             .flags = C::kRefillOnSelect | C::kAnyNode,
             .listSort = "Uzle.PorUzlu, Uzle.nUzlu",
             .keyColumn = "Uzle.nUzlu",
             .listSet = QelListOf<CRsUzle>,
             .ownSet = QelListOf<CRsUzle>,
             .create = create};
}
extern const C NazUzluQuery;
} // namespace QelComboSpecs
