#pragma once

#include "framework/ui/controls/ZyrFieldControl.h"
#include "framework/ui/controls/ZyrLinkedControls.h"
#include "framework/ui/docview/ZyrCommandTarget.h"

#include <QComboBox>
#include <memory>
#include <vector>

class CDataExchange;
class CZyrButton;
class CZyrBoundEdit;
class CZyrRecordView;
class CZyrRecordset;

// The combo box bound to one column of a form's recordset. Its list holds the values of its own
// list recordset (by default the distinct values already stored in the column), its edit part
// takes free text or a choice, and it follows the form's commit protocol: leaving it commits the
// value, refreshes the linked controls and answers the parent with 20430 or 20428. Code-list and
// enumeration combos derive from it and override its operations.
class CZyrComboBox : public QComboBox, public CZyrCommandTarget, public CZyrFieldControl
{
public:
    // An editable combo unless dropDownList (the list only, no typing). The column may name a
    // lookup's column ("Org.NazOrg"); the combo then works on that lookup's recordset.
    explicit CZyrComboBox(const QString& columnName = QString(), bool dropDownList = false, QWidget* parent = nullptr);
    ~CZyrComboBox() override;

    virtual int GetFieldType();
    virtual int GetDecimals();
    virtual bool IsNumeric();
    virtual bool FormatNumberText();
    virtual void OnValueShown(const QString& value, CDataExchange* pDX);
    virtual void AfterExchange(const QString& value, CDataExchange* pDX);
    virtual QString GetSelectedText() const;
    // The first item that begins with the text, searched from the second item on and round.
    virtual void SelectString(const QString& text);
    virtual QString GetBoundColumn() const;
    virtual void SetAllowEmpty(bool allowEmpty);
    bool IsAllowEmpty() const { return m_bAllowEmpty; }
    virtual void ExchangeField(CDataExchange* pDX, int nId, QString& value, CZyrRecordset* pSet);
    virtual void RefillLinkedCombos();
    virtual QString GetQueryText() const;
    virtual QString GetSourceQualifier() const;
    virtual bool OnChanged();
    virtual void ReportExists();
    virtual int GetCaptionId() const;
    virtual bool IsFixedAfterSave() const;
    virtual bool IsEmpty() const;
    virtual bool AnyLinkedFilled() const;
    virtual void ClearValue();
    virtual void ValidateSelection(CDataExchange* pDX, int nCaptionId);
    virtual QString GetListColumnText() const;
    virtual bool PrepareListSet(CZyrRecordset* pSet);
    virtual QString GetListFilter() const;
    virtual void OnSelected();
    virtual QString GetLikeCondition() const;
    virtual bool ApplyEditableState();
    bool UpdateValue(bool bSave) override;
    virtual void ExchangeBound(CDataExchange* pDX);
    virtual void DoFieldExchange(CDataExchange* pDX, int nId, QString& value, CZyrRecordset* pSet);
    virtual bool Validate();
    virtual int GetMaxLength();
    virtual void CheckUniqueMatch();
    virtual int GetLookupControlId() const;
    virtual int GetLookupTemplateId() const;
    virtual QString GetQueryCondition() const;
    QString GetColumnName() const override;
    virtual QString GetListColumn() const;
    virtual void Refill();
    virtual QString GetItemText();
    virtual void FillFromRecordset();
    // The part of an item's place where its text stands: all of it; a combo that draws more beside the text (a
    // swatch) leaves the text less.
    virtual QRect ItemTextRect(const QRect& item) const;

    // pValue is the recordset member or plain string the combo edits; without a form
    // recordset the combo works free, on the string alone.
    bool Bind(QWidget* pParent, int nId, QString* pValue, CZyrRecordset* pFormSet);

