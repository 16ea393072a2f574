#include "app/MainFrame.h"

#include "app/MainTreeView.h"
#include "app/QelMainTreeContent.h"
#include "app/QelTemplateRegistration.h"
#include "app/ZyrMenuTables.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/tests/QelShellTestSupport.h"
#include "framework/data/database/ZyrTableDdl.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/db/DbFaultInjection.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "plan/RsKp.h"
#include "plan/RsKpObj.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/testkit/ClassStandIn.h"
#include "product/entity/QelTreeItem.h"
#include "stock/view/StockTemplateIds.h"
#include "stock/view/StockTreeItemIds.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <deque>
#include <functional>
#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Separators are left out, but texts keep their & marks and the shortcut after a tab, so expected
// values have to spell both.
QStringList Titles(const QList<QAction*>& actions)
{
    QStringList titles;
    for (QAction* action : actions) {
        if (!action->isSeparator())
            titles << action->text();
    }
    return titles;
}

// Item views take mouse events on their viewport, so the position is in its coordinates and the
// event is sent there. The item has to be visible: one under a collapsed parent has an empty
// rectangle and the click would miss it. Callers therefore expand the parents and scroll first.
void DoubleClick(QTreeWidget* tree, QTreeWidgetItem* item)
{
    const QPoint at = tree->visualItemRect(item).center();
    QMouseEvent event(QEvent::MouseButtonDblClick, at, tree->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &event);
}

// Looks at direct children only and gives the first match. A null parent gives null, which lets
// calls be nested without a check at each level.
QTreeWidgetItem* FindChild(QTreeWidgetItem* parent, const QString& caption)
{
    for (int i = 0; parent && i < parent->childCount(); ++i) {
        if (parent->child(i)->text(0) == caption)
            return parent->child(i);
    }
    return nullptr;
}

class MainFrameTest : public UiDatabaseTest
{
protected:
    void SetUp() override
    {
        UiDatabaseTest::SetUp();
        // Without a database there is nothing to build on, so the rest of the set-up is left out.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The column types come from the database under test, so one statement serves every
        // database. AddNodes inserts without naming columns and depends on this order.
        Db().ExecuteSQL(QStringLiteral("CREATE TABLE Uzle (nUzlu %1 PRIMARY KEY, gUzlu %2, NazUzlu %2, JeSkryt %2, "
                                       "KodUrceniTpkv %1, PorUzlu %1)")
                            .arg(Type("int"), Type("text")));
        m_app.m_pDatabase = &ZyrDb();
        // The same text as the gUzlu of node 2 in AddNodes, which makes that row the
        // installation's own node.
        m_app.m_pContext->m_strOwnGuid = QStringLiteral("{own}");
        QelSetShellApp(&m_app);
        ZyrSetDocManager(&m_manager);
        // Registered before any frame exists, since tree items find their lists through the
        // manager's templates.
        QelRegisterTemplates(m_manager);
        // The database holds the shell's tables only: the tree lists processors and solvers where a
        // test creates their tables and gives their class back.
        m_processors.emplace(QStringLiteral("CRsZpr"), nullptr);
        m_solvers.emplace(QStringLiteral("CRsRes"), nullptr);
        // Nor the stock documents: the stock kinds list no years.
        for (const char* documents :
             {"CRsEvidDokl", "CRsEvidDoklPri", "CRsEvidDoklVyd", "CRsEvidDoklPod", "CRsEvidDoklPre"})
            m_documents.emplace_back(QString::fromLatin1(documents), nullptr);
    }
    void TearDown() override
    {
        m_documents.clear();
        m_solvers.reset();
        m_processors.reset();
        QelSetShellApp(nullptr);
        UiDatabaseTest::TearDown();
    }

    // Nodes: another one first in order, this installation's node, and a hidden one.
    void AddNodes(int ownDesignation)
    {
        // By PorUzlu the order is other (1), hidden (2), own (5). The own node can come first in
        // the tree only because it is moved there, not through its number.
        Db().ExecuteSQL(QStringLiteral("INSERT INTO Uzle VALUES (1, '{other}', 'Kraj Vysočina', 'N', 0, 1), "
                                       "(2, '{own}', 'Hasiči Jihlava', 'N', %1, 5), "
                                       "(3, '{hidden}', 'Skrytý uzel', 'A', 0, 2)")
                            .arg(ownDesignation));
        // The context repeats what the table says about the own node, so the two have to be
        // changed together.
        m_app.m_pContext->m_nOwnNode = 2;
        m_app.m_pContext->m_nDesignation = ownDesignation;
    }

