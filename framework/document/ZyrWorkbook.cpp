/*
 * Holds the value side of a spreadsheet: addresses, number formats, the text a cell shows and the
 * cells of one sheet. An entry typed by the user goes through CZyrWorksheet::Enter, which decides
 * its kind with ZyrParseDecimal and ZyrEvaluateFormula and stores it in the cell that CellAt finds
 * or creates. For display, ZyrDisplayedText picks the section of the number format that fits the
 * value and hands it to the date or the plain number formatter; ZyrFormulaBarText gives an
 * editable text instead. Dates are numbers throughout, counted in days, and only the format tells
 * them apart. Row and column formats are kept apart from the cells and merged into a cell when it
 * is created.
 */
#include "framework/document/ZyrWorkbook.h"

#include "framework/platform/values/UserLocale.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTime>
#include <algorithm>
#include <variant>
#include <vector>

namespace {

// The highest row and column of a sheet, where whole rows and columns end.
constexpr int kMaxRow = 1048576;
constexpr int kMaxColumn = 16384;

// The number of the column letters, 0 when they are none.
int ColumnOfLetters(QStringView letters)
{
    // Three letters are enough for the last column, XFD, and the limit keeps the sum small.
    if (letters.isEmpty() || letters.size() > 3)
        return 0;
    int column = 0;
    for (const QChar c : letters) {
        const QChar upper = c.toUpper();
        if (upper < u'A' || upper > u'Z')
            return 0;
        // Base 26 with digits from 1 to 26 and no zero: "AB" is 1 * 26 + 2 = 28, "XFD" is 16384,
        // and "XFE" is already refused.
        column = column * 26 + (upper.unicode() - u'A' + 1);
    }
    return column <= kMaxColumn ? column : 0;
}

// One end of a range: letters, digits or both; a part that is missing is 0.
bool ParseReference(QStringView text, int& row, int& column)
{
    // [$]letters[$]digits, either part may be missing: read directly, as every cell of a sheet
    // names its address.
    const auto isLetter = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    qsizetype at = 0;
    const qsizetype size = text.size();
    if (at < size && text[at] == u'$')
        ++at;
    const qsizetype lettersFrom = at;
    while (at < size && isLetter(text[at]))
        ++at;
    const QStringView letters = text.sliced(lettersFrom, at - lettersFrom);
    if (at < size && text[at] == u'$')
        ++at;
    const qsizetype digitsFrom = at;
    while (at < size && isDigit(text[at]))
        ++at;
    // Anything left over after the digits, as in "B7x", makes the whole text invalid.
    if (at != size || text.isEmpty())
        return false;
    const QStringView digits = text.sliced(digitsFrom);
    column = letters.isEmpty() ? 0 : ColumnOfLetters(letters);
    // Digits too large for an int come back from toInt as 0, which the range test below refuses.
    row = digits.isEmpty() ? 0 : digits.toInt();
    if ((!letters.isEmpty() && column == 0) || (!digits.isEmpty() && (row < 1 || row > kMaxRow)))
        return false;
    // "$B$7" gives row 7 and column 2, "B" row 0 and column 2, "7" row 7 and column 0. A lone "$"
    // names neither and fails.
    return column > 0 || row > 0;
}

// The serial day of a "d.m.yyyy" date (day 0 is 30.12.1899), none when it is no date.
std::optional<double> DateSerial(const QString& text)
{
    for (const QString& token : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Words without a dot are passed over, so a time may stand beside the date. The first word
        // with a dot decides: when it is no date, later ones are not tried.
        if (!token.contains(QLatin1Char('.')))
            continue;
        const QDate date = QDate::fromString(token, QStringLiteral("d.M.yyyy"));
        if (!date.isValid())
            return std::nullopt;
        // "1.1.2000" gives 36526.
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
        QTime time = QTime::fromString(token, QStringLiteral("H:mm:ss"));
        if (!time.isValid())
            time = QTime::fromString(token, QStringLiteral("H:mm"));
        if (!time.isValid())
            return std::nullopt;
        // "6:00" gives 0.25 and "18:00" gives 0.75. Seconds are tried first, then the form without
        // them.
        return time.msecsSinceStartOfDay() / 86400000.0;
    }
    return std::nullopt;
}

// The date and time of a serial day (day 0 is 30.12.1899), to the second.
QDateTime DateTimeOfSerial(double serial)
{
    // Rounding takes up the binary error of the fraction: a third of a day is stored inexactly but
    // still gives 28800 seconds.
    const qint64 seconds = qRound64(serial * 86400.0);
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addSecs(seconds);
}

// One piece of a number format: a literal text to show as it stands, or one character of the
// format's own code.
struct CFormatPiece
{
    bool bLiteral = false;
    QString text;
};

// The section taken apart: quoted texts and escaped characters become literals, padding and
// fill characters and bracketed tags (colours, locales) drop out, and the elapsed-time tags
// "[h]", "[mm]", "[ss]" become their letters.
std::vector<CFormatPiece> FormatPieces(const QString& section)
{
    std::vector<CFormatPiece> pieces;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'"') {
            const qsizetype end = section.indexOf(QLatin1Char('"'), i + 1);
            // Without a closing quote the rest of the section is the literal, and the scan ends.
            pieces.push_back({.bLiteral = true, .text = section.mid(i + 1, end < 0 ? -1 : end - i - 1)});
            if (end < 0)
                break;
            i = end;
        } else if (c == u'\\' && i + 1 < section.size()) {
            pieces.push_back({.bLiteral = true, .text = QString(section[++i])});
        } else if (c == u'_' || c == u'*') {
            // The character after "_" or "*" belongs to it and is dropped as well.
            ++i;
        } else if (c == u'[') {
            const qsizetype end = section.indexOf(QLatin1Char(']'), i);
            if (end < 0)
                break;
            const QString tag = section.mid(i + 1, end - i - 1).toLower();
            // A tag counts as elapsed time only when it is one of h, m or s repeated: "[mm]" gives
            // two pieces "m", while "[Red]" gives none.
            if (!tag.isEmpty() && tag.count(tag[0]) == tag.size() && QStringLiteral("hms").contains(tag[0])) {
                for (const QChar letter : tag)
                    pieces.push_back({.text = QString(letter)});
            }
            i = end;
        } else {
            pieces.push_back({.text = QString(c)});
        }
    }
    return pieces;
}

