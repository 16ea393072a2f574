/*
 * Checks the printed inventory lists and their recapitulations by writing them from a small
 * database and reading the text back. The fixture's SetUp fills the tables. Each test then picks a
 * report on the writer inside a lambda given to Write, and on success compares the sections of the
 * document model with literal text. Some tests also compare the pages returned by Pages. The
 * expected numbers are worked out from the fixture rows, so changing a quantity, price, group or
 * event there changes the expected text of several tests.
 */
#include "framework/document/ZyrDocContent.h"
#include "stock/reports/view/tests/EvidWordTest.h"

#include <QRegularExpression>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Each identifier is turned into a type key by TypeKey when the rows are inserted. Length, area
// and volume become numeric parameters of the means 40 (ProstrPar); the year becomes a text
// parameter of the resource R10 (AnZdrojePar).
const QString kArea = u"B17A7DA2-C85D-4E52-AE95-E843CD7652FE"_s;
const QString kLength = u"96DFAD29-AA80-4BF4-9896-D0622021919A"_s;
const QString kVolume = u"29AC4F67-7F60-4133-AC43-D74A0BF8DAF0"_s;
const QString kYear = u"D7512F24-1198-49A7-8043-02CC589FABEC"_s;

// The store S2 (not TPKV) and S1 (TPKV) in the building "Sklad Jih" of "Správa rezerv"; the groups
// "Materiál", "Budovy" (buildings) and "Pozemky" (land); the means "Deka A" to "Deka G", "Hala" and
// "Louka"; seven accounting items R1 to R7 of the material group in S2, R4 zero in both states; the
// hall R10 with its length, area and volume, the meadow R11, R12 in the TPKV store; R20 and R21 of the
// unit "Sklad A" of "O'Hara s.r.o." and R22 of another organisation. Inventories: 40 of the material
// in S2 with 4 items a sheet, 41 of the buildings, 42 of the land, 43 of the TPKV store, 44 of the
// logistics unit, 45 of the material group without an event (3 rows a sheet), 46 of the event KS1.
// Movements of the material group: a receipt in KS1, an issue in KS2, a receipt of seven products in
// KS3 and one receipt without an event.
class InventoryWordTest : public EvidWordTest
{
protected:
    // Rows go in with fixed keys, and a row that refers to another is inserted after it:
    // organisations before buildings, buildings before stores, means before resources, documents
    // before their items. Keep that order when adding tables, or a database that enforces
    // references will refuse the insert.
    void SetUp() override
    {
        // The base runs first, because the inserts below need its database and own node number.
        EvidWordTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so without
        // this check the inserts would still run here.
        if (IsSkipped() || HasFatalFailure())
            return;
        QStringList means;
        QStringList resources;
        // Per item: accounting quantity, actual quantity, accounting value, actual value, in the
        // column order of the AnZdroje insert. Values are quantity times the price of 10, so R2
        // has 2 and 1 pieces worth 20 and 10. R4 is zero in all four, which is what gets it left
        // off the list.
        const char* const states[][4] = {{"3", "3", "30", "30"}, {"2", "1", "20", "10"}, {"5", "6", "50", "60"},
                                         {"0", "0", "0", "0"},   {"1", "1", "10", "10"}, {"4", "2", "40", "20"},
                                         {"7", "7", "70", "70"}};
        // Item i uses the means 24 + i, so R1 to R7 point at the means 25 to 31. The resource
        // itself is named "Deka 1" while its means is "Deka A"; the tests expect "R1 Deka A", so
        // the printed name has to come from the means.
        for (int i = 1; i <= 7; ++i) {
            // arg() fills only numbered markers, so %N survives the formatting and is replaced by
            // the node number just before the insert.
            means << u"(%1, 'G-P-%1', %N, 'Deka %2', 5, 'J-%3')"_s.arg(24 + i).arg(QChar(u'A' + i - 1)).arg(i);
            const auto* s = states[i - 1];
            resources << u"(%1, 'G-A-%1', %N, 1, 'R%1', 'Deka %1', %2, 11, 20, 10, 3, %3, %4, %5, %6, 10, NULL, "
                         "NULL, NULL, NULL)"_s.arg(i)
                             .arg(24 + i)
                             .arg(QString::fromLatin1(s[0]), QString::fromLatin1(s[1]), QString::fromLatin1(s[2]),
                                  QString::fromLatin1(s[3]));
        }
        // R12 shares the group 20 with R1 to R7 and differs by its store 10, so it tells a filter
        // on the store from one on the group alone. R20 to R22 have neither store nor group and
        // are reached through the organisation. R22 has the same unit 90 as the other two and only
        // its organisation, 71 instead of 70, keeps it out.
        resources << u"(10, 'G-A-10', %N, 1, 'R10', 'Hala', 40, 11, 21, 1000, 1, 1, 1, 1000, 1000, 1000, NULL, NULL, "
                     "NULL, NULL)"_s
                  << u"(11, 'G-A-11', %N, 1, 'R11', 'Louka', 41, 11, 22, 5, 1, 2, 2, 10, 10, 5, NULL, NULL, NULL, "
                     "NULL)"_s
                  << u"(12, 'G-A-12', %N, 1, 'R12', 'Deka TP', 25, 10, 20, 10, 1, 1, 1, 10, 10, 10, NULL, NULL, "
                     "NULL, NULL)"_s
                  << u"(20, 'G-A-20', %N, 1, 'R20', 'Deka OH', 25, NULL, NULL, 10, 1, 2, 3, 20, 30, 10, 70, 90, 60, "
                     "12)"_s
                  << u"(21, 'G-A-21', %N, 1, 'R21', 'Deka OH2', 26, NULL, NULL, 10, 1, 1, 1, 10, 10, 10, 70, 90, 60, "
                     "30)"_s
                  << u"(22, 'G-A-22', %N, 1, 'R22', 'Deka cizí', 27, NULL, NULL, 10, 1, 9, 9, 90, 90, 10, 71, 90, "
                     "60, 5)"_s;
        // The hall and the meadow have no JKPOV, and the parameters for length, area and volume
        // hang on the means 40.
        means << u"(40, 'G-P-40', %N, 'Hala', 5, NULL)"_s << u"(41, 'G-P-41', %N, 'Louka', 5, NULL)"_s;
        QStringList items;
        // Direction goes to Znam and quantity to Mno: 1 is a receipt, 0 an issue. An item has no
        // event of its own; it belongs to the event of its document, so the document number
        // decides which list it appears in.
        const auto item = [&items](int key, int document, int resource, int direction, int quantity) {
            items << u"(%1, 'G-I-%1', %N, %2, %3, %4, %5)"_s.arg(key).arg(document).arg(resource).arg(direction).arg(
                quantity);
        };
        item(600, 500, 1, 1, 5);
        item(601, 501, 2, 0, 2);
        // Seven rows with quantities 1 to 7 are enough to fill two sheets of three rows and begin
        // a third. Their sum is 28, worth 280 at the price of 10.
        for (int i = 1; i <= 7; ++i)
            item(610 + i, 502, i, 1, i);
        // Document 503 has no event. Its 4 pieces, worth 40, show whether movements without an
        // event were counted in a total.
        item(620, 503, 3, 1, 4);
        // Each statement is copied and its %N replaced before it runs, which also covers the rows
        // joined in from the lists above. A doubled apostrophe, as in 'O''Hara s.r.o.', stores a
        // single one.
        for (const QString& sql : {
                 u"INSERT INTO DruhZasob (nDruhZasob, gDruhZasob, nUzlu, IdeDruhZasob, NazDruhZasob) VALUES "
                 "(5, 'G-DZ-5', %N, 'P', 'Potraviny')"_s,
                 u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (70, 'G-O-70', %N, 'O''Hara s.r.o.'), "
                 "(71, 'G-O-71', %N, 'Cizí'), (72, 'G-O-72', %N, 'Správa rezerv')"_s,
                 u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt) VALUES "
                 "(90, 'G-OS-90', %N, 70, 'Sklad A')"_s,
                 u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, NazKatUzemi, nOrg) VALUES "
                 "(80, 'G-B-80', %N, 'Sklad Jih', 'Lhota', 72)"_s,
                 u"INSERT INTO Sklady (nSkladu, gSkladu, nUzlu, IdeSkladu, NazSkladu, nBudovy) VALUES "
                 "(60, 'G-SK-60', %N, 'SK1', 'Sklad u dráhy', 80)"_s,
                 u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu, JeTpkv, nDruhZasob, "
                 u"nBudovy) "
                 "VALUES (10, 'G-ES-10', %N, 'S1', 'A', 5, 80), (11, 'G-ES-11', %N, 'S2', 'N', 5, 80)"_s,
                 u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup, KodUctSkup) "
                 "VALUES (20, 'G-EI-20', %N, 'Materiál', 1), (21, 'G-EI-21', %N, 'Budovy', 9), "
                 "(22, 'G-EI-22', %N, 'Pozemky', 10)"_s,
                 u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', %N, 'ks', 'N')"_s,
                 u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ, Jkpov) VALUES "_s + means.join(u", "_s),
                 u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, "
                 "nEvidSkladu, nEvidInventSkup, CenJednPresn, CenIndex, MnoUct, MnoStav, CenUctCelk, CenStavCelk, "
                 "CenJedn, nOrg, nOrgStrukt, nSkladu, Plocha) VALUES "_s +
                     resources.join(u", "_s),
                 u"INSERT INTO ProstrPar (nProstrPar, gProstrPar, nUzlu, nProstr, nTypuPar, HodnParNum) VALUES "
                 "(70, 'G-PP-70', %N, 40, "_s +
                     TypeKey(kLength) + u", 50), (71, 'G-PP-71', %N, 40, "_s + TypeKey(kArea) +
                     u", 120), (72, 'G-PP-72', %N, 40, "_s + TypeKey(kVolume) + u", 900)"_s,
                 u"INSERT INTO AnZdrojePar (nAnZdrojePar, gAnZdrojePar, nUzlu, nAnZdroje, nTypuPar, HodnParText) "
                 "VALUES (75, 'G-AP-75', %N, 10, "_s +
                     TypeKey(kYear) + u", '1999')"_s,
                 u"INSERT INTO Udal (nUdal, gUdal, nUzlu, IdeEvidUdal, NazEvidUdal) VALUES "
                 "(30, 'G-U-30', %N, 'KS1', 'Povodeň'), (31, 'G-U-31', %N, 'KS2', 'Požár'), "
                 "(32, 'G-U-32', %N, 'KS3', 'Vichřice')"_s,
                 u"INSERT INTO EvidInvent (nEvidInvent, gEvidInvent, nUzlu, NazEvidInvent, nEvidInventSkup, "
                 "nEvidSkladu, nUdal, PocPolStr, CisloJednaci, PrilohaCislo, VytiskCislo, NazOrg1, NazOrgStrukt1, "
                 "NazOrgStrukt2) VALUES "
                 "(40, 'G-IN-40', %N, 'Inventura skladu', 20, 11, NULL, 4, 'CJ-7', 2, 1, NULL, NULL, NULL), "
                 "(41, 'G-IN-41', %N, 'Inventura budov', 21, 11, NULL, NULL, 'CJ-8', NULL, NULL, NULL, NULL, NULL), "
                 "(42, 'G-IN-42', %N, 'Inventura pozemků', 22, 11, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL), "
                 "(43, 'G-IN-43', %N, 'Inventura TPKV', 20, 10, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
                 "(44, 'G-IN-44', %N, 'Inventura OSS', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'O''Hara s.r.o.', "
                 "'Sklad A', 'Pobočka Brno'), "
                 "(45, 'G-IN-45', %N, 'Inventura krizí', 20, NULL, NULL, 3, 'CJ-9', NULL, NULL, NULL, NULL, NULL), "
                 "(46, 'G-IN-46', %N, 'Inventura povodně', 20, NULL, 30, NULL, NULL, NULL, NULL, NULL, NULL, NULL)"_s,
                 u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, nEvidSkladu, "
                 "nEvidInventSkup, nUdal, NazOrg1, NazOrg2) VALUES "
                 "(500, 'G-D-500', %N, 0, 'P-500', 11, 20, 30, 'Správa', 'Dodavatel'), "
                 "(501, 'G-D-501', %N, 1, 'V-501', 11, 20, 31, 'Správa', 'Odběratel'), "
                 "(502, 'G-D-502', %N, 0, 'P-502', 11, 20, 32, 'Správa', 'Dodavatel'), "
                 "(503, 'G-D-503', %N, 0, 'P-503', 11, 20, NULL, 'Správa', 'Dodavatel')"_s,
                 u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) "
                 "VALUES "_s +
                     items.join(u", "_s),
             })
            Db().ExecuteSQL(QString(sql).replace(u"%N"_s, QString::number(m_nOwnNode)));
    }

    // The text of each section in reading order, simplified: its page header, then its body.
    QStringList Sections()
    {
        // Simplifying turns paragraph ends and runs of white space into one space. An empty cell
        // therefore leaves no trace, and a label without a value is directly followed by the next
        // label, as in "K čj. Příloha číslo:".
        QStringList texts;
        for (const CZyrDocSection& section : Model().m_sections) {
            QString text = section.header ? ZyrDocStoryText(*section.header) : QString();
            text += ZyrDocStoryText(section.body);
            texts << text.replace(u'\r', u' ').simplified();
        }
        return texts;
    }
};

