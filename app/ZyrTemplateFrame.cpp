/*
 * Runs one window of a template from its creation to its close. The opener applies the request
 * first, then loads the frame, which builds the menu, the bars and the stored position; views,
 * menu extras and the fitted size follow before the window shows. The order matters, because the
 * bars and the title depend on flags taken from the request, and the fitting depends on the views
 * and on whether a position was restored. Closing asks owned frames and forms to save, may be
 * refused, and otherwise stores the position for the next window with the same key.
 */
#include "app/ZyrTemplateFrame.h"

#include "app/QelShellStrings.h"
#include "app/ZyrMenuTables.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrUser.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/platform/AppProfile.h"
#include "framework/platform/RegistryKey.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrWindowBorder.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/docview/ZyrView.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/util/ZyrRegKey.h"
#include "product/core/QelClientVersion.h"
#include "product/core/QelShellApp.h"
#include "product/core/ids/QelMenuIds.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTimerEvent>
#include <QToolBar>
#include <QUrl>
#include <algorithm>
#include <utility>

namespace {

// The section holds the switch of the position memory and, below it, one subsection for each
// position key.
const QString kPositionSection = QStringLiteral("Okna");
const QString kRememberEntry = QStringLiteral("Zapnuto");
// The default for reading a stored top edge: getting it back means that nothing is stored.
constexpr int kMissingTop = -1000000;
// Stands for both coordinates of a minimised window; SavePosition writes it and LoadStoredPosition
// ignores such a position.
constexpr int kMinimised = -32000;
// The cascade moves each further frame this far right and down, at least a title bar's height.
constexpr int kCascadeStep = 20;

using L = EZyrFrameLayout;
using C = EZyrFrameCaption;

// Several layouts share a kind, and those not named here, such as trees, reports and maps, are
// plain frames.
CZyrFrameWnd::EKind KindOf(EZyrFrameLayout layout)
{
    switch (layout) {
    case L::List:
    case L::FormReadList:
        return CZyrFrameWnd::kListFrame;
    case L::ListOnlyDetail:
        return CZyrFrameWnd::kListOnlyDetailFrame;
    case L::FormList:
        return CZyrFrameWnd::kFormListFrame;
    case L::Form:
    case L::Detail:
    case L::DetailIndep:
        return CZyrFrameWnd::kFormFrame;
    case L::DetailSave:
    case L::RichEdit:
        return CZyrFrameWnd::kDetailSaveFrame;
    default:
        return CZyrFrameWnd::kFrame;
    }
}

// Null while there is no shell application, so callers test the result before they use it.
CQelShellContext* ShellContext()
{
    CQelShellApp* app = QelGetShellApp();
    return app ? app->GetContext() : nullptr;
}

} // namespace

CZyrTemplateFrame::CZyrTemplateFrame(const CZyrFrameClass& frameClass, QWidget* owner)
    : CZyrFrameWnd(KindOf(frameClass.layout), owner), m_frameClass(frameClass)
{
    // An accepted close deletes the frame, so whoever keeps a pointer to it needs a guarded one,
    // as the template's list of open windows has.
    setAttribute(Qt::WA_DeleteOnClose);
}

CZyrTemplateFrame::~CZyrTemplateFrame()
{
    // Covers a frame that is deleted without being closed; after a close the timer id is already 0
    // and the call does nothing.
    StopRefreshTimer();
}

