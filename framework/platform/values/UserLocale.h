#pragma once

#include <QLocale>
#include <QString>
#include <ctime>
#include <vector>

// The user's regional settings, which Windows keeps per user and the program reads for display
// texts, OLE date reading and the number and currency layouts. Czech unless the application or
// a test sets another locale, so that no text depends on the process environment.
class CUserLocale
{
public:
    enum class DateOrder
    {
        Mdy,
        Dmy,
        Ymd,
        Ydm
    };

    // The locale of the process's user; Czech until Set is called.
    static QLocale Get();
    static void Set(const QLocale& locale);
    // The layouts of the user's locale, made once for each Set rather than for every value.
    static const CUserLocale& Current();

    explicit CUserLocale(const QLocale& locale = Get());

    const QLocale& GetLocale() const { return m_locale; }
    // "C" for the C locale, else the language and territory ("cs_CZ").
    QString GetName() const;
    DateOrder GetDateOrder() const { return m_dateOrder; }

    // The short date (always with a four-digit year) and the long time of the OLE display
    // texts, as QLocale patterns: "d.M.yyyy" and "H:mm:ss" in Czech.
    QString GetShortDatePattern() const { return m_shortDatePattern; }
    QString GetTimePattern() const { return m_timePattern; }
    // The strftime conversions %x and %X of the locale: "%d.%m.%Y" and "%H:%M:%S" in Czech.
    QString GetDateFormat() const { return m_dateFormat; }
    QString GetTimeFormat() const { return m_timeFormat; }

    QString GetDecimalPoint() const;
    QString GetMonetaryDecimalPoint() const { return GetDecimalPoint(); }
    QString GetGroupSeparator() const;
    QString GetCurrencySymbol() const;
    // The default count of decimals of number and currency layouts (LOCALE_IDIGITS).
    static constexpr int kDefaultDigits = 2;

    // GetNumberFormat and GetCurrencyFormat: lay out a plain decimal text ("-1234.5") with the
    // locale's grouping, decimal separator, sign and currency pattern. The digits are taken as
    // they stand; callers round or pad to the decimals they want first.
    QString FormatNumber(const QString& plain) const;
    QString FormatCurrency(const QString& plain) const;

    // Month number 1-12 of a full or abbreviated month name (any case), or 0.
    int FindMonthName(const QString& word) const;
    // The AM and PM markers of the locale, empty for a 24-hour locale.
    QString GetAmText() const;
    QString GetPmText() const;
    // The short date and the time pattern taken apart once, for lists that lay out a date in
    // every row by hand: a field letter with its count, or a literal character (letter 0). Empty
    // when the pattern holds other than the numeric fields d, dd, M, MM, yy, yyyy, H, HH, m, mm,
    // s, ss and characters other than letters and quotes, or when the locale has digits of its
    // own: QLocale lays those out.
    struct NumericPiece
    {
        char letter = 0;
        int count = 0;
        char16_t literal = 0;
    };
    const std::vector<NumericPiece>& GetNumericDatePattern() const { return m_numericDatePattern; }
    const std::vector<NumericPiece>& GetNumericTimePattern() const { return m_numericTimePattern; }

private:
    void TakeNumericPatterns();

    QLocale m_locale;
    DateOrder m_dateOrder = DateOrder::Dmy;
    std::vector<NumericPiece> m_numericDatePattern;
    std::vector<NumericPiece> m_numericTimePattern;
    QString m_shortDatePattern;
    QString m_timePattern;
    QString m_dateFormat;
    QString m_timeFormat = QStringLiteral("%H:%M:%S");
};

// Sets the user's locale for the lifetime of the object and restores the previous one.
class CUserLocaleScope
{
public:
    explicit CUserLocaleScope(const QLocale& locale);
    ~CUserLocaleScope();
    CUserLocaleScope(const CUserLocaleScope&) = delete;
    CUserLocaleScope& operator=(const CUserLocaleScope&) = delete;

private:
    QLocale m_previous;
};

// strftime with the month names and markers of a locale: %d %m %Y %y %H %I %M %S %p %b %B
// %j %x %X %%; other characters are copied. Independent of the C library's locale.
QString FormatTm(const std::tm& value, const QString& format, const CUserLocale& locale = CUserLocale());
