/*
 * Reads cell addresses and typed entries, formats numbers for display and keeps a sheet's cells in
 * a sparse map. Enter classifies an entry as text, number or formula, using ZyrParseDecimal and
 * ZyrEvaluateFormula. Dates and times are numbers of days counted from 30.12.1899, a base shared
 * by the formula evaluation and ZyrFormatCellNumber. Formats of whole rows and columns are kept
 * beside the cells, and CellAt copies them into a cell when it creates it.
 */
#include "framework/office/ZyrWorkbook.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTime>

namespace {

// The highest row and column of a sheet, where whole rows and columns end.
constexpr int kMaxRow = 1048576;
constexpr int kMaxColumn = 16384;

// The number of the column letters, 0 when they are none.
int ColumnOfLetters(const QString& letters)
{
    // Three letters reach past the last column, XFD, and keep the sum below far from overflow.
    if (letters.isEmpty() || letters.size() > 3)
        return 0;
    int column = 0;
    for (const QChar c : letters) {
        const QChar upper = c.toUpper();
        if (upper < u'A' || upper > u'Z')
            return 0;
        // Letters count from 1, so there is no zero digit: "AB" gives 1 * 26 + 2 = 28.
        column = column * 26 + (upper.unicode() - u'A' + 1);
    }
    return column <= kMaxColumn ? column : 0;
}

// One end of a range: letters, digits or both; a part that is missing is 0.
bool ParseReference(const QString& text, int& row, int& column)
{
    static const QRegularExpression reference(QStringLiteral("^\\$?([A-Za-z]*)\\$?([0-9]*)$"));
    const QRegularExpressionMatch match = reference.match(text);
    if (!match.hasMatch() || text.isEmpty())
        return false;
    const QString letters = match.captured(1);
    const QString digits = match.captured(2);
    column = letters.isEmpty() ? 0 : ColumnOfLetters(letters);
    // toInt gives 0 for digits too large for an int, so the check of the limits refuses them as
    // well.
    row = digits.isEmpty() ? 0 : digits.toInt();
    if ((!letters.isEmpty() && column == 0) || (!digits.isEmpty() && (row < 1 || row > kMaxRow)))
        return false;
    return column > 0 || row > 0;
}

// The serial day of a "d.m.yyyy" date (day 0 is 30.12.1899), none when it is no date.
std::optional<double> DateSerial(const QString& text)
{
    // The first word with a dot decides, so a time beside the date does no harm: "1.1.1900 6:00"
    // gives 2.
    for (const QString& token : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!token.contains(QLatin1Char('.')))
            continue;
        const QDate date = QDate::fromString(token, QStringLiteral("d.M.yyyy"));
        if (!date.isValid())
            return std::nullopt;
        return double(QDate(1899, 12, 30).daysTo(date));
    }
    return std::nullopt;
}

// The fraction of a day of an "h:mm[:ss]" time, none when it is no time.
std::optional<double> TimeFraction(const QString& text)
{
    for (const QString& token : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!token.contains(QLatin1Char(':')))
            continue;
        // Seconds are tried first and may be missing; "6:00" passes on the second try and gives
        // 0.25.
        QTime time = QTime::fromString(token, QStringLiteral("H:mm:ss"));
        if (!time.isValid())
            time = QTime::fromString(token, QStringLiteral("H:mm"));
        if (!time.isValid())
            return std::nullopt;
        return time.msecsSinceStartOfDay() / 86400000.0;
    }
    return std::nullopt;
}

} // namespace

// Lays the set properties of the other format over this one; unset ones leave the present value,
// so of several calls the last to set a property wins.
void CZyrCellFormat::Apply(const CZyrCellFormat& over)
{
    if (over.numberFormat)
        numberFormat = over.numberFormat;
    if (over.bold)
        bold = over.bold;
    if (over.wrap)
        wrap = over.wrap;
    if (over.horizontal)
        horizontal = over.horizontal;
    if (over.vertical)
        vertical = over.vertical;
    if (over.fill)
        fill = over.fill;
}

