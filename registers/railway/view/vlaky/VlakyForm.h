#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/railway/vlaky/RsVlaky.h"

class CRsVlakySpec;
class CZyrListView;

// One crisis train with its map object, and four tabs of the rows that belong to it: its route
// points, the line sections it runs over, its specifications and the specifications of its
// traction vehicles. Each tab lists its rows and edits the selected one; they are saved with the
// train and deleted with it.
class CVlakyForm : public CEntityForm<CRsVlaky>
{
public:
    // The data type of the trains' map objects.
    static constexpr long kMapDataVlaky = 14;

    CVlakyForm();

    bool PrepareRecord(CRsVlaky& train) override;
    bool OnCommand(int nId, qintptr argument) override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    // A picked or linked row fills every field of its pick: a point's name and identifier, a
    // section's number and end points, a series and its description, a map object's name and
    // identifier.
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;

    // The embedded lists in the order of the tabs; null before the form has its train.
    CZyrListView* GetTabList(int nTab) const { return m_lists[nTab]; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // "Vozy detailně": the cars of the saved specification shown in its tab.
    void OpenCars();

    CZyrListView* m_lists[4] = {};
    CRsVlakySpec* m_pSpecRow = nullptr;
};

// The train form opened on a new train.
class CVlakyFormAdd : public CVlakyForm
{
public:
    CVlakyFormAdd() { SetAddForm(true); }
};
