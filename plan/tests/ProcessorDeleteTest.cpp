/*
 * These tests delete processors, solvers and persons that other records still refer to. Each
 * blocked delete is first refused with "no", where the question is checked, and then confirmed
 * with "yes", where the dependent rows are read back. The fixture mixes rows that must go with
 * their owner, rows that must only lose their link and rows that must stay untouched. DeleteAsList
 * takes the prepared answers and returns "no exception" after a completed delete and an empty text
 * after a refused one.
 */
#include "product/core/testkit/DeleteAsList.h"
#include "registers/persons/RsOsoby.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/RsZpr.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The deletes of processors, solvers and persons with the plan documents, chapters, measures and
// threats that refer to them.
class ProcessorDeleteTest : public WithDeleteAsList<RegisterRecordsetTest>
{
protected:
    void SetUp() override
    {
        // The base SetUp prepares the database and may skip the test, so the inserts below wait
        // for its outcome.
        WithDeleteAsList::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (10, 'G-O-10', 1, 'Krajský úřad')"_s);
        Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, Prijmeni) VALUES (15, 'G-P-15', 1, 10, 'Novák')"_s);
        Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr) VALUES (30, 'G-Z-30', 1, 10, 'Odbor')"_s);
        Exec(u"INSERT INTO Res (nRes, gRes, nUzlu, nOrg, NazRes) VALUES (40, 'G-R-40', 1, 10, 'Štáb')"_s);
        Exec(u"INSERT INTO Kp (nKp, gKp, nUzlu, nZpr, NazKp) VALUES (50, 'G-K-50', 1, 30, 'Krizový plán')"_s);
        // Both chapters are without a document, so the delete of document 50 cannot take them.
        // Chapter 60 is tied to the processor by nZpr alone, and 61 has no link from the start.
        Exec(u"INSERT INTO KpObj (nKpObj, gKpObj, nUzlu, nKp, nZpr, NazKpObj) VALUES "
             "(60, 'G-KO-60', 1, NULL, 30, 'Úvod'), (61, 'G-KO-61', 1, NULL, NULL, 'Závěr')"_s);
        // Row 70 belongs to processor 30 and names person 15, while 71 belongs to solver 40. Each
        // delete therefore has one row to take or change and one to leave alone.
        Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, NazAnPrj, nZpr, nRes, nOsoby) VALUES "
             "(70, 'G-AP-70', 1, 'Evakuace', 30, NULL, 15), (71, 'G-AP-71', 1, 'Povodeň 2024', NULL, 40, NULL)"_s);
        Exec(u"INSERT INTO Ohrozeni (nOhrozeni, gOhrozeni, nUzlu, nZpr, nOsoby) VALUES (80, 'G-OH-80', 1, 30, 15)"_s);
    }
};

TEST_P(ProcessorDeleteTest, AProcessorWithPlansIsDeletedOnlyAfterYesAndItsChaptersStayWithoutIt)
{
    EXPECT_EQ(DeleteAsList<CRsZpr>(30, {false}), QString());
    const QString question = Question();
    // The question has three parts: the error text with a blank line, the database's own message,
    // and the question itself on a new line. The start and the end are compared exactly; the
    // middle depends on the database.
    EXPECT_TRUE(question.startsWith(u"Došlo k chybě při pokusu o smazání zpracovatele !\n\n"_s))
        << question.toStdString();
    EXPECT_TRUE(question.endsWith(u"\n"_s + CRsZpr().GetDeleteQuestion())) << question.toStdString();
    // The 1 is the line break before the question. A longer text means that something more stands
    // between the two fixed parts.
    EXPECT_GT(question.size(), CRsZpr().GetDeleteErrorText().size() + CRsZpr().GetDeleteQuestion().size() + 1)
        << "the database's error stands between";
    // After "no" nothing may have changed, neither the processor nor the link of chapter 60.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Zpr"_s), QStringList{u"1"_s});
    EXPECT_EQ(Rows(u"SELECT nKpObj, nZpr FROM KpObj ORDER BY nKpObj"_s), (QStringList{u"60|30"_s, u"61|<NULL>"_s}));

    // The same delete with "yes" removes the processor's plan 50, threat 80 and solution 70.
    // Chapter 60 is kept and only its nZpr becomes NULL.
    EXPECT_EQ(DeleteAsList<CRsZpr>(30, {true}), u"no exception"_s);
    EXPECT_TRUE(Rows(u"SELECT nZpr FROM Zpr"_s).isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nKp FROM Kp"_s).isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nOhrozeni FROM Ohrozeni"_s).isEmpty());
    EXPECT_EQ(Rows(u"SELECT nAnPrj FROM AnPrj"_s), QStringList{u"71"_s}) << "the solver's solution stays";
    EXPECT_EQ(Rows(u"SELECT nKpObj, nZpr FROM KpObj ORDER BY nKpObj"_s), (QStringList{u"60|<NULL>"_s, u"61|<NULL>"_s}));
}

