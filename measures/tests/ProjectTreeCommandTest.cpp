/*
 * Checks the commands that link, unlink, delete and copy projects of a tree or clear data from
 * them, together with the user's actions on a structure row. The fixture lays the tree out by SQL
 * under computed keys, so a test can name the edge or structure row it expects without looking it
 * up. Where a command asks the user, the answer is prepared beforehand, and the question and its
 * default button are compared as well. Results are read back as SQL rows, often against a snapshot
 * from before the command, and the deletion log shows which rows went.
 */
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnPrjStru.h"
#include "measures/RsOpa.h"
#include "measures/analysis/TrAnCalc.h"
#include "measures/structure/TrCopyHrany.h"
#include "measures/structure/TrCopyPrj.h"
#include "measures/structure/TrDelAnPrj.h"
#include "measures/structure/TrDelPrjLink.h"
#include "measures/structure/TrDelPrjOdp.h"
#include "measures/structure/TrDelPrjZdr.h"
#include "measures/structure/TrLinkPrj.h"
#include "measures/structure/TrTakePrjZdr.h"
#include "product/core/QelParam.h"
#include "product/core/testkit/RegisterRecordsetTest.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A measure 70 with the procedures 71 and 72; 72 holds the procedures 73, 75 and 76. A second
// measure 80 holds the procedure 81. Project p has the nodes 2p and 2p + 1.
class ProjectTreeCommandTest : public RegisterRecordsetTest
{
protected:
    ProjectTreeCommandTest() { m_bProductContext = true; }
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_nNode = QelGetParam()->GetOwnNode();
        const long measure = TypeKey(CRsAnPrj::kPlanMeasureGuid);
        const long procedure = TypeKey(CRsAnPrj::kProcedureGuid);
        // 90 and 91 are measures without a place in a tree; the tests use them for a cycle and as
        // projects that a command must not touch.
        for (const long key : {70, 71, 72, 73, 75, 76, 80, 81, 90, 91}) {
            const bool isMeasure = key == 70 || key == 80 || key == 90 || key == 91;
            // Project 72 gets the nodes 144 and 145, so a node in an expected row, halved and
            // rounded down, gives its project.
            Exec(u"INSERT INTO AnUzly (nAnUzlu, gAnUzlu, nUzlu) VALUES (%1, 'U%1', %3), (%2, 'U%2', %3)"_s.arg(2 * key)
                     .arg(2 * key + 1)
                     .arg(m_nNode));
            Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, IdeAnPrj, NazAnPrj, nAnUzluOd, nAnUzluDo) "
                 "VALUES (%1, 'G-AP-%1', %2, %3, 'P%1', 'Projekt %1', %4, %5)"_s.arg(key)
                     .arg(m_nNode)
                     .arg(isMeasure ? measure : procedure)
                     .arg(2 * key)
                     .arg(2 * key + 1));
        }
        Place(71, 70, 1);
        Place(72, 70, 2);
        Place(73, 72, 1);
        Place(75, 72, 2);
        Place(76, 72, 3);
        Place(81, 80, 1);
    }
    // A structure row with its two structure links.
    void Place(long child, long parent, long order)
    {
        // The key is the parent followed by the child: 75 under 72 is row 7275 with the GUID
        // 'S7275'.
        Exec(u"INSERT INTO AnPrjStru (nAnPrjStru, gAnPrjStru, nUzlu, nAnPrj, nAnPrjVys, PorPrjStru) VALUES "
             "(%1, 'S%1', %2, %3, %4, %5)"_s.arg(100 * parent + child)
                 .arg(m_nNode)
                 .arg(child)
                 .arg(parent)
                 .arg(order));
        // For 80 under 72 the edge keys are 1802 and 2802. The parent's last digit alone enters
        // them, so a child placed under both 70 and 80, for example, would get the same keys
        // twice. Edges added by the tests themselves start at 3001 to stay clear.
        Edge(1000 + child * 10 + parent % 10, parent, 2 * parent, 2 * child, 2, child);
        Edge(2000 + child * 10 + parent % 10, parent, 2 * child + 1, 2 * parent + 1, 2, child);
    }
    void Edge(long key, long project, long from, long to, long kind, long child = 0)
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
    // A row reads parent|child|position and the sort is by parent, then position, so 72|80|4 is
    // project 80 as the fourth child of 72.
    QStringList Places() { return Rows(u"SELECT nAnPrjVys, nAnPrj, PorPrjStru FROM AnPrjStru ORDER BY 1, 3, 2"_s); }
    QStringList Edges()
    {
        return Rows(u"SELECT nAnHrany, nAnPrj, nAnPrjNiz, nAnUzluOd, nAnUzluDo, KodHrany, CasAkt FROM AnHrany "
                    "ORDER BY nAnHrany"_s);
    }

    long m_nNode = 0;
};

// The default buttons of the questions asked.
using Buttons = std::vector<EZyrDefaultButton>;

// Builds the expected refusal: duplicate is the project that would occur twice, top the measure it
// would occur in.
QString Refusal(long duplicate, long top)
{
    return u"Opatření 'P%1, Projekt %1'\nzpracovatele ', '.\n\nby bylo duplicitní po vložení do opatření:\n\n"
           "'P%2, Projekt %2'\nzpracovatele ', '.\n\nVytvoření odkazu není povoleno !"_s.arg(duplicate)
               .arg(top);
}

