/*
 * Writes chapters of kinds 35, 36 and 47 from stored rows and compares each result, as one string,
 * with the expected listing of forces, means or services. SetUp stores the organisations,
 * workplaces, persons and forces; the second test adds means, services, contracts and a group.
 * Each case hands its report code and filters to SetChapter, which must come before Write. In the
 * text "#" with a digit opens a heading of that level, "|" ends a paragraph, braces hold a table,
 * "/" parts its rows and ";" its cells.
 */
#include "plan/generation/view/tests/ChapterKindsTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

// Forces, means and services of the own node with suppliers "L'Oréal" and "Obec Lhota" or none, workplaces
// "Sklad D'Or" and "Dílna" or none, processor organisations "Krajský úřad" (the processor's own) and "Hasiči D'Arc";
// contracts of levels 1, 2, 0 and resources without one; resources of the other node that no report of the node
// sums.
class ResourceReportsTest : public ChapterKindsTest
{
protected:
    void SetUp() override
    {
        ChapterKindsTest::SetUp();
        // A skip or fatal failure in the base SetUp leaves only that function, so without this
        // check the inserts below would still run.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_other = QString::number(m_nOtherNode);
        Sql(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, Ico) VALUES (11, 'G-O-11', #, 'L''Oréal', '111'), "
            "(12, 'G-O-12', #, 'Obec Lhota', '222'), (13, 'G-O-13', #, 'Hasiči D''Arc', NULL)"_s);
        Sql(u"INSERT INTO Pracov (nPracov, gPracov, nUzlu, NazPracov) VALUES (70, 'G-W-70', #, 'Sklad D''Or'), "
            "(71, 'G-W-71', #, 'Dílna')"_s);
        // Both persons belong to organisation 11, yet code 100 expects Eva Malá under "Obec
        // Lhota": the organisation shown is the supplier of her resource 2, not her own.
        Sql(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Jmeno, Prijmeni, IdeOsoby, nOrg, JeOdpZdrojeProstr) VALUES "
            "(40, 'G-P-40', #, 'Jan', 'O''Neill', 'P40', 11, 'A'), (41, 'G-P-41', #, 'Eva', 'Malá', 'P41', 11, 'N')"_s);
        // By supplier the quantities give 3 + 4 = 7 for L'Oréal and 2 for Obec Lhota, by workplace
        // 2 + 4 = 6 for Dílna and 3 for Sklad D'Or. Resource 4 has neither, so its 5 shows only in
        // the grand total 3 + 2 + 4 + 5 = 14.
        Sql(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nOrgZpr, nOrg, "
            "nPracov, nOsoby, MnoStavPoz) VALUES "
            "(1, 'G-AZ-1', #, 0, 'S-1', 'Řidič', 10, 11, 70, 40, 3), "
            "(2, 'G-AZ-2', #, 0, 'S-2', 'Zdravotník', 10, 12, 71, 41, 2), "
            "(3, 'G-AZ-3', #, 0, 'S-3', 'Hasič', 13, 11, 71, 40, 4), "
            "(4, 'G-AZ-4', #, 0, 'S-4', 'Posila', 10, NULL, NULL, NULL, 5)"_s);
        // The organisations and the workplace are those of the own node, so nUzlu alone sets this
        // row apart. A report that took it in would total 114 instead of 14.
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nOrgZpr, nOrg, "
             "nPracov, MnoStavPoz) VALUES (9, 'G-AZ-9', %1, 0, 'S-9', 'Cizí', 10, 11, 70, 100)"_s.arg(m_other));
    }

    // Puts the own node's number in for every "#", inside quoted values too, so test data must not
    // hold that sign.
    void Sql(const QString& sql) { Exec(QString(sql).replace(u'#', m_own)); }

    QString m_other;
};