TEST_P(ProcessorDeleteTest, ASolverWithAnEventSolutionAndAPlanIsDeletedWithThemOnlyAfterYes)
{
    // Solver 41 has nothing that refers to it, which gives the case without a question. Solver 40
    // gets plan 51 in addition to solution 71, so its delete has to take rows from two tables.
    Exec(u"INSERT INTO Res (nRes, gRes, nUzlu, NazRes) VALUES (41, 'G-R-41', 1, 'Prázdný')"_s);
    Exec(u"INSERT INTO Kp (nKp, gKp, nUzlu, nRes, NazKp) VALUES (51, 'G-K-51', 1, 40, 'Plán řešení')"_s);
    EXPECT_EQ(DeleteAsList<CRsRes>(41, {}), u"no exception"_s);
    EXPECT_TRUE(Product().m_messages.m_questions.isEmpty()) << "a solver without solutions goes at once";

    // The first delete asked nothing, so the question read below can only come from this one.
    EXPECT_EQ(DeleteAsList<CRsRes>(40, {false}), QString());
    const QString question = Question();
    EXPECT_TRUE(question.startsWith(u"Došlo k chybě při pokusu o smazání řešitele !\n\n"_s)) << question.toStdString();
    EXPECT_TRUE(question.endsWith(u"\n"_s + CRsRes().GetDeleteQuestion())) << question.toStdString();
    // Only 40 is left because 41 has already been deleted above; the refused delete has to keep 40
    // and both plans.
    EXPECT_EQ(Rows(u"SELECT nRes FROM Res"_s), QStringList{u"40"_s});
    EXPECT_EQ(Rows(u"SELECT nKp FROM Kp ORDER BY nKp"_s), (QStringList{u"50"_s, u"51"_s}));

    EXPECT_EQ(DeleteAsList<CRsRes>(40, {true}), u"no exception"_s);
    EXPECT_TRUE(Rows(u"SELECT nRes FROM Res"_s).isEmpty());
    // Solution 70 and plan 50 belong to the processor and must survive, which shows that the
    // delete picks rows by solver.
    EXPECT_EQ(Rows(u"SELECT nAnPrj FROM AnPrj"_s), QStringList{u"70"_s});
    EXPECT_EQ(Rows(u"SELECT nKp FROM Kp"_s), QStringList{u"50"_s}) << "the processor's own plan stays";
}

TEST_P(ProcessorDeleteTest, APersonNamedByAMeasureAndAThreatIsDetachedFromThemAfterYes)
{
    // Person 15 is named by solution 70 and threat 80. Both refer to the person without belonging
    // to it, so after "yes" they must remain with nOsoby set to NULL, not be deleted.
    EXPECT_EQ(DeleteAsList<CRsOsoby>(15, {false}), QString());
    EXPECT_TRUE(Question().startsWith(u"Došlo k chybě při pokusu o smazání osoby !"_s));
    EXPECT_EQ(DeleteAsList<CRsOsoby>(15, {true}), u"no exception"_s);
    EXPECT_TRUE(Rows(u"SELECT nOsoby FROM Osoby"_s).isEmpty());
    // Row 71 never named a person and serves as the control: it looks the same before and after.
    EXPECT_EQ(Rows(u"SELECT nAnPrj, nOsoby FROM AnPrj ORDER BY nAnPrj"_s),
              (QStringList{u"70|<NULL>"_s, u"71|<NULL>"_s}));
    EXPECT_EQ(Rows(u"SELECT nOhrozeni, nOsoby FROM Ohrozeni"_s), QStringList{u"80|<NULL>"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(ProcessorDeleteTest);

} // namespace ZYR_UNITY_ID
} // namespace