void CZyrTemplateFrame::ApplyFrameParams(const CZyrParamCreate& request)
{
    // Picking and detail are only switched on here: a request without them leaves the frame's
    // flags and control id as they are, while the values further down are overwritten by each
    // call.
    if (request.m_bPick) {
        m_bPick = true;
        m_pPickerCaller = request.m_pPickerCaller;
        m_nCallerControlId = request.m_nCallerControlId;
    }
    if (request.m_bDetail) {
        m_bDetail = true;
        m_nCallerControlId = request.m_nCallerControlId;
    }
    m_nCallerSideValue = request.m_nCallerSideValue;
    m_bCloseAfterDelete = request.m_bCloseAfterDelete;
    m_bStartNew = request.m_bStartNew;
    m_bNoNavigation = request.m_bNoNavigation;
    m_bViewOnly = request.m_bViewOnly;
    // Only the fact that a tree asked is kept; it selects the form toolbar without a button for a
    // new record.
    m_bFromTree = request.m_pCallerTree != nullptr;
    // Stays null when the calling view is gone or is not a record form.
    m_pCallerForm = dynamic_cast<CZyrRecordView*>(request.m_pCallerView.data());
    // A picker of a wizard page is a window of its sheet, which the sheet's modal loop lets through.
    if (request.m_bPick && dynamic_cast<CZyrPropertyPageEx*>(request.m_pCallerView.data())) {
        m_pCallerPage = request.m_pCallerView.data();
        // Qt::Window keeps the picker a window of its own; without it, the new parent would take
        // it in as a child widget. setParent also hides a widget, which does no harm before the
        // opener shows the frame.
        if (request.m_pCallerWindow)
            setParent(request.m_pCallerWindow, windowFlags() | Qt::Window);
    }
}

// Puts the edition and the user's name after the first word of the product's caption. With the
// caption "Alfa 1.0", the edition "Plus" and the user "admin" the result is "Alfa Plus - admin
// 1.0".
QString CZyrTemplateFrame::GetFrameworkCaption()
{
    QString caption = QStringLiteral("QELZYR");
    QString edition;
    CQelShellApp* app = QelGetShellApp();
    if (CQelClientVersion* version = app ? app->GetAppVersion() : nullptr) {
        edition = version->GetEditionText();
        caption = app->GetVersionText();
        if (!version->GetProductWord().isEmpty())
            caption = version->GetProductWord();
    }
    // A login that named nobody (the boxes before the user check) adds no dash of its own.
    if (const CZyrUser* user = app ? app->GetUser() : nullptr; user && !user->GetName().isEmpty()) {
        // Without an edition the dash leads, so the name still stands apart from the product word
        // before it.
        edition = edition.isEmpty() ? QStringLiteral("- ") + user->GetName()
                                    : edition + QStringLiteral(" - ") + user->GetName();
    }
    // Taking the word out can leave two blanks in a row or one at an end; simplified() tidies
    // both.
    if (app && app->GetAppVersion() && app->GetAppVersion()->IsManualEdition())
        edition = edition.remove(QString::fromUtf16(CQelClientVersion::kManualWord)).simplified();
    // A caption of a single word, like the fallback above, has no blank to insert at and is
    // returned unchanged.
    const qsizetype blank = caption.indexOf(u' ');
    if (!edition.isEmpty() && blank >= 0) {
        const QString firstWord = caption.left(blank);
        caption.replace(firstWord, firstWord + u' ' + edition);
    }
    return caption;
}

// Parts are put in front one after another, so the last one added comes first: a list frame for
// the node "Sever" and the year 2020 gives "2020 - Sever - " and the framework caption.
QString CZyrTemplateFrame::GetCaption() const
{
    QString caption = GetFrameworkCaption();
    CQelShellContext* context = ShellContext();
    if (!context || m_frameClass.caption == C::Framework)
        return caption;
    if (!context->GetNodeName().isEmpty())
        caption = context->GetNodeName() + QStringLiteral(" - ") + caption;
    if (m_frameClass.caption == C::List) {
        // A positive year is shown as a number and -1 as undated; another value, such as 0, adds
        // nothing.
        if (context->GetYear() > 0)
            caption = QString::number(context->GetYear()) + QStringLiteral(" - ") + caption;
        else if (context->GetYear() == -1)
            caption = QStringLiteral("bez datumu - ") + caption;
    }
    return caption;
}

void CZyrTemplateFrame::SetDocumentTitle(const QString& title)
{
    m_strDocumentTitle = title;
    RefreshTitle();
}

