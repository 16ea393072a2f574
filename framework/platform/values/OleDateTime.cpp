#include "framework/platform/values/OleDateTime.h"

#include <QDate>
#include <QList>
#include <QTime>
#include <cmath>
#include <ctime>
#include <iterator>

namespace {

constexpr double kSecondsPerDay = 86400.0;

// The raw OLE double as a chronological number of days, and back (MFC's DoubleFromDate).
double LinearFromDate(DATE value)
{
    if (value >= 0)
        return value;
    const double day = std::ceil(value);
    return day - (value - day);
}

DATE DateFromLinear(double value)
{
    if (value >= 0)
        return value;
    const double day = std::floor(value);
    return day + (day - value);
}

struct Token
{
    enum Kind
    {
        Number,
        Word,
        Separator
    } kind;
    QString text;
    int value = 0;
};

bool Tokenize(const QString& text, QList<Token>& tokens)
{
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c.isDigit() && c.unicode() < 0x80) {
            qsizetype j = i;
            while (j < text.size() && text.at(j).unicode() < 0x80 && text.at(j).isDigit())
                ++j;
            const QString digits = text.mid(i, j - i);
            if (digits.size() > 9)
                return false;
            tokens.append({Token::Number, digits, digits.toInt()});
            i = j;
        } else if (c.isLetter()) {
            qsizetype j = i;
            while (j < text.size() && text.at(j).isLetter())
                ++j;
            tokens.append({Token::Word, text.mid(i, j - i), 0});
            i = j;
        } else {
            tokens.append({Token::Separator, QString(c), 0});
            ++i;
        }
    }
    return true;
}

bool IsDateSeparator(const Token& token)
{
    static const QString separators = QStringLiteral("./-,");
    return token.kind == Token::Separator && separators.contains(token.text);
}

bool IsTimeSeparator(const Token& token)
{
    return token.kind == Token::Separator && token.text == QStringLiteral(":");
}

bool MatchesMarker(const QString& word, const QString& marker)
{
    QString bare = marker;
    if (bare.endsWith(QLatin1Char('.')))
        bare.chop(1);
    return !bare.isEmpty() && word.compare(bare, Qt::CaseInsensitive) == 0;
}

int ExpandYear(const Token& token)
{
    if (token.text.size() <= 2)
        return token.value + (token.value < 30 ? 2000 : 1900);
    return token.value;
}

bool IsYearLike(const Token& token)
{
    return token.text.size() >= 3 || token.value > 31;
}

} // namespace

COleDateTimeSpan::COleDateTimeSpan(long days, int hours, int minutes, int seconds)
    : m_span(days + (hours * 3600.0 + minutes * 60.0 + seconds) / kSecondsPerDay)
{
}

long COleDateTimeSpan::RoundedSeconds() const
{
    return std::lround(m_span * kSecondsPerDay);
}

long COleDateTimeSpan::GetDays() const
{
    return RoundedSeconds() / 86400;
}

int COleDateTimeSpan::GetHours() const
{
    return static_cast<int>(RoundedSeconds() % 86400 / 3600);
}

int COleDateTimeSpan::GetMinutes() const
{
    return static_cast<int>(RoundedSeconds() % 3600 / 60);
}

int COleDateTimeSpan::GetSeconds() const
{
    return static_cast<int>(RoundedSeconds() % 60);
}

COleDateTimeSpan COleDateTimeSpan::operator+(const COleDateTimeSpan& other) const
{
    COleDateTimeSpan result(m_span + other.m_span);
    result.m_status = m_status == valid && other.m_status == valid ? valid : invalid;
    return result;
}

COleDateTimeSpan COleDateTimeSpan::operator-(const COleDateTimeSpan& other) const
{
    return *this + -other;
}

COleDateTimeSpan COleDateTimeSpan::operator-() const
{
    COleDateTimeSpan result(-m_span);
    result.m_status = m_status;
    return result;
}

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second)
{
    SetDateTime(year, month, day, hour, minute, second);
}

