#pragma once

#include "product/entity/bases/BaseTree.h"

// The units of the context organisation as a tree below its root unit "Struktura organizace",
// created when the organisation has none and the user may add; a unit is added by typing its
// name below the selected node and opens in the unit form, the root never.
class COrgStruktTree : public CBaseTree
{
public:
    static constexpr int kUnitImage = 8;
    static constexpr int kExpandDepth = 2;

    COrgStruktTree();

    // Joins the workplace for the labels and finds or creates the root unit.
    bool PrepareTreeRecordset(CZyrRecordset* pSet) override;
    // New units belong to the tree's organisation.
    bool PrepareNodeRecordset(CZyrRecordset* pSet) override;
    QString* GetLabelField(CZyrRecordset* pSet) override;
    QString GetLabelColumn() override;
    QString GetLabelColumns() override;
    void GetItemLabel(QString& out, int image, CZyrRecordset* pSet) override;
    int GetImageForRecord(CZyrRecordset* pSet) override;

    long GetOrg() const { return m_nOrg; }

private:
    // The root unit's key; 0 when it is missing and may not be created, or cannot be read.
    long FindOrCreateRoot(CZyrDatabase* pDatabase);

    long m_nOrg = 0;
};
