/*
 * Drives whole workbooks through import and export from a tab-separated text file. The parser
 * turns its lines into runs, each with its sheets; a run prepares its databases, imports its
 * workbook and has the stored records and the messages checked. After the last run, the sheets of
 * the runs on the empty node are exported together into one workbook and compared with what was
 * typed. The runs share one database, so their order in the text file counts.
 */
#include "framework/util/NumberText.h"
#include "sheets/view/base/tests/ExcelRegisterSheetTest.h"
#include "sheets/view/base/tests/ExcelSheetTable.h"
#include "sheets/view/base/tests/SourceNodeDatabase.h"

#include <QMap>
#include <QRegularExpression>
#include <deque>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// One sheet as data/RoundTripRows.txt gives it: its typed rows by header, the records its import
// stores, and the cells its export shows otherwise than typed.
struct SRoundTripSheet
{
    int number = 0;
    QString code{};
    QList<QMap<QString, QString>> rows{};
    bool form = false;
    QString shown{};
    // Pairs of a query and its expected text, checked after the whole workbook is imported, so a
    // query may also see what the run's other sheets stored.
    QList<std::pair<QString, QString>> stored{};
    QMap<QString, QString> exported{};
    bool exports = true;
};

// One workbook imported in one run of the transfer command.
struct SRoundTripRun
{
    QString name{};
    int importMode = -1;
    // Equal to kEmptyNode. A run that names another node is imported and checked, but its sheets
    // are left out of the export comparison.
    long node = 3;
    QStringList setup{};
    QStringList source{};
    std::deque<bool> answers{};
    QList<SRoundTripSheet> sheets{};
};

// "Header=value" pairs.
QMap<QString, QString> ReadCells(const QStringList& pairs)
{
    QMap<QString, QString> cells;
    for (const QString& pair : pairs) {
        // Splits at the first "=", so "A=b=c" gives header A with value "b=c". Without "=",
        // left(-1) returns the whole text, which becomes a header with an empty value. Of two
        // pairs with one header the later wins.
        const qsizetype split = pair.indexOf(u'=');
        cells.insert(pair.left(split), split < 0 ? QString() : pair.mid(split + 1));
    }
    return cells;
}

// A line of a run's sheet into that sheet.
void ReadSheetLine(const QString& kind, const QStringList& fields, SRoundTripSheet& sheet)
{
    // A line that starts with a tab has an empty kind and, like "+", adds a row. In a "stored"
    // line the fields after the query are joined again with tabs, so the expected text may hold
    // tabs. "back none" has to be tested before the plain "back", which would read "none" as a
    // header.
    if (kind.isEmpty() || kind == u"+"_s)
        sheet.rows.append(ReadCells(fields.mid(1)));
    else if (kind == u"form"_s)
        sheet.form = true;
    else if (kind == u"shown"_s)
        sheet.shown = fields.value(1);
    else if (kind == u"stored"_s)
        sheet.stored.push_back({fields.value(1), fields.mid(2).join(u'\t')});
    else if (kind == u"back"_s && fields.value(1) == u"none"_s)
        sheet.exports = false;
    else if (kind == u"back"_s)
        sheet.exported.insert(ReadCells(fields.mid(1)));
    else
        ADD_FAILURE() << "unknown line: " << fields.join(u'\t').toStdString();
}

QList<SRoundTripRun> ReadRoundTripRuns()
{
    QFile file(QString::fromUtf8(__FILE__).section(u'/', 0, -2) + u"/data/RoundTripRows.txt"_s);
    // An assertion that returns cannot be used in a function with a result. An unreadable file
    // gives no runs, which the comparison with the table numbers in the test then shows as well.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
    static const QRegularExpression tableNumber(u"^\\d+$"_s);
    QList<SRoundTripRun> runs;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.startsWith(u'#') || line.isEmpty())
            continue;
        // Empty parts are kept, so a leading tab gives an empty first field, and there is always a
        // first field to read. The branches below rely on their order: runs and then sheets are
        // tested for being empty before their last element is used.
        const QStringList fields = line.split(u'\t');
        const QString& kind = fields[0];
        if (kind == u"run"_s)
            runs.push_back({.name = fields.value(1), .importMode = fields.value(2, u"-1"_s).toInt()});
        else if (runs.isEmpty())
            ADD_FAILURE() << "a line before the first run: " << line.toStdString();
        else if (kind == u"node"_s)
            runs.back().node = fields.value(1).toLong();
        else if (kind == u"setup"_s)
            runs.back().setup << fields.value(1);
        else if (kind == u"source"_s)
            runs.back().source << fields.value(1);
        else if (kind == u"answers"_s) {
            for (const QString& answer : fields.mid(1))
                runs.back().answers.push_back(answer == u"A"_s);
        } else if (tableNumber.match(kind).hasMatch())
            runs.back().sheets.push_back({.number = kind.toInt(), .code = fields.value(1)});
        else if (runs.back().sheets.isEmpty())
            ADD_FAILURE() << "a line before the run's first sheet: " << line.toStdString();
        else
            ReadSheetLine(kind, fields, runs.back().sheets.back());
    }
    return runs;
}

