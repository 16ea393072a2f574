/*
 * Exports rows of a real database table through CZyrMsWordTable into a document and checks the
 * tables that come out. A test fills Polozky with Insert, hands a recordset to the table, adds
 * columns and calls Export. TablesView then flattens the document into one string per cell, and
 * Head, Data and Cell build the expected strings in the same format, so CellView and Cell have to
 * change together. Further tests cover failed exports, the saved file, the HTML page and the
 * printed pages.
 */
#include "framework/office/ZyrMsWordTable.h"

#include "OfficeTestSupport.h"
#include "framework/document/ZyrDocxReader.h"
#include "framework/document/ZyrHtmlDocument.h"
#include "framework/platform/values/UserLocale.h"
#include "framework/util/SystemFunctions.h"

#include <cmath>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The fixture table of the exports: a code, a name and a quantity with two decimals.
class CRsPolozky : public CZyrDynCreate<CRsPolozky>
{
public:
    // Columns are bound by the address of a member, so fetched values land directly in the fields
    // below, and the object has to stay where it was created.
    explicit CRsPolozky(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(u"Polozky"_s);
        AddKeyColumn(u"nPolozky"_s, &m_nPolozky);
        AddGuidColumn(u"gPolozky"_s, &m_gPolozky, 36);
        AddColumn(u"KodPolozky"_s, &m_strKodPolozky, 20);
        AddColumn(u"NazPolozky"_s, &m_strNazPolozky, 50);
        AddNumericColumn(u"MnoPolozky"_s, &m_strMnoPolozky, 10, 2);
        // Has no column in the database; OnRowChanged fills it, so it has to stay out of the fetch
        // list.
        AddVariable(u"varPopis"_s, &m_varPopis);
    }

    // Reads the fields by name from the current row, so both columns have to be fetched. For code
    // "A" and name "x" it gives "A – x". Without multi-row fetching the variable keeps its value.
    void OnRowChanged() override
    {
        if (IsMultiFetch())
            m_varPopis = GetFieldTextByName(u"KodPolozky"_s) + u" – "_s + GetFieldTextByName(u"NazPolozky"_s);
    }

    long m_nPolozky = 0;
    QString m_gPolozky;
    QString m_strKodPolozky;
    QString m_strNazPolozky;
    QString m_strMnoPolozky;
    QString m_varPopis;
};

// A record of the fixture: code, name, quantity as SQL text ("NULL" for none).
struct SRecord
{
    QString code;
    QString name;
    // Goes into the INSERT without quotes, unlike the code and the name, so it has to be a number
    // with a decimal point or NULL.
    QString quantity = u"NULL"_s;
};

long Twips(int thousandthsOfCm)
{
    return std::lround(thousandthsOfCm / 1000.0 * kZyrPointsPerCm * 20);
}

// An edge that is not set gives an empty string, which differs from an edge of width 0. The
// leading space lets the parts be joined as they are: 'L' with 6 and a double line gives " L:d6".
QString Edge(char name, const std::optional<int>& eighths, bool doubleLine)
{
    if (!eighths)
        return QString();
    return u" %1:%2%3"_s.arg(QString(QChar::fromLatin1(name)), doubleLine ? u"d"_s : u"s"_s, QString::number(*eighths));
}

// A cell as the tests compare it: its text, its width in twips, the first text's boldness and size,
// shading, background, the edges (d double, s single, in eighths of a point) and a merge over rows.
QString CellView(const CZyrDocCell& cell)
{
    // Paragraphs are joined with "|", so a stray extra paragraph in a cell shows up as a
    // difference. A first heading cell reads "Kód @1701 B10 sh10 L:d6 R:s6 T:d6 B:d6".
    QStringList texts;
    // Stays null in a cell without a text inline, and then the view has no font part. Data relies
    // on this for empty texts.
    const CZyrDocInline* first = nullptr;
    for (const CZyrDocParagraph& paragraph : cell.paragraphs) {
        texts << paragraph.Text();
        for (const CZyrDocInline& item : paragraph.inlines)
            if (!first && item.eKind == CZyrDocInline::EKind::Text)
                first = &item;
    }
    QString view = u"%1 @%2"_s.arg(texts.join(u'|')).arg(std::lround(cell.dWidth * 20));
    // Boldness that is not set counts as not bold.
    if (first)
        view += u" %1%2"_s.arg(first->format.bBold.value_or(false) ? u"B"_s : u"N"_s).arg(first->format.dSize);
    // Shading and background are left out when they are 0, so a cell without them needs no mention
    // in the expected string.
    if (cell.nShading)
        view += u" sh%1"_s.arg(cell.nShading);
    if (cell.nBackgroundColorIndex)
        view += u" bg%1"_s.arg(cell.nBackgroundColorIndex);
    const CZyrDocBorders& b = cell.borders;
    view += Edge('L', b.nLeft, b.bDoubleLeft) + Edge('R', b.nRight, b.bDoubleRight) + Edge('T', b.nTop, b.bDoubleTop) +
            Edge('B', b.nBottom, b.bDoubleBottom);
    // The merge comes last in the view, so the expected values can append " merge" or " merged" to
    // what Head or Cell returns.
    if (cell.eVerticalMerge == EZyrVerticalMerge::First)
        view += u" merge"_s;
    else if (cell.eVerticalMerge == EZyrVerticalMerge::Continued)
        view += u" merged"_s;
    return view;
}

