/*
 * Opens a report window and keeps its three panes, title, size and status text in step with the
 * report set. OpenReport drives the start: it builds the panes, gives the document to the frame,
 * runs the set and then prints, previews or shows the window. AttachReportset records which page
 * heads and feet the chosen template has, and the show, zoom and command code works from those
 * flags. The preview temporarily replaces the splitter as central widget, while the splitter and
 * its panes are kept for its end.
 */
#include "framework/report/ZyrReportFrame.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/report/ZyrReportDocument.h"
#include "framework/report/ZyrReportStrings.h"
#include "framework/report/ZyrReportTemplate.h"
#include "framework/report/ZyrReportView.h"
#include "framework/report/ZyrReportset.h"
#include "framework/ui/ZyrWindowBorder.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrParamCreateReport.h"
#include "framework/ui/docview/ZyrSplitterWnd.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QToolBar>
#include <algorithm>
#include <cmath>

CZyrReportFrame::CZyrReportFrame(QWidget* owner) : CZyrFrameWnd(kFrame, owner)
{
    // Closing is also how the frame is freed: close() schedules its deletion, and the document and
    // report set it owns go with it.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* numLock = new QLabel(QStringLiteral("NUM"), this);
    statusBar()->addPermanentWidget(numLock);
}

// Members are destroyed before the QWidget base deletes its child widgets. Left to that order,
// m_pDocument would be gone while the panes still point at it.
CZyrReportFrame::~CZyrReportFrame()
{
    // The panes draw from the document: they go first.
    delete m_pPreview;
    delete takeCentralWidget();
}

CZyrReportDocument* CZyrReportFrame::OpenReport(std::unique_ptr<CZyrReportset> reportset, CZyrView* pView,
                                                CZyrParamCreateReport& request, const QString& defaultTitle,
                                                const std::function<void(CZyrReportFrame&)>& prepareFrame)
{
    auto* view = dynamic_cast<CZyrReportView*>(pView);
    // No frame has taken the view yet, so it is deleted here. It may also be a view of another
    // class, for which the cast gave null.
    if (!reportset || !view) {
        delete pView;
        ZyrWarn(ZyrReportString(kStrNoResources));
        return nullptr;
    }
    auto* frame = new CZyrReportFrame(request.m_pCallerFrame);
    if (prepareFrame)
        prepareFrame(*frame);
    // The panes must exist before SetDocument, which hands the document to the three of them.
    frame->CreateClient(view);
    auto document = std::make_unique<CZyrReportDocument>(request, request.m_nTemplateId);
    document->SetTitle(defaultTitle);
    // The raw pointer is taken before the set moves into the document; it stays valid as long as
    // that document does.
    CZyrReportset* set = reportset.get();
    request.m_pReportset = set;
    document->OpenWithParam(request, std::move(reportset));
    CZyrReportDocument* opened = document.get();
    frame->SetDocument(std::move(document));
    if (!set->Init(request, view)) {
        frame->close();
        return nullptr;
    }
    // The title waits for Init because the template it is taken from is read from the set after
    // its first run.
    opened->UpdateReportTitle();
    frame->RefreshTitle();
    for (CZyrReportView* pane : {frame->GetHeaderView(), frame->GetReportView(), frame->GetFooterView()})
        pane->OnInitialUpdate();
    // Comes after RefreshTitle, since the width is measured from the window title too, and before
    // show(), so the window appears in its final size.
    frame->FitFirstSize();
    switch (set->GetCommand()) {
    case CZyrReportset::kCmdPrint:
        // A print request prints without showing its window, which then closes.
        ZyrSendCommand(frame, kCmdPrint);
        break;
    case CZyrReportset::kCmdPreview:
        frame->show();
        ZyrSendCommand(frame, kCmdPrintPreview);
        break;
    default:
        frame->show();
        frame->activateWindow();
        break;
    }
    return opened;
}

// The splitter takes over the panes and the window takes over the splitter. Only the middle row
// stretches, so resizing the window leaves the head and foot rows at their heights. Both stay
// disallowed until AttachReportset finds a template that has them.
bool CZyrReportFrame::CreateClient(CZyrReportView* pView)
{
    m_pSplitter = new CZyrSplitterWnd;
    m_pHeaderView = new CZyrReportViewHeader;
    m_pReportView = pView;
    m_pFooterView = new CZyrReportViewFooter;
    for (CZyrReportView* pane : {m_pHeaderView, m_pReportView, m_pFooterView})
        m_pSplitter->addWidget(pane);
    m_pSplitter->setStretchFactor(0, 0);
    m_pSplitter->setStretchFactor(1, 1);
    m_pSplitter->setStretchFactor(2, 0);
    m_pSplitter->SetHeadAllowed(false);
    m_pSplitter->SetFootAllowed(false);
    setCentralWidget(m_pSplitter);
    m_pReportView->setFocus();
    return true;
}

