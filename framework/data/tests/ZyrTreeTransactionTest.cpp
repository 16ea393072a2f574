/*
 * Checks the transactions that delete, swap and move rows of an ordered tree, on the databases the
 * suite is instantiated for. Two small recordsets describe a chapter table and a table that refers
 * to it, and the fixture fills the first with one fixed tree of eight rows through the recordset's
 * own save path. A test runs a transaction by its Execute and reads the tables back with plain
 * SQL, so the result is judged by what was stored. The delete and move tests rebuild the tree
 * before each case, because their keys, orders and expected trees assume that start.
 */
#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/data/transaction/ZyrTransactionDelTree.h"
#include "framework/data/transaction/ZyrTransactionOrdDownUp.h"
#include "framework/data/transaction/ZyrTransactionOrdLeftRight.h"

namespace {
namespace ZYR_UNITY_ID {

// References from another table to chapters, deleted with a chapter only on request.
class CRsOdkazy : public CZyrDynCreate<CRsOdkazy>
{
public:
    explicit CRsOdkazy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("Odkazy"));
        AddKeyColumn(QStringLiteral("nOdkazy"), &m_nOdkazy);
        AddColumn(QStringLiteral("nKapitoly"), &m_nKapitoly);
    }
    long m_nOdkazy = 0;
    long m_nKapitoly = 0;
};

// The chapters of a document: a tree with order and outline numbers.
class CRsKapitoly : public CZyrDynCreate<CRsKapitoly>
{
public:
    // The parent, order and outline members are registered twice under the same column names: once
    // for their role in the tree and once as ordinary columns. SetGenerateKey leaves the numbering
    // to the save, which Add relies on when it compares the key it got.
    explicit CRsKapitoly(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("Kapitoly"));
        SetParentColumn(&m_nKapitolyVys, QStringLiteral("nKapitolyVys"));
        SetOrderColumn(&m_nPorKapitoly, QStringLiteral("PorKapitoly"));
        SetWbsColumn(&m_strWbsKapitoly, QStringLiteral("WbsKapitoly"));
        SetGenerateKey();
        AddKeyColumn(QStringLiteral("nKapitoly"), &m_nKapitoly);
        AddGuidColumn(QStringLiteral("gKapitoly"), &m_gKapitoly, 36);
        AddColumn(QStringLiteral("NazKapitoly"), &m_strNazKapitoly, 50);
        AddColumn(QStringLiteral("nKapitolyVys"), &m_nKapitolyVys);
        AddColumn(QStringLiteral("PorKapitoly"), &m_nPorKapitoly);
        AddColumn(QStringLiteral("WbsKapitoly"), &m_strWbsKapitoly);
    }
    // The base preparation comes first; the referring rows then join as a child recordset if
    // dependants are to be deleted too. Without that child the foreign key made in SetUp stands
    // against deleting a chapter that Odkazy refers to.
    void InitForDelete() override
    {
        CZyrRecordset::InitForDelete();
        if (IsDeleteDependants())
            AddChild(QStringLiteral("nKapitoly"), QStringLiteral("Kapitoly_nKapitoly_Mf"),
                     std::make_unique<CRsOdkazy>(GetDatabase()));
    }
    // The question put to the user begins with this text, its line break included, and ends with
    // GetDeleteQuestion on a line of its own.
    QString GetDeleteErrorText() const override { return QStringLiteral("Na kapitolu se odkazuje:\n"); }
    QString GetDeleteQuestion() const override { return QStringLiteral("Vymazat i odkazy?"); }

    long m_nKapitoly = 0;
    QString m_gKapitoly;
    QString m_strNazKapitoly;
    // Key of the parent chapter, stored as NULL for a top-level row; the case tables below write 0
    // for that.
    long m_nKapitolyVys = 0;
    // Place among the siblings, counted from 1 without gaps.
    long m_nPorKapitoly = 0;
    // Begins with the parent's outline, so moving a row changes the outlines of its whole subtree
    // too.
    QString m_strWbsKapitoly;
};

