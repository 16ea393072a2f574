#pragma once

#include "measures/tree/view/ZyrTreePrjView.h"

#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

// The items of a project tree as the tests read and pick them.
namespace ProjectTreeItems {

// Every item in tree order: its indent, key, kind and text.
inline QStringList Items(CZyrTreePrjView* tree)
{
    QStringList items;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QString indent;
        for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
            indent += QStringLiteral("  ");
        const CTreeCursor item = tree->GetCursor(*it);
        items << indent + QStringLiteral("%1#%2 ").arg(item.GetData()).arg(item.GetImage()) + (*it)->text(0);
    }
    return items;
}

inline CTreeCursor Find(CZyrTreePrjView* tree, long key, int kind)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const CTreeCursor item = tree->GetCursor(*it);
        if (item.GetData() == key && item.GetImage() == kind)
            return item;
    }
    return {};
}

// Makes the item the only current one.
inline void Select(CZyrTreePrjView* tree, long key, int kind)
{
    const CTreeCursor item = Find(tree, key, kind);
    ASSERT_TRUE(item) << key << " " << kind;
    tree->MarkAll(false);
    tree->Highlight(item);
}

} // namespace ProjectTreeItems
