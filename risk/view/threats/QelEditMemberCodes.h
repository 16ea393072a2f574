#pragma once

#include "product/entity/fields/HodnParEd.h"
#include "product/entity/fields/QelEditMember.h"

// The members that edit the values of a threat analysis: consequences, impacts, frequencies, risk
// levels and the names of its code lists; parameter values come with the field controls.

namespace QelEditSpecs {
extern const E NazDuslSkup;
extern const E NazOhrozSkup;
extern const E NazKoefSkup;
extern const E NazRizMistaSkup;
extern const E NazMnoRok;
extern const E NazKoefDopad;
extern const E PravdPriciny;
extern const E NazDusledku;
extern const E Dopad;
extern const E MnoRok;
extern const E UrovRizRokVetsi;
extern const E UrovRizDenVetsi;
// The threat's own fields and its links on the threat form.
extern const E NazOhrozeni;
extern const E IdeOhrozeni;
extern const E NazRizMista;
extern const E NazPriciny;
extern const E DopadVyp;
extern const E UrovRizRok;
extern const E UrovRizDen;
// The rescue, prevention and liquidation measures of a threat, its causes and consequences.
extern const E NazZachOpa;
extern const E IdeZachOpa;
extern const E NazPrevOpa;
extern const E IdePrevOpa;
extern const E NazLikvOpa;
extern const E IdeLikvOpa;
} // namespace QelEditSpecs

// A measure of the threat's processor: its list and the check of a typed name or identifier keep
// to that processor's measures.
class CProcessorMeasureEd : public CQelEditMember
{
public:
    using CQelEditMember::CQelEditMember;
    QString GetQueryCondition() override;

    long m_nProcessor = 0;
};

// A probability of a cause: a value above 1 becomes 1.
class CPravdPricinyEd : public CQelEditMember
{
public:
    using CQelEditMember::CQelEditMember;
    bool CommitValue() override;
};

// The consequence of a threat, picked from the consequences sorted by their group. On the
// threat's form a consequence named with an average impact gives the edited threat consequence
// that impact, and its computed impact and risk follow.
class CNazDusledkuEd : public CQelEditMember
{
public:
    using CQelEditMember::CQelEditMember;
    bool CommitValue() override;
};

// The impact of a threat's consequence: it cannot be given where the consequence has an
// average impact or where the impact is found through the threats the consequence causes.
class CDopadEd : public CQelEditMember
{
public:
    using CQelEditMember::CQelEditMember;
    bool CommitValue() override;
};

// The yearly frequency of a threat: it selects the node's frequency class of that number, the
// threat's probability follows, and on the threat's form the risk of the edited consequence.
class CMnoRokEd : public CQelEditMember
{
public:
    using CQelEditMember::CQelEditMember;
    bool CommitValue() override;
};

// A threshold of a risk band that also sets its counterpart per day or per year.
class CQelRiskLevelEd : public CQelEditMember
{
public:
    static constexpr unsigned kYearly = SQelEditSpec::kClassFlags; // the yearly threshold, else the daily
    using CQelEditMember::CQelEditMember;
    bool CommitValue() override;
};