// Used for failure messages, where the separator shows which sheet a text stood on.
QString Joined(const QStringList& pages)
{
    return pages.join(u"\n---\n"_s);
}

// Each search starts where the previous match ended, so the same text given twice must occur
// twice. A text that is not found is reported and leaves the position as it was, so the remaining
// texts are still checked. Matches are plain substrings and may have anything between them; put a
// whole row into one text when its cells must be adjacent.
void ExpectInOrder(const QString& page, const QStringList& texts)
{
    qsizetype at = 0;
    for (const QString& text : texts) {
        const qsizetype found = page.indexOf(text, at);
        EXPECT_GE(found, 0) << text.toStdString() << " after " << at << "\n in: " << page.toStdString();
        if (found >= 0)
            at = found + text.size();
    }
}

// Six of the seven items are left after R4. With 4 to a sheet that gives rows 1 to 4 on the first
// sheet and 5 and 6 on the second, numbered without a gap for the skipped item.
TEST_P(InventoryWordTest, AnInventoryListRunsOverSheetsWithCarriedTotalsSkippingZeroItems)
{
    SKIP_WITHOUT_SUITE();
    ASSERT_TRUE(Write([](CTrEvidWrd2011& w) { w.SetInvent(40, false); })) << m_strError.toStdString();
    // After a run the counter stands at the next free sheet, one more than the two sheets written.
    EXPECT_EQ(m_nSheets, 3) << "the next list starts on the third sheet";
    EXPECT_EQ(Model().m_sections.front().page.nOrientation, 1) << "landscape";
    const QStringList sheets = Sections();
    ASSERT_EQ(sheets.size(), 2) << Joined(sheets).toStdString();
    // Sheet 1: R1, R2, R3, R5 (R4 is zero in both states) and their totals carried.
    const QString heading = u"K čj. CJ-7 Příloha číslo: 2 Inventura skladu ke dni Název organizace: Správa rezerv "
                            "Výtisk číslo: 1 Materiál Místo skladu: Sklad Jih Číslo listu skladu: %1 Číslo skladu: S2 "
                            "Potraviny List číslo: %1 Poř. č. Index Číselné označení příslušné klasifikace Ident. "
                            "zdroje Název výrobku, materiálové položky jed. množ. cena za jednotku v Kč Účetní stav "
                            "Aktuální stav Invent. rozdíl JKPOV SKP množ. Kč množ. Kč množ. Kč"_s;
    EXPECT_TRUE(sheets[0].startsWith(heading.arg(1))) << sheets[0].toStdString();
    // A row ends with the difference, actual minus accounting: R2 has 1 - 2 = -1 piece and -10,00.
    // The carried quantities are 3 + 2 + 5 + 1 = 11 in the accounts and 3 + 1 + 6 + 1 = 11 in
    // fact, so a shortage and a surplus cancel out.
    ExpectInOrder(sheets[0], {u"1. 3 J-1 R1 Deka A ks 10,00 3 30,00 3 30,00 0 0,00"_s,
                              u"2. 3 J-2 R2 Deka B ks 10,00 2 20,00 1 10,00 -1 -10,00"_s, u"3. 3 J-3 R3"_s,
                              u"4. 3 J-5 R5 Deka E"_s, u"Úhrnem - převádí se X X 11 110,00 11 110,00 0 0,00"_s});
    EXPECT_FALSE(sheets[0].contains(u"R4"_s)) << sheets[0].toStdString();
    // Sheet 2: the heading, the header, the carried totals, R6 and R7, the closing totals and signatures.
    EXPECT_TRUE(sheets[1].startsWith(heading.arg(2))) << sheets[1].toStdString();
    // The closing totals go on from the carried ones: 11 + 4 + 7 = 22 in the accounts and 11 + 2 +
    // 7 = 20 in fact, which leaves -2 pieces and -20,00.
    ExpectInOrder(sheets[1], {u"Převedeno X X 11 110,00 11 110,00 0 0,00"_s, u"5. 3 J-6 R6"_s, u"6. 3 J-7 R7"_s,
                              u"Úhrnem - převádí se X X 22 220,00 20 200,00 -2 -20,00"_s,
                              u"Podpis osob odpovědných za provedení inventury: Datum vyhotovení: Podpis předsedy "
                              "komise:"_s});
    // Amounts are printed with a decimal comma, so "7." could only come from a seventh row number.
    EXPECT_FALSE(sheets[1].contains(u"7."_s)) << sheets[1].toStdString();
    const QStringList pages = Pages(u"inventura"_s);
    ASSERT_EQ(pages.size(), 2) << Joined(pages).toStdString();
    EXPECT_TRUE(pages[0].contains(u"Úhrnem - převádí se"_s));
    // The carried-over row belongs to continuation sheets; the first page has nothing to carry.
    EXPECT_FALSE(pages[0].contains(u"Převedeno"_s));
    ExpectIn(pages[1], {u"Převedeno"_s, u"R7"_s, u"Podpis předsedy komise:"_s});
    // Every heading stands whole in its column: none breaks inside a word.
    for (const QString& page : pages)
        EXPECT_TRUE(page.contains(u" Index "_s)) << page.toStdString();
}

