/*
 * Runs CTrEvidWrd2011 over a small seeded stock database and checks the Word documents it builds
 * for receipts, issues and transfers. SetUp inserts rows with fixed keys, and a test hands Write a
 * callback that picks one document by such a key. What was written is then judged in three ways:
 * on the document model, on the text of the converted PDF pages, and on the flags and error texts
 * left after the run. Two tests also hook the end of the transaction, where finished documents are
 * handed over; that hook is shared state, so they clear it again.
 */
#include "stock/reports/view/TrEvidWrd2011.h"

#include "framework/document/ZyrDocxWriter.h"
#include "framework/document/ZyrOfficeConverter.h"
#include "framework/document/testkit/PackageFiles.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/TestTools.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "stock/documents/view/EvidDoklPriForm.h"
#include "stock/documents/view/EvidDoklVydForm.h"
#include "stock/reports/view/tests/EvidWordTest.h"
#include "stock/view/StockControlIds.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The guids of the parameter types the item rows show.
const QString kSuklName = u"9098E2E6-59D5-420A-B84A-5EB49FC05A7A"_s;
// Both guids are turned into numeric keys by TypeKey during SetUp, because the parameter rows
// refer to their type by key and not by guid.
const QString kSuklCode = u"AC5CA54F-F0A3-4DDE-B308-B482089E025C"_s;

// The writer with one item row that fails in the office object, as a refused call there would.
class CFailingRowWriter : public CTrEvidWrd2011
{
public:
    using CTrEvidWrd2011::CTrEvidWrd2011;
    // Counts calls to WriteItemRow, the failing one included, and is not reset, so one object
    // serves a single run.
    int m_nRows = 0;

protected:
    // The first row goes through to the real writer. The second throws before the base call, so
    // nothing of that row reaches the document. The document used must therefore have at least two
    // items, as receipt 100 does.
    void WriteItemRow() override
    {
        // The counter is raised before the test, so the value 2 means the second row is about to
        // be written.
        if (++m_nRows == 2)
            throw CZyrComError(kZyrErrorFail, u"odmítnuto"_s);
        CTrEvidWrd2011::WriteItemRow();
    }
};

