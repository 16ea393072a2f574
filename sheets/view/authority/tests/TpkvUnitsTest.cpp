/*
 * Checks that the exchange creates the right class for the code-list table numbers, and that
 * importing the units sheet TPKV_CMJ replaces the authority's units without harming others. The
 * database tests start from the five units of ResetUnits(), import a workbook and compare the list
 * from Units(). They cover valid and invalid rows in three file formats, a text that is too long,
 * and workbooks that fail as a whole and must change nothing.
 */
#include "framework/util/TextHelpers.h"
#include "sheets/view/authority/ExcelTableTPKVCdz.h"
#include "sheets/view/authority/ExcelTableTPKVCmj.h"
#include "sheets/view/authority/ExcelTableTPKVCnd.h"
#include "sheets/view/authority/ExcelTableTPKVCpkw.h"
#include "sheets/view/authority/ExcelTableTPKVCrst.h"
#include "sheets/view/authority/ExcelTableTPKVCzCpa.h"
#include "sheets/view/authority/tests/TpkvCodeListTestSupport.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Four columns, so a failed row has its mark in column 5 and its error in column 6.
const QStringList kHeader = {"KOD", "POPIS", "ZKR", "PLATNOST"};

TEST(TpkvUnitsFactoryTest, TheUnitsSheetIsTheExchangesTable1020)
{
    CExcelExchange exchange(nullptr);
    exchange.Init();
    const std::unique_ptr<CZyrMsExcelExchangeTable> created = exchange.CreateTableObject(1020);
    // The cast gives null both for an object of another class and for no object at all, so either
    // fails the test without a crash.
    EXPECT_NE(dynamic_cast<const CExcelTableTPKVCmj*>(created.get()), nullptr);
}

TEST(TpkvUnitsFactoryTest, EachCodeListSheetIsItsTableNumbersClass)
{
    const struct
    {
        int number;
        // Each check is a cast to one class, hidden behind a common signature so that the table
        // can pair it with a number.
        std::function<bool(const CZyrMsExcelExchangeTable*)> isClass;
    } cases[] = {
        {1019, [](auto* sheet) { return dynamic_cast<const CExcelTableTPKVCdz*>(sheet) != nullptr; }},
        {1020, [](auto* sheet) { return dynamic_cast<const CExcelTableTPKVCmj*>(sheet) != nullptr; }},
        {1021, [](auto* sheet) { return dynamic_cast<const CExcelTableTPKVCnd*>(sheet) != nullptr; }},
        {1022, [](auto* sheet) { return dynamic_cast<const CExcelTableTPKVCrst*>(sheet) != nullptr; }},
        {1023, [](auto* sheet) { return dynamic_cast<const CExcelTableTPKVCpkw*>(sheet) != nullptr; }},
        {1027, [](auto* sheet) { return dynamic_cast<const CExcelTableTPKVCzCpa*>(sheet) != nullptr; }},
    };
    CExcelExchange exchange(nullptr);
    exchange.Init();
    for (const auto& c : cases) {
        const std::unique_ptr<CZyrMsExcelExchangeTable> created = exchange.CreateTableObject(c.number);
        EXPECT_TRUE(c.isClass(created.get())) << c.number;
    }
}

