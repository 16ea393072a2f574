#include "framework/data/ZyrStrings.h"
#include "framework/data/recordset/ZyrRecordsetTransfer.h"
#include "framework/util/ZyrMemoTables.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "product/core/testkit/ShellAppTestSupport.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "registers/persons/testkit/PersonTests.h"

#include <QDate>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

TEST_P(PersonRecordsetTest, NewPersonsAreNumberedWithinNodeTypeAndOrganisationAndKeepATypedIdentifier)
{
    // Each step adds a person; the identifiers of all persons in the order of adding.
    ASSERT_TRUE(AddPerson(10, u"A"_s));
    ASSERT_TRUE(AddPerson(10, u"B"_s));
    ASSERT_TRUE(AddPerson(11, u"C"_s));
    ASSERT_TRUE(AddPerson(0, u"D"_s)) << m_strError.toStdString();
    ASSERT_TRUE(AddPerson(0, u"E"_s)) << m_strError.toStdString() << " (a second person without organisation)";
    ASSERT_TRUE(AddPerson(10, u"F"_s, u"010"_s));
    ASSERT_TRUE(AddPerson(10, u"G"_s));
    EXPECT_EQ(Rows(u"SELECT IdeOsoby FROM Osoby ORDER BY nOsoby"_s),
              (QStringList{u"001"_s, u"002"_s, u"001"_s, u"001"_s, u"002"_s, u"010"_s, u"011"_s}));
    // A person of another type does not count.
    Exec(u"UPDATE Osoby SET nTypuOsoby = NULL WHERE IdeOsoby = '011'"_s);
    ASSERT_TRUE(AddPerson(10, u"H"_s));
    EXPECT_EQ(Rows(u"SELECT IdeOsoby FROM Osoby WHERE Prijmeni = 'H'"_s), QStringList{u"011"_s});
}

TEST_P(PersonRecordsetTest, AnIdentifierIsUniqueWithinNodeAndOrganisation)
{
    const struct
    {
        long org;
        const char* identifier;
        bool saved;
    } cases[] = {
        {10, "P1", true}, {10, "P1", false}, {10, "p1", false}, {11, "P1", true}, {0, "P1", true}, {0, "P1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.org);
        SCOPED_TRACE(c.identifier);
        EXPECT_EQ(AddPerson(c.org, u"Novák"_s, QString::fromLatin1(c.identifier)), c.saved);
        if (!c.saved) {
            EXPECT_TRUE(IsDuplicateRefusal()) << m_strError.toStdString();
        }
    }
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Osoby"_s), QStringList{u"3"_s});
}

TEST_P(PersonRecordsetTest, ANewPersonIsOfTheTypeOsobyAndSexZeroAndHasTheRoomXOnlyInThePkltEdition)
{
    const QString type = QString::number(TypeKey(CRsOsoby::kOsobyTypeGuid));
    ASSERT_NE(type, u"0"_s);
    ASSERT_TRUE(AddPerson(10, u"Obecný"_s));
    CTestShellApp app;
    app.m_pEdition = std::make_unique<CTestProductVersion>(u"PKLT"_s);
    QelSetShellApp(&app);
    const bool saved = AddPerson(10, u"Pardubický"_s);
    QelSetShellApp(nullptr);
    ASSERT_TRUE(saved) << m_strError.toStdString();
    EXPECT_EQ(Rows(u"SELECT Prijmeni, nTypuOsoby, Pohlavi, Mistnost FROM Osoby ORDER BY nOsoby"_s),
              (QStringList{u"Obecný|%1|0|<NULL>"_s.arg(type), u"Pardubický|%1|0|x"_s.arg(type)}));
}

TEST_P(PersonRecordsetTest, TheKeyMemoOfAPersonHoldsHisNodeContactsAndFunctionAssignments)
{
    Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, Prijmeni) VALUES "
         "(30, 'G-P-30', 1, 10, 'Novák'), (31, 'G-P-31', 1, 10, 'Malá')"_s);
    Exec(u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, NazFunkce) VALUES (40, 'G-F-40', 1, 'Ředitel')"_s);
    Exec(u"INSERT INTO OsobyFunkce (nOsobyFunkce, gOsobyFunkce, nUzlu, nOsoby, nFunkce) VALUES "
         "(50, 'G-OF-50', 1, 30, 40), (51, 'G-OF-51', 1, 31, 40)"_s);
    Exec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOsoby, KodSpoje) VALUES (60, 'G-S-60', 1, 30, '1'), "
         "(61, 'G-S-61', 1, 30, '2'), (62, 'G-S-62', 1, 31, '3')"_s);
    CZyrMemoTables memo;
    CRsOsoby person;
    person.GetTransfer().FillPkInMemo(30, memo, -1);
    const struct
    {
        const char* table;
        long key;
        bool held;
    } expected[] = {
        {"Osoby", 30, true},  {"Uzle", 1, true},         {"Spoje", 60, true},        {"Spoje", 61, true},
        {"Spoje", 62, false}, {"OsobyFunkce", 50, true}, {"OsobyFunkce", 51, false}, {"Funkce", 40, true},
    };
    for (const auto& e : expected)
        EXPECT_EQ(memo.Contains(QLatin1String(e.table), e.key), e.held) << e.table << ' ' << e.key;
}