// The format's own code characters, without its literals.
QString FormatLetters(const QString& section)
{
    // Literals are left out so that a unit in quotes, as in 0 "days", does not turn a number
    // format into a date format by its letters.
    QString letters;
    for (const CFormatPiece& piece : FormatPieces(section)) {
        if (!piece.bLiteral)
            letters += piece.text;
    }
    return letters;
}

bool HasDateTokens(const QString& section)
{
    const QString letters = FormatLetters(section).toLower();
    if (letters.contains(QStringLiteral("general")))
        return false;
    return std::any_of(letters.begin(), letters.end(),
                       [](QChar c) { return c == u'd' || c == u'm' || c == u'y' || c == u'h' || c == u's'; });
}

// A date part: days, months (an "m" not next to hours or seconds) or years.
bool HasDayTokens(const QString& section)
{
    const QString letters = FormatLetters(section).toLower();
    if (letters.contains(u'd') || letters.contains(u'y'))
        return true;
    // In "mm:ss" or "h:mm" the "m" is minutes, so it counts as a month only in a section with
    // neither hours nor seconds.
    return letters.contains(u'm') && !letters.contains(u'h') && !letters.contains(u's');
}

// The section of a format that shows the number: the second for a negative number and the
// third for zero, when the format has them.
QString FormatSection(const QString& format, double number)
{
    QStringList sections;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'"')
            quoted = !quoted;
        // The backslash is kept with its character, since FormatPieces needs the pair later.
        // Taking both at once also keeps an escaped ";" from ending the section.
        if (c == u'\\' && i + 1 < format.size()) {
            current += c;
            current += format[++i];
            continue;
        }
        if (c == u';' && !quoted) {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    // With "0;(0)" the value -5 takes "(0)". With a single section every number takes the first
    // one.
    if (number < 0 && sections.size() > 1)
        return sections[1];
    if (number == 0.0 && sections.size() > 2)
        return sections[2];
    return sections[0];
}

bool IsPercentFormat(const QString& format)
{
    // 1.0 stands for any positive number and so selects the first section, whatever the cell
    // holds.
    return FormatLetters(FormatSection(format, 1.0)).contains(u'%');
}