// Reads "B3" as one cell, "2:4" as whole rows and "A:C" as whole columns. A lone "5" or "B" and a
// mixture such as "A1:B" give nothing.
std::optional<CZyrCellRange> ZyrParseRange(const QString& address)
{
    const QStringList ends = address.trimmed().split(QLatin1Char(':'));
    if (ends.size() > 2)
        return std::nullopt;
    int firstRow = 0;
    int firstColumn = 0;
    if (!ParseReference(ends[0], firstRow, firstColumn))
        return std::nullopt;
    int lastRow = firstRow;
    int lastColumn = firstColumn;
    if (ends.size() == 2 && !ParseReference(ends[1], lastRow, lastColumn))
        return std::nullopt;
    CZyrCellRange range;
    if (firstRow > 0 && firstColumn > 0 && lastRow > 0 && lastColumn > 0) {
        range = {.firstRow = firstRow, .firstColumn = firstColumn, .lastRow = lastRow, .lastColumn = lastColumn};
    } else if (ends.size() == 2 && firstColumn == 0 && lastColumn == 0) {
        range = {
            .firstRow = firstRow, .firstColumn = 1, .lastRow = lastRow, .lastColumn = kMaxColumn, .bWholeRows = true};
    } else if (ends.size() == 2 && firstRow == 0 && lastRow == 0) {
        range = {.firstRow = 1,
                 .firstColumn = firstColumn,
                 .lastRow = kMaxRow,
                 .lastColumn = lastColumn,
                 .bWholeColumns = true};
    } else {
        return std::nullopt;
    }
    // Rows and columns are put in order separately, so "C2:A4" becomes A2:C4; loops over a range
    // rely on first not exceeding last.
    if (range.firstRow > range.lastRow)
        std::swap(range.firstRow, range.lastRow);
    if (range.firstColumn > range.lastColumn)
        std::swap(range.firstColumn, range.lastColumn);
    return range;
}

QString ZyrColumnName(int column)
{
    QString letters;
    while (column > 0) {
        // Taking 1 off first undoes the count from 1: 28 gives B, then 27 / 26 = 1 gives A, so
        // "AB".
        letters.prepend(QChar(u'A' + (column - 1) % 26));
        column = (column - 1) / 26;
    }
    return letters;
}