TEST_P(PersonRecordsetTest, TheValidOnlyClearanceOverviewKeepsPersonsWhoseCertificateOrDesignationHoldsToday)
{
    const QDate today = QDate::currentDate();
    auto day = [&](int offset) { return u"{d '%1'}"_s.arg(today.addDays(offset).toString(u"yyyy-MM-dd"_s)); };
    const struct
    {
        const char* surname;
        int clearance;
        QString from, to;
        int designation;
        QString designationFrom, designationTo;
    } persons[] = {
        {"Platný", 2, day(-10), day(10), 0, u"NULL"_s, u"NULL"_s},
        {"Prošlý", 2, day(-10), day(-1), 0, u"NULL"_s, u"NULL"_s},
        {"ProšlýUrčený", 2, day(-10), day(-1), 1, day(-1), day(0)},
        {"BezKonce", 3, day(-10), u"NULL"_s, 0, u"NULL"_s, u"NULL"_s},
        {"Bez", 0, u"NULL"_s, u"NULL"_s, 0, u"NULL"_s, u"NULL"_s},
    };
    int key = 30;
    for (const auto& p : persons)
        Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni, KodBezpProv, DatBezpOsvOd, DatBezpOsvDo, KodZvlSku, "
             "DatZvlUrcOd, DatZvlUrcDo) VALUES (%1, 'G-%1', 1, '%2', %3, %4, %5, %6, %7, %8)"_s.arg(key++)
                 .arg(QString::fromUtf8(p.surname))
                 .arg(p.clearance)
                 .arg(p.from, p.to)
                 .arg(p.designation)
                 .arg(p.designationFrom, p.designationTo));
    for (const bool validOnly : {false, true}) {
        SCOPED_TRACE(validOnly);
        CRsOsobyOpravneni overview;
        overview.InitializeWithoutLookups();
        overview.SetMultiFetch(10, u"Prijmeni"_s);
        overview.FetchClearanceColumns(validOnly);
        overview.SetSort(u"nOsoby"_s);
        EXPECT_EQ(ListRows(overview, {u"Prijmeni"_s}),
                  validOnly ? (QStringList{u"Platný"_s, u"ProšlýUrčený"_s})
                            : (QStringList{u"Platný"_s, u"Prošlý"_s, u"ProšlýUrčený"_s, u"BezKonce"_s}));
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(PersonRecordsetTest);

// The questions of the transfer import about the tables that contacts refer to.
TEST(ContactImportTablesTest, OwnersAreSkippedAndSharedOnlyWithoutAReferencedKey)
{
    const struct
    {
        const char* table;
        long key;
        bool skips;
        bool shared;
    } cases[] = {
        {"Org", 0, true, true},           {"Org", 5, true, false},     {"Osoby", 0, true, true},
        {"Osoby", 5, true, false},        {"Pracov", 0, true, true},   {"Zpr", 7, true, false},
        {"InfraDopravny", 0, true, true}, {"Budovy", 0, false, false}, {"Typy", 5, false, true},
        {"Uzle", 0, false, true},         {"osoby", 0, false, false},
    };
    CRsSpoje contacts;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        SCOPED_TRACE(c.key);
        EXPECT_EQ(contacts.GetTransfer().SkipsOwnerTable(QLatin1String(c.table)), c.skips);
        EXPECT_EQ(contacts.GetTransfer().IsSharedTable(QLatin1String(c.table), nullptr, false, c.key), c.shared);
    }
}