QString DecimalComma(double number)
{
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 shows as 0,3. Very large or small
    // values get an exponent with a capital E.
    QString text = QString::number(number, 'g', 15).toUpper();
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

// A run of one format letter, e.g. "yyyy" or "mm".
struct CFormatRun
{
    QChar letter;
    int count = 0;
};

// Works in two passes: the first gathers the section into runs of one letter and finished texts,
// the second writes them out. The runs have to be complete first, because the meaning of an "m"
// depends on the runs on both sides of it.
QString FormatDate(double serial, const QString& section, const QLocale& locale)
{
    const QDateTime at = DateTimeOfSerial(serial);
    const QString letters = FormatLetters(section);
    const bool twelveHours = letters.contains(QStringLiteral("AM/PM"), Qt::CaseInsensitive);
    // The runs of one letter (lower case) and the literals, in order.
    std::vector<std::variant<CFormatRun, QString>> pieces;
    const std::vector<CFormatPiece> parts = FormatPieces(section);
    for (size_t i = 0; i < parts.size(); ++i) {
        const CFormatPiece& part = parts[i];
        const QChar lower = part.text.isEmpty() ? QChar() : part.text[0].toLower();
        // Gives an empty text for literals and past the end, so a quoted text ends a run and
        // cannot become part of "AM/PM".
        const auto codeAt = [&parts](size_t k) {
            return k < parts.size() && !parts[k].bLiteral ? parts[k].text : QString();
        };
        if (part.bLiteral) {
            pieces.emplace_back(part.text);
        } else if (lower == u'a' && (codeAt(i) + codeAt(i + 1) + codeAt(i + 2) + codeAt(i + 3) + codeAt(i + 4))
                                            .compare(QStringLiteral("AM/PM"), Qt::CaseInsensitive) == 0) {
            pieces.emplace_back(at.time().hour() < 12 ? locale.amText() : locale.pmText());
            // The marker takes five pieces; the loop's own step passes the fifth.
            i += 4;
        } else if (QStringLiteral("dmyhs").contains(lower)) {
            int count = 1;
            // Ends at the end of the section too, as the empty text from codeAt equals no letter.
            while (codeAt(i + count).compare(QString(lower), Qt::CaseInsensitive) == 0)
                ++count;
            pieces.emplace_back(CFormatRun{.letter = lower, .count = count});
            i += count - 1;
        } else if (lower == u'.' && codeAt(i + 1) == u"0" && !pieces.empty() &&
                   std::holds_alternative<CFormatRun>(pieces.back()) &&
                   std::get<CFormatRun>(pieces.back()).letter == u's') {
            // Fractions of seconds: the program keeps whole seconds.
            while (codeAt(i + 1) == u"0")
                ++i;
        } else {
            pieces.emplace_back(part.text);
        }
    }
    QString text;
    for (size_t k = 0; k < pieces.size(); ++k) {
        if (const QString* literal = std::get_if<QString>(&pieces[k])) {
            text += *literal;
            continue;
        }
        const CFormatRun run = std::get<CFormatRun>(pieces[k]);
        const auto twoDigits = [&run](int value) {
            // "h" shows 7 as "7" and "hh" as "07"; a value of two digits is the same in both.
            return run.count >= 2 ? QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')) : QString::number(value);
        };
        switch (run.letter.unicode()) {
        case u'y':
            // "yy" shows 2005 as "05"; three or more letters show the whole year.
            text += run.count <= 2 ? QStringLiteral("%1").arg(at.date().year() % 100, 2, 10, QLatin1Char('0'))
                                   : QString::number(at.date().year());
            break;
        case u'd':
            if (run.count >= 4)
                text += locale.dayName(at.date().dayOfWeek(), QLocale::LongFormat);
            else if (run.count == 3)
                text += locale.dayName(at.date().dayOfWeek(), QLocale::ShortFormat);
            else
                text += twoDigits(at.date().day());
            break;
        case u'h': {
            int hour = at.time().hour();
            if (twelveHours)
                hour = hour % 12 == 0 ? 12 : hour % 12;
            text += twoDigits(hour);
            break;
        }
        case u's':
            text += twoDigits(at.time().second());
            break;
        default: {
            // An "m" next to hours or seconds is minutes.
            bool minutes = false;
            // Only the nearest run on each side counts, texts between them being passed over. In
            // "dd.mm.yyyy h:mm" the first "mm" stands between days and years and is a month, while
            // the second follows hours and is minutes.
            for (size_t back = k; back-- > 0;) {
                if (const CFormatRun* before = std::get_if<CFormatRun>(&pieces[back])) {
                    minutes = before->letter == u'h';
                    break;
                }
            }
            // Not entered when the run before has already settled the question.
            for (size_t ahead = k + 1; !minutes && ahead < pieces.size(); ++ahead) {
                if (const CFormatRun* after = std::get_if<CFormatRun>(&pieces[ahead])) {
                    minutes = after->letter == u's';
                    break;
                }
            }
            if (minutes)
                text += twoDigits(at.time().minute());
            else if (run.count >= 4)
                text += locale.standaloneMonthName(at.date().month(), QLocale::LongFormat);
            else if (run.count == 3)
                text += locale.standaloneMonthName(at.date().month(), QLocale::ShortFormat);
            else
                text += twoDigits(at.date().month());
            break;
        }
        }
    }
    return text;
}

// A number by a section of digit placeholders ("0", "#", "?"), a decimal point, grouping and
// percent, with the literals around them.
QString FormatPlainNumber(double number, const QString& section, const QLocale& locale)
{
    // The section is read once to learn where the digits stand and how they are to look: texts
    // before the first placeholder go to prefix, those after it to suffix. Only then is the number
    // written, between the two.
    QString prefix;
    QString suffix;
    int decimals = 0;
    int optionalDecimals = 0;
    bool grouping = false;
    bool percent = false;
    bool seenDigit = false;
    bool afterPoint = false;
    bool afterDigits = false;
    for (const CFormatPiece& piece : FormatPieces(section)) {
        const QChar c = piece.text.isEmpty() ? QChar() : piece.text[0];
        if (!piece.bLiteral) {
            if (c == u'0' || c == u'#' || c == u'?') {
                seenDigit = true;
                if (afterPoint) {
                    // Decimals are counted for every placeholder after the point, and those other
                    // than "0" also as optional: "0.0#" has two decimals, one of them optional.
                    ++decimals;
                    if (c != u'0')
                        ++optionalDecimals;
                }
                continue;
            }
            // Only the first point after a digit, with no other text between, is the decimal
            // point; otherwise it falls through and is shown as text.
            if (c == u'.' && seenDigit && !afterDigits) {
                afterPoint = true;
                continue;
            }
            if (c == u',' && seenDigit && !afterPoint) {
                grouping = true;
                continue;
            }
            // No continue here: the sign also has to reach prefix or suffix to be shown. A "%" in
            // quotes is shown but does not multiply the number.
            percent = percent || c == u'%';
        }
        if (seenDigit) {
            afterDigits = true;
            suffix += piece.text;
        } else {
            prefix += piece.text;
        }
    }
    QLocale shown = locale;
    // The locale would group by itself, so grouping is turned off unless the section asks for it
    // with a comma.
    if (!grouping)
        shown.setNumberOptions(QLocale::OmitGroupSeparator);
    // Points and commas of the section are only codes; the separators shown are the locale's. 0.25
    // with "0%" becomes 25 and then "25%".
    QString digits = shown.toString(percent ? number * 100.0 : number, 'f', decimals);
    if (optionalDecimals > 0) {
        const QString point = locale.decimalPoint();
        // At most the optional decimals are cut: with "0.0#" the value 1.5 goes from 1.50 to 1.5,
        // and 3 from 3.00 to 3.0.
        for (int n = 0; n < optionalDecimals && digits.endsWith(QLatin1Char('0')); ++n)
            digits.chop(1);
        // With "0.##" the value 2 loses both zeros, and the point left at the end has to go as
        // well.
        if (digits.endsWith(point))
            digits.chop(point.size());
    }
    return prefix + digits + suffix;
}
} // namespace

