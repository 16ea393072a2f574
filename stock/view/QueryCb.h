#pragma once

#include "app/core/RsTypyBranch.h"
#include "app/entity/QelComboBoxMember.h"
#include "maps/RsShpSkup.h"
#include "registers/codes/RsAnPrjSkup.h"
#include "registers/codes/RsCzNuts.h"
#include "registers/codes/RsDruhZasob.h"
#include "registers/codes/RsOrp.h"
#include "registers/codes/RsRezorty.h"
#include "registers/organisations/RsCinnosti.h"
#include "registers/organisations/RsOrg.h"
#include "registers/railway/RsInfraTrate.h"
#include "registers/resources/RsProstr.h"
#include "registers/services/RsSluzby.h"
#include "registers/warehouses/RsEvidSklady.h"
#include "risk/RsDuslSkup.h"
#include "risk/RsDusledky.h"
#include "risk/RsOhrozSkup.h"
#include "risk/RsOhrozeni.h"
#include "stock/RsEvidInventSkup.h"

// Which records of the page's scope control tell the node whose values a search combo lists.
enum EQelScope : unsigned
{
    kScopeNode = 1, // a node row
    kScopeOrg = 2,  // an organisation, by its node
};

// The node of the scope control's current record when it is of a kind given; 0 for none.
long QelScopeNode(const CZyrComboBox* scope, unsigned kinds);

// "table.nUzlu = node" of the scope control's node; empty without one.
QString QelScopeFilter(const CZyrComboBox* scope, const char* table, unsigned kinds);

// How a search combo narrows its list: the table whose node the scope gives and the kinds of
// scope record it takes.
struct SQelQueryScope
{
    const char* table;
    unsigned kinds;
};

// The control of a search page whose record tells the node a search combo lists the values of.
class CQelScopeLink
{
public:
    virtual ~CQelScopeLink() = default;

    // The node or organisation combo of the same page.
    CZyrComboBox* m_pScopeCombo = nullptr;
};

// A search-page combo: it lists the values that the rows of the scope's node use.
template <const SQelComboSpec& S, const SQelQueryScope& Q, class ListSet, class Base, class OwnSet = void,
          auto Join = nullptr>
class CQelQueryComboOf : public CQelComboOf<S, ListSet, Base, OwnSet>, public CQelScopeLink
{
    using Member = CQelComboOf<S, ListSet, Base, OwnSet>;

public:
    using Member::Member;

    QString GetListFilter() const override { return QelScopeFilter(m_pScopeCombo, Q.table, Q.kinds); }
    bool PrepareListSet(CZyrRecordset* pSet) override
    {
        if (!Member::PrepareListSet(pSet))
            return false;
        if constexpr (!std::is_same_v<decltype(Join), std::nullptr_t>) {
            auto* set = dynamic_cast<ListSet*>(pSet);
            if (!set)
                return false;
            set->Initialize();
            (set->*Join)->SetUsed();
        }
        return true;
    }
};

