/*
 * Checks that ids written into menus, the main tree and the controls of views lead to something
 * the document manager opens. AfterStart collects the template and command ids of the started
 * program, and Opens joins them with the search ids. The tests compare these sources with one
 * another, then hold against them the ids gathered from loaded menus, from tree branches built for
 * many combinations of edition, designation and node, and from windows really opened. The totals
 * at the end of the walking tests keep a walk that met almost nothing from passing.
 */
#include "app/MainTreeView.h"
#include "app/QelDocManager.h"
#include "app/QelMainTreeContent.h"
#include "app/QelZyrVersion.h"
#include "app/ZyrMenuTables.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/AppTestSupport.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrBoundControl.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelMenuIds.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <set>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The menu test and the tree test both loop over this list, so a name added here widens both
// walks.
const char* const kEditions[] = {"", "ADMIN", "PKLT", "RVLT", "TPKV"};

// What the program names by id over every registered module, on a started program.
class RegisteredIdsTest : public AppStartedTest
{
protected:
    // Both sets are read from the running manager, not from a list kept by hand. A set swallows a
    // repeated id, which the first test uses to find repeats among the commands.
    void AfterStart(const QString&) override
    {
        for (const auto& docTemplate : Manager().GetTemplates())
            m_templates.insert(docTemplate->GetTemplateId());
        for (const CQelRoutedCommand& command : CQelDocManager::GetCommands())
            m_commands.insert(command.id);
    }
    // The document manager opens it: a search page, a routed command or a template.
    bool Opens(int id) const
    {
        // Tells that an id has some opener, not which one; the first test keeps the three sources
        // apart.
        return CQelDocManager::IsSearchId(id) || m_commands.contains(id) || m_templates.contains(id);
    }

    std::set<int> m_templates;
    std::set<int> m_commands;
};

// Walks depth first, so an item's own id stands before those of its popup. Repeats stay in the
// vector. An item with id 0 adds nothing, but its popup is still walked.
void AddCommands(const CZyrMenu& menu, std::vector<int>& ids)
{
    for (const CZyrMenuItem& item : menu) {
        if (item.id != 0)
            ids.push_back(item.id);
        AddCommands(item.popup, ids);
    }
}

// A snapshot of the visible frames. The entries are QPointers because deleting one window may take
// another with it, and such an entry then reads null instead of dangling.
std::vector<QPointer<CZyrTemplateFrame>> OpenFrames()
{
    std::vector<QPointer<CZyrTemplateFrame>> frames;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* frame = dynamic_cast<CZyrTemplateFrame*>(window); frame && frame->isVisible())
            frames.emplace_back(frame);
    }
    return frames;
}

TEST_P(RegisteredIdsTest, TheDocumentManagersTablesAndTheTemplatesNameEachIdOnce)
{
    // A search id opens before a command and a command before a template: an id in two of them never opens
    // the later one.
    const std::vector<int>& searches = CQelDocManager::GetSearchIds();
    // Equal sizes mean that no id is listed twice: 5, 7, 5 would give a set of 2 against a list of
    // 3.
    EXPECT_EQ(std::set<int>(searches.begin(), searches.end()).size(), searches.size());
    EXPECT_EQ(m_commands.size(), CQelDocManager::GetCommands().size());
    for (int id : m_commands) {
        EXPECT_FALSE(CQelDocManager::IsSearchId(id)) << id;
        EXPECT_FALSE(m_templates.contains(id)) << id;
    }
    for (int id : searches)
        EXPECT_FALSE(m_templates.contains(id)) << id;
}

TEST_P(RegisteredIdsTest, TheMainMenusAndTheMainTreesMenusNameOnlyIdsThatOpen)
{
    // The main tree sends every id of the template range that reaches the main window to the document manager.
    std::set<int> menus;
    // The menus are gathered in a set first, so one shared by several editions or tree kinds is
    // walked once.
    for (const char* edition : kEditions)
        menus.insert(CQelZyrVersion(QString::fromLatin1(edition)).GetMainMenuId());
    // The kinds are walked as numbers, so a kind placed outside these two ends is not visited. A
    // kind that gives menu 0 adds none.
    for (int kind = kTreeRoot; kind <= kTreeCodeList; ++kind) {
        if (const int menu = CMainTreeView::GetContextMenuId(kind))
            menus.insert(menu);
    }
    // The map window's menu opens its lists and commands through the same document manager.
    menus.insert(kMenuDocument);
    int named = 0;
    for (int menu : menus) {
        std::vector<int> ids;
        AddCommands(ZyrLoadMenu(menu), ids);
        for (int id : ids) {
            if (id < kCmdTemplateFirst || id > kCmdTemplateLast)
                continue;
            ++named;
            EXPECT_TRUE(Opens(id)) << "menu " << menu << " names " << id;
        }
    }
    // Without this bound, menus that loaded empty would leave nothing to compare and the test
    // would pass.
    EXPECT_GT(named, 50);
}

