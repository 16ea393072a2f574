/*
 * Runs CTrInsMobZdroje against a test database and compares the rows, messages and questions it
 * leaves with exact expected values. Each test fills in people, contacts and force resources
 * through the fixture's SQL helpers, then calls Run, which supplies the answer to the command's
 * question and returns the messages shown. Mobiles and Links read back the mobile resources and
 * their ties to the forces as text rows with the columns joined by '|'. The tests choose the keys
 * themselves, so a person named in Force or Contact has to be one that Person inserted.
 */
#include "measures/TrInsMobZdroje.h"
#include "product/core/QelParam.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/organisations/RsSpoje.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

const QString kQuestion = u"Přejete si vytvořit mobilní zdroje z opatření ?"_s;

// The measure 70 with a computed plan; the measure 71 has none. Force resources and their people
// are added by each test.
class MobileResourcesTest : public RegisterRecordsetTest
{
protected:
    // Set in the constructor so that the flag already holds when the base class's SetUp runs.
    MobileResourcesTest() { m_bProductContext = true; }
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        // A return from the base SetUp does not end this one, so a skipped or failed start has to
        // be caught here before any SQL is run.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_nNode = QelGetParam()->GetOwnNode();
        // The contact types are looked up by GUID, and the keys are kept as text because Contact
        // puts them straight into its SQL.
        m_strMobile = QString::number(TypeKey(CRsSpoje::kMobilGuid));
        m_strEmail = QString::number(TypeKey(CRsSpoje::kEmailGuid));
        Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, IdeAnPrj, NazAnPrj) VALUES (70, 'G-70', %1, 'P70', "
             "'Evakuace'), (71, 'G-71', %1, 'P71', 'Doprava')"_s.arg(m_nNode));
        // Organisation 20 is the default owner in Force and the organisation of each row that
        // Person writes, so it has to be there before either is used.
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (20, 'G-O-20', %1, 'Krajský úřad')"_s.arg(m_nNode));
    }
    // A force resource of the own node in the plan of measure 70; person 0 is none.
    void Force(long key, const QString& identifier, const QString& name, long person, const QString& owner = u"20"_s,
               long kind = 0)
    {
        // The texts go in through one arg call with several arguments, which fills its places in a
        // single pass, so a "%1" inside a name would not be replaced. The owner is SQL text, a key
        // or NULL, and is therefore not quoted.
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nOsoby, nOrg, "
             "nOrgStrukt, nFunkce, PorSkupiny) VALUES (%1, 'G-Z-%1', %2, %3, %4, %5, %6, %7, NULL, NULL, %1)"_s.arg(key)
                 .arg(m_nNode)
                 .arg(kind)
                 .arg(Literal(identifier), Literal(name), person ? QString::number(person) : u"NULL"_s, owner));
        // This row puts the resource into the computed plan of measure 70; the AnZdroje row alone
        // says nothing about a plan.
        Exec(u"INSERT INTO AnVystZdroje (nAnVystZdroje, gAnVystZdroje, nUzlu, nAnPrjHlv, nAnZdroje) VALUES "
             "(%1, 'G-V-%1', %2, 70, %1)"_s.arg(key)
                 .arg(m_nNode));
    }
    // Doubles each apostrophe, so O'Neill becomes 'O''Neill' and does not end the SQL text early.
    static QString Literal(const QString& text) { return u"'"_s + QString(text).replace(u"'"_s, u"''"_s) + u"'"_s; }
    void Person(long key, const QString& surname, const QString& firstName)
    {
        // An empty name is stored as NULL, which lets a test leave out the surname, the first name
        // or both.
        Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, Prijmeni, Jmeno) VALUES (%1, 'G-P-%1', %2, 20, %3, %4)"_s
                 .arg(key)
                 .arg(m_nNode)
                 .arg(surname.isEmpty() ? u"NULL"_s : Literal(surname),
                      firstName.isEmpty() ? u"NULL"_s : Literal(firstName)));
    }
    // A contact of the person: its type, main and crisis flags and number, in the order given.
    void Contact(long key, long person, const QString& type, const char* main, const char* crisis, const QString& code)
    {
        // The key doubles as PorCisSpoje, so rising keys give a person's contacts their order. The
        // flags are the letters A and N.
        Exec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOsoby, nTypuSpoje, KodSpoje, JeHlavni, JeKrizovy, "
             "PorCisSpoje) VALUES (%1, 'G-S-%1', %2, %3, %4, %5, '%6', '%7', %1)"_s.arg(key)
                 .arg(m_nNode)
                 .arg(person)
                 .arg(type, Literal(code), QString::fromLatin1(main), QString::fromLatin1(crisis)));
    }
    // Runs the command on the measure with the answer to its question; the messages it showed.
    QStringList Run(long measure, bool yes, bool expected)
    {
        // Texts and questions of an earlier run would otherwise be counted again, since one test
        // may call Run several times.
        Product().m_messages.m_messages.clear();
        Product().m_messages.m_questions.clear();
        Product().m_messages.m_answers = {yes};
        CTrInsMobZdroje command(measure, nullptr);
        EXPECT_EQ(command.Execute(), expected);
        // The question has to come exactly once, also for a measure that turns out to have no
        // plan.
        EXPECT_EQ(Product().m_messages.m_questions, QStringList{kQuestion});
        return Product().m_messages.Texts();
    }
    QStringList Mobiles()
    {
        // Type 4 marks the mobile resources; the forces made by Force have type 0 and stay out of
        // the list. The order is that of the identifier as text, so M-S10 comes before M-S2.
        return Rows(u"SELECT IdeAnZdroje, NazAnZdroje, KodMobSpoje, JeMobil, JeMobilVyr, KodMobEmail, JeEmail, "
                    "JeEmailVyr, nOsoby, nOrg, nUzlu FROM AnZdroje WHERE KodTypu = 4 ORDER BY IdeAnZdroje"_s);
    }
    QStringList Links()
    {
        // The mobile resource is the upper side of the link (nAnZdrojeVys) and the force the lower
        // one.
        return Rows(u"SELECT m.IdeAnZdroje, s.nAnZdroje, s.KodAnZdrojeStru FROM AnZdrojeStru s JOIN AnZdroje m ON "
                    "m.nAnZdroje = s.nAnZdrojeVys ORDER BY s.nAnZdroje"_s);
    }

    long m_nNode = 0;
    QString m_strMobile;
    QString m_strEmail;
};

