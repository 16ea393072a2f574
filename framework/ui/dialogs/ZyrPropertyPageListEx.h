#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageEx.h"

class CListViewEx;

// A wizard page that edits a list of rows (recipients, files, nodes): the list shows the rows,
// the page's controls edit the current one; New, Save and Delete act on rows, and leaving the
// page forward commits the row being edited.
class CZyrPropertyPageListEx : public CZyrPropertyPageEx
{
public:
    explicit CZyrPropertyPageListEx(int nTemplateId = 0, int nCaptionId = 0, int nHeaderTitleId = 0,
                                    int nHeaderSubtitleId = 0);
    // The page of the declaration; the list takes the place of its control nListCtrlId.
    CZyrPropertyPageListEx(const CZyrFormDecl& decl, int nListCtrlId, int nCaptionId = 0, int nHeaderTitleId = 0,
                           int nHeaderSubtitleId = 0);

    // ---- Virtual operations after the base page's.
    // Writes the page's controls into the current row.
    virtual void StoreRow() {}
    // The selection did not change the current row, or no row is selected.
    virtual void OnRowUnchanged() {}
    // Shows the current row in the controls.
    virtual void LoadRow() {}
    virtual void FillRows() {}
    virtual void DefineColumns() {}
    virtual void SetListCtrlId(int nId) { m_nListCtrlId = nId; }

    bool HasData() override;
    bool AddNew() override;
    bool Save() override;
    bool Delete() override;
    bool OnInitDialog() override;
    int OnWizardNext() override;

    // ---- The rows; rows and columns count from 1 unless said otherwise.
    bool InsertColumn(int nCaptionId, int nFormat, int nWidth);
    void SetCellText(int nColumn, const QString& text);
    void SetCurrentCellText(int nColumn, const QString& text);
    QString GetCellText(int nRow, int nColumn) const;
    QString GetCurrentCellText(int nColumn) const;
    int GetRowCount() const;
    // 0-based.
    void SelectRow(int n);
    void ClearRows();
    // Removes the selected rows, else the focused one, else the last, and selects the nearest row left; false when
    // the list is empty. It concerns the list alone, whatever the page's state.
    bool RemoveSelectedRows();
    int GetCurrentRow() const { return m_nCurrentRow; }
    void SetInsertAtTop(bool on) { m_bInsertAtTop = on; }
    CListViewEx* GetList() const { return m_pList; }

    bool OnCommand(int nId, qintptr argument) override;

private:
    void Prepare();
    void OnSelectionChanged();
    QList<int> SelectedRows() const;
    bool AskToSave() const;

    CListViewEx* m_pList;
    int m_nListCtrlId = 0;
    int m_nCurrentRow = 0;
    bool m_bSavingNew = false;
    bool m_bInsertAtTop = false;
};