// The transactions are given the recordset's class, not an open recordset.
const CZyrRecordsetClass* Chapters()
{
    return ZyrRecordsetClassOf<CRsKapitoly>();
}

// 1 A             8 B
//   2 A1    3 A2    7 A3
//   4 A1a  5 A1b
//   6 A1a-i
class ZyrTreeTransactionTest : public ZyrDataTest
{
protected:
    void SetUp() override
    {
        ZyrDataTest::SetUp();
        // A skip or a failed assertion in the base SetUp returns from that function alone, so its
        // outcome is asked for here before any table is created.
        if (IsSkipped() || HasFatalFailure())
            return;
        CreateTable(CRsKapitoly(&ZyrDb()));
        // Kapitoly has to exist before this table can refer to it. The one arg call fills both
        // places of %1, so the key and the reference get the same type.
        Exec(QStringLiteral("CREATE TABLE Odkazy (nOdkazy %1 NOT NULL PRIMARY KEY, nKapitoly %1 REFERENCES Kapitoly "
                            "(nKapitoly))")
                 .arg(Type("int")));
        Reset();
    }
    // The tree of the picture above, built through the save path.
    void Reset()
    {
        // References go first, then the links between chapters, so that no row refers to another
        // when the chapters are deleted, whatever order the database takes them in.
        Exec(QStringLiteral("DELETE FROM Odkazy"));
        Exec(QStringLiteral("UPDATE Kapitoly SET nKapitolyVys = NULL"));
        Exec(QStringLiteral("DELETE FROM Kapitoly"));
        // A row's position in this list has to be its key, and a parent has to come before its
        // children. Siblings are listed in their order, since a save places a new row after the
        // ones already there: A1, A2 and A3 get 1, 2 and 3.
        for (const auto& [key, parent, name] : std::vector<std::tuple<long, long, const char*>>{{1, 0, "A"},
                                                                                                {2, 1, "A1"},
                                                                                                {3, 1, "A2"},
                                                                                                {4, 2, "A1a"},
                                                                                                {5, 2, "A1b"},
                                                                                                {6, 4, "A1a-i"},
                                                                                                {7, 1, "A3"},
                                                                                                {8, 0, "B"}})
            Add(key, parent, name);
    }
    void Add(long key, long parent, const char* name)
    {
        CRsKapitoly rs(&ZyrDb());
        rs.InitializeWithoutLookups();
        ASSERT_TRUE(rs.OpenEmpty());
        rs.AddNew();
        rs.m_nKapitolyVys = parent ? parent : kPseudoNullLong;
        rs.m_strNazKapitoly = QString::fromUtf8(name);
        // A failed ASSERT leaves Add but not Reset, which goes on with the next row.
        ASSERT_TRUE(rs.Update());
        // The save makes the key itself, so this also checks that numbering starts at 1 again once
        // Reset has emptied the table.
        ASSERT_EQ(rs.m_nKapitoly, key);
        // The top-level rows are ordered by the test.
        if (!parent)
            Exec(QStringLiteral("UPDATE Kapitoly SET PorKapitoly = %1 WHERE nKapitoly = %2")
                     .arg(key == 1 ? 1 : 2)
                     .arg(key));
    }
    // Name, parent name and order of every chapter, in key order.
    QStringList Tree()
    {
        // The outer join keeps the top-level rows, whose parent reads as <NULL>: key 1 gives
        // "A|<NULL>|1" and key 4 gives "A1a|A1|1".
        return Rows(QStringLiteral("SELECT k.NazKapitoly, p.NazKapitoly, k.PorKapitoly FROM Kapitoly k LEFT OUTER "
                                   "JOIN Kapitoly p ON k.nKapitolyVys = p.nKapitoly ORDER BY k.nKapitoly"));
    }
    QString Outline(long key)
    {
        const QStringList rows = Rows(QStringLiteral("SELECT WbsKapitoly FROM Kapitoly WHERE nKapitoly = %1").arg(key));
        return rows.isEmpty() ? QString() : rows[0];
    }
    // Every outline is its parent's, "." and its order in five digits.
    void ExpectOutlinesFollowTheTree()
    {
        // The inner join leaves out top-level rows, which have no parent outline to compare with.
        // A child with order 2 must have its parent's outline followed by ".00002".
        for (const QString& row : Rows(QStringLiteral("SELECT k.WbsKapitoly, p.WbsKapitoly, k.PorKapitoly FROM "
                                                      "Kapitoly k JOIN Kapitoly p ON k.nKapitolyVys = p.nKapitoly"))) {
            const QStringList parts = row.split(QLatin1Char('|'));
            EXPECT_EQ(parts[0], parts[1] + QLatin1Char('.') + parts[2].rightJustified(5, QLatin1Char('0')));
        }
    }
};

