#pragma once

#include "registers/organisations/view/addressbook/OrgCb.h"

// The second unit of an authorised person: with a first unit chosen in m_pParentCombo, only the units below it.
class CNazOrgStruktPov2Cb : public CNazOrgStruktCb
{
public:
    using CNazOrgStruktCb::CNazOrgStruktCb;
    QString GetListFilter() const override;

    CZyrComboBox* m_pParentCombo = nullptr;
};

namespace QelComboSpecs {
// The first and the second unit of a logistics document's authorised person.
extern const C NazOrgStruktPov1;
extern const C NazOrgStruktPov2;
} // namespace QelComboSpecs
