#include "app/core/QelParam.h"
#include "app/core/testkit/RegisterRecordsetTest.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnPrjStru.h"
#include "measures/RsOpa.h"
#include "measures/structure/TrDelAnPrj.h"
#include "measures/structure/TrDelPrjLink.h"
#include "measures/structure/TrDelPrjOdp.h"
#include "measures/structure/TrDelPrjZdr.h"
#include "measures/structure/TrLinkPrj.h"
#include "measures/structure/TrTakePrjZdr.h"

using namespace Qt::StringLiterals;

namespace {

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
        for (const long key : {70, 71, 72, 73, 75, 76, 80, 81, 90, 91}) {
            const bool isMeasure = key == 70 || key == 80 || key == 90 || key == 91;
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
        Exec(u"INSERT INTO AnPrjStru (nAnPrjStru, gAnPrjStru, nUzlu, nAnPrj, nAnPrjVys, PorPrjStru) VALUES "
             "(%1, 'S%1', %2, %3, %4, %5)"_s.arg(100 * parent + child)
                 .arg(m_nNode)
                 .arg(child)
                 .arg(parent)
                 .arg(order));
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
    QStringList Places() { return Rows(u"SELECT nAnPrjVys, nAnPrj, PorPrjStru FROM AnPrjStru ORDER BY 1, 3, 2"_s); }
    QStringList Edges()
    {
        return Rows(u"SELECT nAnHrany, nAnPrj, nAnPrjNiz, nAnUzluOd, nAnUzluDo, KodHrany, CasAkt FROM AnHrany "
                    "ORDER BY nAnHrany"_s);
    }

    long m_nNode = 0;
};

QString Refusal(long duplicate, long top)
{
    return u"Opatření 'P%1, Projekt %1'\nzpracovatele ', '.\n\nby bylo duplicitní po vložení do opatření:\n\n"
           "'P%2, Projekt %2'\nzpracovatele ', '.\n\nVytvoření odkazu není povoleno !"_s.arg(duplicate)
               .arg(top);
}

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
    const QStringList places = Places();
    const QStringList edges = Edges();
    for (const auto& c : cases) {
        CTrLinkPrj command(c.child, c.target, nullptr);
        command.SetAsk(false);
        EXPECT_FALSE(command.Execute()) << c.name;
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
    Product().m_messages.m_answers = {false};
    CTrLinkPrj command(80, 72, nullptr);
    EXPECT_FALSE(command.Execute());
    EXPECT_EQ(Product().m_messages.m_questions,
              QStringList{u"Přejete si vytvořit nový postup vytvořením odkazu na:\n\n'Projekt 80 (P80)' ?"_s});
    EXPECT_FALSE(Places().contains(u"72|80|4"_s));
}

TEST_P(ProjectTreeCommandTest, UnlinkingTakesTheLinkAndTheLinksAcrossTheChildsBoundary)
{
    // 80 second of four children of 72; its procedure 81 has a task 3001.
    Exec(u"UPDATE AnPrjStru SET PorPrjStru = PorPrjStru + 1 WHERE nAnPrjVys = 72 AND PorPrjStru > 1"_s);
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
    EXPECT_EQ(Rows(u"SELECT gDel FROM ZyrDel ORDER BY gDel"_s),
              (QStringList{u"H1802"_s, u"H2802"_s, u"H4001"_s, u"H5001"_s, u"H5002"_s, u"S7280"_s}));
}

TEST_P(ProjectTreeCommandTest, ADeletedMeasureTakesItsOwnTreeAndLeavesTheLinkedMeasure)
{
    Place(80, 71, 1);
    Edge(5001, 72, 147, 150, 3); // 73 to 75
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
        Exec(u"UPDATE AnPrjStru SET PorPrjStru = 3 WHERE nAnPrj = 76"_s);
        Place(75, 72, 2);
    }
}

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
}

TEST_P(ProjectTreeCommandTest, TakingResourcesSwitchesForeignOnesToTheOwnNodesOfTheSameIdentifier)
{
    // Node 99 is foreign: its means Z1 has an own twin, its means Z2 none; the own Z3 stays.
    Edge(3002, 71, 142, 143, 0);
    Edge(3003, 73, 146, 147, 0);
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
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(Rows(u"SELECT nAnZdroje FROM AnHranyPoz ORDER BY nAnHranyPoz"_s),
              (QStringList{u"5"_s, QString::number(copies[0]), QString::number(copies[0]), u"3"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(ProjectTreeCommandTest);

} // namespace
