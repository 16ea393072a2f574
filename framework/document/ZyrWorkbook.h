#pragma once

#include <QHash>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Horizontal and vertical alignments as the spreadsheet's object model numbers them.
inline constexpr int kZyrAlignLeft = -4131;
inline constexpr int kZyrAlignRight = -4152;
inline constexpr int kZyrAlignCenter = -4108;
inline constexpr int kZyrAlignTop = -4160;
inline constexpr int kZyrAlignBottom = -4107;

// The format of a cell, a column or a row; an unset property keeps what lies below it.
struct CZyrCellFormat
{
    std::optional<QString> numberFormat = std::nullopt;
    std::optional<bool> bold = std::nullopt;
    std::optional<bool> wrap = std::nullopt;
    std::optional<int> horizontal = std::nullopt;
    std::optional<int> vertical = std::nullopt;
    // Solid background as 0xRRGGBB.
    std::optional<unsigned> fill = std::nullopt;

    // The properties set in over replace these.
    void Apply(const CZyrCellFormat& over);
    bool operator==(const CZyrCellFormat&) const = default;
};

enum class EZyrCellKind
{
    Empty,
    Number,
    Text,
    Formula,
    // A truth value: number 1 or 0.
    Boolean,
};

struct CZyrCell
{
    EZyrCellKind kind = EZyrCellKind::Empty;
    // A text cell's text, or a formula without its leading "=".
    QString text;
    // A number, or a formula's cached result when it has one.
    double number = 0.0;
    bool bHasResult = false;
    // A formula's cached result when it is a text, as a file keeps it.
    QString resultText;
    // The formula's cached result is resultText, which may be empty.
    bool bTextResult = false;
    // The value, or a formula's cached result, is an error value ("#REF!", "#N/A"), kept as text.
    bool bError = false;
    CZyrCellFormat format;
};

// A block of cells, rows and columns from 1; whole rows or columns reach to the sheet's edge.
struct CZyrCellRange
{
    int firstRow = 1;
    int firstColumn = 1;
    int lastRow = 1;
    int lastColumn = 1;
    bool bWholeRows = false;
    bool bWholeColumns = false;
};

// "A1", "A1:B2", "1:1" or "A:A"; none for anything else.
std::optional<CZyrCellRange> ZyrParseRange(const QString& address);
// The column's letters: 1 A, 26 Z, 27 AA, 703 AAA (bijective base 26).
QString ZyrColumnName(int column);
// What a bare entry means as a number: digits with one "." or "," and blanks between groups.
std::optional<double> ZyrParseDecimal(const QString& text);
// The number as a cell of the number format (the file's code) shows it in the user's notation.
QString ZyrFormatCellNumber(double number, const QString& format);
// Whether the number format (the file's code) shows a date or a time.
bool ZyrIsDateFormat(const QString& format);
// The built-in number formats a file may name by number without defining them, as codes.
const QHash<int, QString>& ZyrBuiltInNumberFormats();
// The cell as the formula bar of the spreadsheet program in Czech shows it: a text as stored, a
// number with a decimal comma and no grouping, a date-formatted number as "d.m.yyyy" (with
// " h:mm:ss" when it has a time of day), a formula as "=" and its text, a truth value as
// "PRAVDA" or "NEPRAVDA".
QString ZyrFormulaBarText(const CZyrCell& cell);
// The cell as it is shown, by its number format in the user's notation.
QString ZyrDisplayedText(const CZyrCell& cell);
// The cell as a constant of the value it shows, with its format: a formula gives its cached result,
// and the program's own date and time formulas their worked-out value when the file keeps none;
// none for an error value and for any other formula without a result.
std::optional<CZyrCell> ZyrValueCell(const CZyrCell& cell);
// The cached result of the date and time formulas the program writes (DATEVALUE and TIMEVALUE of
// a quoted "d.m.yyyy h:mm:ss" and their sum); none for any other formula.
std::optional<double> ZyrEvaluateFormula(const QString& formula);

// One worksheet: its cells, column widths and the formats of whole columns and rows, which
// every cell created in them later takes as well.
class CZyrWorksheet
{
public:
    explicit CZyrWorksheet(QString name) : m_strName(std::move(name)) {}

    // A chart sheet (or another sheet that is no worksheet), which holds no cells; it keeps its
    // place and name among the sheets.
    bool IsChart() const { return m_bChart; }

    // What the user types into the cell: "" empties it, a leading "'" makes the rest a text, a
    // leading "=" a formula, a decimal number a number, anything else a text.
    void Enter(int row, int column, const QString& entry);
    const CZyrCell* Find(int row, int column) const;
    // The last row that holds a cell; 0 for a sheet without cells.
    int LastRow() const { return m_cells.empty() ? 0 : m_cells.rbegin()->first.first; }
    // The cell, created with its column's and row's formats when missing.
    CZyrCell& CellAt(int row, int column);
    void ApplyFormat(const CZyrCellRange& range, const CZyrCellFormat& format);
    void SetColumnWidth(const CZyrCellRange& range, double width);

    QString m_strName;
    // By (row, column).
    std::map<std::pair<int, int>, CZyrCell> m_cells;
    // In characters of the standard font.
    std::map<int, double> m_columnWidths;
    std::map<int, CZyrCellFormat> m_columnFormats;
    std::map<int, CZyrCellFormat> m_rowFormats;
    // Where a paste goes.
    CZyrCellRange m_selection;
    bool m_bChart = false;
};

// A workbook: its sheets in tab order, the active one, and the file it belongs to.
class CZyrWorkbook
{
public:
    std::vector<std::unique_ptr<CZyrWorksheet>> m_sheets;
    int m_nActiveSheet = 0;
    QString m_strPath;
    bool m_bSaved = false;
    bool m_bModified = false;
};
