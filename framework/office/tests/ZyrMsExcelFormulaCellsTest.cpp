/*
 * Imports a sheet of regions whose cells hold formulas, errors or texts like formulas, and checks
 * what reaches the database. Each case is a Row that changes one line of an exported sheet and
 * states the record expected afterwards and the reason for a refusal, if any. Fill puts the cases
 * into the sheet, RunOn imports the saved file, and Check compares the stored records and the
 * questions asked. The first test sets the cached results by hand; the second lets the office
 * suite work them out, in both of its file formats.
 */
#include "ExchangeTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

using ZyrMsExcelFormulaCellsTest = ExchangeTest;

// The question the import asks about a refused row. The reason is joined on after arg() has run,
// so a percent sign in it is not taken for a placeholder.
QString Refused(int row, const QString& text)
{
    return QStringLiteral("Při zpracování řádku '%1' listu 'Kraje' se vyskytla chyba: \n\n").arg(row) + text +
           QStringLiteral("\n\nPokračovat v importu záznamů ?");
}

// The text has no leading "=", and no result is set: as it stands, this is a formula whose value
// was not kept.
CZyrCell Formula(const char* text)
{
    CZyrCell cell;
    cell.kind = EZyrCellKind::Formula;
    cell.text = QString::fromUtf8(text);
    return cell;
}

// Takes the cell by value and returns the changed copy, so it can be wrapped round Formula.
CZyrCell WithNumber(CZyrCell cell, double number)
{
    cell.number = number;
    cell.bHasResult = true;
    return cell;
}

// A result is either a text or an error, so the two flags are set as opposites; bHasResult is left
// to number results.
CZyrCell WithText(CZyrCell cell, const char* text, bool error = false)
{
    cell.resultText = QString::fromUtf8(text);
    cell.bTextResult = !error;
    cell.bError = error;
    return cell;
}

// An error standing in a cell by itself, without a formula behind it.
CZyrCell ErrorValue(const char* text)
{
    CZyrCell cell;
    cell.kind = EZyrCellKind::Text;
    cell.text = QString::fromUtf8(text);
    cell.bError = true;
    return cell;
}

// The rows of the exported regions, a row per case: what its cells hold, what the import stores
// of it and how it refuses it.
struct Row
{
    const char* name;
    std::function<void(CZyrWorksheet&, int)> fill;
    // An empty string means that no record is looked for; it must not be null, because Check reads
    // its first character.
    const char* stored;
    QString refusal;
};

void Fill(CZyrWorksheet& sheet, const std::vector<Row>& rows)
{
    // The captions take row 1, so case 0 goes to row 2 and case 2 to row 4, the row named by "B4"
    // in its refusal.
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].fill(sheet, int(i) + 2);
}

void Check(const QStringList& stored, const std::vector<Row>& rows, const QStringList& questions)
{
    QStringList expectedRefusals;
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        if (!rows[i].refusal.isEmpty())
            expectedRefusals << Refused(int(i) + 2, rows[i].refusal);
        if (*rows[i].stored) {
            EXPECT_TRUE(stored.contains(QString::fromUtf8(rows[i].stored))) << stored.join(u'\n').toStdString();
        }
    }
    // Compares the whole list, in row order, so a question about an accepted row fails the test
    // just as a missing one does.
    EXPECT_EQ(questions, expectedRefusals);
}

