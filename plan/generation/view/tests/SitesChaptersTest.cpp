/*
 * Writes the chapters about buildings, stored substances and contracts and compares their text,
 * alignment and error messages with what the stored rows call for. Kinds 7, 8 and 16 pick their
 * rows through the processor's organisation, kinds 39 and 40 through the KpData links of the
 * chapter. SetUp stores buildings, warehouses and contracts inside and outside organisation 10,
 * and the tests add the links they need before writing. The text checks go through SetChapter and
 * Write, the failure checks call the writing methods directly through FailureOf.
 */
#include "plan/generation/view/tests/ChapterKindsTestSupport.h"
#include "registers/organisations/RsSpoje.h"

namespace {
namespace ZYR_UNITY_ID {

// The processor's organisation 10 with buildings 800 (address, owner 11 with its address, responsible person 40,
// the capacities and a map object) and 801 (no address, no person); building 802 of another organisation;
// warehouses in each with stored substances; contracts 900 (10 provider and receiver), 901 (10 receiver) and 902
// (without any of 10).
class SitesChaptersTest : public ChapterKindsTest
{
protected:
    void SetUp() override
    {
        ChapterKindsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Sql(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto, Ulice, PSC) VALUES "
            "(20, 'G-A-20', #, 'Lhota', 'Hlavní 1', '53001'), (21, 'G-A-21', #, 'Praha', 'Dlouhá 5', '11000')"_s);
        Sql(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, nAdresy) VALUES (11, 'G-O-11', #, 'L''Oréal s.r.o.', 21), "
            "(12, 'G-O-12', #, 'Obec Lhota', NULL)"_s);
        Sql(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Jmeno, Prijmeni, TitulPred) VALUES "
            "(40, 'G-P-40', #, 'Jan', 'O''Neill', 'Ing.'), (41, 'G-P-41', #, 'Eva', 'Malá', NULL)"_s);
        // The two heights show how decimals are written: 250.5 becomes "250,5" and 250.0 becomes
        // "250".
        Sql(u"INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp, Vyska) VALUES (7, 'G-SHP-7', #, 1, 'Bod', 250.5), "
            "(8, 'G-SHP-8', #, 1, 'Bod 2', 250.0)"_s);
        // A missing value drops its line: KapUbyt is null for 800, so no such line is expected,
        // and 801 has neither address nor owner lines. The use of the building is the exception,
        // as its caption stands even when PopisBudovy is null.
        Sql(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nOrg, nOrgMaj, nAdresy, nOsoby, PopisBudovy, "
            "KapZdrav, KapUbyt, MnoOsobMax, nShp) VALUES "
            "(800, 'G-B-800', #, 'Budova D''Artagnan', 10, 11, 20, 40, 'kanceláře', 12.4, NULL, 120, 7), "
            "(801, 'G-B-801', #, 'Sklad Jih', 10, NULL, NULL, NULL, NULL, 12, NULL, NULL, NULL), "
            "(802, 'G-B-802', #, 'Cizí budova', 12, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 8)"_s);
        // arg() fills in the type id before Sql() replaces the "#" signs, so both kinds of
        // placeholder can stand in one statement.
        Sql(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOsoby, nTypuSpoje, KodSpoje, PorCisSpoje) VALUES "
            "(70, 'G-S-70', #, 40, %1, '777111222', 1)"_s.arg(
                QueryRows(Db(), u"SELECT nTypu FROM Typy WHERE gTypu = '"_s + CRsSpoje::kMobilGuid + u"'"_s).value(0)));
        Sql(u"INSERT INTO Sklady (nSkladu, gSkladu, nUzlu, NazSkladu, nBudovy, JeNebLatky) VALUES "
            "(850, 'G-W-850', #, 'Hala 1', 800, 'A'), (851, 'G-W-851', #, 'Hala 2', 801, 'A'), "
            "(852, 'G-W-852', #, 'Hala 3', 802, 'A')"_s);
        Sql(u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', #, 'kg', 'N')"_s);
        Sql(u"INSERT INTO NebLatky (nNebLatky, gNebLatky, nUzlu, NazNebLatky) VALUES (860, 'G-N-860', #, 'Chlor'), "
            "(861, 'G-N-861', #, 'Amoniak')"_s);
        // Row 873 lies in warehouse 852 of building 802, which belongs to organisation 12, so its
        // 99 must not appear in kind 8. The other three are expected sorted by substance, Amoniak
        // 7 first although it was stored after both rows of Chlor.
        Sql(u"INSERT INTO UlozeniNL (nUlozeniNL, gUlozeniNL, nUzlu, nSkladu, nNebLatky, MnoUlozeniNL, nMJ) VALUES "
            "(870, 'G-U-870', #, 850, 860, 50, 5), (871, 'G-U-871', #, 851, 860, 20, 5), "
            "(872, 'G-U-872', #, 850, 861, 7, 5), (873, 'G-U-873', #, 852, 861, 99, 5)"_s);
        // The {ts '...'} form is the ODBC timestamp escape, which leaves the date syntax to the
        // driver of each database. Contract 900 names organisation 10 on both sides, so a search
        // by provider and by receiver meets it twice, yet it must be written once.
        Sql(u"INSERT INTO Smlouvy (nSmlouvy, gSmlouvy, nUzlu, IdeSmlouvy, NazSmlouvy, PredmetSmlouvy, DatUzavreni, "
            "DatUkonceni, nOrgPosk, nOrgPrij, nOsobyPosk, nOsobyPrij) VALUES "
            "(900, 'G-C-900', #, 'S-1', 'Vnitřní dohoda', 'Úklid', {ts '2024-03-01 00:00:00'}, NULL, 10, 10, 40, "
            "NULL), "
            "(901, 'G-C-901', #, 'S-2', 'Dodávka vody', NULL, NULL, {ts '2026-12-31 00:00:00'}, 11, 10, NULL, 41), "
            "(902, 'G-C-902', #, 'S-3', 'Cizí smlouva', NULL, NULL, NULL, 11, 12, NULL, NULL)"_s);
    }

