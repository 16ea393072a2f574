#pragma once

#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/docview/ZyrFrameWnd.h"

#include <QPointer>
#include <memory>
#include <vector>

class CRsShp;
class CWizQPage;
struct CZyrParamCreate;

using CWizQPageFactory = std::unique_ptr<CWizQPage> (*)();

// The factory of a page class.
template <class Page> std::unique_ptr<CWizQPage> WizQPageOf()
{
    return std::make_unique<Page>();
}

// The search sheet: one page, the search page of its query code, with Finish, Cancel and
// "Vyprázdnit"; application-modal.
class CWizQOpen : public CZyrPropertySheetEx
{
public:
    static constexpr int kCaption = 3155;

    explicit CWizQOpen(QWidget* parent = nullptr);

    void SetQueryId(int nQueryId) { m_nQueryId = nQueryId; }
    // Creates the page of the query code with its preset and adds it.
    virtual void CreateQueryPage();
    virtual bool HasQueryPage() const { return m_pPage != nullptr; }
    // The map-drawing wizard, a sheet of its own on this one, answers true.
    virtual bool IsMapDrawingWizard() const { return false; }
    // The map object the map-drawing wizard was started for; none in the search sheet.
    virtual const CRsShp* GetCurrentMapObject() const { return nullptr; }
    CWizQPage* GetQueryPage() const { return m_pPage; }
    // The window the search was started from (a list's search command), none from the main menu.
    void SetCallerFrame(CZyrFrameWnd* frame) { m_pCallerFrame = frame; }
    CZyrFrameWnd* GetCallerFrame() const { return m_pCallerFrame; }

    // Every query code of the sheet, built page or not, in ascending order.
    static const std::vector<int>& GetQueryCodes();
    // The page of a code: the sheet's own, else the one a module registered; null when the code has no page in the
    // program yet.
    static std::unique_ptr<CWizQPage> NewPage(int nQueryId);
    // Enters the page of a code of the sheet that a module above this one declares. A code has one page: a second
    // registration, or one of a code whose page is the sheet's own, throws naming both registrants, and the first
    // page stands.
    static void RegisterPage(int nQueryId, CWizQPageFactory factory);

private:
    int m_nQueryId = -1;
    CWizQPage* m_pPage = nullptr;
    QPointer<CZyrFrameWnd> m_pCallerFrame;
};

// The search command: shows the sheet of its query code; the page itself opens the result.
class CTrWizQOpen : public CZyrTransaction
{
public:
    CTrWizQOpen();
    ~CTrWizQOpen() override;

    void SetQueryId(int nQueryId) { m_nQueryId = nQueryId; }
    void SetCallerFrame(CZyrFrameWnd* frame) { m_pCallerFrame = frame; }
    bool DoPrepare() override;

private:
    std::unique_ptr<CWizQOpen> m_pSheet;
    int m_nQueryId = -1;
    QPointer<CZyrFrameWnd> m_pCallerFrame;
};

// The search entry that the shell installs: runs the search command of the code; false when the
// code has no page in the program yet.
bool QelRunQuerySearch(int nQueryId, CZyrParamCreate* pRequest);
