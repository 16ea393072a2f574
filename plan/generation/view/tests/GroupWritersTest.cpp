/*
 * Checks the chapters that write about groups: the group's own lines, the contacts of its force
 * resources and the feasibility of linked variants. SetUp stores two groups with the people, units
 * and resources they refer to; a test then adds a chapter with its settings, calls Preview and
 * reads the result with Text, Tables, Rows and Widths. Case tables change the settings one
 * combination at a time, each on a new chapter key, because the key has to be unique. The
 * feasibility test builds a small network of projects itself, and the last test makes the office
 * program fail.
 */
#include "measures/RsAnPrj.h"
#include "plan/generation/view/tests/KwTestSupport.h"
#include "registers/organisations/RsSpoje.h"

namespace {
namespace ZYR_UNITY_ID {

// Group 20 "Krizový štáb" (SK1, type "Povodňová komise", a note and a description) with its force resources 31
// "Spojka" (order 2, organisation 10 alone) and 32 "Velitel" (order 1, person 40 Ing. Jan Novák Ph.D. with a phone,
// function "Vedoucí" of unit "Odbor krizový" K1 of organisation 10); group 21 "Prázdná" without anything.
class GroupWritersTest : public KwTest
{
protected:
    // Rows are inserted after the ones they refer to: type and description before the group, unit
    // before function, person before contact, and the resources last because they point to all of
    // these.
    void SetUp() override
    {
        KwTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString own = QString::number(m_nOwnNode);
        Exec(u"INSERT INTO Typy (nTypu, gTypu, NazTypu, WbsTypu, JePosledni) VALUES (9001, 'G-T-9001', "
             "'Povodňová komise', '99', 'A')"_s);
        // Stored ahead of the group because its key goes into the group's row.
        const long description = StoreDocument("{\\rtf1\\ansi Popis \\'9at\\'e1bu\\par}");
        Exec(u"INSERT INTO Skupiny (nSkupiny, gSkupiny, nUzlu, IdeSkupiny, NazSkupiny, nTypuSkupiny, Pozn, "
             "nDocPopSkupiny) VALUES (20, 'G-SK-20', %1, 'SK1', 'Krizový štáb', 9001, 'Svolává starosta', %2), "
             "(21, 'G-SK-21', %1, 'SK2', 'Prázdná', NULL, NULL, NULL)"_s.arg(own)
                 .arg(description));
        Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt, IdeOrgStrukt, WbsOrgStrukt) "
             "VALUES (41, 'G-OS-41', %1, 10, 'Odbor krizový', 'K1', '1')"_s.arg(own));
        Exec(u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, nOrgStrukt, NazFunkce) VALUES (45, 'G-F-45', %1, 41, "
             "'Vedoucí')"_s.arg(own));
        Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Jmeno, Prijmeni, TitulPred, TitulZa) VALUES "
             "(40, 'G-OS-40', %1, 'Jan', 'Novák', 'Ing.', 'Ph.D.')"_s.arg(own));
        // The phone type is already in the database and is found by its GUID, so no key has to be
        // assumed. Without such a row, value(0) is an empty string and the INSERT below would be
        // malformed.
        const QString phone =
            QueryRows(Db(), u"SELECT nTypu FROM Typy WHERE gTypu = '"_s + CRsSpoje::kTelefonGuid + u"'"_s).value(0);
        Exec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOsoby, nTypuSpoje, KodSpoje, PorCisSpoje) VALUES "
             "(70, 'G-S-70', %1, 40, %2, '603111222', 1)"_s.arg(own, phone));
        // The order within the group is the reverse of the key order: resource 32 "Velitel" is
        // first and 31 "Spojka" second. The contact tables can thus show which of the two is
        // followed.
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nSkupiny, "
             "PorSkupiny, nOrg, nOrgStrukt, nFunkce, nOsoby) VALUES "
             "(31, 'G-AZ-31', %1, 0, 'Z31', 'Spojka', 20, 2, 10, NULL, NULL, NULL), "
             "(32, 'G-AZ-32', %1, 0, 'Z32', 'Velitel', 20, 1, 10, 41, 45, 40)"_s.arg(own));
    }
};

