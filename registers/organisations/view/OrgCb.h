#pragma once

#include "app/entity/QelComboBoxMember.h"
#include "registers/organisations/RsCinnosti.h"

class CRsOrg;
class CRsOrgStrukt;

namespace QelComboSpecs {
inline constexpr unsigned kOrgFlags = C::kExact | C::kEmpty | C::kRefillOnSelect;
inline constexpr C NazOrg{"NazOrg", 4514, "Název organizace", "NazOrg", "Org", kOrgFlags};
inline constexpr C NazOrgStrukt{"NazOrgStrukt", 4525, "Název org.jedn.", "NazOrgStrukt", "OrgStrukt", kOrgFlags};
inline constexpr C NazCinnosti{"NazCinnosti"};
} // namespace QelComboSpecs

// The organisation of a form's node, chosen by its name.
class CNazOrgCb : public CQelComboOf<QelComboSpecs::NazOrg, CRsOrg>
{
public:
    using CQelComboOf::CQelComboOf;
    // The key of the listed organisation whose name is the combo's text; pseudo-NULL when none.
    long FindKeyByText();
};

// An organisational unit of the form's node; an organisation's root unit is never offered.
class CNazOrgStruktCb : public CQelComboOf<QelComboSpecs::NazOrgStrukt, CRsOrgStrukt>
{
public:
    explicit CNazOrgStruktCb(const QString& column = QString(), QWidget* parent = nullptr);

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

// The activity of an organisation, by its name.
using CNazCinnostiCb = CQelComboOf<QelComboSpecs::NazCinnosti, CRsCinnosti>;
