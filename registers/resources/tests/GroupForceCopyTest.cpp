/*
 * Adds to a group the force resources of another group that it lacks, and removes from a group
 * those that match another group's. Run drives either command through Execute, with the identifier
 * prompt and the progress window replaced by lambdas, and returns the messages shown. Group and
 * All read the tables before and after a run, so the tests see both what changed and what had to
 * stay. The steps within a test build on each other, as the removal counts include copies made
 * earlier.
 */
#include "framework/util/testkit/TestProgress.h"
#include "product/core/QelParam.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/resources/TrSkupZdrojeSilAdd.h"
#include "registers/resources/TrSkupZdrojeSilDel.h"

#include <memory>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The groups A (10) and B (11) of this node with force resources, the empty group C (12), and a
// group B of another node. The resource 110 of B matches 100 and 102 of A (the same person, the
// rest empty); the others of B match nothing in A.
class GroupForceCopyTest : public RegisterRecordsetTest
{
protected:
    // Set in the constructor because the base class's SetUp runs before the rest of this class's
    // SetUp.
    GroupForceCopyTest() { m_bProductContext = true; }
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone; without
        // this check the inserts below would still run.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The rows are created under the node that the product's parameters report, not under a
        // fixed number.
        m_nNode = QelGetParam()->GetOwnNode();
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (20, 'G-O-20', %1, 'Krajský úřad')"_s.arg(m_nNode));
        Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, Prijmeni) VALUES (30, 'P30', %1, 20, 'Novák'), "
             "(31, 'P31', %1, 20, 'Malý'), (32, 'P32', %1, 20, 'Bílý'), (33, 'P33', %1, 20, 'Černý')"_s.arg(m_nNode));
        // Group 13 has the identifier D and belongs to the other node, so typing D must not find
        // it.
        Exec(u"INSERT INTO Skupiny (nSkupiny, gSkupiny, nUzlu, IdeSkupiny, NazSkupiny) VALUES "
             "(10, 'G-K-10', %1, 'A', 'Povodně'), (11, 'G-K-11', %1, 'B', 'Požáry'), (12, 'G-K-12', %1, 'C', "
             "'Prázdná'), (13, 'G-K-13', %2, 'D', 'Cizí')"_s.arg(m_nNode)
                 .arg(kOtherNode));
        // Person and organisation decide the matches here, while identifier, name and order
        // differ: 100, 102 and 110 share person 30 without an organisation. 111 and 113 share
        // person 31, but 113 also has organisation 20, so they do not match each other.
        Force(100, 10, u"S001"_s, u"Hlídka"_s, 30, 5);
        Force(101, 10, u"S002"_s, u"Štáb"_s, 33, 7);
        Force(102, 10, u"S003"_s, u"Záloha"_s, 30, 2);
        Force(110, 11, u"S010"_s, u"Hlídka - S010"_s, 30, 1);
        // The source's own identifier stands twice at the end of the name. The copy is expected as
        // "Spojka - S014", so both endings give way to a single new one.
        Force(111, 11, u"S011"_s, u"Spojka - S011 - S011"_s, 31, 2);
        Force(112, 11, u"S012"_s, u"Vůz"_s, 32, 3, u"20"_s);
        // 250 characters leave too little room for the seven characters of " - S016" within 255,
        // so the name has to be cut in the copy.
        Force(113, 11, u"S013"_s, QString(250, u'x'), 31, 4, u"20"_s);
        // A mobile resource of B is no force resource.
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nSkupiny) "
             "VALUES (114, 'G-Z-114', %1, 4, 'M-S010', 'Mobil', 11)"_s.arg(m_nNode));
    }
    void Force(long key, long group, const QString& identifier, const QString& name, long person, long order,
               const QString& organisation = u"NULL"_s)
    {
        // The organisation goes into the SQL without quotes, so the default text NULL becomes a
        // database null and "20" a number.
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nOsoby, nOrg, "
             "nSkupiny, PorSkupiny) VALUES (%1, 'G-Z-%1', %2, 0, '%3', '%4', %5, %6, %7, %8)"_s.arg(key)
                 .arg(m_nNode)
                 .arg(identifier, name)
                 .arg(person)
                 .arg(organisation)
                 .arg(group)
                 .arg(order));
    }
    // Runs the command with the identifier typed; the messages it showed.
    template <class T> QStringList Run(long target, const QString& typed, bool expected, int cancelAt = 0)
    {
        Product().m_messages.m_messages.clear();
        // Each run gets its own log. The runs that are meant to reach their end leave cancelAt at
        // 0.
        STestProgressLog log{.cancelAt = cancelAt};
        T command(
            target, nullptr,
            [&](QString& identifier) {
                // Stands in for the user: writes the typed identifier through the reference and
                // confirms with true.
                identifier = typed;
                return true;
            },
            [&](const QString&, QObject*) {
                return std::unique_ptr<CZyrProgressCallback>(std::make_unique<CTestProgress>(log));
            });
        // The return value is checked here for all callers; the messages are returned even if it
        // differs.
        EXPECT_EQ(command.Execute(), expected);
        return Product().m_messages.Texts();
    }
    QStringList Group(long group)
    {
        // The filter on KodTypu leaves out the mobile resource 114 of group B. A database null
        // appears as <NULL> in the row text.
        return Rows(u"SELECT IdeAnZdroje, NazAnZdroje, nOsoby, nOrg, PorSkupiny, nUzlu FROM AnZdroje "
                    "WHERE nSkupiny = %1 AND KodTypu = 0 ORDER BY PorSkupiny"_s.arg(group));
    }
    // Covers all groups and kinds, for the tests that expect a run to change nothing at all.
    QStringList All() { return Rows(u"SELECT nAnZdroje, nSkupiny, IdeAnZdroje FROM AnZdroje ORDER BY 1"_s); }

    long m_nNode = 0;
};

