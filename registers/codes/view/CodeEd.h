#pragma once

#include "app/entity/QelEditMember.h"
#include "registers/codes/view/CodeListsTemplateIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/services/view/ServicesTemplateIds.h"

class CZyrComboBoxWithN;

// The members that pick a code of a public classification, a service or a wagon series. The
// classification members never offer or take a cancelled code.
namespace QelEditSpecs {
inline constexpr E NazCzNuts3{"NazCzNuts", 4464, "Název kraje"};
inline constexpr E NazCzNuts4{"NazCzNuts", 4465, "Název okresu"};
inline constexpr E NazOrp{"NazOrp", 4535, "Název obce s r.p."};
inline constexpr E IdeRezortu{"IdeRezortu", 4735, "Rezort", 0, 0, kS};
inline constexpr E IdeNd{"IdeNd", 4179, "Kód CND", 7666, kTplNdList, kS};
inline constexpr E IdeNdPlan{.lookupTable = "Nd"};
inline constexpr E IdeCzCpa{"IdeCzCpa", 5023, "Kód CZ-CPA", 8708, kTplCzCpaList, kS};
inline constexpr E IdeCzCpaPlan{.lookupTable = "CzCpa"};
inline constexpr E IdeNomen{"IdeNomen", 5254, "Ident. nomen.", 0, 0, kS};
inline constexpr E NazNd{"NazNd", 4505, "Název CND", 7667, kTplNdList, kS};
inline constexpr E NazNomen{"NazNomen", 5255, "Název nomenklatury", 8832, kTplNomenList, kS};
inline constexpr E NazCzCpa{"NazCzCpa", 5024, "Název CZ-CPA", 8707, kTplCzCpaList, kS};
inline constexpr E IdeOrp{"IdeOrp", 4187, "Kód obce s r.p."};
inline constexpr E KodCzNuts3{"KodCzNuts", 4314, "NUTS kraje"};
inline constexpr E KodCzNuts4{"KodCzNuts", 4315, "NUTS okresu"};
inline constexpr E IdeUcelUziti{"IdeUcelUziti", 4207, "Kód PKW", 7720, kTplUcelUzitiList, kS};
inline constexpr E IdeUcelUzitiPlan{.lookupTable = "UcelUziti"};
inline constexpr E NazSluzby{"NazSluzby", 4562, "Název služby", 7714, kTplSluzbyList};
inline constexpr E IdeRadyVozu{"IdeRadyVozu", 4194, "Řada", 7723, kTplVlakyVozyList};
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

using CNazCzNuts3Ed = CQelEditOf<QelEditSpecs::NazCzNuts3>;

using CNazCzNuts4Ed = CQelEditOf<QelEditSpecs::NazCzNuts4>;

using CNazOrpEd = CQelEditOf<QelEditSpecs::NazOrp>;

using CIdeRezortuEd = CQelEditOf<QelEditSpecs::IdeRezortu>;