// The kind of stock "Potraviny"; store S1 of the client authority and S2 of another, groups u and v;
// the units ks, bal, pal; the means Deka (auxiliary unit bal at 0.4, rounded; handling unit pal at
// 0.5), Lék (SÚKL material) and Mast; twelve accounting items R01 to R12 of Deka at 12.5, R20 of Lék
// and R21 of Mast. Documents: receipt 100 in S1 with R01 and R02; issue 101 in S2 with R01 to R11;
// issue 102 in S2 with R01 to R04; issue 103 with R21 (a registered name only); issue 104 with R20
// and R01 to R04; a QMT issue 105 with sale prices; transfer 106 from S2 (R01, R02 out to R11,
// R12 in); issue 107 without items.
class TrEvidWrd2011Test : public EvidWordTest
{
protected:
    // Inserts the data described above. The fixed keys and amounts are repeated in the
    // expectations of the tests, so a changed quantity, price or name has to be changed there too.
    void SetUp() override
    {
        EvidWordTest::SetUp();
        // A skip or fatal failure in the base SetUp leaves only that function. Without this check
        // the inserts below would still run on a fixture that was not set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        QStringList resources;
        // Builds the value lists for R01 to R12: the first pass gives (1, 'G-A-1', %N, 1, 'R01',
        // 'Deky 01', 25, ...). The second argument is padded to two digits, so names such as "Deky
        // 01" and "Deky 11" cannot be found inside one another. QString::arg replaces numbered
        // places only, so %N stays for the final replacement.
        for (int i = 1; i <= 12; ++i)
            resources << u"(%1, 'G-A-%1', %N, 1, 'R%2', 'Deky %2', 25, 11, 20, 12.5, 3, 'Regál %2', 'Š%2')"_s.arg(i)
                             .arg(i, 2, 10, QLatin1Char('0'));
        // These two belong to means 26 and 27 instead of 25 and have no index, place or batch, so
        // they bring the SÚKL cases without touching the Deka rows.
        resources << u"(20, 'G-A-20', %N, 1, 'R20', 'Léky', 26, 11, 20, 2, NULL, NULL, NULL)"_s
                  << u"(21, 'G-A-21', %N, 1, 'R21', 'Masti', 27, 11, 20, 4, NULL, NULL, NULL)"_s;
        QStringList items;
        // Adds one item row. Direction 1 is into the store and 0 out of it; item(200, 100, 1, 1,
        // "2") becomes (200, 'G-I-200', %N, 100, 1, 1, 2), which is receipt 100 taking in 2 of
        // R01. The quantity is passed as text and goes into the SQL as it stands.
        const auto item = [&items](int key, int document, int resource, int direction, const QString& quantity) {
            items << u"(%1, 'G-I-%1', %N, %2, %3, %4, %5)"_s.arg(key).arg(document).arg(resource).arg(direction).arg(
                quantity);
        };
        // At 12.5 a unit these two come to 25.00 and 37.50, the sum of 62.50 that the receipt test
        // expects.
        item(200, 100, 1, 1, u"2"_s);
        item(201, 100, 2, 1, u"3"_s);
        // Keys 211 to 221, one unit each: 11 x 12.5 = 137.50. Eleven is enough to fill the first
        // sheet and go on to a second.
        for (int i = 1; i <= 11; ++i)
            item(210 + i, 101, i, 0, u"1"_s);
        // Four units make 50.00. The rows and their sum still go on the first sheet, but the
        // signatures do not.
        for (int i = 1; i <= 4; ++i)
            item(230 + i, 102, i, 0, u"1"_s);
        item(240, 103, 21, 0, u"1"_s);
        // R20 has the lowest item key of issue 104 and is expected as its first row. With four
        // rows on a sheet that makes "Deky 04" the fifth row, the one that moves to the second
        // sheet.
        item(250, 104, 20, 0, u"1"_s);
        for (int i = 1; i <= 4; ++i)
            item(250 + i, 104, i, 0, u"1"_s);
        // Items 270 and 271 are the two sides of one move, R01 out and R11 in; 272 and 273 do the
        // same for R02 and R12. The EvidDoklPolVaz rows 300 and 301 below join the pairs, and
        // without them the outgoing items would have no counterpart to name.
        item(270, 106, 1, 0, u"1"_s);
        item(271, 106, 11, 1, u"1"_s);
        item(272, 106, 2, 0, u"2"_s);
        item(273, 106, 12, 1, u"2"_s);
        // The keys are read before the list of statements is built, since they are spliced into
        // the ProstrPar insert: Mast gets the registered name 'Mastix' and Lék the code 'K-77'.
        const QString name = TypeKey(kSuklName);
        const QString code = TypeKey(kSuklCode);
        // The statements run in this order, so a row goes in before the rows that refer to its
        // key: kinds, stores, groups and units first, then means, accounting items, documents,
        // document items and finally the links between items.
        for (const QString& sql : {
                 u"INSERT INTO DruhZasob (nDruhZasob, gDruhZasob, nUzlu, IdeDruhZasob, NazDruhZasob) VALUES "
                 "(5, 'G-DZ-5', %N, 'P', 'Potraviny')"_s,
                 u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu, JeTpkv, nDruhZasob) VALUES "
                 "(10, 'G-ES-10', %N, 'S1', 'A', 5), (11, 'G-ES-11', %N, 'S2', 'N', 5)"_s,
                 u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup, KodUctSkup) "
                 "VALUES (20, 'G-EI-20', %N, 'G1', 1), (21, 'G-EI-21', %N, 'G2', 2)"_s,
                 u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', %N, 'ks', 'N'), "
                 "(6, 'G-MJ-6', %N, 'bal', 'N'), (7, 'G-MJ-7', %N, 'pal', 'N')"_s,
                 u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ, nMJPom, KoefMJPom, JeZaokrMJPom, "
                 "nMJMan, KoefMJMan, JeZaokrMJMan, Jkpov, JeSukl) VALUES "
                 "(25, 'G-P-25', %N, 'Deka', 5, 6, 0.4, 'A', 7, 0.5, 'N', 'J-1', 'N'), "
                 "(26, 'G-P-26', %N, 'Lék', 5, NULL, NULL, 'N', NULL, NULL, 'N', 'J-2', 'A'), "
                 "(27, 'G-P-27', %N, 'Mast', 5, NULL, NULL, 'N', NULL, NULL, 'N', 'J-3', 'N')"_s,
                 u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, "
                 "nEvidSkladu, nEvidInventSkup, CenJednPresn, CenIndex, Umisteni, Sarze) VALUES "_s +
                     resources.join(u", "_s),
                 u"INSERT INTO ProstrPar (nProstrPar, gProstrPar, nUzlu, nProstr, nTypuPar, HodnParText) VALUES "
                 "(60, 'G-PP-60', %N, 27, "_s +
                     name + u", 'Mastix'), (61, 'G-PP-61', %N, 26, "_s + code + u", 'K-77')"_s,
                 u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, nEvidSkladu, "
                 "nEvidSkladu2, nEvidInventSkup, nEvidInventSkup2, NazOrg1, NazOrg2, Ulice2, PSC2, Misto2, Ico2, "
                 "KodDuvodu, NazDuvodu, NazOsoby1) VALUES "
                 "(100, 'G-D-100', %N, 0, 'P-100', 10, NULL, 20, NULL, 'Správa rezerv', 'Dodavatel s.r.o.', "
                 "'Nová 5', '110 00', 'Praha', '12345678', 1, 'Rámcová', 'Jan Novák'), "
                 "(101, 'G-D-101', %N, 1, 'V-101', 11, NULL, 20, NULL, 'Správa rezerv', 'Odběr a.s.', NULL, NULL, "
                 "NULL, NULL, 3, NULL, NULL), "
                 "(102, 'G-D-102', %N, 1, 'V-102', 11, NULL, 20, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, NULL, "
                 "NULL), "
                 "(103, 'G-D-103', %N, 1, 'V-103', 11, NULL, 20, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, NULL, "
                 "NULL), "
                 "(104, 'G-D-104', %N, 1, 'V-104', 11, NULL, 20, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, NULL, "
                 "NULL), "
                 "(105, 'G-D-105', %N, 1, 'Q-105', 11, NULL, 20, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, NULL, "
                 "'Eva Malá'), "
                 "(106, 'G-D-106', %N, 3, 'T-106', 11, 10, 20, 21, NULL, 'Příjemce o.s.', NULL, NULL, NULL, NULL, 13, "
                 "NULL, NULL), "
                 "(107, 'G-D-107', %N, 1, 'V-107', 11, NULL, 20, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, NULL, "
                 "NULL)"_s,
                 u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) "
                 "VALUES "_s +
                     items.join(u", "_s),
                 u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno, "
                 "CenJednProd, CenCelkProd) VALUES (260, 'G-I-260', %N, 105, 1, 0, 3, 20, 60), "
                 "(261, 'G-I-261', %N, 105, 2, 0, 2.5, 10, 25)"_s,
                 u"INSERT INTO EvidDoklPolVaz (nEvidDoklPolVaz, gEvidDoklPolVaz, nUzlu, nEvidDoklPolOd, "
                 "nEvidDoklPolDo) VALUES (300, 'G-V-300', %N, 270, 271), (301, 'G-V-301', %N, 272, 273)"_s,
             })
            Db().ExecuteSQL(QString(sql).replace(u"%N"_s, QString::number(m_nOwnNode)));
    }
};