TEST_P(GroupWritersTest, TheGroupChapterWritesTheLinesAskedForAndItsDescription)
{
    const QString lines = u"Název skupiny:\tKrizový štáb|Ident. skupiny:\tSK1|Typ:\t\t\tPovodňová komise|"
                          "Poznámka:\t\tSvolává starosta|"_s;
    // The settings are column assignments for the chapter. Log001 to Log004 ask for the four lines
    // and Log005 for the description, and only a capital 'A' counts as on. A paragraph separates
    // the description from the lines, but it is missing when the description stands alone.
    const struct
    {
        const char* name;
        QString settings;
        QString text;
    } cases[] = {
        {"all options off: nothing, not even a paragraph", u"nSkupiny = 20"_s, {}},
        {"the description alone follows directly", u"nSkupiny = 20, Log005 = 'A'"_s, u"Popis štábu||"_s},
        {"name and type", u"nSkupiny = 20, Log001 = 'A', Log003 = 'A'"_s,
         u"Název skupiny:\tKrizový štáb|Typ:\t\t\tPovodňová komise||"_s},
        {"identifier and note", u"nSkupiny = 20, Log002 = 'A', Log004 = 'A'"_s,
         u"Ident. skupiny:\tSK1|Poznámka:\t\tSvolává starosta||"_s},
        {"all lines, a paragraph, the description",
         u"nSkupiny = 20, Log001 = 'A', Log002 = 'A', Log003 = 'A', Log004 = 'A', Log005 = 'A'"_s,
         lines + u"|Popis štábu||"_s},
        {"an option in lower case is off", u"nSkupiny = 20, Log001 = 'a'"_s, {}},
        {"no group", u"nSkupiny = NULL, Log001 = 'A', Log005 = 'A'"_s, {}},
    };
    long key = 80;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AddChapter(key, 46, c.settings);
        Preview(key);
        // The heading comes first in each preview. Chapter 81 with the description alone reads
        // "Kapitola 81|Popis štábu||", where the last "|" is the closing empty paragraph; a
        // chapter that writes nothing has just that paragraph after its heading.
        EXPECT_EQ(Text().replace(u'\r', u'|'), u"Kapitola %1|"_s.arg(key) + (c.text.isEmpty() ? u"|"_s : c.text));
        ++key;
    }
}

TEST_P(GroupWritersTest, TheForceContactsTableHasTheColumnsTheOptionsAskFor)
{
    // Organisation and role can each be asked for at either end: Log003 and Log019 put them at the
    // beginning, Log007 and Log020 at the end, and the beginning wins when both are on. Person
    // contacts are 5300 wide but drop to 4300 beside function, unit and an organisation at the
    // end: 1200 + 4300 + 3 × 3500 = 16000, where the full width would give 17000.
    const struct
    {
        const char* name;
        QString settings;
        QString header;
        std::vector<int> widths;
        QString firstRow;
    } cases[] = {
        {"the order alone, with its dot", {}, u"Poř."_s, {1200}, u"1."_s},
        {"the organisation asked at both ends stands at the beginning",
         u"Log003 = 'A', Log007 = 'A'"_s,
         u"Poř.|Název organizace"_s,
         {1200, 3500},
         u"1.|Krajský úřad"_s},
        {"the organisation at the end",
         u"Log006 = 'A', Log007 = 'A'"_s,
         u"Poř.|Osoba|Název organizace"_s,
         {1200, 2500, 3500},
         u"1.|Ing. Jan Novák, Ph.D.|Krajský úřad"_s},
        {"the role asked at both ends stands at the beginning",
         u"Log019 = 'A', Log020 = 'A'"_s,
         u"Poř.|Role"_s,
         {1200, 2500},
         u"1.|Velitel"_s},
        {"the role at the end",
         u"Log006 = 'A', Log020 = 'A'"_s,
         u"Poř.|Osoba|Role"_s,
         {1200, 2500, 2500},
         u"1.|Ing. Jan Novák, Ph.D.|Velitel"_s},
        {"person contacts beside function, unit and organisation are narrower",
         u"Log016 = 'A', Log005 = 'A', Log004 = 'A', Log007 = 'A'"_s,
         u"Poř.|Spojení na osobu|Název funkce|Název org.jedn.|Název organizace"_s,
         {1200, 4300, 3500, 3500, 3500},
         u"1.|tel: 603111222|Vedoucí|Odbor krizový K1|Krajský úřad"_s},
        {"person contacts without the organisation keep their width",
         u"Log016 = 'A', Log005 = 'A', Log004 = 'A'"_s,
         u"Poř.|Spojení na osobu|Název funkce|Název org.jedn."_s,
         {1200, 5300, 3500, 3500},
         u"1.|tel: 603111222|Vedoucí|Odbor krizový K1"_s},
        {"person contacts without the unit keep their width",
         u"Log016 = 'A', Log005 = 'A', Log003 = 'A'"_s,
         u"Poř.|Název organizace|Spojení na osobu|Název funkce"_s,
         {1200, 3500, 5300, 3500},
         u"1.|Krajský úřad|tel: 603111222|Vedoucí"_s},
    };
    long key = 80;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A case without settings passes only the group, which still gives a table with the order
        // column.
        AddChapter(key, 44, u"nSkupiny = 20"_s + (c.settings.isEmpty() ? QString() : u", "_s + c.settings));
        Preview(key);
        // The table is dereferenced right below, so a missing one must end the test here.
        ASSERT_EQ(Tables().size(), 1u);
        const CZyrDocTable& table = *Tables().front();
        const QStringList rows = Rows(table);
        ASSERT_EQ(rows.size(), 3) << "the header and the group's two resources";
        EXPECT_EQ(rows[0], c.header);
        EXPECT_EQ(Widths(table.rows.front()), c.widths);
        // The first row belongs to "Velitel", the only one of the two resources with a person,
        // unit and function, so each requested column has a value to show.
        EXPECT_EQ(rows[1], c.firstRow);
        EXPECT_TRUE(rows[2].startsWith(u"2."_s)) << "in the order within the group";
        ++key;
    }
    // After eight cases the key stands at 88. The organisation is asked for here, but no group is
    // set.
    AddChapter(key, 44, u"Log003 = 'A'"_s);
    Preview(key);
    EXPECT_TRUE(Tables().empty()) << "no group, no table";
}

