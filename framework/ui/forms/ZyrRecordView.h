#pragma once

#include "framework/ui/docview/ZyrView.h"
#include "framework/ui/forms/ZyrFormBuilder.h"

#include <QPointer>
#include <QWidget>
#include <initializer_list>
#include <memory>
#include <vector>

class CDBException;
class CZyrFieldRefusal;
class CDataExchange;
class CZyrEnlargeControl;
class CZyrFieldControl;
class CZyrListView;
class CZyrTreeView;
struct CZyrParamCreate;
class CZyrRecordset;
class CZyrSaveState;
class CZyrTabCtrl;
class QScrollArea;
class QTabWidget;
class QTextEdit;

// The base of every form: one record of its recordset at a time, in one of four record states
// (browse, edit, new, pasted), with the framework's record commands and the roads that turn them
// into recordset calls. It lays its controls out from its control table, takes part in the
// commit protocol of its controls, follows its master list, tells its owner and master list
// about saved records, and moves between records. A form scrolls when its window is smaller than
// its layout: its controls lie in a scroll area that fills it.
class CZyrRecordView : public QWidget, public CZyrView
{
public:
    enum EState
    {
        kBrowse = 0,
        kEdit = 1,
        kNew = 2,
        kPasted = 3,
    };

    explicit CZyrRecordView(int nTemplateId = 0, int nFirstFocusCtrlId = 0, QWidget* parent = nullptr);
    ~CZyrRecordView() override;

