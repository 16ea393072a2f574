/*
 * Checks how the structure rows between projects keep the parent's network in step: which edges an
 * insert, a move or a delete adds, redirects or removes, and how the positions of siblings follow.
 * The fixture writes projects, edges and structure rows as plain SQL, so the start state does not
 * depend on the recordset under test, and results are read back as SQL rows too. In between, a
 * test drives the recordset directly or inside a small transaction class.
 */
#include "framework/data/database/ZyrTableDdl.h"
#include "framework/data/transaction/ZyrTransaction.h"
#include "measures/RsAnPrjStru.h"
#include "measures/RsOpa.h"
#include "product/core/QelDbBase.h"
#include "product/core/QelParam.h"
#include "product/core/testkit/RegisterRecordsetTest.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A measure 70 (nodes 10, 11) with the procedures 71 (12, 13) and 72 (14, 15).
class ProjectStructureTest : public RegisterRecordsetTest
{
protected:
    ProjectStructureTest() { m_bProductContext = true; }
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        // A skip or a fatal failure inside the base SetUp returns from that function alone, so it
        // is tested here before the first SQL statement.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_nNode = QelGetParam()->GetOwnNode();
        const long plan = TypeKey(CRsAnPrj::kPlanMeasureGuid);
        const long procedure = TypeKey(CRsAnPrj::kProcedureGuid);
        Exec(u"INSERT INTO AnUzly (nAnUzlu, gAnUzlu, nUzlu) VALUES (10, 'U10', %1), (11, 'U11', %1), "
             "(12, 'U12', %1), (13, 'U13', %1), (14, 'U14', %1), (15, 'U15', %1)"_s.arg(m_nNode));
        InsertProject(70, plan, 10, 11);
        InsertProject(71, procedure, 12, 13);
        InsertProject(72, procedure, 14, 15);
    }
    // The key fills four places of the statement, so 71 gives 'G-AP-71', 'P71' and 'Projekt 71'.
    // An arg call replaces the lowest marker still left, which ties the order of the calls to the
    // numbers in the text.
    void InsertProject(long key, long kind, long start, long end)
    {
        Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, IdeAnPrj, NazAnPrj, nAnUzluOd, nAnUzluDo) "
             "VALUES (%1, 'G-AP-%1', %2, %3, 'P%1', 'Projekt %1', %4, %5)"_s.arg(key)
                 .arg(m_nNode)
                 .arg(kind)
                 .arg(start)
                 .arg(end));
    }
    void InsertEdge(long key, long project, long from, long to, long kind, long child = 0)
    {
        Exec(u"INSERT INTO AnHrany (nAnHrany, gAnHrany, nUzlu, nAnPrj, nAnPrjNiz, nAnUzluOd, nAnUzluDo, KodHrany) "
             "VALUES (%1, 'H%1', %2, %3, %4, %5, %6, %7)"_s.arg(key)
                 .arg(m_nNode)
                 .arg(project)
                 .arg(child ? QString::number(child) : u"NULL"_s)
                 .arg(from)
                 .arg(to)
                 .arg(kind));
    }
    void InsertStructure(long key, long child, long parent, long position)
    {
        Exec(u"INSERT INTO AnPrjStru (nAnPrjStru, gAnPrjStru, nUzlu, nAnPrj, nAnPrjVys, PorPrjStru) VALUES "
             "(%1, 'S%1', %2, %3, %4, %5)"_s.arg(key)
                 .arg(m_nNode)
                 .arg(child)
                 .arg(parent)
                 .arg(position));
    }
    // The structure row of the key opened without lookups, as the network commands read it.
    std::unique_ptr<CRsAnPrjStru> OpenRow(long key, CZyrDatabase* database = nullptr)
    {
        auto row = std::make_unique<CRsAnPrjStru>(database ? database : &ZyrDb(), false);
        row->InitializeWithoutLookups();
        row->SetKeyFilter(key);
        EXPECT_TRUE(row->Open() && !row->IsEOF());
        return row;
    }
    // Leaves out the generated edge keys and sorts by start node, so the expected rows do not
    // depend on the numbers an insert hands out.
    QStringList Edges()
    {
        return Rows(u"SELECT nAnPrj, nAnPrjNiz, IdeAnHrany, NazAnHrany, nAnUzluOd, nAnUzluDo, KodHrany, CasAkt "
                    "FROM AnHrany ORDER BY nAnUzluOd"_s);
    }

    long m_nNode = 0;
};