    CMainFrame* CreateMainFrame()
    {
        auto* frame = new CMainFrame;
        // Set before Create, so that code asking for the main window during the creation already
        // finds it.
        m_app.m_pMainWindow = frame;
        // A method that returns a value cannot use ASSERT, so a failed Create is noted and the
        // test goes on.
        EXPECT_TRUE(frame->Create());
        // A fixed size and a shown window give the items real rectangles, which the double clicks
        // and grabs need.
        frame->resize(760, 620);
        frame->show();
        return frame;
    }

    QStringList TopMenus(CMainFrame* frame) { return Titles(frame->menuBar()->actions()); }
    QStringList Popup(CMainFrame* frame, const QString& title)
    {
        // A missing menu gives an empty list. A check that an entry is absent therefore also
        // passes when its whole menu is absent.
        QMenu* menu = ZyrFindPopup(frame->menuBar(), title);
        return menu ? Titles(menu->actions()) : QStringList();
    }

    CTestShellApp m_app;
    CQelZyrDocManager m_manager;
    std::optional<CRecordsetClassStandIn> m_processors;
    std::optional<CRecordsetClassStandIn> m_solvers;
    std::deque<CRecordsetClassStandIn> m_documents;
};

TEST_P(MainFrameTest, TheTreeShowsTheDataSourceWithTheOwnNodeFirstAndExpanded)
{
    AddNodes(1);
    CMainFrame* frame = CreateMainFrame();
    QTreeWidgetItem* root = frame->GetTreeView()->GetRootItem();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(0), "QelZyrTest");
    EXPECT_TRUE(root->isExpanded());
    ASSERT_EQ(root->childCount(), 2) << "the hidden node never appears";
    EXPECT_EQ(root->child(0)->text(0), "Hasiči Jihlava");
    EXPECT_EQ(QelTreeItemKind(root->child(0)), kTreeOwnNode);
    // A node's item carries its nUzlu as data, here 2.
    EXPECT_EQ(QelTreeItemData(root->child(0)), 2);
    EXPECT_TRUE(root->child(0)->isExpanded());
    EXPECT_EQ(root->child(1)->text(0), "Kraj Vysočina");
    EXPECT_EQ(QelTreeItemKind(root->child(1)), kTreeOtherNode);
    EXPECT_FALSE(root->child(1)->isExpanded());

    QTreeWidgetItem* data = FindChild(root->child(0), QStringLiteral("Datová základna uzlu"));
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->isExpanded());
    EXPECT_NE(FindChild(root->child(0), QStringLiteral("Dispečer")), nullptr);
    QTreeWidgetItem* contacts = FindChild(data, QStringLiteral("Kontakty"));
    ASSERT_NE(contacts, nullptr);
    EXPECT_EQ(contacts->child(0)->text(0), "Adresář organizací");

    // A double click on a group toggles it and opens nothing; on a register it opens its template
    // and the item does not toggle.
    CMainTreeView* tree = frame->GetTreeView();
    tree->scrollToItem(contacts);
    // The group starts collapsed, so one toggle leaves it open. That also makes its first child
    // visible for the next double click.
    DoubleClick(tree, contacts);
    EXPECT_TRUE(contacts->isExpanded());
    EXPECT_TRUE(Messages().m_boxes.empty());
    QTreeWidgetItem* organisations = contacts->child(0);
    tree->scrollToItem(organisations);
    DoubleClick(tree, organisations);
    // The chain starts with the chosen item itself, with its caption and its data as the id.
    ASSERT_FALSE(m_app.m_pContext->m_lastChain.isEmpty());
    EXPECT_EQ(m_app.m_pContext->m_lastChain.first().text, organisations->text(0));
    EXPECT_EQ(m_app.m_pContext->m_lastChain.first().id, QelTreeItemData(organisations));
    EXPECT_FALSE(organisations->isExpanded());
    ASSERT_FALSE(Messages().m_boxes.empty());
    // The organisations' list opens its recordset, which this database without registers lacks.
    EXPECT_TRUE(Messages().m_boxes.back().text.startsWith("Chyba otevření Org"))
        << Messages().m_boxes.back().text.toStdString();
    frame->grab().save(QStringLiteral("/tmp/iss12-general.png"));
}

