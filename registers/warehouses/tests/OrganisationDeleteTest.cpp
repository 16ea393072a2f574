/*
 * Checks how far the delete of an organisation or of a unit reaches. Rows that belong to the
 * deleted record go with it, while buildings, resources and contracts stay and only lose their
 * reference. Two of the tests first answer No and check that the data is unchanged, then repeat
 * the delete with Yes; the contract test answers Yes at once. The fixtures supply organisation 10,
 * to which the inserted rows refer.
 */
#include "registers/organisations/testkit/OrganisationTests.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The organisation's and the unit's deletes reach the persons, buildings, stocks, needs and resources.

TEST_P(OrganisationDeleteTest, ReferredToItAsksAndOnYesDeletesItsPersonsAndUnitsAndDetachesItsBuildings)
{
    // Address 21 belongs to the person alone, so its removal shows that the cascade goes on from
    // the organisation through the person to his address.
    Exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto) VALUES (21, 'G-ADR-21', 1, 'Brno')"_s);
    Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni, nOrg, nAdresyTrv) VALUES "
         "(30, 'G-OSO-30', 1, 'Novák', 10, 21)"_s);
    Exec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOsoby, KodSpoje) VALUES (1, 'G-SPO-1', 1, 30, '603111222')"_s);
    // The two buildings name the organisation through different columns, 40 by nOrg and 41 by
    // nOrgMaj, so that each reference is checked by itself.
    Exec(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nOrg) VALUES (40, 'G-BUD-40', 1, 'Sklad', 10)"_s);
    Exec(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nOrgMaj) VALUES (41, 'G-BUD-41', 1, 'Dílna', 10)"_s);
    // A root with a unit below it that has a function: the units go with their functions.
    Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt, WbsOrgStrukt) VALUES "
         "(50, 'R', 1, 10, 'Struktura organizace', 'R')"_s);
    Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, nOrgStruktVys, NazOrgStrukt, WbsOrgStrukt) "
         "VALUES (51, 'G-OS-51', 1, 10, 50, 'Odbor A', 'R.00001')"_s);
    Exec(
        u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, nOrgStrukt, NazFunkce) VALUES (60, 'G-F-60', 1, 51, 'Vedoucí')"_s);
    // The resource refers to the organisation by nOrgZpr and is expected to outlive it.
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, NazAnZdroje, nOrgZpr) VALUES "
         "(70, 'G-ZDR-70', 1, 0, 'Hasiči', 10)"_s);
    // A supply it delivers.
    Exec(u"INSERT INTO Zasoby (nZasoby, gZasoby, nUzlu, nOrgDodav, MnoZasoby) VALUES (80, 'G-ZAS-80', 1, 10, '5')"_s);
    const QString expectedQuestionStart = u"Došlo k chybě při pokusu o smazání organizace !\n\n"_s;
    const QString expectedQuestionEnd = u"záznamů nevratným způsobem ?"_s;

    EXPECT_TRUE(DeleteOrg({false}).isEmpty()) << "No: nothing to show";
    const QString question = Question();
    EXPECT_TRUE(question.startsWith(expectedQuestionStart)) << question.toStdString();
    EXPECT_TRUE(question.contains(u"\nPřejete si opravdu organizaci odstranit,\n"_s)) << question.toStdString();
    EXPECT_TRUE(question.endsWith(expectedQuestionEnd)) << question.toStdString();
    // With nothing between the two parts, the line break would stand at position size() and
    // "Přejete" at size() + 1. A greater index therefore proves that at least one character of the
    // refusal was put in.
    EXPECT_GT(question.indexOf(u"Přejete"_s), expectedQuestionStart.size() + 1) << "the database's refusal between";
    EXPECT_EQ(Rows(u"SELECT nOrg FROM Org"_s), QStringList{u"10"_s});
    EXPECT_EQ(Rows(u"SELECT nOrg FROM Osoby"_s), QStringList{u"10"_s});
    // After No both references are intact: building 40 still has its nOrg and building 41 its
    // nOrgMaj.
    EXPECT_EQ(Rows(u"SELECT nOrg, nOrgMaj FROM Budovy ORDER BY nBudovy"_s),
              (QStringList{u"10|<NULL>"_s, u"<NULL>|10"_s}));
    EXPECT_EQ(Rows(u"SELECT nFunkce FROM Funkce"_s), QStringList{u"60"_s});
    EXPECT_EQ(Rows(u"SELECT nZasoby FROM Zasoby"_s), QStringList{u"80"_s});
    // ZyrDel takes the GUIDs of deleted rows, so it must be empty as long as the delete has been
    // refused.
    EXPECT_TRUE(Rows(u"SELECT gDel FROM ZyrDel"_s).isEmpty());

    EXPECT_EQ(DeleteOrg({true}), u"no exception"_s);
    EXPECT_TRUE(Rows(u"SELECT nOrg FROM Org"_s).isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nOsoby FROM Osoby"_s).isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nSpoje FROM Spoje"_s).isEmpty()) << "the person's contacts go with him";
    EXPECT_TRUE(Rows(u"SELECT nAdresy FROM Adresy"_s).isEmpty()) << "and so does his address";
    // Both buildings survive with each reference set to NULL.
    EXPECT_EQ(Rows(u"SELECT nBudovy, nOrg, nOrgMaj FROM Budovy ORDER BY nBudovy"_s),
              (QStringList{u"40|<NULL>|<NULL>"_s, u"41|<NULL>|<NULL>"_s}));
    EXPECT_TRUE(Rows(u"SELECT nOrgStrukt FROM OrgStrukt"_s).isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nFunkce FROM Funkce"_s).isEmpty());
    EXPECT_EQ(Rows(u"SELECT nAnZdroje, nOrgZpr FROM AnZdroje"_s), QStringList{u"70|<NULL>"_s});
    EXPECT_TRUE(Rows(u"SELECT nZasoby FROM Zasoby"_s).isEmpty());
    // Every deleted row leaves its GUID, including the ones reached indirectly, such as contact
    // G-SPO-1 and function G-F-60. G-ADR-20 and G-ORG-10 come from the fixture. The buildings and
    // the resource are absent because they were only detached. The order is that of the text, so
    // "G-OS-51" comes before "G-OSO-30".
    EXPECT_EQ(Rows(u"SELECT gDel FROM ZyrDel ORDER BY gDel"_s),
              (QStringList{u"G-ADR-20"_s, u"G-ADR-21"_s, u"G-F-60"_s, u"G-ORG-10"_s, u"G-OS-51"_s, u"G-OSO-30"_s,
                           u"G-SPO-1"_s, u"G-ZAS-80"_s, u"R"_s}));
}

