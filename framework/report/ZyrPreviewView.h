#pragma once

#include "framework/ui/docview/ZyrCommandTarget.h"

#include <QWidget>

class CZyrPrintInfo;
class CZyrReportView;
class QPrintPreviewWidget;
class QPrinter;
class QToolBar;

// The print preview inside the report window: its toolbar and one printed page or two side by
// side, drawn by the same page loop as printing; the page texts go to the window's status bar.
class CZyrPreviewView : public QWidget, public CZyrCommandTarget
{
public:
    static constexpr int kToolBar = 30723;
    static constexpr int kCmdClose = 58112;
    static constexpr int kCmdNumPages = 58113;
    static constexpr int kCmdNextPage = 58114;
    static constexpr int kCmdPrevPage = 58115;
    static constexpr int kCmdPrint = 58116;
    static constexpr int kCmdZoomIn = 58117;
    static constexpr int kCmdZoomOut = 58118;

    explicit CZyrPreviewView(QWidget* parent = nullptr);

    // Prepares the preview of the report view's print info; false when it cannot print.
    bool SetPrintView(CZyrReportView* pView);
    // The first page shown and the number of printed pages.
    int GetCurrentPage() const { return m_nCurrentPage; }
    int GetPageCount() const { return m_nPageCount; }
    QPrintPreviewWidget* GetPreviewWidget() const { return m_pPreview; }
    QToolBar* GetToolBar() const { return m_pToolBar; }

    void OnNextPage();
    void OnPrevPage();
    void OnNumPageChange();
    void OnPreviewPrint();
    void OnPreviewClose();
    void OnDisplayPageNumber();

    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CZyrPrintInfo* GetPrintInfo() const;
    int CountPages(CZyrPrintInfo& info) const;
    void PaintPages(QPrinter* pPrinter);
    void GoToPage(int nPage);
    // The pages the preview shows from the current one: fewer than asked for at the report's end.
    int GetPagesDisplayed() const;

    CZyrReportView* m_pView = nullptr;
    QPrintPreviewWidget* m_pPreview = nullptr;
    QToolBar* m_pToolBar = nullptr;
    int m_nPagesShown = 1;
    int m_nCurrentPage = 1;
    int m_nPageCount = 0;
};