    // ---- Virtual operations, in the order of the framework.
    virtual bool AddNewRecord();
    virtual bool AddRecordFrom(CZyrRecordset* pSource, CZyrListView* pList);
    virtual bool BeginEdit();
    virtual bool CancelEdit(bool bNoNotify);
    virtual bool DeleteRecord();
    virtual bool DeleteCurrent();
    virtual bool DeleteListRow(bool& bClose);
    virtual bool SaveRecord();
    virtual bool Requery(bool bToLast);
    virtual bool IsReadOnlyForUser();
    virtual void OnRecordChanged();
    virtual void OnAfterSave();
    virtual bool ValidateRecord();
    virtual bool OpenRelated(int nTemplateId, bool bSaveFirst, CZyrParamCreate* pParam);
    virtual void OnBeginEdit();
    virtual void SelectReportTemplate();
    virtual bool PrepareRecordset(CZyrRecordset* pSet);
    virtual void OpenDocument(int nTemplateId, CZyrParamCreate* pParam);
    virtual void UpdateControlStates();
    virtual bool OnControlCommitted(int nCtrlId);
    virtual bool CanBeginEditFrom(int nCtrlId);
    virtual bool CanDelete();
    virtual bool CanAddNew();
    virtual bool IsEditable();
    virtual bool RefreshControls(bool bNoNotify);
    virtual bool NeedsCodeListCheck(int nCtrlId);
    // Whether closing the frame on an unsaved new or pasted record asks to save it; without the
    // question the new record is dropped.
    virtual bool OffersSaveOfNewOnClose();
    virtual void OnRecordPicked(int nCtrlId, CZyrRecordset* pSet);
    virtual bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource);
    virtual void PrintForm(int nCommand);
    // Hooks of the code-list check of an edit: before the check, and when the typed text matches
    // no row of the code list; and whether the form itself checks or adds such a text at the save (else the edit
    // refuses it where its lookup adds no rows).
    virtual void OnBeforeCodeListCheck();
    virtual void OnCodeListValueMissing(int nTargetId);
    virtual bool TakesMissingCodeListValue(int nCtrlId);
    // The dialog data exchange: every bound control of the layout, then the declared required
    // fields, or in a single-control exchange the one control with the exchange recordset. Forms
    // add their checks after it.
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual bool OnMove(int nCommand);

    // ---- The view's life.
    void OnInitialUpdate() override;
    // "Nebyl nalezen žádný záznam!": the form's list or row holds no record to show.
    static void WarnNoRecordFound();
    QWidget* GetViewWidget() override { return this; }
    CZyrRecordset* GetRecordset() const { return m_pSet; }
    void SetRecordset(CZyrRecordset* pSet) { m_pSet = pSet; }
    int GetTemplateId() const { return m_nTemplateId; }

    // ---- The control table: declared in the constructor, laid out at once, bound when shown.
    void SetLayout(const std::vector<CZyrControlDecl>& controls, const std::vector<CZyrGroupDecl>& groups = {},
                   const std::vector<CZyrTabDecl>& tabs = {}, const CZyrGroupColumns& columns = {});
    // The whole declaration: its layout, the tab control's id and rule, the new record's template.
    void SetLayout(const CZyrFormDecl& decl);
    // The declaration of the table's control; null for a control the table does not declare.
    const CZyrControlDecl* FindDeclaration(int nId) const;
    // The control that a row saved in the form of an "O ... více" button comes back to, as a picked row does: the
    // declared "..." picker of the button's field (CZyrMoreAbout::field); any other id is itself.
    int MoreAboutTarget(int nCtrlId) const;
    // A control the form made itself; it takes part in the data exchange like the table's.
    void AddFieldControl(CZyrFieldControl* control);
    QWidget* GetControl(int nId) const;
    // Shows the record's value again in a bound control, after the code changed the record.
    void ShowRecordValue(int nId);
    void ShowRecordValues(std::initializer_list<int> ids);
    // Makes a bound edit or combo box editable or read-only; other controls stay as they are.
    void ChangeControlEditable(int nId, bool editable);
    QWidget* GetContent() const { return m_pContent; }
    // The scroll area that fills the form and holds its content.
    QScrollArea* GetScrollArea() const { return m_pScrollArea; }
    // The form's natural size: its laid-out controls at their natural sizes.
    QSize sizeHint() const override;
    // Never more than the natural size: a form that needs less than the scroll bars' room (a
    // one-line header above a list) is not given more at its neighbour's expense.
    QSize minimumSizeHint() const override;
    // What the resize rules measure the form's growth against: its natural size, or the wider
    // width it first opened with beside a list.
    QSize GetDesignSize() const;
    void SetLeastDesignWidth(int nWidth);
    const std::vector<std::unique_ptr<CZyrEnlargeControl>>& GetEnlargeControls() const { return m_enlargeRules; }
    QTabWidget* GetTabs() const { return m_pTabs; }
    // A resize rule of the form, owned by the form from now on; attached in the initial update.
    void AddEnlargeControl(CZyrEnlargeControl* pRule);
    // The form's tab control; its first exchange happens with the form's.
    void SetTabCtrl(CZyrTabCtrl* pTabCtrl) { m_pTabCtrl = pTabCtrl; }
    CZyrTabCtrl* GetTabCtrl() const { return m_pTabCtrl; }

    // ---- State and settings.
    EState GetState() const { return m_eState; }
    // The record is being edited, or is pasted, or is new with something entered into it: printing saves it first
    // and closing asks. A new record nobody typed into is not.
    bool IsRecordEdited() const;
    void SetNewTemplateId(int nId) { m_nNewTemplateId = nId; }
    void SetReportTemplateId(int nId) { m_nReportTemplateId = nId; }
    int GetReportTemplateId() const;
    void SetRefillOnMove(bool on) { m_bRefillOnMove = on; }
    void SetRight(long nRightCode, long nRightRecord);
    void SetCanAdd(bool on) { m_bCanAdd = on; }
    void SetCanDelete(bool on) { m_bCanDelete = on; }
    void SetEditable(bool on) { m_bEditable = on; }
    void SetAddForm(bool on) { m_bAddForm = on; }
    bool IsAddForm() const { return m_bAddForm; }
    // The form holds rich text: its frame shows the format bar and the "Formátování" menu.
    void SetHasFormatBar(bool on = true) { m_bFormatBar = on; }
    bool HasFormatBar() const { return m_bFormatBar; }
    void SetAddWhenEmpty(bool on) { m_bAddWhenEmpty = on; }
    void SetNotifyOwnerList(bool on) { m_bNotifyOwnerList = on; }
    void SetNotifyOwnerForm(bool on) { m_bNotifyOwnerForm = on; }
    void SetUpdateMasterRow(bool on) { m_bUpdateMasterRow = on; }
    void SetRetries(int nRetries) { m_nRetryBudget = m_nRetrySetting = nRetries; }
    bool IsProgrammaticExchange() const { return m_bProgrammaticExchange; }
    // The rich-text field that the form's format commands act on: the last one that had the focus.
    void SetActiveRichEdit(QTextEdit* pEdit);
    QTextEdit* GetActiveRichEdit() const;

    // ---- Coupling.
    CZyrListView* GetMasterList() const;
    // The list below the form in its frame, whose document the two share; null in other frames.
    CZyrListView* GetListInFrame() const;
    // The master list goes away before the form.
    void ForgetMasterList();
    int GetMasterRow() const { return m_nMasterRow; }
    void SetMasterRow(int nRow) { m_nMasterRow = nRow; }
    bool IsListDriven() const;
    bool SharesFrameWithMaster() const;
    bool IsDetail() const;
    bool IsDetailForControl() const;
    bool IsDetailWithMasterSet() const;
    bool IsDetailWithoutControl() const;
    // A detail of a field that edits the parent's own row (GetCallerRow of its document).
    bool IsOnCallerRow() const;
    CZyrRecordView* GetParentForm() const;
    long GetCurrentKey() const;
    void FindRowInMaster();
    void PullValueFromParent(bool bShow);
    void ReloadFromMasterRow();

    // ---- The data exchange protocol.
    bool UpdateFormData(bool bSave);
    bool CommitDetailForms();
    void RefreshOwnedWindows();
    bool NotifyAfterSave();
    // Before the frame closes: a record being edited, or a new one that the form offers, is saved
    // when the user answers Yes; false when that save failed and the frame stays open.
    bool SaveBeforeClose();
    void RefreshFromList(CZyrListView* pList);
    // After a control committed what the user typed into the member of the recordset (none for a free control): the
    // save knows it was typed, and parent forms up the detail chain show their controls again.
    void AfterControlCommitted(CZyrRecordset* pSet, void* member);
    bool IsSingleControlExchange() const { return m_nExchangeControl > 0 && m_pExchangeValue; }
    int GetExchangeControl() const { return m_nExchangeControl; }
    void SetExchangeTarget(QWidget* pControl) { m_pExchangeTarget = pControl; }

    // ---- Detail lists of the form.
    CZyrListView* AddDetailList(CZyrListView* pList, CZyrListView* pParentList = nullptr);
    const std::vector<CZyrListView*>& GetDetailLists() const { return m_detailLists; }
    void RefreshDetailLists(CZyrListView* pList);
    void ReloadDetailRecordsets();
    void ScrollDetailLists();
    void ReleaseDetailRecordsets();

    // ---- Opening other templates.
    bool OpenDocumentWith(int nTemplateId, CZyrParamCreate* pParam);
    bool OpenLookup(int nTemplateId, int nCtrlId, CZyrRecordset* pMasterSet, const QString& filter,
                    const QString& sort);
    bool OpenTemplate(int nTemplateId, const QString& filter, bool bCloseAfterDelete);
    bool OpenWithFilterAndSort(int nTemplateId, const QString& filter, const QString& sort);
    bool OpenLinked(int nTemplateId, int nCtrlId, CZyrRecordset* pSet, bool bByUniqueKey, bool bSaveNew, int nExtra);
    bool OpenLinkedWithOwnSet(int nTemplateId);
    bool OpenLinkedWithSet(int nTemplateId, int nCtrlId, CZyrRecordset* pSet);
    // An "O ... více" button: the form of the row that its field looked up, when the field holds a
    // value and the form a record.
    virtual bool OpenMoreAboutRow(int nCtrlId, const CZyrMoreAbout& more, CZyrRecordset* pRow);
    // Before a declared "..." button opens its edit's lookup: a form whose lookup depends on the
    // context (the node or organisation the list offers) sets it here; false opens nothing.
    virtual bool PrepareLookup(int nPickerId);
    // Saves an edited or new record; true when none was edited or the save succeeded.
    bool SaveIfEditing();

    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void OnDestroy() override;

    long m_nRightCode = -1;
    long m_nRightRecord = -1;