// The unit is reached from several sides: a document it refers to, a function below it with a
// holder, and needs, supplies and resources that name it.
TEST_P(UnitDeleteTest, AUnitGoesWithItsFunctionsAndDocumentsAndOnYesWithWhatRefersToIt)
{
    ASSERT_TRUE(SaveUnit(u"Odbor A"_s)) << m_strError.toStdString();
    // The key is copied at once, as the statements and both deletes below need the key of this
    // very unit.
    const long unit = m_nKey;
    Exec(u"INSERT INTO Doc (nDoc, gDoc, NazDoc) VALUES (60, 'G-DOC-60', 'Úkoly')"_s);
    Exec(u"UPDATE OrgStrukt SET nDocUkoly = 60 WHERE nOrgStrukt = %1"_s.arg(unit));
    Exec(
        u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, nOrgStrukt, NazFunkce) VALUES (50, 'G-F-50', 1, %1, 'Vedoucí')"_s
            .arg(unit));
    Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni, nOrg) VALUES (30, 'G-OSO-30', 1, 'Novák', 10)"_s);
    // The person holds function 50 through this row. The delete must remove the link together with
    // the function but leave the person.
    Exec(u"INSERT INTO OsobyFunkce (nOsobyFunkce, gOsobyFunkce, nUzlu, nOsoby, nFunkce) VALUES "
         "(70, 'G-OF-70', 1, 30, 50)"_s);
    Exec(u"INSERT INTO Potreby (nPotreby, gPotreby, nUzlu, nOrgStrukt) VALUES (80, 'G-POT-80', 1, %1)"_s.arg(unit));
    Exec(u"INSERT INTO Zasoby (nZasoby, gZasoby, nUzlu, nOrgStrukt, MnoZasoby) VALUES (85, 'G-ZAS-85', 1, %1, '5')"_s
             .arg(unit));
    // The resource names both the unit and its function, so two references have to be cleared
    // before those rows can go.
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, NazAnZdroje, nOrgStrukt, nFunkce) VALUES "
         "(90, 'G-ZDR-90', 1, 0, 'Hasiči', %1, 50)"_s.arg(unit));

    EXPECT_TRUE(DeleteAsList<CRsOrgStrukt>(unit, {false}).isEmpty()) << "No: nothing to show";
    const QString question = Question();
    EXPECT_TRUE(question.startsWith(u"Došlo k chybě při pokusu o smazání organizační jednotky !\n\n"_s))
        << question.toStdString();
    EXPECT_TRUE(question.contains(u"\nPřejete si opravdu organizační jednotku odstranit,\n"_s))
        << question.toStdString();
    // The function is still there after No, although it belongs to the unit and goes with it on
    // Yes.
    EXPECT_EQ(Rows(u"SELECT nFunkce FROM Funkce"_s), QStringList{u"50"_s});

    EXPECT_EQ(DeleteAsList<CRsOrgStrukt>(unit, {true}), u"no exception"_s);
    EXPECT_TRUE(Rows(u"SELECT nOrgStrukt FROM OrgStrukt WHERE nOrgStrukt = %1"_s.arg(unit)).isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nFunkce FROM Funkce"_s).isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nOsobyFunkce FROM OsobyFunkce"_s).isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nPotreby FROM Potreby"_s).isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nZasoby FROM Zasoby"_s).isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nDoc FROM Doc WHERE nDoc = 60"_s).isEmpty());
    // Resource 90 stays, and both its references are NULL.
    EXPECT_EQ(Rows(u"SELECT nAnZdroje, nOrgStrukt, nFunkce FROM AnZdroje"_s), QStringList{u"90|<NULL>|<NULL>"_s});
    EXPECT_EQ(Rows(u"SELECT nOsoby FROM Osoby"_s), QStringList{u"30"_s}) << "the holder stays";
}

