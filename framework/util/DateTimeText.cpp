/*
 * Converts between text and struct tm in a named locale, with failures reported as nested messages
 * that tell which function gave up. Reading runs through ReadTm, which builds the locale, calls
 * ReadDate or ReadTime and turns a false result into an exception. Writing runs through WriteTm,
 * which checks the ranges before it formats. The combined date-and-time functions call the single
 * ones, so an error from those carries two tags, the outer one first. The Default functions pass
 * an empty locale name, which BuildLocale resolves to the user's locale.
 */
#include "framework/util/DateTimeText.h"

#include "framework/platform/values/UserLocale.h"
#include "framework/util/SystemFunctions.h"

#include <stdexcept>

namespace {

// The locale of a name as the standard library builds it, with the name it reports: "C" and
// "POSIX" (with or without a code set, as "C.UTF-8") are the C locale, the empty name the user's.
struct BuiltLocale
{
    CUserLocale locale;
    std::string name;
};

// Throws for a name Qt does not know; the calls sit inside try blocks that add the function's tag
// and the name.
BuiltLocale BuildLocale(const std::string& name)
{
    if (name.empty()) {
        const CUserLocale user;
        return {user, user.GetName().toStdString()};
    }
    // Cutting at the first "." or "@" lets "C.UTF-8" match as "C". The full name is still what is
    // reported, except that a bare "POSIX" is reported as "C".
    const std::string base = name.substr(0, name.find_first_of(".@"));
    if (base == "C" || base == "POSIX")
        return {CUserLocale(QLocale::c()), name == "POSIX" ? std::string("C") : name};
    const QLocale locale(QString::fromStdString(name));
    // QLocale falls back to the C locale for a name it cannot resolve. The real C names have
    // returned above, so the C language here means an unknown name; tested any earlier, "C" itself
    // would be refused.
    if (locale.language() == QLocale::C)
        throw std::runtime_error("bad locale name");
    return {CUserLocale(locale), name};
}

// Returns the exception for the caller to throw. A bad date inside _ZyrStringToDateTime reads
// "[_ZyrStringToDateTime]:", "[_ZyrStringToDate]:", the reason and the locale name, one below the
// other. The combined functions pass addLocale as false because the inner call has already added
// that name.
std::runtime_error Wrapped(const char* tag, const std::exception& inner, const std::string& localeName, bool addLocale)
{
    std::string message = std::string("[") + tag + "]:\n" + inner.what();
    if (addLocale && !localeName.empty())
        message += "\nLocale name: " + localeName;
    return std::runtime_error(message);
}

// The number reader of the time-reading facet: an optional sign, then digits.
class CFieldReader
{
public:
    // Keeps a reference, so the text must be a variable that outlives the reader.
    explicit CFieldReader(const QString& text) : m_text(text) {}

    bool AtEnd() const { return m_pos >= m_text.size(); }
    // At the end this gives the null character, which is no digit, sign or separator, so the digit
    // loops and Take stop there without a bounds check of their own.
    QChar Peek() const { return AtEnd() ? QChar() : m_text.at(m_pos); }
    void SkipBlanks()
    {
        while (!AtEnd() && (Peek() == QLatin1Char(' ') || Peek() == QLatin1Char('\t')))
            ++m_pos;
    }
    bool Take(QChar c)
    {
        if (Peek() != c)
            return false;
        ++m_pos;
        return true;
    }
    bool NextIsNumber() const
    {
        const QChar c = Peek();
        return IsDigit(c) || c == QLatin1Char('+') || c == QLatin1Char('-');
    }
    // Leading zeros do not count towards maxDigits (0: any count).
    bool ReadNumber(int& value, int maxDigits = 0)
    {
        bool negative = false;
        if (Peek() == QLatin1Char('+') || Peek() == QLatin1Char('-')) {
            negative = Peek() == QLatin1Char('-');
            ++m_pos;
        }
        if (!IsDigit(Peek()))
            return false;
        // A lone "0" is used up here and still counts as a number, because the digit test came
        // first.
        while (Peek() == QLatin1Char('0'))
            ++m_pos;
        long long number = 0;
        int significant = 0;
        while (IsDigit(Peek())) {
            // Nine significant digits keep the result within int. One digit too many fails instead
            // of ending the number: with maxDigits 4, "02005" is 2005 and "20051" is refused.
            if (++significant > 9 || (maxDigits > 0 && significant > maxDigits))
                return false;
            number = number * 10 + (Peek().unicode() - '0');
            ++m_pos;
        }
        value = static_cast<int>(negative ? -number : number);
        return true;
    }
    QString ReadWord()
    {
        const qsizetype start = m_pos;
        while (!AtEnd() && Peek().isLetter())
            ++m_pos;
        return m_text.mid(start, m_pos - start);
    }

private:
    static bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

