#pragma once

#include "product/entity/fields/QelEditMember.h"

// The code of a unit, as the unit form edits it, and a unit picked by its name wherever a form names one.
namespace QelEditSpecs {
extern const E IdeOrgStrukt;
extern const E NazOrgStrukt;
extern const E NazOrgStruktMob;
extern const E NazOrgStruktPosk;
extern const E NazOrgStruktPrij;
extern const E NazOrgStruktZdr;
extern const E NazOrgStruktZdrPlan;
} // namespace QelEditSpecs

// An organisation unit: below the top of its structure unless the form turns that off, within
// the linked edit's condition and the organisation the form names.
class CNazOrgStruktEd : public CQelEditMember
{
public:
    using CQelEditMember::CQelEditMember;
    QString GetQueryCondition() override;
    bool FollowCondition(CZyrBoundEdit* condition) override;

    CZyrBoundEdit* m_pConditionEdit = nullptr;
    const QString* m_pOrgNameValue = nullptr;
    bool m_bSuperior = true;
};