// The status line says "Připraven" again once a command, a menu's tip or a wizard has cleared what it said.
TEST_P(MainFrameTest, TheStatusLineComesBackToReadyAfterEveryMessage)
{
    // No nodes are added here, so the frame also has to come up over an empty table.
    CMainFrame* frame = CreateMainFrame();
    ASSERT_NE(frame, nullptr);
    QStatusBar* bar = frame->statusBar();
    EXPECT_EQ(bar->currentMessage(), u"Připraven"_s);
    // The bar takes a message as usual; "Připraven" returns when that message is cleared.
    bar->showMessage(u"Načítám data"_s);
    EXPECT_EQ(bar->currentMessage(), u"Načítám data"_s);
    bar->clearMessage();
    EXPECT_EQ(bar->currentMessage(), u"Připraven"_s);
    QStatusTipEvent tip(u"Tip položky nabídky"_s);
    QApplication::sendEvent(frame, &tip);
    // An empty tip is what Qt sends when the pointer leaves a menu item. It must bring "Připraven"
    // back and not leave an empty bar.
    QStatusTipEvent none{QString()};
    QApplication::sendEvent(frame, &none);
    EXPECT_EQ(bar->currentMessage(), u"Připraven"_s);
}

TEST_P(MainFrameTest, TheTreesRegistersSpeakCzechAndOneNotInTheProgramYetSaysWhichByName)
{
    AddNodes(1);
    CMainFrame* frame = CreateMainFrame();
    CMainTreeView* tree = frame->GetTreeView();
    QTreeWidgetItem* data = FindChild(tree->GetRootItem()->child(0), QStringLiteral("Datová základna uzlu"));
    ASSERT_NE(data, nullptr);
    EXPECT_NE(FindChild(FindChild(data, QStringLiteral("Rizika")), QStringLiteral("Hodnocení rizik")), nullptr);

    // An item whose list is not in the program yet: the message names it as the tree does.
    QTreeWidgetItem* missing = nullptr;
    // Searches depth first, and the lambda calls itself through the std::function it captures by
    // reference. The test of missing in the loop condition ends the search on all levels after the
    // first find.
    const std::function<void(QTreeWidgetItem*)> find = [&](QTreeWidgetItem* item) {
        for (int i = 0; !missing && i < item->childCount(); ++i) {
            QTreeWidgetItem* child = item->child(i);
            const int templateId = CQelMainTreeContent::GetItemTemplate(QelTreeItemData(child));
            // Id 0 means that the item opens no template, so the manager is not asked. A
            // registered template that names a missing class marks a register whose list is not
            // available.
            const CZyrMultiDocTemplate* docTemplate = templateId ? m_manager.FindTemplate(templateId) : nullptr;
            if (docTemplate && !docTemplate->GetMissingClass().isEmpty())
                missing = child;
            else
                find(child);
        }
    };
    find(data);
    // With no such register there is nothing to click, so the test is skipped and does not count
    // as a failure.
    if (!missing)
        GTEST_SKIP() << "every register of the tree is in the program";
    // Every ancestor is opened, because a single collapsed one would leave the item without a
    // rectangle to click on.
    for (QTreeWidgetItem* parent = missing->parent(); parent; parent = parent->parent())
        parent->setExpanded(true);
    tree->scrollToItem(missing);
    // Emptied, so that the single box counted below comes from the double click.
    Messages().m_boxes.clear();
    DoubleClick(tree, missing);
    ASSERT_EQ(Messages().m_boxes.size(), 1u);
    EXPECT_EQ(Messages().m_boxes[0].text, u"Volba \"%1\" zatím není v programu k dispozici."_s.arg(missing->text(0)));
}