void CZyrTemplateFrame::TitleAsTemplate(int nTemplateId)
{
    // The template that the id opens in this product.
    if (const CQelShellApp* app = QelGetShellApp())
        nTemplateId = app->MapTemplateId(nTemplateId);
    QString title = QelTemplateString(nTemplateId, kTemplateNameLine);
    // The prefix is added only to a title that exists, so that an empty one stays empty and
    // RefreshTitle shows the caption alone.
    if (!title.isEmpty() && m_bPick)
        title = QelShellString(kStrCodeListPrefix) + title;
    SetDocumentTitle(title);
}

void CZyrTemplateFrame::RefreshTitle()
{
    // The view's name comes first, so that windows of one program tell apart where their titles are cut
    // (the task bar, the window menu); the caption after it follows the node of the row shown.
    const QString caption = GetCaption();
    setWindowTitle(m_strDocumentTitle.isEmpty() ? caption : m_strDocumentTitle + QStringLiteral(" - ") + caption);
}

// Needs ApplyFrameParams to have run. On false the opener deletes the frame without showing it.
bool CZyrTemplateFrame::LoadFrame(int nMenuId, int nPositionKey)
{
    m_nMenuId = nMenuId;
    // The opener passes the template id as the key, so windows of one template share a stored
    // position; -1 keeps a frame out of the position memory.
    m_nPositionKey = nPositionKey;
    m_strCaption = GetCaption();
    // The menu comes before the bars, because CreateBars appends the tools and Word popups to the
    // end of the menu bar.
    ZyrFillMenuBar(menuBar(), ZyrLoadMenu(nMenuId), this);
    SetAccelTable(nMenuId);
    BindMenuKeys(menuBar()->actions());
    if (!CreateBars())
        return false;
    // The null rectangle makes a missing position recognisable: its defaults are 0 for all four
    // edges, which gives right and bottom -1 and thus an invalid rectangle. Any stored size of at
    // least one pixel comes back valid.
    const QRect stored = LoadStoredPosition(QRect());
    m_bRestoredPosition = stored.isValid();
    // The screens may have changed since the position was stored, so it is moved onto one that
    // exists now.
    if (m_bRestoredPosition)
        setGeometry(OntoScreen(stored));
    StartRefreshTimer();
    return true;
}

void CZyrTemplateFrame::AddExtraBar(int nToolBarId, const std::vector<std::pair<int, QString>>& items)
{
    // A bar with this id means that its menu entries were added as well, so a repeated call adds
    // nothing twice.
    if (GetToolBar(nToolBarId))
        return;
    AddToolBar(nToolBarId);
    // Found by the exact caption used in the menu tables; a frame without this popup gets just the
    // toolbar.
    QMenu* records = ZyrFindPopup(menuBar(), QStringLiteral("&Záznamy"));
    if (!records)
        return;
    records->addSeparator();
    QList<QAction*> actions;
    for (const auto& [nId, text] : items)
        actions << ZyrCommandAction(records, nId, text, this);
    records->addActions(actions);
    // LoadFrame bound the keys of the menu as it was then, so only the new actions are bound here.
    BindMenuKeys(actions);
}

// Called once the views are in the frame and before it shows. Each option adds its entries only
// where they are not present yet.
void CZyrTemplateFrame::ApplyMenuExtras()
{
    if (m_bMemoryBar)
        AddExtraBar(kToolBarMemory, {{kCmdStoreRecord, QStringLiteral("Do paměti\tCtrl+C")},
                                     {kCmdAddFromStored, QStringLiteral("Z paměti\tCtrl+V")}});
    // The search bar is the resource of the tree menu's id.
    if (m_bSearchOption)
        AddExtraBar(kMenuTree, {{kCmdSearch, QStringLiteral("Vyhledat\tCtrl+F")}});
    QMenu* file = ZyrFindPopup(menuBar(), QStringLiteral("&Soubor"));
    if (!file)
        return;
    const QList<QAction*> fileItems = file->actions();
    const auto exit = std::find_if(fileItems.begin(), fileItems.end(),
                                   [](const QAction* action) { return ZyrActionCommandId(action) == kCmdExit; });
    // With a null position insertAction appends, so a file menu without an exit entry gets the
    // exports at its end.
    QAction* before = exit != fileItems.end() ? *exit : nullptr;
    const auto insert = [&](int nId, const QString& text) {
        const bool present = std::any_of(fileItems.begin(), fileItems.end(),
                                         [nId](const QAction* action) { return ZyrActionCommandId(action) == nId; });
        if (!present)
            file->insertAction(before, ZyrCommandAction(file, nId, text, this));
    };
    // Both exports go in front of the same exit entry, so the order of the calls is the order in
    // the menu: Excel, Word, exit.
    if (m_bExcelExport)
        insert(kCmdExportExcel, QStringLiteral("Export do MS Excel"));
    if (m_bWordExport)
        insert(kCmdExportWord, m_strWordText.isEmpty() ? QStringLiteral("Export do MS Word") : m_strWordText);
}

