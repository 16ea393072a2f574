#pragma once

#include "codelists/view/CodeListsTemplateIds.h"
#include "product/entity/bases/BaseTree.h"

// The typical-measure catalogue as a tree below its root row: the root shows its description,
// every other node its number and full description. Rows are changed only in the form and the
// list, so the tree adds, deletes and moves nothing.
class CTpOpaTree : public CBaseTree
{
public:
    static constexpr int kRootImage = 3;
    static constexpr int kOperationImage = 7;
    static constexpr int kMeasureImage = 4;

    CTpOpaTree();

    QString* GetLabelField(CZyrRecordset* pSet) override;
    QString GetLabelColumn() override;
    // Finds the root row; an empty catalogue is not shown.
    bool PrepareTreeRecordset(CZyrRecordset* pSet) override;
    void GetItemLabel(QString& out, int image, CZyrRecordset* pSet) override;
    int GetImageForRecord(CZyrRecordset* pSet) override;
    QString GetLabelColumns() override;
};