    const QString& m_text;
    qsizetype m_pos = 0;
};

enum class Field
{
    Day,
    Month,
    Year
};

// The enum value picks the row, so the rows must follow the numeric order of
// CUserLocale::DateOrder; index runs from 0 to 2.
Field FieldAt(CUserLocale::DateOrder order, int index)
{
    static const Field layouts[4][3] = {
        {Field::Month, Field::Day, Field::Year}, // Mdy
        {Field::Day, Field::Month, Field::Year}, // Dmy
        {Field::Year, Field::Month, Field::Day}, // Ymd
        {Field::Year, Field::Day, Field::Month}, // Ydm
    };
    return layouts[static_cast<int>(order)][index];
}

// The date reader works on a copy of the text whose dots are slashes.
bool ReadDate(const QString& text, const CUserLocale& locale, std::tm& result)
{
    const QString copy = QString(text).replace(QLatin1Char('.'), QLatin1Char('/'));
    CFieldReader reader(copy);
    CUserLocale::DateOrder order = locale.GetDateOrder();
    reader.SkipBlanks();
    for (int index = 0; index < 3; ++index) {
        if (index > 0) {
            reader.SkipBlanks();
            // One mark at most is taken and none is required: blanks, or the change from digits to
            // letters, also part two fields. A hyphen is read as a sign, so in Dmy "7-3-2005"
            // gives month -3 and is refused.
            if (!reader.Take(QLatin1Char(':')) && !reader.Take(QLatin1Char(',')))
                reader.Take(QLatin1Char('/'));
            reader.SkipBlanks();
        }
        if (reader.AtEnd())
            return false;
        if (!reader.NextIsNumber()) {
            const int month = locale.FindMonthName(reader.ReadWord());
            if (month == 0)
                return false;
            // A month name can change the order of the fields still to come. In first place it
            // makes them day and year, whatever the locale says.
            if (index == 0) {
                order = CUserLocale::DateOrder::Mdy;
            } else if (index == 1) {
                // In Mdy the first field was already the month, so a name here would be a second
                // one. In Ydm it leaves the day for last, which is the Ymd order: "2005 March 7"
                // reads 7 as the day. Dmy and Ymd expect the month here anyway.
                if (order == CUserLocale::DateOrder::Mdy)
                    return false;
                if (order == CUserLocale::DateOrder::Ydm)
                    order = CUserLocale::DateOrder::Ymd;
            } else if (order != CUserLocale::DateOrder::Ydm) {
                // Ydm alone has the month last; in the other orders it has been read by now.
                return false;
            }
            result.tm_mon = month - 1;
            continue;
        }
        int value = 0;
        const Field field = FieldAt(order, index);
        if (!reader.ReadNumber(value, field == Field::Year ? 4 : 0))
            return false;
        switch (field) {
        case Field::Day:
            if (value < 1 || value > 31)
                return false;
            result.tm_mday = value;
            break;
        case Field::Month:
            if (value < 1 || value > 12)
                return false;
            result.tm_mon = value - 1;
            break;
        case Field::Year:
            if (value < 0 || (value > 135 && value < 1900) || value > 9999)
                return false;
            // tm_year counts from 1900, so a short year is already in that unit: 5 stays 5, while
            // 2005 becomes 105.
            result.tm_year = value <= 135 ? value : value - 1900;
            break;
        }
    }
    return true;
}

// The unnamed locale parameter makes the function fit TmReader::read. Blanks are skipped at the
// start but not around the colons, so "10: 20:30" is refused. The fields are stored after all
// three have passed.
bool ReadTime(const QString& text, const CUserLocale&, std::tm& result)
{
    CFieldReader reader(text);
    reader.SkipBlanks();
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (!reader.ReadNumber(hour) || hour < 0 || hour > 23 || !reader.Take(QLatin1Char(':')))
        return false;
    if (!reader.ReadNumber(minute) || minute < 0 || minute > 59 || !reader.Take(QLatin1Char(':')))
        return false;
    if (!reader.ReadNumber(second) || second < 0 || second > 59)
        return false;
    result.tm_hour = hour;
    result.tm_min = minute;
    result.tm_sec = second;
    return true;
}

// Throws for the first field out of range, in table order. A day of 0 passes, so a structure
// filled by _ZyrStringToTime can be written; a negative tm_isdst, the C way of saying "not known",
// is refused.
void CheckTm(const std::tm& value)
{
    struct Check
    {
        int field;
        int low;
        int high;
        const char* message;
    };
    const Check checks[] = {
        {value.tm_sec, 0, 59, "Hodnota ve struktuře tm nemá tm_sec v rozmezí 0 - 59 !"},
        {value.tm_min, 0, 59, "Hodnota ve struktuře tm nemá tm_min v rozmezí 0 - 59 !"},
        {value.tm_hour, 0, 23, "Hodnota ve struktuře tm nemá tm_hour v rozmezí 0 - 23 !"},
        {value.tm_mday, 0, 31, "Hodnota ve struktuře tm nemá tm_mday v rozmezí 0 - 31 !"},
        {value.tm_mon, 0, 11, "Hodnota ve struktuře tm nemá tm_mon v rozmezí 0 - 11 !"},
        {value.tm_wday, 0, 6, "Hodnota ve struktuře tm nemá tm_wday v rozmezí 0 - 6 !"},
        {value.tm_yday, 0, 365, "Hodnota ve struktuře tm nemá tm_yday v rozmezí 0 - 365 !"},
        {value.tm_isdst, 0, 1, "Hodnota ve struktuře tm nemá tm_isdst v rozmezí 0 - 1 !"},
    };
    for (const Check& check : checks) {
        if (check.field < check.low || check.field > check.high)
            throw std::runtime_error(check.message);
    }
}

void WriteTm(const std::tm& value, std::string& result, const std::string& localeName, bool date)
{
    // Checked before the clearing, so a value out of range leaves result as it was, while a bad
    // locale name leaves it empty.
    CheckTm(value);
    result.clear();
    const CUserLocale locale = BuildLocale(localeName).locale;
    result = FormatTm(value, date ? locale.GetDateFormat() : locale.GetTimeFormat(), locale).toStdString();
}

// One reading of a text into a tm: the structure is zeroed first and left zeroed on failure.
struct TmReader
{
    const char* tag;
    const char* what; // "datum" or "čas" in the failure text
    bool (*read)(const QString& text, const CUserLocale& locale, std::tm& result);
};

void ReadTm(const std::string& text, std::tm& result, const std::string& localeName, const TmReader& reader)
{
    try {
        ClearTm(result);
        const BuiltLocale built = BuildLocale(localeName);
        if (!reader.read(QString::fromStdString(text), built.locale, result)) {
            // ReadDate may have stored a field or two before it failed, hence the second clearing.
            // The throw stays inside the try so that the catch below adds the tag to it, as it
            // does to a bad locale name.
            ClearTm(result);
            throw std::runtime_error(std::string("Konvertovaný řetězec není ") + reader.what + " ! ('" + text +
                                     "'; locale = '" + built.name + "')");
        }
    } catch (const std::exception& error) {
        throw Wrapped(reader.tag, error, localeName, true);
    }
}

} // namespace