// Every standardised table typed with one valid row, imported as a user imports it, its records
// found stored, and every sheet of the empty node 3 exported and read back as typed.
class ExcelRoundTripTest : public ExcelRegisterSheetTest
{
protected:
    void SetUp() override
    {
        ExcelRegisterSheetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const SExcelSheetTableRow& table : ReadExcelSheetTable())
            m_tables.insert(table.number, table);
    }
    void TearDown() override
    {
        // Released while the base fixture is still up, since the source database was made from
        // that fixture's parameter and ready database.
        m_source.reset();
        ExcelRegisterSheetTest::TearDown();
    }

    // The source node's database, made for the first run that writes into it.
    CSourceNodeDatabase& Source()
    {
        if (!m_source)
            m_source = std::make_unique<CSourceNodeDatabase>(GetParam(), ReadyDatabase());
        return *m_source;
    }
    // The sheet's rows under the table's headers; a form's first row stands for its header.
    STypedSheet Typed(const SRoundTripSheet& sheet)
    {
        const QStringList& headers = m_tables.value(sheet.number).headers;
        QList<QStringList> rows;
        for (const QMap<QString, QString>& cells : sheet.rows) {
            // The loop below asks for the table's own headers alone, so a mistyped header would
            // otherwise drop its value without a sign.
            for (const QString& header : cells.keys())
                EXPECT_TRUE(headers.contains(header)) << sheet.code.toStdString() << ": " << header.toStdString();
            QStringList row;
            for (const QString& header : headers)
                row << QString(cells.value(header)).replace(u"{dsn}"_s, m_source ? m_source->Dsn() : QString());
            rows << row;
        }
        if (sheet.form)
            return {.name = sheet.code, .header = rows.value(0), .rows = rows.mid(1)};
        return {.name = sheet.code, .header = headers, .rows = rows};
    }
    // Imports the run's workbook into its node; each sheet's row counted and its records stored.
    void ImportRun(const SRoundTripRun& run)
    {
        SetOwnNode(run.node);
        for (const QString& sql : run.setup)
            Exec(sql);
        // Has to come before the sheets are typed: the first statement creates the source
        // database, and Typed() replaces "{dsn}" with an empty text as long as there is none.
        for (const QString& sql : run.source)
            Source().Exec(sql);
        QList<STypedSheet> book;
        for (const SRoundTripSheet& sheet : run.sheets)
            book.append(Typed(sheet));
        Product().m_messages.m_answers = run.answers;
        const QString shown = Import(Book(run.name + u".xlsx"_s, book), run.importMode).join(u'\n');
        for (const SRoundTripSheet& sheet : run.sheets) {
            SCOPED_TRACE(sheet.code.toStdString());
            const QString counted =
                sheet.shown.isEmpty() ? u"List: '%1' počet řádků: 1 z 1"_s.arg(sheet.code) : sheet.shown;
            EXPECT_TRUE(shown.contains(counted)) << shown.toStdString();
            for (const auto& [sql, expected] : sheet.stored)
                EXPECT_EQ(Stored(sql), expected) << sql.toStdString();
        }
    }
    // The rows of the query joined by "\n", each number as the same text on both kinds of database.
    QString Stored(const QString& sql)
    {
        // Matches plain numbers without leading zeros, so a code such as "001" stays text, while
        // "2.5" and "2.50" are both brought to one form.
        static const QRegularExpression number(u"^-?(0|[1-9]\\d*)(\\.\\d+)?$"_s);
        QStringList rows = Rows(sql);
        for (QString& row : rows) {
            QStringList cells = row.split(u'|');
            for (QString& cell : cells) {
                if (number.match(cell).hasMatch())
                    cell = DecimalValueText(cell, 9, true);
            }
            row = cells.join(u'|');
        }
        // Joins with a backslash and the letter n, two characters, not with a line break: the
        // expected text stands on one line of the data file and spells the break that way.
        return rows.join(u"\\n"_s);
    }
    // The exported sheet's header and its row most like the typed one, against what should show.
    void ExpectExported(CZyrWorkbook& book, const SRoundTripSheet& sheet)
    {
        SCOPED_TRACE(sheet.code.toStdString());
        const QStringList& headers = m_tables.value(sheet.number).headers;
        QStringList expected;
        for (const QString& header : headers)
            expected << sheet.exported.value(header, sheet.rows.value(0).value(header));
        const CZyrWorksheet* written = SheetOf(book, sheet.code);
        // Ends the check of this sheet alone; the caller goes on with the next one.
        ASSERT_TRUE(written) << "the sheet is exported";
        const QList<QStringList> rows = AllRows(*written, int(headers.size()));
        EXPECT_EQ(rows.value(0), headers);
        EXPECT_EQ(NearestRow(rows.mid(1), expected), expected);
    }
    // Every row of the sheet up to its last cell, the header included; a row may start empty.
    static QList<QStringList> AllRows(const CZyrWorksheet& sheet, int columns)
    {
        // The cells are ordered by row and then column, so the last key holds the largest row.
        // Rows without cells before it come out as empty texts, which keeps the row positions.
        const int last = sheet.m_cells.empty() ? 0 : sheet.m_cells.rbegin()->first.first;
        QList<QStringList> rows;
        for (int row = 1; row <= last; ++row) {
            QStringList cells;
            for (int column = 1; column <= columns; ++column) {
                const CZyrCell* cell = sheet.Find(row, column);
                cells << (cell ? ZyrFormulaBarText(*cell) : QString());
            }
            rows << cells;
        }
        return rows;
    }
    // The row with the most cells equal to the expected ones.
    static QStringList NearestRow(const QList<QStringList>& rows, const QStringList& expected)
    {
        QStringList nearest;
        // Starting below zero lets the first row be taken even when no cell agrees, so a failure
        // still shows a real row. With 3 and then 3 equal cells the earlier row stays; a full
        // match beats every partial one. No rows give an empty list.
        qsizetype best = -1;
        for (const QStringList& row : rows) {
            qsizetype same = 0;
            for (qsizetype i = 0; i < expected.size(); ++i)
                same += row.value(i) == expected[i] ? 1 : 0;
            if (same > best) {
                best = same;
                nearest = row;
            }
        }
        return nearest;
    }

    QMap<int, SExcelSheetTableRow> m_tables;
    std::unique_ptr<CSourceNodeDatabase> m_source;
};