TEST_P(GroupForceCopyTest, AddingAnotherGroupCopiesTheResourcesItLacksAndRemovingByItDeletesEveryMatch)
{
    const QStringList before = Group(10);
    // 110 matches 100 and counts as the duplicate; 111, 112 and 113 are copied.
    EXPECT_EQ(Run<CTrSkupZdrojeSilAdd>(10, u"B"_s, true),
              QStringList{u"Z jiné skupiny byly úspěšně přidány zdroje sil ! (3, duplicit 1)"_s});
    const QString node = QString::number(m_nNode);
    const QString tail = u" - S016"_s;
    QStringList expected = before;
    // The copies continue after S013, the highest force identifier, and after 7, the highest order
    // in group A. The long name keeps 255 - 7 = 248 characters of its own before the new ending.
    expected << u"S014|Spojka - S014|31|<NULL>|8|"_s + node << u"S015|Vůz - S015|32|20|9|"_s + node
             << u"S016|"_s + QString(255 - tail.size(), u'x') + tail + u"|31|20|10|"_s + node;
    EXPECT_EQ(Group(10), expected);
    EXPECT_EQ(Group(11).size(), 4) << "the other group keeps its resources";

    // The five are 100 and 102, which match 110, and the three copies just made from 111 to 113.
    // S002 with person 33 has no match in B and stays.
    EXPECT_EQ(Run<CTrSkupZdrojeSilDel>(10, u"B"_s, true),
              QStringList{u"Podle jiné skupiny byly úspěšně odstraněny zdroje sil ! (5)"_s});
    EXPECT_EQ(Group(10), QStringList{u"S002|Štáb|33|<NULL>|7|"_s + node});
    // Finding nothing to remove still counts as success; only the message differs.
    EXPECT_EQ(Run<CTrSkupZdrojeSilDel>(10, u"B"_s, true),
              QStringList{u"Podle jiné skupiny nebyl odstraněn žádný zdroj síly !"_s});
}

