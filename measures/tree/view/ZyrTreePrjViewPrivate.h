#pragma once

#include "framework/data/recordset/ZyrRecordset.h"
#include "measures/tree/view/ZyrTreePrjView.h"

// The item kinds and the recordset step that the tree's sources share. Only the tree's own sources include it.
namespace ZyrTreePrjPrivate {

inline void CloseIfOpen(CZyrRecordset* rows)
{
    if (rows && rows->IsOpen())
        rows->Close();
}

inline bool IsEdgeKind(int kind)
{
    return kind == CZyrTreePrjView::kEdgeKind || kind == CZyrTreePrjView::kNewEdgeKind;
}

inline bool IsAnyProjectKind(int kind)
{
    return CZyrTreePrjView::IsProjectKind(kind) || kind == CZyrTreePrjView::kNewProjectKind;
}

} // namespace ZyrTreePrjPrivate
