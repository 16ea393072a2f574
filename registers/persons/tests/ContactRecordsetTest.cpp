/*
 * Tests contacts and contact persons against a real database: the kind given to a new contact, the
 * recordsets narrowed to main contacts or to one contact person, the delete of a person with what
 * hangs on him, and the choice of unique key. SetUp writes a fixed set of rows through plain SQL,
 * and each test then works through recordsets and reads the tables back with Rows. The expected
 * values therefore depend on the keys, flags and counts seeded here.
 */
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/persons/RsOsoby.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class ContactRecordsetTest : public RegisterRecordsetTest
{
protected:
    // Organisation 10 with contacts of several kinds, main and not, and its three contact persons.
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        // A skip or a fatal failure in the base's SetUp leaves only that function, so without this
        // check the inserts would still be attempted.
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(
            u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (10, 'G-O-10', 1, 'Alfa'), (11, 'G-O-11', 1, 'Beta')"_s);
        // Three persons of organisation 10 carry the marks 1 to 3 and one carries none. Dvořák
        // also has mark 1, but in organisation 11, so only the organisation filter keeps him out
        // of the first contact person's result.
        Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, Prijmeni, OrgKontakt) VALUES "
             "(30, 'G-P-30', 1, 10, 'Novák', '1'), (31, 'G-P-31', 1, 10, 'Malá', '2'), "
             "(32, 'G-P-32', 1, 10, 'Bílý', '3'), (33, 'G-P-33', 1, 10, 'Hrubý', NULL), "
             "(34, 'G-P-34', 1, 11, 'Dvořák', '1')"_s);
        // The owner is the name of the foreign key column to fill. Row 2 is a second telephone
        // that is not main, row 6 is the organisation's only mobile and not main either, and row 7
        // is the only contact of a person.
        const struct
        {
            int key;
            const char* owner;
            const QString& kind;
            const char* code;
            const char* main;
        } contacts[] = {
            {1, "nOrg", CRsSpoje::kTelefonGuid, "222111222", "A"},
            {2, "nOrg", CRsSpoje::kTelefonGuid, "222000000", "N"},
            {3, "nOrg", CRsSpoje::kFaxGuid, "222111223", "A"},
            {4, "nOrg", CRsSpoje::kEmailGuid, "alfa@example.cz", "A"},
            {5, "nOrg", CRsSpoje::kWebGuid, "www.alfa.cz", "A"},
            {6, "nOrg", CRsSpoje::kMobilGuid, "603000000", "N"},
            {7, "nOsoby", CRsSpoje::kMobilGuid, "603111222", "A"},
        };
        // Each arg call fills the lowest marker left, at all its places, so the key goes into both
        // %2. Row 7 becomes a row with nOsoby = 30 and the identifier G-S-7. The code and the flag
        // are filled in one call, so a percent sign in the code could not be taken for a marker.
        for (const auto& c : contacts)
            Exec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, %1, nTypuSpoje, KodSpoje, JeHlavni) "
                 "VALUES (%2, 'G-S-%2', 1, %3, %4, '%5', '%6')"_s.arg(QLatin1String(c.owner))
                     .arg(c.key)
                     .arg(QLatin1String(c.owner) == u"nOrg"_s ? 10 : 30)
                     .arg(TypeKey(c.kind))
                     .arg(QLatin1String(c.code), QLatin1String(c.main)));
    }
    // The key column and the first column of the rows the recordset selects within the filter.
    QStringList Selected(CZyrRecordset& rows, const QString& filter, const QString& column)
    {
        rows.InitializeWithoutLookups();
        rows.SetMultiFetch(10, column);
        rows.SetFilter(filter);
        QStringList selected;
        // EXPECT and not ASSERT, because ASSERT may only stand in a function returning void. A
        // failed open gives an empty list but still fails the test, so a check for no rows cannot
        // pass by accident.
        EXPECT_TRUE(rows.Open());
        // Index 1 is the first requested column, as the key comes before it at 0.
        for (; rows.IsOpen() && !rows.IsEOF(); rows.MoveNextRow())
            selected << rows.GetFieldText(1);
        return selected;
    }
};

TEST_P(ContactRecordsetTest, ANewContactWithoutAKindIsATelephoneAndOneWithAKindKeepsIt)
{
    const long mail = TypeKey(CRsSpoje::kEmailGuid);
    // The kind is left unset here; the save itself has to fill in the telephone.
    ASSERT_TRUE(Save<CRsSpoje>([](CRsSpoje& c) {
        c.m_nOrg = 11;
        c.m_strKodSpoje = u"222999999"_s;
    })) << m_strError.toStdString();
    ASSERT_TRUE(Save<CRsSpoje>([&](CRsSpoje& c) {
        c.m_nOrg = 11;
        c.m_nTypuSpoje = mail;
        c.m_strKodSpoje = u"beta@example.cz"_s;
    })) << m_strError.toStdString();
    // No seeded contact belongs to organisation 11, so the result is exactly the two rows saved
    // above, in key order.
    EXPECT_EQ(Rows(u"SELECT KodSpoje, nTypuSpoje FROM Spoje WHERE nOrg = 11 ORDER BY nSpoje"_s),
              (QStringList{u"222999999|%1"_s.arg(TypeKey(CRsSpoje::kTelefonGuid)), u"beta@example.cz|%1"_s.arg(mail)}));
}