// The stored files are offered last in the own node's evidence and open the file manager; another
// node's evidence has none.
TEST_P(MainFrameTest, TheOwnNodesEvidenceEndsWithItsStoredFiles)
{
    AddNodes(1);
    CMainFrame* frame = CreateMainFrame();
    QTreeWidgetItem* root = frame->GetTreeView()->GetRootItem();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->childCount(), 2);
    // Both steps go through FindChild, so a node without the data group gives null and no crash.
    const auto evidence = [](QTreeWidgetItem* node) {
        return FindChild(FindChild(node, QStringLiteral("Datová základna uzlu")), QStringLiteral("Evidence"));
    };
    QTreeWidgetItem* own = evidence(root->child(0));
    ASSERT_NE(own, nullptr);
    QTreeWidgetItem* files = own->child(own->childCount() - 1);
    EXPECT_EQ(files->text(0), "Soubory");
    EXPECT_EQ(QelTreeItemData(files), kItemSoubory);
    EXPECT_EQ(CQelMainTreeContent::GetItemTemplate(kItemSoubory), kTplSpravceSoubList);
    QTreeWidgetItem* other = evidence(root->child(1));
    ASSERT_NE(other, nullptr);
    // Proves that the other node's evidence was filled, so the absence of "Soubory" is not just an
    // empty branch.
    EXPECT_NE(FindChild(other, QStringLiteral("Krizové situace")), nullptr);
    EXPECT_EQ(FindChild(other, QStringLiteral("Soubory")), nullptr);
}

TEST_P(MainFrameTest, AZukaNodeHoldsItsDataDirectlyAndTheTpkvMenuKeepsOnlyItsEvidence)
{
    // Designation 5 makes the own node the ZUKA one, which shows its evidence directly, without
    // the group "Datová základna uzlu".
    AddNodes(5);
    // Edition and user are set before the frame is created, since they decide what its menus
    // contain.
    m_app.m_pEdition = std::make_unique<CQelZyrVersion>(QStringLiteral("TPKV"));
    m_app.m_pUser = std::make_unique<CTestShellUser>(std::initializer_list<int>{1});
    CMainFrame* frame = CreateMainFrame();
    QTreeWidgetItem* own = frame->GetTreeView()->GetRootItem()->child(0);
    EXPECT_EQ(FindChild(own, QStringLiteral("Datová základna uzlu")), nullptr);
    EXPECT_NE(FindChild(own, QStringLiteral("Evidence ústředí ZUKA")), nullptr);
    EXPECT_NE(FindChild(own, QStringLiteral("Dispečer")), nullptr);

    // The whole list is compared, so an additional menu or a different order fails too.
    EXPECT_EQ(TopMenus(frame), (QStringList{"Vyhled&at", "&Možnosti", "&Nástroje", "Nápo&věda"}));
    // "&Evidenci" has to be matched as a whole text, since it is also the start of the two longer
    // entries; QStringList::contains compares whole strings.
    const QStringList search = Popup(frame, QStringLiteral("Vyhled&at"));
    EXPECT_TRUE(search.contains("&Evidenci ZUKA"));
    EXPECT_FALSE(search.contains("&Evidenci"));
    EXPECT_FALSE(search.contains("&Evidenci QMT"));
    EXPECT_EQ(Popup(frame, QStringLiteral("Nápo&věda")),
              (QStringList{"Nápo&věda pro QELZYR\tF1", "Metodika TPKV ZUK&A", "Metodika TPKV &kompletní",
                           "&O aplikaci QELZYR ..."}));
    // The manager keeps the tools, without the users' administration.
    EXPECT_FALSE(Popup(frame, QStringLiteral("&Nástroje")).contains("Správa uživatelů"));
    frame->GetTreeView()->expandAll();
    frame->grab().save(QStringLiteral("/tmp/iss12-tpkv.png"));
}

