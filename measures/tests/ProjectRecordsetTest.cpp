/*
 * Checks how the project recordsets number, save, open, copy, delete and describe rows of AnPrj
 * together with the nodes, edges and plan rows that depend on them. Starting rows are mostly
 * inserted by plain SQL, the operation under test then runs through a recordset or the delete
 * command, and the result is read back by SQL. The helpers that save through a recordset leave the
 * new key in m_nKey, which the next save overwrites. The fixture loads the identifier series after
 * inserting them, so the numbering tests rely on that order.
 */
#include "measures/RsAnHrany.h"
#include "measures/RsAnUzly.h"
#include "measures/RsOpa.h"
#include "measures/testkit/ProjectDeleteCommand.h"
#include "product/core/QelParam.h"
#include "product/core/RsDoc.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/persons/RsOsoby.h"
#include "risk/threats/RsOhrozeni.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Analysis projects of the own node with the processor 31 of the series "OP" of 6 characters.
class ProjectRecordsetTest : public RegisterRecordsetTest
{
protected:
    ProjectRecordsetTest() { m_bProductContext = true; }
    void SetUp() override
    {
        // The base SetUp may skip or fail without stopping this function, so its outcome is
        // checked before the parameters are read.
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_nNode = QelGetParam()->GetOwnNode();
        ASSERT_GT(m_nNode, 0);
        // The kinds are looked up by GUID because their keys belong to the database under test. A
        // fatal failure in SetUp keeps the test body from running with a zero kind.
        m_nPlanKind = TypeKey(CRsAnPrj::kPlanMeasureGuid);
        m_nProcedureKind = TypeKey(CRsAnPrj::kProcedureGuid);
        ASSERT_GT(m_nPlanKind, 0);
        ASSERT_GT(m_nProcedureKind, 0);
        // Six characters with the prefix "OP" leave four digits, as in OP0008.
        Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, NazZpr, IdeRadyLevy, IdeRadyMaxZnaku) VALUES "
             "(31, 'G-Z-31', %1, 'Hasiči', 'OP', 6)"_s.arg(m_nNode));
        // Solver 41 has no series of its own. Solver 42 has one of five characters, so three
        // digits follow its prefix "R_".
        Exec(u"INSERT INTO Res (nRes, gRes, nUzlu, NazRes, IdeRadyLevy, IdeRadyMaxZnaku) VALUES "
             "(41, 'G-R-41', %1, 'Štáb', NULL, NULL), (42, 'G-R-42', %1, 'Krizový štáb', 'R_', 5)"_s.arg(m_nNode));
        QelGetParam()->LoadIdentifierSeries();
    }
    // A project row of the kind and solution code ("NULL" for none).
    void InsertProject(long key, long kind, const QString& code, const QString& identifier, const QString& extra = {},
                       const QString& values = {})
    {
        // The code goes in unquoted, so "NULL" is stored as SQL NULL and "0" as a number. Extra
        // columns and their values are appended to the lists, so both must start with a comma and
        // match in count. The row bypasses the recordset and gets no nodes or procedure edge of
        // its own.
        Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, KodReseni, IdeAnPrj, NazAnPrj%1) VALUES "
             "(%2, 'G-AP-%2', %3, %4, %5, '%6', 'Projekt %2'%7)"_s.arg(extra)
                 .arg(key)
                 .arg(m_nNode)
                 .arg(kind)
                 .arg(code, identifier, values));
    }
    // Saves a new project of the class through the recordset, with its node lookups used.
    template <typename T> bool SaveNew(const std::function<void(T&)>& fill)
    {
        T rows;
        rows.Initialize();
        rows.m_pAnUzlyOd->SetUsed();
        rows.m_pAnUzlyDo->SetUsed();
        // The function returns a value, so a fatal ASSERT cannot be used here; the failure is only
        // recorded and the code goes on.
        EXPECT_TRUE(rows.OpenEmpty());
        rows.AddNew();
        fill(rows);
        // IsRowWritten is asked only once Update has succeeded. The key below is taken in either
        // case, so a caller should check the result before using m_nKey.
        const bool saved = rows.Update() && rows.IsRowWritten();
        m_nKey = rows.GetKey();
        return saved;
    }
    // The count comes back as text, hence the comparisons with "1" or "2" in quotes.
    QString Count(const QString& table) { return Rows(u"SELECT COUNT(*) FROM "_s + table).value(0); }

    long m_nNode = 0;
    long m_nPlanKind = 0;
    long m_nProcedureKind = 0;
};