// Lays another format over this one: only the attributes set in over replace those here, so
// formats applied one after another add up and a later one wins where both set the same.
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

// Takes a cell ("B2"), a block ("B2:D5"), whole columns ("A:C") or whole rows ("2:4"). Dollar
// signs are allowed and dropped. Everything else gives nullopt, including ends of different kinds
// such as "A1:B".
std::optional<CZyrCellRange> ZyrParseRange(const QString& address)
{
    const QStringView trimmed = QStringView(address).trimmed();
    const qsizetype colon = trimmed.indexOf(u':');
    const QStringView first = colon < 0 ? trimmed : trimmed.first(colon);
    const QStringView second = colon < 0 ? QStringView() : trimmed.sliced(colon + 1);
    if (second.contains(u':'))
        return std::nullopt;
    const bool two = colon >= 0;
    int firstRow = 0;
    int firstColumn = 0;
    if (!ParseReference(first, firstRow, firstColumn))
        return std::nullopt;
    // A single cell is a range whose two ends are the same.
    int lastRow = firstRow;
    int lastColumn = firstColumn;
    if (two && !ParseReference(second, lastRow, lastColumn))
        return std::nullopt;
    CZyrCellRange range;
    // A 0 marks a missing part, so the zeros of both ends tell which kind of range it is. Whole
    // rows and columns need the colon: "B" or "7" alone is refused.
    if (firstRow > 0 && firstColumn > 0 && lastRow > 0 && lastColumn > 0) {
        range = {.firstRow = firstRow, .firstColumn = firstColumn, .lastRow = lastRow, .lastColumn = lastColumn};
    } else if (two && firstColumn == 0 && lastColumn == 0) {
        range = {
            .firstRow = firstRow, .firstColumn = 1, .lastRow = lastRow, .lastColumn = kMaxColumn, .bWholeRows = true};
    } else if (two && firstRow == 0 && lastRow == 0) {
        range = {.firstRow = 1,
                 .firstColumn = firstColumn,
                 .lastRow = kMaxRow,
                 .lastColumn = lastColumn,
                 .bWholeColumns = true};
    } else {
        return std::nullopt;
    }
    // The ends may come in either order: "D5:B2" becomes B2:D5. Loops over a range rely on first
    // not being greater than last.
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
        // The reverse of ColumnOfLetters. The 1 taken off makes up for the missing zero digit: 28
        // gives "B" and leaves 1, which gives "A", so "AB". A column of 0 or less gives an empty
        // text.
        letters.prepend(QChar(u'A' + (column - 1) % 26));
        column = (column - 1) / 26;
    }
    return letters;
}