QToolBar* CZyrTemplateFrame::AddToolBar(int nToolBarId, bool visible)
{
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar%1").arg(nToolBarId));
    // An id without buttons counts as a failure: the empty bar is deleted, and the null result
    // makes CreateBars and then LoadFrame fail.
    if (!ZyrFillToolBar(bar, nToolBarId, this)) {
        delete bar;
        return nullptr;
    }
    // Bars dock side by side in the bottom dock area, each beside the previous one.
    addToolBar(Qt::BottomToolBarArea, bar);
    bar->setVisible(visible);
    // The two lists run in parallel: the bar at an index belongs to the id at the same index, so
    // they must grow together. Hidden bars are recorded too, which lets GetToolBar find them.
    m_toolBarIds.push_back(nToolBarId);
    m_toolBars.push_back(bar);
    return bar;
}

QToolBar* CZyrTemplateFrame::GetToolBar(int nToolBarId) const
{
    for (size_t i = 0; i < m_toolBarIds.size(); ++i) {
        if (m_toolBarIds[i] == nToolBarId)
            return m_toolBars[i];
    }
    return nullptr;
}

void CZyrTemplateFrame::AppendToolsMenu(int nMenuId, const QString& title)
{
    const CZyrMenu entries = ZyrLoadMenu(nMenuId);
    // A frame class without such a menu yields an empty list, and no empty popup appears on the
    // bar.
    if (!entries.empty())
        ZyrAppendPopup(menuBar(), title, entries, this);
}

bool CZyrTemplateFrame::CreateBars()
{
    bool ok = true;
    // After the first failure the remaining bars are skipped, because ok is tested before
    // AddToolBar is called.
    auto bar = [&](int id, bool visible = true) { ok = ok && AddToolBar(id, visible) != nullptr; };
    // A picker that serves a field of a form returns through the form, without bars of its own.
    const bool hasTarget = m_bPick && m_nCallerControlId > 0;
    // A picker without a field to return to needs its own buttons to confirm or cancel, and they
    // come before the other bars.
    if (m_bPick && !hasTarget)
        bar(kToolBarPick);
    switch (m_frameClass.layout) {
    case L::List:
    case L::ListOnlyDetail:
    case L::FormReadList:
        if (!hasTarget) {
            // The list's bar always comes first. On a governing node a class with a governing
            // toolbar shows that one in place of its extra bars; in other cases the extra bars
            // appear.
            bar(m_frameClass.listToolBar);
            CQelShellContext* context = ShellContext();
            const bool governing = context && context->IsGoverningNode();
            if (m_frameClass.governingToolBar != 0 && governing)
                bar(m_frameClass.governingToolBar);
            else
                for (int id : m_frameClass.extraToolBars)
                    bar(id);
            AppendToolsMenu(m_frameClass.toolsMenu, QStringLiteral("&Nástroje"));
        }
        // These are created even for a picker that serves a field, but stay invisible.
        for (int id : m_frameClass.hiddenToolBars)
            bar(id, false);
        break;
    case L::Tree:
    case L::FormReadTree:
        bar(kToolBarTreeLevels);
        bar(kToolBarTree);
        for (int id : m_frameClass.extraToolBars)
            bar(id);
        AppendToolsMenu(m_frameClass.toolsMenu, QStringLiteral("&Nástroje"));
        break;
    case L::TreePrj:
    case L::FormReadTreePrj:
        bar(kToolBarTreeLevels);
        bar(kToolBarTreePrj);
        AppendToolsMenu(m_frameClass.toolsMenu, QStringLiteral("&Nástroje"));
        break;
    case L::Form:
        // A form whose request forbids moving between records gets no navigation bar.
        if (!m_bNoNavigation)
            bar(kToolBarNavigation);
        bar(m_bFromTree ? kToolBarFormFromTree : kToolBarForm);
        for (int id : m_frameClass.extraToolBars)
            bar(id);
        AppendToolsMenu(m_frameClass.wordMenu, QStringLiteral("MS Word"));
        break;
    case L::FormList:
        bar(kToolBarNavigation);
        bar(kToolBarForm);
        break;
    case L::Detail:
        // A detail opened for viewing only gets the bar with the single closing button instead of
        // the one that returns a value.
        bar(m_bViewOnly ? kToolBarDetailView : kToolBarDetail);
        break;
    case L::DetailIndep:
        bar(m_bViewOnly ? kToolBarDetailView : kToolBarDetailIndep);
        break;
    case L::DetailSave:
    case L::RichEdit:
        // The menu id doubles as the id of the toolbar with save and cancel.
        bar(kMenuDetailSave);
        break;
    case L::Report:
    case L::Map:
        break;
    case L::MapView: {
        // The map engine's bars and panes.
        const CZyrFrameBars mapBars = ZyrFindFrameBars(L::MapView);
        // The callback stands before ok in the condition, so it runs whatever happened earlier.
        // Without a registered callback the frame doesn't load.
        ok = mapBars && mapBars(*this) && ok;
        break;
    }
    }
    return ok;
}

