#include "plan/generation/view/tests/KwTestSupport.h"
#include "registers/organisations/RsSpoje.h"

namespace {

// Group 20 "Krizový štáb" (SK1, type "Povodňová komise", a note and a description) with its force resources 31
// "Spojka" (order 2, organisation 10 alone) and 32 "Velitel" (order 1, person 40 Ing. Jan Novák Ph.D. with a phone,
// function "Vedoucí" of unit "Odbor krizový" K1 of organisation 10); group 21 "Prázdná" without anything.
class GroupWritersTest : public KwTest
{
protected:
    void SetUp() override
    {
        KwTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString own = QString::number(m_nOwnNode);
        Exec(u"INSERT INTO Typy (nTypu, gTypu, NazTypu, WbsTypu, JePosledni) VALUES (9001, 'G-T-9001', "
             "'Povodňová komise', '99', 'A')"_s);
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
        const QString phone =
            QueryRows(Db(), u"SELECT nTypu FROM Typy WHERE gTypu = '"_s + CRsSpoje::kTelefonGuid + u"'"_s).value(0);
        Exec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOsoby, nTypuSpoje, KodSpoje, PorCisSpoje) VALUES "
             "(70, 'G-S-70', %1, 40, %2, '603111222', 1)"_s.arg(own, phone));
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
        EXPECT_EQ(Text().replace(u'\r', u'|'), u"Kapitola %1|"_s.arg(key) + (c.text.isEmpty() ? u"|"_s : c.text));
        ++key;
    }
}

TEST_P(GroupWritersTest, TheForceContactsTableHasTheColumnsTheOptionsAskFor)
{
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
        AddChapter(key, 44, u"nSkupiny = 20"_s + (c.settings.isEmpty() ? QString() : u", "_s + c.settings));
        Preview(key);
        ASSERT_EQ(Tables().size(), 1u);
        const CZyrDocTable& table = *Tables().front();
        const QStringList rows = Rows(table);
        ASSERT_EQ(rows.size(), 3) << "the header and the group's two resources";
        EXPECT_EQ(rows[0], c.header);
        EXPECT_EQ(Widths(table.rows.front()), c.widths);
        EXPECT_EQ(rows[1], c.firstRow);
        EXPECT_TRUE(rows[2].startsWith(u"2."_s)) << "in the order within the group";
        ++key;
    }
    AddChapter(key, 44, u"Log003 = 'A'"_s);
    Preview(key);
    EXPECT_TRUE(Tables().empty()) << "no group, no table";
}

TEST_P(GroupWritersTest, AFailingOfficeProgramEndsTheChapterWithItsMessage)
{
    AddChapter(80, 46, u"nSkupiny = 20, Log001 = 'A'"_s);
    AddChapter(81, 44, u"nSkupiny = 20"_s);
    EXPECT_EQ(FailingWrite(80), u"Nepodařilo se vložit skupinu 'Krizový štáb' !"_s);
    EXPECT_EQ(FailingWrite(81), u"Nepodařilo se vložit spojení na zdroje sil !"_s);
}

ZYR_INSTANTIATE_DATABASE_TESTS(GroupWritersTest);

} // namespace
