#pragma once

#include "plan/forms/view/KpObjDeclForm.h"

class CRsKpTab;

// The general overview: the chapter names a list of the system and the node whose rows it shows; its definition rows
// (the columns, the filter conditions and the sort keys) are edited on three tab pages, each kind in an editor above
// its list, and saved with the chapter.
class CKpObjTabForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8629;

    CKpObjTabForm();

    bool PrepareRecord(CRsKpObj& chapter) override;
    void OnInitialUpdate() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnControlCommitted(int nCtrlId) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // One kind of definition row: its editor row, the list of the chapter's rows, the editor's fields (the first is
    // the column) with those a filled row must have, and its button of a new row.
    struct SKind
    {
        int listControl;
        int addCommand;
        std::vector<int> fields;
        std::vector<SKpCheck> required;
        CRsKpTab* editor = nullptr;
        CZyrListView* list = nullptr;
    };

    void ClearControls(const std::vector<int>& ids);

    SKind m_kinds[3];
};