// ---- Window positions.

QScreen* CZyrTemplateFrame::ScreenOf(const QRect& rect) const
{
    // The centre decides, so a window that straddles two screens belongs to the one holding its
    // middle. When the centre is on no screen, the main window's screen is used, then the primary
    // one.
    if (QScreen* under = QGuiApplication::screenAt(rect.center()))
        return under;
    const QWidget* main = MainWindow();
    return main ? main->screen() : QGuiApplication::primaryScreen();
}

QRect CZyrTemplateFrame::OntoScreen(const QRect& rect) const
{
    const QScreen* screen = ScreenOf(rect);
    if (!screen)
        return rect;
    // The window manager's border and title stay on the screen too.
    const QRect available = screen->availableGeometry().marginsRemoved(WindowBorder());
    // The size is cut down first, as std::clamp needs its lower limit not to exceed the upper one.
    // On an area from 0 to 1919, a window 800 wide may start at 1920 - 800 = 1120 at most, so a
    // left edge of 1500 becomes 1120.
    QRect placed(rect.topLeft(), rect.size().boundedTo(available.size()));
    placed.moveLeft(std::clamp(placed.left(), available.left(), available.right() + 1 - placed.width()));
    placed.moveTop(std::clamp(placed.top(), available.top(), available.bottom() + 1 - placed.height()));
    return placed;
}

QWidget* CZyrTemplateFrame::MainWindow() const
{
    CQelShellApp* app = QelGetShellApp();
    QWidget* main = app ? app->GetMainWindow() : nullptr;
    // Null also when this frame is the main window itself or the main window is hidden, so callers
    // never measure against either.
    return main != this && main && main->isVisible() ? main : nullptr;
}

QMargins CZyrTemplateFrame::WindowBorder() const
{
    return ZyrWindowBorder(this, MainWindow());
}