COleDateTime COleDateTime::GetCurrentTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return COleDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec);
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second)
{
    DATE value = 0.0;
    if (VariantTimeFromParts(year, month, day, hour, minute, second, value)) {
        m_dt = value;
        m_status = valid;
    } else {
        m_dt = 0.0;
        m_status = invalid;
    }
    return m_status == valid ? 0 : 1;
}

int COleDateTime::SetDate(int year, int month, int day)
{
    return SetDateTime(year, month, day, 0, 0, 0);
}

int COleDateTime::SetTime(int hour, int minute, int second)
{
    return SetDateTime(1899, 12, 30, hour, minute, second);
}

bool COleDateTime::GetAsSystemTime(SYSTEMTIME& time) const
{
    return m_status == valid && VariantTimeToSystemTime(m_dt, &time);
}

int COleDateTime::GetYear() const
{
    SYSTEMTIME time;
    return GetAsSystemTime(time) ? time.wYear : -1;
}

int COleDateTime::GetMonth() const
{
    SYSTEMTIME time;
    return GetAsSystemTime(time) ? time.wMonth : -1;
}

int COleDateTime::GetDay() const
{
    SYSTEMTIME time;
    return GetAsSystemTime(time) ? time.wDay : -1;
}

int COleDateTime::GetHour() const
{
    SYSTEMTIME time;
    return GetAsSystemTime(time) ? time.wHour : -1;
}

int COleDateTime::GetMinute() const
{
    SYSTEMTIME time;
    return GetAsSystemTime(time) ? time.wMinute : -1;
}

int COleDateTime::GetSecond() const
{
    SYSTEMTIME time;
    return GetAsSystemTime(time) ? time.wSecond : -1;
}

int COleDateTime::GetDayOfWeek() const
{
    SYSTEMTIME time;
    return GetAsSystemTime(time) ? time.wDayOfWeek + 1 : -1;
}

int COleDateTime::GetDayOfYear() const
{
    SYSTEMTIME time;
    if (!GetAsSystemTime(time))
        return -1;
    return static_cast<int>(OleDayFromCivil(time.wYear, time.wMonth, time.wDay) - OleDayFromCivil(time.wYear, 1, 1)) +
           1;
}

COleDateTime COleDateTime::operator+(const COleDateTimeSpan& span) const
{
    COleDateTime result(DateFromLinear(LinearFromDate(m_dt) + span.m_span));
    SYSTEMTIME check;
    const bool ok =
        m_status == valid && span.m_status == COleDateTimeSpan::valid && VariantTimeToSystemTime(result.m_dt, &check);
    result.m_status = ok ? valid : invalid;
    return result;
}

COleDateTime COleDateTime::operator-(const COleDateTimeSpan& span) const
{
    return *this + -span;
}

COleDateTime& COleDateTime::operator+=(const COleDateTimeSpan& span)
{
    *this = *this + span;
    return *this;
}

COleDateTime& COleDateTime::operator-=(const COleDateTimeSpan& span)
{
    *this = *this - span;
    return *this;
}

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& other) const
{
    COleDateTimeSpan result(LinearFromDate(m_dt) - LinearFromDate(other.m_dt));
    result.m_status =
        m_status == valid && other.m_status == valid ? COleDateTimeSpan::valid : COleDateTimeSpan::invalid;
    return result;
}

bool COleDateTime::operator==(const COleDateTime& other) const
{
    return m_status == other.m_status && m_dt == other.m_dt;
}

bool COleDateTime::operator<(const COleDateTime& other) const
{
    return LinearFromDate(m_dt) < LinearFromDate(other.m_dt);
}