void _ZyrStringToDate(const std::string& text, std::tm& result, std::string localeName)
{
    ReadTm(text, result, localeName, {"_ZyrStringToDate", "datum", ReadDate});
}

void _ZyrStringToTime(const std::string& text, std::tm& result, std::string localeName)
{
    ReadTm(text, result, localeName, {"_ZyrStringToTime", "čas", ReadTime});
}

void _ZyrStringToDateTime(const std::string& text, std::tm& result, std::string localeName)
{
    try {
        ClearTm(result);
        std::string datePart = text;
        std::string timePart;
        bool hasTime = false;
        const std::size_t blank = text.rfind(' ');
        if (blank != std::string::npos) {
            datePart = text.substr(0, blank);
            timePart = text.substr(blank + 1);
            hasTime = true;
            // In "7. 3. 2005" the last blank stands before the year and the part before it, "7.
            // 3.", ends with a dot, so there is no time to split off. "7. 3. 2005 10:20:30" is
            // split before the 10.
            if (!datePart.empty() && datePart.back() == '.') {
                datePart = text;
                hasTime = false;
            }
        }
        // The readers zero the structure they are given, so they work on this one and the fields
        // are copied over. Reading the time straight into result would wipe the date.
        std::tm parts{};
        _ZyrStringToDate(datePart, parts, localeName);
        result.tm_mday = parts.tm_mday;
        result.tm_mon = parts.tm_mon;
        result.tm_year = parts.tm_year;
        // Without a time the fields stay 0, which is midnight. With one, a failure leaves the date
        // already stored in result.
        if (hasTime) {
            _ZyrStringToTime(timePart, parts, localeName);
            result.tm_hour = parts.tm_hour;
            result.tm_min = parts.tm_min;
            result.tm_sec = parts.tm_sec;
        }
    } catch (const std::exception& error) {
        throw Wrapped("_ZyrStringToDateTime", error, localeName, false);
    }
}

