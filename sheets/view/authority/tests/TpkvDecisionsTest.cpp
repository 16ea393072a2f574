/*
 * Imports sheets of decisions and checks the issue plans stored from them, the messages shown and
 * the list that opens afterwards. The database tests lay out resources on three nodes, write a
 * header and decision rows to a workbook, import it and read EvidPlan back. Their loops call Seed
 * before each case, since it empties the plans and lays its rows again. Answers to the questions
 * of an import are set before it starts. The conversion of number cells is tested alone, without a
 * database.
 */
#include "product/core/QelParam.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "sheets/view/authority/ExcelTableTPKVRozhodnuti.h"
#include "sheets/view/authority/tests/TpkvCodeListTestSupport.h"
#include "stock/view/StockTemplateIds.h"

#include <deque>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Fifteen columns, A to O, in the same order as the cells of DecisionRow. The tests change cells
// by index: 3 is the custodian in D, 11 the event in L.
const QStringList kHeader = {
    "Datum rozhodnutí", "Číslo rozhodnutí", "Číslo požadavku",  "Ochraňovatel", "Odběratel",
    "Ident.zdr.",       "Množství",         "Název prostředku", "MJ",           "Cena / MJ přesná",
    "C.index",          "Evid.č.kriz.sit.", "CZ-CPA",           "SKP",          "JKPOV"};

// A decision row for the resource with the decision number, quantity and price cells.
QStringList DecisionRow(const QString& resource, const QString& decision, const QString& quantity, const QString& price)
{
    // The name, unit, index and codes differ from those of the seeded resources, so a stored plan
    // shows whether a value came from the sheet or from the resource.
    return {u"1.2.2026"_s, decision, u"POZ-1"_s, u"Ochránce"_s, u"Příjemce"_s, resource,   quantity, u"Z listu"_s,
            u"bal"_s,      price,    u"3"_s,     u"U-9"_s,      u"CPA-L"_s,    u"SKP-L"_s, u"JK-L"_s};
}

TEST(TpkvDecisionNumberTest, APointCountsAsTheDecimalCommaAndBlanksAreSkipped)
{
    const struct
    {
        const char* cell;
        int decimals;
        // The result has a point and exactly the wanted number of decimals. A half is rounded away
        // from zero: -0.125 at two places gives -0.13, where rounding to even would give -0.12.
        // Text that is not a number, or no text, gives an empty result.
        const char* stored;
    } cases[] = {{"12.5", 5, "12.50000"},
                 {"12,5", 5, "12.50000"},
                 {"1 234,5", 9, "1234.500000000"},
                 {"-0.125", 2, "-0.13"},
                 {"7", 5, "7.00000"},
                 {"abc", 5, ""},
                 {"", 5, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(CExcelTableTPKVRozhodnuti::NumberText(QString::fromUtf8(c.cell), c.decimals),
                  QString::fromLatin1(c.stored))
            << c.cell;
}

// This node 1 holds resource R1 and event U-9; node 2 holds a newer R1, R2 and event U-8, node 3 an
// older R2; R9 is nowhere.
class TpkvDecisionsTest : public TpkvCodeListTest
{
protected:
    // Set in the constructor because GoogleTest runs it before SetUp, so the flag already holds
    // when the base fixture prepares the test.
    TpkvDecisionsTest() { m_bProductContext = true; }
    void Seed() override
    {
        // With the plans gone their numbers begin at LV00001 again, which the test of faulty rows
        // expects in each case.
        Exec(u"DELETE FROM EvidPlan"_s);
        Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) SELECT 2, 'U-2', 'Druhý uzel' "
             "WHERE NOT EXISTS (SELECT 1 FROM Uzle WHERE nUzlu = 2)"_s);
        Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) SELECT 3, 'U-3', 'Třetí uzel' "
             "WHERE NOT EXISTS (SELECT 1 FROM Uzle WHERE nUzlu = 3)"_s);
        // A case lays the rows again.
        Exec(u"DELETE FROM AnZdroje WHERE IdeAnZdroje IN ('R1', 'R2')"_s);
        // The means go after the resources that use them and before their unit; the inserts below
        // run the other way round.
        Exec(u"DELETE FROM Prostr WHERE nProstr IN (925, 926, 927)"_s);
        Exec(u"DELETE FROM MJ WHERE nMJ = 905"_s);
        Exec(u"DELETE FROM Udal WHERE nUdal IN (940, 941)"_s);
        Exec(u"INSERT INTO Udal (nUdal, gUdal, nUzlu, IdeEvidUdal, NazEvidUdal) VALUES "
             "(940, 'G-UD-940', 1, 'U-9', 'Povodeň'), (941, 'G-UD-941', 2, 'U-8', 'Cizí událost')"_s);
        Exec(u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (905, 'G-MJ-905', 1, 'ks9', 'N')"_s);
        Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ, Jkpov) VALUES "
             "(925, 'G-P-925', 1, 'Deka', 905, 'JK-1'), (926, 'G-P-926', 2, 'Stan', 905, 'JK-2'), "
             "(927, 'G-P-927', 3, 'Stan starý', 905, 'JK-3')"_s);
        // The dates in w_datupd matter for R2, which this node lacks: node 2 has it from 2026 and
        // node 3 from 2024, and the newer one is expected. For R1 the own resource is expected
        // although node 2 holds a newer one.
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, "
             "CenJednPresn, CenIndex, Partie, w_datupd) VALUES "
             "(930, 'G-A-930', 1, 1, 'R1', 'Deky vlastní', 925, 2.5, 7, 'L1', '2025-01-01 10:00:00'), "
             "(931, 'G-A-931', 2, 1, 'R1', 'Deky cizí', 926, 9, 1, 'L2', '2026-01-01 10:00:00'), "
             "(932, 'G-A-932', 2, 1, 'R2', 'Stany nové', 926, 4, 2, 'L3', '2026-01-01 10:00:00'), "
             "(933, 'G-A-933', 3, 1, 'R2', 'Stany staré', 927, 5, 3, 'L4', '2024-01-01 10:00:00')"_s);
    }
    void SetDesignation(int designation)
    {
        Exec(u"UPDATE Uzle SET KodUrceniTpkv = %1 WHERE nUzlu = 1"_s.arg(designation));
        // The node's values are held in caches, so the changed designation has to be loaded before
        // an import can go by it.
        QelGetParam()->LoadCaches();
    }
    QStringList Plans()
    {
        // Columns without COALESCE show a null as <NULL>, while those with it make null and empty
        // look alike. The order by resource puts R9 last, at index 2.
        return Rows(u"SELECT IdeAnZdroje, NazAnZdroje, NazProstr, IdeMJ, Jkpov, Partie, Mno, CenIndex, "
                    "COALESCE(GidUzlu, ''), JeBortek, COALESCE(NazDuvodu, ''), NazOrgOchr, NazOrgDokl, KodEvidPlan, "
                    "COALESCE(NazEvidUdal, '') "
                    "FROM EvidPlan ORDER BY IdeAnZdroje, nEvidPlan"_s);
    }
};

