#pragma once

#include "framework/data/recordset/ZyrColumn.h"
#include "framework/ui/controls/ZyrFieldControl.h"
#include "framework/ui/controls/ZyrLinkedControls.h"
#include "framework/ui/docview/ZyrCommandTarget.h"

#include <initializer_list>
#include <vector>

class CZyrButton;
class CZyrComboBox;
class CZyrPropertyPageEx;
class CZyrRecordView;
class CZyrRichEditCtrl;
class QWidget;

// The logic of an edit bound to a value: a text member of a recordset (the form's own or one of
// its lookups) or a free text. It commits the typed text when the user leaves the control within
// its window or when the form asks (20429), answers the parent with 20430 or 20428 and keeps the
// focus while the value is refused; it checks the text against the code list behind its lookup
// (takes over one match, opens the lookup list for several, refuses or warns for none), opens
// that lookup list as a picker (20416), clears and re-reads the controls that depend on it, and
// builds the SQL conditions of search forms. The single-line and the multi-line edit widgets
// share it; the typed edits derive from the single-line one and replace the value-specific steps.
class CZyrBoundEdit : public CZyrCommandTarget, public CZyrFieldControl
{
public:
    // The column may name a lookup's column ("Org.NazOrg"); the edit then works on that lookup.
    explicit CZyrBoundEdit(const QString& columnName);
    ~CZyrBoundEdit() override;

    // ---- Virtual operations, in the order of the framework.
    virtual void OpenLookup();
    virtual void OnValueShown(const QString& value, CDataExchange* pDX);
    virtual void AfterExchange(const QString& value, CDataExchange* pDX);
    virtual void PrepareLookupSet(CZyrRecordset* pSet);
    virtual void SetBoundValue(const QString& text);
    virtual QString GetRememberKey() const;
    virtual void OnAttached();
    virtual void RefillLinkedCombos();
    virtual bool OnChanged();
    virtual bool IsNumeric();
    // Whether the edit takes nothing but a number, so that letters in it are no value at all.
    virtual bool TakesOnlyNumbers();
    virtual bool FormatNumberText();
    virtual QString GetQueryColumn() const;
    virtual QString GetLookupColumn() const;
    virtual bool CanCommit();
    virtual void ReportExisting();
    virtual bool IsEmpty() const;
    virtual bool HasFilledLinked() const;
    virtual bool AreLinkedEmpty() const;
    // The condition of a search form on the bound value; empty when there is none.
    virtual QString GetSearchCondition();
    virtual void ClearValue();
    // Takes the edit whose value narrows this edit's lookup, as its form declares it; false
    // where the edit follows no condition.
    virtual bool FollowCondition(CZyrBoundEdit* condition);
    virtual void ApplyEditableState();
    virtual void ValidateRequired(CDataExchange* pDX, int nCaptionId);
    virtual void ValidatePositive(CDataExchange* pDX, int nCaptionId);
    // Exchanges this control alone in the direction; false when the value is refused.
    bool UpdateValue(bool bSave) override;
    virtual void Exchange(CDataExchange* pDX);
    virtual void DoFieldExchange(CDataExchange* pDX, QString* pValue, CZyrRecordset* pSet);
    virtual bool CommitValue();
    virtual QString GetText() const;
    virtual int GetLookupTargetId() const;
    virtual int GetLookupTemplateId() const;
    // The lookup prefilter from the typed text: an upper-case prefix match on the lookup column.
    virtual QString GetQueryCondition();
    virtual bool ValidateCodeListValue();
    virtual int GetCaptionId() const;
    QString GetColumnName() const override;
    virtual int GetMaxLength();
    virtual int GetDecimals();
    virtual int GetFieldType();
    // The exchange of a value of the edit's kind: the bound one, or the same column's member of
    // another recordset (a picked or matched code-list row).
    virtual void ExchangeValue(CDataExchange* pDX, void* pValue, CZyrRecordset* pSet);