private:
    // The add window of the new-record template.
    void OpenAddWindow();
    // The list that a form above it in one frame shows the rows of; null for other forms.
    CZyrListView* GetListBeside() const;
    // A re-read that no longer finds the one row the form shows (a save of its changed what the form was opened on:
    // a name) reads that row again by its key.
    void KeepOneRowByKey(long nKey);
    // The list whose rows the form goes along, its place in it held as its master row: the master list it follows,
    // or the list beside it, whichever list opened it; null for a form that goes along no list.
    CZyrListView* GetFollowedList() const;
    // The tree that opened the form, which it moves along; none when no tree opened it.
    CZyrTreeView* GetCallerTree() const;
    bool HoldsRecord() const;
    bool IsReadOnlyDocument() const;
    // The form may enter a record: it may add, the list it goes along offers New, and a field of it takes typing.
    bool MayAddRecord();
    bool HasFieldThatTakesTyping() const;
    bool OnDetailCommand(int nId);
    // "Použít" of a detail on the parent's row: the chosen values into the row, shown by the parent.
    bool UseInParent();
    bool OnUpdateDetailCommand(CZyrCmdUI& cmdUI);
    bool OnUpdateMove(CZyrCmdUI& cmdUI);
    void UpdateEnter(CZyrCmdUI& cmdUI);
    void UpdateEscape(CZyrCmdUI& cmdUI);
    void OnEnter();
    void OnEscape();
    void BindControls();
    // The record's columns, and the keys of its lookups, take the names of the fields that show them and the
    // texts they show for their values, so that a refused save names what the user sees.
    void NameRecordColumns();
    // The detail lists embedded in place of a control of the layout take their places.
    void EmbedDetailLists();
    // The focus goes to the control, on its tab page.
    void FocusControl(int nId);
    void AttachEnlargeControls();
    // Hides the declared controls whose rule says they do not show.
    void ShowDeclaredControls();
    void SendToControls(int nId);
    // True when the user asks to try a locked row again.
    bool ShowDatabaseError(const CDBException& e) const;
    bool SaveOnce();
    void PutBackSaveStart();
    // The checks before the writes, as one piece of work that a refusal undoes.
    bool CheckRecord();
    // A save that another user's change of a written field refused: said so, the typed values
    // kept, and the record read again when the user asks.
    // The record with what its lookups and details add; false: nothing to write.
    bool WriteRecord();
    bool RefuseConflictingSave(const QString& text);
    // A save refused by a field (a row of the record's own rows typed into without the field that identifies it, a
    // value of no row typed into a lookup that only finds its rows): the field named, and focused.
    bool RefuseField(const CZyrFieldRefusal& refusal);
    // The dialog data exchange alone, this form being the lock-out window.
    bool UpdateData(bool bSave);
    void CloseFrame();
    // A row of another node is not deleted: the box says so.
    bool RefuseForeignRow();
    QString FilterOfMaster(bool bWithControl) const;
    bool MoveRecordset(int nCommand);

    int m_nTemplateId;
    QScrollArea* m_pScrollArea;
    QWidget* m_pContent;
    QTabWidget* m_pTabs = nullptr;
    std::vector<std::unique_ptr<CZyrEnlargeControl>> m_enlargeRules;
    std::vector<CZyrControlDecl> m_declarations;
    CZyrTabCtrl* m_pTabCtrl = nullptr;
    std::vector<CZyrFieldControl*> m_fieldControls;
    CZyrRecordset* m_pSet = nullptr;
    bool m_bAddWhenEmpty = false;
    bool m_bCanAdd = true;
    bool m_bCanDelete = true;
    bool m_bEditable = true;
    EState m_eState = kBrowse;
    bool m_bAtLast = false;
    // The form narrowed its rows to the one it shows (a list's row, a saved new record): the record moves have
    // nothing to move over once no list leads them.
    bool m_bOneRowShown = false;
    // The rows a form that goes along rows of its own counted as it opened (-1 for none counted), and the one of them
    // it shows, from 0.
    long m_nOwnRows = -1;
    long m_nOwnRow = 0;
    bool m_bAddForm = false;
    bool m_bFormatBar = false;
    bool m_bPickMode = false;
    bool m_bDetailMode = false;
    int m_nFirstFocusCtrl;
    int m_nNewTemplateId = 0;
    int m_nReportTemplateId = 0;
    std::vector<CZyrListView*> m_detailLists;
    // The list may close first, whether the form follows it or only was opened from it.
    QPointer<CZyrListView> m_pMasterList;
    int m_nMasterRow = 0;
    long m_nNewRowKey = 0;
    int m_nRetryBudget = 1;
    int m_nRetrySetting = 1;
    CZyrRecordset* m_pExchangeValue = nullptr;
    int m_nExchangeControl = 0;
    QWidget* m_pExchangeTarget = nullptr;
    bool m_bNotifyOwnerList = false;
    bool m_bNotifyOwnerForm = false;
    bool m_bUpdateMasterRow = true;
    bool m_bRefillOnMove = false;
    bool m_bProgrammaticExchange = false;
    bool m_bPassingToParent = false;
    bool m_bSkipDetailCommit = false;
    bool m_bValidateOnSave = true;
    // The record's recordsets as the save found them, before its checks: a refused save puts them back.
    std::unique_ptr<CZyrSaveState> m_pSaveStart;
    bool m_bCommitAccepted = false;
    bool m_bOnFirstRecord = true;
    // A control committed a value since the new record started.
    bool m_bEntered = false;
    QPointer<QTextEdit> m_pActiveRichEdit;
};

// The form that a widget lies in (the widget itself when it is one); null when none.
CZyrRecordView* ZyrFindRecordView(const QWidget* widget);