// Variants 151 "Zásobování" and 150 "Druhá", linked to chapter 90 in that order, each holding measure 160, whose task
// consumes 3 l of the 10 l of petrol in a warehouse: each is computed on its own and written as its compact table.
TEST_P(GroupWritersTest, TheFeasibilityChapterComputesEachLinkedVariantInItsOrder)
{
    const QString own = QString::number(m_nOwnNode);
    Exec(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nOrg) VALUES (20, 'G-B-20', %1, 'Areál', 10)"_s.arg(
        own));
    Exec(u"INSERT INTO Sklady (nSkladu, gSkladu, nUzlu, NazSkladu, nBudovy) VALUES (33, 'G-S-33', %1, 'Sklad', 20)"_s
             .arg(own));
    Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr) VALUES (5, 'G-PR-5', %1, 'Benzín')"_s.arg(own));
    // Resource 140 names petrol in general and is what the task asks for. Resource 141 is the same
    // product in warehouse 33 with 10 on stock, and the two meet through product 5.
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nProstr, nSkladu, MnoDod) VALUES "
         "(140, 'G-140', %1, 1, 'Z140', 5, NULL, NULL), (141, 'G-141', %1, 1, 'Z141', 5, 33, '10')"_s.arg(own));
    const struct
    {
        long key;
        const char* type;
        const char* identifier;
        const char* name;
    } projects[] = {{150, "feasibility", "V2", "Druhá"},
                    {151, "feasibility", "V1", "Zásobování"},
                    {160, "measure", "O1", "Evakuace"}};
    // Each project gets a start node 2 × key and an end node 2 × key + 1: variant 150 has 300 and
    // 301, measure 160 has 320 and 321. The edges below rely on this numbering.
    for (const auto& p : projects) {
        Exec(u"INSERT INTO AnUzly (nAnUzlu, gAnUzlu, nUzlu) VALUES (%1, 'U%1', %3), (%2, 'U%2', %3)"_s.arg(2 * p.key)
                 .arg(2 * p.key + 1)
                 .arg(own));
        const QString type =
            qstrcmp(p.type, "feasibility") == 0 ? CRsAnPrj::kFeasibilityGuid : CRsAnPrj::kPlanMeasureGuid;
        Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, IdeAnPrj, NazAnPrj, nAnUzluOd, nAnUzluDo, "
             "MnoIntPrj, KodCalc) VALUES (%1, 'G-AP-%1', %2, %3, '%4', '%5', %6, %7, 1, 0)"_s.arg(p.key)
                 .arg(own)
                 .arg(TypeKey(type))
                 .arg(QString::fromUtf8(p.identifier), QString::fromUtf8(p.name))
                 .arg(2 * p.key)
                 .arg(2 * p.key + 1));
    }
    // Puts measure 160 under both variants. Two edges tie it into each network: for variant 150
    // they run from 300 to 320 and from 321 to 301, so the measure lies between the variant's
    // start and end.
    for (const long variant : {150, 151}) {
        Exec(u"INSERT INTO AnPrjStru (nAnPrjStru, gAnPrjStru, nUzlu, nAnPrj, nAnPrjVys, PorPrjStru, MnoIntPrjStru, "
             "JeSumCalc) VALUES (%1, 'S%1', %2, 160, %1, 1, 1, 'A')"_s.arg(variant)
                 .arg(own));
        Exec(u"INSERT INTO AnHrany (nAnHrany, gAnHrany, nUzlu, nAnPrj, nAnPrjNiz, nAnUzluOd, nAnUzluDo, KodHrany) "
             "VALUES (%1, 'H%1', %2, %3, 160, %4, 320, 2), (%5, 'H%5', %2, %3, 160, 321, %6, 2)"_s.arg(1000 + variant)
                 .arg(own)
                 .arg(variant)
                 .arg(2 * variant)
                 .arg(2000 + variant)
                 .arg(2 * variant + 1));
    }
    // The measure's only task runs from its start node to its end node, and the row after it makes
    // the task consume 3 of resource 140.
    Exec(u"INSERT INTO AnHrany (nAnHrany, gAnHrany, nUzlu, nAnPrj, nAnUzluOd, nAnUzluDo, KodHrany, CasAkt) VALUES "
         "(800, 'H800', %1, 160, 320, 321, 0, 3600)"_s.arg(own));
    Exec(u"INSERT INTO AnHranyPoz (nAnHranyPoz, gAnHranyPoz, nUzlu, nAnHrany, nAnZdroje, KodAnHranyPoz, Mno) VALUES "
         "(900, 'G-900', %1, 800, 140, 2, '3')"_s.arg(own));
    AddChapter(90, 45, u"Log002 = 'A'"_s);
    // Variant 151 is linked first and 150 second, against the order of their keys, so the order of
    // the tables proves that PorCisKpData decides.
    Exec(u"INSERT INTO KpData (nKpData, gKpData, nUzlu, nKpObj, nAnPrj, PorCisKpData) VALUES "
         "(1, 'G-KD-1', %1, 90, 151, 1), (2, 'G-KD-2', %1, 90, 150, 2)"_s.arg(own));

    Preview(90);
    const auto tables = Tables();
    ASSERT_EQ(tables.size(), size_t(2));
    // Both variants share the measure and its stock, yet each shows 3. A total carried over from
    // the first computation would turn the second into 6.
    EXPECT_EQ(Rows(*tables[0]), (QStringList{u"Varianta|Počet"_s, u"Zásobování|3"_s}));
    EXPECT_EQ(Rows(*tables[1]), (QStringList{u"Varianta|Počet"_s, u"Druhá|3"_s}));
    EXPECT_EQ(tables[0]->rows.back().cells.back().nBackgroundColorIndex, 6);
    EXPECT_EQ(Text().count(u"Typ výpočtu:\tCelkem z maximálního množství"_s), 2);
    // The computed amounts are also stored with the projects, so they are read back from the
    // database and not only from the document.
    EXPECT_EQ(QueryRows(Db(), u"SELECT nAnPrj, MnoCalc FROM AnPrj WHERE nAnPrj IN (150, 151) ORDER BY nAnPrj"_s),
              (QStringList{u"150|3.000"_s, u"151|3.000"_s}));
}

TEST_P(GroupWritersTest, AFailingOfficeProgramEndsTheChapterWithItsMessage)
{
    // One line is switched on because a group chapter without options writes nothing, and then
    // there would be nothing to fail. The contacts chapter needs no option, as its order column is
    // written anyway.
    AddChapter(80, 46, u"nSkupiny = 20, Log001 = 'A'"_s);
    AddChapter(81, 44, u"nSkupiny = 20"_s);
    EXPECT_EQ(FailingWrite(80), u"Nepodařilo se vložit skupinu 'Krizový štáb' !"_s);
    EXPECT_EQ(FailingWrite(81), u"Nepodařilo se vložit spojení na zdroje sil !"_s);
}

// Runs the tests above on the databases that the macro provides; they have no parameters of their
// own.
ZYR_INSTANTIATE_DATABASE_TESTS(GroupWritersTest);

} // namespace ZYR_UNITY_ID
} // namespace