std::optional<double> ZyrParseDecimal(const QString& text)
{
    // Spaces, also the non-breaking ones, are accepted only between groups of three digits: "1
    // 234,5" is a number, "12 34" is not. A point is a decimal point as a comma is, so "1.234" is
    // a little over one, and "1.1.2000" with its two points is refused.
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
    const QLocale locale = CUserLocale::Get();
    const QString section = FormatSection(format, number);
    // A cell without a format has an empty text and also ends here, with up to ten significant
    // digits and no grouping.
    if (section.isEmpty() || section.compare(QStringLiteral("General"), Qt::CaseInsensitive) == 0 ||
        section.compare(QStringLiteral("Standard"), Qt::CaseInsensitive) == 0) {
        QLocale plain = locale;
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        return plain.toString(number, 'g', 10);
    }
    // A negative section shows the sign itself when it wants one.
    const bool ownSign = number < 0 && section != format;
    const double value = ownSign ? -number : number;
    if (HasDateTokens(section))
        return FormatDate(value, section, locale);
    return FormatPlainNumber(value, section, locale);
}

bool ZyrIsDateFormat(const QString& format)
{
    // Judged by the first section, so that the answer depends on the format and not on the value
    // of a cell.
    return HasDateTokens(FormatSection(format, 1.0));
}

const QHash<int, QString>& ZyrBuiltInNumberFormats()
{
    // Built on the first call and shared by all later ones, so the reference stays valid. Ids
    // without an entry, such as 0, are left to the caller.
    static const QHash<int, QString> builtIn = {{1, QStringLiteral("0")},
                                                {2, QStringLiteral("0.00")},
                                                {3, QStringLiteral("#,##0")},
                                                {4, QStringLiteral("#,##0.00")},
                                                {9, QStringLiteral("0%")},
                                                {10, QStringLiteral("0.00%")},
                                                {11, QStringLiteral("0.00E+00")},
                                                {14, QStringLiteral("dd.mm.yyyy")},
                                                {15, QStringLiteral("d-mmm-yy")},
                                                {16, QStringLiteral("d-mmm")},
                                                {17, QStringLiteral("mmm-yy")},
                                                {18, QStringLiteral("h:mm AM/PM")},
                                                {19, QStringLiteral("h:mm:ss AM/PM")},
                                                {20, QStringLiteral("h:mm")},
                                                {21, QStringLiteral("h:mm:ss")},
                                                {22, QStringLiteral("dd.mm.yyyy h:mm")},
                                                {45, QStringLiteral("mm:ss")},
                                                {46, QStringLiteral("[h]:mm:ss")},
                                                {47, QStringLiteral("mm:ss.0")},
                                                {49, QStringLiteral("@")}};
    return builtIn;
}