// Each case checks labels that must appear and labels of another layout that must not. None of
// these inventories has a usable number of rows per sheet (41, 43 and 44 have NULL, 42 has 0), and
// still each must come out as one sheet.
TEST_P(InventoryWordTest, TheGroupChoosesTheLayoutAndTheStoreItsHeading)
{
    SKIP_WITHOUT_SUITE();
    const struct
    {
        const char* what;
        long inventory;
        QStringList present;
        QStringList absent;
    } cases[] = {
        // The area wins over the length before it and the volume after it.
        {"buildings",
         41,
         {u"Místo stavby: Sklad Jih"_s, u"Katastrální území: Lhota"_s, u"Okres:"_s, u"Název stavby"_s, u"Pořízeno"_s,
          u"R10"_s, u"Hala"_s, u"m2"_s, u"1999"_s, u"120"_s},
         {u"Druh pozemku"_s, u"m3"_s, u"IČ TPKV"_s}},
        {"land", 42, {u"Druh pozemku"_s, u"Parcelní číslo"_s, u"R11"_s, u"Louka"_s}, {u"Název stavby"_s}},
        {"TPKV store", 43, {u"IČ TPKV:"_s, u"R12"_s, u"Číslo skladu: S1"_s, u"JKPOV"_s}, {u"Katastrální území"_s}},
        // The apostrophe of the OSS name does not break the condition; R22 belongs elsewhere.
        {"logistics",
         44,
         {u"Název pobočky: Pobočka Brno"_s, u"OSS: O'Hara s.r.o."_s, u"OJ OSS: Sklad A"_s, u"Plocha m2"_s,
          u"Sklad u dráhy"_s, u"SK1"_s, u"R20"_s, u"R21"_s, u"42"_s},
         {u"R22"_s, u"Číslo listu skladu"_s}},
    };
    for (const auto& c : cases) {
        // Names the case in any failure below; a failed ASSERT ends the loop and the later cases
        // do not run.
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Write([&c](CTrEvidWrd2011& w) {
            // The logistics list has an entry point of its own. Its inventory has no group or
            // store and selects by the names of the organisation and the unit. The expected "42"
            // is the summed area of R20 and R21, 12 + 30; R22 would make it 47.
            if (c.inventory == 44)
                w.SetInventZuka(c.inventory);
            else
                w.SetInvent(c.inventory, false);
        })) << m_strError.toStdString();
        const QStringList sheets = Sections();
        ASSERT_EQ(sheets.size(), 1) << Joined(sheets).toStdString();
        ExpectIn(sheets[0], c.present);
        for (const QString& text : c.absent)
            EXPECT_FALSE(sheets[0].contains(text)) << text.toStdString() << "\n in: " << sheets[0].toStdString();
    }
}