TEST_P(ZyrTreeTransactionTest, DeletingRowsRemovesTheirSubtreeAndClosesTheGapAmongTheSiblings)
{
    struct Case
    {
        const char* title;
        long root;
        QStringList tree;
        // The keys in the order in which the command reports them to its callback.
        std::vector<long> closed;
    };
    // Deleting A2 moves A3 from order 3 to 2. For the subtree of A1 the keys come as 6, 5, 4, 2,
    // so a child is reported before its parent.
    const std::vector<Case> cases = {
        {"a leaf with later siblings",
         3,
         {"A|<NULL>|1", "A1|A|1", "A1a|A1|1", "A1b|A1|2", "A1a-i|A1a|1", "A3|A|2", "B|<NULL>|2"},
         {3}},
        {"a top-level row",
         8,
         {"A|<NULL>|1", "A1|A|1", "A2|A|2", "A1a|A1|1", "A1b|A1|2", "A1a-i|A1a|1", "A3|A|3"},
         {8}},
        {"a subtree of three levels", 2, {"A|<NULL>|1", "A2|A|1", "A3|A|2", "B|<NULL>|2"}, {6, 5, 4, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Reset();
        std::vector<long> closed;
        CZyrTransactionDelTree command(Chapters(), c.root, [&](long key) { closed.push_back(key); });
        EXPECT_TRUE(command.Execute()) << command.GetErrorText().toStdString();
        EXPECT_EQ(Tree(), c.tree);
        EXPECT_EQ(closed, c.closed);
        // Nothing refers to these rows, so the command has no reason to ask or to tell the user
        // something.
        EXPECT_TRUE(App().m_messages.m_messages.empty());
        EXPECT_TRUE(App().m_messages.m_questions.isEmpty());
        ExpectOutlinesFollowTheTree();
    }
}

TEST_P(ZyrTreeTransactionTest, ARowThatOthersReferToIsDeletedWithItsDependantsOnlyWhenTheUserAgrees)
{
    // The reference is to chapter 4, a child of the row that is deleted, so the question has to
    // come from inside the subtree.
    Exec(QStringLiteral("INSERT INTO Odkazy VALUES (1, 4)"));
    const QStringList tree = Tree();
    App().m_messages.m_answers = {false};
    // The empty function means that nobody is told of deleted rows. Its type is spelled out to
    // pick this constructor and not the one that takes an enclosing transaction.
    CZyrTransactionDelTree refused(Chapters(), 2, std::function<void(long)>());
    EXPECT_FALSE(refused.Execute());
    ASSERT_EQ(App().m_messages.m_questions.size(), 1);
    EXPECT_TRUE(App().m_messages.m_questions[0].startsWith(QStringLiteral("Na kapitolu se odkazuje:\n")));
    EXPECT_TRUE(App().m_messages.m_questions[0].endsWith(QStringLiteral("\nVymazat i odkazy?")));
    EXPECT_TRUE(App().m_messages.m_messages.empty()); // No: nothing to show
    // The refusal has to leave the whole subtree in place, rows that nothing refers to included.
    EXPECT_EQ(Tree(), tree);

    App().m_messages.m_answers = {true};
    CZyrTransactionDelTree agreed(Chapters(), 2, std::function<void(long)>());
    EXPECT_TRUE(agreed.Execute());
    EXPECT_EQ(Tree(), QStringList({"A|<NULL>|1", "A2|A|1", "A3|A|2", "B|<NULL>|2"}));
    EXPECT_TRUE(Rows(QStringLiteral("SELECT nOdkazy FROM Odkazy")).isEmpty());
    // Questions pile up over the test: one from the refusal, one from the agreement, and still two
    // after the nested command below.
    EXPECT_EQ(App().m_messages.m_questions.size(), 2);

    // A nested command asks nothing and takes the dependants at once.
    Exec(QStringLiteral("INSERT INTO Odkazy VALUES (2, 7)"));
    bool nestedOk = false;
    // An enclosing transaction whose work is supplied from outside. m_exec has to be set before
    // Execute, since calling an empty std::function throws.
    struct CTrParent : CZyrTransaction
    {
        std::function<bool(CZyrTransaction&)> m_exec;
        bool Exec() override { return m_exec(*this); }
    } outer;
    outer.m_exec = [&](CZyrTransaction& self) {
        CZyrTransactionDelTree nested(Chapters(), 7, &self);
        nestedOk = nested.Execute();
        // The inner result becomes the outer one, so a failed deletion would fail the enclosing
        // transaction as well.
        return nestedOk;
    };
    EXPECT_TRUE(outer.Execute());
    EXPECT_TRUE(nestedOk);
    EXPECT_EQ(App().m_messages.m_questions.size(), 2);
    EXPECT_EQ(Tree(), QStringList({"A|<NULL>|1", "A2|A|1", "B|<NULL>|2"}));
}

// Swaps that first remove links of a project network.
class CTrOrdDownUpLinks : public CZyrTransactionOrdDownUp
{
public:
    using CZyrTransactionOrdDownUp::CZyrTransactionOrdDownUp;
    // Records the parent it is called with, then removes the links if told to. SetLinksRemoved is
    // what leads to the confirmation, and returning false stops the swap.
    bool RemoveLinks(long parentKey) override
    {
        m_parents.push_back(parentKey);
        if (m_bRemove) {
            GetDatabase()->ExecuteSQL(QStringLiteral("DELETE FROM Odkazy"));
            SetLinksRemoved();
        }
        return m_bAllow;
    }
    std::vector<long> m_parents;
    bool m_bRemove = false;
    bool m_bAllow = true;
};

TEST_P(ZyrTreeTransactionTest, SwappingTwoSiblingsExchangesTheirPlaces)
{
    // Each key is followed by the order its row has now: row 3 at 2 and row 7 at 3.
    CZyrTransactionOrdDownUp swap(Chapters(), 3, 2, 7, 3);
    EXPECT_TRUE(swap.Execute());
    EXPECT_EQ(Rows(QStringLiteral("SELECT nKapitoly, PorKapitoly FROM Kapitoly WHERE nKapitolyVys = 1 ORDER BY "
                                  "nKapitoly")),
              QStringList({"2|1", "3|3", "7|2"}));
    ExpectOutlinesFollowTheTree();

    // Removed links are confirmed; No rolls the swap and the removal back.
    Exec(QStringLiteral("INSERT INTO Odkazy VALUES (1, 4)"));
    // No has to come first: its rollback leaves row 4 at order 1 and the link in place, which the
    // pass with Yes starts from.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        App().m_messages.m_answers = {yes};
        CTrOrdDownUpLinks links(Chapters(), 4, 1, 5, 2);
        links.m_bRemove = true;
        EXPECT_EQ(links.Execute(), yes);
        // The flag stays set after a rollback too: it tells that links were removed during the
        // attempt, not that the removal lasted.
        EXPECT_TRUE(links.AreLinksRemoved());
        // One swap calls the hook twice, both times with the common parent 2.
        EXPECT_EQ(links.m_parents, std::vector<long>({2, 2}));
        EXPECT_EQ(Rows(QStringLiteral("SELECT count(*) FROM Odkazy")), QStringList({yes ? "0" : "1"}));
        EXPECT_EQ(Rows(QStringLiteral("SELECT PorKapitoly FROM Kapitoly WHERE nKapitoly = 4")),
                  QStringList({yes ? "2" : "1"}));
    }
    // A hook that refuses stops the move.
    CTrOrdDownUpLinks refusing(Chapters(), 4, 2, 5, 1);
    // The confirmed swap left row 4 at order 2 and row 5 at 1, hence the orders passed here; the
    // refusal has to keep them.
    refusing.m_bAllow = false;
    EXPECT_FALSE(refusing.Execute());
    EXPECT_EQ(Rows(QStringLiteral("SELECT PorKapitoly FROM Kapitoly WHERE nKapitoly = 4")), QStringList({"2"}));
    // A row that is gone fails without a message.
    CZyrTransactionOrdDownUp gone(Chapters(), 99, 1, 5, 2);
    EXPECT_FALSE(gone.Execute());
    EXPECT_TRUE(App().m_messages.m_messages.empty());
}

TEST_P(ZyrTreeTransactionTest, MovingARowBetweenLevelsRenumbersBothSiblingLists)
{
    struct Case
    {
        const char* title;
        // The row leaves oldParent, where it stood at oldOrder, and lands in newParent right
        // behind afterKey, which stands at afterOrder. An afterKey and afterOrder of 0 put it
        // first, and a newParent of 0 is the top level.
        long oldParent, row, oldOrder, newParent, afterKey, afterOrder;
        bool deeper;
        QStringList tree;
    };
    // In the third case A1a leaves A1 and follows it at order 2 under A: A2 goes from 2 to 3, A3
    // from 3 to 4, and A1b closes the gap from 2 to 1. A1a-i stays under A1a, so its outline has
    // to change although its parent and order do not.
    const std::vector<Case> cases = {
        {"deeper, after the last child of the previous sibling",
         1,
         3,
         2,
         2,
         5,
         2,
         true,
         {"A|<NULL>|1", "A1|A|1", "A2|A1|3", "A1a|A1|1", "A1b|A1|2", "A1a-i|A1a|1", "A3|A|2", "B|<NULL>|2"}},
        {"deeper, under a previous sibling without children",
         1,
         7,
         3,
         3,
         0,
         0,
         true,
         {"A|<NULL>|1", "A1|A|1", "A2|A|2", "A1a|A1|1", "A1b|A1|2", "A1a-i|A1a|1", "A3|A2|1", "B|<NULL>|2"}},
        {"up, after the former parent",
         2,
         4,
         1,
         1,
         2,
         1,
         false,
         {"A|<NULL>|1", "A1|A|1", "A2|A|3", "A1a|A|2", "A1b|A1|1", "A1a-i|A1a|1", "A3|A|4", "B|<NULL>|2"}},
        {"up to the top level",
         1,
         2,
         1,
         0,
         1,
         1,
         false,
         {"A|<NULL>|1", "A1|<NULL>|2", "A2|A|1", "A1a|A1|1", "A1b|A1|2", "A1a-i|A1a|1", "A3|A|2", "B|<NULL>|3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Reset();
        CZyrTransactionOrdLeftRight move(Chapters(), c.oldParent, c.row, c.oldOrder, c.newParent, c.afterKey,
                                         c.afterOrder, c.deeper);
        EXPECT_TRUE(move.Execute()) << move.GetErrorText().toStdString();
        EXPECT_EQ(Tree(), c.tree);
        ExpectOutlinesFollowTheTree();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrTreeTransactionTest);

} // namespace ZYR_UNITY_ID
} // namespace