// The locale name comes by value, so clearing result cannot change it, even when a caller passes
// the same string for both.
void _ZyrDateToString(const std::tm& value, std::string& result, std::string localeName)
{
    try {
        WriteTm(value, result, localeName, true);
    } catch (const std::exception& error) {
        throw Wrapped("_ZyrDateToString", error, localeName, true);
    }
}

void _ZyrTimeToString(const std::tm& value, std::string& result, std::string localeName)
{
    try {
        WriteTm(value, result, localeName, false);
    } catch (const std::exception& error) {
        throw Wrapped("_ZyrTimeToString", error, localeName, true);
    }
}

void _ZyrDateTimeToString(const std::tm& value, std::string& result, std::string localeName)
{
    try {
        std::string date;
        std::string time;
        _ZyrDateToString(value, date, localeName);
        _ZyrTimeToString(value, time, localeName);
        // Both texts are finished before result is touched, so it keeps its old content when
        // either call throws. An empty date text gives the time alone, without a leading blank.
        result = date.empty() ? time : date + " " + time;
    } catch (const std::exception& error) {
        throw Wrapped("_ZyrDateTimeToString", error, localeName, false);
    }
}

// Errors show no "Locale name" line here, because Wrapped leaves out an empty name.
void StringToDateTimeDefault(const std::string& text, std::tm& result)
{
    _ZyrStringToDateTime(text, result, std::string());
}

void DateTimeToStringDefault(const std::tm& value, std::string& result)
{
    _ZyrDateTimeToString(value, result, std::string());
}

// Catches nothing, so errors arrive with the tags of the functions called below.
void NowToString(unsigned char localTime, std::string& result, std::string localeName)
{
    std::tm now{};
    if (localTime != 0)
        GetCurrentLocalTm(now);
    else
        GetCurrentUtcTm(now);
    _ZyrDateTimeToString(now, result, localeName);
}

void NowToStringDefault(std::string& result)
{
    NowToString(1, result, std::string());
}
