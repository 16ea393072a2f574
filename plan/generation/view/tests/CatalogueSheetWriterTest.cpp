/*
 * Runs chapter 70 and compares what it wrote with expected texts, formats and sections. The
 * fixture links measure 100, which has full data, and measure 101, which has neither sheet record
 * nor steps, so a complete run gives two tables. RowsOf turns a table row into one string in which
 * a width follows each cell's text; the widths add up to 17.15 in every expected row, for example
 * 0.90 + 16.25. The tests switch the chapter's options through SetOptions before each run.
 */
#include "framework/document/ZyrDocxWriter.h"
#include "plan/generation/view/tests/MeasureWritersTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

using CatalogueSheetWriterTest = MeasureWritersTest;

// The first sheet's table up to its further information, as the fixture's measure 100 fills it.
const std::vector<std::string> kFirstSheet = {
    "Číslo opatření: 2.50 | 1.2 4.50 | Schvaluje: 2.25 | Hejtman 2.50 | Kód SU: 2.00 | SU1 1.65 |  1.75",
    "Popis opatření:/Odsun obyvatel za pomoci HZS 17.15",
    "Právní normy, prováděcí předpisy, interní směrnice:/Zákon 239/2000 Sb. 15.40 | NCRS:/N-7 1.75",
    "Požadované síly a prostředky:/Autobusy 17.15",
    "Požadované nezbytné/mobilizační dodávky:/Pitná voda 17.15",
    "Postup při plnění opatření: 17.15",
    "P.č/1.^ 0.90 | Nařizuje/Starosta 3.30 | Provádí/Obec 4.00 | Součinnost/Policie 4.00 | Stav/připraveno 2.50 | "
    "Provedeno/NE 2.45",
    "v 0.90 | Činnost/Vyrozumění/Uzávěry řídí PČR 16.25",
    "P.č/2.^ 0.90 | Nařizuje/ 3.30 | Provádí/ 4.00 | Součinnost/ 4.00 | Stav/ 2.50 | Provedeno/NE 2.45",
    "v 0.90 | Činnost/Doprava 16.25",
    "Další potřebné informace související s plněním opatření (poznámka):/Sraz u radnice 17.15",
};

// The sheet of measure 101, which has no sheet record and no steps: empty values and one empty step block.
const std::vector<std::string> kEmptySheet = {
    "Číslo opatření: 2.50 |  4.50 | Schvaluje: 2.25 |  2.50 | Kód SU: 2.00 |  1.65 |  1.75",
    "Popis opatření:/ 17.15",
    "Právní normy, prováděcí předpisy, interní směrnice:/ 15.40 | NCRS:/ 1.75",
    "Požadované síly a prostředky:/ 17.15",
    "Požadované nezbytné/mobilizační dodávky:/ 17.15",
    "Postup při plnění opatření: 17.15",
    "P.č/^ 0.90 | Nařizuje/ 3.30 | Provádí/ 4.00 | Součinnost/ 4.00 | Stav/ 2.50 | Provedeno/NE 2.45",
    "v 0.90 | Činnost/ 16.25",
    "Další potřebné informace související s plněním opatření (poznámka):/ 17.15",
};

// Gives the rows after the first "from" ones, to look at what follows the fixed part of a sheet:
// 11 rows for the first sheet, 9 for the second. A table with no more rows than that gives an
// empty list instead of an iterator past the end.
std::vector<std::string> Tail(const std::vector<std::string>& rows, size_t from)
{
    return rows.size() > from ? std::vector<std::string>(rows.begin() + static_cast<long>(from), rows.end())
                              : std::vector<std::string>();
}

TEST_P(CatalogueSheetWriterTest, EachLinkedMeasureGetsItsSheetOnAPageOfItsOwn)
{
    // All three options are off, so both tables must end with their last fixed row.
    SetOptions(70, u"N"_s, u"N"_s, u"N"_s);
    ASSERT_TRUE(RunChapter(70)) << m_strError.toStdString();
    const std::vector<const CZyrDocTable*> tables = Tables();
    // Asserted, because the lines below index both tables.
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(RowsOf(*tables[0]), kFirstSheet);
    EXPECT_EQ(RowsOf(*tables[1]), kEmptySheet);
    // The second sheet follows a section break.
    EXPECT_EQ(m_tableSections, (std::vector<int>{0, 1}));
    EXPECT_EQ(Model().m_sections.size(), 2u);
    // The titles: the identifier when there is one, the sheet's name below it.
    const QString text = Text();
    // A \r ends a paragraph, so each search matches a whole one. The second cannot match the first
    // sheet's title, which goes on with KL-1.
    EXPECT_TRUE(text.contains(u"\rKatalogový list KL-1\rEvakuace obyvatel\r"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"\rKatalogový list\r"_s)) << text.toStdString();

    // Captions bold 12 pt, the measure's number 14 pt, the other values 9 pt, all in the sheet's font.
    const std::vector<CZyrDocCell>& header = tables[0]->rows.front().cells;
    // One entry for each of the first six header cells, matched by position; the seventh cell is
    // not checked.
    const struct
    {
        double dSize;
        bool bBold;
    } formats[] = {{12, true}, {14, false}, {12, true}, {9, false}, {12, true}, {9, false}};
    for (size_t i = 0; i < std::size(formats); ++i) {
        SCOPED_TRACE(i);
        const CZyrDocInline& run = header[i].paragraphs.front().inlines.front();
        EXPECT_EQ(run.format.dSize, formats[i].dSize);
        // A run without a bold setting counts as not bold.
        EXPECT_EQ(run.format.bBold.value_or(false), formats[i].bBold);
        // The office layer knows the central-European font by its present name.
        EXPECT_EQ(run.format.strFont, u"Times New Roman"_s);
    }
    // The header row and the step rows are boxed in 0.75 pt.
    for (const size_t row : {size_t{0}, size_t{6}, size_t{7}})
        for (const CZyrDocCell& cell : tables[0]->rows[row].cells)
            EXPECT_EQ(cell.borders.nTop.value_or(0), 6) << row;
}

