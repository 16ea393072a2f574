#pragma once

#include "framework/ui/lists/ZyrListViewCol.h"

#include <span>

class CZyrListView;

// One column of a threat list. A column given by its expression alone takes the caption,
// alignment and width that the overview of threats gives it; a value given here wins.
struct SThreatColumn
{
    const char* column;
    int captionId = 0;
    int align = -1;
    int width = 0;
    // The ORDER BY text of a click on the header; the column itself when none.
    const char* sort = nullptr;
    // An expression column, "(" column ") AS " alias.
    const char* alias = nullptr;
    // A pseudo-column that the recordset fills.
    bool computed = false;
    // Of the measure joined by the measures module: left out without it.
    bool measure = false;
    // The descriptions show their document's text.
    EZyrColumnContent content = EZyrColumnContent::Text;
};

// The processor's organisation and name, which lists of all nodes show first.
extern const std::span<const SThreatColumn> kProcessorColumns;
// The columns of the overview of threats, and those it adds with the extended columns.
extern const std::span<const SThreatColumn> kOverviewColumns;
extern const std::span<const SThreatColumn> kOverviewExtendedColumns;

// Adds the columns in their order, the measure's only when it can be joined.
void AddThreatColumns(CZyrListView& list, std::span<const SThreatColumn> columns);