// Project 71 (nodes 12, 13) goes under 70 (nodes 10, 11), so the insert has to add two edges of
// kind 2 to the network of 70: 10 to 12 and 13 to 11. A later change of the same row must leave
// the edges alone.
TEST_P(ProjectStructureTest, ANewRowLinksTheChildsNetworkIntoTheParentsAndAnUpdateAddsNothing)
{
    CRsAnPrjStru rows;
    rows.Initialize();
    ASSERT_TRUE(rows.OpenEmpty());
    // Set before Update, because the insert writes the links. The 600 lands on the link from the
    // parent's start; the link back to its end has no duration at all.
    rows.SetLinkDuration(600);
    rows.AddNew();
    rows.m_nAnPrj = 71;
    rows.m_nAnPrjVys = 70;
    rows.m_nPorPrjStru = 1;
    ASSERT_TRUE(rows.Update() && rows.IsRowWritten());
    const long key = rows.GetKey();
    EXPECT_EQ(Edges(), (QStringList{u"70|71|0|<**> Vazba z nadřízeného do podřízeného postupu <**>|10|12|2|600"_s,
                                    u"70|71|0|<**> Vazba z podřízeného do nadřízeného postupu <**>|13|11|2|<NULL>"_s}));

    // The link duration serves one insert only.
    rows.AddNew();
    rows.m_nAnPrj = 72;
    rows.m_nAnPrjVys = 70;
    rows.m_nPorPrjStru = 2;
    ASSERT_TRUE(rows.Update());
    EXPECT_EQ(Rows(u"SELECT CasAkt FROM AnHrany WHERE nAnPrjNiz = 72 AND nAnUzluOd = 10"_s), QStringList{u"0"_s});

    ASSERT_TRUE(Save<CRsAnPrjStru>([](CRsAnPrjStru& row) { row.m_dMnoIntPrjStru = 2.5; }, key));
    // Two structure rows with two links each make 4; a repeat of the linking on update would give
    // 6.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnHrany"_s), QStringList{u"4"_s});
    EXPECT_EQ(Rows(u"SELECT MnoIntPrjStru FROM AnPrjStru WHERE nAnPrjStru = %1"_s.arg(key)).value(0).toDouble(), 2.5);
}

// Saves a structure row of the child under the parent in a command whose foreign keys wait for
// its commit, so that a project that does not exist reaches the links.
class CTrSaveStructure : public CZyrTransaction
{
public:
    CTrSaveStructure(long child, long parent) : m_nChild(child), m_nParent(parent) {}
    bool Exec() override
    {
        GetDatabase()->DeferForeignKeysToCommit();
        CRsAnPrjStru rows(GetDatabase(), false);
        rows.InitializeWithoutLookups();
        if (!rows.OpenEmpty())
            return false;
        rows.AddNew();
        rows.m_nAnPrj = m_nChild;
        rows.m_nAnPrjVys = m_nParent;
        rows.m_nPorPrjStru = 1;
        return rows.Update();
    }
    long m_nChild;
    long m_nParent;
};

TEST_P(ProjectStructureTest, ARowWhoseParentOrChildDoesNotExistIsRefusedAndLeavesNothing)
{
    // The error text names the side that is missing: parent 99 gives AnPrjVys, child 99 gives
    // AnPrj. Both tables are empty after a refusal, so the second case starts like the first.
    const struct
    {
        long child;
        long parent;
        QString error;
    } cases[] = {{71, 99, u"AnPrjVys je prazdný !"_s}, {99, 70, u"AnPrj je prazdný !"_s}};
    for (const auto& c : cases) {
        CTrSaveStructure command(c.child, c.parent);
        EXPECT_FALSE(command.Execute());
        EXPECT_EQ(command.GetErrorText(), c.error);
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnPrjStru"_s), QStringList{u"0"_s}) << c.error.toStdString();
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnHrany"_s), QStringList{u"0"_s}) << c.error.toStdString();
    }
}