class TpkvUnitsTest : public TpkvCodeListTest
{
protected:
    void SetUp() override
    {
        TpkvCodeListTest::SetUp();
        // A failed assertion or a skip in the base SetUp() returns just from that function.
        // Without this check the statements of ResetUnits() would run on a database that may not
        // be ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        ResetUnits();
    }
    // Kept apart from SetUp() so that a test which imports several times can go back to the same
    // start.
    void ResetUnits()
    {
        // Authority units: one the sheet keeps, one it drops, one it drops that a means uses;
        // a unit the node made itself; a unit of another node.
        Exec(u"DELETE FROM Prostr WHERE nProstr >= 950"_s);
        // Means point to units through nMJ, so they are deleted first.
        Exec(u"DELETE FROM MJ WHERE nMJ >= 910"_s);
        // Adds the second node just when it is not there, so the statement can run again on each
        // reset.
        Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) SELECT 2, 'U-2', 'Jiný uzel' "
             "WHERE NOT EXISTS (SELECT 1 FROM Uzle WHERE nUzlu = 2)"_s);
        // Unit 914 has the same abbreviation and code as 911 but belongs to node 2. An import that
        // did not look at the node would remove or change it together with 911.
        Exec(u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, NazMJ, KodMJ, JeZruseno, JeTpkv) VALUES "
             "(910, 'G-MJ-910', 1, 'ks', 'kus', 'K01', 'N', 'A'), "
             "(911, 'G-MJ-911', 1, 'bal', 'balení', 'K02', 'N', 'A'), "
             "(912, 'G-MJ-912', 1, 'sud', 'sud', 'K03', 'N', 'A'), "
             "(913, 'G-MJ-913', 1, 'vlastni', 'vlastní', NULL, 'N', 'N'), "
             "(914, 'G-MJ-914', 2, 'bal', 'cizí balení', 'K02', 'N', 'A')"_s);
        // These means make 912 and 910 used units; 911 is used by none, so it may be deleted.
        Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ) VALUES "
             "(950, 'G-P-950', 1, 'Sudy', 912), (951, 'G-P-951', 1, 'Lopaty', 910)"_s);
    }
    QStringList Units()
    {
        // The second condition catches units an import added whatever key they were given, since
        // the seeded ones have a gMJ that starts with G-. Sorting by node puts the other node's
        // unit last.
        return Rows(u"SELECT nMJ, IdeMJ, NazMJ, KodMJ, JeZruseno, JeTpkv FROM MJ "
                    "WHERE nMJ >= 910 OR gMJ NOT LIKE 'G-%' ORDER BY nUzlu, IdeMJ"_s);
    }
    QString Book(const QList<QStringList>& rows, const QString& name)
    {
        CZyrWorkbook book;
        QList<QStringList> all = {kHeader};
        all += rows;
        AddSheet(book, u"TPKV_CMJ"_s, all);
        return Saved(book, name);
    }
};

TEST_P(TpkvUnitsTest, TheSheetReplacesTheAuthorityUnitsAndKeepsTheUsedOnesCancelled)
{
    // Just an exact capital P counts as valid: the small p, the P with a space and the N are not
    // stored as new units. K04 has spaces around its name, which must be trimmed. K03 is marked
    // invalid but matches the used unit 912, so it is cancelled and takes over the new spelling
    // SUD.
    const QString file = Book({{"K01", "kusy", "ks", "P"},
                               {"101", "malé p", "p1", "p"},
                               {"102", "p s mezerou", "p2", "P "},
                               {"103", "neplatná", "n1", "N"},
                               {"K04", " litr ", "l", "P"},
                               {"K03", "sud", "SUD", "N"}},
                              u"jednotky.xlsx"_s);
    for (const QString& format : {u"xlsx"_s, u"xls"_s, u"native"_s}) {
        SCOPED_TRACE(format.toStdString());
        // The import of the round before already changed the units, so each format needs the
        // starting set again.
        ResetUnits();
        const QString path = Converted(file, format);
        const QStringList shown = Import(path);
        const QStringList units = Units();
        // The kept unit keeps its key; "bal" left the sheet and nothing uses it; "sud" is used,
        // so it stays cancelled; the units the sheet does not call valid are gone.
        ASSERT_EQ(units.size(), 5) << units.join(u'\n').toStdString() << shown.join(u'\n').toStdString();
        EXPECT_EQ(units[0], u"910|ks|kusy|K01|N|A"_s);
        // The new unit's key is not fixed, so just the rest of the row is compared.
        EXPECT_TRUE(units[1].endsWith(u"|l|litr|K04|N|A"_s)) << units[1].toStdString();
        EXPECT_EQ(units[2], u"912|SUD|sud|K03|A|A"_s) << "found whatever the case of its abbreviation";
        EXPECT_EQ(units[3], u"913|vlastni|vlastní|<NULL>|N|N"_s) << "the node's own unit is not the authority's";
        EXPECT_EQ(units[4], u"914|bal|cizí balení|K02|N|A"_s) << "another node's unit is untouched";
    }
}

