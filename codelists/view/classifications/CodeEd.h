#pragma once

#include "product/entity/fields/QelEditMember.h"

class CZyrComboBoxWithN;

// The members that pick a code of a public classification, a service or a wagon series. The
// classification members never offer or take a cancelled code.
namespace QelEditSpecs {
extern const E NazCzNuts3;
extern const E NazCzNuts4;
extern const E NazOrp;
extern const E IdeRezortu;
extern const E IdeNd;
extern const E IdeNdPlan;
extern const E IdeCzCpa;
extern const E IdeCzCpaPlan;
extern const E IdeNomen;
// The nomenclature of a means catalogue item, picked from the nomenclature's list.
extern const E IdeNomenProstr;
extern const E NazNd;
extern const E NazNomen;
extern const E NazCzCpa;
extern const E IdeOrp;
extern const E KodCzNuts3;
extern const E KodCzNuts4;
extern const E IdeUcelUziti;
extern const E IdeUcelUzitiPlan;
extern const E NazSluzby;
extern const E IdeRadyVozu;
} // namespace QelEditSpecs

// A code of a classification whose table marks cancelled codes: the spec's condition offers only
// valid codes, and a cancelled code typed in is refused unless the form turns the check off.
class CQelValidCodeEd : public CQelEditMember
{
public:
    using CQelEditMember::CQelEditMember;
    bool CommitValue() override;

    bool m_bCheckCancelled = true;
};

// A member narrowed by the key chosen in the linked combo, compared with the spec's key column.
class CQelKeyLinkEd : public CQelEditMember
{
public:
    using CQelEditMember::CQelEditMember;
    QString GetQueryCondition() override;

    CZyrComboBoxWithN* m_pCombo = nullptr;
};
