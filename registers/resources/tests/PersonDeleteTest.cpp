/*
 * Deletes persons and a function through DeleteAsList and checks with plain SQL what became of the
 * rows that referred to them. Links and contacts go with the deleted row, while contracts,
 * buildings and resources stay and lose the reference, and that only after a yes. The second
 * argument of DeleteAsList holds the answers to the questions; the result is "no exception" when
 * the delete went through and empty when the user declined.
 */
#include "registers/organisations/RsFunkce.h"
#include "registers/persons/testkit/PersonTests.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The person's and the function's deletes reach the contracts, buildings and resources.

TEST_P(PersonRecordsetTest, DeletingAPersonTakesContactsAndFunctionsAndAsksBeforeOtherRegistersLoseHim)
{
    // Both persons have a function and a contact, but only 31 is also named by a contract, a
    // building and a resource. So deleting 30 needs no question and deleting 31 does.
    Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, Prijmeni) VALUES "
         "(30, 'G-P-30', 1, 10, 'Novák'), (31, 'G-P-31', 1, 10, 'Malá')"_s);
    Exec(u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, NazFunkce) VALUES (40, 'G-F-40', 1, 'Ředitel')"_s);
    Exec(u"INSERT INTO OsobyFunkce (nOsobyFunkce, gOsobyFunkce, nUzlu, nOsoby, nFunkce) VALUES "
         "(50, 'G-OF-50', 1, 30, 40), (51, 'G-OF-51', 1, 31, 40)"_s);
    Exec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOsoby, KodSpoje) VALUES (60, 'G-S-60', 1, 30, '603111222'), "
         "(61, 'G-S-61', 1, 31, '603000000')"_s);
    Exec(
        u"INSERT INTO Smlouvy (nSmlouvy, gSmlouvy, nUzlu, NazSmlouvy, nOsobyPrij) VALUES (70, 'G-SM-70', 1, 'S', 31)"_s);
    Exec(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nOsoby) VALUES (80, 'G-B-80', 1, 'Sklad', 31)"_s);
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, nOsoby) VALUES (90, 'G-Z-90', 1, 31)"_s);

    EXPECT_EQ(DeleteAsList<CRsOsoby>(30, {}), u"no exception"_s);
    EXPECT_TRUE(Product().m_messages.m_questions.isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nOsoby FROM Osoby WHERE nOsoby = 30"_s).isEmpty());
    // Link 50 and contact 60 belonged to person 30; those of person 31 must not be touched.
    EXPECT_EQ(Rows(u"SELECT nOsobyFunkce FROM OsobyFunkce"_s), QStringList{u"51"_s});
    EXPECT_EQ(Rows(u"SELECT nSpoje FROM Spoje"_s), QStringList{u"61"_s});

    // The tables are joined without a condition. Each holds one row, so the result is a single row
    // with the three references side by side.
    const QString referring = u"SELECT s.nOsobyPrij, b.nOsoby, z.nOsoby FROM Smlouvy s, Budovy b, AnZdroje z"_s;
    // The answer is no: the result is empty, and the question asked is read afterwards.
    EXPECT_EQ(DeleteAsList<CRsOsoby>(31, {false}), QString());
    const QString question = Question();
    EXPECT_TRUE(question.startsWith(u"Došlo k chybě při pokusu o smazání osoby !\n\n"_s)) << question.toStdString();
    EXPECT_TRUE(question.endsWith(u"\n"_s + CRsOsoby().GetDeleteQuestion())) << question.toStdString();
    // The question is the error text, the database's message, a line break and the delete
    // question. The 1 counts that line break, so a greater length means that the message in
    // between is not empty.
    EXPECT_GT(question.size(), CRsOsoby().GetDeleteErrorText().size() + CRsOsoby().GetDeleteQuestion().size() + 1)
        << "the database's error stands between";
    // After a no the person, the three references and the contact are all still there, so nothing
    // of the attempt remains.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Osoby WHERE nOsoby = 31"_s), QStringList{u"1"_s});
    EXPECT_EQ(Rows(referring), QStringList{u"31|31|31"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Spoje"_s), QStringList{u"1"_s});

    EXPECT_EQ(DeleteAsList<CRsOsoby>(31, {true}), u"no exception"_s);
    EXPECT_TRUE(Rows(u"SELECT nOsoby FROM Osoby"_s).isEmpty());
    EXPECT_EQ(Rows(referring), QStringList{u"<NULL>|<NULL>|<NULL>"_s});
    // The inserts left w_datupd empty. The count is 1 only when all three rows have it filled; a
    // single one without it would give 0.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Smlouvy s, Budovy b, AnZdroje z WHERE s.w_datupd IS NOT NULL AND "
                   "b.w_datupd IS NOT NULL AND z.w_datupd IS NOT NULL"_s),
              QStringList{u"1"_s})
        << "the detached rows carry the change";
    EXPECT_TRUE(Rows(u"SELECT nSpoje FROM Spoje"_s).isEmpty());
}

TEST_P(FunctionRecordsetTest, AHeldFunctionAsksAndOnYesGoesWithItsHoldersLinksAndDetachesItsResources)
{
    Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, Prijmeni, nOrg, nUzlu) VALUES (30, 'P30', 'Novák', 10, 1)"_s);
    Exec(u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, nOrgStrukt, NazFunkce) VALUES (40, 'F40', 1, 20, 'Vedoucí')"_s);
    Exec(u"INSERT INTO OsobyFunkce (nOsobyFunkce, gOsobyFunkce, nUzlu, nOsoby, nFunkce) VALUES "
         "(50, 'OF50', 1, 30, 40)"_s);
    // The resource names function 40 directly, whereas the person holds it through link 50. The
    // first is to be detached, the second deleted.
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, NazAnZdroje, nFunkce) VALUES "
         "(60, 'Z60', 1, 0, 'Hasiči', 40)"_s);
    // The no comes first, because it has to leave the rows in place for the second pass, which
    // deletes them.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        const QString error = DeleteAsList<CRsFunkce>(40, {yes});
        const QString question = Question();
        // The question is expected in both passes, whatever the answer.
        EXPECT_TRUE(question.startsWith(u"Došlo k chybě při pokusu o smazání funkce !\n\n"_s))
            << question.toStdString();
        EXPECT_TRUE(question.contains(u"\nPřejete si opravdu funkci odstranit, i když"_s)) << question.toStdString();
        if (!yes) {
            EXPECT_TRUE(error.isEmpty());
            EXPECT_EQ(Rows(u"SELECT nFunkce FROM OsobyFunkce"_s), QStringList{u"40"_s});
            continue;
        }
        EXPECT_EQ(error, u"no exception"_s);
        EXPECT_TRUE(Rows(u"SELECT nFunkce FROM Funkce"_s).isEmpty());
        EXPECT_TRUE(Rows(u"SELECT nOsobyFunkce FROM OsobyFunkce"_s).isEmpty());
        // The resource survives without its function, and the person who held it survives too.
        EXPECT_EQ(Rows(u"SELECT nAnZdroje, nFunkce FROM AnZdroje"_s), QStringList{u"60|<NULL>"_s});
        EXPECT_EQ(Rows(u"SELECT nOsoby FROM Osoby"_s), QStringList{u"30"_s});
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(PersonRecordsetTest);
ZYR_INSTANTIATE_DATABASE_TESTS(FunctionRecordsetTest);

} // namespace ZYR_UNITY_ID
} // namespace
