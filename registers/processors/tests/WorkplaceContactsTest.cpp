/*
 * Checks workplace records against a test database, once by deleting a workplace that stands in
 * the middle of a hierarchy and once by listing the computed texts for address and contacts. Both
 * tests insert their rows by SQL, run the recordset on them and compare the result as text, either
 * from the tables or from the list. The rows are chosen so that some must be affected and others,
 * near to them, must not.
 */
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/sites/RsPracov.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A workplace's contacts: their table names the processors as owners too, so it needs this register.
class WorkplaceContactsTest : public RegisterRecordsetTest
{
};

TEST_P(WorkplaceContactsTest, DeletingAManagingWorkplaceRemovesItsDescriptionAndLinksNotItsSubordinates)
{
    Exec(u"INSERT INTO Doc (nDoc, gDoc, nUzlu) VALUES (5, 'G-DOC-5', 1)"_s);
    Exec(u"INSERT INTO Pracov (nPracov, gPracov, nUzlu, NazPracov, nDocPopPracov) VALUES "
         "(1, 'G-P-1', 1, 'Ředitelství', 5), (2, 'G-P-2', 1, 'Odbor', NULL), (3, 'G-P-3', 1, 'Úřad', NULL)"_s);
    // Workplace 1 manages 2 and is managed by 3.
    Exec(u"INSERT INTO PracovStru (nPracovStru, gPracovStru, nUzlu, nPracov, nPracovVys) VALUES "
         "(10, 'G-S-10', 1, 2, 1), (11, 'G-S-11', 1, 1, 3), (12, 'G-S-12', 1, 2, 3)"_s);
    Exec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nPracov, KodSpoje) VALUES "
         "(20, 'G-K-20', 1, 1, '222111222'), (21, 'G-K-21', 1, 1, 'velin@example.cz'), (22, 'G-K-22', 1, 2, '1')"_s);
    CRsPracov workplace;
    workplace.InitializeWithoutLookups();
    workplace.SetKeyFilter(1);
    // DeleteRecord works on the current row, so the recordset has to be open and standing on
    // workplace 1 first.
    ASSERT_TRUE(workplace.Open() && !workplace.IsEOF());
    workplace.DeleteRecord();
    EXPECT_EQ(Rows(u"SELECT nPracov FROM Pracov ORDER BY nPracov"_s), (QStringList{u"2"_s, u"3"_s}));
    // Links 10 and 11 name workplace 1, once as the superior and once as the subordinate, and both
    // go. Link 12 joins 2 to 3 directly and stays.
    EXPECT_EQ(Rows(u"SELECT nPracovStru FROM PracovStru"_s), QStringList{u"12"_s});
    // Document 5 was referred to by workplace 1 as its description and must not be left behind.
    EXPECT_TRUE(Rows(u"SELECT nDoc FROM Doc WHERE nDoc = 5"_s).isEmpty());
    EXPECT_EQ(Rows(u"SELECT nSpoje FROM Spoje"_s), QStringList{u"22"_s}) << "the subordinate keeps its contact";
}

TEST_P(WorkplaceContactsTest, ListTextsShowTheBuildingAddressAndTheContactsOfEachKindInTheirOrder)
{
    // The kinds of contact are found by their GUID, as their numeric keys belong to the database
    // under test.
    const long phone = TypeKey(CRsSpoje::kTelefonGuid);
    const long mobile = TypeKey(CRsSpoje::kMobilGuid);
    const long web = TypeKey(CRsSpoje::kWebGuid);
    const long skype = TypeKey(u"9EAD411E-79AE-4D93-A2C7-38A902B876DC"_s);
    Exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto, PSC, Ulice) VALUES "
         "(20, 'G-A-20', 1, 'Praha', '11000', 'Dlouhá 5')"_s);
    Exec(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nAdresy) VALUES (5, 'G-B-5', 1, 'Sklad', 20)"_s);
    Exec(u"INSERT INTO Pracov (nPracov, gPracov, nUzlu, NazPracov, nBudovy) VALUES "
         "(1, 'G-P-1', 1, 'Velín', 5), (2, 'G-P-2', 1, 'Dispečink', NULL)"_s);
    Exec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nPracov, nTypuSpoje, KodSpoje, PorCisSpoje) VALUES "
         "(10, 'G-K-10', 1, 1, %1, '222000002', 2), (11, 'G-K-11', 1, 1, %1, '222000001', 1), "
         "(12, 'G-K-12', 1, 1, %2, '603000000', 3), (13, 'G-K-13', 1, 1, %3, 'velin.skype', 4), "
         "(14, 'G-K-14', 1, 2, %4, 'velin.example.cz', 1)"_s.arg(phone)
             .arg(mobile)
             .arg(skype)
             .arg(web));
    // Contact 13 must have a real kind of its own: it checks that a kind without a column in the
    // list is left out of the texts.
    ASSERT_NE(skype, 0);

    CRsPracov workplaces;
    workplaces.Initialize();
    workplaces.UseBuildingAddress();
    workplaces.LoadContacts();
    workplaces.SetMultiFetch(10, u"NazPracov,Misto,PSC,Ulice"_s);
    workplaces.SetSort(u"Pracov.nPracov"_s);
    const QStringList texts{u"NazPracov"_s, u"varBudovyAdresa"_s, u"varTelefon"_s, u"varMobil"_s,
                            u"varEmail"_s,  u"varFax"_s,          u"varWWW"_s,     u"varDatSchr"_s};
    // The phones are inserted as 222000002 with order 2 and 222000001 with order 1, and come out
    // joined by ", " in that order, not in key order. Workplace 2 has no building, so its address
    // is empty, and its one contact lands in varWWW alone.
    EXPECT_EQ(ListRows(workplaces, texts),
              (QStringList{u"Velín|Praha, 11000, Dlouhá 5|222000001, 222000002|603000000||||"_s,
                           u"Dispečink||||||velin.example.cz|"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(WorkplaceContactsTest);

} // namespace ZYR_UNITY_ID
} // namespace