// 72 has three children, so 80 becomes the fourth. Its links run from 144, the start of 72, to 160
// and from 161 to 145, the end of 72. The procedure 81 below 80 needs no new edge, so the total
// grows by 2.
TEST_P(ProjectTreeCommandTest, ALinkedProjectBecomesTheTargetsLastChildWithTwoStructureLinks)
{
    const QStringList edgesBefore = Edges();
    CTrLinkPrj command(80, 72, nullptr);
    command.SetAsk(false);
    ASSERT_TRUE(command.Execute()) << command.GetErrorText().toStdString();
    EXPECT_TRUE(Places().contains(u"72|80|4"_s));
    EXPECT_EQ(Keys(u"SELECT nAnPrjStru FROM AnPrjStru WHERE nAnPrj = 80"_s), QList<long>{command.GetStructureKey()});
    EXPECT_EQ(Rows(u"SELECT nAnPrj, nAnUzluOd, nAnUzluDo, KodHrany, CasAkt FROM AnHrany WHERE nAnPrjNiz = 80 "
                   "ORDER BY nAnUzluOd"_s),
              (QStringList{u"72|144|160|2|0"_s, u"72|161|145|2|<NULL>"_s}));
    EXPECT_EQ(Edges().size(), edgesBefore.size() + 2);
}

TEST_P(ProjectTreeCommandTest, ALinkIsRefusedWhenAnyProjectOfItsTreeIsInTheOutermostMeasure)
{
    // 80 is already in 70 under 71; a cycle 90 <-> 91 in the data must end the climb.
    Place(80, 71, 1);
    Place(91, 90, 1);
    Place(90, 91, 1);
    // The four fixed refusals name 81, since it lies in each tree to be linked there and is in 70
    // already, by way of 71 and 80. The last of them names 70 even though the target is 80: the
    // check climbs past the target to the outermost measure.
    const struct
    {
        const char* name;
        long child;
        long target;
        QString error;
    } cases[] = {
        {"the measure again elsewhere in the tree", 80, 73, Refusal(81, 70)},
        {"a procedure of a linked measure", 81, 76, Refusal(81, 70)},
        {"the measure into its own procedure", 70, 73, Refusal(81, 70)},
        {"a procedure again under its own measure", 81, 80, Refusal(81, 70)},
        {"a tree that cannot be read", 73, 90, {}},
    };
    // One snapshot serves the loop, because a refused link may not change a row, and each case
    // therefore starts from the same tree.
    const QStringList places = Places();
    const QStringList edges = Edges();
    for (const auto& c : cases) {
        CTrLinkPrj command(c.child, c.target, nullptr);
        command.SetAsk(false);
        EXPECT_FALSE(command.Execute()) << c.name;
        // An empty expected error stands for the target in the cycle: no wording is fixed, but the
        // command must end with some text instead of climbing forever.
        if (!c.error.isEmpty())
            EXPECT_EQ(command.GetErrorText(), c.error) << c.name;
        else
            EXPECT_FALSE(command.GetErrorText().isEmpty()) << c.name;
        EXPECT_EQ(Places(), places) << c.name;
        EXPECT_EQ(Edges(), edges) << c.name;
    }
}

TEST_P(ProjectTreeCommandTest, ALinkWaitsForTheUsersYes)
{
    // One prepared answer, a No, for the one question expected. The default button is Yes, so the
    // refusal comes from the answer and not from the default.
    Product().m_messages.m_answers = {false};
    CTrLinkPrj command(80, 72, nullptr);
    EXPECT_FALSE(command.Execute());
    EXPECT_EQ(Product().m_messages.m_questions,
              QStringList{u"Přejete si vytvořit nový postup vytvořením odkazu na:\n\n'Projekt 80 (P80)' ?"_s});
    EXPECT_EQ(Product().m_messages.m_defaultButtons, Buttons{EZyrDefaultButton::Yes});
    EXPECT_FALSE(Places().contains(u"72|80|4"_s));
}

