#pragma once

#include "product/entity/fields/QelComboBoxMember.h"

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

// The list preparation of a search combo over T that joins the lookup Join of each row.
template <class T, auto Join> bool QelJoinList(CZyrRecordset* pSet)
{
    auto* set = dynamic_cast<T*>(pSet);
    if (!set)
        return false;
    set->Initialize();
    (set->*Join)->SetUsed();
    return true;
}

namespace QelComboSpecs {
inline constexpr unsigned kAnyScope = kScopeNode | kScopeOrg;
} // namespace QelComboSpecs
