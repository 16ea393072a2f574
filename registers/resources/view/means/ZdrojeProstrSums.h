#pragma once

#include "framework/ui/lists/ZyrListViewCol.h"

#include <QString>
#include <span>
#include <vector>

// A sum overview of the means resources: the resources grouped by a catalogue attribute and the
// unit, with the SQL sums of their quantities and prices; a group row leads to the accounting
// items of that group.
struct SZdrojeProstrSum
{
    long kind;
    std::span<const CZyrColumnDecl> grouping;
    const char* groupBy;
    const char* sort;
    // The column whose value names the group's accounting items.
    const char* drillDown;
    // The drill-down needs that value in the selected row.
    bool needsDrillDownValue;
};

// The sum overview of the kind; null for another kind.
const SZdrojeProstrSum* FindZdrojeProstrSum(long kind);

// One sum column: its alias, expression, caption and width.
struct SZdrojeProstrSumColumn
{
    const char* alias;
    const char* expression;
    int captionId;
    int width;
};

// The sum columns of the overview kind in the edition.
std::vector<SZdrojeProstrSumColumn> ZdrojeProstrSumColumns(long kind, bool tpkvEdition);

// The condition of the accounting items of one group row: the drill-down column equal to the
// value (a missing value: IS NULL), the list's own filter ANDed in parentheses, and the unit
// (an empty unit: a missing one). The values go in as SQL literals.
QString ZdrojeProstrSumCondition(const SZdrojeProstrSum& sum, const QString& value, const QString& listFilter,
                                 const QString& unit);