TEST_P(GroupForceCopyTest, TheGroupItselfAnEmptyGroupAndAnUnknownOneAsTheOtherGroup)
{
    // An empty source group makes the command fail, unlike a source whose resources are all
    // duplicates.
    EXPECT_EQ(Run<CTrSkupZdrojeSilAdd>(10, u"C"_s, false),
              QStringList{u"Ve skupině 'C' nebyly nalezeny zdroje sil !"_s});
    // Into an empty group the copies are numbered from 1; the third source matches the first copy.
    EXPECT_EQ(Run<CTrSkupZdrojeSilAdd>(12, u"A"_s, true),
              QStringList{u"Z jiné skupiny byly úspěšně přidány zdroje sil ! (2, duplicit 1)"_s});
    // 100 and 102 share person 30 and so give one copy; with person 33 from 101 that makes two.
    EXPECT_EQ(Rows(u"SELECT PorSkupiny, nOsoby FROM AnZdroje WHERE nSkupiny = 12 ORDER BY PorSkupiny"_s),
              (QStringList{u"1|30"_s, u"2|33"_s}));
    // Read after the copies into group C, which are therefore part of the state that the cases
    // below must leave alone.
    const QStringList rows = All();
    const struct
    {
        const char* name;
        // True runs the adding command, false the removing one.
        bool add;
        const char* typed;
        bool ok;
        QStringList messages;
    } cases[] = {
        {"adding the group itself",
         true,
         "A",
         true,
         {u"Všechny zdroje sil z jiné skupiny byly duplicitní ! (Duplicit 3)"_s}},
        {"an unknown identifier", true, "X", false, {u"Skupina X nebyla nalezena !"_s}},
        {"another node's group", false, "D", false, {u"Skupina D nebyla nalezena !"_s}},
        {"a quote in the identifier", true, "C'", false, {u"Skupina C' nebyla nalezena !"_s}},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(c.add ? Run<CTrSkupZdrojeSilAdd>(10, typed, c.ok) : Run<CTrSkupZdrojeSilDel>(10, typed, c.ok),
                  c.messages)
            << c.name;
        EXPECT_EQ(All(), rows) << c.name;
    }
    // Removing by the group itself deletes all of its force resources.
    Exec(u"DELETE FROM AnZdroje WHERE nSkupiny = 12"_s);
    // Each of 110 to 113 matches itself, which makes four; the mobile resource 114 is no force and
    // is still there afterwards.
    EXPECT_EQ(Run<CTrSkupZdrojeSilDel>(11, u"B"_s, true),
              QStringList{u"Podle jiné skupiny byly úspěšně odstraněny zdroje sil ! (4)"_s});
    EXPECT_TRUE(Group(11).isEmpty());
    EXPECT_EQ(Rows(u"SELECT nAnZdroje FROM AnZdroje WHERE nSkupiny = 11"_s), QStringList{u"114"_s});
}

TEST_P(GroupForceCopyTest, ACancelInTheProgressWindowUndoesTheWholeRun)
{
    const QStringList rows = All();
    for (const bool add : {true, false}) {
        SCOPED_TRACE(add ? "adding" : "removing");
        // Adding goes into the empty group C, where none of B's resources is a duplicate; removing
        // needs group A, which holds matches for B.
        const long target = add ? 12 : 10;
        // The progress log cancels at 3, and the command must then return false.
        EXPECT_EQ(add ? Run<CTrSkupZdrojeSilAdd>(target, u"B"_s, false, 3)
                      : Run<CTrSkupZdrojeSilDel>(target, u"B"_s, false, 3),
                  QStringList{u"Předčasné ukončení uživatelem !"_s});
        // Comparing all rows shows that nothing written before the cancel remains.
        EXPECT_EQ(All(), rows);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(GroupForceCopyTest);

} // namespace ZYR_UNITY_ID
} // namespace