// The full QMT issue still has its signature and RUVL tables end a page, and the office suite lays the spacer
// between them and the closing paragraph on a sheet of its own, which shows nothing but the page header.
void ExpectOnlyHeaders(const QStringList& pages, int from)
{
    // The anchors make the pattern cover the whole page text. "List č. 2/2" passes, with or
    // without the logo and authority before it, while a single table cell or signature on the page
    // fails.
    static const QRegularExpression header(u"^(\\(Logo TPKV\\) Kortaxa )?List č. \\d+/\\d+$"_s);
    // Pages before the given index are left to the caller. If the document has no page from there
    // on, the loop does not run and nothing is expected.
    for (int i = from; i < pages.size(); ++i)
        EXPECT_TRUE(header.match(pages[i]).hasMatch()) << pages[i].toStdString();
}

TEST_P(TrEvidWrd2011Test, AReceiptOfTheClientAuthorityHasItsHeaderPartiesSumsAndThreeCopies)
{
    SKIP_WITHOUT_SUITE();
    // Write reports failure through its result and leaves the reason in m_strError, so the text is
    // printed with the assertion. Going on after a failed run would examine a model that was not
    // completed.
    ASSERT_TRUE(Write([](CTrEvidWrd2011& w) { w.SetPri(100); })) << m_strError.toStdString();
    const CZyrDocModel& model = Model();
    EXPECT_EQ(model.m_sections.front().page.nOrientation, 1) << "landscape";
    // Without a logo picture its name stands in italics before the authority.
    ASSERT_TRUE(model.m_sections.front().header.has_value());
    // Stays false when no run with exactly this text exists, so the one check after the loop
    // covers both the presence of the placeholder and its format.
    bool italic = false;
    // Looks at the paragraphs standing directly in the header; std::get_if gives null for other
    // kinds of block, which are passed over. A run without an explicit italic setting counts as
    // upright.
    for (const CZyrDocBlock& block : *model.m_sections.front().header)
        if (const auto* paragraph = std::get_if<CZyrDocParagraph>(&block))
            for (const CZyrDocInline& run : paragraph->inlines)
                if (run.strText == u"(Logo TPKV) "_s)
                    italic = run.format.bItalic.value_or(false);
    EXPECT_TRUE(italic);

    const QStringList pages = Pages(u"prijemka"_s);
    // An assertion and not an expectation, because the next line reads the first page. The joined
    // pages are printed to show where an unwanted break fell.
    ASSERT_EQ(pages.size(), 1) << pages.join(u"\n---\n"_s).toStdString();
    const QString page = pages[0];
    // The group prints as "u" although its name is G1: the letter follows KodUctSkup, 1 for u and
    // 2 for v, as the transfer test confirms with both. The RUVL signatures and the third copy
    // belong to store S1, whose JeTpkv is 'A'.
    ExpectIn(page, {u"(Logo TPKV) Kortaxa"_s,
                    u"List č. 1/1"_s,
                    u"PŘÍJEMKA č. P-100"_s,
                    u"RP002 č."_s,
                    u"Výtisk č."_s,
                    u"Ochraňovatel (název a sídlo): Správa rezerv"_s,
                    u"Smlouva"_s,
                    u"Rámcová"_s,
                    u"Na invent. skupinu: u"_s,
                    u"Číslo skladu: S1"_s,
                    u"Dodavatel (název a sídlo): Dodavatel s.r.o. Nová 5, 110 00 Praha IČ: 12345678"_s,
                    u"MATERIÁLOVÁ POLOŽKA - Potraviny"_s,
                    u"přijaté"_s,
                    u"Deky 01"_s,
                    u"Deky 02"_s,
                    u"SOUČET"_s,
                    u"62,50"_s,
                    u"Vyhotoveno ve: 3 výtiscích o 1 listu"_s,
                    u"Výtisk č. 1 pro RUVL, výtisk č. 2 pro ochraňovatele, výtisk č. 3 pro dodavatele"_s,
                    u"RUVL - Osoba odpovědná za účetní případ"_s,
                    u"RUVL - Osoba odpovědná za účtování"_s});
    // The quantities in the main unit, the totals of 2 and 3 at 12.5.
    ExpectIn(page, {u"25,00"_s, u"37,50"_s, u"12,5"_s});
    // Every heading stands whole in its column: none breaks inside a word.
    EXPECT_TRUE(page.contains(u" Index "_s)) << page.toStdString();
    // Both texts are known to be wanted on the page, so this checks their order: the sum row
    // closes the table and the signatures follow it.
    EXPECT_LT(page.indexOf(u"SOUČET"_s), page.indexOf(u"Vyhotovil"_s));
}