// Inventory 43 has no reference number and no attachment number, so the labels follow each other
// without values.
TEST_P(InventoryWordTest, TheTpkvHeadingStartsWithTheAuthorityNumberBeforeTheReference)
{
    ASSERT_TRUE(Write([](CTrEvidWrd2011& w) { w.SetInvent(43, false); })) << m_strError.toStdString();
    const QStringList sheets = Sections();
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_TRUE(sheets[0].startsWith(u"IČ TPKV: K čj. Příloha číslo:"_s)) << sheets[0].toStdString();
}

// One writer is passed to all three Write calls because the sheet numbering, the heading and the
// figures for the recapitulation have to last from one list to the next. A new writer for each
// call would start again at sheet 1 and have no lists to recapitulate.
TEST_P(InventoryWordTest, ABulkRunNumbersItsSheetsThroughAndClosesWithTheStores)
{
    SKIP_WITHOUT_SUITE();
    CTrEvidWrd2011 writer(static_cast<QObject*>(nullptr));
    // The heading given here takes the place of the inventories' own values: list 40 would
    // otherwise print CJ-7, 2 and 1, as it does when written alone.
    writer.SetInventHeading(u"HR-1"_s, u"5"_s, u"3"_s);
    ASSERT_TRUE(Write([](CTrEvidWrd2011& w) { w.SetInvent(40, false); }, &writer)) << m_strError.toStdString();
    ASSERT_TRUE(Write([](CTrEvidWrd2011& w) { w.SetInvent(43, true); }, &writer)) << m_strError.toStdString();
    ASSERT_TRUE(Write([](CTrEvidWrd2011& w) { w.SetInventBulk(); }, &writer)) << m_strError.toStdString();
    // Two sheets for list 40, one for list 43 and one for the recapitulation make four, so the
    // next free sheet is the fifth.
    EXPECT_EQ(m_nSheets, 5);
    const QStringList sheets = Sections();
    ASSERT_EQ(sheets.size(), 4) << Joined(sheets).toStdString();
    for (const QString& sheet : sheets)
        ExpectInOrder(sheet, {u"K čj. HR-1 Příloha číslo: 5"_s, u"Výtisk číslo: 3"_s});
    // The sheet number within the store starts again at 1 for the second list, while the number
    // within the document goes on to 3.
    ExpectInOrder(sheets[2], {u"Inventura TPKV"_s, u"Číslo listu skladu: 1"_s, u"List číslo: 3"_s, u"R12"_s});
    // One row per list with the list's last sheet, the totals of both lists added; no sheet of a store.
    ExpectInOrder(sheets[3],
                  {u"Rekapitulace skladů"_s, u"Místo skladu: Číslo listu skladu: Číslo skladu: List číslo: 4"_s,
                   u"Poř. č. Číslo skladu Místo skladu Převod z listu číslo Účetní stav"_s,
                   u"1. S2 Sklad Jih 2 22 220,00 20 200,00 -2 -20,00"_s, u"2. S1 Sklad Jih 3 1 10,00 1 10,00 0 0,00"_s,
                   u"Úhrnem - převádí se X X 23 230,00 21 210,00 -2 -20,00"_s, u"Podpis předsedy komise:"_s});
    const QStringList pages = Pages(u"hromadna"_s);
    ASSERT_EQ(pages.size(), 4) << Joined(pages).toStdString();
    EXPECT_TRUE(pages[3].contains(u"Rekapitulace skladů"_s)) << pages[3].toStdString();
}