// Sizes the frame by its views and places it in a cascade from the main window. The views must be
// open already, since their hints make up the size.
void CZyrTemplateFrame::FitToViews()
{
    const QWidget* main = MainWindow();
    QScreen* screen = main ? main->screen() : this->screen();
    if (!screen)
        return;
    // The views' hints changed as they bound their columns, and the style has not polished the
    // frame yet; both settle first. A form's hint is its scrolled content's, which the frame's
    // layout does not learn of by itself.
    ensurePolished();
    for (CZyrView* view : GetViews()) {
        if (auto* form = dynamic_cast<CZyrRecordView*>(view))
            form->updateGeometry();
    }
    // Delivers the layout requests that are still queued, so that sizeHint() below counts the
    // current contents.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QMargins border = WindowBorder();
    const QRect available = screen->availableGeometry();
    const QSize room = available.marginsRemoved(border).size();
    // The title bar shows the title whole.
    QSize natural = sizeHint().expandedTo(QSize(ZyrTitleBarWidth(this), 0));
    // Views wider than the screen scroll sideways, and their scroll bar takes no rows away.
    if (natural.width() > room.width())
        natural.rheight() += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // With room for 1000 pixels and a scroll bar of 16, views of 1200 by 400 end up at 1000 by
    // 416.
    natural = natural.boundedTo(room);
    // A form beside a wider list or under wider bars is as wide as the frame by nature (no bars
    // dock at the sides), and that is the width it is designed at: nothing has moved when it
    // opens, also at a stored size.
    for (CZyrView* view : GetViews()) {
        if (auto* form = dynamic_cast<CZyrRecordView*>(view))
            form->SetLeastDesignWidth(natural.width());
    }
    // A restored position was already set by LoadFrame and stays; the forms got their design width
    // above all the same.
    if (m_bRestoredPosition)
        return;
    // The cascade steps from the main window's corner by its title bar's height, as its border is drawn.
    const QPoint origin = main ? main->frameGeometry().topLeft() : available.topLeft();
    // The distance from the window's outer corner to its client area, taken from the main window
    // as it is really drawn, or from the estimated border without one.
    const QPoint drawn = main ? main->geometry().topLeft() - origin : QPoint(border.left(), border.top());
    const int step = std::max(kCascadeStep, drawn.y());
    int k = 1;
    // Counting starts at 1, so no frame lands exactly on the main window's corner. With the corner
    // at (100, 100) and a step of 30, a frame at (130, 130) sends the next one to (160, 160); a
    // place is free again as soon as its frame has closed or moved.
    while (IsCascadeStepTaken(origin + QPoint(k * step, k * step)))
        ++k;
    // The cascade counts outer corners, but setGeometry places the client area, hence the added
    // border.
    const QPoint client = origin + QPoint(k * step, k * step) + drawn;
    setGeometry(OntoScreen(QRect(client, natural)));
}

bool CZyrTemplateFrame::IsCascadeStepTaken(const QPoint& place) const
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Only visible template frames other than this one and the main window occupy a step.
        // pos() includes the window's border, so it compares with the outer corner.
        const auto* frame = dynamic_cast<CZyrTemplateFrame*>(window);
        if (frame && frame != this && frame != MainWindow() && frame->isVisible() && frame->pos() == place)
            return true;
    }
    return false;
}

bool CZyrTemplateFrame::IsPositionMemoryOn()
{
    // A negative value means that the setting has not been read yet; after the first read the
    // profile is not asked again.
    if (m_nRememberPositions < 0)
        m_nRememberPositions = GetProfileInt(kPositionSection, kRememberEntry, 0) == 1 ? 1 : 0;
    return m_nRememberPositions == 1;
}

void CZyrTemplateFrame::SetPositionMemory(bool on)
{
    m_nRememberPositions = on ? 1 : 0;
    // Switching either way forgets every remembered position, list layout and field value.
    CZyrRegKey key;
    if (key.Open(HKEY::AppKey(), QString(), KEY_ALL_ACCESS) == ERROR_SUCCESS) {
        for (const QString& name :
             {QStringLiteral("Mapa"), QStringLiteral("Promenne"), QStringLiteral("Word"), kPositionSection})
            key.DeleteTree(name);
    }
    // Written after the deletion, since the switch lies in one of the deleted sections and would
    // otherwise go with them.
    WriteProfileInt(kPositionSection, kRememberEntry, on ? 1 : 0);
}

QString CZyrTemplateFrame::GetWindowSection() const
{
    // The key 512, for example, gives the section "Okna\512".
    return kPositionSection + u'\\' + QString::number(m_nPositionKey);
}