// Three persons of organisation 10 with contacts, clearance and functions, as lists and other
// registers compose them.
class PersonTextsTest : public PersonRecordsetTest
{
protected:
    void SetUp() override
    {
        PersonRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, TitulPred, Jmeno, Prijmeni, TitulZa, KodBezpProv, "
             "DatBezpOsvOd, KodBezpPouc, JeBezpPoucEu, JeBezpPoucNato, JeBezpOsvCizi) VALUES "
             "(30, 'G-P-30', 1, 10, 'Ing.', 'Jan', 'Novák', 'Ph.D.', NULL, NULL, NULL, NULL, NULL, NULL), "
             "(31, 'G-P-31', 1, 10, NULL, NULL, 'Malá', NULL, 2, {d '2024-03-01'}, 1, 'A', 'A', 'A'), "
             "(32, 'G-P-32', 1, 10, NULL, 'Petr', 'Bílý', NULL, NULL, NULL, 0, 'A', 'A', NULL)"_s);
        const struct
        {
            int person;
            const QString& kind;
            const char* code;
            const char* permanent;
            const char* main;
            const char* evacuation;
        } contacts[] = {
            {30, CRsSpoje::kTelefonGuid, "111", "A", "A", "N"},
            {30, CRsSpoje::kTelefonGuid, "222", "A", "N", "N"},
            {30, CRsSpoje::kEmailGuid, "novak@alfa.cz", "N", "N", "A"},
            {32, CRsSpoje::kMobilGuid, "603000001", "N", "N", "N"},
            {32, CRsSpoje::kMobilGuid, "603000002", "N", "N", "N"},
            {32, CRsSpoje::kMobilGuid, "603000003", "N", "N", "N"},
            {32, CRsSpoje::kTelefonGuid, "222000001", "N", "N", "N"},
            {32, CRsSpoje::kTelefonGuid, "222000002", "N", "N", "N"},
            {32, CRsSpoje::kTelefonGuid, "222000003", "N", "N", "N"},
            {32, CRsSpoje::kTelefonGuid, "222000004", "N", "N", "N"},
        };
        int key = 60;
        for (const auto& c : contacts) {
            Exec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOsoby, nTypuSpoje, KodSpoje, JeAdresyTrv, JeHlavni, "
                 u"JeEvak, "
                 "PorCisSpoje) VALUES (%1, 'G-S-%1', 1, %2, %3, '%4', '%5', '%6', '%7', %1)"_s.arg(key)
                     .arg(c.person)
                     .arg(TypeKey(c.kind))
                     .arg(QLatin1String(c.code), QLatin1String(c.permanent), QLatin1String(c.main),
                          QLatin1String(c.evacuation)));
            ++key;
        }
        Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt) VALUES "
             "(20, 'G-U-20', 1, 10, 'Vedení'), (21, 'G-U-21', 1, 11, 'Obec')"_s);
        Exec(u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, nOrgStrukt, NazFunkce) VALUES "
             "(40, 'G-F-40', 1, 20, 'Referent'), (41, 'G-F-41', 1, 20, 'Ředitel'), (42, 'G-F-42', 1, 21, 'Starosta'), "
             "(43, 'G-F-43', 1, 20, '%1')"_s.arg(QString(60, u'x')));
        Exec(u"INSERT INTO OsobyFunkce (nOsobyFunkce, gOsobyFunkce, nUzlu, nOsoby, nFunkce, JeHlavni) VALUES "
             "(50, 'G-OF-50', 1, 30, 40, 'N'), (51, 'G-OF-51', 1, 30, 41, 'A'), (52, 'G-OF-52', 1, 30, 42, 'A'), "
             "(53, 'G-OF-53', 1, 31, 43, 'N')"_s);
    }
};