TEST_P(ProjectRecordsetTest, ANewMeasureContinuesItsSeriesAmongTheRowsOfItsNodeAndSolutionCode)
{
    // Only the first row may count for a new measure: the second has code 0 instead of NULL, and
    // the third contains "OP" but does not begin with it. The highest number is thus 7 and the
    // next identifier OP0008.
    InsertProject(1, m_nPlanKind, u"NULL"_s, u"OP0007"_s);
    InsertProject(2, m_nPlanKind, u"0"_s, u"OP0042"_s);
    InsertProject(3, m_nPlanKind, u"NULL"_s, u"XOP999"_s);
    ASSERT_TRUE(SaveNew<CRsOpaKp>([](CRsOpaKp& measure) {
        measure.m_nZpr = 31;
        measure.m_strNazAnPrj = u"Evakuace"_s;
    }));
    EXPECT_EQ(Rows(u"SELECT IdeAnPrj, KodReseni FROM AnPrj WHERE nAnPrj = %1"_s.arg(m_nKey)),
              QStringList{u"OP0008|<NULL>"_s});
    // The fill function does not set this value, so the 1 has to come from saving a new row.
    EXPECT_DOUBLE_EQ(Rows(u"SELECT MnoIntPrj FROM AnPrj WHERE nAnPrj = %1"_s.arg(m_nKey)).value(0).toDouble(), 1.0);
    // A solution of a simulated event counts among the rows of code 0 only.
    ASSERT_TRUE(SaveNew<CRsOpaUdalSim>([](CRsOpaUdalSim& solution) {
        // No processor is set and solver 41 has no series, yet the OP series is still continued.
        // The number follows OP0042, the row with code 0, and not the OP0008 saved just before,
        // whose code is NULL.
        solution.m_nRes = 41;
        solution.m_strNazAnPrj = u"Cvičení"_s;
    }));
    EXPECT_EQ(Rows(u"SELECT IdeAnPrj, KodReseni FROM AnPrj WHERE nAnPrj = %1"_s.arg(m_nKey)),
              QStringList{u"OP0043|0"_s});
    // The solver's series wins over the processor's; its "_" counts no other series.
    InsertProject(9, m_nPlanKind, u"0"_s, u"RX099"_s);
    // Read as a LIKE wildcard, the "_" of "R_" would also match RX099 and lead to number 100.
    // Taken literally it matches no row, so the series starts at R_001.
    ASSERT_TRUE(SaveNew<CRsOpaUdalSim>([](CRsOpaUdalSim& solution) {
        solution.m_nZpr = 31;
        solution.m_nRes = 42;
        solution.m_strNazAnPrj = u"Povodeň"_s;
    }));
    EXPECT_EQ(Rows(u"SELECT IdeAnPrj, KodReseni FROM AnPrj WHERE nAnPrj = %1"_s.arg(m_nKey)),
              QStringList{u"R_001|0"_s});
}