TEST_P(TrEvidWrd2011Test, IssuesRunOverSheetsAndTakeTheirSignaturesWhereTheyFit)
{
    SKIP_WITHOUT_SUITE();
    // AddPages gives this object a document together with its page check, and ConvertAndCheck at
    // the end of the test completes them all. A further document has to be added before that last
    // call.
    CPdfChecks checks;
    // Eleven items: five on the first sheet, six on the second, whose header has only the numbers.
    ASSERT_TRUE(Write([](CTrEvidWrd2011& w) { w.SetVyd(101); })) << m_strError.toStdString();
    // Belongs to the latest Write, so it is compared before the next document is written.
    EXPECT_EQ(m_nSheets, 2);
    AddPages(checks, u"vydejka-11"_s, [](const QStringList& pages) {
        // Inside the lambda a failed ASSERT leaves just this page check, which is enough to keep
        // pages[1] from being read when there is no second page.
        ASSERT_EQ(pages.size(), 2) << pages.join(u"\n---\n"_s).toStdString();
        ExpectIn(pages[0], {u"VÝDEJKA č. V-101"_s, u"List č. 1/2"_s, u"Deky 05"_s, u"Odběratel"_s});
        EXPECT_FALSE(pages[0].contains(u"Deky 06"_s)) << pages[0].toStdString();
        EXPECT_FALSE(pages[0].contains(u"RV002"_s)) << "a store of another authority";
        // The page text starts with the sheet number and goes straight on to the table heading,
        // which shows that neither the logo text nor the document title is repeated on later
        // sheets.
        EXPECT_TRUE(pages[1].startsWith(u"List č. 2/2 SKP"_s)) << pages[1].toStdString();
        ExpectIn(pages[1], {u"vydané"_s, u"Deky 06"_s, u"Deky 11"_s, u"SOUČET"_s, u"137,50"_s,
                            u"Vyhotoveno ve: 2 výtiscích o 2 listech"_s,
                            u"Výtisk č.1 pro ochraňovatele, výtisk č.2 pro odběratele"_s});
        // Store S2 has JeTpkv 'N', so neither the authority's name nor its signatures may appear,
        // and two copies are made where the receipt had three.
        EXPECT_FALSE(pages[1].contains(u"Kortaxa"_s));
        EXPECT_FALSE(pages[1].contains(u"RUVL"_s));
        // Counts the item names over both pages. A row lost at the sheet break gives 10 and a row
        // printed twice gives 12, which the checks on single names would not notice.
        int rows = 0;
        for (const QString& page : pages)
            rows += page.count(u"Deky "_s);
        EXPECT_EQ(rows, 11);
    });

    // Four items leave no room for the signatures on the first sheet.
    ASSERT_TRUE(Write([](CTrEvidWrd2011& w) { w.SetVyd(102); })) << m_strError.toStdString();
    AddPages(checks, u"vydejka-4"_s, [](const QStringList& pages) {
        ASSERT_EQ(pages.size(), 2) << pages.join(u"\n---\n"_s).toStdString();
        ExpectIn(pages[0], {u"Deky 04"_s, u"SOUČET"_s, u"50,00"_s});
        // Together with the next line this shows that the signatures moved as a whole to the
        // second sheet and were not split between the two.
        EXPECT_FALSE(pages[0].contains(u"Vyhotovil"_s));
        ExpectIn(pages[1], {u"List č. 2/2"_s, u"Vyhotovil"_s, u"Vyhotoveno ve: 2 výtiscích o 2 listech"_s});
    });

    // Without items the header is followed by the zero sums and the signatures.
    ASSERT_TRUE(Write([](CTrEvidWrd2011& w) { w.SetVyd(107); })) << m_strError.toStdString();
    // No item row is written for issue 107, yet the column headings, the sum row with 0,00 and the
    // copies line must still be there on one sheet.
    AddPages(checks, u"vydejka-0"_s, [](const QStringList& pages) {
        ASSERT_EQ(pages.size(), 1) << pages.join(u"\n---\n"_s).toStdString();
        ExpectIn(pages[0], {u"Množství vydané"_s, u"SOUČET"_s, u"0,00"_s, u"Vyhotoveno ve: 2 výtiscích o 1 listu"_s});
    });
    checks.ConvertAndCheck();
}

