#pragma once

#include "app/entity/QelQueryCombo.h"
#include "registers/codes/RsAnPrjSkup.h"
#include "registers/codes/RsCzNuts.h"
#include "registers/codes/RsOrp.h"

// The municipalities with extended powers of the scope's node, of the region and the district
// chosen in the page's combos.
class CNazOrpQueryCb : public CQelComboMember
{
public:
    explicit CNazOrpQueryCb(const SQelComboSpec& spec, const QString& column = QString(), QWidget* parent = nullptr);
    QString GetListFilter() const override;

    CZyrComboBox* m_pRegionCombo = nullptr;
    CZyrComboBox* m_pDistrictCombo = nullptr;
};

// The districts of the scope's node and of the region chosen in m_pRegionCombo.
class CNazOkresuQueryCb : public CQelComboMember
{
public:
    explicit CNazOkresuQueryCb(const SQelComboSpec& spec, const QString& column = QString(), QWidget* parent = nullptr);
    QString GetListFilter() const override;

    CZyrComboBox* m_pRegionCombo = nullptr;
};

namespace QelComboSpecs {
inline constexpr SQelQueryScope ScopeAnPrjSkup{"AnPrjSkup", kAnyScope};
inline constexpr SQelQueryScope ScopeNuts3{"Nuts3", kScopeNode};
inline constexpr SQelQueryScope ScopeNuts4{"Nuts4", kScopeNode};
inline constexpr SQelQueryScope ScopeOrp{"Orp", kScopeNode};
inline constexpr C NazAnPrjSkupQuery{.column = "NazAnPrjSkup",
                                     .flags = C::kEmpty | C::kAnyNode,
                                     .listSort = "NazAnPrjSkup",
                                     .keyColumn = "AnPrjSkup.nAnPrjSkup",
                                     .listSet = QelListOf<CRsAnPrjSkup>,
                                     .ownSet = QelListOf<CRsAnPrjSkup>,
                                     .scope = &ScopeAnPrjSkup};
inline constexpr C NazOrpQuery{.column = "NazOrp",
                               .listTable = "Orp",
                               .listSet = QelListOf<CRsOrp>,
                               .scope = &ScopeOrp,
                               .create = QelComboOf<CNazOrpQueryCb>};
// The regions of the scope's node; without one those of the form's node and the shared ones.
inline constexpr C NazKrajeQuery{.column = "NazCzNuts",
                                 .listTable = "Nuts3",
                                 .flags = C::kRefillOnSelect | C::kScopeOrForm,
                                 .listSet = QelListOf<CRsCzNuts3>,
                                 .scope = &ScopeNuts3};
inline constexpr C NazOkresuQuery{.column = "NazCzNuts",
                                  .listTable = "Nuts4",
                                  .flags = C::kRefillOnSelect,
                                  .listSet = QelListOf<CRsCzNuts4>,
                                  .scope = &ScopeNuts4,
                                  .create = QelComboOf<CNazOkresuQueryCb>};
} // namespace QelComboSpecs
