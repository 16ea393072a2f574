#pragma once

#include "framework/ui/dialogs/ZyrDialog.h"

#include <QString>
#include <memory>
#include <vector>

struct CZyrFormDecl;
struct CZyrParamCreate;
class CZyrPropertySheetEx;
class CZyrRecordset;
struct CZyrControlDecl;

// A page of the program's wizards: a small record-editing state (browse, edit, new) driven by the
// framework commands, jumps to configured next and back pages, the single-control exchange of a
// picked lookup row, opening views from the page and, in sheets with the clear button, the values
// of its controls remembered for the rest of the program's run.
class CZyrPropertyPageEx : public CZyrDialog
{
public:
    enum EState
    {
        kBrowse = 0,
        kEdit = 1,
        kNew = 2,
    };
    // OnWizardNext and OnWizardBack: stay on the page, or move in the sheet's order; any other
    // answer is the template id of the page to go to.
    static constexpr int kStay = -1;
    static constexpr int kSheetOrder = 0;

    explicit CZyrPropertyPageEx(int nTemplateId = 0, int nCaptionId = 0, int nHeaderTitleId = 0,
                                int nHeaderSubtitleId = 0);
    // The page of the declaration, laid out as a declared dialog is; a new record takes the focus
    // to the declared control.
    explicit CZyrPropertyPageEx(const CZyrFormDecl& decl, int nCaptionId = 0, int nHeaderTitleId = 0,
                                int nHeaderSubtitleId = 0);
    ~CZyrPropertyPageEx() override;

    // ---- Virtual operations, in the order of the framework.
    virtual void ClearPage();
    virtual void ResetTargetTemplate() { m_nTargetTemplateId = 0; }
    virtual bool HasData() { return true; }
    virtual bool IsEditing() const { return m_nState == kEdit || m_nState == kNew; }
    virtual bool IsBrowse() const { return m_nState == kBrowse; }
    virtual CZyrRecordset* GetRecordset() const { return m_pSet.get(); }
    // Pages enable and disable their controls here after every state change.
    virtual bool UpdateControls() { return true; }
    virtual bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pSet, bool bSave, CZyrRecordset* pMasterSet);
    virtual bool OpenDocument(int nTemplateId, CZyrParamCreate* pParam);
    virtual bool AddNew();
    virtual bool BeginEdit();
    virtual bool Save();
    virtual bool Delete();
    virtual void SaveControlValues();
    virtual bool RestoreControlValues();
    virtual void AfterRestoreControlValues() {}

    // ---- The wizard's steps, called by the sheet.
    virtual bool OnInitDialog();
    virtual bool OnSetActive();
    // Leaving the page: its values are taken over (checked unless moving back); false keeps it.
    virtual bool OnKillActive();
    virtual int OnWizardBack();
    virtual int OnWizardNext();
    virtual bool OnWizardFinish();

    // ---- Helpers.
    bool IsSingleControlExchange() const { return m_pExchangeSet && m_nExchangeCtrlId > 0; }
    int GetExchangeCtrlId() const { return m_nExchangeCtrlId; }
    CZyrRecordset* GetExchangeSet() const { return m_pExchangeSet; }
    // A control that answers 20510 for the pending exchange registers itself here.
    void SetExchangeWnd(QWidget* pWnd) { m_pExchangeWnd = pWnd; }
    // The page takes the recordset, opens it and starts a new record in it.
    bool EditRecordset(CZyrRecordset* pSet);
    bool OpenTemplate(int nTemplateId, int nValue, CZyrRecordset* pSet, const QString& strText1,
                      const QString& strText2, CZyrParamCreate* pParam);
    void SetCaptionText(const QString& text) { m_strCaptionText = text; }
    QString GetCaptionText() const { return m_strCaptionText; }
    void SetNextPage(int nTemplateId) { m_nNextPage = nTemplateId; }
    void SetBackPage(int nTemplateId) { m_nBackPage = nTemplateId; }
    void SetFocusCtrlId(int nCtrlId) { m_nFocusCtrlId = nCtrlId; }
    void SetValidate(bool on) { m_bValidate = on; }
    // The page's exchange checks required fields only when this is true: not when moving back,
    // and not while restored values are taken over before the user saw the page.
    bool NeedsValidation() const { return !m_bMovingBack && m_bValidate && !m_bRestoring; }
    // The page's declared required fields (DDV_DeclaredRequired), when the page needs validation
    // and the exchange is not that of a single control.
    void ValidateDeclaredRequired(CDataExchange* pDX, const std::vector<CZyrControlDecl>& controls);
    int GetTargetTemplateId() const { return m_nTargetTemplateId; }
    int GetState() const { return m_nState; }
    bool IsInitialised() const { return m_bInitialised; }
    int GetCaptionId() const { return m_nCaptionId; }
    int GetHeaderTitleId() const { return m_nHeaderTitleId; }
    int GetHeaderSubtitleId() const { return m_nHeaderSubtitleId; }

    CZyrPropertySheetEx* GetSheet() const;

    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

    // Escape inside an embedded page cancels the sheet, not the page alone.
    void reject() override;

protected:
    // Enter in an embedded page presses the sheet's default button, as in a dialog of its own.
    void keyPressEvent(QKeyEvent* event) override;

    int m_nFocusCtrlId = 0;
    int m_nState = kBrowse;
    int m_nExchangeCtrlId = 0;
    QWidget* m_pExchangeWnd = nullptr;
    CZyrRecordset* m_pExchangeSet = nullptr;
    std::unique_ptr<CZyrRecordset> m_pSet;
    bool m_bInitialised = false;
    int m_nNextPage = -1;
    int m_nBackPage = -1;
    QString m_strCaptionText;
    int m_nTargetTemplateId = 0;
    bool m_bMovingBack = false;
    bool m_bValidate = true;

private:
    void SendToChildren(int nId);
    // The remembered values belong to sheets with the clear button.
    bool RemembersValues() const;

    int m_nCaptionId;
    int m_nHeaderTitleId;
    int m_nHeaderSubtitleId;
    bool m_bActivatedBefore = false;
    bool m_bRestoring = false;
};
