/*
 * Checks the text that chapter kinds 9, 10 and 11 produce for the needs, stocks and service needs
 * of one processor. SetUp fills the tables through Sql, which puts the own node's key wherever a
 * statement has '#'. The first two tests pick a kind with SetChapter and compare the whole result
 * of Write with a literal, so changing one fixture row can alter several expectations at once. The
 * last test calls a block writer directly for each kind of record and compares the message that
 * FailureOf returns.
 */
#include "plan/generation/view/tests/ChapterKindsTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

// Processor 30 with means of two types whose outline order ("T1" medical, "T2" vehicles) is the reverse of their
// names' order: needs, stocks and service needs with and without supplier, contract, warehouse, unit, person and
// description; processor 31 holds records of the same types that never appear.
class NeedsChaptersTest : public ChapterKindsTest
{
protected:
    void SetUp() override
    {
        ChapterKindsTest::SetUp();
        // A skip or a fatal failure inside the base SetUp only returns from that function, so
        // without this check the inserts below would still run.
        if (IsSkipped() || HasFatalFailure())
            return;
        const long description = StoreDocument("{\\rtf1\\ansi Steriln\\'ed balen\\'ed\\par}");
        Sql(u"INSERT INTO Typy (nTypu, gTypu, nTypuVys, NazTypu, PorTypu, WbsTypu) VALUES "
            "(9101, 'G-TY-9101', NULL, 'Zdravotnický materiál', 1, 'T1'), "
            "(9102, 'G-TY-9102', NULL, 'Automobily', 2, 'T2')"_s);
        Sql(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr) VALUES (31, 'G-Z-31', #, 10, 'Odbor B')"_s);
        Sql(u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', #, 'ks', 'N')"_s);
        // KodObdobi selects the word for the period in a need's quantity line: 1 gives "Den", 3
        // "Měsíc" and 6 "Rok". Keys 1 and 2 run against the order of their names, so blocks sorted
        // by key would fail. Means 4 has no type and is used by the second test alone.
        Sql(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nTypuProstr, nMJ, KodObdobi, nDocPopProstr) "
            "VALUES (1, 'G-PR-1', #, 'Obvazy', 9101, 5, 3, %1), (2, 'G-PR-2', #, 'Dezinfekce', 9101, NULL, 1, NULL), "
            "(3, 'G-PR-3', #, 'Autobus', 9102, 5, 6, NULL), (4, 'G-PR-4', #, 'Bez typu', NULL, 5, 1, NULL)"_s.arg(
                description));
        Sql(u"INSERT INTO Sluzby (nSluzby, gSluzby, nUzlu, NazSluzby, nTypuSluzby) VALUES "
            "(1, 'G-SL-1', #, 'Praní prádla', 9101), (2, 'G-SL-2', #, 'Doprava', 9102), "
            "(3, 'G-SL-3', #, 'Catering', 9102)"_s);
        Sql(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (11, 'G-O-11', #, 'L''Oréal s.r.o.')"_s);
        Sql(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt) VALUES "
            "(20, 'G-OS-20', #, 10, 'Oddělení zásobování')"_s);
        Sql(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Jmeno, Prijmeni, TitulPred) VALUES "
            "(40, 'G-P-40', #, 'Jan', 'O''Neill', 'Ing.')"_s);
        // Contract 901 has no number, so blocks that refer to it are expected with the "Název
        // smlouvy" line but without "Číslo smlouvy".
        Sql(u"INSERT INTO Smlouvy (nSmlouvy, gSmlouvy, nUzlu, IdeSmlouvy, NazSmlouvy) VALUES "
            "(900, 'G-C-900', #, 'S-1', 'Rámcová dohoda'), (901, 'G-C-901', #, NULL, 'Ústní dohoda')"_s);
        // Building 801 has no name; the stock in its warehouse 851 therefore appears without a
        // "Sklad v" line.
        Sql(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nOrg) VALUES "
            "(800, 'G-B-800', #, 'Areál Jih', 10), (801, 'G-B-801', #, NULL, 10)"_s);
        Sql(u"INSERT INTO Sklady (nSkladu, gSkladu, nUzlu, NazSkladu, nBudovy, JeProstr) VALUES "
            "(850, 'G-W-850', #, 'Hala 1', 800, 'A'), (851, 'G-W-851', #, 'Hala 2', 801, 'A')"_s);
        // The quantities 99 and 98 belong to processor 31 and occur in no expected text, so a
        // writer that dropped its processor condition would show up here.
        Sql(u"INSERT INTO Potreby (nPotreby, gPotreby, nUzlu, nZpr, nProstr, MnoNezbytne, nOrgDodav, nSmlouvy, "
            "nOrgStrukt, nOsoby) VALUES "
            "(1, 'G-PO-1', #, 30, 1, 12.5, 11, 900, 20, 40), (2, 'G-PO-2', #, 30, 2, NULL, NULL, 901, NULL, NULL), "
            "(3, 'G-PO-3', #, 30, 3, 2, NULL, NULL, NULL, NULL), (4, 'G-PO-4', #, 31, 1, 99, NULL, NULL, NULL, NULL), "
            "(5, 'G-PO-5', #, 31, 3, 98, NULL, NULL, NULL, NULL)"_s);
        Sql(u"INSERT INTO Zasoby (nZasoby, gZasoby, nUzlu, nZpr, nProstr, MnoZasoby, nOrgDodav, nSkladu, "
            "nOrgStrukt, nOsoby) VALUES "
            "(1, 'G-ZA-1', #, 30, 3, 4, 11, 850, 20, 40), (2, 'G-ZA-2', #, 30, 2, 7.25, NULL, 851, NULL, NULL), "
            "(3, 'G-ZA-3', #, 31, 2, 99, NULL, NULL, NULL, NULL)"_s);
        // Service 1 is the one service of type 9101 and is recorded for processor 31 alone, which
        // is why kind 11 goes from the introduction straight to the second type.
        Sql(u"INSERT INTO SluzbyStav (nSluzbyStav, gSluzbyStav, nUzlu, nZpr, nSluzby, nOrgDodav, nSmlouvy, "
            "nOrgStrukt, nOsoby) VALUES "
            "(1, 'G-SS-1', #, 30, 3, 11, 900, 20, 40), (2, 'G-SS-2', #, 30, 2, NULL, 901, NULL, NULL), "
            "(3, 'G-SS-3', #, 31, 1, NULL, NULL, NULL, NULL)"_s);
    }