    void Sql(const QString& sql) { Exec(QString(sql).replace(u'#', m_own)); }
};

TEST_P(SitesChaptersTest, TheChaptersWriteTheBlocksOfTheirBuildingsAndContracts)
{
    // Organisation 11 owns building 800 through nOrgMaj but is in no building's nOrg. Its empty
    // chapter shows that kind 7 goes by nOrg and not by the owner.
    Sql(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr) VALUES (31, 'G-Z-31', #, 11, 'Bez budov')"_s);
    // The order numbers run against the ids: link 2 has number 1, so building 802 and contract 902
    // come first. Both are foreign to organisation 10, which does not keep linked rows out. Link 3
    // holds neither a building nor a contract and must add nothing.
    Sql(u"INSERT INTO KpData (nKpData, gKpData, nUzlu, nKpObj, PorCisKpData, nBudovy, nSmlouvy) VALUES "
        "(1, 'G-D-1', #, 61, 2, 800, 901), (2, 'G-D-2', #, 61, 1, 802, 902), (3, 'G-D-3', #, 61, 3, NULL, NULL)"_s);
    // The building with everything, as kinds 7 and 39 write it: 12.4 rounds to 12, the elevation keeps its decimal.
    const QString building800 =
        u"Název budovy:\t\tBudova D\'Artagnan|Adresa:\t\t\tHlavní 1|\t\t\t53001 Lhota||Využití budovy:\t\tkanceláře|"
        "Vlastník budovy:\tL\'Oréal s.r.o.|Adresa vlastníka:\tDlouhá 5|\t\t\t11000 Praha|Zdravotnická kapacita:\t12|"
        "Maximálně osob:\t120|Odpovědná osoba:\tIng. Jan O\'Neill ||{Typ spojení;Spojení;Název/pozn./Mobil;777111222;}|"
        "Nadmořská výška [m]:\t250,5||"_s;
    // Contract 901 has no subject, no date of conclusion and no person for the provider, so those
    // lines are absent. The receiver's person has no titles, and the name still ends with one
    // blank.
    const QString contract901 =
        u"Název smlouvy:\tDodávka vody|Číslo smlouvy:\t\tS-2|Datum ukončení:\t31.12.2026|"
        "Poskytovatel:\t\tL'Oréal s.r.o.|Příjemce:\t\tKrajský úřad|Odp.osoba příj.:\tEva Malá ||"_s;
    const struct
    {
        // In the contacts table of building 800 the first "/" of "Název/pozn./Mobil" belongs to
        // the caption; only the second one starts a new row.
        const char* name;
        long kind;
        QString assignments;
        QString text;
    } cases[] = {
        {"kind 7: a heading one level down and the block for each building of the processor",
         7,
         {},
         u"#1 Úvod|#2 Budova D'Artagnan|"_s + building800 +
             u"#2 Sklad Jih|Název budovy:\t\tSklad Jih|Využití budovy:\t\t|Zdravotnická kapacita:\t12|||"_s},
        {"kind 7 for an organisation without buildings writes nothing", 7, u"nZpr = 31"_s, u"#1 Úvod||"_s},
        {"kind 8: the substances in the buildings of the processor, by substance, building and warehouse",
         8,
         {},
         u"#1 Úvod||{Název látky;Množství uložené neb. látky;MJ;Název skladu;Název budovy (areálu)/"
         "Amoniak;7;kg;Hala 1;Budova D'Artagnan/Chlor;50;kg;Hala 1;Budova D'Artagnan/Chlor;20;kg;Hala 2;Sklad Jih}|"_s},
        {"kind 16: a contract of both sides once, and one of the receiver",
         16,
         {},
         u"#1 Úvod||Název smlouvy:\tVnitřní dohoda|Číslo smlouvy:\t\tS-1|Předmět smlouvy:\tÚklid|"
         "Datum uzavření:\t1.3.2024|Poskytovatel:\t\tKrajský úřad|Odp.osoba posk.:\tIng. Jan O'Neill |"
         "Příjemce:\t\tKrajský úřad||"_s +
             contract901 + u"|"_s},
        {"kind 39: the linked buildings in link order without headings; elevation 250.0 as 250",
         39,
         {},
         u"#1 Úvod|Název budovy:\t\tCizí budova|Využití budovy:\t\t||Nadmořská výška [m]:\t250||"_s + building800 +
             u"|"_s},
        {"kind 40: the linked contracts in link order",
         40,
         {},
         u"#1 Úvod|Název smlouvy:\tCizí smlouva|Číslo smlouvy:\t\tS-3|Poskytovatel:\t\tL'Oréal s.r.o.|"
         "Příjemce:\t\tObec Lhota||"_s +
             contract901 + u"|"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetChapter(c.kind, c.assignments);
        EXPECT_EQ(Write(), c.text);
    }
}

TEST_P(SitesChaptersTest, StoredQuantitiesStandRightAligned)
{
    SetChapter(8);
    // Write() has to run before Tables(), which reads the document just written. A failed write
    // returns text that begins with ERROR, and the message is then taken from m_strError.
    ASSERT_FALSE(Write().startsWith(u"ERROR"_s)) << m_strError.toStdString();
    const auto tables = Tables();
    ASSERT_EQ(tables.size(), 1U);
    const CZyrDocTable& table = *tables.front();
    // One header row and the three substances stored in the processor's buildings.
    ASSERT_EQ(table.rows.size(), 4U);
    for (size_t row = 1; row < table.rows.size(); ++row) {
        SCOPED_TRACE(row);
        // An alignment that is not set counts as 0, so the substance name in column 0 may leave it
        // unset, while the quantity in column 1 must carry 2.
        EXPECT_EQ(table.rows[row].cells[1].paragraphs.front().format.nAlignment.value_or(0), 2);
        EXPECT_EQ(table.rows[row].cells[0].paragraphs.front().format.nAlignment.value_or(0), 0);
    }
}

TEST_P(SitesChaptersTest, AnOfficeFailureNamesTheBuildingOrTheContractBeingWritten)
{
    // A single link, so the building or contract named in the message can only be 800 or 901. The
    // third case does not go by the link: it names contract 900, the first one of the processor.
    Sql(u"INSERT INTO KpData (nKpData, gKpData, nUzlu, nKpObj, PorCisKpData, nBudovy, nSmlouvy) VALUES "
        "(1, 'G-D-1', #, 61, 1, 800, 901)"_s);
    const struct
    {
        const char* name;
        // FailureOf gets the writing method as a function, so one loop covers three methods. The
        // messages differ in their ending: the one for a building closes with " !", those for
        // contracts do not.
        std::function<void(CTrWizWrdKp&, CRsKpObj&)> write;
        QString error;
    } cases[] = {
        {"a building", [](CTrWizWrdKp& c, CRsKpObj& chapter) { c.WriteLinkedBuildings(chapter); },
         u"Nepodařilo se vložit budovu 'Budova D'Artagnan' !"_s},
        {"a contract, without the closing mark",
         [](CTrWizWrdKp& c, CRsKpObj& chapter) { c.WriteLinkedContracts(chapter); },
         u"Nepodařilo se vložit smlouvu 'Dodávka vody'"_s},
        {"the paragraph before the processor's contracts names the first one",
         [](CTrWizWrdKp& c, CRsKpObj& chapter) { c.WriteProcessorContracts(chapter); },
         u"Nepodařilo se vložit smlouvu 'Vnitřní dohoda'"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FailureOf(c.write), c.error);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(SitesChaptersTest);

} // namespace ZYR_UNITY_ID
} // namespace
