#pragma once

#include "framework/ui/ZyrListView.h"

#include <QStringList>

// The texts of the named column in the list's rows, all loaded, in the list's order; a list
// without that column gives "<no column>" for each row.
inline QStringList ListColumnTexts(CZyrListView* list, const char* column)
{
    list->LoadAllRows();
    QStringList cells;
    const int index = list->FindColumn(QLatin1String(column));
    for (int row = 0; row < list->GetRowCount(); ++row)
        cells << (index < 0 ? QStringLiteral("<no column>") : list->GetCellText(row, index));
    return cells;
}