// Gives the value in full rather than as the cell's format shortens it; the format only decides
// whether a number is written as a date, a percentage or a plain number.
QString ZyrFormulaBarText(const CZyrCell& cell)
{
    switch (cell.kind) {
    case EZyrCellKind::Empty:
        return QString();
    case EZyrCellKind::Text:
        return cell.text;
    case EZyrCellKind::Formula:
        // The "=" is not kept in the cell's text, as Enter takes it off, so it is put back here.
        return QLatin1Char('=') + cell.text;
    case EZyrCellKind::Boolean:
        return cell.number != 0.0 ? QStringLiteral("PRAVDA") : QStringLiteral("NEPRAVDA");
    case EZyrCellKind::Number:
        break;
    }
    const QString format = cell.format.numberFormat.value_or(QString());
    if (ZyrIsDateFormat(format)) {
        const QDateTime at = DateTimeOfSerial(cell.number);
        // A time alone is shown only when the format has no day part and the value lies within day
        // 0: with "h:mm" 0.5 gives "12:00:00", but 1.5 gives "31.12.1899 12:00:00", as the day
        // would be lost otherwise.
        const bool timeOnly = !HasDayTokens(FormatSection(format, 1.0)) && cell.number >= 0.0 && cell.number < 1.0;
        if (timeOnly)
            return at.time().toString(QStringLiteral("H:mm:ss"));
        QString text = at.date().toString(QStringLiteral("d.M.yyyy"));
        // Midnight is left out, so a whole day shows as its date only.
        if (at.time() != QTime(0, 0))
            text += at.time().toString(QStringLiteral(" H:mm:ss"));
        return text;
    }
    // 0.25 gives "25%".
    if (IsPercentFormat(format))
        return DecimalComma(cell.number * 100.0) + QLatin1Char('%');
    return DecimalComma(cell.number);
}

QString ZyrDisplayedText(const CZyrCell& cell)
{
    switch (cell.kind) {
    case EZyrCellKind::Empty:
        return QString();
    case EZyrCellKind::Text:
        return cell.text;
    case EZyrCellKind::Boolean:
        return ZyrFormulaBarText(cell);
    case EZyrCellKind::Formula:
        // Without a number the stored result text is shown, which is empty when the formula has no
        // result at all.
        if (!cell.bHasResult)
            return cell.resultText;
        break;
    case EZyrCellKind::Number:
        break;
    }
    return ZyrFormatCellNumber(cell.number, cell.format.numberFormat.value_or(QString()));
}