TEST_P(ProjectTreeCommandTest, UnlinkingTakesTheLinkAndTheLinksAcrossTheChildsBoundary)
{
    // 80 second of four children of 72; its procedure 81 has a task 3001.
    Exec(u"UPDATE AnPrjStru SET PorPrjStru = PorPrjStru + 1 WHERE nAnPrjVys = 72 AND PorPrjStru > 1"_s);
    // Key 7280 and the edges 1802 and 2802 come from here; the update before has moved 75 and 76
    // to 3 and 4 to leave the second position free.
    Place(80, 72, 2);
    Edge(3001, 81, 162, 163, 0);
    Edge(3002, 71, 142, 143, 0);
    Edge(3003, 80, 160, 161, 0);
    Edge(4001, 70, 163, 142, 4); // from inside 80 to 71: crosses
    Edge(4002, 80, 163, 160, 4); // inside 80: stays
    Edge(4003, 70, 143, 146, 4); // outside 80: stays
    Edge(5001, 72, 147, 160, 3); // 73 to 80: touches its start
    Edge(5002, 72, 161, 150, 3); // 80 to 75: touches its end
    Edge(5003, 72, 151, 152, 3); // 75 to 76: stays
    // 1802 and 2802 are the structure links; the other three have exactly one end inside 80. Node
    // 163 counts as inside, being the end of 81 below 80.
    const QStringList gone{u"1802"_s, u"2802"_s, u"4001"_s, u"5001"_s, u"5002"_s};
    QStringList kept;
    for (const QString& row : Edges())
        if (!gone.contains(row.section(u'|', 0, 0)))
            kept << row;

    CTrDelPrjLink command(70, 72, 80, nullptr);
    ASSERT_TRUE(command.Execute()) << command.GetErrorText().toStdString();
    EXPECT_EQ(Places(),
              (QStringList{u"70|71|1"_s, u"70|72|2"_s, u"72|73|1"_s, u"72|75|2"_s, u"72|76|3"_s, u"80|81|1"_s}));
    EXPECT_EQ(Edges(), kept);
    // Five edges and one structure row are logged. No GUID of project 80 or 81 appears, as the
    // unlink deletes no project.
    EXPECT_EQ(Rows(u"SELECT gDel FROM ZyrDel ORDER BY gDel"_s),
              (QStringList{u"H1802"_s, u"H2802"_s, u"H4001"_s, u"H5001"_s, u"H5002"_s, u"S7280"_s}));
}

// The delete follows the structure down from 70 but stops at the measure 80, which is linked in:
// 80 keeps its child, edges and nodes, while its place under 71 and the links 1801 and 2801 go.
TEST_P(ProjectTreeCommandTest, ADeletedMeasureTakesItsOwnTreeAndLeavesTheLinkedMeasure)
{
    Place(80, 71, 1);
    Edge(5001, 72, 147, 150, 3); // 73 to 75
    // Node 152 belongs to 76, which is deleted, yet the remaining task 3001 still ends there. The
    // node must therefore survive and stay out of the deletion log, while 153, the other node of
    // 76, goes.
    Edge(3001, 80, 160, 152, 0); // a task of 80 ends at the start of 76
    CTrDelAnPrj command(ZyrRecordsetClassOf<CRsOpaKp>(), 70);
    ASSERT_TRUE(command.Execute()) << command.GetErrorText().toStdString();
    EXPECT_EQ(Keys(u"SELECT nAnPrj FROM AnPrj ORDER BY nAnPrj"_s), (QList<long>{80, 81, 90, 91}));
    EXPECT_EQ(Places(), QStringList{u"80|81|1"_s});
    EXPECT_EQ(Keys(u"SELECT nAnHrany FROM AnHrany ORDER BY nAnHrany"_s), (QList<long>{1810, 2810, 3001}));
    EXPECT_EQ(Keys(u"SELECT nAnUzlu FROM AnUzly ORDER BY nAnUzlu"_s),
              (QList<long>{152, 160, 161, 162, 163, 180, 181, 182, 183}));
    const QStringList logged = Rows(u"SELECT gDel FROM ZyrDel"_s);
    for (const QString& guid : {u"H5001"_s, u"U140"_s, u"U153"_s, u"G-AP-73"_s})
        EXPECT_TRUE(logged.contains(guid)) << guid.toStdString();
    EXPECT_FALSE(logged.contains(u"U152"_s));
}

// 75 is the second child of 72. Given the parent and the position, the command moves 76 from 3 to
// 2; given zeros, it deletes the same project and leaves the gap, with 76 still at 3.
TEST_P(ProjectTreeCommandTest, OnlyADeletionFromItsPlaceClosesUpTheParentsChildren)
{
    const struct
    {
        const char* name;
        long parent;
        long order;
        QStringList places;
    } cases[] = {
        {"through the structure row", 72, 2, {u"72|73|1"_s, u"72|76|2"_s}},
        {"through the project list", 0, 0, {u"72|73|1"_s, u"72|76|3"_s}},
    };
    for (const auto& c : cases) {
        Exec(u"DELETE FROM ZyrDel"_s);
        CTrDelAnPrj command(ZyrRecordsetClassOf<CRsOpaSlo>(), 75, c.parent, c.order);
        ASSERT_TRUE(command.Execute()) << c.name << command.GetErrorText().toStdString();
        QStringList places;
        for (const QString& row : Places())
            if (row.startsWith(u"72|"_s))
                places << row;
        EXPECT_EQ(places, c.places) << c.name;
        // The next case deletes the same child again.
        Exec(
            u"INSERT INTO AnUzly (nAnUzlu, gAnUzlu, nUzlu) VALUES (150, 'U150', %1), (151, 'U151', %1)"_s.arg(m_nNode));
        Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, IdeAnPrj, NazAnPrj, nAnUzluOd, nAnUzluDo) "
             "VALUES (75, 'G-AP-75', %1, %2, 'P75', 'Projekt 75', 150, 151)"_s.arg(m_nNode)
                 .arg(TypeKey(CRsAnPrj::kProcedureGuid)));
        // Puts 76 back to 3 whichever case ran. Place then writes the row 7275 and the edges 1752
        // and 2752 again, which works because the deletion removed them.
        Exec(u"UPDATE AnPrjStru SET PorPrjStru = 3 WHERE nAnPrj = 76"_s);
        Place(75, 72, 2);
    }
}