std::optional<double> ZyrParseDecimal(const QString& text)
{
    // Spaces may group thousands, but a comma or dot is the decimal mark: "1 234,5" is 1234.5 and
    // "1,234" is 1.234. A wrong group such as "1 23" makes the text no number.
    static const QRegularExpression decimal(
        QStringLiteral("^[+-]?(\\d{1,3}([ \\x{00A0}\\x{202F}]\\d{3})+|\\d+)([.,]\\d*)?$|^[+-]?[.,]\\d+$"));
    const QString trimmed = text.trimmed();
    if (!decimal.match(trimmed).hasMatch())
        return std::nullopt;
    QString plain;
    for (const QChar c : trimmed) {
        if (c == u',' || c == u'.')
            plain += QLatin1Char('.');
        else if (c.isDigit() || c == u'-' || c == u'+')
            plain += c;
    }
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QString ZyrFormatCellNumber(double number, const QString& format)
{
    // The date and time formats the program writes, in the notation of date and time texts.
    static const std::pair<const char*, const char*> kDateFormats[] = {
        {"dd.mm.yyyy h:mm:ss", "dd.MM.yyyy H:mm:ss"},
        {"dd.mm.yyyy", "dd.MM.yyyy"},
        {"h:mm:ss", "H:mm:ss"},
    };
    for (const auto& [code, pattern] : kDateFormats) {
        if (format == QLatin1String(code)) {
            // Rounding to whole milliseconds absorbs the error of day fractions a double can't
            // hold exactly, such as 1/3.
            const qint64 msecs = qRound64(number * 86400000.0);
            const QDateTime at(QDate(1899, 12, 30), QTime(0, 0));
            return at.addMSecs(msecs).toString(QString::fromLatin1(pattern));
        }
    }
    const QLocale locale = QLocale::system();
    if (format == QLatin1String("#,##0.00"))
        return locale.toString(number, 'f', 2);
    if (format == QLatin1String("0.00")) {
        QLocale plain = locale;
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        return plain.toString(number, 'f', 2);
    }
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(number, 'g', 10);
}

// Evaluates a sum of DATEVALUE and TIMEVALUE terms: DATEVALUE("1.1.1900")+TIMEVALUE("6:00") gives
// 2 + 0.25 = 2.25. One term of another kind, or with an unreadable text, leaves the whole formula
// without a result.
std::optional<double> ZyrEvaluateFormula(const QString& formula)
{
    static const QRegularExpression term(QStringLiteral("^\\s*(DATEVALUE|TIMEVALUE)\\(\"([^\"]*)\"\\)\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString body = formula;
    if (body.startsWith(QLatin1Char('=')))
        body.remove(0, 1);
    double sum = 0.0;
    // The quoted texts hold no "+", so the sum splits at every one.
    for (const QString& part : body.split(QLatin1Char('+'))) {
        const QRegularExpressionMatch match = term.match(part);
        if (!match.hasMatch())
            return std::nullopt;
        const bool date = match.captured(1).compare(QStringLiteral("DATEVALUE"), Qt::CaseInsensitive) == 0;
        const std::optional<double> value = date ? DateSerial(match.captured(2)) : TimeFraction(match.captured(2));
        if (!value)
            return std::nullopt;
        sum += *value;
    }
    return sum;
}

void CZyrWorksheet::Enter(int row, int column, const QString& entry)
{
    // The cell keeps its format; value and result are reset first, so nothing of an earlier entry
    // remains in the branches below.
    CZyrCell& cell = CellAt(row, column);
    cell.text.clear();
    cell.number = 0.0;
    cell.bHasResult = false;
    if (entry.isEmpty()) {
        // The emptied cell stays in the map because its format still counts.
        cell.kind = EZyrCellKind::Empty;
    } else if (entry.startsWith(QLatin1Char('\''))) {
        cell.kind = EZyrCellKind::Text;
        // The apostrophe forces text and is not stored: "'007" stays "007" instead of becoming 7.
        cell.text = entry.mid(1);
    } else if (entry.startsWith(QLatin1Char('='))) {
        cell.kind = EZyrCellKind::Formula;
        cell.text = entry.mid(1);
        // A formula that can't be evaluated keeps its text; bHasResult tells a result of 0 from
        // none.
        if (const std::optional<double> result = ZyrEvaluateFormula(entry)) {
            cell.number = *result;
            cell.bHasResult = true;
        }
    } else if (const std::optional<double> number = ZyrParseDecimal(entry)) {
        cell.kind = EZyrCellKind::Number;
        cell.number = *number;
    } else {
        cell.kind = EZyrCellKind::Text;
        cell.text = entry;
    }
}

const CZyrCell* CZyrWorksheet::Find(int row, int column) const
{
    const auto found = m_cells.find({row, column});
    return found == m_cells.end() ? nullptr : &found->second;
}

CZyrCell& CZyrWorksheet::CellAt(int row, int column)
{
    const auto [found, inserted] = m_cells.try_emplace({row, column});
    if (inserted) {
        // The row's format goes on last, so it wins where both set a property. Cells that exist
        // already got theirs from ApplyFormat.
        if (const auto format = m_columnFormats.find(column); format != m_columnFormats.end())
            found->second.format.Apply(format->second);
        if (const auto format = m_rowFormats.find(row); format != m_rowFormats.end())
            found->second.format.Apply(format->second);
    }
    return found->second;
}

void CZyrWorksheet::ApplyFormat(const CZyrCellRange& range, const CZyrCellFormat& format)
{
    if (range.bWholeRows || range.bWholeColumns) {
        // Storing one format per row or column avoids creating a cell at each position, over a
        // million in a whole column.
        for (int line = range.bWholeRows ? range.firstRow : range.firstColumn;
             line <= (range.bWholeRows ? range.lastRow : range.lastColumn); ++line)
            (range.bWholeRows ? m_rowFormats : m_columnFormats)[line].Apply(format);
        // Cells already in the map must be changed directly, as CellAt takes row and column
        // formats only at creation.
        for (auto& [position, cell] : m_cells) {
            const int line = range.bWholeRows ? position.first : position.second;
            if (line >= (range.bWholeRows ? range.firstRow : range.firstColumn) &&
                line <= (range.bWholeRows ? range.lastRow : range.lastColumn))
                cell.format.Apply(format);
        }
        return;
    }
    for (int row = range.firstRow; row <= range.lastRow; ++row) {
        for (int column = range.firstColumn; column <= range.lastColumn; ++column)
            CellAt(row, column).format.Apply(format);
    }
}

void CZyrWorksheet::SetColumnWidth(const CZyrCellRange& range, double width)
{
    // A range of whole rows spans columns 1 to 16384, so it sets the width of them all.
    for (int column = range.firstColumn; column <= range.lastColumn; ++column)
        m_columnWidths[column] = width;
}
