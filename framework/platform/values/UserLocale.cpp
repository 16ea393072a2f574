#include "framework/platform/values/UserLocale.h"

namespace {

QLocale& CurrentLocale()
{
    static QLocale locale(QLocale::Czech, QLocale::Czechia);
    return locale;
}

QString GroupDigits(const QString& digits, const QString& separator)
{
    QString grouped;
    const qsizetype count = digits.size();
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0)
            grouped += separator;
        grouped += digits.at(i);
    }
    return grouped;
}

struct PlainParts
{
    bool negative = false;
    QString integer;
    QString fraction;
};

PlainParts SplitPlain(const QString& plain)
{
    PlainParts parts;
    QString text = plain.trimmed();
    if (text.startsWith(QLatin1Char('-'))) {
        parts.negative = true;
        text.remove(0, 1);
    }
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    parts.integer = point < 0 ? text : text.left(point);
    parts.fraction = point < 0 ? QString() : text.mid(point + 1);
    if (parts.integer.isEmpty())
        parts.integer = QStringLiteral("0");
    return parts;
}

// A QLocale date or time pattern as a list of (letter run or literal) pieces.
struct PatternPiece
{
    QChar letter; // null for a literal
    qsizetype count = 0;
    QString literal;
};

QList<PatternPiece> SplitPattern(const QString& pattern)
{
    QList<PatternPiece> pieces;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\'')) {
            const qsizetype end = pattern.indexOf(QLatin1Char('\''), i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end;
            pieces.append({QChar(), 0, pattern.mid(i + 1, stop - i - 1)});
            i = stop + 1;
        } else if (c.isLetter()) {
            qsizetype j = i;
            while (j < pattern.size() && pattern.at(j) == c)
                ++j;
            pieces.append({c, j - i, QString()});
            i = j;
        } else {
            pieces.append({QChar(), 0, QString(c)});
            ++i;
        }
    }
    return pieces;
}

// The locales whose layouts are fixed instead of taken from Qt: the C locale as the C library
// has it, and Czech as the system's users and files know it (display texts without leading
// zeros, file texts with them).
struct FixedLayout
{
    QLocale::Language language;
    CUserLocale::DateOrder order;
    QStringView shortDatePattern;
    QStringView timePattern;
    QStringView dateFormat;
};

constexpr FixedLayout kFixedLayouts[] = {
    {QLocale::C, CUserLocale::DateOrder::Mdy, u"M/d/yyyy", u"HH:mm:ss", u"%m/%d/%y"},
    {QLocale::Czech, CUserLocale::DateOrder::Dmy, u"d.M.yyyy", u"H:mm:ss", u"%d.%m.%Y"},
};

// A text of the table above, not copied: a date is formatted with a new locale object each time.
QString StaticText(QStringView text)
{
    return QString::fromRawData(text.data(), text.size());
}

QString TwoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QLocale CUserLocale::Get()
{
    return CurrentLocale();
}

namespace {

CUserLocale& CurrentUserLocale()
{
    static CUserLocale current(CurrentLocale());
    return current;
}

} // namespace

void CUserLocale::Set(const QLocale& locale)
{
    CurrentLocale() = locale;
    CurrentUserLocale() = CUserLocale(locale);
}

const CUserLocale& CUserLocale::Current()
{
    return CurrentUserLocale();
}