TEST_P(ProjectRecordsetTest, ANewProjectGetsItsTwoNodesAndItsProcedureEdgeOnce)
{
    ASSERT_TRUE(SaveNew<CRsOpaKp>([](CRsOpaKp& measure) {
        measure.m_nZpr = 31;
        measure.m_strNazAnPrj = u"Evakuace"_s;
    }));
    const long project = m_nKey;
    EXPECT_EQ(Count(u"AnUzly"_s), u"2"_s);
    // The join accepts the edge only if it runs from the project's start node to its end node and
    // the two differ. The plain count of AnHrany after it rules out a second edge that the join
    // would hide.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnHrany h JOIN AnPrj p ON p.nAnPrj = h.nAnPrj AND "
                   "p.nAnUzluOd = h.nAnUzluOd AND p.nAnUzluDo = h.nAnUzluDo AND p.nAnUzluOd <> p.nAnUzluDo "
                   "WHERE h.IdeAnHrany = '0' AND h.NazAnHrany = '**** Postup ****' AND h.KodHrany = 1"_s),
              QStringList{u"1"_s});
    EXPECT_EQ(Count(u"AnHrany"_s), u"1"_s);

    CRsOpaKp rows;
    rows.Initialize();
    // The node lookups are used again, as in the first save, so this update has the same chance to
    // create nodes and must not take it.
    rows.m_pAnUzlyOd->SetUsed();
    rows.m_pAnUzlyDo->SetUsed();
    rows.SetKeyFilter(project);
    ASSERT_TRUE(rows.Open() && !rows.IsEOF());
    rows.Edit();
    rows.m_strPoznAnPrj = u"Znovu"_s;
    ASSERT_TRUE(rows.Update());
    // Shows that the edit really reached the database; otherwise the unchanged counts below would
    // prove nothing.
    EXPECT_EQ(Rows(u"SELECT PoznAnPrj FROM AnPrj WHERE nAnPrj = %1"_s.arg(project)), QStringList{u"Znovu"_s});
    EXPECT_EQ(Count(u"AnUzly"_s), u"2"_s);
    EXPECT_EQ(Count(u"AnHrany"_s), u"1"_s);
}

TEST_P(ProjectRecordsetTest, AProjectWithoutNameAndIdentifierLeavesTheThreatWithoutAMeasure)
{
    CRsOhrozeni threat;
    threat.Initialize();
    // The threat has to create its project lookup as the measure class, not as the general project
    // class.
    ASSERT_TRUE(dynamic_cast<CRsOpaKp*>(threat.m_pAnPrj.get()));
    threat.m_pAnPrj->SetUsed();
    ASSERT_TRUE(threat.OpenEmpty());
    threat.AddNew();
    // Only fields of the threat are filled. The measure lookup is in use but has neither name nor
    // identifier, so saving the threat must not add an empty project.
    threat.m_nZpr = 31;
    threat.m_strNazOhrozeni = u"Povodeň"_s;
    ASSERT_TRUE(threat.Update());
    EXPECT_EQ(Rows(u"SELECT NazOhrozeni, nAnPrj FROM Ohrozeni"_s), QStringList{u"Povodeň|<NULL>"_s});
    EXPECT_EQ(Count(u"AnPrj"_s), u"0"_s);
}

TEST_P(ProjectRecordsetTest, EachKindOpensOnlyItsRowsAndAKeyFindsAnyKind)
{
    const long measureKind = TypeKey(CRsAnPrj::kMeasureGuid);
    const long feasibilityKind = TypeKey(CRsAnPrj::kFeasibilityGuid);
    // The first three rows share one kind and differ only in the solution code (NULL, 0 and 1), so
    // the recordsets of that kind have to filter by code as well.
    InsertProject(1, m_nPlanKind, u"NULL"_s, u"OP1"_s, u", nZpr"_s, u", 31"_s);
    InsertProject(2, m_nPlanKind, u"0"_s, u"S1"_s, u", nRes"_s, u", 41"_s);
    InsertProject(3, m_nPlanKind, u"1"_s, u"R1"_s, u", nRes"_s, u", 41"_s);
    InsertProject(4, feasibilityKind, u"3"_s, u"V1"_s);
    InsertProject(5, m_nProcedureKind, u"2"_s, u"P1"_s);
    InsertProject(6, measureKind, u"2"_s, u"M1"_s);
    // Taking the base class by rvalue reference accepts a temporary of each project class without
    // slicing it, so its own row filter stays in effect. A key of 0 means that no key filter is
    // set.
    const auto keys = [](CRsAnPrj&& rows, long key = 0) {
        rows.InitializeWithoutLookups();
        if (key)
            rows.SetKeyFilter(key);
        QList<long> found;
        EXPECT_TRUE(rows.Open());
        // A failed Open is only recorded as a test failure, so the loop itself checks that the
        // recordset is open.
        for (; rows.IsOpen() && !rows.IsEOF(); rows.MoveNextRow())
            found << rows.m_nAnPrj;
        return found;
    };
    EXPECT_EQ(keys(CRsOpaKp()), QList<long>{1});
    EXPECT_EQ(keys(CRsOpaUdalSim()), QList<long>{2});
    EXPECT_EQ(keys(CRsOpaUdalSku()), QList<long>{3});
    EXPECT_EQ(keys(CRsOpaPro()), QList<long>{4});
    EXPECT_EQ(keys(CRsOpaSlo()), QList<long>{5});
    EXPECT_EQ(keys(CRsOpa()), QList<long>{6});
    EXPECT_EQ(keys(CRsAnPrj()), (QList<long>{1, 2, 3, 4, 5, 6}));
    // Row 1 is of another kind than this class opens by itself: a key filter replaces the
    // restriction to the kind.
    EXPECT_EQ(keys(CRsOpaPro(), 1), QList<long>{1});
    CRsOpaKp solutions;
    // With code 1 the measure class opens row 3 in place of row 1, the same row that CRsOpaUdalSku
    // finds.
    solutions.SetSolutionCode(1);
    EXPECT_EQ(keys(std::move(solutions)), QList<long>{3});
}

