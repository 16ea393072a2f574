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
    static constexpr int kCtrlNazTab = 8663;
    static constexpr int kCtrlNazUzlu = 8694;
    static constexpr int kCtrlTabs = 8007;
    // The column editor and its list.
    static constexpr int kCtrlColSloupec = 8668;
    static constexpr int kCtrlColSirka = 8675;
    static constexpr int kCtrlColZarovnani = 8670;
    static constexpr int kCtrlColPorCis = 8672;
    static constexpr int kCtrlColVlastni = 8692;
    static constexpr int kCmdAddCol = 8676;
    static constexpr int kCtrlColList = 8665;
    // The filter editor and its list.
    static constexpr int kCtrlFilterSloupec = 8679;
    static constexpr int kCtrlFilterPodminka = 8690;
    static constexpr int kCtrlFilterHodnota = 8691;
    static constexpr int kCtrlFilterSpojeni = 8689;
    static constexpr int kCtrlFilterPorCis = 8683;
    static constexpr int kCmdAddFilter = 8677;
    static constexpr int kCtrlFilterList = 8666;
    // The sort editor and its list.
    static constexpr int kCtrlSortSloupec = 8681;
    static constexpr int kCtrlSortSmer = 8687;
    static constexpr int kCtrlSortPorCis = 8685;
    static constexpr int kCmdAddSort = 8678;
    static constexpr int kCtrlSortList = 8667;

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
