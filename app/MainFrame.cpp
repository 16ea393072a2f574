/*
 * Builds the main window and keeps the program's other frames in step with it. Create loads the
 * edition's menu, fits it to the user's rights, then attaches the document and the tree view,
 * whose first update needs both the menu and the document in place. While the window lives,
 * commands come in through OnCommand, with OnUpdateCommand enabling the same ids, and
 * BroadcastRefresh passes a periodic command to the frames. Closing runs in two passes over the
 * open windows: first questions, then closing, so that one refusal leaves everything open.
 */
#include "app/MainFrame.h"

#include "app/MainDoc.h"
#include "app/MainTreeView.h"
#include "app/QelAboutDlg.h"
#include "app/ShellTemplateIds.h"
#include "app/ZyrMenuTables.h"
#include "framework/data/ZyrUser.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/core/QelClientVersion.h"
#include "product/core/QelShellApp.h"
#include "product/core/ids/QelMenuIds.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <vector>

namespace {

constexpr int kRefreshInterval = 15000;

const CZyrFrameClass& MainFrameClass()
{
    // Built once, on the first call; the reference handed out stays valid for the rest of the run.
    static const CZyrFrameClass frameClass = [] {
        CZyrFrameClass main;
        main.name = QStringLiteral("CMainFrame");
        main.layout = EZyrFrameLayout::Map;
        return main;
    }();
    return frameClass;
}

// Null when no shell application is set or it has no edition, so callers fall back to default ids.
CQelClientVersion* Edition()
{
    CQelShellApp* app = QelGetShellApp();
    return app ? app->GetAppVersion() : nullptr;
}

} // namespace