TEST_P(ProjectRecordsetTest, ADeletedMeasureTakesItsNetworkPlansAndStructureAndKeepsItsThreats)
{
    // Nodes 10 and 11 are the ends of measure 70, 12 lies inside it, and 13 and 14 belong to
    // procedure 71, which has to survive the first delete.
    Exec(u"INSERT INTO AnUzly (nAnUzlu, gAnUzlu, nUzlu) VALUES (10, 'U10', %1), (11, 'U11', %1), (12, 'U12', %1), "
         "(13, 'U13', %1), (14, 'U14', %1)"_s.arg(m_nNode));
    InsertProject(70, m_nPlanKind, u"NULL"_s, u"OP1"_s, u", nZpr, nAnUzluOd, nAnUzluDo"_s, u", 31, 10, 11"_s);
    InsertProject(71, m_nProcedureKind, u"2"_s, u"P1"_s, u", nAnUzluOd, nAnUzluDo"_s, u", 13, 14"_s);
    Exec(u"INSERT INTO AnHrany (nAnHrany, gAnHrany, nUzlu, nAnPrj, nAnUzluOd, nAnUzluDo, KodHrany) VALUES "
         "(80, 'H80', %1, 70, 10, 11, 1), (81, 'H81', %1, 70, 10, 12, 0), (82, 'H82', %1, 70, 12, 11, 0), "
         "(83, 'H83', %1, 71, 13, 14, 1)"_s.arg(m_nNode));
    Exec(u"INSERT INTO AnPrjStru (nAnPrjStru, gAnPrjStru, nUzlu, nAnPrj, nAnPrjVys) VALUES "
         "(90, 'S90', %1, 71, 70)"_s.arg(m_nNode));
    // Row 92 is about procedure 71 but belongs to the plan of 70, while 93 is the plan of 71
    // itself. Deletion must go by the main project, so 92 disappears and 93 stays.
    Exec(u"INSERT INTO AnVystPrj (nAnVystPrj, gAnVystPrj, nAnPrjHlv, nAnPrj, WBSKod) VALUES "
         "(91, 'V91', 70, 70, '1'), (92, 'V92', 70, 71, '1.1'), (93, 'V93', 71, 71, '1')"_s);
    Exec(u"INSERT INTO AnVystHrany (nAnVystHrany, gAnVystHrany, nAnPrjHlv, nAnHrany, CasZac, CasKon) VALUES "
         "(94, 'VH94', 70, 81, 0, 60), (95, 'VH95', 71, 83, 0, 60)"_s);
    Exec(u"INSERT INTO Ohrozeni (nOhrozeni, gOhrozeni, nUzlu, NazOhrozeni, nAnPrj) VALUES "
         "(60, 'G-OH-60', %1, 'Povodeň', 70)"_s.arg(m_nNode));
    Exec(u"INSERT INTO OhrozPric (nOhrozPric, gOhrozPric, nUzlu, nOhrozeni, nAnPrj) VALUES "
         "(61, 'G-OP-61', %1, 60, 70)"_s.arg(m_nNode));
    Exec(u"INSERT INTO OhrozDusl (nOhrozDusl, gOhrozDusl, nUzlu, nOhrozeni, nAnPrj) VALUES "
         "(62, 'G-OD-62', %1, 60, 70)"_s.arg(m_nNode));

    CTrDeleteProject<CRsOpaKp> command(70);
    ASSERT_TRUE(command.Execute()) << command.GetErrorText().toStdString();
    EXPECT_EQ(Keys(u"SELECT nAnPrj FROM AnPrj"_s), QList<long>{71});
    EXPECT_EQ(Keys(u"SELECT nAnHrany FROM AnHrany"_s), QList<long>{83});
    EXPECT_EQ(Keys(u"SELECT nAnUzlu FROM AnUzly"_s), (QList<long>{13, 14}));
    // The inner node 12 goes with the second task that used it; the other nodes learn of all three.
    EXPECT_EQ(Rows(u"SELECT gDel FROM ZyrDel WHERE NazTabulky = 'AnUzly' ORDER BY gDel"_s),
              (QStringList{u"U10"_s, u"U11"_s, u"U12"_s}));
    EXPECT_TRUE(Keys(u"SELECT nAnPrjStru FROM AnPrjStru"_s).isEmpty());
    EXPECT_EQ(Keys(u"SELECT nAnVystPrj FROM AnVystPrj"_s), QList<long>{93});
    EXPECT_EQ(Keys(u"SELECT nAnVystHrany FROM AnVystHrany"_s), QList<long>{95});
    // The threat rows themselves stay; only their reference to the deleted measure becomes NULL.
    for (const QString& table : {u"Ohrozeni"_s, u"OhrozPric"_s, u"OhrozDusl"_s})
        EXPECT_EQ(Rows(u"SELECT nAnPrj FROM "_s + table), QStringList{u"<NULL>"_s}) << table.toStdString();

    // Outside a command the user's delete runs the project delete command, nodes included.
    CRsOpaKp rows;
    rows.InitializeWithoutLookups();
    // 71 is a procedure, which this class does not open by kind, but the key filter finds it all
    // the same.
    rows.SetKeyFilter(71);
    ASSERT_TRUE(rows.Open() && !rows.IsEOF());
    rows.Delete();
    EXPECT_TRUE(Keys(u"SELECT nAnPrj FROM AnPrj"_s).isEmpty());
    EXPECT_TRUE(Keys(u"SELECT nAnHrany FROM AnHrany"_s).isEmpty());
    EXPECT_TRUE(Keys(u"SELECT nAnUzlu FROM AnUzly"_s).isEmpty());
}