CUserLocale::CUserLocale(const QLocale& locale) : m_locale(locale)
{
    for (const FixedLayout& layout : kFixedLayouts) {
        if (layout.language == locale.language()) {
            m_dateOrder = layout.order;
            m_shortDatePattern = StaticText(layout.shortDatePattern);
            m_timePattern = StaticText(layout.timePattern);
            m_dateFormat = StaticText(layout.dateFormat);
            TakeNumericPatterns();
            return;
        }
    }

    QString order;
    for (const PatternPiece& piece : SplitPattern(locale.dateFormat(QLocale::ShortFormat))) {
        if (piece.letter.isNull()) {
            m_shortDatePattern += piece.literal;
            m_dateFormat += piece.literal;
            continue;
        }
        const QChar letter = piece.letter;
        if (letter == QLatin1Char('y')) {
            m_shortDatePattern += QStringLiteral("yyyy");
            m_dateFormat += QStringLiteral("%Y");
        } else if (letter == QLatin1Char('M')) {
            m_shortDatePattern += QString(piece.count, letter);
            m_dateFormat += piece.count >= 3 ? QStringLiteral("%b") : QStringLiteral("%m");
        } else if (letter == QLatin1Char('d') && piece.count <= 2) {
            m_shortDatePattern += QString(piece.count, letter);
            m_dateFormat += QStringLiteral("%d");
        } else {
            continue; // day names and other fields have no place in a short date
        }
        if (!order.contains(letter))
            order += letter;
    }
    if (order.startsWith(QLatin1Char('y')))
        m_dateOrder = order == QStringLiteral("ydM") ? DateOrder::Ydm : DateOrder::Ymd;
    else if (order.startsWith(QLatin1Char('M')))
        m_dateOrder = DateOrder::Mdy;
    else
        m_dateOrder = DateOrder::Dmy;

    for (const PatternPiece& piece : SplitPattern(locale.timeFormat(QLocale::LongFormat))) {
        if (piece.letter == QLatin1Char('t'))
            continue;
        m_timePattern += piece.letter.isNull() ? piece.literal : QString(piece.count, piece.letter);
    }
    m_timePattern = m_timePattern.trimmed();
    TakeNumericPatterns();
}

namespace {

std::vector<CUserLocale::NumericPiece> NumericPattern(const QString& pattern)
{
    std::vector<CUserLocale::NumericPiece> pieces;
    for (qsizetype i = 0; i < pattern.size();) {
        const char16_t c = pattern.at(i).unicode();
        if (c > 127)
            return {};
        const char letter = char(c);
        if (!(letter >= 'a' && letter <= 'z') && !(letter >= 'A' && letter <= 'Z') && letter != '\'') {
            pieces.push_back({0, 0, c});
            ++i;
            continue;
        }
        int count = 1;
        while (i + count < pattern.size() && pattern.at(i + count).unicode() == c)
            ++count;
        i += count;
        const bool numeric =
            letter == 'y' ? count == 2 || count == 4 : count <= 2 && QByteArrayView("dMHms").contains(letter);
        if (!numeric)
            return {};
        pieces.push_back({letter, count, 0});
    }
    return pieces;
}

} // namespace

void CUserLocale::TakeNumericPatterns()
{
    if (m_locale.zeroDigit() != QLatin1String("0"))
        return;
    m_numericDatePattern = NumericPattern(m_shortDatePattern);
    m_numericTimePattern = NumericPattern(m_timePattern);
}

QString CUserLocale::GetName() const
{
    return m_locale.language() == QLocale::C ? QStringLiteral("C") : m_locale.name();
}

QString CUserLocale::GetDecimalPoint() const
{
    return m_locale.decimalPoint();
}

QString CUserLocale::GetGroupSeparator() const
{
    return m_locale.language() == QLocale::C ? QString() : m_locale.groupSeparator();
}

QString CUserLocale::GetCurrencySymbol() const
{
    return m_locale.currencySymbol();
}

QString CUserLocale::FormatNumber(const QString& plain) const
{
    const PlainParts parts = SplitPlain(plain);
    QString text = parts.negative ? m_locale.negativeSign() : QString();
    text += GroupDigits(parts.integer, GetGroupSeparator());
    if (!parts.fraction.isEmpty())
        text += GetDecimalPoint() + parts.fraction;
    return text;
}

