#pragma once

#include "product/entity/fields/QelComboBoxMember.h"
#include "registers/organisations/RsCinnosti.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"

// The organisation of a form's node, chosen by its name.
class CNazOrgCb : public CQelComboMember
{
public:
    using CQelComboMember::CQelComboMember;
    // The key of the listed organisation whose name is the combo's text; pseudo-NULL when none.
    long FindKeyByText();
};

// An organisational unit of the form's node; an organisation's root unit is never offered.
class CNazOrgStruktCb : public CQelComboMember
{
public:
    using CQelComboMember::CQelComboMember;

    // Joins each unit's organisation and parent unit.
    bool PrepareListSet(CZyrRecordset* pSet) override;
    QString GetListFilter() const override;
    // The key of the listed unit whose name is the combo's text; pseudo-NULL when none.
    long FindKeyByText();

    // Only the units directly below their organisation's root unit.
    void SetTopLevelOnly(bool on) { m_bTopLevelOnly = on; }
    void SetBranchesOnly(bool on) { m_bBranchesOnly = on; }

private:
    bool m_bTopLevelOnly = false;
    bool m_bBranchesOnly = false;
};

class CZyrEdit;

// The key of the organisation of the form's node whose name is the edit's text; the pseudo-NULL
// long when there is none.
long FindOrgByName(CZyrEdit* pEdit);

namespace QelComboSpecs {
inline constexpr unsigned kOrgFlags = C::kExact | C::kEmpty | C::kRefillOnSelect;
// An organisation or an organisational unit by its name, bound to the column given.
constexpr C OrgName(const char* column, int captionId, CQelComboFactory create)
{
    return C{.column = column,
             .captionId = captionId,
             .listColumn = "NazOrg",
             .listTable = "Org",
             .flags = kOrgFlags,
             .listSet = QelListOf<CRsOrg>,
             .create = create};
}
constexpr C OrgUnit(const char* column, int captionId, CQelComboFactory create)
{
    return C{.column = column,
             .captionId = captionId,
             .listColumn = "NazOrgStrukt",
             .listTable = "OrgStrukt",
             .flags = kOrgFlags,
             .listSet = QelListOf<CRsOrgStrukt>,
             .create = create};
}
extern const C NazOrg;
extern const C NazOrgStrukt;
// The activity of an organisation, by its name.
extern const C NazCinnosti;
} // namespace QelComboSpecs