TEST_P(TrEvidWrd2011Test, SuklDataAddTheirHeaderLineOrTheirColumns)
{
    SKIP_WITHOUT_SUITE();
    CPdfChecks checks;
    // Only a registered name: the name line in the header, no columns.
    CTrEvidWrd2011 names(static_cast<QObject*>(nullptr));
    // The writer is made by the test and passed in, because its flags are read after the run has
    // finished.
    ASSERT_TRUE(Write([](CTrEvidWrd2011& w) { w.SetVyd(103); }, &names)) << m_strError.toStdString();
    // Mast has JeSukl 'N' but carries a registered name among its parameters. The two flags are
    // independent, and the name alone must not bring in the SÚKL columns.
    EXPECT_FALSE(names.HasSuklItems());
    EXPECT_TRUE(names.HasSuklNames());
    AddPages(checks, u"sukl-nazev"_s, [](const QStringList& pages) {
        ASSERT_EQ(pages.size(), 1) << pages.join(u"\n---\n"_s).toStdString();
        // The row shows the item's own name and then the registered one after a slash, "Masti
        // /Mastix", matching the extra line in the heading.
        ExpectIn(pages[0], {u"/Registrovaný název SÚKL /Doplněk názvu SÚKL"_s, u"Masti /Mastix"_s});
        EXPECT_FALSE(pages[0].contains(u"Kód SÚKL"_s));
    });

    // SÚKL material: four stacked cells, four rows on the first sheet, the fifth on the next.
    CTrEvidWrd2011 material(static_cast<QObject*>(nullptr));
    ASSERT_TRUE(Write([](CTrEvidWrd2011& w) { w.SetVyd(104); }, &material)) << m_strError.toStdString();
    // One means with JeSukl 'A' is enough to switch the whole table to the wider layout, so the
    // four Deka rows of the same issue are printed in it as well.
    EXPECT_TRUE(material.HasSuklItems());
    AddPages(checks, u"sukl-material"_s, [](const QStringList& pages) {
        ASSERT_EQ(pages.size(), 2) << pages.join(u"\n---\n"_s).toStdString();
        // Lék has a code but no registered name and no supplement, so its name cell ends in two
        // slashes with nothing after them: "Léky //". The first sheet takes Léky and Deky 01 to
        // 03, four rows in all.
        ExpectIn(pages[0], {u"Kód SÚKL"_s, u"Datum exspirace"_s, u"K-77"_s, u"Léky //"_s, u"Deky 03"_s});
        EXPECT_FALSE(pages[0].contains(u"Deky 04"_s)) << pages[0].toStdString();
        // The column headings must be repeated on the second sheet, or the stacked cells there
        // could not be told apart.
        ExpectIn(pages[1], {u"Kód SÚKL"_s, u"Deky 04"_s});
    });
    checks.ConvertAndCheck();
}