    // ---- Binding, in the parent's initial update.
    bool Attach(QWidget* pParent, int nId, CZyrRecordset* pSet);
    bool Bind(QWidget* pParent, int nId, QString* pValue, CZyrRecordset* pSet);
    bool BindValue(QWidget* pForm, int nId, QString* pValue);
    void SetColumnName(const QString& column) { m_strColumn = column; }
    void SetQueryOperator(const QString& op) { m_strOperator = op; }
    void SetDecimals(int nDecimals) { m_nDecimals = nDecimals; }
    void SetRequired(bool on) { m_bRequired = on; }
    bool IsRequired() const { return m_bRequired; }
    void SetLookupEnabled(bool on) { m_bLookupEnabled = on; }
    void SetCodeListOnly(bool on) { m_bCodeListOnly = on; }
    void SetAutoAddToCodeList(bool on) { m_bAutoAddToCodeList = on; }
    void SetStartsEdit(bool on) { m_bStartsEdit = on; }
    void SetFreeFlag(bool on) { m_bFree = on; }
    void SetEditableOnlyNew(bool on) { m_bEditableOnlyNew = on; }
    void SetEditable(bool on) { m_bEditable = on; }
    // The field takes typing on a record the form may edit: not read-only by its declaration or the form's choice.
    bool IsDeclaredEditable() const { return m_bEditable; }
    void SetRemember(bool on) { m_bRemember = on; }
    void SetClearable(bool on) { m_bClearable = on; }
    void SetTablePrefix(const QString& prefix) { m_strTablePrefix = prefix; }
    // The caption string that messages about the value name (GetCaptionId answers it).
    void SetCaptionId(int nCaptionId) { m_nCaptionId = nCaptionId; }
    void ChangeEditable(bool on);
    void AddLinkedEdit(CZyrBoundEdit* edit) { m_linked.edits.push_back(edit); }
    void AddLinkedCombo(CZyrComboBox* combo) { m_linked.combos.push_back(combo); }
    void AddDependentEdit(CZyrBoundEdit* edit) { m_dependents.edits.push_back(edit); }
    void AddDependentRichEdit(CZyrRichEditCtrl* edit) { m_dependents.richEdits.push_back(edit); }
    void AddDependentCombo(CZyrComboBox* combo) { m_dependents.combos.push_back(combo); }
    void AddDependentButton(CZyrButton* button) { m_dependents.buttons.push_back(button); }

    // ---- The form's and the search pages' operations.
    bool FillLinked(bool bSave);
    void ClearLinked();
    bool ClearAndFillLinked();
    void ClearDependents();
    bool UpdateDependents(bool bSave);
    // Appends the typed-text condition to the filter (" AND " between) and names its column.
    void AppendFilter(QString& filter, QString& column);
    void ValidateLongRange(CDataExchange* pDX, long nMin, long nMax);
    void RestoreRememberedValue();

    // The field names a row that its lookup does not hold, and the form told the user that the save adds it: a
    // change of the field it follows leaves it as typed, and the save adds it where the field it follows points.
    bool HoldsNameToBeAdded() const;
    // The field of a lookup shows what its user typed since the record was shown: a change of the field it follows
    // leaves it as typed, as it is no text of the row that field named before.
    bool HoldsTypedText() const;
    bool IsAttached() const { return m_bAttached; }
    bool IsModified() const override { return m_bModified; }
    bool IsFree() const { return m_bFree; }
    bool IsTakenFromList() const { return m_bTakenFromList; }
    bool IsComposingCheck() const { return m_bComposingCheck; }
    CZyrRecordset* GetRecordset() const { return m_pRecordset; }
    QWidget* GetParentWindow() const { return m_pParent; }
    // The parent as a form; null for other parents.
    CZyrRecordView* GetRecordView() const;
    // The parent as a wizard page; null for other parents.
    CZyrPropertyPageEx* GetPropertyPage() const;