TEST_P(PersonTextsTest, EachRowComposesItsNamesContactsAndClearanceTexts)
{
    CRsOsoby persons;
    persons.InitializeWithoutLookups();
    persons.SetMultiFetch(10, u"nOrg"_s);
    persons.FetchNameColumns();
    persons.PrepareContacts();
    persons.FetchClearanceColumns(false);
    persons.SetSort(u"nOsoby"_s);
    const QStringList rows =
        ListRows(persons, {u"varOsobyFullPrijmeni"_s, u"varOsobyFullPrijmeniTitulyZa"_s, u"varJmenoPlne"_s,
                           u"varTelefonAdresaTrv"_s, u"varTelefonHlavni"_s, u"varMobil"_s, u"varEmail"_s, u"varEvak"_s,
                           u"varKodBezpProv"_s, u"varKodBezpPouc"_s, u"varOpravneniPlatnostBezp"_s,
                           u"varOpravneniPouceniBezp"_s, u"varOpravneniOsvCiziMoc"_s, u"DatBezpOsvOd"_s});
    ASSERT_EQ(rows.size(), 3);
    const QString since = rows[1].section(u'|', -1);
    ASSERT_FALSE(since.isEmpty());
    const QStringList expected = {
        u"Ing. Novák Jan, Ph.D.|Novák Jan, Ing., Ph.D.|Ing. Jan Novák Ph.D.|tel.: 111, 222|111||novak@alfa.cz|"
        "novak@alfa.cz||||||"_s,
        u"Malá|Malá|Malá||||||Doklad o bezp. způsob.|Ano|%1\n-|Ano\nEU, NATO|Ano|%1"_s.arg(since),
        u"Bílý Petr|Bílý Petr|Petr Bílý|||603000001, 603000002, 603000003||||Ne||||"_s,
    };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rows[i], expected[i]) << i;
    // Composing a row's texts leaves it its number.
    EXPECT_EQ(ListRows(persons, {u"varNumberRowWithPoint"_s}), QStringList({u"1."_s, u"2."_s, u"3."_s}));

    // An overview table puts each value on a line of its own.
    CRsOsoby overview;
    overview.InitializeWithoutLookups();
    overview.SetMultiFetch(10, u"nOrg"_s);
    overview.SetMultiLine(true);
    overview.PrepareContacts();
    overview.SetKeyFilter(30);
    EXPECT_EQ(ListRows(overview, {u"varTelefonAdresaTrv"_s}), QStringList{u"tel.: 111\n222"_s});
}