    // Replaces every '#', even one inside a quoted text, so inserted data must not contain that
    // character. It works on a copy because replace changes the string in place.
    void Sql(const QString& sql) { Exec(QString(sql).replace(u'#', m_own)); }
};

TEST_P(NeedsChaptersTest, TheBlocksFollowTheTypeOutlineAndTheNames)
{
    // Shared by all three kinds, since each has one record with person 40. The braces hold the
    // table of connections, which has captions but no values for this person.
    const QString person = u"Odpovědná osoba:\t\tIng. Jan O'Neill ||{Typ spojení;Spojení;Název/pozn./;;}|"_s;
    const struct
    {
        const char* name;
        long kind;
        // Both type headings carry "#2", so the figure is the heading's level and not a running
        // number.
        QString text;
    } cases[] = {
        {"kind 9: needs with the period; the empty quantity leaves the unit, a contract without number its name", 9,
         u"#1 Úvod|#2 Zdravotnický materiál|"
         "Název prostředku:\t\tDezinfekce|Spotř.množství:\t\t \tza: Den||Název smlouvy:\t\tÚstní dohoda||"
         "Název prostředku:\t\tObvazy|Spotř.množství:\t\t12,50000 ks \tza: Měsíc||Dodavatel:\t\t\tL'Oréal s.r.o.|"
         "Název smlouvy:\t\tRámcová dohoda|Číslo smlouvy:\t\tS-1|Odpov. org. jednotka:\tOddělení zásobování|"_s +
             person +
             u"|Popis prostředku:|Sterilní balení||"
             "#2 Automobily|Název prostředku:\t\tAutobus|Spotř.množství:\t\t2,00000 ks \tza: Rok||||"_s},
        {"kind 10: stocks with their warehouse; a building without a name writes only the warehouse", 10,
         u"#1 Úvod|#2 Zdravotnický materiál|"
         "Název prostředku:\t\tDezinfekce|Zásoba:\t\t\t7,25 ||Název skladu:\t\tHala 2||"
         "#2 Automobily|Název prostředku:\t\tAutobus|Zásoba:\t\t\t4 ks||Dodavatel:\t\t\tL'Oréal s.r.o.|"
         "Název skladu:\t\tHala 1|Sklad v:\t\t\tAreál Jih|Odpov. org. jednotka:\tOddělení zásobování|"_s +
             person + u"||"_s},
        {"kind 11: service needs end with a paragraph; a type without records of the processor has no heading", 11,
         u"#1 Úvod|#2 Automobily|Název služby:\t\tCatering||Dodavatel:\t\t\tL'Oréal s.r.o.|"
         "Název smlouvy:\t\tRámcová dohoda|Číslo smlouvy:\t\tS-1|Odpov. org. jednotka:\tOddělení zásobování|"_s +
             person + u"|Název služby:\t\tDoprava||Název smlouvy:\t\tÚstní dohoda|||"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetChapter(c.kind);
        EXPECT_EQ(Write(), c.text);
    }
}

TEST_P(NeedsChaptersTest, AProcessorWithoutRecordsWritesNothingAndAMeansWithoutTypeAnEmptyHeading)
{
    // Processor 32 gets one need and neither stocks nor service needs, so one set of rows serves
    // all three cases below.
    Sql(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr) VALUES (32, 'G-Z-32', #, 10, 'Odbor C')"_s);
    Sql(u"INSERT INTO Potreby (nPotreby, gPotreby, nUzlu, nZpr, nProstr, MnoNezbytne) VALUES "
        "(6, 'G-PO-6', #, 32, 4, 1)"_s);
    const struct
    {
        const char* name;
        long kind;
        QString text;
    } cases[] = {
        {"no stocks", 10, u"#1 Úvod||"_s},
        {"no service needs", 11, u"#1 Úvod||"_s},
        {"a need of a means without type: the heading is empty and no block matches", 9, u"#1 Úvod|#2 ||"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second argument moves the chapter to processor 32; without it the expected texts are
        // those of processor 30.
        SetChapter(c.kind, u"nZpr = 32"_s);
        EXPECT_EQ(Write(), c.text);
    }
}

TEST_P(NeedsChaptersTest, AnOfficeFailureNamesTheBlockBeingWritten)
{
    const struct
    {
        const char* name;
        // The chapter parameter is there for the common signature; the lambdas ignore it and pass
        // processor and type themselves.
        std::function<void(CTrWizWrdKp&, CRsKpObj&)> write;
        QString error;
    } cases[] = {
        {"a need", [](CTrWizWrdKp& c, CRsKpObj&) { c.WriteMeansNeedsOfType(30, 9102); },
         u"Nepodařilo se vložit potřebu prostředku 'Autobus' !"_s},
        {"a stock", [](CTrWizWrdKp& c, CRsKpObj&) { c.WriteMeansStocksOfType(30, 9101); },
         u"Nepodařilo se vložit zásobu prostředku 'Dezinfekce' !"_s},
        {"a service need", [](CTrWizWrdKp& c, CRsKpObj&) { c.WriteServiceNeedsOfType(30, 9102); },
         u"Nepodařilo se vložit službu 'Catering' !"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The message names the block at which writing stopped. Type 9102 has the services
        // Catering and Doprava, written in order of name, so "Catering" is reported.
        EXPECT_EQ(FailureOf(c.write), c.error);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(NeedsChaptersTest);

} // namespace ZYR_UNITY_ID
} // namespace
