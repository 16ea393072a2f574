#pragma once

#include "codelists/RsAnPrjSkup.h"
#include "codelists/RsCzNuts.h"
#include "codelists/RsOrp.h"
#include "product/entity/fields/QelQueryCombo.h"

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
extern const C NazAnPrjSkupQuery;
extern const C NazOrpQuery;
// The regions of the scope's node; without one those of the form's node and the shared ones.
extern const C NazKrajeQuery;
extern const C NazOkresuQuery;
} // namespace QelComboSpecs