TEST_P(MainFrameTest, ProcessorsOfANodeAreListedWithTheirBranches)
{
    AddNodes(1);
    CreateProcessorTables(ZyrDb(), IsSqlite());
    // Org 3 and processor 6 belong to node 1 and must not appear under the own node 2.
    ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO Org (nOrg, nUzlu, NazOrg) VALUES "
                                      "(1, 2, 'Krajský úřad'), (2, 2, 'Úřad'), (3, 1, 'Cizí úřad')"));
    // PorZpr gives the order, so processor 5 comes before 4. The caption joins the organisation
    // and NazZpr with a comma, as in "Krajský úřad, Odbor"; an empty NazZpr leaves just "Úřad".
    ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO Zpr (nZpr, nUzlu, nOrg, NazZpr, PorZpr) VALUES "
                                      "(4, 2, 1, 'Odbor', 2), (5, 2, 2, '', 1), (6, 1, 3, '', 1)"));
    // Withdrawn once the tables are there and before the frame reads them; otherwise the tree
    // would list no processors.
    m_processors.reset();
    // The documents' table, empty: a processor's "Dokumenty" read it.
    CRsKp documentTable(&ZyrDb());
    // The table is created from the recordset's own fields, so it keeps matching the class when
    // fields change.
    documentTable.InitializeWithoutLookups();
    ZyrDb().ExecuteSQL(
        CreateTableStatement(documentTable, IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql));
    // The empty edition expands the planning branch and gives a processor five branches; TPKV
    // leaves it collapsed with "Zpracovatel" alone.
    for (const QString& edition : {QString(), QStringLiteral("TPKV")}) {
        m_app.m_pEdition = std::make_unique<CQelZyrVersion>(edition);
        CMainFrame* frame = CreateMainFrame();
        QTreeWidgetItem* planning =
            FindChild(frame->GetTreeView()->GetRootItem()->child(0), QStringLiteral("Krizové plánování"));
        ASSERT_NE(planning, nullptr);
        ASSERT_EQ(planning->childCount(), 2);
        EXPECT_EQ(planning->child(0)->text(0), "Úřad");
        EXPECT_EQ(planning->child(1)->text(0), "Krajský úřad, Odbor");
        EXPECT_EQ(QelTreeItemKind(planning->child(1)), kTreeProcessor);
        EXPECT_EQ(QelTreeItemData(planning->child(1)), 4);
        EXPECT_EQ(planning->isExpanded(), edition.isEmpty());
        QStringList branches;
        for (int i = 0; i < planning->child(1)->childCount(); ++i)
            branches << planning->child(1)->child(i)->text(0);
        if (edition.isEmpty())
            EXPECT_EQ(branches,
                      (QStringList{"Zpracovatel", "Ohrožení", "Opatření", "Proveditelnost opatření", "Dokumenty"}));
        else
            EXPECT_EQ(branches, QStringList{"Zpracovatel"});
        // Deleted before the next round, which replaces the edition and creates another frame.
        delete frame;
    }
}

TEST_P(MainFrameTest, AProcessorsDocumentsAreListedUnderTheirFoldersWithNameVersionStateDatesAndFileMark)
{
    AddNodes(1);
    CreateProcessorTables(ZyrDb(), IsSqlite());
    ZyrDb().ExecuteSQL(
        QStringLiteral("INSERT INTO Org (nOrg, nUzlu, NazOrg) VALUES (1, 2, 'Krajský úřad'), (2, 2, 'Úřad')"));
    ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO Zpr (nZpr, nUzlu, nOrg, NazZpr, PorZpr) VALUES "
                                      "(4, 2, 1, 'Odbor', 1), (5, 2, 2, '', 2)"));
    m_processors.reset();
    CRsKp documentTable(&ZyrDb());
    documentTable.InitializeWithoutLookups();
    ZyrDb().ExecuteSQL(
        CreateTableStatement(documentTable, IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql));
    // Document 13 belongs to processor 5 and must not show up under processor 4. State 7 has no
    // name and leaves empty brackets. The apostrophe in the folder's name would break a statement
    // that took the name in without quoting it.
    ZyrDb().ExecuteSQL(QStringLiteral(
        "INSERT INTO Kp (nKp, nZpr, nUzlu, NazKp, IdeVerKp, KodStavuKp, DatPlatOd, DatAkt, nSoub, SlozkaUziv) VALUES "
        "(10, 4, 2, 'Plán B', '1.0', 1, '2024-03-01 00:00:00', NULL, 7, NULL), "
        "(11, 4, 2, 'Plán A', '2.0', 0, NULL, '2025-01-31 00:00:00', NULL, 'Archiv O''Neill'), "
        "(12, 4, 2, 'Plán A', '1.0', 7, NULL, NULL, NULL, NULL), "
        "(13, 5, 2, 'Cizí', '1.0', 0, NULL, NULL, NULL, NULL)"));
    m_app.m_pEdition = std::make_unique<CQelZyrVersion>(QString());
    CMainFrame* frame = CreateMainFrame();
    QTreeWidgetItem* planning =
        FindChild(frame->GetTreeView()->GetRootItem()->child(0), QStringLiteral("Krizové plánování"));
    ASSERT_NE(planning, nullptr);
    QTreeWidgetItem* documents = FindChild(FindChild(planning, QStringLiteral("Krajský úřad, Odbor")), u"Dokumenty"_s);
    ASSERT_NE(documents, nullptr);
    QStringList items;
    // Writes one line for each item with its kind and data in brackets, and two more spaces for
    // each level, so that a single comparison covers order, nesting and identity.
    const std::function<void(QTreeWidgetItem*, const QString&)> collect = [&](QTreeWidgetItem* parent,
                                                                              const QString& indent) {
        for (int i = 0; i < parent->childCount(); ++i) {
            QTreeWidgetItem* child = parent->child(i);
            items << u"%1%2 [%3:%4]"_s.arg(indent, child->text(0))
                         .arg(QelTreeItemKind(child))
                         .arg(QelTreeItemData(child));
            collect(child, indent + u"  "_s);
        }
    };
    collect(documents, QString());
    // The documents without a folder come first, by name, and the folder follows. A folder has no
    // record of its own, so its data is 0, while the documents carry nKp: 12, 10 and 11.
    EXPECT_EQ(items,
              (QStringList{u"Plán A, Ver. 1.0 () [2:12]"_s, u"Plán B, Ver. 1.0 (Platná, od: 1.3.2024), *.pdf [2:10]"_s,
                           u"Archiv O'Neill [4:0]"_s, u"  Plán A, Ver. 2.0 (Rozpracovaná, akt: 31.1.2025) [2:11]"_s}));
    delete frame;
}