bool CZyrTemplateFrame::HasNoStoredPosition()
{
    if (!IsPositionMemoryOn() || m_nPositionKey == -1)
        return true;
    return GetProfileInt(GetWindowSection(), QStringLiteral("top"), kMissingTop) == kMissingTop;
}

QRect CZyrTemplateFrame::LoadStoredPosition(const QRect& current)
{
    // With the memory off or the key -1 the given rectangle comes back untouched, and so does the
    // focused tab.
    if (!IsPositionMemoryOn() || m_nPositionKey == -1)
        return current;
    const QString section = GetWindowSection();
    const int top = GetProfileInt(section, QStringLiteral("top"), current.top());
    // Right and bottom are stored one past the last pixel, while QRect counts the last pixel
    // itself: a window from 100 with a height of 300 is stored with the bottom 400, and QRect's
    // bottom is 399. Hence the + 1 here and the - 1 at the end.
    const int bottom = GetProfileInt(section, QStringLiteral("bottom"), current.bottom() + 1);
    const int left = GetProfileInt(section, QStringLiteral("left"), current.left());
    const int right = GetProfileInt(section, QStringLiteral("right"), current.right() + 1);
    const int tab = GetProfileInt(section, QStringLiteral("tabFocus"), -1);
    // The tab is restored before the test for a minimised window, so it survives even when the
    // position is ignored.
    if (tab >= 0)
        SetTabFocus(tab);
    if (left == kMinimised && top == kMinimised)
        return current;
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void CZyrTemplateFrame::SavePosition()
{
    if (!IsPositionMemoryOn() || m_nPositionKey == -1)
        return;
    const QString section = GetWindowSection();
    // A minimised window is stored the way the position reader then ignores.
    const QRect rect = isMinimized() ? QRect(QPoint(kMinimised, kMinimised), QSize(160, 28)) : geometry();
    // These must stay the exact counterpart of LoadStoredPosition, in names as in the + 1 for
    // right and bottom.
    WriteProfileInt(section, QStringLiteral("top"), rect.top());
    WriteProfileInt(section, QStringLiteral("bottom"), rect.bottom() + 1);
    WriteProfileInt(section, QStringLiteral("left"), rect.left());
    WriteProfileInt(section, QStringLiteral("right"), rect.right() + 1);
    // With no tab to remember nothing is written, and a value stored earlier stays.
    if (GetTabFocus() >= 0)
        WriteProfileInt(section, QStringLiteral("tabFocus"), GetTabFocus());
}

// ---- Help.

QString CZyrTemplateFrame::GetHelpTopic() const
{
    // The topic follows the active view's document; a frame without one falls back on the template
    // id it was loaded with.
    const CZyrView* view = GetActiveView();
    const CZyrDocument* document = view ? view->GetDocument() : nullptr;
    const int templateId = document ? document->GetTemplateId() : m_nPositionKey;
    return QelTemplateString(templateId, kTemplateHelpLine);
}

void CZyrTemplateFrame::ShowHelp()
{
    CQelShellApp* app = QelGetShellApp();
    const QString topic = GetHelpTopic();
    const QString path = (app ? app->GetProgramFolder() : QString()) + QStringLiteral("/help/") + topic;
    // The topic is tested first because an empty one would leave the path of the help folder
    // itself, which can exist. A missing file or a failed opening ends in the message below.
    if (!topic.isEmpty() && QFileInfo::exists(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    ZyrShowMessage(EZyrMessage::Information, QelShellString(kStrHelpNotInstalled));
}

// ---- Periodic refresh.

void CZyrTemplateFrame::SetRefreshTimer(int nMilliseconds)
{
    // Stopping the old timer first keeps at most one running; otherwise its id would be lost and
    // it would go on ticking.
    StopRefreshTimer();
    m_nRefreshTimer = startTimer(nMilliseconds);
}

void CZyrTemplateFrame::StopRefreshTimer()
{
    // 0 means that no timer runs, as startTimer returns 0 only on failure. This makes repeated
    // calls harmless, for instance at close and again in the destructor.
    if (m_nRefreshTimer != 0) {
        killTimer(m_nRefreshTimer);
        m_nRefreshTimer = 0;
    }
}

bool CZyrTemplateFrame::IsRefreshTimerRunning() const
{
    return m_nRefreshTimer != 0;
}

void CZyrTemplateFrame::OnRefreshTimer()
{
    // The tick travels as an ordinary command, so it takes the same route as one chosen from a
    // menu.
    ZyrSendCommand(this, kCmdPeriodic);
}

void CZyrTemplateFrame::timerEvent(QTimerEvent* event)
{
    if (m_nRefreshTimer != 0 && event->timerId() == m_nRefreshTimer)
        OnRefreshTimer();
    // The base class gets each timer event, the refresh tick included, since it may have timers of
    // its own.
    CZyrFrameWnd::timerEvent(event);
}

// ---- Commands.

void CZyrTemplateFrame::EmptyDatabase()
{
    CQelShellApp* app = QelGetShellApp();
    const CZyrUser* user = app ? app->GetUser() : nullptr;
    // Emptying everything is for administrators and managers only.
    if (user && !user->HasRight(0) && !user->HasRight(1)) {
        ZyrWarn(QelShellString(kStrNoRightToEmpty));
        return;
    }
    CZyrDatabase* database = app ? app->GetDatabase() : nullptr;
    // Open data is reloaded only when the emptying succeeded.
    if (database && database->EmptyDatabase(true))
        app->ReloadAfterDataChange();
}

bool CZyrTemplateFrame::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kCmdEmptyDatabase:
        EmptyDatabase();
        return true;
    case kCmdRememberPositions:
        // Choosing the entry flips the switch, and either direction also erases what was
        // remembered.
        SetPositionMemory(!IsPositionMemoryOn());
        return true;
    case kCmdHelp:
        ShowHelp();
        return true;
    case kCmdExit:
        // Goes through closeEvent, so unsaved changes are asked about and can keep the window
        // open.
        close();
        return true;
    default:
        return CZyrFrameWnd::OnCommand(nId, argument);
    }
}

// Mirrors OnCommand: a command handled there needs its case here too, so that its menu entry is
// enabled by the frame.
bool CZyrTemplateFrame::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    switch (cmdUI.m_nID) {
    case kCmdEmptyDatabase:
    case kCmdHelp:
    case kCmdExit:
        cmdUI.Enable();
        return true;
    case kCmdRememberPositions:
        cmdUI.Enable();
        cmdUI.SetCheck(IsPositionMemoryOn() ? 1 : 0);
        return true;
    default:
        return CZyrFrameWnd::OnUpdateCommand(cmdUI);
    }
}

