/*
 * Shows the navigation tree and turns clicks and keys on its items into commands. Refill throws
 * the items away and lets the edition's content object build new ones under a fresh root. Opening
 * an item goes through that content object, while context menus are filled from a table by the
 * item's kind. The hit item is the state shared by these paths: it names the item whose chain is
 * set in the global context before a command runs, so it must be current before each of them.
 */
#include "app/MainTreeView.h"

#include "app/MainDoc.h"
#include "app/MainFrame.h"
#include "app/QelMainTreeContent.h"
#include "app/ShellCommandIds.h"
#include "app/ZyrMenuTables.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "product/core/QelClientVersion.h"
#include "product/core/QelParam.h"
#include "product/core/QelShellApp.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelMenuIds.h"
#include "product/entity/QelTreeBranches.h"
#include "product/entity/ZyrIcons.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTreeWidgetItemIterator>

namespace {

CQelShellContext* Context()
{
    CQelShellApp* app = QelGetShellApp();
    return app ? app->GetContext() : nullptr;
}

CQelClientVersion* Edition()
{
    CQelShellApp* app = QelGetShellApp();
    return app ? app->GetAppVersion() : nullptr;
}

} // namespace

CMainTreeView::CMainTreeView(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    // Double clicks are handled in mouseDoubleClickEvent, which toggles the item itself; Qt's own
    // expansion would undo that.
    setExpandsOnDoubleClick(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { m_itemHit = item; });
    // The position is in viewport coordinates, as itemAt expects, and has to be mapped for the
    // menu. Over empty space the item is null.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { ShowItemMenu(itemAt(pos), viewport()->mapToGlobal(pos)); });
}

int CMainTreeView::GetContextMenuId(int nKind)
{
    switch (nKind) {
    case kTreeProcessor:
        return kMenuProcessor;
    case kTreeDocuments:
        return kMenuDocuments;
    case kTreePlanning:
        return kMenuPlanning;
    case kTreeSolver:
        return kMenuSolver;
    case kTreeSolvers:
        return kMenuSolvers;
    default:
        return 0;
    }
}

CMainFrame* CMainTreeView::GetMainFrame() const
{
    // Null while the tree stands in a window of another type; callers test for it.
    return dynamic_cast<CMainFrame*>(window());
}

// The document learns of the tree first, so its RefillTree works from here on. AdaptMenus only
// removes entries, so it runs once here and not with every Refill.
void CMainTreeView::OnInitialUpdate()
{
    if (CMainFrame* frame = GetMainFrame(); frame && frame->GetMainDoc())
        frame->GetMainDoc()->m_pTreeView = this;
    Refill();
    AdaptMenus();
    CQelShellApp* app = QelGetShellApp();
    // The command line can ask for the message overview to open at start.
    if (app && app->HasGsmFlag()) {
        if (CZyrDocManager* manager = ZyrGetDocManager())
            manager->OpenTemplate(kCmdMessageOverview, nullptr);
    }
}

void CMainTreeView::Refill()
{
    // Clearing deletes the items, so the remembered hit item would dangle; the root pointer is
    // replaced just below.
    clear();
    m_itemHit = nullptr;
    CQelShellApp* app = QelGetShellApp();
    m_itemRoot = new QTreeWidgetItem(this, QStringList(app ? app->GetConnectionName() : QString()));
    m_itemRoot->setData(0, Qt::UserRole, int(kTreeRoot));
    m_itemRoot->setData(0, Qt::UserRole + 1, 0);
    m_itemRoot->setIcon(0, ZyrTreeKindIcon(kTreeRoot));
    // The caches are loaded anew before the content object fills the branches.
    if (CQelShellContext* context = Context())
        context->LoadCaches();
    // Without an edition the tree keeps its bare root, and OpenItem then opens nothing.
    m_pContent.reset();
    if (CQelClientVersion* edition = Edition()) {
        m_pContent = std::make_unique<CQelMainTreeContent>(*edition);
        m_pContent->FillMainTree(this, m_itemRoot);
    }
    m_itemRoot->setExpanded(true);
}