// The connection lost while a node's processors are read: inside the open, its message alone; after ten of them,
// one message that the tree is not whole. Either way the tree keeps what it read and reads no further, the log has
// the failure once.
TEST_P(MainFrameTest, ABranchThatFailsToReadGivesOneMessageAndTheTreeAsFarAsRead)
{
    AddNodes(1);
    CreateProcessorTables(ZyrDb(), IsSqlite());
    ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO Org (nOrg, nUzlu, NazOrg) VALUES (1, 2, 'Úřad')"));
    // Twelve processors, two more than the first ten rows, so that a second fetch is needed.
    for (int i = 1; i <= 12; ++i)
        ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO Zpr (nZpr, nUzlu, nOrg, NazZpr, PorZpr) VALUES (%1, 2, 1, "
                                          "'Odbor %1', %1)")
                               .arg(i));
    m_processors.reset();
    CRsKp documentTable(&ZyrDb());
    documentTable.InitializeWithoutLookups();
    ZyrDb().ExecuteSQL(
        CreateTableStatement(documentTable, IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql));
    m_app.m_pEdition = std::make_unique<CQelZyrVersion>(QString());
    // fetch says which reading of the rows fails, processors how many items the tree must still
    // have.
    struct Case
    {
        const char* title;
        int fetch;
        QString message;
        int processors;
    };
    // A failure of fetch 1 falls inside the open and leaves no processor. A failure of fetch 2
    // comes when the first ten are already in the tree, and they stay.
    const Case cases[] = {
        {"the first rows, read by the open", 1, u"Chyba otevření Zpr: "_s, 0},
        {"the rows after the first ten", 2, u"Strom se nepodařilo načíst celý: "_s, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Messages().m_boxes.clear();
        // The log keeps growing over the cases, so only the lines after this point are counted.
        const qsizetype logged = LogLines().size();
        // In place before the frame is created, because the tree is read during the creation. It
        // lasts to the end of the round and is aimed at the statement that contains "NazZpr FROM".
        const CDbFaultInjection fault(CDbFaultInjection::SFetch{.containing = u"NazZpr FROM"_s, .nth = c.fetch},
                                      u"08S01"_s);
        CMainFrame* frame = CreateMainFrame();
        // Without this a changed statement that the fault no longer matches would leave the cause
        // of the failures below unclear.
        EXPECT_TRUE(fault.HasFired());
        ASSERT_EQ(Messages().m_boxes.size(), 1u);
        const QString shown = Messages().m_boxes.front().text;
        EXPECT_TRUE(shown.startsWith(c.message)) << shown.toStdString();
        // 08S01 is the standard SQL state of a broken connection; the user's message has to carry
        // it.
        EXPECT_TRUE(shown.contains(u"(08S01)"_s)) << shown.toStdString();
        EXPECT_EQ(LogLines().mid(logged).filter(u"Vložená chyba"_s).size(), 1) << LogLines().join(u'\n').toStdString();
        QTreeWidgetItem* root = frame->GetTreeView()->GetRootItem();
        ASSERT_EQ(root->childCount(), 1) << "the other node comes after the failure";
        QTreeWidgetItem* planning = FindChild(root->child(0), QStringLiteral("Krizové plánování"));
        ASSERT_NE(planning, nullptr);
        EXPECT_EQ(planning->childCount(), c.processors);
        // With no processors the index would be -1, so the last one is looked at only when there
        // is one.
        if (c.processors > 0) {
            EXPECT_EQ(planning->child(c.processors - 1)->text(0), u"Úřad, Odbor 10"_s);
        }
        // A later branch of the same node is missing as well, which shows that reading stopped at
        // once and did not go on to the next branch.
        EXPECT_EQ(FindChild(root->child(0), QStringLiteral("Řešení krizových situací")), nullptr);
        delete frame;
    }
}