TEST_P(TrEvidWrd2011Test, AQmtIssueWithSalePricesAndATransfer)
{
    SKIP_WITHOUT_SUITE();
    CPdfChecks checks;
    CTrEvidWrd2011 qmt(static_cast<QObject*>(nullptr));
    ASSERT_TRUE(Write([](CTrEvidWrd2011& w) { w.SetVydQmtProd(105); }, &qmt)) << m_strError.toStdString();
    EXPECT_FALSE(qmt.HasSuklNames()) << "QMT documents skip the SÚKL probes";
    // Both items are of Deka, so the units follow from its coefficients: 3 x 0.4 = 1.2 and 2.5 x
    // 0.4 = 1.0 both give 1 bal, while pal is not rounded and gives 1.5 and 1.25. The sums are 5.5
    // ks, 2.75 pal and 60 + 25 = 85.
    AddPages(checks, u"qmt-prodejka"_s, [](const QStringList& pages) {
        // The number of pages is left open, since sheets holding nothing but the header may
        // follow. For the same reason the sheet number is checked as "1/" without its total.
        ASSERT_FALSE(pages.isEmpty());
        ExpectOnlyHeaders(pages, 1);
        // 3 and 2.5 ks; 1 and 1 bal rounded to whole units; 1.5 and 1.25 pal; sale totals 60 and 25.
        ExpectIn(pages[0], {u"VÝDEJKA S PRODEJNÍ CENOU č. Q-105"_s, u"List č. 1/"_s, u"Cena prod."_s,
                            u"prod. v Kč (bez DPH)"_s, u"Deka"_s, u"ks"_s, u"bal"_s, u"pal"_s, u"1,5"_s, u"1,25"_s,
                            u"60,00"_s, u"25,00"_s, u"5,5"_s, u"2,75"_s, u"85,00"_s, u"Vyskladnil"_s, u"Eva Malá"_s,
                            u"RUVL - Osoba odpovědná za zaúčtování"_s, u"Kód pohybu:"_s});
        EXPECT_FALSE(pages[0].contains(u"Deky 01"_s)) << "QMT rows name the means";
    });

    ASSERT_TRUE(Write([](CTrEvidWrd2011& w) { w.SetPod(106); })) << m_strError.toStdString();
    AddPages(checks, u"prevodka"_s, [](const QStringList& pages) {
        ASSERT_EQ(pages.size(), 1) << pages.join(u"\n---\n"_s).toStdString();
        // The document's first store, key 11, is the source S2 and its second, key 10, the target
        // S1; groups 20 and 21 print as u and v in the same way. "R01 R11" joins an outgoing item
        // with the incoming one that its link row points to.
        ExpectIn(pages[0], {u"PŘEVODKA č. T-106"_s, u"Ze skladu: S2"_s, u"Na sklad: S1"_s, u"Z invent. skupiny: u"_s,
                            u"Na invent. skupinu: v"_s, u"Organizace"_s, u"převed."_s, u"R01 R11"_s, u"R02 R12"_s,
                            u"Za ochraňovatele"_s, u"Za organizaci"_s});
        // Document 106 has four items, but the two incoming ones appear as the second code in the
        // rows of their partners and get no row of their own.
        EXPECT_EQ(pages[0].count(u"Deky "_s), 2) << "only the outgoing items";
    });
    checks.ConvertAndCheck();
}