// Evaluates just a sum of DATEVALUE and TIMEVALUE terms with quoted texts; everything else, an
// empty formula included, gives nullopt. For example DATEVALUE("1.1.2000")+TIMEVALUE("6:00") gives
// 36526 + 0.25 = 36526.25.
std::optional<double> ZyrEvaluateFormula(const QString& formula)
{
    static const QRegularExpression term(QStringLiteral("^\\s*(DATEVALUE|TIMEVALUE)\\(\"([^\"]*)\"\\)\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString body = formula;
    // The sign is optional because Enter passes the entry as typed, while ZyrValueCell passes the
    // cell's text, which has none.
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
        // One term that cannot be read voids the whole sum; a partial result is not given.
        if (!value)
            return std::nullopt;
        sum += *value;
    }
    return sum;
}

// Turns a cell into one that holds its value in place of its formula, with the format kept. Cells
// that are no formula come back as they are; an error or a formula without a known value gives
// nullopt.
std::optional<CZyrCell> ZyrValueCell(const CZyrCell& cell)
{
    if (cell.bError)
        return std::nullopt;
    if (cell.kind != EZyrCellKind::Formula)
        return cell;
    CZyrCell value;
    value.format = cell.format;
    // Text comes before the number, and an empty text result makes an empty cell.
    if (cell.bTextResult) {
        value.kind = cell.resultText.isEmpty() ? EZyrCellKind::Empty : EZyrCellKind::Text;
        value.text = cell.resultText;
        return value;
    }
    // A stored result is preferred; the formula is worked out here only when there is none.
    const std::optional<double> result = cell.bHasResult ? std::optional(cell.number) : ZyrEvaluateFormula(cell.text);
    if (!result)
        return std::nullopt;
    value.kind = EZyrCellKind::Number;
    value.number = *result;
    return value;
}

// Stores what the user typed, with the kind decided by the order of the tests: an apostrophe
// forces text, then "=" makes a formula, then a readable number a number, and the rest is text.
// The cell's format is not touched.
void CZyrWorksheet::Enter(int row, int column, const QString& entry)
{
    CZyrCell& cell = CellAt(row, column);
    // Every value field is cleared first, so that no result or error of the earlier content
    // survives beside the new kind.
    cell.text.clear();
    cell.number = 0.0;
    cell.bHasResult = false;
    cell.resultText.clear();
    cell.bTextResult = false;
    cell.bError = false;
    if (entry.isEmpty()) {
        cell.kind = EZyrCellKind::Empty;
    } else if (entry.startsWith(QLatin1Char('\''))) {
        cell.kind = EZyrCellKind::Text;
        // The apostrophe is only a mark and is not stored: '007 keeps the text 007, while 007
        // without it becomes the number 7.
        cell.text = entry.mid(1);
    } else if (entry.startsWith(QLatin1Char('='))) {
        cell.kind = EZyrCellKind::Formula;
        cell.text = entry.mid(1);
        // The formula is kept even when it cannot be evaluated; it then has no result.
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

// Looks a cell up without creating it; null means that nothing has been stored at that place.
const CZyrCell* CZyrWorksheet::Find(int row, int column) const
{
    const auto found = m_cells.find({row, column});
    return found == m_cells.end() ? nullptr : &found->second;
}

CZyrCell& CZyrWorksheet::CellAt(int row, int column)
{
    const auto [found, inserted] = m_cells.try_emplace({row, column});
    if (inserted) {
        // Only a new cell takes over the stored formats. The column's goes first and the row's
        // over it, so where both set the same attribute, the row wins.
        if (const auto format = m_columnFormats.find(column); format != m_columnFormats.end())
            found->second.format.Apply(format->second);
        if (const auto format = m_rowFormats.find(row); format != m_rowFormats.end())
            found->second.format.Apply(format->second);
    }
    return found->second;
}

void CZyrWorksheet::ApplyFormat(const CZyrCellRange& range, const CZyrCellFormat& format)
{
    // Whole rows and columns are kept as one format per line: a single whole column would
    // otherwise create 1048576 cells.
    if (range.bWholeRows || range.bWholeColumns) {
        for (int line = range.bWholeRows ? range.firstRow : range.firstColumn;
             line <= (range.bWholeRows ? range.lastRow : range.lastColumn); ++line)
            (range.bWholeRows ? m_rowFormats : m_columnFormats)[line].Apply(format);
        // Cells that already exist do not look at the line formats again, so they are changed
        // here; those created later get the format in CellAt.
        for (auto& [position, cell] : m_cells) {
            const int line = range.bWholeRows ? position.first : position.second;
            if (line >= (range.bWholeRows ? range.firstRow : range.firstColumn) &&
                line <= (range.bWholeRows ? range.lastRow : range.lastColumn))
                cell.format.Apply(format);
        }
        return;
    }
    // A block creates each of its cells, also the empty ones: B2:D5 makes sure of 12.
    for (int row = range.firstRow; row <= range.lastRow; ++row) {
        for (int column = range.firstColumn; column <= range.lastColumn; ++column)
            CellAt(row, column).format.Apply(format);
    }
}

void CZyrWorksheet::SetColumnWidth(const CZyrCellRange& range, double width)
{
    // Only the columns of the range matter, its rows are ignored: B2:D5 sets the width of columns
    // 2 to 4.
    for (int column = range.firstColumn; column <= range.lastColumn; ++column)
        m_columnWidths[column] = width;
}