// The test installs no project deletion of its own, so Delete runs the one in place and the child
// really goes. The row hands over its parent and position, which is why 76 moves up to 2.
TEST_P(ProjectTreeCommandTest, AUsersDeleteOfAPlaceDeletesTheChildWithItsTree)
{
    CRsAnPrjStru rows;
    rows.Initialize();
    rows.SetKeyFilter(7275);
    ASSERT_TRUE(rows.Open() && !rows.IsEOF());
    rows.Delete();
    EXPECT_TRUE(Keys(u"SELECT nAnPrj FROM AnPrj WHERE nAnPrj = 75"_s).isEmpty());
    EXPECT_TRUE(Places().contains(u"72|76|2"_s));
}

// The own projects of 70 are 70, 71, 72, 73, 75 and 76. The linked measure 80 and its procedure 81
// are reached through 71 but keep their requirement and person.
TEST_P(ProjectTreeCommandTest, TheMeasureWideRemovalsChangeOnlyTheMeasuresOwnProjects)
{
    // 80 is linked under 71; 71 and 81 each have a task with a requirement, every project a person.
    Place(80, 71, 1);
    Edge(3001, 81, 162, 163, 0);
    Edge(3002, 71, 142, 143, 0);
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje) VALUES (1, 'G-Z-1', %1, 1, 'Z1')"_s
             .arg(m_nNode));
    Exec(u"INSERT INTO AnHranyPoz (nAnHranyPoz, gAnHranyPoz, nUzlu, nAnHrany, nAnZdroje, KodAnHranyPoz) VALUES "
         "(1, 'G-P-1', %1, 3002, 1, 1), (2, 'G-P-2', %1, 3001, 1, 1)"_s.arg(m_nNode));
    Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni) VALUES (1, 'G-O-1', %1, 'Novák')"_s.arg(m_nNode));
    Exec(u"UPDATE AnPrj SET nOsoby = 1"_s);

    // One Yes per command. Both questions default to No, unlike the question before a link.
    Product().m_messages.m_answers = {true, true};
    CTrDelPrjZdr requirements(70, nullptr);
    ASSERT_TRUE(requirements.Execute()) << requirements.GetErrorText().toStdString();
    EXPECT_EQ(Keys(u"SELECT nAnHranyPoz FROM AnHranyPoz"_s), QList<long>{2});
    EXPECT_EQ(Rows(u"SELECT gDel FROM ZyrDel"_s), QStringList{u"G-P-1"_s});

    CTrDelPrjOdp responsibilities(70, nullptr);
    ASSERT_TRUE(responsibilities.Execute()) << responsibilities.GetErrorText().toStdString();
    EXPECT_EQ(Keys(u"SELECT nAnPrj FROM AnPrj WHERE nOsoby = 1 ORDER BY nAnPrj"_s), (QList<long>{80, 81, 90, 91}));
    EXPECT_EQ(Rows(u"SELECT NazAnPrj FROM AnPrj WHERE nAnPrj = 72"_s), QStringList{u"Projekt 72"_s});
    EXPECT_EQ(Product().m_messages.m_questions,
              (QStringList{u"Přejete si opravdu odstranit všechny požadavky na zdroje uvedené u úkolů ?"_s,
                           u"Přejete si opravdu odstranit všechny odpovědnosti uvedené u postupů?"_s}));
    EXPECT_EQ(Product().m_messages.m_defaultButtons, (Buttons{EZyrDefaultButton::No, EZyrDefaultButton::No}));
}

// Requirement 1 moves from the foreign resource 1 to 5. Resource 4 has the same identifier Z1 and
// the own node, but KodTypu 0 where 1 is wanted, so it is no match. Requirements 2 and 3 share a
// foreign resource without an own twin and end up on one new copy, not two. Requirement 4 already
// uses an own resource.
TEST_P(ProjectTreeCommandTest, TakingResourcesSwitchesForeignOnesToTheOwnNodesOfTheSameIdentifier)
{
    // Node 99 is foreign: its means Z1 has an own twin, its means Z2 none; the own Z3 stays.
    Edge(3002, 71, 142, 143, 0);
    Edge(3003, 73, 146, 147, 0);
    // The doubled quote is SQL for the identifier Z'2, so the command has to cope with a quote
    // inside the value it looks up.
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje) VALUES "
         "(1, 'G-Z-1', 99, 1, 'Z1'), (2, 'G-Z-2', 99, 1, 'Z''2'), (3, 'G-Z-3', %1, 1, 'Z3'), "
         "(4, 'G-Z-4', %1, 0, 'Z1'), (5, 'G-Z-5', %1, 1, 'Z1')"_s.arg(m_nNode));
    Exec(u"INSERT INTO AnHranyPoz (nAnHranyPoz, gAnHranyPoz, nUzlu, nAnHrany, nAnZdroje, KodAnHranyPoz) VALUES "
         "(1, 'G-P-1', %1, 3002, 1, 1), (2, 'G-P-2', %1, 3002, 2, 1), (3, 'G-P-3', %1, 3003, 2, 1), "
         "(4, 'G-P-4', %1, 3003, 3, 1)"_s.arg(m_nNode));
    CTrTakePrjZdr command(70, static_cast<QObject*>(nullptr));
    ASSERT_TRUE(command.Execute()) << command.GetErrorText().toStdString();
    const QList<long> copies =
        Keys(u"SELECT nAnZdroje FROM AnZdroje WHERE IdeAnZdroje = 'Z''2' AND nUzlu = %1"_s.arg(m_nNode));
    // Fatal, because copies[0] is read next and needs an element.
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(Rows(u"SELECT nAnZdroje FROM AnHranyPoz ORDER BY nAnHranyPoz"_s),
              (QStringList{u"5"_s, QString::number(copies[0]), QString::number(copies[0]), u"3"_s}));
}

