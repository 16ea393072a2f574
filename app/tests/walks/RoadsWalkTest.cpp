#include "app/MainFrame.h"
#include "app/MainTreeView.h"
#include "app/QelDocManager.h"
#include "app/QelMainTreeContent.h"
#include "app/ZyrClientDocManager.h"
#include "app/ZyrMenuTables.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/walks/ViewWalk.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/odbc/OdbcStatement.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "framework/ui/trees/ZyrTreeView.h"
#include "plan/kinds/KpKinds.h"
#include "plan/outlines/KpOutlines.h"
#include "plan/overview/view/NazTabCb.h"
#include "plan/view/NazKpTemplateCb.h"
#include "product/core/QelClientVersion.h"
#include "product/core/QelParam.h"
#include "product/entity/NodeRole.h"
#include "product/entity/QelTreeItem.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "query/view/pages/KodPrehledu.h"
#include "query/view/pages/WizQOpen.h"
#include "query/view/pages/WizQPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidgetItemIterator>
#include <deque>
#include <iostream>
#include <map>
#include <optional>
#include <set>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The commands a walk offers but does not choose: they open no window (moves between rows, reloads, saves, deletes),
// would end the walk's window or hand files to other programs.
const std::set<int> kNotTriggered = {kCmdRecordFirst, kCmdRecordPrev,  kCmdRecordNext, kCmdRecordLast,
                                     kCmdReload,      kCmdSave,        kCmdDelete,     kCmdExit,
                                     kCmdHelp,        kCmdExportExcel, kCmdExportWord, kCmdEmptyDatabase};

// What a road reaches, as the reviewed list names it: a template, a routed command or a search page by its id; a
// document outline as "outline <kind>".
QString OutlineKey(long kind)
{
    return u"outline "_s + QString::number(kind);
}

// What the walk reaches without a road, as "key<TAB>reason" lines of the reviewed file beside the expected boxes.
std::map<QString, QString> WithoutRoad()
{
    std::map<QString, QString> listed;
    QFile file(QString::fromUtf8(__FILE__).section(u'/', 0, -2) + u"/data/ViewWalkWithoutRoad.txt"_s);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (!line.isEmpty() && !line.startsWith(u'#'))
            listed.emplace(line.section(u'\t', 0, 0), line.section(u'\t', 1));
    }
    return listed;
}

// Every road a user has from the main window, followed as far as it leads: the main menus and tool bars of the
// editions, the main tree's items and their context menus on every kind of node, and in every window a road opens its
// menus and tool bars (every command it enables chosen), its context menus, a list's or a tree's New and the detail
// of its rows, a form's buttons, "O ... více" buttons and pickers and its inner lists; a routed command runs as the
// user starts it (a wizard cancelled, a question answered No) and a search page is finished as it starts, in each of
// its overviews and filled in. Every view template in the program, routed command and search page is reached, or the
// reviewed list says why its subsystem leaves it without a road.
class RoadsWalkTest : public AppDatabaseTest
{
protected:
    RoadsWalkTest() { m_nReadyRows = 1; }
    void SetUp() override
    {
        AppDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        QObject::connect(&m_modalCloser, &QTimer::timeout, [this] { CloseModal(); });
        m_modalCloser.start(10);
    }
    void TearDown() override
    {
        m_modalCloser.stop();
        m_pSheet.reset();
        for (const QPointer<CZyrTemplateFrame>& frame : WalkOpenFrames())
            delete frame.data();
        m_recorder.reset();
        if (m_pApp)
            App().SetMessageService(&App().m_boxes);
        AppDatabaseTest::TearDown();
    }