bool COleDateTime::ParseDateTime(const QString& text, unsigned flags, const CUserLocale& locale)
{
    m_dt = 0.0;
    m_status = invalid;

    QList<Token> tokens;
    if (!Tokenize(text, tokens) || tokens.isEmpty())
        return false;

    QList<Token> dateFields; // numbers, and a month name as a Word token whose value is the month
    bool monthNamed = false;
    bool haveTime = false;
    bool haveMarker = false;
    int hour = 0;
    int minute = 0;
    int second = 0;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens.at(i);
        if (token.kind == Token::Number && i + 1 < tokens.size() && IsTimeSeparator(tokens.at(i + 1))) {
            if (haveTime || i + 2 >= tokens.size() || tokens.at(i + 2).kind != Token::Number)
                return false;
            hour = token.value;
            minute = tokens.at(i + 2).value;
            i += 2;
            if (i + 2 < tokens.size() && IsTimeSeparator(tokens.at(i + 1)) && tokens.at(i + 2).kind == Token::Number) {
                second = tokens.at(i + 2).value;
                i += 2;
            } else if (i + 1 < tokens.size() && IsTimeSeparator(tokens.at(i + 1))) {
                return false;
            }
            haveTime = true;
        } else if (token.kind == Token::Number) {
            dateFields.append(token);
        } else if (token.kind == Token::Word) {
            const bool am = MatchesMarker(token.text, locale.GetAmText());
            const bool pm = MatchesMarker(token.text, locale.GetPmText());
            if ((am || pm) && haveTime && !haveMarker) {
                if (hour < 1 || hour > 12)
                    return false;
                hour = hour % 12 + (pm ? 12 : 0);
                haveMarker = true;
                continue;
            }
            const int month = locale.FindMonthName(token.text);
            if (month == 0 || monthNamed)
                return false;
            monthNamed = true;
            Token named = token;
            named.value = month;
            dateFields.append(named);
        } else if (!IsDateSeparator(token)) {
            return false;
        }
    }
    if (hour > 23 || minute > 59 || second > 59)
        return false;

    int year = 1899;
    int month = 12;
    int day = 30;
    const int currentYear = COleDateTime::GetCurrentTime().GetYear();
    if (monthNamed) {
        QList<Token> numbers;
        for (const Token& field : dateFields) {
            if (field.kind == Token::Word)
                month = field.value;
            else
                numbers.append(field);
        }
        if (numbers.size() == 2) {
            const bool yearFirst = IsYearLike(numbers.at(0));
            year = ExpandYear(numbers.at(yearFirst ? 0 : 1));
            day = numbers.at(yearFirst ? 1 : 0).value;
        } else if (numbers.size() == 1) {
            if (IsYearLike(numbers.at(0))) {
                year = ExpandYear(numbers.at(0));
                day = 1;
            } else {
                year = currentYear;
                day = numbers.at(0).value;
            }
        } else {
            return false;
        }
    } else if (dateFields.size() == 3) {
        const Token& a = dateFields.at(0);
        const Token& b = dateFields.at(1);
        const Token& c = dateFields.at(2);
        CUserLocale::DateOrder order = locale.GetDateOrder();
        if (IsYearLike(a) && order != CUserLocale::DateOrder::Ydm)
            order = CUserLocale::DateOrder::Ymd;
        switch (order) {
        case CUserLocale::DateOrder::Dmy:
            day = a.value, month = b.value, year = ExpandYear(c);
            break;
        case CUserLocale::DateOrder::Mdy:
            month = a.value, day = b.value, year = ExpandYear(c);
            break;
        case CUserLocale::DateOrder::Ymd:
            year = ExpandYear(a), month = b.value, day = c.value;
            break;
        case CUserLocale::DateOrder::Ydm:
            year = ExpandYear(a), day = b.value, month = c.value;
            break;
        }
    } else if (dateFields.size() == 2) {
        const Token& a = dateFields.at(0);
        const Token& b = dateFields.at(1);
        const CUserLocale::DateOrder order = locale.GetDateOrder();
        if (IsYearLike(a)) {
            year = ExpandYear(a), month = b.value, day = 1;
        } else if (IsYearLike(b)) {
            month = a.value, year = ExpandYear(b), day = 1;
        } else if (order == CUserLocale::DateOrder::Dmy || order == CUserLocale::DateOrder::Ydm) {
            day = a.value, month = b.value, year = currentYear;
        } else {
            month = a.value, day = b.value, year = currentYear;
        }
    } else if (!dateFields.isEmpty() || !haveTime) {
        return false;
    }

    const bool hasDate = !dateFields.isEmpty();
    if (flags & VAR_TIMEVALUEONLY)
        year = 1899, month = 12, day = 30;
    if (flags & VAR_DATEVALUEONLY)
        hour = minute = second = 0;
    if (!hasDate && (flags & VAR_DATEVALUEONLY))
        return false;
    DATE value = 0.0;
    if (!VariantTimeFromParts(year, month, day, hour, minute, second, value))
        return false;
    m_dt = value;
    m_status = valid;
    return true;
}

