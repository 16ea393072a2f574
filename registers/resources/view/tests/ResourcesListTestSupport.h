#pragma once

#include "framework/ui/lists/ZyrListView.h"

#include <QStringList>
#include <initializer_list>

// The captions of the list's shown columns, from the left.
inline QStringList Captions(const CZyrListView& list)
{
    QStringList captions;
    for (int column = 1; column <= list.GetShownColumnCount(); ++column)
        captions << list.GetColumnCaptionAt(column);
    return captions;
}

// The loaded rows in their order, each as the texts of the named columns joined by "|".
inline QStringList Cells(const CZyrListView& list, std::initializer_list<const char*> columns)
{
    QStringList rows;
    for (int row = 0; row < list.GetRowCount(); ++row) {
        QStringList cells;
        for (const char* column : columns)
            cells << list.GetCellText(row, list.FindColumn(QLatin1String(column)));
        rows << cells.join(u'|');
    }
    return rows;
}