TEST_P(MainFrameTest, TheMenuFollowsTheUsersRightsAndTheEdition)
{
    AddNodes(0);
    // One row gives an edition and the user's rights, then which parts of the menu must be there.
    struct Case
    {
        QString edition;
        std::vector<int> rights; // empty with hasUser false: no user check
        bool hasUser;
        bool tools;
        bool userAdmin;
        bool railway;
    };
    // Without a user the tools are offered, but the users' administration only in the ADMIN
    // edition. With a user, right 0 brings both, right 1 the tools alone, and rights 2 and 3
    // neither. The railway entry depends on the edition and is missing in PKLT.
    const std::vector<Case> cases = {
        {"", {}, false, true, false, true},     {"ADMIN", {}, false, true, true, true},
        {"", {0}, true, true, true, true},      {"", {1}, true, true, false, true},
        {"", {2, 3}, true, false, false, true}, {"PKLT", {1}, true, true, false, false},
    };
    for (const Case& c : cases) {
        m_app.m_pEdition = std::make_unique<CQelZyrVersion>(c.edition);
        // Cleared in every round, since a user left from the round before would bring the rights
        // check into a case without one.
        m_app.m_pUser.reset();
        if (c.hasUser) {
            m_app.m_pUser = std::make_unique<CTestShellUser>();
            for (int code : c.rights)
                m_app.m_pUser->AddRight(code, -1);
        }
        CMainFrame* frame = CreateMainFrame();
        EXPECT_EQ(TopMenus(frame).contains("&Nástroje"), c.tools) << c.edition.toStdString() << c.rights.size();
        // In the case with rights 2 and 3 the whole menu is absent, so Popup gives an empty list
        // and this holds as well.
        EXPECT_EQ(Popup(frame, QStringLiteral("&Nástroje")).contains("Správa uživatelů"), c.userAdmin)
            << c.edition.toStdString();
        EXPECT_EQ(Popup(frame, QStringLiteral("Vyhled&at")).contains("Ž&eleznice"), c.railway)
            << c.edition.toStdString();
        delete frame;
    }
}

namespace {

// A frame whose refresh handler lets a second tick in, as a message box would.
class CNestingFrame : public CZyrFrameWnd
{
public:
    explicit CNestingFrame(CMainFrame* main) : m_pMain(main) {}
    bool OnCommand(int nId, qintptr argument) override
    {
        // Only the periodic command is counted; everything else goes on to the base class.
        if (nId != kCmdPeriodic)
            return CZyrFrameWnd::OnCommand(nId, argument);
        ++m_nRefreshes;
        EXPECT_TRUE(m_pMain->IsInRefreshBroadcast());
        // The nested broadcast has to return without reaching any frame. If it did reach them,
        // this handler would call itself without end, and the counts would not stay at 1.
        m_pMain->BroadcastRefresh();
        return true;
    }
    CMainFrame* m_pMain;
    int m_nRefreshes = 0;
};

} // namespace

TEST_P(MainFrameTest, TheRefreshReachesEveryFrameOnceAndTheReloadRebuildsTheTree)
{
    AddNodes(0);
    CMainFrame* frame = CreateMainFrame();
    EXPECT_TRUE(frame->IsRefreshTimerRunning());
    auto* first = new CNestingFrame(frame);
    auto* second = new CNestingFrame(frame);
    // Called directly, so the test does not wait for the timer, whose running is checked above.
    frame->BroadcastRefresh();
    EXPECT_EQ(first->m_nRefreshes, 1);
    EXPECT_EQ(second->m_nRefreshes, 1);
    // The flag has to drop after the broadcast, or every later tick would be turned away as
    // nested.
    EXPECT_FALSE(frame->IsInRefreshBroadcast());

    // The creation may have loaded the caches already, so the count is compared with its value
    // before the command.
    const int loads = m_app.m_pContext->m_nCacheLoads;
    ZyrSendCommand(frame, kCmdReload);
    EXPECT_EQ(m_app.m_pContext->m_nReinits, 1);
    EXPECT_EQ(m_app.m_pContext->m_nCacheLoads, loads + 1);
    // The item is fetched again from the root after each command, since a rebuild may have
    // replaced the items and left older pointers invalid.
    EXPECT_EQ(frame->GetTreeView()->GetRootItem()->child(0)->text(0), "Hasiči Jihlava");

    // Changed behind the program's back: the new name can appear only if the refresh reads the
    // table again.
    Db().ExecuteSQL(QStringLiteral("UPDATE Uzle SET NazUzlu = 'HZS Jihlava' WHERE nUzlu = 2"));
    ZyrSendCommand(frame, kCmdRefresh);
    EXPECT_EQ(frame->GetTreeView()->GetRootItem()->child(0)->text(0), "HZS Jihlava");
}

