#pragma once

#include "framework/ui/docview/ZyrCommandTarget.h"

#include <QDialog>
#include <vector>

class CZyrPropertyPageEx;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;

// The sheet of every wizard: its pages one at a time under a header with the page's title and
// subtitle, and the Back, Next, Finish and Cancel buttons; a sheet that offers it also has the
// "Vyprázdnit" button, which empties the active page, and its pages remember their values. It
// opens at its natural size as far as the screen holds it: a taller page scrolls between the
// header and the buttons, which stay on the screen; Enter presses the default button.
class CZyrPropertySheetEx : public QDialog, public CZyrCommandTarget
{
public:
    explicit CZyrPropertySheetEx(int nCaptionId = 0, QWidget* parent = nullptr);
    ~CZyrPropertySheetEx() override;

    // Wizards add their pages here; empty in the base.
    virtual void AddPages() {}
    virtual void ClearActivePage();

    // The wizard buttons a page may ask for while it is active, as flags.
    enum EWizardButton
    {
        kWizardBack = 0x1,
        kWizardNext = 0x2,
        kWizardFinish = 0x4,
    };

    // The sheet takes the page.
    void AddPage(CZyrPropertyPageEx* page);
    // The active page enables only these buttons until another page becomes active; without the
    // call the sheet offers Back past the first page and Next or, on the last, Finish.
    void SetWizardButtons(int nButtons);
    void EnableClearButton() { m_bClearButton = true; }
    bool HasClearButton() const { return m_bClearButton; }

    // Shows the sheet on its first page without waiting for its end (modeless use and tests).
    void Start();
    // Runs the sheet to its end: kCmdWizFinish after Finish, kCmdCancel otherwise.
    int DoModal();
    int GetResult() const { return m_nResult; }

    CZyrPropertyPageEx* GetActivePage() const;
    // Makes the page of this sheet the active one, as a jump does; false when it is not here or
    // cannot be initialised.
    bool ActivatePage(CZyrPropertyPageEx* page);
    int GetActiveIndex() const { return m_nActive; }
    int GetPageCount() const { return int(m_pages.size()); }
    CZyrPropertyPageEx* GetPage(int nIndex) const { return m_pages.at(size_t(nIndex)); }
    // The page with the template id; null when the sheet has none.
    CZyrPropertyPageEx* FindPage(int nTemplateId) const;
    QPushButton* GetClearButton() const { return m_pClearButton; }

    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

    void reject() override;

protected:
    bool event(QEvent* event) override;

private:
    void OnInitDialog();
    // Once shown: the natural size bounded by the screen the sheet opens on, placed whole on it; grown only, where it
    // was fitted before.
    void FitToScreen(bool grow);
    bool SetActivePage(int nIndex);
    void Move(bool bForward);
    void Finish();
    void UpdateButtons();
    QPushButton* AddButton(int nId, const QString& text);

    int m_nCaptionId;
    bool m_bClearButton = false;
    bool m_bInitialised = false;
    std::vector<CZyrPropertyPageEx*> m_pages;
    int m_nActive = -1;
    int m_nResult = 0;
    int m_nWizardButtons = -1; // -1: by the page's position
    QLabel* m_pTitle;
    QLabel* m_pSubtitle;
    QStackedWidget* m_pStack;
    QScrollArea* m_pScroll;
    QPushButton* m_pBack = nullptr;
    QPushButton* m_pNext = nullptr;
    QPushButton* m_pFinish = nullptr;
    QPushButton* m_pCancel = nullptr;
    QPushButton* m_pClearButton = nullptr;
};