TEST_P(ProjectRecordsetTest, ACopyWithoutKindIsANewProcedureWithItsOwnNodesDocumentAndSheet)
{
    // The organisation, its unit and the function are inserted in this order because each row
    // refers to the one before.
    Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (10, 'G-ORG-10', %1, 'Alfa')"_s.arg(m_nNode));
    Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt) VALUES "
         "(20, 'G-OS-20', %1, 10, 'Odbor A')"_s.arg(m_nNode));
    Exec(u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, nOrgStrukt, NazFunkce) VALUES (40, 'F40', %1, 20, 'Vedoucí')"_s
             .arg(m_nNode));
    Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni) VALUES (30, 'G-O-30', %1, 'Novák')"_s.arg(m_nNode));
    Exec(u"INSERT INTO AnPrjSkup (nAnPrjSkup, gAnPrjSkup, nUzlu, NazAnPrjSkup) VALUES (50, 'G-S-50', %1, 'Skupina')"_s
             .arg(m_nNode));
    Exec(u"INSERT INTO AnUzly (nAnUzlu, gAnUzlu, nUzlu) VALUES (10, 'U10', %1), (11, 'U11', %1)"_s.arg(m_nNode));
    Exec(u"INSERT INTO AnPrjRoz (nAnPrjRoz, gAnPrjRoz, nUzlu, NazKatList) VALUES (60, 'R60', %1, 'List')"_s.arg(
        m_nNode));
    ASSERT_TRUE(Save<CRsDoc>([](CRsDoc& document) {
        document.m_strNazDoc = u"Popis"_s;
        document.m_DataDoc.SetData(QByteArrayLiteral("{\\rtf1 Popis}"));
    })) << m_strError.toStdString();
    const long document = m_nKey;
    // The source fills the columns that the copy is expected to reset, so a value carried over by
    // mistake differs from the expected row.
    InsertProject(
        70, m_nPlanKind, u"NULL"_s, u"OP1"_s,
        u", nZpr, nFunkce, nOsoby, nAnPrjSkup, nAnUzluOd, nAnUzluDo, nAnPrjRoz, nDocAnPrjPop, DatZac, "
        "DatKon, KodStavu, JePlnAkt"_s,
        u", 31, 40, 30, 50, 10, 11, 60, %1, {ts '2024-01-01 08:00:00'}, {ts '2024-01-02 08:00:00'}, 2, 'A'"_s.arg(
            document));

    // Each round copies project 70 again. The flag decides whether the copy keeps the function,
    // the person and the group.
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep);
        CRsAnPrj rows;
        rows.m_bKeepResponsibleOnCopy = keep;
        rows.SetCopyMode(false);
        rows.SetKeyFilter(70);
        ASSERT_TRUE(rows.Open() && !rows.IsEOF());
        // The source row has to be current at this point, as the new row takes its values from it.
        rows.AddNew();
        rows.LoadCopiedValues(false);
        ASSERT_TRUE(rows.Update() && rows.IsRowWritten());
        const long copy = rows.GetKey();
        ASSERT_NE(copy, 70);
        const QStringList row =
            Rows(u"SELECT nTypuAnPrj, KodReseni, DatZac, DatKon, KodStavu, JePlnAkt, nZpr, nFunkce, nOsoby, "
                 "nAnPrjSkup, NazAnPrj FROM AnPrj WHERE nAnPrj = %1"_s.arg(copy));
        // The copy turns from a plan measure into a procedure with code 2, loses its dates and
        // gets state 0 and 'N'. The processor becomes NULL in both rounds; only function, person
        // and group follow the flag, which gives 40|30|50 or three NULLs.
        EXPECT_EQ(row, QStringList{u"%1|2|<NULL>|<NULL>|0|N|<NULL>|%2|Projekt 70"_s.arg(m_nProcedureKind)
                                       .arg(keep ? u"40|30|50"_s : u"<NULL>|<NULL>|<NULL>"_s)});
        const QStringList nodes =
            Rows(u"SELECT nAnUzluOd, nAnUzluDo FROM AnPrj WHERE nAnPrj = %1"_s.arg(copy)).value(0).split(u'|');
        // Fatal, because the next check indexes both parts.
        ASSERT_EQ(nodes.size(), 2);
        EXPECT_NE(nodes[0], nodes[1]);
        for (const QString& node : nodes)
            EXPECT_FALSE(node == u"10"_s || node == u"11"_s || node == u"<NULL>"_s) << node.toStdString();
        // A subselect template: the first marker takes the column, the second the key of the copy.
        const QString copied = u"(SELECT %1 FROM AnPrj WHERE nAnPrj = %2)"_s;
        // Excluding key 60 shows that the copy has a sheet row of its own with the same name and
        // does not share the source's sheet.
        EXPECT_EQ(Rows(u"SELECT NazKatList FROM AnPrjRoz WHERE nAnPrjRoz = "_s + copied.arg(u"nAnPrjRoz"_s).arg(copy) +
                       u" AND nAnPrjRoz <> 60"_s),
                  QStringList{u"List"_s});
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Doc WHERE nDoc = "_s + copied.arg(u"nDocAnPrjPop"_s).arg(copy) +
                       u" AND nDoc <> %1"_s.arg(document)),
                  QStringList{u"1"_s});
    }
    // The original and one copy for each of the two rounds make three; more would mean that a
    // round left a spare row behind.
    EXPECT_EQ(Count(u"Doc"_s), u"3"_s);
    EXPECT_EQ(Count(u"AnPrjRoz"_s), u"3"_s);
}

