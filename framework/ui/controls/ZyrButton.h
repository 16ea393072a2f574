#pragma once

#include "framework/ui/controls/ZyrBoundControl.h"
#include "framework/ui/controls/ZyrLinkedControls.h"

#include <QCheckBox>
#include <vector>

class CZyrComboBox;
class CZyrBoundEdit;

// A check box bound to an "A"/"N" flag column (empty for NULL: the indeterminate state of a
// three-state box, which looks unchecked and stays unknown until a click checks the box). A click
// is a change of the record: the form is asked to begin editing, the value is stored at once, the
// controls that depend on it are cleared and re-read, and the form is told whether the value was
// taken (20430) or not (20428).
class CZyrButton : public QCheckBox, public CZyrBoundControl
{
public:
    explicit CZyrButton(const QString& columnName = QString(), bool threeState = false, QWidget* parent = nullptr);

    // ---- Virtual operations, in the order of the framework.
    // The condition of a search form on the flag; empty without a column.
    virtual QString GetSearchCondition() const;
    // For a button that must be set: an unchecked one is refused with a message naming it.
    virtual void ValidateState(CDataExchange* pDX, int nCaptionId);
    virtual bool IsUnchecked() const;
    virtual bool GetClickResult();
    // Sets the bound flag to "N".
    virtual void SetValueN();
    virtual bool CanClick();
    // Called after an accepted click, before the value is stored.
    virtual void OnClicked();
    // Disabled unless both the button and its form may be edited.
    virtual void ApplyEditableState();

    bool BindColumn(QWidget* pForm, CZyrRecordset* pFormSet) override;
    void ExchangeWith(CDataExchange* pDX, CZyrRecordset* pSet) override;

    bool IsValueA() const;
    void SetEditable(bool on) { m_bEditable = on; }
    bool IsEditable() const { return m_bEditable; }
    void AddLinkedEdit(CZyrBoundEdit* edit) { m_linked.edits.push_back(edit); }
    void AddLinkedCombo(CZyrComboBox* combo) { m_linked.combos.push_back(combo); }
    void AddDependentEdit(CZyrBoundEdit* edit) { m_dependents.edits.push_back(edit); }
    void AddDependentCombo(CZyrComboBox* combo) { m_dependents.combos.push_back(combo); }
    bool FillLinked(bool bSave);
    void ClearDependents();
    bool UpdateDependents(bool bSave);

protected:
    QWidget* GetControlWidget() override { return this; }
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // A click checks an unknown flag: the user chooses yes or no, never the unknown state again.
    void nextCheckState() override;
    // The click steps; false when the click changed nothing.
    bool OnBnClicked();
    QString* BoundFlag() const;

private:
    bool IsLockedOut() const;

    bool m_bEditable = true;
    CZyrLinkedControls m_linked;
    CZyrLinkedControls m_dependents;
};