namespace {

// A pattern of numeric fields laid out by hand (CUserLocale::GetNumericDatePattern), in one buffer
// that becomes the text at once: lists lay out a date in every row.
QString NumericPatternText(const std::vector<CUserLocale::NumericPiece>& pattern, const SYSTEMTIME& time)
{
    char16_t text[64];
    qsizetype length = 0;
    for (const CUserLocale::NumericPiece& piece : pattern) {
        int value = 0;
        switch (piece.letter) {
        case 0:
            if (length < qsizetype(std::size(text)))
                text[length++] = piece.literal;
            continue;
        case 'y':
            value = piece.count == 2 ? time.wYear % 100 : time.wYear;
            break;
        case 'd':
            value = time.wDay;
            break;
        case 'M':
            value = time.wMonth;
            break;
        case 'H':
            value = time.wHour;
            break;
        case 'm':
            value = time.wMinute;
            break;
        default:
            value = time.wSecond;
            break;
        }
        char16_t digits[8];
        int count = 0;
        do {
            digits[count++] = char16_t(u'0' + value % 10);
            value /= 10;
        } while (value > 0 && count < 5);
        for (; count < piece.count && count < int(std::size(digits)); ++count)
            digits[count] = u'0';
        while (count > 0 && length < qsizetype(std::size(text)))
            text[length++] = digits[--count];
    }
    return QString(reinterpret_cast<const QChar*>(text), length);
}

} // namespace

QString COleDateTime::Format(unsigned flags, const CUserLocale& locale) const
{
    SYSTEMTIME time;
    if (!GetAsSystemTime(time))
        return QString();
    return FormatSystemTime(time, flags, locale);
}

QString COleDateTime::FormatSystemTime(const SYSTEMTIME& time, unsigned flags, const CUserLocale& locale)
{
    bool showDate = true;
    bool showTime = true;
    if (flags & VAR_DATEVALUEONLY) {
        showTime = false;
    } else if (flags & VAR_TIMEVALUEONLY) {
        showDate = false;
    } else if (time.wYear == 1899 && time.wMonth == 12 && time.wDay == 30) {
        showDate = false;
    } else if (time.wHour == 0 && time.wMinute == 0 && time.wSecond == 0) {
        showTime = false;
    }
    const QLocale& qt = locale.GetLocale();
    QString text;
    if (showDate) {
        const std::vector<CUserLocale::NumericPiece>& numeric = locale.GetNumericDatePattern();
        text = !numeric.empty() ? NumericPatternText(numeric, time)
                                : qt.toString(QDate(time.wYear, time.wMonth, time.wDay), locale.GetShortDatePattern());
    }
    if (showTime) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        const std::vector<CUserLocale::NumericPiece>& numeric = locale.GetNumericTimePattern();
        text += !numeric.empty() ? NumericPatternText(numeric, time)
                                 : qt.toString(QTime(time.wHour, time.wMinute, time.wSecond), locale.GetTimePattern());
    }
    return text;
}

QString COleDateTime::Format(const QString& format, const CUserLocale& locale) const
{
    SYSTEMTIME time;
    if (!GetAsSystemTime(time))
        return QString();
    std::tm parts = SystemTimeToTm(time);
    parts.tm_wday = time.wDayOfWeek;
    parts.tm_yday = GetDayOfYear() - 1;
    return FormatTm(parts, format, locale);
}