TEST_P(MobileResourcesTest, TwelveForcesBecomeMobileResourcesOnceAndASecondRunRefreshesThem)
{
    // Person 100 + n belongs to force 200 + n, so the row of force 207 must name person 107.
    for (long key = 1; key <= 12; ++key) {
        Person(100 + key, u"Novák%1"_s.arg(key), u"Jan"_s);
        Force(200 + key, u"S%1"_s.arg(key), u"Hlídka %1"_s.arg(key), 100 + key);
    }
    EXPECT_EQ(Run(70, true, true),
              QStringList{u"Bylo vloženo mobilních zdrojů: 12/12 !\nBylo změněno mobilních zdrojů: 0/12 !"_s});
    const QStringList mobiles = Mobiles();
    const QStringList links = Links();
    ASSERT_EQ(mobiles.size(), 12);
    // The identifier is "M-" and the force's own, the name joins the force's name and the
    // person's. Without contacts the numbers stay NULL and the flags N.
    EXPECT_TRUE(mobiles.contains(u"M-S7|Hlídka 7 - Novák7 Jan|<NULL>|N|N|<NULL>|N|N|107|20|%1"_s.arg(m_nNode)))
        << mobiles.join(u'\n').toStdString();
    ASSERT_EQ(links.size(), 12);
    EXPECT_EQ(links.front(), u"M-S1|201|0"_s);

    EXPECT_EQ(Run(70, true, true),
              QStringList{u"Bylo vloženo mobilních zdrojů: 0/12 !\nBylo změněno mobilních zdrojů: 12/12 !"_s});
    // Equal rows after the second run show that it found the twelve resources again and neither
    // doubled nor altered them.
    EXPECT_EQ(Mobiles(), mobiles);
    EXPECT_EQ(Links(), links);
}

TEST_P(MobileResourcesTest, ThePersonsContactsAndNameMakeTheMobileResource)
{
    const QString mobile = m_strMobile;
    const QString email = m_strEmail;
    // Crisis before or after main: the crisis number; two main ones: the later; neither: the first.
    Person(101, u"Krátký"_s, u"Jan"_s);
    // Of two crisis numbers the first in order counts: 602 is taken, although 601 is the main one
    // and 603 is a crisis number too.
    Contact(1, 101, mobile, "A", "N", u"601"_s);
    Contact(2, 101, mobile, "N", "A", u"602"_s);
    Contact(3, 101, mobile, "N", "A", u"603"_s);
    Contact(4, 101, email, "A", "N", u"k@kr.cz"_s);
    Person(102, u"Dlouhý"_s, QString());
    // The crisis number 611 comes first here, and the main number 612 after it must not replace
    // it.
    Contact(5, 102, mobile, "N", "A", u"611"_s);
    Contact(6, 102, mobile, "A", "N", u"612"_s);
    Person(103, QString(), u"Petr"_s);
    Contact(7, 103, mobile, "A", "N", u"621"_s);
    Contact(8, 103, mobile, "N", "N", u"622"_s);
    // The second main number replaces the first, so 623 is expected and not 621.
    Contact(9, 103, mobile, "A", "N", u"623"_s);
    Person(104, u"Malý"_s, u"Eva"_s);
    Contact(10, 104, mobile, "N", "N", u"631"_s);
    Contact(11, 104, mobile, "N", "N", u"632"_s);
    Person(105, u"Jen"_s, u"Mail"_s);
    Contact(12, 105, email, "N", "N", u"jen@kr.cz"_s);
    // A person with neither surname nor first name counts as no person: resource M-A6 below has
    // the name "*** Bez osoby" and NULL for the person, just as M-A7, whose force has none.
    Person(106, QString(), QString());
    Force(1, u"A1"_s, u"Hlídka"_s, 101);
    Force(2, u"A2"_s, u"Štáb"_s, 102);
    Force(3, u"A3"_s, u"Spoj"_s, 103);
    Force(4, u"A4"_s, u"Vůz"_s, 104);
    Force(5, u"A5"_s, u"Pošta"_s, 105);
    Force(6, u"A6"_s, u"Prázdná"_s, 106, u"NULL"_s);
    Force(7, u"A7"_s, u"O'Neill"_s, 0, u"NULL"_s);
    // A means resource of the plan stays out.
    Force(8, u"B8"_s, u"Cisterna"_s, 101, u"20"_s, 1);
    EXPECT_EQ(Run(70, true, true),
              QStringList{u"Bylo vloženo mobilních zdrojů: 7/7 !\nBylo změněno mobilních zdrojů: 0/7 !"_s});
    const QString node = QString::number(m_nNode);
    EXPECT_EQ(Mobiles(), (QStringList{
                             u"M-A1|Hlídka - Krátký Jan|602|A|A|k@kr.cz|A|A|101|20|"_s + node,
                             u"M-A2|Štáb - Dlouhý|611|A|A|<NULL>|N|N|102|20|"_s + node,
                             u"M-A3|Spoj - Petr|623|A|A|<NULL>|N|N|103|20|"_s + node,
                             u"M-A4|Vůz - Malý Eva|631|A|A|<NULL>|N|N|104|20|"_s + node,
                             u"M-A5|Pošta - Jen Mail|<NULL>|N|N|jen@kr.cz|A|A|105|20|"_s + node,
                             u"M-A6|Prázdná - *** Bez osoby|<NULL>|N|N|<NULL>|N|N|<NULL>|<NULL>|"_s + node,
                             u"M-A7|O'Neill - *** Bez osoby|<NULL>|N|N|<NULL>|N|N|<NULL>|<NULL>|"_s + node,
                         }));
}