// The edges 82 and 83 go: they belong to project 70, are of kind 3 and 4 and touch node 12. Edge
// 80 is of kind 2, 81 of kind 0, 84 runs between 14 and 15, and 85 belongs to project 71, so these
// four stay.
TEST_P(ProjectStructureTest, ProcedureLinksOfTheChildsNodesGoWithTheirPlanRows)
{
    InsertEdge(80, 70, 10, 12, 2, 71);
    InsertEdge(81, 70, 12, 13, 0);
    InsertEdge(82, 70, 12, 14, 3);
    // Only its end touches the child's start node.
    InsertEdge(83, 70, 14, 12, 4);
    InsertEdge(84, 70, 14, 15, 4);
    InsertEdge(85, 71, 13, 12, 3);
    Exec(u"INSERT INTO AnVystHrany (nAnVystHrany, gAnVystHrany, nAnPrjHlv, nAnHrany) VALUES (90, 'V90', 70, 82), "
         "(91, 'V91', 70, 81)"_s);
    InsertStructure(60, 71, 70, 1);

    // The result is 1 although two edges, 82 and 83, disappear, so it is not a count of the
    // removed edges. A repeat finds nothing and gives 0.
    EXPECT_EQ(OpenRow(60)->DeleteProcedureLinks(70, 12, 13), 1);
    EXPECT_EQ(Keys(u"SELECT nAnHrany FROM AnHrany"_s), (QList<long>{80, 81, 84, 85}));
    EXPECT_EQ(Keys(u"SELECT nAnVystHrany FROM AnVystHrany"_s), QList<long>{91});
    EXPECT_EQ(OpenRow(60)->DeleteProcedureLinks(70, 12, 13), 0);
}

// Project 72 moves from 71 to 70. Its links exchange the old parent's nodes for the new one's: 12
// to 14 becomes 10 to 14, and 15 to 13 becomes 15 to 11. Edge 82 ties 72 to a node of the old
// network and is dropped, while 83, between the nodes of 71 itself, is left for MoveExternalLinks.
TEST_P(ProjectStructureTest, MovingUnderAnotherParentCarriesTheStructureLinksAndExternalLinks)
{
    InsertEdge(80, 71, 12, 14, 2, 72);
    InsertEdge(81, 71, 15, 13, 2, 72);
    InsertEdge(82, 71, 14, 13, 3);
    InsertEdge(83, 71, 12, 13, 4);
    InsertStructure(60, 72, 71, 1);

    EXPECT_EQ(OpenRow(60)->MoveUnderParent(71, 70), 1);
    EXPECT_EQ(Rows(u"SELECT nAnHrany, nAnPrj, nAnUzluOd, nAnUzluDo FROM AnHrany ORDER BY nAnHrany"_s),
              (QStringList{u"80|70|10|14"_s, u"81|70|15|11"_s, u"83|71|12|13"_s}));
    OpenRow(60)->MoveExternalLinks(71, 72);
    EXPECT_EQ(Rows(u"SELECT nAnPrj FROM AnHrany WHERE nAnHrany = 83"_s), QStringList{u"72"_s});

    // Without its link from the old parent's start the move names what it looked for.
    try {
        // The first move has already put edge 80 into project 70, so the search in 71 finds no
        // link and throws. The message carries the search condition, with 12 as the start node of
        // 71.
        OpenRow(60)->MoveUnderParent(71, 70);
        ADD_FAILURE() << "moved without links";
    } catch (const CDBException& e) {
        EXPECT_EQ(e.m_strError,
                  u"Hrana projektu nebyla nalezena !\nnAnPrj = 71 AND nAnPrjNiz = 72 AND nAnUzluOd = 12"_s);
    }
}

// Deletes project 71 through the database of the command, as an import removes its rows.
class CTrDeleteImported : public CZyrTransaction
{
public:
    CTrDeleteImported(CZyrDatabase* database, long project) : CZyrTransaction(database, true), m_nProject(project) {}
    bool Exec() override
    {
        CRsAnPrj rows(GetDatabase(), false);
        // Called through the base type, so the compiler takes the base class's declaration of
        // InitForDelete; a virtual override would still run.
        static_cast<CZyrRecordset&>(rows).InitForDelete();
        rows.SetKeyFilter(m_nProject);
        if (!rows.Open() || rows.IsEOF())
            return false;
        rows.Delete();
        return true;
    }
    long m_nProject;
};

// The deleted project stands first of three. With the measure 73 gone, the siblings move from 2
// and 3 to 1 and 2; with the procedure 74 gone, they keep 2 and 3.
TEST_P(ProjectStructureTest, AnImportDeleteClosesUpTheSiblingsOfADeletedMeasureOnly)
{
    const long plan = TypeKey(CRsAnPrj::kPlanMeasureGuid);
    const long procedure = TypeKey(CRsAnPrj::kProcedureGuid);
    Exec(u"INSERT INTO AnUzly (nAnUzlu, gAnUzlu, nUzlu) VALUES (16, 'U16', %1), (17, 'U17', %1), (18, 'U18', %1), "
         "(19, 'U19', %1)"_s.arg(m_nNode));
    InsertProject(73, plan, 16, 17);
    InsertProject(74, procedure, 18, 19);
    for (const auto& [deleted, survivors] : {std::pair{73L, u"71:1|72:2"_s}, std::pair{74L, u"71:2|72:3"_s}}) {
        Exec(u"DELETE FROM AnPrjStru"_s);
        InsertStructure(60, deleted, 70, 1);
        InsertStructure(61, 71, 70, 2);
        InsertStructure(62, 72, 70, 3);
        // A database of the product, as imports open it, with its own keys of the built-in types.
        auto import = std::make_unique<CQelDbBase>();
        import->OpenEx(ConnectString());
        ASSERT_TRUE(import->LoadTypeKeys());
        CTrDeleteImported command(import.get(), deleted);
        ASSERT_TRUE(command.Execute()) << command.GetErrorText().toStdString();
        QStringList positions;
        for (const QString& row : Rows(u"SELECT nAnPrj, PorPrjStru FROM AnPrjStru ORDER BY nAnPrj"_s))
            positions << row.section(u'|', 0, 0) + u':' + row.section(u'|', 1, 1);
        EXPECT_EQ(positions.join(u'|'), survivors) << deleted;
    }
}

