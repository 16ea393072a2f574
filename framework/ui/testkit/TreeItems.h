#pragma once

#include "framework/ui/trees/ZyrTreeView.h"

#include <QStringList>
#include <QTreeWidgetItemIterator>

// Every item of the tree in display order, indented two blanks a level, with "#" and its image.
inline QStringList TreeItemTexts(CZyrTreeView* tree)
{
    QStringList items;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QString indent;
        for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
            indent += QStringLiteral("  ");
        items << indent + (*it)->text(0) + u'#' + QString::number(tree->GetCursor(*it).GetImage());
    }
    return items;
}

// Makes the item of the key current; false when no item has it.
inline bool SelectTreeKey(CZyrTreeView* tree, long key)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (tree->GetCursor(*it).GetData() == key)
            tree->Highlight(tree->GetCursor(*it));
    }
    return tree->GetCurrentKey() == key;
}