TEST_P(MobileResourcesTest, ARefreshKeepsAHandGivenIdentifierCutsLongNamesAndClearsEmptyOwners)
{
    Person(101, u"Novák"_s, u"Jan"_s);
    Force(1, u"A1"_s, u"Hlídka"_s, 101);
    // 250 characters and the 16 of " - *** Bez osoby" make 266, so the last 11 are cut and the
    // name ends in " - **".
    const QString longName = QString(250, u'x');
    Force(2, u"A2"_s, longName, 0);
    ASSERT_EQ(Run(70, true, true).size(), 1);
    // The column holds 255 characters.
    EXPECT_EQ(Rows(u"SELECT NazAnZdroje FROM AnZdroje WHERE IdeAnZdroje = 'M-A2'"_s),
              QStringList{(longName + u" - *** Bez osoby"_s).left(255)});
    // The first mobile resource gets an identifier of 15 characters, the force loses its owner.
    Exec(u"UPDATE AnZdroje SET IdeAnZdroje = 'MOB-HLIDKA-0001' WHERE IdeAnZdroje = 'M-A1'"_s);
    // The refresh has to carry the missing owner over: the mobile resource had organisation 20
    // from the first run and must end with NULL.
    Exec(u"UPDATE AnZdroje SET nOrg = NULL WHERE nAnZdroje = 1"_s);
    // A second resource of 14 characters is found by its name and gets the "M-" identifier again.
    Exec(u"UPDATE AnZdroje SET IdeAnZdroje = 'MOB-CISTERNA-1' WHERE IdeAnZdroje = 'M-A2'"_s);
    // Both resources count as changed and none as inserted, although neither still has its "M-"
    // identifier when the run begins.
    EXPECT_EQ(Run(70, true, true),
              QStringList{u"Bylo vloženo mobilních zdrojů: 0/2 !\nBylo změněno mobilních zdrojů: 2/2 !"_s});
    EXPECT_EQ(Rows(u"SELECT IdeAnZdroje, nOrg FROM AnZdroje WHERE KodTypu = 4 ORDER BY IdeAnZdroje"_s),
              (QStringList{u"M-A2|20"_s, u"MOB-HLIDKA-0001|<NULL>"_s}));
    // One link for each force: the refresh adds no second one.
    EXPECT_EQ(Links().size(), 2);
}

TEST_P(MobileResourcesTest, NoOrAPlanWithoutForcesWritesNothing)
{
    Person(101, u"Novák"_s, u"Jan"_s);
    // The force is in the plan of measure 70, so with the answer No there is something that could
    // have been written.
    Force(1, u"A1"_s, u"Hlídka"_s, 101);
    const struct
    {
        const char* name;
        long measure;
        bool yes;
        QStringList messages;
    } cases[] = {
        {"the user's No", 70, false, {}},
        {"a measure without a plan", 71, true, {u"V opatření nebyl nalezen žádný zdroj síly !"_s}},
    };
    for (const auto& c : cases) {
        // Run also checks that the command returns false in both cases.
        EXPECT_EQ(Run(c.measure, c.yes, false), c.messages) << c.name;
        EXPECT_TRUE(Mobiles().isEmpty()) << c.name;
        EXPECT_TRUE(Links().isEmpty()) << c.name;
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(MobileResourcesTest);

} // namespace ZYR_UNITY_ID
} // namespace