TEST_P(PersonTextsTest, TheComposersGiveTheNameTheMainFunctionOfTheOrganisationAndTheContactLine)
{
    const struct
    {
        long person;
        const char* fullName;
        QString functions;
        const char* contactLine;
    } cases[] = {
        {30, "Ing. Jan Novák Ph.D.", u"Ředitel"_s, "tel: 111, 222"},
        {31, "Malá", QString(49, u'x') + u"*"_s, ""},
        {32, "Petr Bílý", QString(),
         "mob: 603000001, 603000002, 603000003; tel: 222000001, 222000002, 222000003, 222*"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.person);
        CRsOsoby person;
        person.InitializeWithoutLookups();
        person.SetKeyFilter(c.person);
        ASSERT_TRUE(person.Open() && !person.IsEOF());
        for (int round = 0; round < 2; ++round) {
            person.ComposeFullName();
            person.ComposeFunctions();
            person.ComposeContacts();
            EXPECT_EQ(person.m_varJmenoPlne, QString::fromUtf8(c.fullName));
            EXPECT_EQ(person.GetFunctionsText(), c.functions);
            EXPECT_EQ(person.GetContactLine(), QString::fromUtf8(c.contactLine));
            EXPECT_LE(person.GetContactLine().size(), 80);
        }
    }
}

TEST_P(PersonTextsTest, TheAddressesAreJoinedAndComposedPlaceFirst)
{
    Exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto, PSC, Ulice) VALUES "
         "(20, 'G-A-20', 1, 'Praha', '11000', 'Hlavní 1'), (21, 'G-A-21', 1, 'Brno', NULL, NULL)"_s);
    Exec(u"UPDATE Osoby SET nAdresyTrv = 20, nAdresyPrech = 21 WHERE nOsoby = 30"_s);
    CRsOsoby person;
    person.Initialize();
    person.JoinAddresses();
    // A list fetches the columns of the addresses that the request joins.
    person.SetMultiFetch(10, u"AdresyTrv.Misto, AdresyTrv.PSC, AdresyTrv.Ulice, AdresyPrech.Misto, AdresyPrech.PSC, "
                             "AdresyPrech.Ulice"_s);
    person.SetKeyFilter(30);
    EXPECT_EQ(ListRows(person, {u"varOsobaAdresaTrv"_s, u"varOsobaAdresaPrech"_s}),
              QStringList{u"Praha, 11000, Hlavní 1|Brno"_s});
    // Opened again with the columns elsewhere, as after a column is hidden: the texts read them at their new places.
    person.Close();
    person.SetMultiFetch(10, u"Prijmeni, AdresyPrech.Ulice, AdresyPrech.PSC, AdresyPrech.Misto, AdresyTrv.Ulice, "
                             "AdresyTrv.PSC, AdresyTrv.Misto"_s);
    EXPECT_EQ(ListRows(person, {u"varOsobaAdresaTrv"_s, u"varOsobaAdresaPrech"_s}),
              QStringList{u"Praha, 11000, Hlavní 1|Brno"_s});
}

TEST_P(PersonTextsTest, TheUnitTextOfAJoinedFunctionIsTheNameAndTheIdentifierAndKeepsItsBlank)
{
    Exec(u"UPDATE OrgStrukt SET IdeOrgStrukt = 'V1' WHERE nOrgStrukt = 20"_s);
    CRsOsoby person;
    person.Initialize();
    auto* functions = person.AddDetail(u"nOsoby"_s, u"OsobyFunkce_nOsoby_Mf"_s, std::make_unique<CRsOsobyFunkce>());
    functions->Initialize();
    functions->m_pFunkce->SetUsed();
    functions->m_pFunkce->Initialize();
    functions->m_pFunkce->m_pOrgStrukt->SetUsed();
    functions->RemoveUnusedLookups();
    person.RequestOrgUnitText();
    person.SetMultiFetch(10, u"NazOrgStrukt, IdeOrgStrukt"_s);
    person.SetFilter(u"OsobyFunkce.nOsobyFunkce IN (50, 52)"_s);
    person.SetSort(u"OsobyFunkce.nOsobyFunkce"_s);
    EXPECT_EQ(ListRows(person, {u"varNazIdeOrgStrukt"_s}), (QStringList{u"Vedení V1"_s, u"Obec "_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(PersonTextsTest);

} // namespace ZYR_UNITY_ID
} // namespace