namespace QelComboSpecs {
inline constexpr unsigned kAnyScope = kScopeNode | kScopeOrg;
inline constexpr SQelQueryScope ScopeOrg{"Org", kAnyScope};
inline constexpr SQelQueryScope ScopeOhrozeni{"Ohrozeni", kAnyScope};
inline constexpr SQelQueryScope ScopeSluzby{"Sluzby", kAnyScope};
inline constexpr SQelQueryScope ScopeProstr{"Prostr", kAnyScope};
inline constexpr SQelQueryScope ScopeAnPrjSkup{"AnPrjSkup", kAnyScope};
inline constexpr SQelQueryScope ScopeOhrozSkup{"OhrozSkup", kAnyScope};
inline constexpr SQelQueryScope ScopeDusledky{"Dusledky", kScopeNode};
inline constexpr SQelQueryScope ScopeShpSkup{"ShpSkup", kScopeNode};
inline constexpr SQelQueryScope ScopeInfraTrate{"InfraTrate", kAnyScope};
inline constexpr SQelQueryScope ScopeNuts3{"Nuts3", kScopeNode};
inline constexpr SQelQueryScope ScopeNuts4{"Nuts4", kScopeNode};
inline constexpr SQelQueryScope ScopeOrp{"Orp", kScopeNode};
inline constexpr SQelQueryScope ScopeEvidSklady{"EvidSklady", kScopeNode};
inline constexpr SQelQueryScope ScopeEvidInventSkup{"EvidInventSkup", kScopeNode};

inline constexpr C NazCinnostiQuery{"NazCinnosti", 0, nullptr,       nullptr,
                                    nullptr,       0, "NazCinnosti", "Cinnosti.nCinnosti"};
inline constexpr C NazShpSkupQuery{"NazShpSkup",      0, nullptr, nullptr, nullptr, C::kNoSelectionCheck, "NazShpSkup",
                                   "ShpSkup.nShpSkup"};
inline constexpr C NazDuslSkupQuery{
    "NazDuslSkup", 0, nullptr, nullptr, nullptr, C::kNoSelectionCheck, "NazDuslSkup", "DuslSkup.nDuslSkup"};
inline constexpr C NazOhrozSkupQuery{
    "NazOhrozSkup", 0, nullptr, nullptr, nullptr, C::kEmpty, "PorOhrozSkup, NazOhrozSkup", "OhrozSkup.nOhrozSkup"};
inline constexpr C NazAnPrjSkupQuery{"NazAnPrjSkup", 0,         nullptr,        nullptr,
                                     nullptr,        C::kEmpty, "NazAnPrjSkup", "AnPrjSkup.nAnPrjSkup"};
inline constexpr C NazTypuOhrozeniQuery{"NazTypu", 4576, "Typový plán", nullptr, nullptr, 0, "WbsTypu", "nTypu"};
inline constexpr C NazTypuSluzbyQuery{"NazTypu", 4582, "Typ služby", nullptr, nullptr, 0, "WbsTypu", "nTypu"};
inline constexpr C NazTypuProstrQuery{"NazTypu", 4580, "Typ prostředku", nullptr, nullptr, 0, "WbsTypu", "nTypu"};
inline constexpr C NazOrpQuery{"NazOrp", 0, nullptr, nullptr, "Orp"};
inline constexpr C NazKrajeQuery{"NazCzNuts", 0, nullptr, nullptr, "Nuts3", C::kRefillOnSelect};
inline constexpr C NazKrajeEvidSklady{"NazKraje", 0, nullptr, "NazCzNuts", "Nuts3", C::kRefillOnSelect};
inline constexpr C NazOkresuQuery{"NazCzNuts", 0, nullptr, nullptr, "Nuts4", C::kRefillOnSelect};
inline constexpr C IdeTrate{"IdeTrate", 0, nullptr, nullptr, "InfraTrate", C::kEmpty};
inline constexpr C IdeRezortuQuery{"IdeRezortu", 0, nullptr, nullptr, "Rezorty"};
inline constexpr C IdeDruhZasobQuery{"IdeDruhZasob", 0, nullptr, nullptr, "DruhZasob", C::kRefillOnSelect};
inline constexpr C IdeEvidSkladuQuery{"IdeEvidSkladu", 0, nullptr, nullptr, "EvidSklady", C::kRefillOnSelect};
inline constexpr C NazEvidInventSkupQuery{"NazEvidInventSkup", 0, nullptr, nullptr, "EvidInventSkup",
                                          C::kRefillOnSelect};
} // namespace QelComboSpecs

namespace QS = QelComboSpecs;

using CNazCinnostiQueryCb = CQelQueryComboOf<QS::NazCinnostiQuery, QS::ScopeOrg, CRsOrgCinnosti, CZyrComboBoxWithN,
                                             CRsCinnosti, &CRsOrgCinnosti::m_pCinnosti>;
using CNazShpSkupQueryCb =
    CQelQueryComboOf<QS::NazShpSkupQuery, QS::ScopeShpSkup, CRsShpSkup, CZyrComboBoxWithN, CRsShpSkup>;
using CNazDuslSkupQueryCb = CQelQueryComboOf<QS::NazDuslSkupQuery, QS::ScopeDusledky, CRsDusledky, CZyrComboBoxWithN,
                                             CRsDuslSkup, &CRsDusledky::m_pDuslSkup>;
using CNazOhrozSkupQueryCb =
    CQelQueryComboOf<QS::NazOhrozSkupQuery, QS::ScopeOhrozSkup, CRsOhrozSkup, CZyrComboBoxWithN, CRsOhrozSkup>;
using CNazAnPrjSkupQueryCb =
    CQelQueryComboOf<QS::NazAnPrjSkupQuery, QS::ScopeAnPrjSkup, CRsAnPrjSkup, CZyrComboBoxWithN, CRsAnPrjSkup>;