// Own-node resource, other-node resource and unknown resource: three new issue plans of the
// decision system, completed from the resource found, the other node recorded; a second import
// adds three more. On a node that is not governing an unknown resource records this node.
TEST_P(TpkvDecisionsTest, EachRowBecomesAnIssuePlanCompletedFromItsResource)
{
    const struct
    {
        int designation;
        QString unknownNode;
    } cases[] = {{0, QString()}, {2, u"OWN"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.designation);
        Seed();
        SetDesignation(c.designation);
        const QString own = Rows(u"SELECT gUzlu FROM Uzle WHERE nUzlu = 1"_s).value(0);
        // The text OWN in the table is only a mark that this node is expected; its real identifier
        // is read from the database, as the test does not set it.
        const QString unknownNode = c.unknownNode.isEmpty() ? QString() : own;
        const QString file = SavedSheet(u"TPKV_ROZHODNUTI"_s,
                                        {kHeader, DecisionRow(u"R1"_s, u"R-17"_s, u"12.5"_s, u"1"_s),
                                         DecisionRow(u"R2"_s, u"R-18"_s, u"12,5"_s, u""_s),
                                         [] {
                                             // An event of another node is not this plan's.
                                             QStringList row = DecisionRow(u"R9"_s, u"R-19"_s, u"3"_s, u"1 234,5"_s);
                                             // Column L. U-8 exists only on node 2, so the plan is
                                             // expected without the name of an event.
                                             row[11] = u"U-8"_s;
                                             return row;
                                         }()},
                                        u"rozhodnuti.xlsx"_s);
        const QStringList shown = Import(file);
        // R1 and R2 take name, unit, JKPOV, batch and index from the resource, so R1 has index 7
        // and not the 3 of the sheet. R9 has no resource and keeps the sheet's values, with no
        // batch. Quantities 12.5 and 12,5 are both stored as 12.50000.
        const QStringList expected = {
            u"R1|Deky vlastní|Deka|ks9|JK-1|L1|12.50000|7||A|Rozhodnutí předsedy Kortaxy č. R-17|Ochránce|Příjemce|1|Povodeň"_s,
            u"R2|Stany nové|Stan|ks9|JK-2|L3|12.50000|2|U-2|A|Rozhodnutí předsedy Kortaxy č. R-18|Ochránce|Příjemce|1|Povodeň"_s,
            u"R9|<NULL>|Z listu|bal|JK-L|<NULL>|3.00000|3|"_s + unknownNode +
                u"|A|Rozhodnutí předsedy Kortaxy č. R-19|Ochránce|Příjemce|1|"_s,
        };
        const QStringList plans = Plans();
        EXPECT_EQ(plans.size(), 3) << shown.join(u'\n').toStdString();
        // The designation matters here for the unknown resource, so the other case compares just
        // the plan of R9.
        if (c.designation == 0)
            EXPECT_EQ(plans, expected) << shown.join(u'\n').toStdString();
        else
            EXPECT_EQ(plans.value(2), expected[2]);
        // Compared as a number, so the count of decimals the database returns does not matter; the
        // cell held 1 234,5.
        EXPECT_EQ(Rows(u"SELECT CenJednPresn FROM EvidPlan WHERE IdeAnZdroje = 'R9'"_s).value(0).toDouble(), 1234.5);
        // The question comes once for the whole import, not once for each of the three plans.
        EXPECT_EQ(shown.count(u"Při importu xls došlo ke změně plánu výdejů.\n\nPřejete si zobrazit plán výdejů?"_s), 1)
            << shown.join(u'\n').toStdString();

        Import(file);
        // Plans are not matched with earlier ones: the same file again adds three, and 3 + 3 = 6.
        EXPECT_EQ(Plans().size(), 6);
    }
}