// With a project deletion installed, Delete passes on the child's class, the child, the parent and
// the position and leaves the removal to that function. The one installed here deletes nothing, so
// structure row 60 is still there afterwards.
TEST_P(ProjectStructureTest, AUsersDeleteHandsTheChildOverToTheProjectDeletion)
{
    InsertStructure(60, 71, 70, 1);
    QString handed;
    CRsAnPrjStru::ProjectDeletion previous = CRsAnPrjStru::SetProjectDeletion(
        [&handed](const CZyrRecordsetClass* childClass, long child, long parent, long at) {
            handed =
                u"%1|%2|%3|%4"_s.arg(childClass == ZyrRecordsetClassOf<CRsOpaSlo>()).arg(child).arg(parent).arg(at);
        });
    CRsAnPrjStru rows;
    rows.SetChildProjectClass(ZyrRecordsetClassOf<CRsOpaSlo>());
    rows.Initialize();
    rows.SetKeyFilter(60);
    ASSERT_TRUE(rows.Open() && !rows.IsEOF());
    rows.Delete();
    // The function is set for the class as a whole and the lambda refers to a local string, so the
    // previous one is put back before the test ends.
    CRsAnPrjStru::SetProjectDeletion(std::move(previous));
    EXPECT_EQ(handed, u"1|71|70|1"_s);
    EXPECT_EQ(Keys(u"SELECT nAnPrjStru FROM AnPrjStru"_s), QList<long>{60});
}

TEST_P(ProjectStructureTest, TheConsumptionCoefficientShowsEitherHalfThatIsSet)
{
    InsertStructure(60, 71, 70, 1);
    const struct
    {
        QString values;
        QString text;
    } cases[] = {{u"3, NULL"_s, u"3/"_s}, {u"NULL, 4"_s, u"/4"_s}, {u"2, 5"_s, u"2/5"_s}, {u"NULL, NULL"_s, {}}};
    for (const auto& c : cases) {
        Exec(u"UPDATE AnPrjStru SET KoefSpoCit = %1, KoefSpoJmen = %2"_s.arg(c.values.section(u", "_s, 0, 0),
                                                                             c.values.section(u", "_s, 1, 1)));
        // As the feasibility list reads its rows, with the two halves among its columns.
        CRsAnPrjStru rows(&ZyrDb(), false);
        rows.InitializeWithoutLookups();
        rows.SetMultiFetch(CZyrRecordset::kRowsetSizeDefault, u"nAnPrjStru, KoefSpoCit, KoefSpoJmen"_s);
        ASSERT_TRUE(rows.Open() && !rows.IsEOF());
        // The slash appears as soon as one half is set; with both null the text is empty.
        EXPECT_EQ(rows.m_varKoefSpo, c.text) << c.values.toStdString();
    }
}

TEST_P(ProjectStructureTest, TheTableRefersToProjectsAndUnitsButNotToItself)
{
    QStringList references;
    for (const CZyrTableSchema& schema : Product().GetDatabase()->GetTableSchemas()) {
        if (schema.table != u"AnPrjStru"_s)
            continue;
        for (const CZyrForeignKey& key : schema.foreignKeys)
            references << key.column + u"->"_s + key.referencedTable;
    }
    // Sorted, so the order in which the schema lists its keys does not matter. An extra reference,
    // such as one to AnPrjStru itself, would lengthen the list and fail the comparison.
    references.sort();
    EXPECT_EQ(references, (QStringList{u"nAnPrj->AnPrj"_s, u"nAnPrjVys->AnPrj"_s, u"nMJ->MJ"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(ProjectStructureTest);

} // namespace ZYR_UNITY_ID
} // namespace
