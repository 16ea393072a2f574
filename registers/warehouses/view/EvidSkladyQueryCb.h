#pragma once

#include "app/entity/QelQueryCombo.h"
#include "registers/codes/RsDruhZasob.h"
#include "registers/codes/RsRezorty.h"
#include "registers/codes/view/CodeListQueryCb.h"
#include "registers/warehouses/RsEvidSklady.h"

// The departments of the record stores; each chosen one is put first in the edit with the
// control id m_nTargetCtrlId, which collects them separated by ";".
class CIdeRezortuQueryCb : public CQelComboMember
{
public:
    using CQelComboMember::CQelComboMember;
    void OnSelected() override;
    // The collected text with the chosen identifier first and no identifier twice.
    static QString CollectChoice(const QString& collected, const QString& chosen);

    int m_nTargetCtrlId = -1;
};

namespace QelComboSpecs {
inline constexpr SQelQueryScope ScopeEvidSklady{"EvidSklady", kScopeNode};
// The region of a record store, kept as its name.
inline constexpr C NazKrajeEvidSklady{.column = "NazKraje",
                                      .listColumn = "NazCzNuts",
                                      .listTable = "Nuts3",
                                      .flags = C::kRefillOnSelect | C::kScopeOrForm,
                                      .listSet = QelListOf<CRsCzNuts3>,
                                      .scope = &ScopeNuts3};
inline constexpr C IdeRezortuQuery{.column = "IdeRezortu",
                                   .listTable = "Rezorty",
                                   .listSet = QelListOf<CRsEvidSklady>,
                                   .scope = &ScopeEvidSklady,
                                   .prepareList = QelJoinList<CRsEvidSklady, &CRsEvidSklady::m_pRezorty>,
                                   .create = QelComboOf<CIdeRezortuQueryCb>};
inline constexpr C IdeDruhZasobQuery{.column = "IdeDruhZasob",
                                     .listTable = "DruhZasob",
                                     .flags = C::kRefillOnSelect,
                                     .listSet = QelListOf<CRsEvidSklady>,
                                     .scope = &ScopeEvidSklady,
                                     .prepareList = QelJoinList<CRsEvidSklady, &CRsEvidSklady::m_pDruhZasob>};
inline constexpr C IdeEvidSkladuQuery{.column = "IdeEvidSkladu",
                                      .listTable = "EvidSklady",
                                      .flags = C::kRefillOnSelect,
                                      .listSet = QelListOf<CRsEvidSklady>,
                                      .scope = &ScopeEvidSklady};
} // namespace QelComboSpecs
