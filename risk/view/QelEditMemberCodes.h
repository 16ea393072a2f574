#pragma once

#include "app/entity/QelEditMember.h"
#include "risk/view/RiskTemplateIds.h"

class CQelDbBase;
class CZyrComboBoxWithN;

// The members that edit the values of a threat analysis: consequences, impacts, frequencies, risk
// levels and parameter values.

namespace QelEditSpecs {
inline constexpr E NazDuslSkup{"NazDuslSkup", 4475, "Název skupiny důsledků", 0, 0, kS};
inline constexpr E PravdPriciny{"PravdPriciny", 4717, "Pravd. příčiny"};
inline constexpr E NazDusledku{.column = "NazDusledku",
                               .captionId = 4474,
                               .caption = "Název důsledku",
                               .targetId = 7658,
                               .templateId = kTplDusledkyList,
                               .flags = kS,
                               .queryColumn = "PorDuslSkup, NazDuslSkup, DopadPrum, NazDusledku"};
inline constexpr E Dopad{"Dopad", 4114, "Dopad zadaný"};
inline constexpr E MnoRok{"MnoRok", 4434, "Roční četnost"};
inline constexpr E UrovRizRokVetsi{"UrovRizRokVetsi", 5038, "Úroveň rizika roční >"};
inline constexpr E UrovRizDenVetsi{"UrovRizDenVetsi", 5039, "Úroveň rizika denní >"};
inline constexpr E HodnPar{nullptr, 4148, "Hodnota"};

} // namespace QelEditSpecs

using CNazDuslSkupEd = CQelEditOf<QelEditSpecs::NazDuslSkup>;

// A probability of a cause: a value above 1 becomes 1.
class CPravdPricinyEd : public CQelEditOf<QelEditSpecs::PravdPriciny>
{
public:
    using CQelEditOf::CQelEditOf;
    bool CommitValue() override;
};

// The consequence of a threat, picked from the consequences sorted by their group. On the
// threat's form a consequence named with an average impact gives the edited threat consequence
// that impact, and its computed impact and risk follow.
class CNazDusledkuEd : public CQelEditOf<QelEditSpecs::NazDusledku>
{
public:
    using CQelEditOf::CQelEditOf;
    bool CommitValue() override;
};

// The impact of a threat's consequence: it cannot be given where the consequence has an
// average impact or where the impact is found through the threats the consequence causes.
class CDopadEd : public CQelEditOf<QelEditSpecs::Dopad>
{
public:
    using CQelEditOf::CQelEditOf;
    bool CommitValue() override;
};

// The yearly frequency of a threat: it selects the node's frequency class of that number, the
// threat's probability follows, and on the threat's form the risk of the edited consequence.
class CMnoRokEd : public CQelEditOf<QelEditSpecs::MnoRok>
{
public:
    using CQelEditOf::CQelEditOf;
    bool CommitValue() override;
};

// A risk-level threshold that also sets its counterpart per day or per year, with 3 decimals.
template <const SQelEditSpec& S> class CQelRiskLevelEditOf : public CQelEditOf<S>
{
public:
    using CQelEditOf<S>::CQelEditOf;
    bool CommitValue() override;
};

using CUrovRizRokVetsiEd = CQelRiskLevelEditOf<QelEditSpecs::UrovRizRokVetsi>;
using CUrovRizDenVetsiEd = CQelRiskLevelEditOf<QelEditSpecs::UrovRizDenVetsi>;

// The value of a parameter, of the kind its type chosen in the linked combo has: a text or a
// number.
class CHodnParEd : public CQelEditOf<QelEditSpecs::HodnPar, CQelEditUniv>
{
public:
    using CQelEditOf::CQelEditOf;
    void Exchange(CDataExchange* pDX) override;

    CZyrComboBoxWithN* m_pParamTypeCombo = nullptr;

protected:
    // The value kind for the chosen parameter type.
    virtual int KindOfType(const CQelDbBase& db, long nType) const;
};

// The value of a resource parameter: a text, a number, a date or a yes/no flag.
class CHodnZdrojeParEd : public CHodnParEd
{
public:
    using CHodnParEd::CHodnParEd;

protected:
    int KindOfType(const CQelDbBase& db, long nType) const override;
};
