#pragma once

#include "measures/forms/view/PrjTreeCaller.h"
#include "measures/view/OpaKpFormBase.h"

#include <memory>

class CRsAnHranyHier;
class CZyrDatabase;

// One procedure of a measure: the measure it belongs to above, read-only; the procedure's name,
// identifier, note and delay after the measure; its description, who is responsible and how it is
// managed. A procedure is never added here, only from its measure.
class COpaKpSlozkaForm : public COpaKpFormBase
{
public:
    COpaKpSlozkaForm();
    ~COpaKpSlozkaForm() override;

    bool PrepareRecord(CRsAnPrj& procedure) override;
    void OnInitialUpdate() override;
    void UpdateControlStates() override;
    void OnAfterSave() override;
    bool CanDelete() override;
    bool CanAddNew() override;
    bool IsEditable() override;
    bool OnCommand(int nId, qintptr argument) override;

    const CRsAnPrj* GetMeasure() const { return m_pMeasure.get(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // The measure the procedure hangs under gives the hierarchy edge its project and start node.
    void FindParentMeasure(CZyrDatabase* pDatabase, long measureKey);
    // The project of the calling tree's item's parent, or without a tree the context's measure.
    long ReadCallingTree();

    std::unique_ptr<CRsAnPrj> m_pMeasure;
    CRsAnHranyHier* m_pEdge = nullptr;
    CPrjTreeCaller m_caller;
};
