#pragma once

#include "framework/report/ZyrReportDrawInfo.h"
#include "framework/ui/docview/ZyrScrollView.h"
#include "framework/ui/docview/ZyrView.h"

#include <QMargins>

class CZyrPrintInfo;
class CZyrReportDocument;
class CZyrReportFrame;
class CZyrReportset;
class QPainter;
class QPrinter;

// The middle pane of a report window: the laid-out report as one long strip, scrolled and zoomed
// (70 % at first: the page looks larger than its natural size). It also prints the report page by
// page and starts its preview.
class CZyrReportView : public CZyrScrollView, public CZyrView
{
public:
    static constexpr int kInitialZoom = 70;
    static constexpr int kCmdPrintCurrent = 20413;

    CZyrReportView();

    void SetReportDocument(CZyrReportDocument* pDocument) { m_pReportDocument = pDocument; }
    CZyrReportDocument* GetReportDocument() const { return m_pReportDocument; }
    CZyrReportset* GetReportset() const;
    CZyrReportFrame* GetReportFrame() const;

    QWidget* GetViewWidget() override { return this; }
    void OnInitialUpdate() override;
    QSize GetDocSize() const override;

    QMargins GetMargins() const { return m_margins; }
    void ApplyMargins(CZyrPrintInfo& info) const;
    // Without a printer the view "prints" on the screen: nothing reaches paper.
    bool HasNoPrinter() const { return m_bScreenPrinter; }

    // Makes sure the print info has its device; false (said to the user) when the printer cannot
    // be opened.
    bool OnPreparePrinting(CZyrPrintInfo& info);
    // The drawing rectangle of the page and its pagination; continue printing tells whether the
    // current page exists.
    void OnPrepareDC(CZyrPrintInfo& info);
    // Draws the current page: page heads, its slice of the body and page foots.
    void OnPrint(QPainter& painter, CZyrPrintInfo& info);
    // The print job over the print info's page range, with its status dialog and cancel.
    void PrintPages();
    void OnFilePrint();
    void OnFilePrintPreview();
    // Runs the selection again for the command and sends what the user chose to this view.
    void RerunAndSend(int nCommand);

    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void OnScrollPositionChanged() override;
    std::vector<CZyrScrollView*> GetZoomGroup() override;
    // The report view's scroll position in 0.01 mm.
    QPoint LogicalScrollPosition() const;
    int LogicalClientHeight() const;
    void PrepareScreenPainter(QPainter& painter) const;
    // A pane's drawing: the page heads, or the page foots, where the report view stands.
    void PaintPageBands(QPaintEvent* event, bool heads);

private:
    CZyrReportDocument* m_pReportDocument = nullptr;
    bool m_bScreenPrinter = false;
    QMargins m_margins{100, 100, 100, 100};
};

// The header pane: the page heads of the section that stands at the report view's top line.
class CZyrReportViewHeader : public CZyrReportView
{
public:
    CZyrReportViewHeader();
    QSize GetDocSize() const override;
    // The pane may be as low as the frame makes it, down to nothing.
    QSize minimumSizeHint() const override { return QSize(0, 0); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The footer pane: the page foots of the report view's visible part.
class CZyrReportViewFooter : public CZyrReportView
{
public:
    CZyrReportViewFooter();
    QSize GetDocSize() const override;
    QSize minimumSizeHint() const override { return QSize(0, 0); }

protected:
    void paintEvent(QPaintEvent* event) override;
};
