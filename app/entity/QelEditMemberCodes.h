#pragma once

#include "app/entity/QelEditMember.h"

class CQelDb;
class CZyrComboBoxWithN;
class CZyrRadio;

// The members that pick a code of a public classification, a service, a wagon series, a map
// object, a step of a measure network, the solution of an emergency event, or edit the values
// of a threat analysis. The classification members never offer or take a cancelled code.

namespace QelEditSpecs {
inline constexpr E IdeNd{"IdeNd", 4179, "Kód CND", 7666, 1157, kS};
inline constexpr E IdeNdPlan{.lookupTable = "Nd"};
inline constexpr E IdeCzCpa{"IdeCzCpa", 5023, "Kód CZ-CPA", 8708, 1456, kS};
inline constexpr E IdeCzCpaPlan{.lookupTable = "CzCpa"};
inline constexpr E IdeNomen{"IdeNomen", 5254, "Ident. nomen.", 0, 0, kS};
inline constexpr E NazNd{"NazNd", 4505, "Název CND", 7667, 1157, kS};
inline constexpr E NazNomen{"NazNomen", 5255, "Název nomenklatury", 8832, 1658, kS};
inline constexpr E NazCzCpa{"NazCzCpa", 5024, "Název CZ-CPA", 8707, 1456, kS};
inline constexpr E IdeOrp{"IdeOrp", 4187, "Kód obce s r.p."};
inline constexpr E KodCzNuts3{"KodCzNuts", 4314, "NUTS kraje"};
inline constexpr E KodCzNuts4{"KodCzNuts", 4315, "NUTS okresu"};
inline constexpr E IdeUcelUziti{"IdeUcelUziti", 4207, "Kód PKW", 7720, 1427, kS};
inline constexpr E IdeUcelUzitiPlan{.lookupTable = "UcelUziti"};
inline constexpr E NazSluzby{"NazSluzby", 4562, "Název služby", 7714, 1356};
inline constexpr E IdeRadyVozu{"IdeRadyVozu", 4194, "Řada", 7723, 1489};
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
inline constexpr char kNd[] = "Nd";
inline constexpr char kCzCpa[] = "CzCpa";
inline constexpr char kUcelUziti[] = "UcelUziti";
inline constexpr char kTypuSluzby[] = "Sluzby.nTypuSluzby";
inline constexpr char kDruhVozu[] = "VlakyVozy.DruhVozu";
} // namespace QelEditSpecs

// A code of a classification whose table marks cancelled codes: only valid codes are offered,
// and a cancelled code typed in is refused unless the form turns the check off.
template <const SQelEditSpec& S, const char* Table> class CQelValidCodeEditOf : public CQelEditOf<S>
{
public:
    using CQelEditOf<S>::CQelEditOf;
    QString GetQueryCondition() override
    {
        return QelJoinConditions(
            {CQelEditOf<S>::GetQueryCondition(), QString::fromLatin1(Table) + QStringLiteral(".JeZruseno = 'N'")});
    }
    bool CommitValue() override;

    bool m_bCheckCancelled = true;
};

using CIdeNdEd = CQelValidCodeEditOf<QelEditSpecs::IdeNd, QelEditSpecs::kNd>;
using CIdeNdPlanEd = CQelEditOf<QelEditSpecs::IdeNdPlan, CIdeNdEd>;
using CIdeCzCpaEd = CQelValidCodeEditOf<QelEditSpecs::IdeCzCpa, QelEditSpecs::kCzCpa>;
using CIdeCzCpaPlanEd = CQelEditOf<QelEditSpecs::IdeCzCpaPlan, CIdeCzCpaEd>;
using CIdeNomenEd = CQelEditOf<QelEditSpecs::IdeNomen>;
using CNazNdEd = CQelEditOf<QelEditSpecs::NazNd>;
using CNazNomenEd = CQelEditOf<QelEditSpecs::NazNomen>;
using CNazCzCpaEd = CQelEditOf<QelEditSpecs::NazCzCpa>;
using CIdeOrpEd = CQelEditOf<QelEditSpecs::IdeOrp>;
using CKodCzNuts3Ed = CQelEditOf<QelEditSpecs::KodCzNuts3>;
using CKodCzNuts4Ed = CQelEditOf<QelEditSpecs::KodCzNuts4>;
using CIdeUcelUzitiEd = CQelValidCodeEditOf<QelEditSpecs::IdeUcelUziti, QelEditSpecs::kUcelUziti>;
using CIdeUcelUzitiPlanEd = CQelEditOf<QelEditSpecs::IdeUcelUzitiPlan, CIdeUcelUzitiEd>;

// A member narrowed by the key chosen in the linked combo.
template <const SQelEditSpec& S, const char* KeyColumn> class CQelKeyLinkEditOf : public CQelEditOf<S>
{
public:
    using CQelEditOf<S>::CQelEditOf;
    QString GetQueryCondition() override
    {
        return QelJoinConditions(
            {CQelEditOf<S>::GetQueryCondition(), QelComboKeyCondition(QString::fromLatin1(KeyColumn), m_pCombo)});
    }

    CZyrComboBoxWithN* m_pCombo = nullptr;
};

using CNazSluzbyEd = CQelKeyLinkEditOf<QelEditSpecs::NazSluzby, QelEditSpecs::kTypuSluzby>;
using CIdeRadyVozuEd = CQelKeyLinkEditOf<QelEditSpecs::IdeRadyVozu, QelEditSpecs::kDruhVozu>;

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
    virtual int KindOfType(const CQelDb& db, long nType) const;
};

// The value of a resource parameter: a text, a number, a date or a yes/no flag.
class CHodnZdrojeParEd : public CHodnParEd
{
public:
    using CHodnParEd::CHodnParEd;

protected:
    int KindOfType(const CQelDb& db, long nType) const override;
};