TEST_P(ContactRecordsetTest, TheMainContactAndContactPersonRecordsetsSelectOnlyTheirRows)
{
    const auto orgContacts = u"Spoje.nOrg = 10"_s;
    const auto orgPersons = u"Osoby.nOrg = 10"_s;
    CRsSpojeTelefonHlv telefon;
    EXPECT_EQ(Selected(telefon, orgContacts, u"KodSpoje"_s), QStringList{u"222111222"_s});
    CRsSpojeFaxHlv fax;
    EXPECT_EQ(Selected(fax, orgContacts, u"KodSpoje"_s), QStringList{u"222111223"_s});
    CRsSpojeEmailHlv email;
    EXPECT_EQ(Selected(email, orgContacts, u"KodSpoje"_s), QStringList{u"alfa@example.cz"_s});
    CRsSpojeWwwHlv www;
    EXPECT_EQ(Selected(www, orgContacts, u"KodSpoje"_s), QStringList{u"www.alfa.cz"_s});
    CRsSpojeMobilHlv mobil;
    EXPECT_TRUE(Selected(mobil, orgContacts, u"KodSpoje"_s).isEmpty()) << "the organisation's mobile is not main";
    // The same recordset finds row 7, so the empty result above comes from the main flag of row 6
    // and not from the kind.
    EXPECT_EQ(Selected(mobil, u"Spoje.nOsoby = 30"_s, u"KodSpoje"_s), QStringList{u"603111222"_s});

    CRsOsobyPrvni first;
    EXPECT_EQ(Selected(first, orgPersons, u"Prijmeni"_s), QStringList{u"Novák"_s});
    CRsOsobyDruhy second;
    EXPECT_EQ(Selected(second, orgPersons, u"Prijmeni"_s), QStringList{u"Malá"_s});
    CRsOsobyTreti third;
    EXPECT_EQ(Selected(third, orgPersons, u"Prijmeni"_s), QStringList{u"Bílý"_s});
}

TEST_P(ContactRecordsetTest, DeletingAPersonRemovesHisContactsAndAddressesWithoutAQuestion)
{
    Exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto) VALUES (20, 'G-A-20', 1, 'Praha'), "
         "(21, 'G-A-21', 1, 'Brno')"_s);
    // The addresses are referred to from the person's row, while a contact refers to the person,
    // so the delete has to follow links in both directions.
    Exec(u"UPDATE Osoby SET nAdresyTrv = 20, nAdresyPrech = 21 WHERE nOsoby = 30"_s);
    CRsOsoby person;
    person.InitializeWithoutLookups();
    person.SetKeyFilter(30);
    ASSERT_TRUE(person.Open() && !person.IsEOF());
    person.SetMayOfferDependants(true);
    person.DeleteRecord();
    EXPECT_TRUE(Product().m_messages.m_questions.isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nOsoby FROM Osoby WHERE nOsoby = 30"_s).isEmpty());
    // Row 7 was the only contact with a person; of the seven seeded, the six of organisation 10
    // must remain.
    EXPECT_TRUE(Rows(u"SELECT nSpoje FROM Spoje WHERE nOsoby IS NOT NULL"_s).isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nAdresy FROM Adresy"_s).isEmpty());
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Spoje"_s), QStringList{u"6"_s}) << "the organisation's contacts stay";
}

TEST_P(ContactRecordsetTest, OnlyAnUntouchedNewContactDeclaresNoUniqueKey)
{
    // The first two cases show that an empty main flag counts like N. Each later case changes one
    // thing against the first: a note, a code, the main flag A, or an edit instead of an insert.
    // Any one of them is enough for BuildUniqueFilter to return true.
    const struct
    {
        bool adding;
        const char* main;
        const char* code;
        const char* note;
        bool guidKey;
    } cases[] = {
        {true, "N", "", "", false},         {true, "", "", "", false}, {true, "N", "", "pozn.", true},
        {true, "N", "603111222", "", true}, {true, "A", "", "", true}, {false, "N", "", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.adding);
        SCOPED_TRACE(c.main);
        SCOPED_TRACE(c.code);
        SCOPED_TRACE(c.note);
        CRsSpoje contact;
        contact.InitializeWithoutLookups();
        // Every case loads row 1 afresh, which gives Edit a current row.
        contact.SetKeyFilter(1);
        ASSERT_TRUE(contact.Open() && !contact.IsEOF());
        if (c.adding)
            contact.AddNew();
        else
            contact.Edit();
        contact.m_strJeHlavni = QString::fromLatin1(c.main);
        contact.m_strKodSpoje = QString::fromLatin1(c.code);
        contact.m_strPopisSpoje = QString::fromLatin1(c.note);
        EXPECT_EQ(contact.BuildUniqueFilter(&contact.m_gSpoje), c.guidKey);
        // Nothing is saved, so row 1 is the same for the next case.
        contact.CancelUpdate();
    }
}

// TEST_P only defines the tests; they run once they are instantiated with their parameters.
ZYR_INSTANTIATE_DATABASE_TESTS(ContactRecordsetTest);

} // namespace ZYR_UNITY_ID
} // namespace
