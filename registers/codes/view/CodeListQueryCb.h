#pragma once

#include "app/entity/QelQueryCombo.h"
#include "registers/codes/RsAnPrjSkup.h"
#include "registers/codes/RsCzNuts.h"
#include "registers/codes/RsOrp.h"

namespace QelComboSpecs {
inline constexpr SQelQueryScope ScopeAnPrjSkup{"AnPrjSkup", kAnyScope};
inline constexpr SQelQueryScope ScopeNuts3{"Nuts3", kScopeNode};
inline constexpr SQelQueryScope ScopeNuts4{"Nuts4", kScopeNode};
inline constexpr SQelQueryScope ScopeOrp{"Orp", kScopeNode};
inline constexpr C NazAnPrjSkupQuery{"NazAnPrjSkup", 0,         nullptr,        nullptr,
                                     nullptr,        C::kEmpty, "NazAnPrjSkup", "AnPrjSkup.nAnPrjSkup"};
inline constexpr C NazOrpQuery{"NazOrp", 0, nullptr, nullptr, "Orp"};
inline constexpr C NazKrajeQuery{"NazCzNuts", 0, nullptr, nullptr, "Nuts3", C::kRefillOnSelect};
inline constexpr C NazOkresuQuery{"NazCzNuts", 0, nullptr, nullptr, "Nuts4", C::kRefillOnSelect};
} // namespace QelComboSpecs

namespace QS = QelComboSpecs;

using CNazAnPrjSkupQueryCb =
    CQelQueryComboOf<QS::NazAnPrjSkupQuery, QS::ScopeAnPrjSkup, CRsAnPrjSkup, CZyrComboBoxWithN, CRsAnPrjSkup>;

// The municipalities with extended powers of the scope's node, of the region and the district
// chosen in the page's combos.
class CNazOrpQueryCb : public CQelQueryComboOf<QS::NazOrpQuery, QS::ScopeOrp, CRsOrp, CQelComboBox>
{
public:
    explicit CNazOrpQueryCb(const QString& column = QString(), QWidget* parent = nullptr);
    QString GetListFilter() const override;

    CZyrComboBox* m_pRegionCombo = nullptr;
    CZyrComboBox* m_pDistrictCombo = nullptr;
};

// The regions of the scope's node; without one those of the form's node and the shared ones.
class CNazKrajeQueryCb : public CQelQueryComboOf<QS::NazKrajeQuery, QS::ScopeNuts3, CRsCzNuts3, CQelComboBox>
{
public:
    using CQelQueryComboOf::CQelQueryComboOf;
    QString GetListFilter() const override;
};

// The districts of the scope's node and of the region chosen in m_pRegionCombo.
class CNazOkresuQueryCb : public CQelQueryComboOf<QS::NazOkresuQuery, QS::ScopeNuts4, CRsCzNuts4, CQelComboBox>
{
public:
    explicit CNazOkresuQueryCb(const QString& column = QString(), QWidget* parent = nullptr);
    QString GetListFilter() const override;

    CZyrComboBox* m_pRegionCombo = nullptr;
};