void CMainTreeView::AdaptMenus()
{
    CMainFrame* frame = GetMainFrame();
    CQelShellContext* context = Context();
    if (!frame)
        return;
    // A designation that is neither QMT nor ZUKA loses the four QMT and ZUKA entries and keeps the
    // general search and the short guide. A QMT node loses the general search and both ZUKA
    // entries; a ZUKA node loses the general search, the short guide and both QMT entries.
    const int designation = context ? context->GetNodeDesignation() : 0;
    if (CQelParam::IsQmtDesignation(designation)) {
        frame->RemoveEvidenceMenu();
    } else {
        frame->RemoveQmtEvidenceMenu();
        frame->RemoveQmtGuideHelp();
    }
    if (CQelParam::IsZukaDesignation(designation)) {
        frame->RemoveEvidenceMenu();
        frame->RemoveShortGuideHelp();
    } else {
        frame->RemoveZukaEvidenceMenu();
        frame->RemoveZukaGuideHelp();
    }
    if (CQelClientVersion* edition = Edition(); edition && edition->IsPkltEdition())
        frame->RemoveRailwayMenu();
}

bool CMainTreeView::OpenItem(QTreeWidgetItem* item)
{
    long result = 0;
    // Set before the content object is called, because ExecuteItemCommand takes its context from
    // the hit item. That method also writes the 1 that makes a result count as opened.
    m_itemHit = item;
    if (item && m_pContent)
        m_pContent->OpenTreeItem(item, &result);
    return result != 0;
}

// Over an item the base handler is not called, so Qt's own double click signals do not fire there.
void CMainTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeWidgetItem* item = itemAt(event->position().toPoint());
    if (!item) {
        QTreeWidget::mouseDoubleClickEvent(event);
        return;
    }
    // An item that opens a template does not also expand or collapse.
    if (!OpenItem(item))
        item->setExpanded(!item->isExpanded());
}

void CMainTreeView::keyPressEvent(QKeyEvent* event)
{
    // Unlike a double click, Enter does not expand or collapse an item that opens nothing.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
        OpenItem(currentItem());
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void CMainTreeView::ShowItemMenu(QTreeWidgetItem* item, const QPoint& globalPos)
{
    // Hit item and context are set before the menu opens, so a command chosen from it already
    // finds them. That happens even when there is no menu to show.
    m_itemHit = item;
    if (CQelShellContext* context = Context())
        context->SetFromTreeItem(QelTreeItemChain(item));
    const int menuId = GetContextMenuId(QelTreeItemKind(item));
    if (!item || menuId == 0)
        return;
    QMenu menu(this);
    ZyrFillMenu(&menu, ZyrLoadMenu(menuId), this);
    menu.exec(globalPos);
}

void CMainTreeView::ExecuteItemCommand(int nTemplateId, long* pResult)
{
    if (CQelShellContext* context = Context())
        context->SetFromTreeItem(QelTreeItemChain(m_itemHit));
    ZyrSendCommand(this, nTemplateId);
    // The 1 tells that a command was sent, not how it ended.
    if (pResult)
        *pResult = 1;
}

bool CMainTreeView::OnCommand(int nId, qintptr argument)
{
    if (nId == kCmdRefreshChapterLabel) {
        // A chapter may stand in the tree more than once (under each place that shows it).
        for (QTreeWidgetItemIterator it(this); *it; ++it) {
            const int kind = QelTreeItemKind(*it);
            // The argument is the chapter's key, stored in the item offset by a base: for key 12
            // the items holding kTreeChapterDataBase + 12 get their label filled again.
            if ((kind == kTreeChapter || kind == kTreeChapterItem) &&
                QelTreeItemData(*it) == kTreeChapterDataBase + argument)
                QelFillTreeBranch(kBranchChapterLabel, *it, {.key = long(argument)});
        }
        return true;
    }
    // Both ends of the range belong to it. Ids outside it are reported as not handled here.
    if (nId < kCmdTemplateFirst || nId > kCmdTemplateLast)
        return false;
    if (CZyrDocManager* manager = ZyrGetDocManager())
        manager->OpenTemplate(nId, nullptr);
    return true;
}

bool CMainTreeView::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    // The same range as in OnCommand; the two must change together.
    if (cmdUI.m_nID < kCmdTemplateFirst || cmdUI.m_nID > kCmdTemplateLast)
        return false;
    cmdUI.Enable();
    return true;
}

bool CMainTreeView::event(QEvent* event)
{
    bool handled = false;
    // Command events are taken out first, and their own result is returned; the rest goes on to
    // Qt.
    if (ZyrDispatchCommandEvent(*this, event, handled))
        return handled;
    return QTreeWidget::event(event);
}
