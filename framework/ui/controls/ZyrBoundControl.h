#pragma once

#include "framework/ui/controls/ZyrBoundColumn.h"
#include "framework/ui/controls/ZyrFieldControl.h"
#include "framework/ui/docview/ZyrCommandTarget.h"

class CZyrRecordView;

// What the framework's edits and check buttons share of the commit protocol: a change in browse
// state asks the form to begin editing (20415), a commit (20429, or leaving the control within
// its frame) exchanges the control alone and answers the form with 20430 or 20428, and the
// single-control exchange finds its control through 20510 and 20511.
class CZyrBoundControl : public CZyrCommandTarget, public CZyrFieldControl
{
public:
    explicit CZyrBoundControl(const QString& columnName) : m_strColumnName(columnName) {}

    QString GetColumnName() const override { return m_strColumnName; }
    int GetControlId() const override;
    bool BindColumn(QWidget* pForm, CZyrRecordset* pFormSet) override;
    bool IsBound() const override { return m_bBound; }

    // The caption string that messages about the value name.
    void SetCaptionId(int nCaptionId) { m_nCaptionId = nCaptionId; }
    int GetCaptionId() const { return m_nCaptionId; }

    // Exchanges this control alone in the direction; false when the value is refused.
    bool UpdateValue(bool bSave) override;
    bool IsModified() const override { return m_bModified; }

    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

protected:
    virtual QWidget* GetControlWidget() = 0;
    // The bound column of this control in the recordset.
    CZyrBoundColumn ColumnIn(CZyrRecordset* pSet) const;
    CZyrRecordset* GetBoundRecordset() const { return m_bound.pSet; }
    CZyrRecordView* GetForm() const { return m_pForm; }
    QWidget* GetParentWindow() const { return m_pParent; }

    // The user changed the value: a form in browse state is asked to begin editing. False when
    // the change is not allowed (the control then shows the record's value again).
    bool OnUserChange();
    // The commit handler: a modified value is exchanged and the form told the outcome.
    void Commit();
    void OnFocusLeft(QWidget* now);

private:
    QString m_strColumnName;
    int m_nCaptionId = 0;
    QWidget* m_pParent = nullptr;
    CZyrRecordView* m_pForm = nullptr;
    CZyrBoundColumn m_bound;
    bool m_bBound = false;
    bool m_bModified = false;
    bool m_bCommitting = false;
};
