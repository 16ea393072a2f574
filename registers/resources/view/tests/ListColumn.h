#pragma once

#include "framework/ui/lists/ZyrListView.h"

#include <QStringList>
#include <initializer_list>
#include <utility>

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

// Each named column's caption and width, "caption width", in the order given.
inline QStringList ListColumnHeads(CZyrListView* list, std::initializer_list<const char*> columns)
{
    const QStringList captions = list->GetColumnCaptions();
    QStringList heads;
    for (const char* column : columns) {
        const int index = list->FindColumn(QLatin1String(column));
        heads << (index < 1 ? QStringLiteral("<no column>")
                            : captions.value(index - 1) + u' ' +
                                  QString::number(list->GetColumnWidthByName(QLatin1String(column))));
    }
    return heads;
}
