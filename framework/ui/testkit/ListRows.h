#pragma once

#include "framework/ui/lists/ZyrListView.h"

#include <QStringList>

// The list's rows, all loaded, each as the texts of the named columns joined by "|", sorted.
inline QStringList ListRowTexts(CZyrListView* list, const QStringList& columns)
{
    QStringList rows;
    list->LoadAllRows();
    for (int row = 0; row < list->GetRowCount(); ++row) {
        QStringList cells;
        for (const QString& name : columns)
            cells << list->GetCellText(row, list->FindColumn(name));
        rows << cells.join(u'|');
    }
    rows.sort();
    return rows;
}
