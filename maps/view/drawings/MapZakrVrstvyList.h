#pragma once

#include "maps/RsMapZakrVrstvy.h"
#include "product/entity/bases/EntityList.h"

// The layers of the drawing inside the drawing form, in their order. Enter on a row saves the
// form first and opens the objects of the layer.
class CMapZakrVrstvyListCtrl : public CEntityList<CRsMapZakrVrstvy>
{
public:
    CMapZakrVrstvyListCtrl() = default;
    explicit CMapZakrVrstvyListCtrl(CZyrRecordset* pSet) : CEntityList(pSet) {}

    bool AcceptRecordset(CZyrRecordset* pSet) override;
    void DefineColumns() override;
    void OpenDetail() override;
    // The keys of the selected rows in the list's order.
    std::vector<long> GetSelectedKeys() const;
};

// The layers of every drawing of the node scope, by drawing and order.
class CMapZakrVrstvyList : public CEntityList<CRsMapZakrVrstvy>
{
public:
    bool AcceptRecordset(CZyrRecordset* pSet) override;
    void DefineColumns() override;
};