TEST_P(MainFrameTest, StartedWithTheGsmFlagTheMessageOverviewOpensAfterTheTree)
{
    AddNodes(0);
    // Set before the frame is created, because the overviews open as part of that.
    m_app.m_bGsm = true;
    CreateMainFrame();
    QStringList boxes;
    // Keeps the part before the first colon, such as "Chyba otevření ZpravyOde"; the rest is the
    // database's own text and would differ between databases.
    for (const CScriptedMessages::Box& box : Messages().m_boxes)
        boxes << box.text.section(u':', 0, 0);
    // The test database has no message tables: each overview tells so as it opens, in the order they open.
    EXPECT_EQ(boxes, (QStringList{"Chyba otevření ZpravyOde", "Chyba otevření ZpravyPri", "Chyba otevření ZyrEvent"}));
}

TEST_P(MainFrameTest, TheChapterRelabelRereadsEveryItemOfThatChapterOnly)
{
    AddNodes(0);
    CRsKpObj table(&ZyrDb());
    table.InitializeWithoutLookups();
    ZyrDb().ExecuteSQL(CreateTableStatement(table, IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql));
    // Chapter 77 has a description document and its label gets " ..." after the name; chapter 78
    // has NULL there and shows the bare name.
    ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO KpObj (nKpObj, nKpObjVys, NazKpObj, nDocPopKpOb) VALUES "
                                      "(77, NULL, 'Působnost odboru', 5), (78, NULL, 'Úkoly odboru', NULL)"));
    CMainFrame* frame = CreateMainFrame();
    QTreeWidgetItem* node = frame->GetTreeView()->GetRootItem()->child(0);
    // The same chapter twice, its neighbour, and a processor whose key happens to match the data.
    QTreeWidgetItem* top = QelAddTreeItem(node, QStringLiteral("Stará"), kTreeChapter, 25077);
    QTreeWidgetItem* again = QelAddTreeItem(top, QStringLiteral("Stará"), kTreeChapterItem, 25077);
    QTreeWidgetItem* other = QelAddTreeItem(top, QStringLiteral("Jiná"), kTreeChapterItem, 25078);
    // The same number on an item of another kind: the relabel has to look at the kind as well as
    // the data.
    QTreeWidgetItem* processor = QelAddTreeItem(node, QStringLiteral("Úřad"), kTreeProcessor, 25077);

    // The command takes the chapter's own key, 77, and not the 25077 of the items. Both items of
    // that chapter change, although one lies below the other.
    ZyrSendCommand(frame, kCmdRefreshChapterLabel, 77);
    EXPECT_EQ(top->text(0), "Působnost odboru ...");
    EXPECT_EQ(again->text(0), "Působnost odboru ...");
    EXPECT_EQ(other->text(0), "Jiná");
    EXPECT_EQ(processor->text(0), "Úřad");

    ZyrSendCommand(frame, kCmdRefreshChapterLabel, 78);
    EXPECT_EQ(other->text(0), "Úkoly odboru");
    // A chapter deleted meanwhile keeps the label it had.
    ZyrDb().ExecuteSQL(QStringLiteral("DELETE FROM KpObj WHERE nKpObj = 77"));
    // No row is found now, so the old label has to stay and must not turn empty.
    ZyrSendCommand(frame, kCmdRefreshChapterLabel, 77);
    EXPECT_EQ(top->text(0), "Působnost odboru ...");
}

// The tests take the database as their parameter and run only through this line, once for each
// database it supplies.
ZYR_INSTANTIATE_DATABASE_TESTS(MainFrameTest);

} // namespace ZYR_UNITY_ID
} // namespace