// Asks the visible frames owned by this one first, and through the recursion theirs, then the
// forms in this frame. The first refusal ends it with false. Nothing is closed here, but forms
// asked before a refusal may have saved already.
bool CZyrTemplateFrame::SaveModified()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* owned = dynamic_cast<CZyrTemplateFrame*>(window);
        if (owned && owned != this && owned->isVisible() && owned->GetOwnerFrame() == this && !owned->SaveModified())
            return false;
    }
    for (CZyrView* view : GetViews()) {
        auto* form = dynamic_cast<CZyrRecordView*>(view);
        if (form && !form->SaveBeforeClose())
            return false;
    }
    return true;
}

// Closes without asking about changes again: closeEvent takes the mark set first as a question
// already answered.
void CZyrTemplateFrame::CloseAsked()
{
    MarkSaveAsked();
    close();
}

void CZyrTemplateFrame::closeEvent(QCloseEvent* event)
{
    // The mark is cleared as it is read, so it counts for one close only and a later one asks
    // again.
    if (!std::exchange(m_bSaveAsked, false) && !SaveModified()) {
        event->ignore();
        return;
    }
    // The caller is activated while this window still exists, so the focus returns to it rather
    // than to whichever window the system would choose.
    if (QWidget* caller = GetOwnerFrame())
        caller->activateWindow();
    StopRefreshTimer();
    // Stored only once the close is certain, and before the base class handles the event, while
    // the geometry is still the one the user left.
    SavePosition();
    CZyrFrameWnd::closeEvent(event);
}
