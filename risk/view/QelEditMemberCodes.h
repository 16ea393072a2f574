#pragma once

#include "app/entity/QelEditMember.h"

class CQelDbBase;
class CZyrComboBoxWithN;
class CZyrRadio;

// The members that pick a map object, a step of a measure network, the solution of an emergency
// event, or edit the values of a threat analysis.

namespace QelEditSpecs {
inline constexpr E NazShp{
    .column = "NazShp", .captionId = 4553, .caption = "Název mapového objektu", .targetId = 7710, .flags = kS};
inline constexpr E NazShpBod{.targetId = 7711};
inline constexpr E NazShpUsek{.targetId = 7712};
inline constexpr E NazShpPlocha{.captionId = 4556, .caption = "Název mapové plochy"};
inline constexpr E IdeShp{
    .column = "IdeShp", .captionId = 4196, .caption = "Ident.map.obj.", .targetId = 7709, .flags = kS};
inline constexpr E NazAnPrjSlo{.targetId = 7630, .templateId = 1008};
inline constexpr E NazAnPrjSloChar001{.column = "Char001", .queryColumn = "WBSKod"};
inline constexpr E NazAnPrjRes{.captionId = 4594, .caption = kRes};
inline constexpr E NazDusledku{.column = "NazDusledku",
                               .captionId = 4474,
                               .caption = "Název důsledku",
                               .targetId = 7658,
                               .templateId = 1046,
                               .flags = kS,
                               .queryColumn = "PorDuslSkup, NazDuslSkup, DopadPrum, NazDusledku"};
inline constexpr E Dopad{"Dopad", 4114, "Dopad zadaný"};
inline constexpr E MnoRok{"MnoRok", 4434, "Roční četnost"};
inline constexpr E UrovRizRokVetsi{"UrovRizRokVetsi", 5038, "Úroveň rizika roční >"};
inline constexpr E UrovRizDenVetsi{"UrovRizDenVetsi", 5039, "Úroveň rizika denní >"};
inline constexpr E HodnPar{nullptr, 4148, "Hodnota"};

} // namespace QelEditSpecs

// The list of the map objects of the kind the bound map-object recordset is set to: points,
// segments or areas; none for another kind or another recordset.
int QelMapObjectTemplate(CZyrRecordset* pSet);

// A map object of the group chosen in the linked combo; the name is found anywhere in the name.
class CNazShpEd : public CQelEditOf<QelEditSpecs::NazShp>
{
public:
    using CQelEditOf::CQelEditOf;
    QString GetQueryCondition() override;
    int GetLookupTemplateId() const override { return QelMapObjectTemplate(GetRecordset()); }

    CZyrComboBox* m_pGroupCombo = nullptr;
};

using CNazShpBodEd = CQelEditOf<QelEditSpecs::NazShpBod, CNazShpEd>;
using CNazShpUsekEd = CQelEditOf<QelEditSpecs::NazShpUsek, CNazShpEd>;
using CNazShpPlochaEd = CQelEditOf<QelEditSpecs::NazShpPlocha, CNazShpEd>;

// The identifier of a map object of the group chosen in the linked combo.
class CIdeShpEd : public CQelEditOf<QelEditSpecs::IdeShp>
{
public:
    using CQelEditOf::CQelEditOf;
    QString GetQueryCondition() override;
    int GetLookupTemplateId() const override { return QelMapObjectTemplate(GetRecordset()); }

    CZyrComboBox* m_pGroupCombo = nullptr;
};

// A step below the top of a measure's network. With a measure edit linked, the condition of a
// field bound to a plan chapter names the measure table and adds the head measure's solution
// and the linked measure's identifier and name.
class CNazAnPrjSloEd : public CQelEditOf<QelEditSpecs::NazAnPrjSlo, CNazAnPrjEd>
{
public:
    using CQelEditOf::CQelEditOf;
    QString GetQueryCondition() override;

    CZyrBoundEdit* m_pMeasureIdentEdit = nullptr;
    CZyrBoundEdit* m_pMeasureNameEdit = nullptr;
    long m_nSolutionMode = 0;
};

using CNazAnPrjSloChar001Ed = CQelEditOf<QelEditSpecs::NazAnPrjSloChar001, CNazAnPrjSloEd>;

// The solution of an emergency event: simulated or real events as the linked radio group
// chooses, narrowed by the two linked combos.
class CNazAnPrjResEd : public CQelEditOf<QelEditSpecs::NazAnPrjRes, CNazAnPrjEd>
{
public:
    using CQelEditOf::CQelEditOf;
    QString GetQueryCondition() override;
    int GetLookupTemplateId() const override;

    CZyrComboBox* m_pFirstCombo = nullptr;
    CZyrComboBox* m_pSecondCombo = nullptr;
    CZyrRadio* m_pEventKindCtrl = nullptr;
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