// An over-long custodian fails its row alone and the import goes on after the Yes, the rows after it
// numbering their plans on from the ones before it; an empty quantity ends the sheet and leaves the
// database as before.
TEST_P(TpkvDecisionsTest, ABadRowLeavesNothingOfItself)
{
    QStringList longCustodian = DecisionRow(u"R1"_s, u"R-1"_s, u"1"_s, u"1"_s);
    longCustodian[3] = QString(300, u'x');
    const struct
    {
        const char* what;
        QList<QStringList> rows;
        // The header takes row 1, so the empty quantity in the second decision is cell G3.
        QString error;
        // Resource and number of each plan left. A faulty row uses up no number: with the fault
        // first, R2 gets LV00001, and with the fault between two rows the numbers are still
        // LV00001 and LV00002.
        QStringList resources;
    } cases[] = {
        {"an over-long custodian",
         {longCustodian, DecisionRow(u"R2"_s, u"R-2"_s, u"2"_s, u"1"_s)},
         u"Pokračovat v importu záznamů ?"_s,
         {u"R2|LV00001"_s}},
        {"a faulty row between two",
         {DecisionRow(u"R9"_s, u"R-9"_s, u"1"_s, u"1"_s), longCustodian,
          DecisionRow(u"R2"_s, u"R-2"_s, u"2"_s, u"1"_s)},
         u"Pokračovat v importu záznamů ?"_s,
         {u"R9|LV00001"_s, u"R2|LV00002"_s}},
        {"an empty quantity",
         {DecisionRow(u"R2"_s, u"R-2"_s, u"2"_s, u"1"_s), DecisionRow(u"R1"_s, u"R-1"_s, QString(), u"1"_s)},
         u"Buňku 'G3' v listu 'TPKV_ROZHODNUTI' je nutné vyplnit !"_s,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Seed();
        QList<QStringList> rows = {kHeader};
        rows << c.rows;
        // Yes: go on after the faulty row.
        Product().m_messages.m_answers = {true};
        const QStringList shown = Import(SavedSheet(u"TPKV_ROZHODNUTI"_s, rows, u"chyba.xlsx"_s));
        EXPECT_EQ(Rows(u"SELECT IdeAnZdroje, IdeEvidPlan FROM EvidPlan ORDER BY nEvidPlan"_s), c.resources)
            << shown.join(u'\n').toStdString();
        EXPECT_TRUE(shown.join(u'\n').contains(c.error)) << shown.join(u'\n').toStdString();
    }
}

// The list of issue plans opens on this node after a Yes, and only once the import is committed:
// it shows the new plans. A No, or an import stopped at a faulty row, opens nothing.
TEST_P(TpkvDecisionsTest, TheYesOpensTheIssuePlansOfThisNodeAfterTheCommit)
{
    QStringList longCustodian = DecisionRow(u"R2"_s, u"R-2"_s, u"2"_s, u"1"_s);
    longCustodian[3] = QString(300, u'x');
    const QList<QStringList> good = {kHeader, DecisionRow(u"R1"_s, u"R-1"_s, u"1"_s, u"1"_s),
                                     DecisionRow(u"R9"_s, u"R-9"_s, u"2"_s, u"1"_s)};
    const struct
    {
        const char* what;
        QList<QStringList> rows;
        // The single answer meets a different question in each kind of case: with good rows
        // whether to show the plans, with the faulty row whether to go on.
        std::deque<bool> answers;
        // A No to showing the list keeps the two plans. A No to going on after a fault takes back
        // the whole import, the plan of the good first row included.
        int plans;
        QStringList opened;
    } cases[] = {
        {"shown", good, {true}, 2, {u"1799: 2 plans, node 1"_s}},
        {"not shown", good, {false}, 2, {}},
        {"stopped at the faulty row",
         {kHeader, DecisionRow(u"R1"_s, u"R-1"_s, u"1"_s, u"1"_s), longCustodian},
         {false},
         0,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Seed();
        // Starts on another node, so the expected "node 1" shows that the list opens on this node
        // and not on the one current before the import.
        QelGetParam()->SetCurNode(2);
        COpenRecorder recorder;
        QStringList opened;
        // What this test's own connection sees when the list opens.
        recorder.m_onOpen = [&](int templateId, CZyrParamCreate*) {
            // Runs while Import is still at work, so the number of plans is the one at the moment
            // of opening. Two plans seen over the test's own connection mean that they were
            // committed by then.
            opened << u"%1: %2 plans, node %3"_s.arg(templateId).arg(Plans().size()).arg(QelGetParam()->GetCurNode());
            return true;
        };
        Product().m_messages.m_answers = c.answers;
        const QStringList shown = Import(SavedSheet(u"TPKV_ROZHODNUTI"_s, c.rows, u"zobrazit.xlsx"_s));
        EXPECT_EQ(Plans().size(), c.plans) << shown.join(u'\n').toStdString();
        EXPECT_EQ(opened, c.opened) << shown.join(u'\n').toStdString();
    }
}

// A workbook that cannot be read, or lacks the sheet, leaves the plans of an earlier import as
// they were and says why.
TEST_P(TpkvDecisionsTest, AWorkbookThatCannotBeImportedChangesNothing)
{
    const QString whole = SavedSheet(
        u"TPKV_ROZHODNUTI"_s,
        {kHeader, DecisionRow(u"R1"_s, u"R-1"_s, u"1"_s, u"1"_s), DecisionRow(u"R2"_s, u"R-2"_s, u"2"_s, u"1"_s)},
        u"cely.xlsx"_s);
    // The message holds the full path, so it is worked out before the file exists. The name must
    // be the same as the one given to Truncated below.
    const QString truncated = m_folder.filePath(u"useknuty.xlsx"_s);
    const QString other = m_folder.filePath(u"jiny.xlsx"_s);
    const struct
    {
        const char* what;
        // A function, so that each broken workbook is made only when its case runs, after the good
        // one has been imported.
        std::function<QString()> file;
        QString error;
    } cases[] = {
        {"a truncated workbook", [&] { return Truncated(whole, u"useknuty.xlsx"_s); },
         u"Nepodařilo se otevřít soubor '%1' !\nSešit je poškozený nebo neúplný."_s.arg(truncated)},
        {"a workbook without the sheet",
         [&] {
             return SavedSheet(u"JINY_LIST"_s, {kHeader, DecisionRow(u"R1"_s, u"R-1"_s, u"1"_s, u"1"_s)},
                               u"jiny.xlsx"_s);
         },
         u"V souboru '%1' nebyla pro import nalezena žádná standardizovaná tabulka !"_s.arg(other)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Seed();
        Import(whole);
        const QStringList before = Plans();
        // Makes sure that the first import stored its plans; otherwise the comparison below would
        // hold for two empty lists.
        ASSERT_EQ(before.size(), 2);
        const QStringList shown = Import(c.file());
        EXPECT_EQ(Plans(), before);
        // Looks in the list for a message equal to the whole text, not for a part of one.
        EXPECT_TRUE(shown.contains(c.error)) << shown.join(u'\n').toStdString();
    }
}

// Supplies the parameters for the TEST_P cases of this class; the plain TEST of the number
// conversion runs without it.
ZYR_INSTANTIATE_DATABASE_TESTS(TpkvDecisionsTest);

} // namespace ZYR_UNITY_ID
} // namespace