TEST_P(CatalogueSheetWriterTest, TheOptionsAddHeadingsAbbreviationsAndThePrintDate)
{
    // HZS stands in the text of measure 100 and PČR in that of its first step, so finding both
    // shows that both places are searched.
    const std::vector<std::string> abbreviations = {"Seznam použitých zkratek: 17.15",
                                                    "Zkratka 2.50 | Zkracovaný výraz 14.65", "HZS 2.50 | Hasiči 14.65",
                                                    "PČR 2.50 | Policie 14.65"};
    // The fields heading, abbreviations and date are option values in the order SetOptions takes
    // them; headings, firstTail and dates are what the run must give.
    const struct
    {
        const char* name;
        QString heading;
        QString abbreviations;
        QString date;
        QStringList headings;
        std::vector<std::string> firstTail;
        int dates;
    } cases[] = {
        {"all off", u"N"_s, u"N"_s, u"N"_s, {u"1|Listy"_s}, {}, 0},
        {"the abbreviations found in the measure's and its steps' texts; none for a sheet without texts",
         u"N"_s,
         u"A"_s,
         u"N"_s,
         {u"1|Listy"_s},
         abbreviations,
         0},
        {"an option in lower case is off", u"a"_s, u"a"_s, u"a"_s, {u"1|Listy"_s}, {}, 0},
        {"the title as a heading one level below the chapter",
         u"A"_s,
         u"N"_s,
         u"N"_s,
         {u"1|Listy"_s, u"2|Katalogový list KL-1 Evakuace obyvatel"_s, u"2|Katalogový list"_s},
         {},
         0},
        {"the print date below each sheet", u"N"_s, u"N"_s, u"A"_s, {u"1|Listy"_s}, {}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Closes the previous case's document, so that the checks below see only this run.
        m_word.word.Quit();
        SetOptions(70, c.heading, c.abbreviations, c.date);
        ASSERT_TRUE(RunChapter(70)) << m_strError.toStdString();
        EXPECT_EQ(Headings(), c.headings);
        const std::vector<const CZyrDocTable*> tables = Tables();
        ASSERT_EQ(tables.size(), 2u);
        // With abbreviations on, the rows past the fixed 11 are a title, a caption row and one row
        // for each abbreviation found.
        EXPECT_EQ(Tail(RowsOf(*tables[0]), kFirstSheet.size()), c.firstTail);
        EXPECT_EQ(Tail(RowsOf(*tables[1]), kEmptySheet.size()), std::vector<std::string>());
        // One date per sheet, so 2 when the option is on.
        EXPECT_EQ(Text().count(u"Vytištěno: 07.03.2026\r"_s), c.dates);
    }
}

TEST_P(CatalogueSheetWriterTest, AFailingOfficeCallEndsTheChapterWithTheSheetsMessage)
{
    // A template without the style of the sheet's heading: the first sheet fails at its title.
    ASSERT_TRUE(m_word.word.NewDocument(QString(), QString(), true, false, false));
    // A copy of the model, so removing the style leaves the open document as it was.
    CZyrDocModel model = m_word.word.GetActiveDocument().model;
    std::erase_if(model.m_styles, [](const CZyrDocStyle& style) { return style.strName == u"Nadpis 2"_s; });
    ASSERT_TRUE(CZyrDocxWriter::Write(model, m_folder.filePath(u"Bez.dotx"_s)));
    m_word.word.Quit();
    m_word.word.SetTemplate(m_folder.path(), u"Bez"_s);
    // The heading option must be on: it makes the title a heading of level 2, one below the
    // chapter, which needs the removed style.
    SetOptions(70, u"A"_s, u"N"_s, u"N"_s);
    EXPECT_FALSE(RunChapter(70));
    EXPECT_EQ(m_strError, u"Nepodařilo se vložit katalogové listy !"_s);
    // What was written stays.
    EXPECT_EQ(Headings(), QStringList{u"1|Listy"_s});
    // The title comes before the table, so a failure there leaves no table.
    EXPECT_TRUE(Tables().empty());
}

ZYR_INSTANTIATE_DATABASE_TESTS(CatalogueSheetWriterTest);

} // namespace ZYR_UNITY_ID
} // namespace