    // ---- The form's view of its field controls.
    int GetControlId() const override { return m_nCtrlId; }
    bool BindColumn(QWidget* pForm, CZyrRecordset* pFormSet) override;
    bool IsBound() const override { return m_bAttached && m_pValue; }
    void ExchangeWith(CDataExchange* pDX, CZyrRecordset* pSet) override;

    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

    // The message with the field's name (ZyrFieldName) as %1, or the one without when it has none.
    void ShowCaptionMessage(int nWithCaption, int nWithoutCaption, const QString& arg2 = QString()) const;

protected:
    // ---- The widget that shows the text.
    virtual QWidget* GetEditWidget() = 0;
    const QWidget* GetEditWidget() const { return const_cast<CZyrBoundEdit*>(this)->GetEditWidget(); }
    virtual QString GetWindowText() const = 0;
    virtual void SetWindowText(const QString& text) = 0;
    virtual void SetTextLimit(int nChars) = 0;
    virtual bool IsReadOnlyControl() const = 0;
    virtual void SetReadOnlyControl(bool on) = 0;

    // The widget's handlers: the user changed the text, and the focus left it for the widget.
    void OnChange();
    void OnFocusLeft(QWidget* now);

    // Binds the column member that the form's recordset declares for the edit's column; the
    // typed edits bind the members of their kind. False when the member is of another kind.
    virtual bool BindMember(QWidget* pParent, int nId, void* pMember, CZyrRecordset* pSet);

    // The exchange routines' direction flags and the shared steps of the typed edits.
    bool IsFormExchangingOneControl() const;
    // The recordset declares the edit's column with one of the types.
    bool DeclaresColumnOf(CZyrRecordset* pSet, std::initializer_list<EZyrColumnType> types) const;
    QString WithTablePrefix(const QString& condition) const;
    // The field NULL in the bound recordset, unless the edit is free.
    void SetBoundFieldNull(void* pMember, bool null);

    void* m_pValue = nullptr;
    CZyrRecordset* m_pRecordset = nullptr;
    QString m_strOperator = QStringLiteral(" LIKE ");
    int m_nFieldType = -1;
    int m_nDecimals = -1;
    bool m_bRequired = false;
    bool m_bFree = false;
    bool m_bClearable = true;
    bool m_bModified = false;

private:
    void OnCommit();
    void OnSetCallingControl();
    // Opens the lookup's rows that the condition matches, as the code-list check reads them.
    bool OpenMatches(CZyrRecordset& rows, const QString& condition);
    // The declared column of the bound recordset (the part after the alias).
    const CZyrColumn* DeclaredColumn() const;
    bool IsLockedOut() const;
    bool IsFormLookup() const;
    // The lookup lets go of the row it showed: saving links the row that what is typed names, or none.
    void ReleaseLookupRow();
    void ReleaseEmptiedFollowers(const CZyrLinkedControls& followers);
    void ClearPickedRow();
    // The field names its lookup's row: it starts the lookup's edit, or its column is a unique key of the lookup.
    bool NamesItsRow() const;

    bool m_bCodeListOnly = false;
    bool m_bRemember = false;
    bool m_bAutoAddToCodeList = false;
    // The form told that the save adds the name the field shows.
    bool m_bToldAdded = false;
    // The user typed the text the field shows; the record's own value shown in its place ends it.
    bool m_bTyped = false;
    bool m_bLookupPending = false;
    bool m_bLookupEnabled = true;
    bool m_bTakenFromList = false;
    bool m_bComposingCheck = false;
    QString m_strColumn;
    bool m_bStartsEdit = false;
    bool m_bEditableOnlyNew = false;
    bool m_bEditable = true;
    QString m_strShown;
    // The text whose commit was refused, until the text changes; null when none.
    QString m_strRefused;
    bool m_bCommitting = false;
    int m_nCtrlId = 0;
    int m_nCaptionId = 0;
    QWidget* m_pParent = nullptr;
    bool m_bAttached = false;
    QString m_strTablePrefix;
    CZyrLinkedControls m_linked;
    CZyrLinkedControls m_dependents;
};