// The frame keeps the ownership; the panes get plain pointers. CreateClient must have run before.
void CZyrReportFrame::SetDocument(std::unique_ptr<CZyrReportDocument> document)
{
    m_pDocument = std::move(document);
    for (CZyrReportView* pane : {m_pHeaderView, m_pReportView, m_pFooterView}) {
        pane->SetReportDocument(m_pDocument.get());
        pane->SetDocument(m_pDocument.get());
    }
}

// Accepts null: both flags then become false and both panes close. The set is stored first because
// ShowHeader asks it for the pane's height.
void CZyrReportFrame::AttachReportset(CZyrReportset* pReportset)
{
    m_pReportset = pReportset;
    const CZyrReportTemplate* chosen = pReportset ? pReportset->GetTemplate() : nullptr;
    m_bFootAvailable = chosen && chosen->HasPageFoot();
    m_bHeadAvailable = chosen && chosen->HasPageHead();
    m_pSplitter->SetFootAllowed(m_bFootAvailable);
    m_pSplitter->SetHeadAllowed(m_bHeadAvailable);
    // The hook captures this frame, so the set may call it only while the frame is alive.
    if (pReportset) {
        // New logical pages widen the report view's scroll range.
        pReportset->SetPagesAddedHook([this] { m_pReportView->UpdateScrollSizes(); });
    }
    ShowHeader(m_bHeadAvailable);
    ShowFooter(false);
    m_pFooterView->UpdateScrollSizes();
    m_pHeaderView->UpdateScrollSizes();
    m_pReportView->UpdateScrollSizes();
}

// Hiding means a row height of 0; the pane itself stays in the splitter, so its view and document
// remain connected.
void CZyrReportFrame::ShowHeader(bool on)
{
    m_bHeaderShown = on;
    m_pSplitter->SetRowHeight(0, on ? GetHeaderPaneHeight() : 0);
    m_pHeaderView->viewport()->update();
}

void CZyrReportFrame::ShowFooter(bool on)
{
    m_bFooterShown = on;
    m_pSplitter->SetRowHeight(2, on ? GetFooterPaneHeight() : 0);
    m_pFooterView->viewport()->update();
}

// Adding 0.5 before the cast rounds a height that is not negative to the nearest pixel: 1000 units
// at 0.0625 pixels per unit are 62.5, which gives 63.
int CZyrReportFrame::PaneHeightOf(int nUnits) const
{
    return int(nUnits * m_pReportView->PixelsPerUnit() + 0.5);
}

int CZyrReportFrame::GetHeaderPaneHeight() const
{
    return m_pReportset ? PaneHeightOf(m_pReportset->GetPageHeadHeightAt()) : 0;
}

int CZyrReportFrame::GetFooterPaneHeight() const
{
    return m_pReportset ? PaneHeightOf(m_pReportset->GetPageFootHeightAt()) : 0;
}

// Row heights are in pixels and go stale when the zoom changes, so the panes that are shown get
// theirs computed again before the base class redraws.
void CZyrReportFrame::RedrawAfterZoom()
{
    if (m_bHeaderShown)
        ShowHeader(m_bHeadAvailable);
    if (m_bFooterShown)
        ShowFooter(m_bFootAvailable);
    CZyrFrameWnd::RedrawAfterZoom();
}

// The separator appears only between two texts: caption "Sales" and title "Invoice" give "Sales -
// Invoice", while either one alone stands without it.
void CZyrReportFrame::RefreshTitle()
{
    const QString title = m_pDocument ? m_pDocument->GetTitle() : QString();
    if (m_strCaption.isEmpty())
        setWindowTitle(title);
    else
        setWindowTitle(title.isEmpty() ? m_strCaption : m_strCaption + QStringLiteral(" - ") + title);
}