TEST_P(ZyrMsExcelFormulaCellsTest, AFormulaGivesItsCachedValueAndACellWithoutAValueRefusesItsRow)
{
    QTemporaryDir folder;
    // The first three cases change the exported regions in rows 2 to 4 and the others add rows 5
    // to 7. Stored records hold the area in hundredths: 496,21 becomes 49621. A refused row of an
    // existing region leaves its old record, so CZ099 keeps its name.
    const std::vector<Row> rows = {
        {.name = "a text result",
         .fill = [](CZyrWorksheet& s,
                    int r) { s.CellAt(r, 2) = WithText(Formula("CONCATENATE(\"Org \";\"Vzorec\")"), "Org Vzorec"); },
         .stored = "CZ010|Org Vzorec|1300000|49621|A",
         .refusal = QString()},
        {.name = "a number result",
         .fill = [](CZyrWorksheet& s, int r) { s.CellAt(r, 3) = WithNumber(Formula("1400000+5"), 1400005); },
         .stored = "CZ020|Středočeský|1400005|1092850|A",
         .refusal = QString()},
        {.name = "an error cell",
         .fill = [](CZyrWorksheet& s, int r) { s.CellAt(r, 2) = ErrorValue("#REF!"); },
         .stored = "CZ099|Zrušený|0|<NULL>|N",
         .refusal = QStringLiteral("Buňka 'B4' ve sloupci 'Název kraje' obsahuje chybovou hodnotu '#REF!' !")},
        {.name = "a formula without a kept result",
         .fill =
             [](CZyrWorksheet& s, int r) {
                 TypeRow(s, r, {"CZ080", "Moravskoslezský"});
                 s.CellAt(r, 3) = Formula("12345000+678");
             },
         .stored = "",
         .refusal = QStringLiteral(
             "Buňka 'C5' ve sloupci 'Počet obyvatel' obsahuje vzorec, jehož hodnota není v souboru uložena !")},
        {.name = "a formula with an error result",
         .fill =
             [](CZyrWorksheet& s, int r) {
                 TypeRow(s, r, {"CZ081"});
                 s.CellAt(r, 2) = WithText(Formula("1/0"), "#DIV/0!", true);
             },
         .stored = "",
         .refusal = QStringLiteral("Buňka 'B6' ve sloupci 'Název kraje' obsahuje chybovou hodnotu '#DIV/0!' !")},
        {.name = "a text that looks like a formula",
         .fill =
             [](CZyrWorksheet& s, int r) {
                 // The apostrophe makes this a text, so the formula-like name must be stored with
                 // its "=" and not be worked out.
                 TypeRow(s, r, {"CZ082", "'=UPPER(\"x\")", "5"});
             },
         .stored = "CZ082|=UPPER(\"x\")|5|<NULL>|A",
         .refusal = QString()},
    };
    CZyrWorkbook book = Exported({kTableKraje});
    Fill(Sheet(book, QStringLiteral("Kraje")), rows);
    EXPECT_EQ(RunOn(Saved(book, folder.path(), QStringLiteral("vzorce.xlsx"))), QString());
    Check(Kraje(), rows, Questions());
    // The two refused new regions have no expected record in their cases, so Check says nothing
    // about them; this count shows that neither was inserted.
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM ZkKraj WHERE KodZkKraj IN ('CZ080', 'CZ081')")),
              QStringList({"0"}));
    // CZ010, CZ020 and CZ082 are taken and rows 4 to 6 refused. The last row being stored shows
    // that the import went on after the refusals.
    EXPECT_TRUE(m_strProtocol.contains(QStringLiteral("List: 'Kraje' počet řádků: 3 z 6")))
        << m_strProtocol.toStdString();

    // The stored text goes out as a text again, never as a formula.
    m_opened.clear();
    const CZyrWorkbook again = Exported({kTableKraje});
    const CZyrWorksheet* exported = SheetOf(again, QStringLiteral("Kraje"));
    ASSERT_NE(exported, nullptr);
    bool found = false;
    for (const auto& [position, cell] : exported->m_cells) {
        if (cell.text.startsWith(QLatin1Char('='))) {
            found = true;
            EXPECT_EQ(cell.kind, EZyrCellKind::Text) << position.first << "/" << position.second;
        }
        EXPECT_NE(cell.kind, EZyrCellKind::Formula) << position.first << "/" << position.second;
    }
    // Without this, the loop would pass as well if the text beginning with "=" had not been
    // exported at all.
    EXPECT_TRUE(found);
}

// Saved by the office suite as a package and as a binary workbook.
TEST_P(ZyrMsExcelFormulaCellsTest, FormulasWorkedOutByTheOfficeSuiteImportAsTheirValues)
{
    SKIP_WITHOUT_OFFICE_SUITE();
    QTemporaryDir folder;
    // Enter takes the formulas with their "=" as a user would type them; their results come from
    // the conversion below.
    const std::vector<Row> rows = {
        {.name = "a text result",
         .fill = [](CZyrWorksheet& s, int r) { s.Enter(r, 2, QStringLiteral("=UPPER(\"praha\")")); },
         .stored = "CZ010|PRAHA|1300000|49621|A",
         .refusal = QString()},
        {.name = "a number result",
         .fill = [](CZyrWorksheet& s, int r) { s.Enter(r, 3, QStringLiteral("=1400000+5")); },
         .stored = "CZ020|Středočeský|1400005|1092850|A",
         .refusal = QString()},
        {.name = "an error result",
         .fill = [](CZyrWorksheet& s, int r) { s.Enter(r, 2, QStringLiteral("=NA()")); },
         .stored = "CZ099|Zrušený|0|<NULL>|N",
         .refusal = QStringLiteral("Buňka 'B4' ve sloupci 'Název kraje' obsahuje chybovou hodnotu '#N/A' !")},
    };
    CZyrWorkbook book = Exported({kTableKraje});
    Fill(Sheet(book, QStringLiteral("Kraje")), rows);
    const QByteArray saved = ReadAll(Saved(book, folder.path(), QStringLiteral("vzorce.xlsx")));
    for (const QString& format : {QStringLiteral("xlsx"), QStringLiteral("xls")}) {
        SCOPED_TRACE(format.toStdString());
        // Each format must start from the original records and no old questions. Otherwise the
        // name PRAHA stored by the xlsx pass would satisfy the xls pass even if that one imported
        // nothing.
        ResetRows();
        Messages().m_boxes.clear();
        QString error;
        const std::optional<QByteArray> converted =
            CZyrOfficeConverter::Convert(saved, QStringLiteral("xlsx"), format, error);
        ASSERT_TRUE(converted) << error.toStdString();
        const QString file = folder.filePath(QStringLiteral("prepocteno.") + format);
        WriteAll(file, *converted);
        EXPECT_EQ(RunOn(file), QString());
        Check(Kraje(), rows, Questions());
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrMsExcelFormulaCellsTest);

} // namespace ZYR_UNITY_ID
} // namespace