    // Set by forms before binding.
    void SetListRecordset(std::unique_ptr<CZyrRecordset> pListSet);
    CZyrRecordset* GetListRecordset() const { return m_pListSet.get(); }
    void SetAddMissing(bool on) { m_bAddMissing = on; }
    bool IsAddMissing() const { return m_bAddMissing; }
    void SetSelectionCheck(bool on) { m_bSelectionCheck = on; }
    void SetRememberValue(bool on) { m_bRememberValue = on; }
    void SetFixedAfterSave(bool on) { m_bFixedAfterSave = on; }
    void SetKeyed(bool on) { m_bKeyed = on; }
    void SetExactMatch(bool on) { m_bExactMatch = on; }
    void SetAppendSeparator(const QString& separator) { m_strAppendSeparator = separator; }
    void ChangeEditable(bool editable);
    void AddLinkedEdit(CZyrBoundEdit* edit) { m_linked.edits.push_back(edit); }
    void AddLinkedCombo(CZyrComboBox* combo) { m_linked.combos.push_back(combo); }
    void AddLinkedButton(CZyrButton* button) { m_linked.buttons.push_back(button); }
    void AddDependentEdit(CZyrBoundEdit* edit) { m_dependents.edits.push_back(edit); }
    void AddDependentCombo(CZyrComboBox* combo) { m_dependents.combos.push_back(combo); }
    void AddDependentButton(CZyrButton* button) { m_dependents.buttons.push_back(button); }
    CZyrBoundEdit* FindLinkedEdit(const QString& columnName) const;
    CZyrComboBox* FindLinkedCombo(const QString& columnName) const;

    // Exchanges the bound linked edits, combos and buttons in the direction, first refusal ends;
    // nothing while the parent exchanges all its controls.
    bool FillLinked(bool bSave);
    void ClearDependents();
    bool ShowDependents(bool bSave);

    // The selected item: an item whose text the combo shows; -1 once the user typed another text.
    int GetCurSel() const;
    bool IsSelecting() const { return m_bSelecting; }
    bool IsModified() const override { return m_bModified; }
    bool IsBound() const override { return m_bBound; }
    // The recordset the combo is bound to; other controls of a form read their context from it.
    CZyrRecordset* GetBoundRecordset() const { return m_pFormSet; }
    int GetControlId() const override { return m_nCtrlId; }
    bool BindColumn(QWidget* pForm, CZyrRecordset* pFormSet) override;
    void ExchangeWith(CDataExchange* pDX, CZyrRecordset* pSet) override;

    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

protected:
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    CZyrRecordView* GetRecordView() const;
    CZyrRecordset* GetFormRecordset() const { return m_pFormSet; }
    QString* GetBoundValue() const { return m_pValue; }
    // The column as declared, "Alias.Column" when it is a lookup's.
    const QString& GetDeclaredColumn() const { return m_strDeclaredColumn; }
    // An item longer than its column's natural width shows whole once it is chosen: the combo asks for the room of
    // its longest item, up to a line, as the items from first to last come.
    void FitItems(int first, int last);

private:
    void OnEditTextChanged();
    void OnSelectionChanged();
    void Commit();
    bool CanChangeValue() const;
    void SendToParent(int nId);
    // The form's recordset, opened when it is closed; null when there is none or it cannot open (it has shown why).
    CZyrRecordset* OpenFormRecordset();

    int m_nFieldType = -1;
    int m_nDecimals = -1;
    bool m_bSelecting = false;
    bool m_bAddMissing = true;
    bool m_bRememberValue = false;
    QString m_strColumnName;
    QString m_strDeclaredColumn;
    bool m_bSelectionCheck = false;
    bool m_bFixedAfterSave = false;
    bool m_bEditable = true;
    bool m_bNoOwnList = true;
    bool m_bKeyed = false;
    QString* m_pValue = nullptr;
    QString m_strLastShown;
    bool m_bModified = false;
    int m_nCtrlId = 0;
    QWidget* m_pParent = nullptr;
    std::unique_ptr<CZyrRecordset> m_pListSet;
    CZyrRecordset* m_pFormSet = nullptr;
    bool m_bBound = false;
    bool m_bCommitting = false;
    bool m_bFree = false;
    bool m_bExchanging = false;
    bool m_bAllowEmpty = false;
    bool m_bExactMatch = false;
    QString m_strAppendSeparator;
    CZyrLinkedControls m_linked;
    CZyrLinkedControls m_dependents;
};