CMainFrame::CMainFrame() : CZyrTemplateFrame(MainFrameClass(), nullptr)
{
    // The frame is handed out in a unique_ptr, so Qt must not delete it on closing as well; that
    // would destroy it twice.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::Create()
{
    CQelClientVersion* edition = Edition();
    // One id serves both arguments of LoadFrame; without an edition the default main menu is
    // loaded.
    const int menuId = edition ? edition->GetMainMenuId() : kMenuMain;
    if (!LoadFrame(menuId, menuId))
        return false;
    // The main window's title is the caption alone, without a document name.
    setWindowTitle(GetCaption());

    CQelShellApp* app = QelGetShellApp();
    const CZyrUser* user = app ? app->GetUser() : nullptr;
    // Right 0 or an administration edition adds the entry. A user holding only right 1 keeps the
    // menu without it, and one with neither right loses the whole menu below. With no user object
    // the menu stays.
    if ((user && user->HasRight(0)) || (edition && edition->IsAdminEdition()))
        AddUserAdminMenu();
    if (user && !user->HasRight(1) && !user->HasRight(0))
        RemoveToolsMenu();
    // Derived classes hook in here, once the rights have shaped the menu and before the tree
    // exists.
    AfterMenuSetup();

    // The order matters: OnInitialUpdate finds this frame through window() and the document
    // through GetMainDoc(), so the view must already sit in the frame and m_pDocument must be set.
    m_pDocument = static_cast<CMainDoc*>(AdoptDocument(std::make_unique<CMainDoc>()));
    m_pTreeView = new CMainTreeView;
    AddView(m_pTreeView);
    m_pTreeView->SetDocument(m_pDocument);
    m_pTreeView->OnInitialUpdate();

    if (HasNoStoredPosition()) {
        // Centred, and on a small screen no larger than it: the frames cascade from its corner.
        resize(640, 720);
        // The screen's centre minus the window's own centre gives the top left corner. With 1920
        // by 1040 available from 0,0, that is (959, 519) - (319, 359) = (640, 160). Without a
        // screen only the size is set.
        if (QScreen* screen = QGuiApplication::primaryScreen())
            setGeometry(OntoScreen(QRect(screen->availableGeometry().center() - rect().center(), size())));
    }
    return true;
}

bool CMainFrame::CreateBars()
{
    CQelClientVersion* edition = Edition();
    m_pToolBar = new QToolBar(this);
    m_pToolBar->setObjectName(QStringLiteral("MainToolBar"));
    // A failure returns before the bar is added to the window.
    if (!ZyrFillToolBar(m_pToolBar, edition ? edition->GetToolbarId() : kToolBarMain, this))
        return false;
    // Buttons of 32 by 30 pixels; a flat bar with a gripper when the edition asks for it.
    m_pToolBar->setIconSize(QSize(24, 22));
    // Without an edition the bar is movable.
    m_pToolBar->setMovable(!edition || edition->HasFlatToolbars());
    addToolBar(Qt::TopToolBarArea, m_pToolBar);

    // The line says the program is ready whenever no command, menu or tip has anything to say in it.
    QStatusBar* bar = statusBar();
    bar->showMessage(QStringLiteral("Připraven"));
    // An emptied line sets the text again, which emits messageChanged once more, now with text, so
    // the handler does not loop.
    connect(bar, &QStatusBar::messageChanged, bar, [bar](const QString& message) {
        if (message.isEmpty())
            bar->showMessage(QStringLiteral("Připraven"));
    });
    for (const QString& pane : {QStringLiteral("CAP"), QStringLiteral("NUM"), QStringLiteral("SCRL")})
        statusBar()->addPermanentWidget(new QLabel(pane, this));
    return true;
}

// Texts are compared exactly, with the ampersand of the shortcut, so a renamed menu entry must be
// renamed here too. A missing popup or entry is no error, and a second call finds nothing to do.
void CMainFrame::RemoveEntry(const QString& popup, const QString& entry)
{
    QMenu* menu = ZyrFindPopup(menuBar(), popup);
    if (!menu)
        return;
    // The list from actions() is a copy, and the loop leaves after the first match, so deleting
    // inside it is allowed.
    for (QAction* action : menu->actions()) {
        if (action->text() == entry) {
            menu->removeAction(action);
            delete action;
            return;
        }
    }
}

// Like RemoveEntry, but for an entry that is itself a menu: its action leaves the parent first,
// then the submenu is deleted with all its entries. AdaptMenus may ask for the same removal twice;
// the second call changes nothing.
void CMainFrame::RemoveSubPopup(const QString& popup, const QString& entry)
{
    QMenu* menu = ZyrFindPopup(menuBar(), popup);
    QMenu* sub = ZyrFindSubPopup(menu, entry);
    if (sub) {
        menu->removeAction(sub->menuAction());
        delete sub;
    }
}

void CMainFrame::AddUserAdminMenu()
{
    if (QMenu* tools = ZyrFindPopup(menuBar(), QStringLiteral("&Nástroje"))) {
        tools->addSeparator();
        // The entry's command id is the template id itself.
        ZyrFillMenu(tools, {{kTplUzivList, QStringLiteral("Správa uživatelů"), {}}}, this);
    }
}

void CMainFrame::RemoveEvidenceMenu()
{
    RemoveSubPopup(QStringLiteral("Vyhled&at"), QStringLiteral("&Evidenci"));
}

void CMainFrame::RemoveQmtEvidenceMenu()
{
    RemoveSubPopup(QStringLiteral("Vyhled&at"), QStringLiteral("&Evidenci QMT"));
}

void CMainFrame::RemoveZukaEvidenceMenu()
{
    RemoveSubPopup(QStringLiteral("Vyhled&at"), QStringLiteral("&Evidenci ZUKA"));
}

void CMainFrame::RemoveRailwayMenu()
{
    RemoveSubPopup(QStringLiteral("Vyhled&at"), QStringLiteral("Ž&eleznice"));
}

void CMainFrame::RemoveShortGuideHelp()
{
    RemoveEntry(QStringLiteral("Nápo&věda"), QStringLiteral("Metodika TPKV &stručná"));
}

void CMainFrame::RemoveQmtGuideHelp()
{
    RemoveEntry(QStringLiteral("Nápo&věda"), QStringLiteral("Metodika TPKV &QMT"));
}

void CMainFrame::RemoveZukaGuideHelp()
{
    RemoveEntry(QStringLiteral("Nápo&věda"), QStringLiteral("Metodika TPKV ZUK&A"));
}

void CMainFrame::RemoveToolsMenu()
{
    if (QMenu* tools = ZyrFindPopup(menuBar(), QStringLiteral("&Nástroje"))) {
        menuBar()->removeAction(tools->menuAction());
        delete tools;
    }
}

void CMainFrame::StartRefreshTimer()
{
    SetRefreshTimer(kRefreshInterval);
}

void CMainFrame::OnRefreshTimer()
{
    BroadcastRefresh();
}

void CMainFrame::BroadcastRefresh()
{
    // A tick while a frame's handler still runs (a message box, a progress window) sends nothing.
    if (m_bInRefreshBroadcast)
        return;
    m_bInRefreshBroadcast = true;
    // The main frame is a frame too, so it receives the command along with the others.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (dynamic_cast<CZyrFrameWnd*>(window))
            ZyrSendCommand(window, kCmdPeriodic);
    }
    m_bInRefreshBroadcast = false;
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Closing one window may destroy another on this list; QPointer then turns null instead of
    // dangling, and both loops skip it.
    std::vector<QPointer<QWidget>> others;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible())
            others.emplace_back(window);
    }
    // A frame asks about the frames it owns: the frames of no owner are asked, then this one for
    // its own.
    for (const QPointer<QWidget>& window : others) {
        auto* frame = dynamic_cast<CZyrTemplateFrame*>(window.data());
        if (frame && !frame->GetOwnerFrame() && !frame->SaveModified()) {
            event->ignore();
            return;
        }
    }
    // The main frame is asked last, still before anything has closed.
    if (!SaveModified()) {
        event->ignore();
        return;
    }
    for (const QPointer<QWidget>& window : others) {
        if (!window)
            continue;
        // The questions were answered above, so template frames close by CloseAsked; other windows
        // take the ordinary close.
        if (auto* frame = dynamic_cast<CZyrTemplateFrame*>(window.data()))
            frame->CloseAsked();
        else
            window->close();
    }
    // Must precede the base handler, which would otherwise put the question a second time.
    MarkSaveAsked();
    CZyrTemplateFrame::closeEvent(event);
    // The base class may still refuse, and then the program goes on.
    if (event->isAccepted())
        QCoreApplication::quit();
}

bool CMainFrame::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kCmdReload:
    case kCmdRefresh:
        // The command counts as handled even before a document exists.
        if (m_pDocument)
            m_pDocument->ReloadContextAndTree();
        return true;
    case kCmdAbout: {
        CQelZyrAboutDlg about(this);
        about.exec();
        return true;
    }
    default:
        return CZyrTemplateFrame::OnCommand(nId, argument);
    }
}

bool CMainFrame::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    // These ids must match the cases of OnCommand: an id added there needs enabling here as well.
    switch (cmdUI.m_nID) {
    case kCmdReload:
    case kCmdRefresh:
    case kCmdAbout:
        cmdUI.Enable();
        return true;
    default:
        return CZyrTemplateFrame::OnUpdateCommand(cmdUI);
    }
}