void CZyrReportFrame::FitFirstSize()
{
    // Applies the style and any pending layout now, so that the size hints below are current even
    // though the window may not have been shown yet.
    ensurePolished();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The bars and the title are seen whole, and so is the report's width (its page heads, its columns) as far as the
    // screen holds it; the window takes two thirds of the screen's height for the pages.
    int width = std::max(sizeHint().width(), menuBar()->sizeHint().width());
    for (const QToolBar* bar : findChildren<QToolBar*>())
        width = std::max(width, bar->sizeHint().width());
    width = std::max(width, fontMetrics().horizontalAdvance(windowTitle()) + kTitleBarButtons);
    if (m_pReportView && !m_pPreview) {
        // What the window needs beside the report itself: a window 900 wide with a viewport of 860
        // and a scroll bar of 16 gives 56. During a preview the panes are out of the window, so
        // the report's width is not asked for.
        const int chrome = this->width() - m_pReportView->viewport()->width() +
                           style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_pReportView);
        width = std::max(width,
                         int(std::ceil(m_pReportView->GetDocSize().width() * m_pReportView->PixelsPerUnit())) + chrome);
    }
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    // The window manager's border and title stay on the screen too.
    const QMargins border = ZyrWindowBorder(this, GetOwnerFrame());
    const QRect available =
        shown ? shown->availableGeometry().marginsRemoved(border) : QRect(QPoint(), QSize(width, sizeHint().height()));
    // A hidden window counts as an empty size, which loses against the other values in std::max; a
    // visible one never shrinks below its present size except to fit the screen.
    const QSize now = isVisible() ? size() : QSize();
    // The border is added back so that the two thirds refer to the screen's full usable height:
    // 1000 available and 40 of border give 693.
    const QSize first(
        std::max(width, now.width()),
        std::max({sizeHint().height(), now.height(), (available.height() + border.top() + border.bottom()) * 2 / 3}));
    QRect placed(isVisible() ? geometry().topLeft() : available.topLeft(), first.boundedTo(available.size()));
    // Because the size was bounded to the available area first, the upper limit is not below the
    // lower one, as std::clamp requires. On an area from 0 to 1919, a window 800 wide may start
    // between 0 and 1120.
    placed.moveLeft(std::clamp(placed.left(), available.left(), available.right() + 1 - placed.width()));
    placed.moveTop(std::clamp(placed.top(), available.top(), available.bottom() + 1 - placed.height()));
    setGeometry(placed);
}

void CZyrReportFrame::EnterPreview(QWidget* pPreview)
{
    m_pPreview = pPreview;
    m_pSplitter->hide();
    // Releases the splitter without deleting it. Calling setCentralWidget directly would make
    // QMainWindow delete the old central widget and the panes with it.
    takeCentralWidget();
    setCentralWidget(pPreview);
    // The preview brings a bar of its own, which the window widens for.
    FitFirstSize();
}

// Does nothing without a preview, so it may be called twice. The preview is deleted later rather
// than at once, so a call from one of its own handlers can still return. Clearing the status text
// also forgets the preview's last page text.
void CZyrReportFrame::LeavePreview()
{
    if (!m_pPreview)
        return;
    QWidget* preview = takeCentralWidget();
    m_pPreview = nullptr;
    setCentralWidget(m_pSplitter);
    m_pSplitter->show();
    preview->deleteLater();
    SetStatusText(QString());
}

void CZyrReportFrame::SetStatusText(const QString& text)
{
    m_strStatus = text;
    statusBar()->showMessage(text);
}

bool CZyrReportFrame::event(QEvent* event)
{
    // A menu's passing tip does not replace the page texts of the preview: its empty tip brings
    // the last status text back.
    if (event->type() == QEvent::StatusTip) {
        const auto* tip = static_cast<QStatusTipEvent*>(event);
        statusBar()->showMessage(tip->tip().isEmpty() ? m_strStatus : tip->tip());
        // The event stops here: QMainWindow's own handling would show the empty tip and so clear
        // the bar.
        return true;
    }
    return CZyrFrameWnd::event(event);
}

// The frame handles the panes and closing itself and passes the rest to the report view. Before
// CreateClient there is no view, and such a command counts as not handled.
bool CZyrReportFrame::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kCmdReportHeader:
        ShowHeader(!m_bHeaderShown);
        return true;
    case kCmdReportFooter:
        ShowFooter(!m_bFooterShown);
        return true;
    case kCmdExit:
        close();
        return true;
    default:
        return m_pReportView && m_pReportView->OnCommand(nId, argument);
    }
}

// Mirrors OnCommand: the template decides whether a pane can be switched, and the pane's present
// state decides the check mark.
bool CZyrReportFrame::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    switch (cmdUI.m_nID) {
    case kCmdReportHeader:
        cmdUI.Enable(m_bHeadAvailable);
        cmdUI.SetCheck(m_bHeaderShown ? 1 : 0);
        return true;
    case kCmdReportFooter:
        cmdUI.Enable(m_bFootAvailable);
        cmdUI.SetCheck(m_bFooterShown ? 1 : 0);
        return true;
    case kCmdExit:
        cmdUI.Enable();
        return true;
    default:
        return m_pReportView && m_pReportView->OnUpdateCommand(cmdUI);
    }
}