// Every table of the document, each row as its cells' views; a heading row begins with "^".
using CTablesView = std::vector<std::vector<QStringList>>;

// Looks at the first section's body alone. Paragraphs between tables are skipped, so these views
// do not show text around a table.
CTablesView TablesView(const CZyrDocModel& model)
{
    CTablesView view;
    for (const CZyrDocBlock& block : model.m_sections.front().body) {
        const auto* table = std::get_if<CZyrDocTable>(&block);
        if (!table)
            continue;
        std::vector<QStringList>& rows = view.emplace_back();
        for (const CZyrDocRow& row : table->rows) {
            QStringList& cells = rows.emplace_back();
            for (const CZyrDocCell& cell : row.cells)
                cells << CellView(cell);
            // The mark goes to the first cell of the row, which therefore has to exist.
            if (row.bHeading)
                cells.front().prepend(u'^');
        }
    }
    return view;
}

// The edges of the header-row formatting: a double box around the row, single lines inside.
const QString kOnly = u" L:d6 R:d6 T:d6 B:d6"_s;
const QString kFirst = u" L:d6 R:s6 T:d6 B:d6"_s;
const QString kInner = u" L:s6 R:s6 T:d6 B:d6"_s;
const QString kLast = u" L:s6 R:d6 T:d6 B:d6"_s;

// Puts the parts in the order CellView writes them. An empty font or look leaves its part out
// together with the space before it.
QString Cell(const QString& text, int width, const QString& font, const QString& look, const QString& edges)
{
    return u"%1 @%2%3%4%5"_s.arg(text).arg(Twips(width)).arg(font.isEmpty() ? QString() : u' ' + font, look, edges);
}
QString Head(const QString& text, int width, const QString& edges, const QString& font = u"B10"_s)
{
    return Cell(text, width, font, u" sh10"_s, edges);
}
// An empty text drops the font, since CellView finds no text inline to take it from.
QString Data(const QString& text, int width, const QString& edges, const QString& font = u"N10"_s)
{
    return Cell(text, width, text.isEmpty() ? QString() : font, u" bg8"_s, edges);
}

const QString kMark = QString::fromLatin1(CZyrMsWordColumn::kRepeatMark);

struct STableCase
{
    const char* name;
    std::vector<SRecord> records;
    // Sets up the table before the export. The recordset is passed as well because the table
    // already owns it by then.
    std::function<void(CZyrMsWordTable&, CZyrRecordset&)> build;
    // The nesting is tables, then rows, then cells, so an empty list means that no table was
    // written at all.
    CTablesView expected;
};

class ZyrMsWordTableTest : public UiDatabaseTest
{
protected:
    void SetUp() override
    {
        UiDatabaseTest::SetUp();
        // A skip or a fatal failure in the base class returns only from its own SetUp, so it has
        // to be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"CREATE TABLE Polozky (nPolozky %1 PRIMARY KEY, gPolozky %2, KodPolozky %2, NazPolozky %2, "
             "MnoPolozky numeric(10,2))"_s.arg(Type("int"), Type("text")));
    }

    // Clears the table first, so a case sees its own records alone. Keys run from 1 in the order
    // of the list, and the key also makes the "G-1" style identifier, as %1 occurs twice.
    void Insert(const std::vector<SRecord>& records)
    {
        Exec(u"DELETE FROM Polozky"_s);
        for (std::size_t i = 0; i < records.size(); ++i)
            Exec(u"INSERT INTO Polozky VALUES (%1, 'G-%1', '%2', '%3', %4)"_s.arg(i + 1).arg(
                records[i].code, records[i].name, records[i].quantity));
    }

    // The recordset is returned unopened; Export opens it.
    std::unique_ptr<CZyrRecordset> Recordset()
    {
        auto recordset = std::make_unique<CRsPolozky>(&ZyrDb());
        recordset->InitializeWithoutLookups();
        return recordset;
    }
};

