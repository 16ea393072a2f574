#pragma once

#include "app/entity/QelComboBoxMember.h"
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
inline constexpr C NazOrg{.column = "NazOrg",
                          .captionId = 4514,
                          .listColumn = "NazOrg",
                          .listTable = "Org",
                          .flags = kOrgFlags,
                          .listSet = QelListOf<CRsOrg>,
                          .create = QelComboOf<CNazOrgCb>};
inline constexpr C NazOrgStrukt{.column = "NazOrgStrukt",
                                .captionId = 4525,
                                .listColumn = "NazOrgStrukt",
                                .listTable = "OrgStrukt",
                                .flags = kOrgFlags,
                                .listSet = QelListOf<CRsOrgStrukt>,
                                .create = QelComboOf<CNazOrgStruktCb>};
// The activity of an organisation, by its name.
inline constexpr C NazCinnosti{.column = "NazCinnosti", .listSet = QelListOf<CRsCinnosti>};
} // namespace QelComboSpecs
