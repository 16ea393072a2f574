#pragma once

#include "product/entity/bases/RtForm.h"

// The contacts of the members of each crisis-management group, one group on a page: the group's
// name and note, and a row per member with the member's function in the group and in the
// organisation and the member's contacts.
class CRtSkupinyZdrojeSilySpoje : public CRtForm
{
public:
    static constexpr int kTitleId = 2074;

    CRtSkupinyZdrojeSilySpoje();

    void CreateColumnsFromList() override;
    void PrepareRecordset() override;
    void ApplyColumnAlignment() override;
    void ApplyColumnTitles() override;
    void ApplyColumnWidths() override;
    void PlaceColumns() override;
    void CreateLayout() override;

private:
    CZyrRecordset* m_pMembers = nullptr;
    CZyrRecordset* m_pGroups = nullptr;
};