ZYR_INSTANTIATE_DATABASE_TESTS(OrganisationDeleteTest);
// Covers a reference that must be cleared while the row that holds it is kept.
TEST_P(UnitDeleteTest, ADeletedUnitAsksAndOnYesLeavesTheContractsThatNameItWithoutIt)
{
    Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt, WbsOrgStrukt) VALUES "
         "(20, 'G-U-20', 1, 10, 'Sklad', 'G-U-20')"_s);
    // Each contract names unit 20 on one side only, the first in nOrgStruktPosk and the second in
    // nOrgStruktPrij, so a delete that cleared just one of the columns would fail here.
    Exec(u"INSERT INTO Smlouvy (nSmlouvy, gSmlouvy, nUzlu, IdeSmlouvy, nOrgStruktPosk, nOrgStruktPrij) VALUES "
         "(1, 'G-C-1', 1, '001', 20, NULL), (2, 'G-C-2', 1, '002', NULL, 20)"_s);
    EXPECT_EQ(DeleteAsList<CRsOrgStrukt>(20, {true}), u"no exception"_s);
    // The delete succeeds, yet the question must have been asked: a contract that names the unit
    // is enough to prompt it.
    EXPECT_FALSE(Question().isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nOrgStrukt FROM OrgStrukt"_s).isEmpty());
    EXPECT_EQ(Rows(u"SELECT IdeSmlouvy, nOrgStruktPosk, nOrgStruktPrij FROM Smlouvy ORDER BY nSmlouvy"_s),
              (QStringList{u"001|<NULL>|<NULL>"_s, u"002|<NULL>|<NULL>"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(UnitDeleteTest);

} // namespace ZYR_UNITY_ID
} // namespace