TEST_P(ExcelRoundTripTest, EverySheetImportsItsTypedRowAndExportsItAgain)
{
    // Must outlive the list of exported sheets and stay unchanged, because that list holds
    // pointers into it.
    const QList<SRoundTripRun> runs = ReadRoundTripRuns();
    QList<int> typed;
    QList<const SRoundTripSheet*> exported;
    for (const SRoundTripRun& run : runs) {
        for (const SRoundTripSheet& sheet : run.sheets) {
            typed << sheet.number;
            if (sheet.exports && run.node == kEmptyNode)
                exported << &sheet;
        }
    }
    // The map's keys come in ascending order without repeats. Sorting without removing repeats
    // makes a table typed twice fail as surely as one left out.
    std::sort(typed.begin(), typed.end());
    EXPECT_EQ(typed, m_tables.keys()) << "one row of every table, each once";

    for (const SRoundTripRun& run : runs) {
        SCOPED_TRACE(run.name.toStdString());
        ImportRun(run);
    }

    SetOwnNode(kEmptyNode);
    QList<int> numbers;
    for (const SRoundTripSheet* sheet : exported)
        numbers << sheet->number;
    const QString shown = ExportShown(numbers, kEmptyNode).join(u'\n');
    EXPECT_FALSE(shown.contains(u"nebylo ve výsledku dotazu"_s)) << shown.toStdString();
    CZyrWorkbook book;
    ASSERT_TRUE(CZyrWorkbookXlsx::Read(m_opened.value(0), book)) << shown.toStdString();
    for (const SRoundTripSheet* sheet : exported)
        ExpectExported(book, *sheet);
}

ZYR_INSTANTIATE_DATABASE_TESTS(ExcelRoundTripTest);

} // namespace ZYR_UNITY_ID
} // namespace