// With no list written before it, the recapitulation has nothing to add up. It must still succeed
// and print zero totals, not fail or leave the table out.
TEST_P(InventoryWordTest, ARecapitulationWithoutAListWritesItsHeadingAZeroRowAndTheSignatures)
{
    ASSERT_TRUE(Write([](CTrEvidWrd2011& w) { w.SetInventBulk(); })) << m_strError.toStdString();
    const QStringList sheets = Sections();
    ASSERT_EQ(sheets.size(), 1) << Joined(sheets).toStdString();
    ExpectInOrder(sheets[0], {u"Rekapitulace skladů"_s, u"Převod z listu číslo"_s,
                              u"Úhrnem - převádí se X X 0 0,00 0 0,00 0 0,00"_s,
                              u"Podpis osob odpovědných za provedení inventury:"_s});
}

// Key 999 is not among the fixture's inventories. Write must return false and leave the exact
// message in m_strError; the event report has a message of its own, compared down to the space
// before its exclamation mark.
TEST_P(InventoryWordTest, AMissingInventoryFailsWithItsText)
{
    const struct
    {
        // Every lambda has its own type; std::function lets the three share one array.
        std::function<void(CTrEvidWrd2011&)> choose;
        QString error;
    } cases[] = {
        {[](CTrEvidWrd2011& w) { w.SetInvent(999, false); }, u"Nepodařilo se najít inventuru!"_s},
        {[](CTrEvidWrd2011& w) { w.SetInventZuka(999); }, u"Nepodařilo se najít inventuru!"_s},
        {[](CTrEvidWrd2011& w) { w.SetInventUdal(999, false); },
         u"Nepodařilo se najít záznam inventury pro mimořádné události !"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error.toStdString());
        EXPECT_FALSE(Write(c.choose));
        EXPECT_EQ(m_strError, c.error);
    }
}