QString CUserLocale::FormatCurrency(const QString& plain) const
{
    const PlainParts parts = SplitPlain(plain);
    QString number = GroupDigits(parts.integer, GetGroupSeparator());
    if (!parts.fraction.isEmpty())
        number += GetMonetaryDecimalPoint() + parts.fraction;

    // The locale's currency pattern (symbol place, sign, brackets) is read off a sample amount.
    QString sample = m_locale.toCurrencyString(parts.negative ? -1.25 : 1.25);
    const QString sampleNumber = QStringLiteral("1") + GetMonetaryDecimalPoint() + QStringLiteral("25");
    const qsizetype at = sample.indexOf(sampleNumber);
    if (at < 0)
        return (parts.negative ? m_locale.negativeSign() : QString()) + number;
    return sample.replace(at, sampleNumber.size(), number);
}

int CUserLocale::FindMonthName(const QString& word) const
{
    if (word.isEmpty())
        return 0;
    const QLocale names = m_locale.language() == QLocale::C ? QLocale(QLocale::English) : m_locale;
    for (int month = 1; month <= 12; ++month) {
        const QString candidates[] = {
            names.monthName(month, QLocale::LongFormat),
            names.standaloneMonthName(month, QLocale::LongFormat),
            names.monthName(month, QLocale::ShortFormat),
            names.standaloneMonthName(month, QLocale::ShortFormat),
        };
        for (QString name : candidates) {
            if (name.endsWith(QLatin1Char('.')))
                name.chop(1);
            if (!name.isEmpty() && name.compare(word, Qt::CaseInsensitive) == 0)
                return month;
        }
    }
    return 0;
}

QString CUserLocale::GetAmText() const
{
    return m_timePattern.contains(QLatin1Char('A'), Qt::CaseInsensitive) ? m_locale.amText() : QString();
}

QString CUserLocale::GetPmText() const
{
    return m_timePattern.contains(QLatin1Char('A'), Qt::CaseInsensitive) ? m_locale.pmText() : QString();
}

CUserLocaleScope::CUserLocaleScope(const QLocale& locale) : m_previous(CUserLocale::Get())
{
    CUserLocale::Set(locale);
}

CUserLocaleScope::~CUserLocaleScope()
{
    CUserLocale::Set(m_previous);
}

QString FormatTm(const std::tm& value, const QString& format, const CUserLocale& locale)
{
    const QLocale& names = locale.GetLocale();
    QString text;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c != QLatin1Char('%') || i + 1 >= format.size()) {
            text += c;
            continue;
        }
        const char conversion = format.at(++i).toLatin1();
        switch (conversion) {
        case 'd':
            text += TwoDigits(value.tm_mday);
            break;
        case 'm':
            text += TwoDigits(value.tm_mon + 1);
            break;
        case 'Y':
            text += QString::number(value.tm_year + 1900);
            break;
        case 'y':
            text += TwoDigits(((value.tm_year + 1900) % 100 + 100) % 100);
            break;
        case 'H':
            text += TwoDigits(value.tm_hour);
            break;
        case 'I':
            text += TwoDigits(value.tm_hour % 12 == 0 ? 12 : value.tm_hour % 12);
            break;
        case 'M':
            text += TwoDigits(value.tm_min);
            break;
        case 'S':
            text += TwoDigits(value.tm_sec);
            break;
        case 'p':
            text += value.tm_hour < 12 ? names.amText() : names.pmText();
            break;
        case 'b':
            text += names.monthName(value.tm_mon + 1, QLocale::ShortFormat);
            break;
        case 'B':
            text += names.monthName(value.tm_mon + 1, QLocale::LongFormat);
            break;
        case 'j':
            text += QStringLiteral("%1").arg(value.tm_yday + 1, 3, 10, QLatin1Char('0'));
            break;
        case 'x':
            text += FormatTm(value, locale.GetDateFormat(), locale);
            break;
        case 'X':
            text += FormatTm(value, locale.GetTimeFormat(), locale);
            break;
        case '%':
            text += QLatin1Char('%');
            break;
        default:
            text += QLatin1Char('%');
            text += format.at(i);
            break;
        }
    }
    return text;
}