    // A wizard or dialog a road shows is looked into and cancelled; a context menu has its items counted, or the one
    // the walk is at chosen.
    void CloseModal()
    {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ReachOutlines(dialog, m_strHow + u' ' + WalkClassOf(*dialog));
            dialog->reject();
        }
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            QList<QAction*> items;
            for (QAction* action : menu->actions()) {
                if (!action->isSeparator() && !action->menu())
                    items << action;
            }
            m_nPopupItems = int(items.size());
            menu->close();
            if (m_nPopupItem >= 0 && m_nPopupItem < items.size() && items[m_nPopupItem]->isEnabled())
                items[m_nPopupItem]->trigger();
        } else if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
    }

    // Every id a view asks the document manager for is a road to it; a search page is kept for the walk to finish.
    void Record()
    {
        m_pManager = dynamic_cast<CZyrClientDocManager*>(ZyrGetDocManager());
        m_recorder.emplace();
        m_recorder->m_onOpen = [this](int id, CZyrParamCreate* request) {
            Reach(id, m_strHow);
            return CQelDocManager::IsSearchId(id) || m_pManager->OpenTemplate(id, request);
        };
    }

    void Reach(int id, const QString& how)
    {
        if (id <= 0 || !m_reached.emplace(QString::number(id), how).second)
            return;
        // On a node of another role the same road opens that role's variant of the stock views.
        for (bool CNodeRole::*flag : {&CNodeRole::m_bTpkvNode, &CNodeRole::m_bQmtNode, &CNodeRole::m_bZukaNode}) {
            CNodeRole role;
            role.*flag = true;
            Reach(role.MapTemplate(id), how + u" on a node of another role"_s);
        }
        if (IsWindowTemplate(m_pManager->FindTemplate(id)))
            m_queue.push_back(id);
        if (CQelDocManager::IsSearchId(id))
            m_searches.push_back(id);
    }
    // A template whose window is in the program: a view or the map document, not a report that a print opens.
    static bool IsWindowTemplate(const CZyrMultiDocTemplate* docTemplate)
    {
        return docTemplate && docTemplate->GetMissingClass().isEmpty() && !docTemplate->IsReportTemplate();
    }
    void ReachMenu(const CZyrMenu& menu, const QString& how)
    {
        for (const CZyrMenuItem& item : menu) {
            if (item.IsPopup())
                ReachMenu(item.popup, how);
            else
                Reach(item.id, how);
        }
    }
    // The outline choice, where the window shows it, offers the outlines the edition allows.
    void ReachOutlines(QWidget* window, const QString& how)
    {
        const QList<CNazKpTemplateCb*> choices = FindChildrenOfClass<CNazKpTemplateCb>(window);
        if (std::ranges::none_of(choices, [window](CNazKpTemplateCb* choice) {
                ShowTabOf(choice);
                return choice->isVisibleTo(window);
            }))
            return;
        for (const long kind : QelPlanOutlineKinds()) {
            if (QelGetShellApp()->GetAppVersion()->IsPlanOutlineAllowed(kind))
                m_reached.emplace(OutlineKey(kind), how + u" outline choice"_s);
        }
    }

    // Runs the step and walks the window of every template it opened, then closes them; true when the step asked the
    // document manager for anything.
    bool Observe(const QString& how, const std::function<void()>& step)
    {
        const size_t asked = m_recorder->m_opened.size();
        const std::vector<QPointer<CZyrTemplateFrame>> before = WalkOpenFrames();
        const QString outer = std::exchange(m_strHow, how);
        step();
        QApplication::processEvents();
        NameNewTreeNodes();
        for (const QPointer<CZyrTemplateFrame>& frame : WalkNewFrames(before)) {
            if (!frame)
                continue;
            const int id = WalkTemplateOf(frame);
            Reach(id, how);
            m_opened.insert(id);
            // A template shows another form for each kind of its rows: each is walked, in up to three windows until
            // one shows rows.
            const QString window = QString::number(id) + u' ' + ViewClassOf(frame);
            if (m_nDepth < 12 && !m_done.contains(window) && ++m_walks[window] <= 3) {
                if (IsRich(frame))
                    m_done.insert(window);
                ++m_nDepth;
                WalkFrame(frame, id);
                --m_nDepth;
            }
        }
        for (const QPointer<CZyrTemplateFrame>& frame : WalkNewFrames(before)) {
            if (frame) {
                frame->close();
                delete frame.data();
            }
        }
        m_strHow = outer;
        return m_recorder->m_opened.size() > asked;
    }
    // A tree's new node waits for its name: the walk types one, as the user does before he confirms it.
    static void NameNewTreeNodes()
    {
        for (const QPointer<CZyrTemplateFrame>& frame : WalkOpenFrames()) {
            for (CZyrTreeView* tree :
                 frame ? FindChildrenOfClass<CZyrTreeView>(frame.data()) : QList<CZyrTreeView*>()) {
                if (QLineEdit* editor = tree->IsLabelEditing() ? tree->GetLabelEditor() : nullptr;
                    editor && editor->text().isEmpty())
                    editor->setText(u"Nový uzel"_s);
            }
        }
    }
    static QString ViewClassOf(CZyrTemplateFrame* frame)
    {
        return frame->GetViews().empty() ? QString() : WalkClassOf(*frame->GetViews().back());
    }
    // A window that shows rows in every list and a record in every form offers all it can.
    static bool IsRich(CZyrTemplateFrame* frame)
    {
        for (CZyrView* view : frame->GetViews()) {
            if (auto* list = dynamic_cast<CZyrListView*>(view);
                list && (!list->model() || list->model()->rowCount() == 0))
                return false;
            if (auto* form = dynamic_cast<CZyrRecordView*>(view);
                form && (!form->GetRecordset() || !form->GetRecordset()->IsOpen() || form->GetRecordset()->IsEOF()))
                return false;
        }
        return true;
    }

    void WalkMainWindow()
    {
        auto* main = dynamic_cast<CMainFrame*>(App().GetMainWindow());
        ASSERT_NE(main, nullptr);
        for (const QPointer<QAction>& action : WalkOfferedActions(main))
            Reach(ZyrActionCommandId(action), u"main window"_s);
        // The resources as registered: the node's kind takes items away from the main menu.
        const CQelClientVersion* edition = QelGetShellApp()->GetAppVersion();
        ReachMenu(ZyrLoadMenu(edition->GetMainMenuId()), u"main menu"_s);
        for (const CZyrToolButton& button : ZyrLoadToolBar(edition->GetToolbarId()))
            Reach(button.id, u"main tool bar"_s);
        auto* tree = FindChildOfClass<CMainTreeView>(main);
        ASSERT_NE(tree, nullptr);
        // The node's kind chooses the branches of the tree.
        for (int designation = 0; designation <= 5; ++designation) {
            App().GetDatabase()->ExecuteSQL(u"UPDATE Uzle SET KodUrceniTpkv = %1 WHERE nUzlu = %2"_s.arg(designation)
                                                .arg(QelGetParam()->GetOwnNode()));
            tree->Refill();
            WalkMainTree(tree);
        }
        for (const QPointer<QAction>& action : WalkOfferedActions(main)) {
            if (action && CQelDocManager::FindCommand(ZyrActionCommandId(action)) && action->isEnabled())
                Observe(u"main window's command"_s, [&] { action->trigger(); });
        }
    }

    // The items by their paths of indices: an opened view may fill the tree anew.
    template <class Tree> static std::vector<std::vector<int>> ItemPaths(Tree* tree, size_t most)
    {
        std::vector<std::vector<int>> paths;
        for (QTreeWidgetItemIterator it(tree); *it && paths.size() < most; ++it) {
            std::vector<int> path;
            for (QTreeWidgetItem* item = *it; item; item = item->parent())
                path.insert(path.begin(),
                            item->parent() ? item->parent()->indexOfChild(item) : tree->indexOfTopLevelItem(item));
            paths.push_back(path);
        }
        return paths;
    }
    template <class Tree> static QTreeWidgetItem* ItemAt(Tree* tree, const std::vector<int>& path)
    {
        QTreeWidgetItem* item = tree->topLevelItem(path.front());
        for (size_t i = 1; i < path.size() && item; ++i)
            item = item->child(path[i]);
        return item;
    }

    void WalkMainTree(CMainTreeView* tree)
    {
        for (const std::vector<int>& path : ItemPaths(tree, std::numeric_limits<size_t>::max())) {
            QTreeWidgetItem* item = ItemAt(tree, path);
            if (!item)
                continue;
            if (const int menu = CMainTreeView::GetContextMenuId(QelTreeItemKind(item)))
                ReachMenu(ZyrLoadMenu(menu), u"main tree's menu"_s);
            // An item that stands in the tree of another edition or node kind too opens the same there (the stock
            // views' variants of each kind of node come with the reached template).
            if (!m_treeItems.emplace(QelTreeItemKind(item), QelTreeItemData(item)).second)
                continue;
            Observe(u"main tree "_s + item->text(0), [&] {
                QelGetParam()->SetCurNode(QelGetParam()->GetOwnNode());
                tree->setCurrentItem(item);
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(tree, &enter);
            });
        }
    }

    void WalkList(CZyrListView* list, const QString& how)
    {
        const QPointer<QWidget> alive(list->GetViewWidget());
        Reach(list->GetReportTemplateId(), how + u" print"_s);
        // A row's form opens once the list has rows, which the user can add.
        Reach(list->GetDetailTemplateId(), how + u" detail of a row"_s);
        Observe(how + u" new"_s, [&] { WalkRunCommand(list, kCmdNew); });
        if (alive && list->model() && list->model()->rowCount() > 0) {
            Observe(how + u" detail"_s, [&] {
                if (!alive)
                    return;
                list->selectRow(0);
                QApplication::processEvents();
                WalkRunCommand(list, kCmdDetail);
            });
        }
    }

    void WalkTreeView(CZyrTreeView* tree, const QString& how)
    {
        const QPointer<QWidget> alive(tree->GetViewWidget());
        Observe(how + u" new"_s, [&] { WalkRunCommand(tree, kCmdNew); });
        for (const std::vector<int>& path : ItemPaths(tree, 60)) {
            QTreeWidgetItem* item = alive ? ItemAt(tree, path) : nullptr;
            if (!item)
                continue;
            // A double click on the item, as the user opens it.
            Observe(how + u" detail"_s, [&] {
                tree->scrollToItem(item);
                const QPoint point = tree->visualItemRect(item).center();
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, point);
                QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, point);
            });
            // A tree's menu is the same for its items: the first item of the first two levels shows it.
            if (alive && path.size() <= 2 && std::ranges::all_of(path, [](int index) { return index == 0; }) &&
                (item = ItemAt(tree, path)))
                WalkContextMenu(tree, tree->visualItemRect(item).center(), how);
        }
    }

    // Every item of the menu a right click at the point shows, chosen in turn.
    void WalkContextMenu(QAbstractScrollArea* view, const QPoint& point, const QString& how)
    {
        const QPointer<QWidget> alive(view);
        const auto click = [&] {
            if (!alive)
                return;
            QContextMenuEvent event(QContextMenuEvent::Mouse, point, view->viewport()->mapToGlobal(point));
            QApplication::sendEvent(view->viewport(), &event);
        };
        m_nPopupItems = 0;
        m_nPopupItem = -1;
        click();
        const int items = m_nPopupItems;
        for (int item = 0; item < items && alive; ++item) {
            m_nPopupItem = item;
            Observe(how + u" context menu "_s + QString::number(item), click);
        }
        m_nPopupItem = -1;
    }

    void WalkForm(CZyrRecordView* form, const QString& how)
    {
        const QPointer<QWidget> alive(form->GetViewWidget());
        Reach(form->GetReportTemplateId(), how + u" print"_s);
        ReachOutlines(form->GetViewWidget(), how);
        // A field's lookup list opens for it with "Aktuální číselník" (Alt+A).
        for (const QWidget* control : form->GetContent()->findChildren<QWidget*>()) {
            if (const auto* field = dynamic_cast<const CZyrBoundEdit*>(control))
                Reach(field->GetLookupTemplateId(), how + u" lookup"_s);
        }
        for (const QWidget* control : form->GetContent()->findChildren<QWidget*>()) {
            const CZyrControlDecl* declaration = form->FindDeclaration(ZyrGetControlId(control));
            if (!declaration || form->GetControl(declaration->id) != control)
                continue;
            Reach(declaration->more.templateId, how + u" více"_s);
            if (const auto* field = declaration->picks
                                        ? dynamic_cast<const CZyrBoundEdit*>(form->GetControl(declaration->picks))
                                        : nullptr)
                Reach(field->GetLookupTemplateId(), how + u" picker"_s);
        }
        // The general overview offers the lists that it may show, each chosen by its title: a list without one, or
        // with another's, cannot be chosen.
        for (CNazTabCb* sources : FindChildrenOfClass<CNazTabCb>(form->GetContent())) {
            for (const QString& name : sources->GetCatalogue().GetNames()) {
                if (!name.isEmpty())
                    Reach(int(sources->GetCatalogue().FindTemplateId(name)), how + u" general overview"_s);
            }
        }
        std::vector<QPointer<CZyrListView>> lists;
        for (CZyrListView* list : FindChildrenOfClass<CZyrListView>(form->GetContent()))
            lists.emplace_back(list);
        // An inner list that each form of the template holds (a chapter's data rows) is walked in one of them.
        for (const QPointer<CZyrListView>& list : lists) {
            if (alive && list && m_innerLists.emplace(form->GetTemplateId(), WalkClassOf(*list)).second)
                WalkList(list, how + u" inner list"_s);
        }
        // The form's buttons act on the row chosen in its inner lists.
        for (const QPointer<CZyrListView>& list : lists) {
            if (alive && list && list->model() && list->model()->rowCount() > 0)
                list->selectRow(0);
        }
        QApplication::processEvents();
        std::vector<QPointer<QPushButton>> buttons;
        for (QPushButton* button : form->GetContent()->findChildren<QPushButton*>())
            buttons.emplace_back(button);
        // A button that each form of the template shows (a chapter form's texts and comment) is pressed in one of
        // them, once it opened something.
        for (const QPointer<QPushButton>& button : buttons) {
            if (alive && button)
                ShowTabOf(button);
            if (!alive || !button || !button->isVisibleTo(form->GetViewWidget()) || !button->isEnabled() ||
                m_pressed.contains({form->GetTemplateId(), button->text()}))
                continue;
            const std::pair<int, QString> pressed(form->GetTemplateId(), button->text());
            if (Observe(how + u" button "_s + button->text(), [&] { button->click(); }))
                m_pressed.insert(pressed);
        }
        if (alive)
            WalkRunCommand(form, kCmdCancelEdit);
    }

    // Brings the tab pages that hold the widget to the front, as the user chooses them.
    static void ShowTabOf(QWidget* widget)
    {
        for (QWidget* child = widget; child->parentWidget(); child = child->parentWidget()) {
            if (auto* tabs = qobject_cast<QTabWidget*>(child->parentWidget()->parentWidget());
                tabs && tabs->indexOf(child) >= 0)
                tabs->setCurrentWidget(child);
        }
    }

    void WalkFrame(CZyrTemplateFrame* frame, int id)
    {
        const QPointer<CZyrTemplateFrame> alive(frame);
        const QString how = u"window "_s + QString::number(id);
        const QList<QPointer<QAction>> actions = WalkOfferedActions(frame);
        for (const QPointer<QAction>& action : actions)
            Reach(ZyrActionCommandId(action), how);
        const std::vector<CZyrView*> views = frame->GetViews();
        for (CZyrView* view : views) {
            if (!alive)
                return;
            if (auto* list = dynamic_cast<CZyrListView*>(view))
                WalkList(list, how);
            else if (auto* tree = dynamic_cast<CZyrTreeView*>(view))
                WalkTreeView(tree, how);
            else if (auto* form = dynamic_cast<CZyrRecordView*>(view))
                WalkForm(form, how);
        }
        // Every command the window enables, as the user chooses it; a template's window offers the same menus
        // whatever form it shows, so each command is chosen in one of them.
        std::set<int>& chosen = m_chosen[id];
        for (const QPointer<QAction>& action : alive ? WalkOfferedActions(frame) : QList<QPointer<QAction>>()) {
            if (!alive)
                return;
            const int command = action ? ZyrActionCommandId(action) : 0;
            if (command == 0 || !action->isEnabled() || kNotTriggered.contains(command) ||
                !chosen.insert(command).second)
                continue;
            Observe(how + u" command "_s + QString::number(command), [&] {
                if (action)
                    action->trigger();
            });
        }
    }

    void WalkById(int id)
    {
        Observe(u"window by its id"_s, [&] {
            QelGetParam()->SetCurNode(QelGetParam()->GetOwnNode());
            if (!ZyrGetDocManager()->OpenTemplate(id, nullptr)) {
                QelGetParam()->SetCurOrg(1);
                ZyrGetDocManager()->OpenTemplate(id, nullptr);
            }
        });
    }

    // The search page finished as it starts in every overview it offers, then with every field filled; every button
    // of it pressed; the lists of its declaration reached.
    void WalkSearch(int code)
    {
        if (!CWizQOpen::NewPage(code))
            return;
        const QString how = u"search "_s + QString::number(code);
        const auto show = [&] {
            m_pSheet = std::make_unique<CWizQOpen>();
            m_pSheet->SetQueryId(code);
            m_pSheet->CreateQueryPage();
            m_pSheet->Start();
            QApplication::processEvents();
            return m_pSheet->GetQueryPage();
        };
        const auto finish = [&](const QString& variant) {
            Observe(how + u' ' + variant, [&] { ZyrSendCommand(m_pSheet.get(), kCmdWizFinish); });
        };
        CWizQPage* page = show();
        const SWizQPageDecl& decl = page->Decl();
        Reach(decl.listTemplate, how);
        for (const auto& [kind, id] : decl.overviewTemplates)
            Reach(id, how + u" overview"_s);
        for (const auto& [value, id] : decl.valueTemplates)
            Reach(id, how + u" value"_s);
        for (const SWizQPicker& picker : decl.pickers) {
            Reach(picker.templateId, how + u" picker"_s);
            for (const auto& [value, id] : picker.valueTemplates)
                Reach(id, how + u" picker"_s);
        }
        const int overviews = page->GetOverviewCombo() ? page->GetOverviewCombo()->count() : 1;
        for (int overview = 0; overview < overviews; ++overview) {
            page = show();
            if (page->GetOverviewCombo())
                page->GetOverviewCombo()->setCurrentIndex(overview);
            finish(u"overview "_s + QString::number(overview));
        }
        page = show();
        for (QCheckBox* box : page->findChildren<QCheckBox*>())
            box->setChecked(true);
        for (QComboBox* combo : page->findChildren<QComboBox*>()) {
            for (int item = 0; item < combo->count() && combo->currentText().isEmpty(); ++item)
                combo->setCurrentIndex(item);
        }
        for (QLineEdit* edit : page->findChildren<QLineEdit*>()) {
            if (edit->isEnabled() && !edit->isReadOnly() && edit->text().isEmpty())
                edit->setText(u"1"_s);
        }
        finish(u"filled"_s);
        page = show();
        std::vector<QPointer<QPushButton>> buttons;
        for (QPushButton* button : page->findChildren<QPushButton*>())
            buttons.emplace_back(button);
        for (const QPointer<QPushButton>& button : buttons) {
            if (button && button->isVisible() && button->isEnabled())
                Observe(how + u" button "_s + button->text(), [&] { button->click(); });
        }
        m_pSheet.reset();
    }

    // The rows the walk starts from, made into what a user's database holds: a tree never contains itself (the rows
    // of every table would make every project a part of itself and the chapter its own parent), the measure has its
    // catalogue sheet and card, and below the document's chapter stands a chapter of every kind, whose form opens the
    // lists of its kind.
    void PrepareRows()
    {
        CZyrDatabase& database = *App().GetDatabase();
        database.ExecuteSQL(u"DELETE FROM AnPrjStru WHERE nAnPrj = nAnPrjVys"_s);
        database.ExecuteSQL(u"UPDATE KpObj SET nKpObjVys = NULL"_s);
        database.ExecuteSQL(u"UPDATE AnPrj SET JeKatList = 'A', JeKartaOpatr = 'A'"_s);
        COdbcStatement catalog(Db());
        catalog.Columns(u"KpObj"_s);
        const int name = catalog.FindColumn(u"COLUMN_NAME"_s);
        QStringList columns;
        while (catalog.Fetch())
            columns << catalog.GetText(name).value_or(QString());
        for (const SKpKind& kind : kKpKinds) {
            const long key = 1000 + kind.code;
            const std::map<QString, QString> own = {{u"nkpobj"_s, QString::number(key)},
                                                    {u"gkpobj"_s, u"'G-KPOBJ-%1'"_s.arg(key)},
                                                    {u"nkpobjvys"_s, u"1"_s},
                                                    {u"kodtypukpobj"_s, QString::number(kind.code)},
                                                    {u"porkpobj"_s, QString::number(kind.code + 1)},
                                                    {u"wbskpobj"_s, u"'W%1'"_s.arg(key)},
                                                    {u"nazkpobj"_s, u"'Kapitola %1'"_s.arg(kind.code)}};
            QStringList values;
            for (const QString& column : std::as_const(columns)) {
                const auto value = own.find(column.toLower());
                values << (value != own.end() ? value->second : u'"' + column + u'"');
            }
            database.ExecuteSQL(u"INSERT INTO KpObj (\"%1\") SELECT %2 FROM KpObj WHERE nKpObj = 1"_s.arg(
                columns.join(u"\", \""_s), values.join(u", "_s)));
        }
    }

    // The templates, routed commands and search pages of the program, and what the reviewed list names beside them.
    std::map<QString, QString> Registered(const std::map<QString, QString>& listed)
    {
        std::map<QString, QString> registered;
        for (const auto& docTemplate : m_pManager->GetTemplates()) {
            if (IsWindowTemplate(docTemplate.get()))
                registered.emplace(QString::number(docTemplate->GetTemplateId()),
                                   u"template "_s + docTemplate->GetViewClass());
        }
        for (const CQelRoutedCommand& command : CQelDocManager::GetCommands())
            registered.emplace(QString::number(command.id), u"command "_s + QString::fromUtf16(command.caption));
        for (const int id : CQelDocManager::GetSearchIds())
            registered.emplace(QString::number(id), u"search page"_s);
        for (const auto& [key, reason] : listed)
            registered.emplace(key, QString());
        return registered;
    }

    QTimer m_modalCloser;
    CWalkBoxes m_boxes;
    CWalkDocuments m_documents;
    CZyrClientDocManager* m_pManager = nullptr;
    std::optional<COpenRecorder> m_recorder;
    std::unique_ptr<CWizQOpen> m_pSheet;
    // The road of the step running, for the ids it asks for.
    QString m_strHow;
    std::map<QString, QString> m_reached;
    std::deque<int> m_queue;
    std::deque<int> m_searches;
    std::set<int> m_opened;
    std::set<QString> m_done;
    std::map<QString, int> m_walks;
    std::set<std::pair<int, long>> m_treeItems;
    std::map<int, std::set<int>> m_chosen;
    std::set<std::pair<int, QString>> m_pressed;
    std::set<std::pair<int, QString>> m_innerLists;
    int m_nDepth = 0;
    int m_nPopupItems = 0;
    int m_nPopupItem = -1;
};

