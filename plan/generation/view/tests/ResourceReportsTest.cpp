#include "plan/generation/view/tests/ChapterKindsTestSupport.h"

namespace {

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
        if (IsSkipped() || HasFatalFailure())
            return;
        m_other = QString::number(m_nOtherNode);
        Sql(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, Ico) VALUES (11, 'G-O-11', #, 'L''Oréal', '111'), "
            "(12, 'G-O-12', #, 'Obec Lhota', '222'), (13, 'G-O-13', #, 'Hasiči D''Arc', NULL)"_s);
        Sql(u"INSERT INTO Pracov (nPracov, gPracov, nUzlu, NazPracov) VALUES (70, 'G-W-70', #, 'Sklad D''Or'), "
            "(71, 'G-W-71', #, 'Dílna')"_s);
        Sql(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Jmeno, Prijmeni, IdeOsoby, nOrg, JeOdpZdrojeProstr) VALUES "
            "(40, 'G-P-40', #, 'Jan', 'O''Neill', 'P40', 11, 'A'), (41, 'G-P-41', #, 'Eva', 'Malá', 'P41', 11, 'N')"_s);
        Sql(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nOrgZpr, nOrg, "
            "nPracov, nOsoby, MnoStavPoz) VALUES "
            "(1, 'G-AZ-1', #, 0, 'S-1', 'Řidič', 10, 11, 70, 40, 3), "
            "(2, 'G-AZ-2', #, 0, 'S-2', 'Zdravotník', 10, 12, 71, 41, 2), "
            "(3, 'G-AZ-3', #, 0, 'S-3', 'Hasič', 13, 11, 71, 40, 4), "
            "(4, 'G-AZ-4', #, 0, 'S-4', 'Posila', 10, NULL, NULL, NULL, 5)"_s);
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nOrgZpr, nOrg, "
             "nPracov, MnoStavPoz) VALUES (9, 'G-AZ-9', %1, 0, 'S-9', 'Cizí', 10, 11, 70, 100)"_s.arg(m_other));
    }

    void Sql(const QString& sql) { Exec(QString(sql).replace(u'#', m_own)); }

    QString m_other;
};

TEST_P(ResourceReportsTest, TheForcesReportsListAndSumTheNodesForces)
{
    const struct
    {
        const char* name;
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

ZYR_INSTANTIATE_DATABASE_TESTS(ResourceReportsTest);

} // namespace