TEST_P(TpkvUnitsTest, AnOverlongTextFailsOnlyItsRowAndStandsBesideIt)
{
    // One character more than the 255 that the message names as the limit.
    const QString longName(256, u'x');
    const QString file =
        Book({{"K01", "kusy", "ks", "P"}, {"K05", longName, "dl", "P"}, {"K06", "metr", "m", "P"}}, u"dlouhy.xlsx"_s);
    const QStringList shown = Import(file);
    const QStringList units = Units();
    // Units 910, the new m, 912, 913 and 914. The failed dl is not among them, and bal is removed
    // as in a faultless import, so one bad row does not stop the clean-up.
    ASSERT_EQ(units.size(), 5) << units.join(u'\n').toStdString();
    EXPECT_EQ(units[0], u"910|ks|kusy|K01|N|A"_s);
    EXPECT_TRUE(units[1].endsWith(u"|m|metr|K06|N|A"_s)) << units[1].toStdString();
    // The sheet has no K03 here, so the used unit is cancelled but keeps its old spelling.
    EXPECT_EQ(units[2], u"912|sud|sud|K03|A|A"_s);
    const QString message =
        u"Délka '%1' ve sloupci 'POPIS' smí být maximálně 255 znaků !"_s.arg(ZyrQuotedValue(longName));
    EXPECT_TRUE(shown.join(u'\n').contains(u"List: 'TPKV_CMJ' počet řádků: 2 z 3"_s))
        << shown.join(u'\n').toStdString();
    ASSERT_EQ(m_opened.size(), 1);
    CZyrWorkbook handed;
    ASSERT_TRUE(CZyrWorkbookXlsx::Read(m_opened[0], handed));
    const CZyrWorksheet* sheet = SheetOf(handed, u"TPKV_CMJ"_s);
    ASSERT_TRUE(sheet);
    // The row is marked in the column after the sheet's, its error beside the mark.
    ASSERT_TRUE(sheet->Find(3, 5) && sheet->Find(3, 6));
    EXPECT_EQ(ZyrFormulaBarText(*sheet->Find(3, 5)), u"*"_s);
    EXPECT_TRUE(ZyrFormulaBarText(*sheet->Find(3, 6)).contains(message))
        << ZyrFormulaBarText(*sheet->Find(3, 6)).toStdString();
    // The good row above the failed one has no mark.
    EXPECT_EQ(sheet->Find(2, 5), nullptr);
}

TEST_P(TpkvUnitsTest, AWorkbookThatFailsLeavesTheUnitsAsTheyWere)
{
    const struct
    {
        const char* name;
        QList<QStringList> rows;
        QStringList header;
        QString shown;
    } cases[] = {
        {.name = "only the header",
         .rows = {},
         .header = kHeader,
         .shown = u"V listu se jménem: 'TPKV_CMJ' nebyla nalezena žádná data!"_s},
        {.name = "a mandatory column missing",
         .rows = {{"K01", "kusy", "ks"}},
         .header = {"KOD", "POPIS", "ZKR"},
         .shown = u"List se jménem: 'TPKV_CMJ' neobsahuje povinný sloupec s názvem 'PLATNOST' !"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Read anew in each round, so a case is compared with the state it started from.
        const QStringList before = Units();
        CZyrWorkbook book;
        // Assembled by hand because Book() puts the full header in front, and the second case
        // needs a shorter one.
        QList<QStringList> all = {c.header};
        all += c.rows;
        AddSheet(book, u"TPKV_CMJ"_s, all);
        const QStringList shown = Import(Saved(book, u"chybny.xlsx"_s));
        EXPECT_TRUE(shown.join(u'\n').contains(c.shown)) << shown.join(u'\n').toStdString();
        // Both errors must be found before the old units are touched. The unit bal shows it best:
        // a successful import without it would delete it, and here it must still be there.
        EXPECT_EQ(Units(), before);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(TpkvUnitsTest);

} // namespace ZYR_UNITY_ID
} // namespace
