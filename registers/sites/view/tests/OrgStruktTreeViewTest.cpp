/*
 * Checks the tree of one organisation's units: when a missing root is created, how the labels are
 * composed and how a typed name becomes a stored unit. Open sets the node and organisation, shows
 * the tree in a real frame and returns null if the view refuses. The current user and the product
 * edition are shared state that the tests change between calls of Open, and each call builds a
 * fresh tree under the settings then in force.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/testkit/TreeItems.h"
#include "product/core/QelZyrUser.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/structure/OrgStruktTree.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The client authority's edition, whose labels leave out the units' codes.
class CTpkvVersion : public CTestProductVersion
{
public:
    bool IsTpkvEdition() const override { return true; }
};

// No units are seeded here, because the first test needs an organisation whose tree is still
// empty. Tests that need units insert their own.
class OrgStruktTreeViewTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Db().ExecuteSQL(
            u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (10, 'G-ORG-10', %1, 'Alfa')"_s.arg(m_nOwnNode));
        Db().ExecuteSQL(u"INSERT INTO Pracov (nPracov, gPracov, nUzlu, NazPracov) VALUES (5, 'G-PR-5', %1, "
                        "'Kancelář')"_s.arg(m_nOwnNode));
    }
    void TearDown() override
    {
        // A test may have installed a user that is a local of its body and is gone by now, so the
        // pointer is dropped before the base teardown runs.
        ZyrSetUser(nullptr);
        EntityBaseTest::TearDown();
    }
    // The tree of the organisation as its template opens it from the node.
    COrgStruktTree* Open(long organisation, long node)
    {
        // The node and organisation have to be in the parameters before the document and view are
        // created, since neither is passed to them directly.
        Param().SetCurNode(node);
        Param().SetCurOrg(organisation);
        // Each call starts with no messages, so a test can tell which open produced them.
        m_boxes.m_texts.clear();
        auto* tree = new COrgStruktTree;
        // The fixture keeps the frames, so a tree from an earlier call stays alive while a later
        // one is opened.
        auto& frame = m_frames.emplace_back(std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kFrame));
        CZyrDocument* document =
            frame->AdoptDocument(std::make_unique<CZyrDocument>(CZyrParamCreate(), kTplOrgStruktTree));
        const bool opened = document->OpenTreeView(tree, frame.get(), std::make_unique<CRsOrgStrukt>());
        frame->resize(frame->sizeHint());
        frame->show();
        QApplication::processEvents();
        // With the variable set, the shown frame is saved as a picture named after the template.
        // The name is the same on each call, so a later open overwrites the earlier picture.
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            frame->grab().save(folder + u"/%1.png"_s.arg(kTplOrgStruktTree));
        return opened ? tree : nullptr;
    }
    static QStringList Items(COrgStruktTree* tree) { return TreeItemTexts(tree); }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on
    // with the old selection and its later checks may fail too.
    static void Select(COrgStruktTree* tree, long key) { ASSERT_TRUE(SelectTreeKey(tree, key)) << key; }
};

TEST_P(OrgStruktTreeViewTest, AnOrganisationWithoutUnitsGetsItsRootOnlyWhenTheUserMayAdd)
{
    CQelZyrUser reader;
    reader.SetNameAndPassword(u"ctenar"_s, QString());
    reader.AddRight(CZyrUser::kRead, -1);
    // Each case lacks one condition: the first has the wrong node without a user set, the second
    // the right node with a user who can only read.
    const struct
    {
        const char* who;
        long node;
        CZyrUser* user;
    } refused[] = {{"another node", m_nOtherNode, nullptr}, {"a reader", m_nOwnNode, &reader}};
    for (const auto& r : refused) {
        ZyrSetUser(r.user);
        EXPECT_EQ(Open(10, r.node), nullptr) << r.who;
        EXPECT_EQ(m_boxes.m_texts, QStringList{u"Struktura organizace je prázdná !\n\nNový záznam není povolen !"_s})
            << r.who;
        // A refused open must leave the table empty, not just hide the tree.
        EXPECT_EQ(Rows(u"SELECT nOrgStrukt FROM OrgStrukt"_s), QStringList{}) << r.who;
    }
    ZyrSetUser(nullptr);

    COrgStruktTree* tree = Open(10, m_nOwnNode);
    ASSERT_NE(tree, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(m_boxes.m_texts, QStringList{});
    // The root is written by the opening itself. It has no parent and carries the organisation
    // from the parameters.
    EXPECT_EQ(Rows(u"SELECT NazOrgStrukt, nOrg FROM OrgStrukt WHERE nOrgStruktVys IS NULL"_s),
              QStringList{u"Struktura organizace|10"_s});
    EXPECT_EQ(Items(tree), QStringList{u"Struktura organizace#3"_s});

    // Once the root exists, a reader sees it too.
    ZyrSetUser(&reader);
    COrgStruktTree* read = Open(10, m_nOwnNode);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Items(read), QStringList{u"Struktura organizace#3"_s});
    EXPECT_FALSE(read->IsCommandEnabled(kCmdNew));
}

TEST_P(OrgStruktTreeViewTest, UnitsAreLabelledWithCodeWorkplaceStaffAndBranchAndATypedNameAddsAUnit)
{
    Db().ExecuteSQL(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt, WbsOrgStrukt) "
                    "VALUES (1, 'G-OS-1', %1, 10, 'Struktura organizace', 'G-OS-1')"_s.arg(m_nOwnNode));
    // The rows vary what a label can contain. Unit 2 has code, workplace, staff and branch flag,
    // unit 3 has zero staff and the flag N, unit 4 has NULL in both, and unit 5 has staff but no
    // code.
    Db().ExecuteSQL(
        u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, nOrgStruktVys, PorOrgStrukt, IdeOrgStrukt, "
        "NazOrgStrukt, nPracov, PocetPrac, JePobocka, WbsOrgStrukt) VALUES "
        "(2, 'G-OS-2', %1, 10, 1, 1, '030', 'Sklad', 5, 3, 'A', 'G-OS-1.00001'), "
        "(3, 'G-OS-3', %1, 10, 1, 2, NULL, 'Sekretariát', NULL, 0, 'N', 'G-OS-1.00002'), "
        "(4, 'G-OS-4', %1, 10, 3, 1, '7', 'Podatelna', NULL, NULL, NULL, 'G-OS-1.00002.00001'), "
        "(5, 'G-OS-5', %1, 10, 4, 1, NULL, 'Archiv', NULL, 1, NULL, 'G-OS-1.00002.00001.00001')"_s.arg(m_nOwnNode));
    COrgStruktTree* tree = Open(10, m_nOwnNode);
    ASSERT_NE(tree, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    // Parts without a value vanish together with their caption. Staff of 0 and NULL are both left
    // out, and so are the flags N and NULL. The helper indents by two spaces a level and also
    // lists units under collapsed items.
    EXPECT_EQ(Items(tree),
              (QStringList{u"Struktura organizace#3"_s,
                           u"  030 Sklad, pracoviště: Kancelář, počet pracovníků: 3 (pobočka)#8"_s,
                           u"  Sekretariát#8"_s, u"    7 Podatelna#8"_s, u"      Archiv, počet pracovníků: 1#8"_s}));
    // Two levels open: the root and the units right below it.
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_TRUE(root->isExpanded());
    EXPECT_TRUE(root->child(1)->isExpanded());
    // Unit 4 has a child of its own, so it could be expanded but must not be.
    EXPECT_FALSE(root->child(1)->child(0)->isExpanded());

    // The root never opens in the form.
    Select(tree, 1);
    EXPECT_FALSE(tree->IsCommandEnabled(kCmdDetail));

    // The root is still selected, so the new unit is created below it and its name is typed
    // straight into the tree.
    ASSERT_TRUE(ZyrSendCommand(tree, kCmdNew));
    ASSERT_NE(tree->GetLabelEditor(), nullptr);
    tree->GetLabelEditor()->setText(u"Odbor 1"_s);
    // Return is sent directly to the editor to finish the entry, which makes the test independent
    // of keyboard focus.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(tree->GetLabelEditor(), &press);
    // The seeded keys end at 5, so the condition finds just the added unit, with parent 1 and
    // organisation 10.
    EXPECT_EQ(Rows(u"SELECT nOrgStruktVys, nOrg, NazOrgStrukt FROM OrgStrukt WHERE nOrgStrukt > 5"_s),
              QStringList{u"1|10|Odbor 1"_s})
        << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_TRUE(Items(tree).contains(u"  Odbor 1#8"_s)) << Items(tree).join(u'|').toStdString();
    Select(tree, 2);
    EXPECT_TRUE(tree->IsCommandEnabled(kCmdDetail));

    // The edition is replaced before the tree is opened again, so the new labels are composed
    // under it. Unit 2 then loses its code 030 and keeps the other parts.
    m_shell.m_pEdition = std::make_unique<CTpkvVersion>();
    COrgStruktTree* tpkv = Open(10, m_nOwnNode);
    ASSERT_NE(tpkv, nullptr);
    EXPECT_EQ(tpkv->topLevelItem(0)->child(0)->text(0),
              u"Sklad, pracoviště: Kancelář, počet pracovníků: 3 (pobočka)"_s);
}

ZYR_INSTANTIATE_DATABASE_TESTS(OrgStruktTreeViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
