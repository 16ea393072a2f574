#pragma once

#include "framework/ui/docview/ZyrFrameWnd.h"

#include <functional>
#include <memory>

class CZyrReportDocument;
class CZyrReportView;
class CZyrReportset;
class CZyrSplitterWnd;
class CZyrView;
struct CZyrParamCreateReport;

// The report window: the header pane, the report view and the footer pane stacked in a
// splitter, a status bar that keeps the preview's page texts, and the commands that show or hide
// the panes. It owns its report document.
class CZyrReportFrame : public CZyrFrameWnd
{
public:
    explicit CZyrReportFrame(QWidget* owner = nullptr);
    ~CZyrReportFrame() override;

    // Opens a report window for the request: the frame (prepared by the caller: its menu and
    // caption), the document with the set, the first run, then print, preview or the window by
    // the command the run ended with. Null when nothing stays open (the reason was shown).
    static CZyrReportDocument* OpenReport(std::unique_ptr<CZyrReportset> reportset, CZyrView* pView,
                                          CZyrParamCreateReport& request, const QString& defaultTitle,
                                          const std::function<void(CZyrReportFrame&)>& prepareFrame);

    // The splitter with the three panes; the report view comes from the template's view class.
    bool CreateClient(CZyrReportView* pView);
    void SetDocument(std::unique_ptr<CZyrReportDocument> document);
    CZyrReportDocument* GetReportDocument() const { return m_pDocument.get(); }

    // After every run: the panes follow the chosen template; the header shows when it has page
    // heads, the footer is hidden.
    void AttachReportset(CZyrReportset* pReportset);
    void ShowHeader(bool on);
    void ShowFooter(bool on);
    int GetHeaderPaneHeight() const;
    int GetFooterPaneHeight() const;
    bool IsHeaderShown() const { return m_bHeaderShown; }
    bool IsFooterShown() const { return m_bFooterShown; }
    bool IsHeadAvailable() const { return m_bHeadAvailable; }
    bool IsFootAvailable() const { return m_bFootAvailable; }
    void RedrawAfterZoom() override;

    CZyrSplitterWnd* GetSplitter() const { return m_pSplitter; }
    CZyrReportView* GetReportView() const { return m_pReportView; }
    CZyrReportView* GetHeaderView() const { return m_pHeaderView; }
    CZyrReportView* GetFooterView() const { return m_pFooterView; }

    // The caption before the document's title.
    void SetCaption(const QString& caption) { m_strCaption = caption; }
    void RefreshTitle() override;

    // At least as wide as the window's bars and its title, and two thirds of the screen high; a window larger already
    // keeps its size.
    void FitFirstSize();
    // The preview takes the panes' place until it ends.
    void EnterPreview(QWidget* pPreview);
    void LeavePreview();
    QWidget* GetPreview() const { return m_pPreview; }
    // A status text that stays until the next one.
    void SetStatusText(const QString& text);
    QString GetStatusText() const { return m_strStatus; }

    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

protected:
    bool event(QEvent* event) override;

private:
    // What the window manager's title bar takes besides the title: the icon and the buttons.
    static constexpr int kTitleBarButtons = 160;

    int PaneHeightOf(int nUnits) const;

    CZyrReportset* m_pReportset = nullptr;
    bool m_bFootAvailable = false;
    bool m_bHeadAvailable = false;
    bool m_bFooterShown = false;
    bool m_bHeaderShown = false;
    CZyrSplitterWnd* m_pSplitter = nullptr;
    CZyrReportView* m_pHeaderView = nullptr;
    CZyrReportView* m_pReportView = nullptr;
    CZyrReportView* m_pFooterView = nullptr;
    QWidget* m_pPreview = nullptr;
    QString m_strCaption;
    QString m_strStatus;
    std::unique_ptr<CZyrReportDocument> m_pDocument;
};