// The projects of the fixture: a row outside these keys is a copy.
const QString kSourceProjects = u"(70, 71, 72, 73, 75, 76, 80, 81, 90, 91)"_s;

// Each case copies the tree of 70 and compares names, since the new keys are not known in advance.
// From the own node, the linked measure 80 stays a link to the original and its 81 is not copied.
// From another node, 80 and 81 are duplicated as well, the person is dropped, and the requirement
// comes along only if the resources are taken over.
TEST_P(ProjectTreeCommandTest, PastingAMeasureAsANewMeasureDuplicatesWhatTheAnswersAndItsNodeAllow)
{
    // 80 is linked under 71. 73 has two tasks in series through node 900, the first one with a
    // requirement of the means 1 of node 99; 72 links 73 to 75; 81 has a task of its own.
    Place(80, 71, 1);
    Exec(u"INSERT INTO AnUzly (nAnUzlu, gAnUzlu, nUzlu) VALUES (900, 'U900', %1)"_s.arg(m_nNode));
    Edge(3001, 73, 146, 900, 0);
    Edge(3002, 73, 900, 147, 0);
    Edge(3003, 81, 162, 163, 0);
    Edge(5001, 72, 147, 150, 3);
    // A link that names the project 90 outside the tree is not copied.
    Edge(5002, 73, 146, 147, 3, 90);
    Exec(u"UPDATE AnHrany SET NazAnHrany = 'Úkol ' || nAnHrany WHERE KodHrany = 0"_s);
    Exec(
        u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje) VALUES (1, 'G-Z-1', 99, 1, 'Z1')"_s);
    Exec(u"INSERT INTO AnHranyPoz (nAnHranyPoz, gAnHranyPoz, nUzlu, nAnHrany, nAnZdroje, KodAnHranyPoz) VALUES "
         "(1, 'G-P-1', %1, 3001, 1, 1)"_s.arg(m_nNode));
    Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni) VALUES (1, 'G-O-1', %1, 'Novák')"_s.arg(m_nNode));
    Exec(u"UPDATE AnPrj SET nOsoby = 1"_s);
    // A row reads parent|child|kopie or odkaz|position, sorted by parent name and position. Index
    // 2 is the place of 80, which the next list turns from a link into a copy; the row for 81 is
    // appended at the end because Projekt 80 sorts last.
    const QStringList ownTree{u"Projekt 70|Projekt 71|kopie|1"_s, u"Projekt 70|Projekt 72|kopie|2"_s,
                              u"Projekt 71|Projekt 80|odkaz|1"_s, u"Projekt 72|Projekt 73|kopie|1"_s,
                              u"Projekt 72|Projekt 75|kopie|2"_s, u"Projekt 72|Projekt 76|kopie|3"_s};
    QStringList wholeTree = ownTree;
    wholeTree[2] = u"Projekt 71|Projekt 80|kopie|1"_s;
    wholeTree << u"Projekt 80|Projekt 81|kopie|1"_s;
    // A title of another node names the node.
    const QString copyQuestion = u"Přejete si vytvořit nové opatření zkopírováním z:\n\n'Projekt 70 (P70%1)' ?"_s;
    const QString takeQuestion = u"Přejete si všechny zdroje z cizího uzlů,\nkteré jsou uvedeny v opatření, převzít do "
                                 "vlastního uzlu?"_s;
    const struct
    {
        const char* name;
        bool foreign;
        std::deque<bool> answers;
        QStringList tree;
        QStringList tasks;
        QString person;
        // The node of the resource of the copied requirement; empty: none copied.
        QString resourceNode;
    } cases[] = {
        {"of the own node",
         false,
         {true},
         ownTree,
         {u"Projekt 73|Úkol 3001"_s, u"Projekt 73|Úkol 3002"_s},
         u"1"_s,
         u"99"_s},
        {"of another node, resources left",
         true,
         {true, false},
         wholeTree,
         {u"Projekt 73|Úkol 3001"_s, u"Projekt 73|Úkol 3002"_s, u"Projekt 81|Úkol 3003"_s},
         u"<NULL>"_s,
         {}},
        {"of another node, resources taken",
         true,
         {true, true},
         wholeTree,
         {u"Projekt 73|Úkol 3001"_s, u"Projekt 73|Úkol 3002"_s, u"Projekt 81|Úkol 3003"_s},
         u"<NULL>"_s,
         u"own"_s},
    };
    for (const auto& c : cases) {
        // The change to node 99 stays for the cases that follow, so the case of the own node has
        // to run first. The resource table is not in the list, as its one row is of node 99 from
        // the start.
        if (c.foreign)
            for (const char* table : {"AnPrj", "AnPrjStru", "AnHrany", "AnUzly", "AnHranyPoz"})
                Exec(u"UPDATE %1 SET nUzlu = 99"_s.arg(QLatin1String(table)));
        Product().m_messages.m_questions.clear();
        Product().m_messages.m_defaultButtons.clear();
        Product().m_messages.m_answers = c.answers;
        CTrCopyPrj command(70, 0, nullptr, 0);
        ASSERT_TRUE(command.Execute()) << c.name << command.GetErrorText().toStdString();
        const long root = command.GetNewMainKey();
        EXPECT_EQ(Product().m_messages.m_questions, (c.foreign ? QStringList{copyQuestion.arg(u".99"_s), takeQuestion}
                                                               : QStringList{copyQuestion.arg(QString())}))
            << c.name;
        EXPECT_EQ(
            Product().m_messages.m_defaultButtons,
            (c.foreign ? Buttons{EZyrDefaultButton::Yes, EZyrDefaultButton::No} : Buttons{EZyrDefaultButton::Yes}))
            << c.name;
        // A text to put behind a column name: it selects rows whose project is not one of the
        // fixture's, which here means the copies.
        const QString copies = u"NOT IN "_s + kSourceProjects;
        EXPECT_EQ(Rows(u"SELECT v.NazAnPrj, c.NazAnPrj, CASE WHEN c.nAnPrj %1 THEN 'kopie' ELSE 'odkaz' END, "
                       "s.PorPrjStru FROM AnPrjStru s JOIN AnPrj v ON v.nAnPrj = s.nAnPrjVys JOIN AnPrj c ON "
                       "c.nAnPrj = s.nAnPrj WHERE s.nAnPrjVys %1 ORDER BY 1, 4"_s.arg(copies)),
                  c.tree)
            << c.name;
        EXPECT_EQ(Rows(u"SELECT nTypuAnPrj FROM AnPrj WHERE nAnPrj = %1"_s.arg(root)),
                  QStringList{QString::number(TypeKey(CRsAnPrj::kPlanMeasureGuid))})
            << c.name;
        // Linked measures that are duplicated become procedures too.
        EXPECT_EQ(
            Rows(u"SELECT DISTINCT nTypuAnPrj FROM AnPrj WHERE nAnPrj %1 AND nAnPrj <> %2"_s.arg(copies).arg(root)),
            QStringList{QString::number(TypeKey(CRsAnPrj::kProcedureGuid))})
            << c.name;
        EXPECT_EQ(Rows(u"SELECT DISTINCT nOsoby FROM AnPrj WHERE nAnPrj %1"_s.arg(copies)), QStringList{c.person})
            << c.name;
        // Each copy has its own two nodes with its procedure edge between them, and its tasks run
        // between its nodes; the tasks in series share one new node.
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnPrj p WHERE p.nAnPrj %1 AND p.nAnUzluOd NOT IN (SELECT nAnUzluOd "
                       "FROM AnPrj WHERE nAnPrj IN %2) AND 1 = (SELECT COUNT(*) FROM AnHrany h WHERE h.nAnPrj = "
                       "p.nAnPrj AND h.KodHrany = 1 AND h.nAnUzluOd = p.nAnUzluOd AND h.nAnUzluDo = p.nAnUzluDo)"_s.arg(
                           copies, kSourceProjects)),
                  QStringList{QString::number(c.tree.filter(u"|kopie|"_s).size() + 1)})
            << c.name;
        EXPECT_EQ(Rows(u"SELECT p.NazAnPrj, h.NazAnHrany FROM AnHrany h JOIN AnPrj p ON p.nAnPrj = h.nAnPrj WHERE "
                       "h.KodHrany = 0 AND p.nAnPrj %1 ORDER BY 2"_s.arg(copies)),
                  c.tasks)
            << c.name;
        // Joins the two tasks at their shared node: the first starts at the copy's start, the
        // second ends at the copy's end, and the node between them is a new one, not 900.
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnHrany a JOIN AnHrany b ON a.nAnUzluDo = b.nAnUzluOd JOIN AnPrj p ON "
                       "p.nAnPrj = a.nAnPrj WHERE a.NazAnHrany = 'Úkol 3001' AND b.NazAnHrany = 'Úkol 3002' AND "
                       "p.nAnPrj %1 AND a.nAnUzluOd = p.nAnUzluOd AND b.nAnUzluDo = p.nAnUzluDo AND a.nAnUzluDo <> "
                       "900"_s.arg(copies)),
                  QStringList{u"1"_s})
            << c.name;
        // The link 5001 from 73 to 75 must join the copies of both and belong to the copy of 72.
        EXPECT_EQ(Rows(u"SELECT a.NazAnPrj, b.NazAnPrj, v.NazAnPrj FROM AnHrany h JOIN AnPrj a ON a.nAnUzluDo = "
                       "h.nAnUzluOd JOIN AnPrj b ON b.nAnUzluOd = h.nAnUzluDo JOIN AnPrj v ON v.nAnPrj = h.nAnPrj "
                       "WHERE h.KodHrany = 3 AND v.nAnPrj %1"_s.arg(copies)),
                  QStringList{u"Projekt 73|Projekt 75|Projekt 72"_s})
            << c.name;
        const QStringList resources =
            Rows(u"SELECT z.nUzlu FROM AnHranyPoz r JOIN AnHrany h ON h.nAnHrany = "
                 "r.nAnHrany JOIN AnZdroje z ON z.nAnZdroje = r.nAnZdroje WHERE h.nAnPrj %1"_s.arg(copies));
        if (c.resourceNode.isEmpty())
            EXPECT_TRUE(resources.isEmpty()) << c.name;
        else
            EXPECT_EQ(resources, QStringList{c.resourceNode == u"own"_s ? QString::number(m_nNode) : c.resourceNode})
                << c.name;
        // The next case pastes the same source again.
        Exec(u"DELETE FROM AnHranyPoz WHERE nAnHranyPoz <> 1"_s);
        // Each string carries a table and the column to filter on; copies completes the condition.
        // Structure rows and edges go before the projects they name.
        for (const char* table : {"AnPrjStru WHERE nAnPrjVys", "AnHrany WHERE nAnPrj", "AnPrj WHERE nAnPrj"})
            Exec(u"DELETE FROM %1 %2"_s.arg(QLatin1String(table), copies));
    }
}