// Inventory 46 names the event KS1, so just the receipt of 5 pieces of R1 qualifies. The row shows
// receipts, issues and the state held: 5 - 0 = 5 pieces, 50,00. A single list gets no
// recapitulation.
TEST_P(InventoryWordTest, AnInventoryOfItsOwnEventPrintsOneList)
{
    ASSERT_TRUE(Write([](CTrEvidWrd2011& w) { w.SetInventUdal(46, false); })) << m_strError.toStdString();
    const QStringList sheets = Sections();
    ASSERT_EQ(sheets.size(), 1) << Joined(sheets).toStdString();
    ExpectInOrder(sheets[0], {u"Inventura povodně"_s, u"Materiál Evid.č.mim.udál.: KS1 Počet listů:"_s,
                              u"Název mim.udál.: Povodeň List číslo:"_s, u"Poř. č. Název ochraňovatele"_s,
                              u"1. Správa Dodavatel Deka A ks 5 50,00 0 0,00 5 50,00"_s,
                              u"Úhrnem - převádí se X 5 50,00 0 0,00 5 50,00"_s,
                              u"Podpis osoby odpovědné za provedení inventury:"_s});
    EXPECT_FALSE(sheets[0].contains(u"Rekapitulace"_s));
}

// Inventory 45 has no event, which makes the report write a list for each event with movements.
// The receipt in document 503 belongs to no event and must stay out: the receipts add up to 5 + 28
// = 33, not 37.
TEST_P(InventoryWordTest, AnInventoryWithoutAnEventPrintsAListPerEventAndTheirRecapitulation)
{
    SKIP_WITHOUT_SUITE();
    ASSERT_TRUE(Write([](CTrEvidWrd2011& w) { w.SetInventUdal(45, false); })) << m_strError.toStdString();
    // KS1 and KS2 on a sheet each, KS3 on three (3, 3 and 1 rows), the recapitulation on one.
    const QStringList sheets = Sections();
    ASSERT_EQ(sheets.size(), 6) << Joined(sheets).toStdString();
    ExpectInOrder(sheets[0], {u"Evid.č.mim.udál.: KS1"_s, u"Povodeň"_s, u"5 50,00 0 0,00 5 50,00"_s});
    // Issues only: the state held is negative.
    ExpectInOrder(sheets[1],
                  {u"Evid.č.mim.udál.: KS2"_s, u"Požár"_s, u"Správa Odběratel Deka B ks 0 0,00 2 20,00 -2 -20,00"_s});
    // The totals run through the three sheets of KS3: 1 + 2 + 3 = 6, then 6 + 4 + 5 + 6 = 21, then
    // 21 + 7 = 28.
    ExpectInOrder(sheets[2], {u"Evid.č.mim.udál.: KS3"_s, u"Vichřice"_s, u"1."_s, u"2."_s, u"3."_s,
                              u"Úhrnem - převádí se X 6 60,00"_s});
    ExpectInOrder(sheets[3],
                  {u"Převedeno X 6 60,00"_s, u"4."_s, u"5."_s, u"6."_s, u"Úhrnem - převádí se X 21 210,00"_s});
    ExpectInOrder(sheets[4], {u"Převedeno X 21 210,00"_s, u"7. Správa Dodavatel Deka G ks 7 70,00"_s,
                              u"Úhrnem - převádí se X 28 280,00 0 0,00 28 280,00"_s,
                              u"Podpis osoby odpovědné za provedení inventury:"_s});
    EXPECT_FALSE(sheets[4].contains(u"8."_s)) << sheets[4].toStdString();
    // The recapitulation: each event with the last sheet of its list, the totals added.
    ExpectInOrder(sheets[5],
                  {u"Rekapitulace krizových situací"_s, u"Převod z listu číslo"_s,
                   u"1. KS1 Povodeň 1 5 50,00 0 0,00 5 50,00"_s, u"2. KS2 Požár 2 0 0,00 2 20,00 -2 -20,00"_s,
                   u"3. KS3 Vichřice 5 28 280,00 0 0,00 28 280,00"_s,
                   u"Úhrnem - převádí se X 33 330,00 2 20,00 31 310,00"_s});
    EXPECT_FALSE(sheets[5].contains(u"Evid.č.mim.udál.:"_s)) << sheets[5].toStdString();
    // Every list and the recapitulation has a header of its own; the page numbers are fields.
    const QStringList pages = Pages(u"udalosti"_s);
    ASSERT_EQ(pages.size(), 6) << Joined(pages).toStdString();
    // The office suite reads the two field cells after their labels: the page count, then the page.
    for (int page = 0; page < 6; ++page)
        EXPECT_TRUE(
            QRegularExpression(u"Počet listů: List číslo: .*\\b6 %1\\b"_s.arg(page + 1)).match(pages[page]).hasMatch())
            << pages[page].toStdString();
    // The fourth page is the second sheet of KS3, so the event's number and name must be repeated
    // on continuation sheets.
    ExpectIn(pages[3], {u"KS3"_s, u"Vichřice"_s});
}

