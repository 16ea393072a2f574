#pragma once

#include "app/entity/QelComboBoxMember.h"

#include <type_traits>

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
} // namespace QelComboSpecs
