#pragma once

#include "app/entity/NazTypuCb.h"
#include "app/entity/QelComboBoxMember.h"
#include "risk/RsDuslSkup.h"
#include "risk/RsKoefDopad.h"
#include "risk/RsMnoRok.h"
#include "risk/RsOhrozeni.h"

namespace QelComboSpecs {
inline constexpr C NazMnoRok{"NazMnoRok", 0, nullptr, nullptr, nullptr, C::kEmpty, "MnoRok, NazMnoRok", "nMnoRok"};
inline constexpr C NazKoefDopad{"NazKoefDopad", 0, nullptr, nullptr, nullptr, C::kEmpty, "KoefDopad, NazKoefDopad",
                                "nKoefDopad"};
} // namespace QelComboSpecs

// The frequency class of a threat; on the threat's form the class's number becomes the threat's
// yearly frequency.
class CNazMnoRokCb : public CQelComboOf<QelComboSpecs::NazMnoRok, CRsMnoRok, CQelComboBoxWithN, CRsMnoRok>
{
public:
    using CQelComboOf::CQelComboOf;
    void OnSelected() override;
};

// An impact coefficient of a threat or of one of its consequences, offered only within the group
// of the coefficient the record holds. On the threat's form the chosen factor replaces the
// record's coefficient in the edited consequence's computed impact and risk.
template <class ListSet>
class CNazKoefDopadOf : public CQelComboOf<QelComboSpecs::NazKoefDopad, ListSet, CQelComboBoxWithN, CRsKoefDopad>
{
    using Base = CQelComboOf<QelComboSpecs::NazKoefDopad, ListSet, CQelComboBoxWithN, CRsKoefDopad>;

public:
    using Base::Base;
    QString GetListFilter() const override;
    void OnSelected() override;
};

using CNazKoefDopadNasobiciCb = CNazKoefDopadOf<CRsKoefDopadNasobici>;
using CNazKoefDopadDeliciCb = CNazKoefDopadOf<CRsKoefDopadDelici>;

// A threat type; the threat shows the chosen type's parent beside it.
using CNazTypuOhrozeniCb =
    CNazTypuParentOf<QelComboSpecs::NazTypuOhrozeni, CRsTypyOhrozeniPlatny, CRsTypyOhrozeni, CRsOhrozeni>;

namespace QelComboSpecs {
inline constexpr C NazDuslSkup{"NazDuslSkup"};
} // namespace QelComboSpecs

// The consequence group of a record, by its name.
using CNazDuslSkupCb = CQelComboOf<QelComboSpecs::NazDuslSkup, CRsDuslSkup>;