TEST_P(TrEvidWrd2011Test, FailuresKeepWhatWasWritten)
{
    // What the failed run wrote is still handed over when the command ends.
    QStringList handed;
    QString text;
    // The opener stands in for showing the document: it notes the path, and its true result
    // reports the document as opened.
    m_word.SetOpener([&handed](const QString& path) {
        handed << path;
        return true;
    });
    // Runs when the command's transaction ends. The text is taken before HandOver, while the
    // document is still held by the office object, because the checks below need to see what the
    // failed run had written.
    CZyrTransaction::SetFinishedHook([this, &text] {
        text = ZyrDocStoryText(Model().m_sections.front().body);
        m_word.HandOver();
    });
    // The hook is kept by CZyrTransaction and not by the fixture, and it refers to this test's
    // local text. The guard removes it however the test ends.
    const auto restore = qScopeGuard([] { CZyrTransaction::SetFinishedHook({}); });
    CFailingRowWriter failing(static_cast<QObject*>(nullptr));
    // Receipt 100 has two items: the first is written, the second throws. The COM error must come
    // back as a false result with the writer's own message, not as an exception out of Write.
    EXPECT_FALSE(Write([](CTrEvidWrd2011& w) { w.SetPri(100); }, &failing));
    EXPECT_EQ(m_strError, u"Nepodařilo se vygenerovat příjemku !"_s);
    // The handed file is left to its receiver, so the test deletes it.
    EXPECT_EQ(handed.size(), 1);
    for (const QString& path : handed)
        QFile::remove(path);
    // Title and first row were written before the failure and must survive; the sum row comes
    // after the items and so must be missing.
    EXPECT_TRUE(text.contains(u"PŘÍJEMKA č. P-100"_s));
    EXPECT_TRUE(text.contains(u"Deky 01"_s));
    EXPECT_FALSE(text.contains(u"SOUČET"_s));
    // Cleared here already, before the guard does it, so that the runs below do not hand anything
    // over.
    CZyrTransaction::SetFinishedHook({});

    // No document has the key 999. This ends in the message about a document not found, which
    // differs from the one for a failed generation.
    EXPECT_FALSE(Write([](CTrEvidWrd2011& w) { w.SetVyd(999); }));
    EXPECT_EQ(m_strError, u"Nepodařilo se najít doklad !"_s);

    // Closes the documents of the runs above, so that the empty list checked below speaks for the
    // next run alone.
    m_word.Quit();
    CTrEvidWrd2011 unchosen(static_cast<QObject*>(nullptr));
    // The callback chooses no document, so the writer has no kind to produce. It must say so in a
    // message box and create no document.
    EXPECT_FALSE(Write([](CTrEvidWrd2011&) {}, &unchosen));
    EXPECT_TRUE(m_word.GetDocuments().empty());
    EXPECT_TRUE(m_boxes.m_texts.contains(u"Funkce generování dokladu do MS Word nebyla ještě implementována !"_s))
        << m_boxes.m_texts.join(u'|').toStdString();
}

