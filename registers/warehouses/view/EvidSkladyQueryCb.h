#pragma once

#include "app/entity/QelQueryCombo.h"
#include "registers/codes/RsDruhZasob.h"
#include "registers/codes/RsRezorty.h"
#include "registers/codes/view/CodeListQueryCb.h"
#include "registers/warehouses/RsEvidSklady.h"

namespace QelComboSpecs {
inline constexpr SQelQueryScope ScopeEvidSklady{"EvidSklady", kScopeNode};
inline constexpr C NazKrajeEvidSklady{"NazKraje", 0, nullptr, "NazCzNuts", "Nuts3", C::kRefillOnSelect};
inline constexpr C IdeRezortuQuery{"IdeRezortu", 0, nullptr, nullptr, "Rezorty"};
inline constexpr C IdeDruhZasobQuery{"IdeDruhZasob", 0, nullptr, nullptr, "DruhZasob", C::kRefillOnSelect};
inline constexpr C IdeEvidSkladuQuery{"IdeEvidSkladu", 0, nullptr, nullptr, "EvidSklady", C::kRefillOnSelect};
} // namespace QelComboSpecs

namespace QS = QelComboSpecs;

using CIdeDruhZasobQueryCb = CQelQueryComboOf<QS::IdeDruhZasobQuery, QS::ScopeEvidSklady, CRsEvidSklady, CQelComboBox,
                                              void, &CRsEvidSklady::m_pDruhZasob>;

using CIdeEvidSkladuQueryCb =
    CQelQueryComboOf<QS::IdeEvidSkladuQuery, QS::ScopeEvidSklady, CRsEvidSklady, CQelComboBox>;

// The region of a record store, kept as its name.
class CNazKrajeEvidSkladyCb : public CQelQueryComboOf<QS::NazKrajeEvidSklady, QS::ScopeNuts3, CRsCzNuts3, CQelComboBox>
{
public:
    using CQelQueryComboOf::CQelQueryComboOf;
    QString GetListFilter() const override;
};

// The departments of the record stores; each chosen one is put first in the edit with the
// control id m_nTargetCtrlId, which collects them separated by ";".
class CIdeRezortuQueryCb : public CQelQueryComboOf<QS::IdeRezortuQuery, QS::ScopeEvidSklady, CRsEvidSklady,
                                                   CQelComboBox, void, &CRsEvidSklady::m_pRezorty>
{
public:
    using CQelQueryComboOf::CQelQueryComboOf;
    void OnSelected() override;
    // The collected text with the chosen identifier first and no identifier twice.
    static QString CollectChoice(const QString& collected, const QString& chosen);

    int m_nTargetCtrlId = -1;
};