// 72 is pasted under 80 beside 81. The copy of 72 is a procedure like its source, takes nZpr 5
// from the target and is linked into the network of 80.
TEST_P(ProjectTreeCommandTest, APasteUnderATargetIsItsLastChildAndTheTargetsMeasureComputes)
{
    // The start link of 73 in 72 delays it by ten minutes; 80 and 81 have their procedure edges.
    Exec(u"UPDATE AnHrany SET CasAkt = 600 WHERE nAnHrany = 1732"_s);
    Edge(3001, 73, 146, 147, 0);
    Edge(3100, 80, 160, 161, 1);
    Edge(3101, 81, 162, 163, 1);
    Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, NazZpr) VALUES (5, 'G-ZPR-5', %1, 'Zpracovatel')"_s.arg(m_nNode));
    Exec(u"UPDATE AnPrj SET nZpr = 5 WHERE nAnPrj = 80"_s);
    Product().m_messages.m_answers = {true};
    // The second key is the target: 80 rather than 0 makes this a paste below an existing measure,
    // and the question speaks of a procedure instead of a measure.
    CTrCopyPrj command(72, 80, nullptr, 0);
    ASSERT_TRUE(command.Execute()) << command.GetErrorText().toStdString();
    const long root = command.GetNewMainKey();
    EXPECT_EQ(Product().m_messages.m_questions,
              QStringList{u"Přejete si vytvořit nový postup zkopírováním z:\n\n'Projekt 72 (P72)' ?"_s});
    EXPECT_EQ(Product().m_messages.m_defaultButtons, Buttons{EZyrDefaultButton::Yes});
    EXPECT_EQ(Rows(u"SELECT nAnPrj, PorPrjStru FROM AnPrjStru WHERE nAnPrjVys = 80 ORDER BY 2"_s),
              (QStringList{u"81|1"_s, u"%1|2"_s.arg(root)}));
    EXPECT_EQ(Rows(u"SELECT nTypuAnPrj, nZpr FROM AnPrj WHERE nAnPrj = %1"_s.arg(root)),
              QStringList{u"%1|5"_s.arg(TypeKey(CRsAnPrj::kProcedureGuid))});
    EXPECT_EQ(Rows(u"SELECT DISTINCT nZpr FROM AnPrj WHERE nAnPrj NOT IN "_s + kSourceProjects), QStringList{u"5"_s});
    EXPECT_EQ(
        Rows(u"SELECT h.nAnPrj, h.CasAkt FROM AnHrany h JOIN AnPrj p ON p.nAnPrj = h.nAnPrjNiz WHERE "
             "h.KodHrany = 2 AND h.nAnUzluOd IN (160, p.nAnUzluDo) AND p.nAnPrj = %1 ORDER BY h.nAnUzluOd"_s.arg(root)),
        (QStringList{u"80|0"_s, u"80|<NULL>"_s}));
    // These are the start links of the three copied children: the 600 of edge 1732 has been
    // carried over, the others have 0.
    EXPECT_EQ(Rows(u"SELECT h.CasAkt FROM AnHrany h JOIN AnPrj p ON p.nAnPrj = h.nAnPrjNiz AND p.nAnUzluOd = "
                   "h.nAnUzluDo WHERE h.KodHrany = 2 AND h.nAnPrj = %1 ORDER BY 1"_s.arg(root)),
              (QStringList{u"0"_s, u"0"_s, u"600"_s}));
    // Runs the calculation over the network with the pasted part; success is checked, not the
    // computed times.
    CTrAnCalc compute(80, nullptr);
    compute.SetSuccessShown(false);
    EXPECT_TRUE(compute.Execute()) << compute.GetErrorText().toStdString();
}