TEST_P(RoadsWalkTest, EveryTemplateCommandAndSearchPageIsReachedFromTheMainWindow)
{
    // The general edition, the TPKV edition and the administrator's, which adds the management of users.
    for (const QString& edition : {QString(), u"TPKV"_s, QString::fromUtf16(CQelClientVersion::kAdminWord)}) {
        m_recorder.reset();
        ASSERT_NE(Start({{u"[Program]"_s, QString()}, {u"Edition"_s, edition}}), nullptr);
        App().SetMessageService(&m_boxes);
        if (edition.isEmpty())
            PrepareRows();
        Record();
        WalkMainWindow();
    }
    for (;;) {
        if (!m_searches.empty()) {
            const int code = m_searches.front();
            m_searches.pop_front();
            WalkSearch(code);
        } else if (!m_queue.empty()) {
            const int id = m_queue.front();
            m_queue.pop_front();
            if (!m_opened.contains(id))
                WalkById(id);
        } else {
            break;
        }
    }
    const std::map<QString, QString> listed = WithoutRoad();
    QStringList unreached;
    QStringList mended;
    for (const auto& [key, what] : Registered(listed)) {
        const auto reached = m_reached.find(key);
        if (reached == m_reached.end() && !listed.contains(key))
            unreached << key + u' ' + what;
        else if (reached != m_reached.end() && listed.contains(key))
            mended << key + u" ("_s + reached->second + u')';
    }
    std::cout << "[ walk     ] " << m_walks.size() << " windows, " << m_reached.size() << " ids reached\n";
    EXPECT_TRUE(unreached.isEmpty()) << "no road reaches, and the list gives no reason:\n"
                                     << unreached.join(u'\n').toStdString();
    EXPECT_TRUE(mended.isEmpty()) << "a road reaches, to leave the list:\n" << mended.join(u'\n').toStdString();
}

// The roads are the same on both kinds, and the gate walks them all in one case of a minute and more: it runs on
// SQLite, while the walks of every module's windows and commands run on both.
INSTANTIATE_TEST_SUITE_P(Db, RoadsWalkTest, testing::Values(TestDbKind::Sqlite), TestDbKindName);

} // namespace ZYR_UNITY_ID
} // namespace