TEST_P(ProjectRecordsetTest, TitlesPlanDatesThePersonAndTheProcedureOutlineOfAProject)
{
    CRsAnPrj project;
    project.m_strNazAnPrj = u"Evakuace"_s;
    project.m_strIdeAnPrj = u"OP0008"_s;
    // A project of a node other than the own one carries the node number after its identifier; for
    // the own node the suffix is left out.
    project.m_nUzlu = 5;
    EXPECT_EQ(project.FormatTitle(), u"Evakuace (OP0008.5)"_s);
    project.m_nUzlu = m_nNode;
    EXPECT_EQ(project.FormatTitle(), u"Evakuace (OP0008)"_s);

    Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, TitulPred, Prijmeni, Jmeno, TitulZa) VALUES "
         "(30, 'G-O-30', %1, 'Ing.', 'Novák', 'Jan', 'Ph.D.')"_s.arg(m_nNode));
    InsertProject(70, m_nPlanKind, u"NULL"_s, u"OP1"_s, u", DatZac, nOsoby"_s, u", {ts '2024-01-01 08:00:00'}, 30"_s);
    InsertProject(72, m_nProcedureKind, u"2"_s, u"P1"_s);
    InsertProject(73, m_nProcedureKind, u"2"_s, u"P2"_s);
    // The outline is built from these plan rows: 1.1 is indented by three spaces and 1.1.1 by six,
    // and the main project itself is not listed.
    Exec(u"INSERT INTO AnVystPrj (nAnVystPrj, gAnVystPrj, nAnPrjHlv, nAnPrj, WBSKod) VALUES "
         "(91, 'V91', 70, 70, '1'), (92, 'V92', 70, 72, '1.1'), (93, 'V93', 70, 73, '1.1.1')"_s);
    // Stays open outside the loop because the rows below receive a pointer to it and take the plan
    // start from its current row.
    CRsAnPrj main;
    main.InitializeWithoutLookups();
    main.SetKeyFilter(70);
    ASSERT_TRUE(main.Open() && !main.IsEOF());
    for (const bool withMain : {true, false}) {
        SCOPED_TRACE(withMain);
        CRsAnPrj rows;
        rows.Initialize();
        rows.m_pOsoby->SetUsed();
        if (withMain)
            rows.SetMainProjectRecordset(&main);
        rows.CreateTextDetails();
        rows.SetKeyFilter(70);
        // 90000 seconds are 25 hours, so the start falls on 2.1. at 9:00 and the text is "1d 1h";
        // 93600 seconds are 26 hours and give 10:00.
        rows.SetMultiFetch(10, u"NazAnPrj, 90000 AS CasZacPrv, 93600 AS CasKonPrv, Osoby.TitulPred, Osoby.Prijmeni, "
                               "Osoby.Jmeno, Osoby.TitulZa"_s);
        // Without the main project there is no start to count from, so both dates are empty while
        // the duration, name and outline stay the same.
        const QString dates =
            withMain ? CZyrDateTime(2024, 1, 2, 9, 0, 0).Format() + u"|"_s + CZyrDateTime(2024, 1, 2, 10, 0, 0).Format()
                     : u"|"_s;
        EXPECT_EQ(ListRows(rows, {u"varDatZacPrv"_s, u"varDatKonPrv"_s, u"varCasZacPrv"_s, u"varOsobyFullPrijmeni"_s,
                                  u"varPostupy"_s}),
                  QStringList{dates + u"|1d 1h|Ing. Novák Jan, Ph.D.|   - Projekt 72 (P1)\n      - Projekt 73 (P2)"_s});
    }
}

// Tests defined with TEST_P run only through an instantiation, which supplies their parameters.
ZYR_INSTANTIATE_DATABASE_TESTS(ProjectRecordsetTest);

} // namespace ZYR_UNITY_ID
} // namespace