// An event whose identifier is an empty text heads its list as one without a number, and the list
// takes the movements without an event, not those of the empty identifier.
TEST_P(InventoryWordTest, AnEventWithAnEmptyIdentifierListsTheMovementsWithoutAnEvent)
{
    const QString node = QString::number(m_nOwnNode);
    Db().ExecuteSQL(u"INSERT INTO Udal (nUdal, gUdal, nUzlu, IdeEvidUdal, NazEvidUdal) VALUES "
                    "(33, 'G-U-33', %1, '', 'Prázdná')"_s.arg(node));
    Db().ExecuteSQL(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, nEvidSkladu, "
                    "nEvidInventSkup, nUdal, NazOrg1, NazOrg2) VALUES (504, 'G-D-504', %1, 0, 'P-504', 11, 20, 33, "
                    "'Správa', 'Dárce')"_s.arg(node));
    // The 9 pieces of R6 hang on the event with the empty identifier. Their partner "Dárce" occurs
    // in no other document, so finding that name would show that the wrong movements were taken.
    Db().ExecuteSQL(u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) "
                    "VALUES (630, 'G-I-630', %1, 504, 6, 1, 9)"_s.arg(node));
    ASSERT_TRUE(Write([](CTrEvidWrd2011& w) { w.SetInventUdal(45, false); })) << m_strError.toStdString();
    const QStringList sheets = Sections();
    // The four lists on six sheets, the recapitulation of four rows over two sheets of three rows.
    ASSERT_EQ(sheets.size(), 8) << Joined(sheets).toStdString();
    // The one row is document 503's receipt of 4 pieces. The heading prints the fixed text for a
    // missing number, not the event's name "Prázdná".
    ExpectInOrder(sheets[0], {u"Materiál Evid.č.mim.udál.: Počet listů:"_s,
                              u"Název mim.udál.: Bez evidenčního čísla mimořádné události List číslo:"_s,
                              u"1. Správa Dodavatel Deka C ks 4 40,00 0 0,00 4 40,00"_s, u"Úhrnem - převádí se"_s});
    EXPECT_FALSE(sheets[0].contains(u"Dárce"_s)) << sheets[0].toStdString();
    // This list comes first and moves the others one sheet on: last sheets 1, 2, 3 and, for KS3,
    // 6.
    ExpectInOrder(sheets[6], {u"1. Bez evidenčního čísla mimořádné události 1"_s, u"2. KS1 Povodeň 2"_s,
                              u"3. KS2 Požár 3"_s, u"Úhrnem - převádí se"_s});
    // The receipts come to 4 + 5 + 0 + 28 = 37; the 9 pieces of document 504 are not among them.
    ExpectInOrder(sheets[7], {u"Převedeno"_s, u"4. KS3 Vichřice 6"_s, u"Úhrnem - převádí se X 37 370,00"_s});
}

// TEST_P only defines the tests; they run through this instantiation, which needs the fixture
// class to be visible at this point.
ZYR_INSTANTIATE_DATABASE_TESTS(InventoryWordTest);

} // namespace ZYR_UNITY_ID
} // namespace