using CNazTypuOhrozeniQueryCb = CQelQueryComboOf<QS::NazTypuOhrozeniQuery, QS::ScopeOhrozeni, CRsOhrozeniTypy,
                                                 CZyrComboBoxWithN, CRsTypyOhrozeni, &CRsOhrozeniTypy::m_pTypy>;
using CNazTypuSluzbyQueryCb = CQelQueryComboOf<QS::NazTypuSluzbyQuery, QS::ScopeSluzby, CRsSluzby, CZyrComboBoxWithN,
                                               CRsTypySluzby, &CRsSluzby::m_pTypy>;
using CNazTypuProstrQueryCb = CQelQueryComboOf<QS::NazTypuProstrQuery, QS::ScopeProstr, CRsProstr, CZyrComboBoxWithN,
                                               CRsTypyProstr, &CRsProstr::m_pTypy>;
using CIdeDruhZasobQueryCb = CQelQueryComboOf<QS::IdeDruhZasobQuery, QS::ScopeEvidSklady, CRsEvidSklady, CQelComboBox,
                                              void, &CRsEvidSklady::m_pDruhZasob>;
using CIdeEvidSkladuQueryCb =
    CQelQueryComboOf<QS::IdeEvidSkladuQuery, QS::ScopeEvidSklady, CRsEvidSklady, CQelComboBox>;
using CNazEvidInventSkupQueryCb =
    CQelQueryComboOf<QS::NazEvidInventSkupQuery, QS::ScopeEvidInventSkup, CRsEvidInventSkup, CQelComboBox>;

// The municipalities with extended powers of the scope's node, of the region and the district
// chosen in the page's combos.
class CNazOrpQueryCb : public CQelQueryComboOf<QS::NazOrpQuery, QS::ScopeOrp, CRsOrp, CQelComboBox>
{
public:
    explicit CNazOrpQueryCb(const QString& column = QString(), QWidget* parent = nullptr);
    QString GetListFilter() const override;

    CZyrComboBox* m_pRegionCombo = nullptr;
    CZyrComboBox* m_pDistrictCombo = nullptr;
};

// The regions of the scope's node; without one those of the form's node and the shared ones.
class CNazKrajeQueryCb : public CQelQueryComboOf<QS::NazKrajeQuery, QS::ScopeNuts3, CRsCzNuts3, CQelComboBox>
{
public:
    using CQelQueryComboOf::CQelQueryComboOf;
    QString GetListFilter() const override;
};

// The region of a record store, kept as its name.
class CNazKrajeEvidSkladyCb : public CQelQueryComboOf<QS::NazKrajeEvidSklady, QS::ScopeNuts3, CRsCzNuts3, CQelComboBox>
{
public:
    using CQelQueryComboOf::CQelQueryComboOf;
    QString GetListFilter() const override;
};

// The districts of the scope's node and of the region chosen in m_pRegionCombo.
class CNazOkresuQueryCb : public CQelQueryComboOf<QS::NazOkresuQuery, QS::ScopeNuts4, CRsCzNuts4, CQelComboBox>
{
public:
    explicit CNazOkresuQueryCb(const QString& column = QString(), QWidget* parent = nullptr);
    QString GetListFilter() const override;

    CZyrComboBox* m_pRegionCombo = nullptr;
};

// The railway lines of the scope's node; a combo without scope control lists the form's node's.
class CIdeTrateCb : public CQelQueryComboOf<QS::IdeTrate, QS::ScopeInfraTrate, CRsInfraTrate, CQelComboBox>
{
public:
    using CQelQueryComboOf::CQelQueryComboOf;
    QString GetListFilter() const override;
};

// The departments of the record stores; each chosen one is put first in the edit with the
// control id m_nTargetCtrlId, which collects them separated by ";".
class CIdeRezortuQueryCb : public CQelQueryComboOf<QS::IdeRezortuQuery, QS::ScopeEvidSklady, CRsEvidSklady,
                                                   CQelComboBox, void, &CRsEvidSklady::m_pRezorty>
{
public:
    using CQelQueryComboOf::CQelQueryComboOf;
    void OnSelected() override;
    // The collected text with the chosen identifier first and no identifier twice.
    static QString CollectChoice(const QString& collected, const QString& chosen);

    int m_nTargetCtrlId = -1;
};
