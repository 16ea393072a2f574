#pragma once

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "measures/tree/view/ZyrTreePrjView.h"

#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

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

// The form of the template as the tree's Enter opens it: over a new recordset of Rs for the filter,
// with the tree as its calling view. Null when it did not open.
template <typename Rs, typename Form>
Form* OpenFromTree(std::vector<std::unique_ptr<CZyrFrameWnd>>& frames, CZyrTreePrjView* tree, Form* form,
                   int templateId, const QString& filter)
{
    auto& frame = frames.emplace_back(std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kFormFrame));
    CZyrParamCreate request;
    request.m_strFilter = filter;
    request.m_pCallerView = tree;
    CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request, templateId));
    return document->OpenFormView(form, frame.get(), std::make_unique<Rs>()) ? form : nullptr;
}

} // namespace ProjectTreeItems