TEST_P(ZyrMsWordTableTest, RecordsetsBecomeTablesOfTypedColumns)
{
    // The expected quantities have a decimal comma, as in "12,50", so the locale must not come
    // from the machine.
    const CUserLocaleScope czech(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    // Makes a new column per call, because AddColumn takes over its ownership. AddColumn returns
    // the added column, on which the cases chain their settings.
    const auto kod = [](int width = 3000) {
        return std::make_unique<CZyrMsWordColumn>(u"KodPolozky"_s, u"Kód"_s, width, 0);
    };
    const std::vector<STableCase> cases = {
        {.name = "an empty recordset gives the header and one empty row",
         .records = {},
         .build =
             [&](CZyrMsWordTable& table, CZyrRecordset&) {
                 // With no records the table still has a data row, with empty cells that carry the
                 // usual background and edges.
                 table.AddColumn(kod());
                 table.AddColumn(std::make_unique<CZyrMsWordColumn>(u"NazPolozky"_s, u"Název"_s, 5000, 2));
             },
         .expected = {{{Head(u"Kód"_s, 3000, kFirst), Head(u"Název"_s, 5000, kLast)},
                       {Data({}, 3000, kFirst), Data({}, 5000, kLast)}}}},
        {.name = "repeated rows are skipped and the counter counts the written ones",
         .records = {{u"A"_s, u"x"_s}, {u"A"_s, u"x"_s}, {u"A"_s, u"x"_s}, {u"B"_s, u"x"_s}},
         .build =
             [&](CZyrMsWordTable& table, CZyrRecordset&) {
                 // Four records A, A, A, B give two rows, numbered 1 and 2. The number itself must
                 // not count in the comparison, or no row would equal the one above.
                 table.SetSkipRepeatedRows();
                 table.AddColumn(std::make_unique<CZyrMsWordColumnCnt>(u"Poradi"_s, u"Č."_s, 1000, 2))
                     ->SetSuffix(u"."_s);
                 table.AddColumn(kod());
             },
         .expected = {{{Head(u"Č."_s, 1000, kFirst), Head(u"Kód"_s, 3000, kLast)},
                       {Data(u"1."_s, 1000, kFirst), Data(u"A"_s, 3000, kLast)},
                       {Data(u"2."_s, 1000, kFirst), Data(u"B"_s, 3000, kLast)}}}},
        {.name = "the first record is written even when all its texts are empty",
         .records = {{u""_s, u""_s}, {u""_s, u""_s}},
         .build =
             [&](CZyrMsWordTable& table, CZyrRecordset&) {
                 // Both records look the same and empty. The first has no row above to repeat, so
                 // it is written; the second is skipped.
                 table.SetSkipRepeatedRows();
                 table.AddColumn(std::make_unique<CZyrMsWordColumnCnt>(u"Poradi"_s, u"Č."_s, 1000, 2));
                 table.AddColumn(kod());
             },
         .expected = {{{Head(u"Č."_s, 1000, kFirst), Head(u"Kód"_s, 3000, kLast)},
                       {Data(u"1"_s, 1000, kFirst), Data({}, 3000, kLast)}}}},
        {.name = "a repeat mark under an equal value of the row above, in a table of one column",
         .records = {{u"A"_s, u"x"_s}, {u"A"_s, u"y"_s}, {u"B"_s, u"z"_s}, {u"B"_s, u"z"_s}},
         .build = [&](CZyrMsWordTable& table, CZyrRecordset&) { table.AddColumn(kod())->SetRepeatMark(); },
         // The single top edge of the first data row is the header row's bottom edge too.
         .expected = {{{Head(u"Kód"_s, 3000, u" L:d6 R:d6 T:d6 B:s6"_s)},
                       {Data(u"A"_s, 3000, u" L:d6 R:d6 T:s6 B:d6"_s)},
                       {Data(kMark, 3000, u" L:d6 R:d6 T:s6 B:d6"_s)},
                       {Data(u"B"_s, 3000, u" L:d6 R:d6 T:s6 B:d6"_s)},
                       {Data(kMark, 3000, u" L:d6 R:d6 T:s6 B:d6"_s)}}}},
        {.name = "numbers with two decimals, trailing zeros kept; bold and suffix only on texts",
         .records = {{u"A"_s, u"x"_s, u"12.5"_s}, {u""_s, u"y"_s}},
         .build =
             [&](CZyrMsWordTable& table, CZyrRecordset&) {
                 // "A" becomes "A ks", but the empty code of the second record stays empty instead
                 // of showing a bare suffix.
                 table.AddColumn(kod())->SetSuffix(u" ks"_s);
                 // The last argument is the number of decimals: 12.5 gives "12,50" and NULL an
                 // empty cell. Bold is set here too, yet the expected font is N10, since it has
                 // effect on text columns only.
                 table.AddColumn(std::make_unique<CZyrMsWordColumnNum>(u"MnoPolozky"_s, u"Množství"_s, 2000, 2, 2))
                     ->SetBold(true);
                 table.AddColumn(std::make_unique<CZyrMsWordColumn>(u"NazPolozky"_s, u"Název"_s, 2000, 0))
                     ->SetBold(true);
             },
         .expected = {{{Head(u"Kód"_s, 3000, kFirst), Head(u"Množství"_s, 2000, kInner), Head(u"Název"_s, 2000, kLast)},
                       {Data(u"A ks"_s, 3000, kFirst), Data(u"12,50"_s, 2000, kInner),
                        Data(u"x"_s, 2000, kLast, u"B10"_s)},
                       {Data({}, 3000, kFirst), Data({}, 2000, kInner), Data(u"y"_s, 2000, kLast, u"B10"_s)}}}},
        {.name = "a total width of 160 mm stretches the stretchable columns",
         .records = {{u"A"_s, u"x"_s, u"1"_s}},
         .build =
             [&](CZyrMsWordTable& table, CZyrRecordset&) {
                 // 160 mm are 16000 in column units. The fixed column keeps 4000, and the other
                 // 12000 are shared in the ratio 3000 : 3000, so both get 6000.
                 table.SetTotalWidth(160);
                 table.AddColumn(kod(4000))->SetStretchable(false);
                 table.AddColumn(std::make_unique<CZyrMsWordColumn>(u"NazPolozky"_s, u"Název"_s, 3000, 0));
                 table.AddColumn(std::make_unique<CZyrMsWordColumnNum>(u"MnoPolozky"_s, u"Množství"_s, 3000, 2, 0));
             },
         .expected = {{{Head(u"Kód"_s, 4000, kFirst), Head(u"Název"_s, 6000, kInner), Head(u"Množství"_s, 6000, kLast)},
                       {Data(u"A"_s, 4000, kFirst), Data(u"x"_s, 6000, kInner), Data(u"1"_s, 6000, kLast)}}}},
        {.name = "a total width without a stretchable column leaves the widths",
         .records = {{u"A"_s, u"x"_s}},
         .build =
             [&](CZyrMsWordTable& table, CZyrRecordset&) {
                 table.SetTotalWidth(160);
                 table.AddColumn(kod(4000))->SetStretchable(false);
                 // The counter column does not stretch although nothing was set on it, so the
                 // widths stay at 4000 and 1000 and the table is narrower than asked.
                 table.AddColumn(std::make_unique<CZyrMsWordColumnCnt>(u"Poradi"_s, u"Č."_s, 1000, 2));
             },
         .expected = {{{Head(u"Kód"_s, 4000, kFirst), Head(u"Č."_s, 1000, kLast)},
                       {Data(u"A"_s, 4000, kFirst), Data(u"1"_s, 1000, kLast)}}}},
        {.name = "a table font size of 9 sizes the headers without a header font size",
         .records = {{u"A"_s, u"x"_s}},
         .build =
             [&](CZyrMsWordTable& table, CZyrRecordset&) {
                 // The header row takes this size as well: the views expect B9 above N9.
                 table.SetFontSize(9);
                 table.AddColumn(kod());
             },
         .expected = {{{Head(u"Kód"_s, 3000, u" L:d6 R:d6 T:d6 B:s6"_s, u"B9"_s)},
                       {Data(u"A"_s, 3000, u" L:d6 R:d6 T:s6 B:d6"_s, u"N9"_s)}}}},
        {.name = "a header font size of its own, no shading, repeated header row",
         .records = {{u"A"_s, u"x"_s}},
         .build =
             [&](CZyrMsWordTable& table, CZyrRecordset&) {
                 // Applies to the header row alone; the data cells stay at size 10.
                 table.SetHeaderFontSize(12);
                 // Without shading the expected header cells have no "sh10" part, so they are
                 // built with Cell instead of Head.
                 table.SetHeaderShading(false);
                 table.SetRepeatHeaderRow();
                 table.AddColumn(kod());
                 table.AddColumn(std::make_unique<CZyrMsWordColumn>(u"NazPolozky"_s, u"Název"_s, 5000, 0));
             },
         .expected = {{{u"^"_s + Cell(u"Kód"_s, 3000, u"B12"_s, {}, kFirst),
                        Cell(u"Název"_s, 5000, u"B12"_s, {}, kLast)},
                       {Data(u"A"_s, 3000, kFirst), Data(u"x"_s, 5000, kLast)}}}},
        {.name = "a group heading over two of three columns; the third heading spans both header rows",
         .records = {{u"A"_s, u"x"_s, u"2"_s}},
         .build =
             [&](CZyrMsWordTable& table, CZyrRecordset&) {
                 // With a group heading there are two header rows, and both are marked as
                 // repeated.
                 table.SetRepeatHeaderRow();
                 // Covers this column and the next, so the group cell is 2000 + 2000 = 4000 wide.
                 // The third column has no group: its heading sits in the upper row, merged with
                 // an empty cell below it.
                 table.AddColumn(kod(2000))->SetGroupHeading(u"G"_s, 2);
                 table.AddColumn(std::make_unique<CZyrMsWordColumn>(u"NazPolozky"_s, u"Název"_s, 2000, 0));
                 table.AddColumn(std::make_unique<CZyrMsWordColumnNum>(u"MnoPolozky"_s, u"Množství"_s, 2000, 2, 1));
             },
         .expected = {{{u"^"_s + Head(u"G"_s, 4000, kFirst), Head(u"Množství"_s, 2000, kLast) + u" merge"_s},
                       {u"^"_s + Head(u"Kód"_s, 2000, kFirst), Head(u"Název"_s, 2000, kInner),
                        Cell({}, 2000, {}, u" sh10"_s, kLast) + u" merged"_s},
                       {Data(u"A"_s, 2000, kFirst), Data(u"x"_s, 2000, kInner), Data(u"2,0"_s, 2000, kLast)}}}},
        {.name = "the record layout: a table of labels and values per record",
         .records = {{u"A"_s, u"x"_s, u"12.5"_s}, {u"B"_s, u"y"_s}},
         .build =
             [&](CZyrMsWordTable& table, CZyrRecordset&) {
                 // Labels are 4000 wide and values 6000, 10 cm together. The total of 120 mm below
                 // adds its 2 cm to the values, which become 8000, while the columns' own widths
                 // play no part.
                 table.SetRecordLayout(4000, 6000);
                 table.SetTotalWidth(120);
                 // A column becomes a row here, its heading a label with a colon. The first row
                 // has the header shading, but its value is not bold.
                 table.AddColumn(kod());
                 table.AddColumn(std::make_unique<CZyrMsWordColumn>(u"NazPolozky"_s, u"Název"_s, 5000, 2));
                 table.AddColumn(std::make_unique<CZyrMsWordColumnNum>(u"MnoPolozky"_s, u"Množství"_s, 2000, 2, 2));
             },
         .expected = {{{Head(u"Kód:"_s, 4000, kFirst), Head(u"A"_s, 8000, kLast, u"N10"_s)},
                       {Data(u"Název:"_s, 4000, kFirst, u"B10"_s), Data(u"x"_s, 8000, kLast)},
                       {Data(u"Množství:"_s, 4000, kFirst, u"B10"_s), Data(u"12,50"_s, 8000, kLast)}},
                      {{Head(u"Kód:"_s, 4000, kFirst), Head(u"B"_s, 8000, kLast, u"N10"_s)},
                       {Data(u"Název:"_s, 4000, kFirst, u"B10"_s), Data(u"y"_s, 8000, kLast)},
                       {Data(u"Množství:"_s, 4000, kFirst, u"B10"_s), Data({}, 8000, kLast)}}}},
        {.name = "the record layout writes nothing for an empty recordset",
         .records = {},
         .build =
             [&](CZyrMsWordTable& table, CZyrRecordset&) {
                 // Unlike the column layout, which writes a header and an empty row, this one has
                 // nothing to show without a record.
                 table.SetRecordLayout(4000, 6000);
                 table.AddColumn(kod());
             },
         .expected = {}},
    };
    for (const STableCase& c : cases) {
        SCOPED_TRACE(c.name);
        Insert(c.records);
        COfficeTestWord t;
        std::unique_ptr<CZyrRecordset> recordset = Recordset();
        // Taken before the recordset moves into the table. The object itself stays in place, so
        // the reference is good as long as the table lives.
        CZyrRecordset& rs = *recordset;
        CZyrMsWordTable table(t.word, std::move(recordset));
        c.build(table, rs);
        ASSERT_TRUE(table.Export());
        // Word was started for the table, which went into a new document.
        ASSERT_TRUE(t.word.IsStarted());
        const CZyrDocModel& model = t.word.GetActiveDocument().model;
        EXPECT_EQ(TablesView(model), c.expected);
        // Only the computed columns stay out of the fetch list.
        EXPECT_FALSE(rs.GetFetchColumns().contains(u"Poradi"_s)) << rs.GetFetchColumns().toStdString();
        // The selection ends at the end of the document.
        EXPECT_EQ(model.m_active, CZyrDocModel(model).EndOfStory(model.m_active));
    }
}

// Computed columns and a column of another recordset leave the table's fetch list alone; the
// other recordset gives its own current row.
TEST_P(ZyrMsWordTableTest, ComputedAndOwnRecordsetColumnsReadWhereTheyBelong)
{
    Insert({{u"A"_s, u"x"_s}, {u"B"_s, u"y"_s}});
    // Declared before the table because the table's third column keeps using it during the export.
    CRsPolozky other(&ZyrDb());
    other.InitializeWithoutLookups();
    other.SetMultiFetch(10, u"NazPolozky"_s);
    // Leaves the record (B, y) alone, so the column reading from here shows "y" in both rows of
    // the table.
    other.SetFilter(u"nPolozky = 2"_s);
    ASSERT_TRUE(other.Open());
    // The column does not open a recordset of its own, so the test has to do it before the export.
    COfficeTestWord t;
    std::unique_ptr<CZyrRecordset> recordset = Recordset();
    CZyrRecordset& rs = *recordset;
    // Added before the columns, so this name comes first in the fetch list checked below. The
    // column for varPopis adds nothing to that list itself.
    rs.AddFetchColumn(u"NazPolozky"_s, true); // what the computed column is made of
    CZyrMsWordTable table(t.word, std::move(recordset));
    table.AddColumn(std::make_unique<CZyrMsWordColumn>(u"KodPolozky"_s, u"Kód"_s, 2000, 0));
    table.AddColumn(std::make_unique<CZyrMsWordColumnVar>(u"varPopis"_s, u"Popis"_s, 3000, 0));
    table.AddColumn(std::make_unique<CZyrMsWordColumn>(&other, u"NazPolozky"_s, kCapJmeno, 2000, 0));
    ASSERT_TRUE(table.Export());
    EXPECT_EQ(rs.GetFetchColumns(), u"NazPolozky,KodPolozky"_s);
    EXPECT_EQ(other.GetFetchColumns(), u"NazPolozky"_s);
    const CTablesView view = TablesView(t.word.GetActiveDocument().model);
    ASSERT_EQ(view.size(), 1u);
    QStringList texts;
    // Keeps the part of a view before " @", that is the cell text, row by row: three headings,
    // then three texts per record.
    for (const QStringList& row : view.front())
        for (const QString& cell : row)
            texts << cell.section(u" @"_s, 0, 0);
    EXPECT_EQ(texts,
              QStringList({u"Kód"_s, u"Popis"_s, u"Jméno"_s, u"A"_s, u"A – x"_s, u"y"_s, u"B"_s, u"B – y"_s, u"y"_s}));
}

TEST_P(ZyrMsWordTableTest, WithoutColumnsOrAnOpenRecordsetNothingIsStarted)
{
    Insert({{u"A"_s, u"x"_s}});
    {
        COfficeTestWord t;
        CZyrMsWordTable table(t.word, Recordset());
        // No columns is not an error: the export reports success, though it does nothing and Word
        // stays off.
        EXPECT_TRUE(table.Export());
        EXPECT_FALSE(t.word.IsStarted());
    }
    {
        // A table the database does not have: the recordset shows the error, the export fails.
        class CRsChybi : public CZyrDynCreate<CRsChybi, CRsPolozky>
        {
        public:
            // Differs from its base only in the table it selects from, so opening it is what
            // fails.
            explicit CRsChybi(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase) { SetDefaultSQL(u"Chybi"_s); }
        };
        COfficeTestWord t;
        auto missing = std::make_unique<CRsChybi>(&ZyrDb());
        missing->InitializeWithoutLookups();
        CZyrMsWordTable table(t.word, std::move(missing));
        table.AddColumn(std::make_unique<CZyrMsWordColumn>(u"KodPolozky"_s, u"Kód"_s, 3000, 0));
        // Drops messages left from before, so that a box found after the export was shown by it.
        Messages().m_boxes.clear();
        EXPECT_FALSE(table.Export());
        EXPECT_FALSE(t.word.IsStarted());
        EXPECT_FALSE(Messages().m_boxes.empty());
    }
}

TEST_P(ZyrMsWordTableTest, AnOfficeErrorFailsTheExportAndKeepsWhatWasWritten)
{
    Insert({{u"A"_s, u"x"_s}});
    COfficeTestWord t;
    ASSERT_TRUE(t.word.Start(true));
    ASSERT_TRUE(t.word.NewDocument(QString(), QString(), true, false, false));
    t.word.TypeText(u"Úvod"_s);
    // The selection in a table cell, where the table cannot go.
    t.word.InsertTable(3, 0);
    t.word.TypeText(u"buňka"_s);
    CZyrMsWordTable table(t.word, Recordset());
    table.AddColumn(std::make_unique<CZyrMsWordColumn>(u"KodPolozky"_s, u"Kód"_s, 3000, 0));
    // The error comes back as a false result, not as an exception leaving Export.
    EXPECT_FALSE(table.Export());
    const CZyrDocStory& body = t.word.GetActiveDocument().model.m_sections.front().body;
    // The typed texts are there in full and no heading of the failed table is among them.
    EXPECT_EQ(ZyrDocStoryText(body), u"Úvod\rbuňka\r\r"_s);
}

// Double edges, heading rows, backgrounds and cells merged over rows survive the document file,
// and an HTML page spans the merged cell over its rows.
TEST_P(ZyrMsWordTableTest, GroupHeadingsKeepTheirLookInTheFileAndInHtml)
{
    // One record is enough here: it gives two header rows and one data row, which cover the
    // merged, the grouped and the plain cells.
    Insert({{u"A"_s, u"x"_s}});
    COfficeTestWord t;
    CZyrMsWordTable table(t.word, Recordset());
    table.SetRepeatHeaderRow();
    table.AddColumn(std::make_unique<CZyrMsWordColumn>(u"KodPolozky"_s, u"Kód"_s, 2000, 0))
        ->SetGroupHeading(u"Položka"_s, 2);
    table.AddColumn(std::make_unique<CZyrMsWordColumn>(u"NazPolozky"_s, u"Název"_s, 3000, 0));
    table.AddColumn(std::make_unique<CZyrMsWordColumn>(u"MnoPolozky"_s, u"Množství"_s, 2000, 2));
    ASSERT_TRUE(table.Export());
    const CZyrDocModel& model = t.word.GetActiveDocument().model;

    QTemporaryDir folder;
    const QString path = folder.filePath(u"skupiny.docx"_s);
    ASSERT_TRUE(CZyrDocxWriter::Write(model, path));
    CZyrDocModel read;
    QString error;
    ASSERT_TRUE(CZyrDocxReader::ReadFile(path, read, error)) << error.toStdString();
    // Compares the views, not the models, so just what CellView and the "^" mark show has to
    // survive the file.
    EXPECT_EQ(TablesView(read), TablesView(model));

    const QString html = folder.filePath(u"skupiny.htm"_s);
    ASSERT_TRUE(CZyrHtmlDocument::Write(model, html));
    const QString markup = QString::fromUtf8(ReadAll(html));
    // The first row has the group and the merged heading, the second the two headings under the
    // group, the third the data. The continued cell is not written, as the rowspan already covers
    // its place.
    EXPECT_EQ(markup.count(u"<td"_s), 2 + 2 + 3) << markup.toStdString();
    EXPECT_TRUE(markup.contains(u"<td rowspan=\"2\""_s)) << markup.toStdString();
}

// A long table in a document of the program's template, as the office suite prints it: the
// header row again at the top of the second page, the columns as wide as set.
TEST_P(ZyrMsWordTableTest, ALongTableRepeatsItsHeaderOnTheNextPage)
{
    SKIP_WITHOUT_OFFICE_SUITE();
    const CUserLocaleScope czech(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    std::vector<SRecord> records;
    // Codes run from K001 to K070, padded with zeros to three digits. Quantities end in .5, so the
    // last record prints as "70,50", which no other row contains.
    for (int i = 1; i <= 70; ++i)
        records.push_back(
            {u"K%1"_s.arg(QString::number(i).rightJustified(3, u'0')), u"Položka číslo %1"_s.arg(i), u"%1.5"_s.arg(i)});
    Insert(records);
    COfficeTestWord t;
    t.word.SetTemplate(QString::fromStdString(GetProgramFolder()), u"QelZyr"_s);
    ASSERT_TRUE(t.word.Start(true));
    ASSERT_TRUE(t.word.NewDocument(QString(), QString(), true, false, false));
    t.word.TypeText(u"Seznam položek"_s);
    t.word.TypeParagraph();
    CZyrMsWordTable table(t.word, Recordset());
    table.SetRepeatHeaderRow();
    table.SetTotalWidth(160);
    // The counter column keeps its 1.5 cm without being told to, while the code column needs
    // SetStretchable(false) to keep its 2 cm.
    table.AddColumn(std::make_unique<CZyrMsWordColumnCnt>(u"Poradi"_s, u"Číslo"_s, 1500, 0))->SetSuffix(u"."_s);
    table.AddColumn(std::make_unique<CZyrMsWordColumn>(u"KodPolozky"_s, u"Kód"_s, 2000, 0))->SetStretchable(false);
    table.AddColumn(std::make_unique<CZyrMsWordColumn>(u"NazPolozky"_s, u"Název"_s, 6000, 0));
    table.AddColumn(std::make_unique<CZyrMsWordColumnNum>(u"MnoPolozky"_s, u"Množství"_s, 3000, 0, 2));
    ASSERT_TRUE(table.Export());
    // Typed straight after the export, this lands behind the table because Export leaves the caret
    // at the end of the document.
    t.word.TypeText(u"Konec seznamu"_s);

    QTemporaryDir folder;
    const QString path = folder.filePath(u"seznam.docx"_s);
    ASSERT_TRUE(CZyrDocxWriter::Write(t.word.GetActiveDocument().model, path));
    const QByteArray pdf = ToPdf(ReadAll(path));
    const QStringList pages = PdfPages(pdf, folder.path());
    // At least two pages, not exactly two, as the number of rows on a page depends on the fonts
    // and the layout of the office suite.
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(u"K001"_s));
    // The headings have to be on the last page along with the last record, which shows that the
    // header row was repeated and the table was written to its end.
    for (const char* text : {"Číslo", "Kód", "Název", "Množství", "70.", "70,50", "Konec seznamu"})
        EXPECT_TRUE(pages.back().contains(QString::fromUtf8(text))) << text << " in " << pages.back().toStdString();
    // The columns begin where the widths put them: 1.5 cm, 2 cm, then 6 cm scaled to the
    // remaining 12.5 cm in the ratio 6 : 3.
    const std::map<QString, QPointF> at =
        WordCorners(PdfPages(pdf, folder.path(), {u"-bbox"_s, u"-f"_s, u"2"_s, u"-l"_s, u"2"_s}).join(QString()));
    // The word positions come from page 2 alone. The check also guards the lookups below, since
    // at() throws for a word that is missing.
    for (const char* word : {"Číslo", "Kód", "Název", "Množství"})
        ASSERT_TRUE(at.count(QString::fromUtf8(word))) << word;
    const auto x = [&](const char* word) { return at.at(QString::fromUtf8(word)).x(); };
    // Differences between headings are compared, not positions on the page, so the page margin and
    // the equal padding of the cells cancel out. Two points of tolerance allow for rounding.
    EXPECT_NEAR(x("Kód") - x("Číslo"), 1.5 * kZyrPointsPerCm, 2);
    EXPECT_NEAR(x("Název") - x("Kód"), 2 * kZyrPointsPerCm, 2);
    EXPECT_NEAR(x("Množství") - x("Název"), 12.5 * 6 / 9 * kZyrPointsPerCm, 2);
    RenderPages(pdf, u"seznam"_s);
}

// GoogleTest runs the TEST_P cases above only for the parameters a suite is instantiated with.
ZYR_INSTANTIATE_DATABASE_TESTS(ZyrMsWordTableTest);

} // namespace ZYR_UNITY_ID
} // namespace