TEST_P(ResourceReportsTest, TheForcesReportsListAndSumTheNodesForces)
{
    // The fragment 'kRAJ' finds "Krajský úřad" and drops resource 3 of organisation 13: the total
    // falls to 3 + 2 + 5 = 10 and Dílna keeps only 2. Code 100 counts 4 under three person rows
    // because resource 4 has no person.
    const struct
    {
        const char* name;
        // Apostrophes are doubled as in SQL: 'd''arc' searches for d'arc and leaves resource 3
        // alone, with its 4.
        QString assignments;
        QString text;
    } cases[] = {
        {"code 100: the person list in name order and its count of resource rows", u"KodSestavy = 100"_s,
         u"#1 Úvod|{Jméno a příjmení;Ident.os.;Adresa bydliště;Název organizace;Adresa pracoviště;Název "
         u"funkce;ČVO/;;;;;;/"
         "Eva Malá;P41;;Obec Lhota;;;/Jan O'Neill;P40;;L'Oréal;;;/Jan O'Neill;P40;;L'Oréal;;;}|{Celkem sil:;4}|"_s},
        {"code 101: per supplier name its workplaces, the joined total row and the grand total", u"KodSestavy = 101"_s,
         u"#1 Úvod||{Název pracoviště;Množství/;/ celkem:;0}|L'Oréal|{Název pracoviště;Množství/Dílna;4/Sklad D'Or;3/"
         "L'Oréal celkem:;7}|Obec Lhota|{Název pracoviště;Množství/Dílna;2/Obec Lhota celkem:;2}|"
         "{Celkem za všechny organizace:;14}|"_s},
        {"code 102: per workplace name its suppliers", u"KodSestavy = 102"_s,
         u"#1 Úvod||{Název organizace;Množství/;/ celkem:;0}|Dílna|{Název organizace;Množství/L'Oréal;4/Obec Lhota;2/"
         "Dílna celkem:;6}|Sklad D'Or|{Název organizace;Množství/L'Oréal;3/Sklad D'Or celkem:;3}|"
         "{Celkem za všechna pracoviště:;14}|"_s},
        {"the fragment in another letter case keeps the processor organisation holding it",
         u"KodSestavy = 102, Char001 = 'kRAJ'"_s,
         u"#1 Úvod||{Název organizace;Množství/;/ celkem:;0}|Dílna|{Název organizace;Množství/Obec Lhota;2/Dílna "
         u"celkem:;2}|"
         "Sklad D'Or|{Název organizace;Množství/L'Oréal;3/Sklad D'Or celkem:;3}|{Celkem za všechna pracoviště:;10}|"_s},
        {"a fragment with an apostrophe is an ordinary character", u"KodSestavy = 101, Char001 = 'd''arc'"_s,
         u"#1 Úvod|L'Oréal|{Název pracoviště;Množství/Dílna;4/L'Oréal celkem:;4}|{Celkem za všechny organizace:;4}|"_s},
        {"a fragment no organisation holds writes nothing", u"KodSestavy = 100, Char001 = 'xyz'"_s, u"#1 Úvod||"_s},
        {"a code of the means report writes nothing", u"KodSestavy = 200"_s, u"#1 Úvod||"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetChapter(35, c.assignments);
        EXPECT_EQ(Write(), c.text);
    }
}

TEST_P(ResourceReportsTest, TheMeansAndServicesReportsListTheirResources)
{
    Sql(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr) VALUES (1, 'G-PR-1', #, 'Autobus'), "
        "(2, 'G-PR-2', #, 'Cisterna')"_s);
    Sql(u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', #, 'hod', 'N')"_s);
    // Person 42 is marked 'A' like 40, while 41 is 'N'. Autobus therefore gets two rows, and the
    // second shows the repeat mark in place of the means and the ident.
    Sql(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Jmeno, Prijmeni, IdeOsoby, nOrg, JeOdpZdrojeProstr) VALUES "
        "(42, 'G-P-42', #, 'Ida', 'Veselá', 'P42', 11, 'A')"_s);
    Sql(u"INSERT INTO Sluzby (nSluzby, gSluzby, nUzlu, NazSluzby, nMJ) VALUES (1, 'G-SL-1', #, 'Praní', 5), "
        "(2, 'G-SL-2', #, 'Doprava', 5)"_s);
    // Levels 1, 2 and 0 belong to codes 300, 301 and 302; code 303 takes the services with no
    // contract.
    Sql(u"INSERT INTO Smlouvy (nSmlouvy, gSmlouvy, nUzlu, IdeSmlouvy, NazSmlouvy, KodSmluvniUrovne) VALUES "
        "(901, 'G-C-901', #, 'H-1', 'Hlavní', 1), (902, 'G-C-902', #, 'S-2', 'Sub', 2), "
        "(903, 'G-C-903', #, 'N-3', 'Neuvedená', 0)"_s);
    // The two quantities differ in each service row, so a report reading the wrong column fails:
    // L-1 has 10 by contract and 1 to deliver. Codes 300 to 302 print the first, code 303 the
    // second.
    Sql(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nOrgZpr, nOrg, "
        "nProstr, nSluzby, nSmlouvy, MnoDodSml, MnoDod) VALUES "
        "(20, 'G-AZ-20', #, 1, 'P-2', 'Cisterna', 10, NULL, 2, NULL, NULL, NULL, NULL), "
        "(21, 'G-AZ-21', #, 1, 'P-1', 'Autobus', 13, 11, 1, NULL, NULL, NULL, NULL), "
        "(30, 'G-AZ-30', #, 2, 'L-1', 'Doprava 1', 10, 12, NULL, 2, 901, 10, 1), "
        "(31, 'G-AZ-31', #, 2, 'L-2', 'Doprava 2', 10, 11, NULL, 2, 901, 20, 2), "
        "(32, 'G-AZ-32', #, 2, 'L-3', 'Praní 1', 10, 11, NULL, 1, 902, 30, 3), "
        "(33, 'G-AZ-33', #, 2, 'L-4', 'Praní 2', 10, 12, NULL, 1, 903, 40, 4), "
        "(34, 'G-AZ-34', #, 2, 'L-5', 'Praní 3', 10, 12, NULL, 1, NULL, NULL, 5)"_s);
    Sql(u"INSERT INTO Skupiny (nSkupiny, gSkupiny, nUzlu, IdeSkupiny, NazSkupiny) VALUES (20, 'G-SK-20', #, 'SK1', "
        "'Štáb')"_s);
    // The group gets one force, Eva Malá's, and one service, L-2. That service has a contract, so
    // code 303 finds nothing for the group.
    Sql(u"UPDATE AnZdroje SET nSkupiny = 20 WHERE nAnZdroje IN (2, 31)"_s);
    // The other node's resource of a service the node has shows in that service's table, but makes no heading.
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nOrgZpr, nOrg, "
         "nSluzby, nSmlouvy, MnoDodSml) VALUES (39, 'G-AZ-39', %1, 2, 'L-9', 'Cizí', 10, 11, 2, 901, 90)"_s.arg(
             m_other));
    const struct
    {
        const char* name;
        long kind;
        QString assignments;
        QString text;
    } cases[] = {
        {"code 200: the means by name; a supplier's responsible persons only, the means and ident once", 36,
         u"KodSestavy = 200"_s,
         u"#1 Úvod|{Název prostředku;Ident.zdroje;Název organizace;Adresa organizace;IČO;Odpovědná osoba/"
         "Autobus;P-1;L'Oréal;;111;Jan O'Neill, P40/- \" -;- \" -;L'Oréal;;111;Ida Veselá, P42/Cisterna;P-2;;;;}|"_s},
        {"code 200 with a fragment", 36, u"KodSestavy = 200, Char001 = 'arc'"_s,
         u"#1 Úvod|{Název prostředku;Ident.zdroje;Název organizace;Adresa organizace;IČO;Odpovědná osoba/"
         "Autobus;P-1;L'Oréal;;111;Jan O'Neill, P40/- \" -;- \" -;L'Oréal;;111;Ida Veselá, P42}|"_s},
        {"code 300: the main supplier's services with the contract and its quantity", 47, u"KodSestavy = 300"_s,
         u"#1 Úvod|#2 Doprava|{Název organizace;Ident.zdr.;Číslo smlouvy;MJ;Mno sml./L'Oréal;L-9;H-1;hod;90/"
         "L'Oréal;L-2;H-1;hod;20/Obec Lhota;L-1;H-1;hod;10}|"_s},
        {"code 301: the subcontractor's", 47, u"KodSestavy = 301"_s,
         u"#1 Úvod|#2 Praní|{Název organizace;Ident.zdr.;Číslo smlouvy;MJ;Mno sml./L'Oréal;L-3;S-2;hod;30}|"_s},
        {"code 302: the level not given", 47, u"KodSestavy = 302"_s,
         u"#1 Úvod|#2 Praní|{Název organizace;Ident.zdr.;Číslo smlouvy;MJ;Mno sml./Obec Lhota;L-4;N-3;hod;40}|"_s},
        {"code 303: without contract, with the quantity to deliver", 47, u"KodSestavy = 303"_s,
         u"#1 Úvod|#2 Praní|{Název organizace;Ident.zdr.;MJ;Mno k dod./Obec Lhota;L-5;hod;5}|"_s},
        {"code 300 of a group: its services only", 47, u"KodSestavy = 300, nSkupiny = 20"_s,
         u"#1 Úvod|#2 Doprava|{Název organizace;Ident.zdr.;Číslo smlouvy;MJ;Mno sml./L'Oréal;L-2;H-1;hod;20}|"_s},
        {"code 100 of a group: its forces only", 35, u"KodSestavy = 100, nSkupiny = 20"_s,
         u"#1 Úvod|{Jméno a příjmení;Ident.os.;Adresa bydliště;Název organizace;Adresa pracoviště;Název funkce;ČVO/"
         "Eva Malá;P41;;Obec Lhota;;;}|{Celkem sil:;1}|"_s},
        {"a group without services writes no heading", 47, u"KodSestavy = 303, nSkupiny = 20"_s, u"#1 Úvod||"_s},
        {"a forces code in the services kind writes nothing", 47, u"KodSestavy = 100"_s, u"#1 Úvod||"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetChapter(c.kind, c.assignments);
        EXPECT_EQ(Write(), c.text);
    }
}

// TEST_P bodies run only through an instantiation, which this line supplies for the whole fixture;
// a further TEST_P on it needs no line of its own.
ZYR_INSTANTIATE_DATABASE_TESTS(ResourceReportsTest);

} // namespace ZYR_UNITY_ID
} // namespace