TEST_P(RegisteredIdsTest, EveryItemOfTheMainTreeOfEachEditionAndNodeOpensARegisteredId)
{
    // The tree sends an item's id to itself, and takes only the template range to the document manager.
    int named = 0;
    for (const char* edition : kEditions) {
        const CQelZyrVersion version(QString::fromLatin1(edition));
        CQelMainTreeContent content(version);
        for (int designation = 0; designation <= 5; ++designation) {
            for (bool ownNode : {true, false}) {
                // A fresh tree for each of the 5 × 6 × 2 = 60 combinations, so the iterator meets
                // just the branches added on this turn. The tree owns the parent item and deletes
                // it.
                QTreeWidget tree;
                content.AddNodeBranches(new QTreeWidgetItem(&tree), u"1"_s, ownNode, designation);
                for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
                    const int id = CQelMainTreeContent::GetItemTemplate(QelTreeItemData(*it));
                    if (id == 0)
                        continue;
                    ++named;
                    EXPECT_TRUE(id >= kCmdTemplateFirst && id <= kCmdTemplateLast && Opens(id))
                        << edition << " " << designation << " " << (*it)->text(0).toStdString() << " " << id;
                }
            }
        }
    }
    EXPECT_GT(named, 500);
}

TEST_P(RegisteredIdsTest, EveryViewNamesCaptionsWithTextsAndRegisteredPickersAndHandlesItsControlsCommandIds)
{
    // The organisation that the views of one organisation open for.
    App().GetDatabase()->ExecuteSQL(
        u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G-ORG-1', %1, 'Úřad')"_s.arg(
            QelGetParam()->GetOwnNode()));
    int forms = 0;
    int lists = 0;
    int captions = 0;
    int pickers = 0;
    int commandControls = 0;
    for (int id : m_templates) {
        const CZyrMultiDocTemplate* docTemplate = Manager().FindTemplate(id);
        if (!docTemplate->GetMissingClass().isEmpty() || docTemplate->IsReportTemplate() ||
            docTemplate->GetKind() == EZyrTemplateKind::Document)
            continue;
        // Set again on each turn, so that what an earlier window or command left behind does not
        // decide how this one opens.
        QelGetParam()->SetCurNode(QelGetParam()->GetOwnNode());
        QelGetParam()->SetCurOrg(1);
        if (!Manager().OpenTemplate(id, nullptr))
            continue;
        // Should a command below take the frame away, this pointer turns null and the delete at
        // the end of the turn does nothing.
        QPointer<CZyrTemplateFrame> frame = Manager().FindTemplate(id)->FindOpenFrame();
        if (!frame)
            continue;
        SCOPED_TRACE(id);
        for (CZyrView* view : frame->GetViews()) {
            if (auto* list = dynamic_cast<CZyrListView*>(view)) {
                ++lists;
                for (const auto& column : list->GetDeclarations()) {
                    if (column->m_nCaptionId == 0)
                        continue;
                    ++captions;
                    EXPECT_FALSE(ZyrUiString(column->m_nCaptionId).isEmpty())
                        << column->GetKeyName().toStdString() << " " << column->m_nCaptionId;
                }
            }
            auto* form = dynamic_cast<CZyrRecordView*>(view);
            if (!form)
                continue;
            ++forms;
            // The ids are collected first and sent after the walk, because a command may open
            // windows or change the form while its controls are being visited. The set also sends
            // an id shared by two buttons once.
            std::set<int> commandIds;
            for (QWidget* control : form->GetContent()->findChildren<QWidget*>()) {
                const int controlId = ZyrGetControlId(control);
                int caption = 0;
                int picker = 0;
                // The edit and the combo box are tried before the bound control, from which just
                // the caption is read: a picker on a control caught by the last branch would go
                // unnoticed.
                if (auto* edit = dynamic_cast<CZyrBoundEdit*>(control)) {
                    caption = edit->GetCaptionId();
                    picker = edit->GetLookupTemplateId();
                } else if (auto* combo = dynamic_cast<CZyrComboBox*>(control)) {
                    caption = combo->GetCaptionId();
                    picker = combo->GetLookupTemplateId();
                } else if (auto* bound = dynamic_cast<CZyrBoundControl*>(control)) {
                    caption = bound->GetCaptionId();
                }
                if (caption != 0) {
                    ++captions;
                    EXPECT_FALSE(ZyrUiString(caption).isEmpty()) << controlId << " " << caption;
                }
                if (picker != 0) {
                    ++pickers;
                    // A picker has to be a template, so a search page or a routed command does not
                    // satisfy this check as it would satisfy Opens.
                    EXPECT_TRUE(m_templates.contains(picker)) << controlId << " " << picker;
                }
                // Only a button sends its id as a command: a field may share its number with one.
                if (controlId > 0 && Opens(controlId) && qobject_cast<QAbstractButton*>(control))
                    commandIds.insert(controlId);
            }
            // A control whose id the document manager opens stands for it: its form carries the command out.
            for (int controlId : commandIds) {
                ++commandControls;
                // Taken anew before each command. With frames A and B here and A, B and C
                // afterwards, C alone is deleted, and the form stays for the next command.
                const std::vector<QPointer<CZyrTemplateFrame>> before = OpenFrames();
                EXPECT_TRUE(ZyrSendCommand(form->GetViewWidget(), controlId)) << controlId;
                for (const QPointer<CZyrTemplateFrame>& opened : OpenFrames()) {
                    if (std::find(before.begin(), before.end(), opened) == before.end())
                        delete opened.data();
                }
            }
        }
        delete frame.data();
        QApplication::processEvents();
    }
    App().m_boxes.m_texts.clear();
    EXPECT_GT(forms, 100);
    EXPECT_GT(lists, 100);
    EXPECT_GT(captions, 2000);
    EXPECT_GT(pickers, 300);
    EXPECT_GT(commandControls, 10);
}

ZYR_INSTANTIATE_DATABASE_TESTS(RegisteredIdsTest);

} // namespace ZYR_UNITY_ID
} // namespace