// The paste puts the copy after the target task and moves the later ones on: after 3102 the copy
// takes 3 and 3103 goes from 3 to 4. Target task 0 puts the copy first and shifts all three.
TEST_P(ProjectTreeCommandTest, APastedTaskTakesThePlaceAfterTheTargetTask)
{
    // 71 has the tasks 3101 to 3103 at the orders 1 to 3; the task 3201 of 73 has a requirement.
    for (const long order : {1, 2, 3}) {
        Edge(3100 + order, 71, 142, 143, 0);
        Exec(u"UPDATE AnHrany SET PorPrjHrany = %1 WHERE nAnHrany = %2"_s.arg(order).arg(3100 + order));
    }
    Edge(3201, 73, 146, 147, 0);
    Exec(u"UPDATE AnHrany SET NazAnHrany = 'Úkol', CasAkt = 60 WHERE nAnHrany = 3201"_s);
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje) VALUES (1, 'G-Z-1', %1, 1, 'Z1')"_s
             .arg(m_nNode));
    Exec(u"INSERT INTO AnHranyPoz (nAnHranyPoz, gAnHranyPoz, nUzlu, nAnHrany, nAnZdroje, KodAnHranyPoz) VALUES "
         "(1, 'G-P-1', %1, 3201, 1, 1)"_s.arg(m_nNode));
    // A sourceNode of 0 stands for the own node. A task of node 99 shows .99 in the question and
    // is copied without its requirement.
    const struct
    {
        const char* name;
        long targetTask;
        long sourceNode;
        QStringList orders;
        int needs;
        QString title;
    } cases[] = {
        {"first, without a target task", 0, 0, {u"new|1"_s, u"3101|2"_s, u"3102|3"_s, u"3103|4"_s}, 1, u"Úkol ()"_s},
        {"after the second task", 3102, 0, {u"3101|1"_s, u"3102|2"_s, u"new|3"_s, u"3103|4"_s}, 1, u"Úkol ()"_s},
        {"a task of another node", 3102, 99, {u"3101|1"_s, u"3102|2"_s, u"new|3"_s, u"3103|4"_s}, 0, u"Úkol (.99)"_s},
    };
    for (const auto& c : cases) {
        Exec(u"UPDATE AnHrany SET nUzlu = %1 WHERE nAnHrany = 3201"_s.arg(c.sourceNode ? c.sourceNode : m_nNode));
        Product().m_messages.m_questions.clear();
        Product().m_messages.m_defaultButtons.clear();
        Product().m_messages.m_answers = {true};
        CTrCopyHrany command(3201, c.targetTask, 71, nullptr);
        ASSERT_TRUE(command.Execute()) << c.name << command.GetErrorText().toStdString();
        EXPECT_EQ(Product().m_messages.m_questions,
                  QStringList{u"Přejete si vytvořit nový úkol zkopírováním z:\n\n'%1' ?"_s.arg(c.title)})
            << c.name;
        EXPECT_EQ(Product().m_messages.m_defaultButtons, Buttons{EZyrDefaultButton::Yes}) << c.name;
        const long task = command.GetNewTaskKey();
        QStringList orders;
        // The new key is not known in advance, so its row is shown as new. The bar in the
        // comparison keeps a key from matching the beginning of a longer one.
        for (const QString& row : Rows(u"SELECT nAnHrany, PorPrjHrany FROM AnHrany WHERE nAnPrj = 71 AND "
                                       "KodHrany = 0 ORDER BY 2"_s))
            orders << (row.startsWith(QString::number(task) + u'|') ? u"new|"_s + row.section(u'|', 1) : row);
        EXPECT_EQ(orders, c.orders) << c.name;
        // Name and duration come from the source, the ends from the target procedure: 142 and 143
        // of 71 in place of 146 and 147.
        EXPECT_EQ(Rows(u"SELECT NazAnHrany, CasAkt, nAnUzluOd, nAnUzluDo FROM AnHrany WHERE nAnHrany = %1"_s.arg(task)),
                  QStringList{u"Úkol|60|142|143"_s})
            << c.name;
        EXPECT_EQ(Keys(u"SELECT nAnHranyPoz FROM AnHranyPoz WHERE nAnHrany = %1"_s.arg(task)).size(), c.needs)
            << c.name;
        // The requirement refers to the task and is deleted first; then the three orders return to
        // 1, 2 and 3 for the next case.
        Exec(u"DELETE FROM AnHranyPoz WHERE nAnHrany = %1"_s.arg(task));
        Exec(u"DELETE FROM AnHrany WHERE nAnHrany = %1"_s.arg(task));
        for (const long order : {1, 2, 3})
            Exec(u"UPDATE AnHrany SET PorPrjHrany = %1 WHERE nAnHrany = %2"_s.arg(order).arg(3100 + order));
    }
}

// RemoveLink gets the measure 70, as the unlink command does. In contrast to Delete on a row, it
// leaves the child 80 and its procedure 81 in place.
TEST_P(ProjectTreeCommandTest, AUsersUnlinkOfAPlaceRemovesOnlyTheLink)
{
    Place(80, 72, 4);
    CRsAnPrjStru rows;
    rows.Initialize();
    rows.SetKeyFilter(7280);
    ASSERT_TRUE(rows.Open() && !rows.IsEOF());
    rows.RemoveLink(70);
    EXPECT_FALSE(Places().contains(u"72|80|4"_s));
    EXPECT_TRUE(Keys(u"SELECT nAnHrany FROM AnHrany WHERE nAnPrjNiz = 80"_s).isEmpty());
    EXPECT_EQ(Keys(u"SELECT nAnPrj FROM AnPrj WHERE nAnPrj IN (80, 81) ORDER BY 1"_s), (QList<long>{80, 81}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(ProjectTreeCommandTest);

} // namespace ZYR_UNITY_ID
} // namespace