// The Word buttons of the receipt and issue forms save the document being edited, write it and hand the
// document over once, when the command has ended.
TEST_P(TrEvidWrd2011Test, TheDocumentFormsWordButtonsSaveWriteAndHandOverOnce)
{
    SKIP_WITHOUT_SUITE();
    QStringList handed;
    // The forms run their own commands on the shared office object returned by GetWord, not on the
    // fixture's m_word, so the opener and the hook are set on that one.
    GetWord().SetOpener([&handed](const QString& path) {
        handed << path;
        return true;
    });
    CZyrTransaction::SetFinishedHook([] { GetWord().HandOver(); });
    // Both settings outlive the test, and the opener refers to the local list of paths, so both
    // are reset on the way out, also after a failed assertion.
    const auto restore = qScopeGuard([] {
        CZyrTransaction::SetFinishedHook({});
        GetWord().SetOpener({});
    });
    const struct
    {
        // Shown in the trace of a failure and also part of the note typed into the form.
        const char* name;
        // Decides both the form class, in the switch below, and the template it is opened with.
        int templateId;
        // The command sent to the form; the QMT issue form appears twice because its two buttons
        // print different titles for the same document.
        int button;
        // Key of the document in EvidDokl, used for the filter and for reading the saved note.
        long document;
        QString title;
        // The fixture's receipt has items of another store, which a save refuses: it is written as it is.
        bool edited;
    } cases[] = {
        {"receipt", kTplEvidDoklPriForm, kWordPrijemka, 100, u"PŘÍJEMKA č. P-100"_s, false},
        {"QMT receipt", kTplEvidDoklPriQmtForm, kWordPrijemka, 100, u"PŘÍJEMKA č. P-100"_s, false},
        {"issue", kTplEvidDoklVydForm, kWordDokl, 105, u"VÝDEJKA č. Q-105"_s, true},
        {"QMT issue", kTplEvidDoklVydQmtForm, kWordDokl, 105, u"VÝDEJKA č. Q-105"_s, true},
        {"QMT issue with sale prices", kTplEvidDoklVydQmtForm, kWordProdejka, 105,
         u"VÝDEJKA S PRODEJNÍ CENOU č. Q-105"_s, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Param().SetCurNode(m_nOwnNode);
        // Narrows the recordset to one document, for example "EvidDokl.nEvidDokl = 105", so the
        // form stands on the wanted record without any moving.
        const QString filter = u"EvidDokl.nEvidDokl = "_s + QString::number(c.document);
        // The base type lets the four form classes share the steps after the switch.
        CEvidDoklForm* form = nullptr;
        // The default branch is the QMT issue form. A case with a new template needs its own
        // branch, or it would be opened in that form.
        switch (c.templateId) {
        case kTplEvidDoklPriForm:
            form = OpenView<CRsEvidDoklPri>(new CEvidDoklPriForm, c.templateId, filter);
            break;
        case kTplEvidDoklPriQmtForm:
            form = OpenView<CRsEvidDoklPri>(new CEvidDoklPriQmtForm, c.templateId, filter);
            break;
        case kTplEvidDoklVydForm:
            form = OpenView<CRsEvidDoklVyd>(new CEvidDoklVydForm, c.templateId, filter);
            break;
        default:
            form = OpenView<CRsEvidDoklVyd>(new CEvidDoklVydQmtForm, c.templateId, filter);
        }
        ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
        // Paths and messages of the previous case are dropped, so that the count of one below
        // refers to this case.
        handed.clear();
        m_boxes.m_texts.clear();
        // The text differs from case to case, such as "Předáno issue". Three cases edit the same
        // document 105, so a note left in the database by an earlier one cannot pass for the one
        // just typed.
        const QString note = c.edited ? u"Předáno "_s + QString::fromLatin1(c.name) : QString();
        if (c.edited) {
            // Only the edit is started and the note typed; no save command is sent. The Word
            // button has to save by itself before it writes.
            ZyrSendCommand(form, kCmdBeginEdit);
            ZyrSetWindowText(form->GetControl(kPozn), note);
        }
        ZyrSendCommand(form, c.button);
        if (c.edited) {
            // Reads the note from the database instead of the form, which proves that it was
            // really saved.
            EXPECT_EQ(Rows(u"SELECT Pozn FROM EvidDokl WHERE nEvidDokl = "_s + QString::number(c.document)),
                      QStringList{note});
        }
        // Exactly one path: none would mean the hook did not hand over, two that the document was
        // handed over twice. It is an assertion because the first path is used next.
        ASSERT_EQ(handed.size(), 1) << m_boxes.m_texts.join(u'|').toStdString();
        QString error;
        // Converts the file that was handed over, so the title and note are looked for in what the
        // user would open and not in the model in memory.
        const std::optional<QByteArray> text =
            CZyrOfficeConverter::Convert(ReadAll(handed.front()), u"docx"_s, u"txt"_s, error);
        // Removed before the result is asserted, so the file does not stay behind when the
        // conversion fails.
        QFile::remove(handed.front());
        ASSERT_TRUE(text.has_value()) << error.toStdString();
        const QString written = QString::fromUtf8(*text);
        EXPECT_TRUE(written.contains(c.title)) << written.toStdString();
        EXPECT_TRUE(written.contains(note)) << "the saved note is written";
    }
}

// TEST_P by itself only defines the tests; this gives them their parameters and makes them run.
ZYR_INSTANTIATE_DATABASE_TESTS(TrEvidWrd2011Test);

} // namespace ZYR_UNITY_ID
} // namespace
