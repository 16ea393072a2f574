/*
 * Converts between program values and the texts users see or type: durations, GUIDs, quoted
 * values, file-name stems, line breaks and code-page strings. Durations go both ways, and
 * ParseDuration understands the layouts that FormatDuration and FormatDurationField write.
 * File-name stems pass through a chain of trimming, diacritics folding and character filtering.
 * The state that changes between calls is the GUID pool, a block of random words per thread that
 * is refilled when used up and dropped in a forked child.
 */
#include "framework/util/TextHelpers.h"

#include "framework/platform/values/Cp1250.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/NumberText.h"
#include "framework/util/ZyrGuidSeries.h"

#include <QHash>
#include <QRandomGenerator>
#include <array>
#include <cstdint>
#include <pthread.h>
#include <sys/random.h>

namespace {

constexpr long kMaxDurationSeconds = 2147483647; // duration columns are 32-bit

bool IsLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\f') || c == QLatin1Char('\r');
}

bool HasLoneLineFeeds(const QString& text)
{
    // A text with any CR is taken to have its line breaks in final form. That also makes a second
    // NormalizeLineBreaks on the same text do nothing.
    return text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'));
}

const QHash<char16_t, char>& DiacriticsTable()
{
    // Built once, on first use: each row's letters are spread into single entries, so folding a
    // character costs one lookup.
    static const QHash<char16_t, char> table = [] {
        const struct
        {
            const char16_t* letters;
            char replacement;
        } rows[] = {
            {u"ŠŚŞ", 'S'},  {u"ŤŢ", 'T'},   {u"ŽŹŻ", 'Z'},   {u"šśş", 's'},   {u"ť", 't'},    {u"žźż", 'z'},
            {u"ŁĽĹ", 'L'},  {u"ľĺ", 'l'},   {u"ĄÁÂĂÄ", 'A'}, {u"ąáâăä", 'a'}, {u"ŔŘ", 'R'},   {u"ŕř", 'r'},
            {u"ĆÇČ", 'C'},  {u"ćçč", 'c'},  {u"ÉĘËĚ", 'E'},  {u"éęëě", 'e'},  {u"ÍÎ", 'I'},   {u"íî", 'i'},
            {u"ĎĐ", 'D'},   {u"ďđ", 'd'},   {u"ŃŇ", 'N'},    {u"ńň", 'n'},    {u"ÓÔŐÖ", 'O'}, {u"óôőö", 'o'},
            {u"ŮÚŰÜ", 'U'}, {u"ůúűü", 'u'}, {u"Ý", 'Y'},     {u"ý", 'y'},
        };
        QHash<char16_t, char> map;
        for (const auto& row : rows) {
            for (const char16_t* letter = row.letters; *letter != 0; ++letter)
                map.insert(*letter, row.replacement);
        }
        return map;
    }();
    return table;
}

QString FileNameStem(const QString& text, qsizetype length)
{
    // The order matters: KeepAlphaNumeric would turn trailing blanks into a closing "_", and
    // unfolded letters into "_" as well. "Příloha č. 5 " gives "Priloha_c_5".
    QString stem = text;
    while (!stem.isEmpty() && stem.back().isSpace())
        stem.chop(1);
    return KeepAlphaNumeric(RemoveDiacritics(stem)).left(length);
}

// Seconds of a decimal count of a unit, rounded half up on the digits.
bool DecimalSeconds(const QString& number, int unitSeconds, std::int64_t& seconds)
{
    // Multiplying the digits as text avoids binary fractions: "0.5" of 3600 is 1800. A product
    // beyond 64 bits makes toLongLong fail.
    const QString product = MultiplyNumberText(number, QString::number(unitSeconds), 0);
    bool ok = false;
    seconds = product.toLongLong(&ok);
    return ok;
}

} // namespace

QString FormatDuration(long seconds, bool shortZero, int* days, int* hours, int* minutes, int* secs)
{
    if (seconds == kPseudoNullLong)
        return QString();
    const bool negative = seconds < 0;
    // Negating as unsigned is defined even for the smallest long, whose positive counterpart does
    // not fit a long.
    const unsigned long magnitude = negative ? 0UL - static_cast<unsigned long>(seconds) : seconds;
    if (magnitude == 0)
        return shortZero ? QStringLiteral("0") : QStringLiteral("0d 0h 0m");
    // For example, 90065 seconds split into 1 day, 1 hour, 1 minute and 5 seconds.
    const long d = static_cast<long>(magnitude / 86400);
    const int h = static_cast<int>(magnitude % 86400 / 3600);
    const int m = static_cast<int>(magnitude % 3600 / 60);
    const int s = static_cast<int>(magnitude % 60);

    QStringList parts;
    if (d != 0)
        parts << QString::number(d) + QLatin1Char('d');
    // A zero unit is written only when a larger and a smaller one are non-zero: 86405 gives "1d 0h
    // 0m 5s", but 86400 just "1d".
    if (h != 0 || (d != 0 && (m != 0 || s != 0)))
        parts << QString::number(h) + QLatin1Char('h');
    if (m != 0 || ((d != 0 || h != 0) && s != 0))
        parts << QString::number(m) + QLatin1Char('m');
    if (s != 0)
        parts << QString::number(s) + QLatin1Char('s');

    if (days)
        *days = static_cast<int>(d);
    if (hours)
        *hours = h;
    if (minutes)
        *minutes = m;
    if (secs)
        *secs = s;
    const QString text = parts.join(QLatin1Char(' '));
    return negative ? QStringLiteral("- ") + text : text;
}

QString FormatDurationField(long seconds)
{
    if (seconds == kPseudoNullLong)
        return QString();
    // Preset to zero, because FormatDuration leaves its outputs untouched for a zero duration.
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int secs = 0;
    FormatDuration(seconds, false, &days, &hours, &minutes, &secs);
    // The parts are magnitudes, so the sign is taken from seconds: -5400 gives "- 0d 1h 30m".
    QString text = (seconds < 0 ? QStringLiteral("- ") : QString()) +
                   QStringLiteral("%1d %2h %3m").arg(days).arg(hours).arg(minutes);
    return secs != 0 ? text + QStringLiteral(" %1s").arg(secs) : text;
}

// Collects digits until a unit letter arrives, then lets addNumber add them to the total and start
// afresh. Blanks are skipped even inside a number, so "1 000s" is a thousand seconds. "1d 0,5h"
// gives 86400 + 1800 = 88200.
long ParseDuration(const QString& text, bool* ok)
{
    bool dummy = true;
    bool& result = ok ? *ok : dummy;
    result = true;
    if (text.isEmpty())
        return kPseudoNullLong;
    const auto fail = [&result]() {
        result = false;
        return kPseudoNullLong;
    };

    bool negative = false;
    QString number;
    bool hasPoint = false;
    QChar lastUnit; // the unit letters must come in the order d, h, m, s
    std::int64_t total = 0;
    const auto addNumber = [&](int unitSeconds) {
        // "1." is a whole number.
        if (number.endsWith(QLatin1Char('.')))
            number.chop(1);
        // A unit letter with no number before it leaves this at 0 and adds nothing.
        std::int64_t seconds = 0;
        bool read = true;
        if (number.contains(QLatin1Char('.'))) {
            if (unitSeconds == 1)
                seconds = RoundNumberText(number, 0).toLongLong(&read);
            else
                read = DecimalSeconds(number, unitSeconds, seconds);
        } else if (!number.isEmpty()) {
            // Twelve digits at most keep the product within 64 bits: even 999999999999 days are
            // about 8.6e16 seconds.
            read = number.size() <= 12;
            seconds = read ? number.toLongLong() * unitSeconds : 0;
        }
        if (!read || __builtin_add_overflow(total, seconds, &total))
            return false;
        number.clear();
        hasPoint = false;
        return total <= kMaxDurationSeconds;
    };
    static const QString units = QStringLiteral("dhms");
    const int unitSeconds[] = {86400, 3600, 60, 1};

    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(' '))
            continue;
        if (c == QLatin1Char('-')) {
            // Only a minus that is the very first character makes the value negative; any other is
            // skipped.
            if (i == 0)
                negative = true;
            continue;
        }
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            number += c;
            continue;
        }
        if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
            // Comma and point are equal, but one number may have only one of them. With no digit
            // before it a zero is supplied, so ",5h" is half an hour.
            if (hasPoint)
                return fail();
            if (number.isEmpty())
                number = QStringLiteral("0");
            number += QLatin1Char('.');
            hasPoint = true;
            continue;
        }
        const qsizetype unit = units.indexOf(c);
        if (unit < 0)
            return fail();
        // Equality is refused too, so a repeated unit is an error just like "m" before "h".
        if (!lastUnit.isNull() && units.indexOf(lastUnit) >= unit)
            return fail();
        lastUnit = c;
        if (!addNumber(unitSeconds[unit]))
            return fail();
    }
    if (!number.isEmpty()) {
        // A number left at the end counts as hours, which fits only at the start or after days:
        // "1d 5" gives 86400 + 18000 = 104400, while "2h 30" is an error.
        if (!lastUnit.isNull() && lastUnit != QLatin1Char('d'))
            return fail();
        if (!addNumber(3600))
            return fail();
    }
    if (total < 0 || total > kMaxDurationSeconds)
        return fail();
    // The sign comes last, so the limit is the same on both sides of zero.
    return static_cast<long>(negative ? -total : total);
}

namespace {

// The random words of the GUIDs a thread hands out next, two to a GUID.
struct SGuidPool
{
    std::array<quint64, 256> words;
    // Starting at the end marks a new thread's pool as used up, so its first GUID fills it.
    size_t used = words.size();
};
thread_local SGuidPool guidPool;

// A forked child draws GUIDs of its own, never the rest of its parent's.
void ForgetGuidPool()
{
    // Only the forking thread lives on in the child, so emptying that thread's pool is enough.
    guidPool.used = guidPool.words.size();
}

} // namespace

QString NewGuidString()
{
    // Every GUID is random from the system's source, which is asked for many at once: the kernel's
    // generator gives them in one call, where the processor's, asked word by word, took most of a
    // row's GUID time.
    static const int forgottenOnFork = pthread_atfork(nullptr, nullptr, ForgetGuidPool);
    // The static's one purpose is to register the fork handler exactly once, before any pool is
    // filled.
    Q_UNUSED(forgottenOnFork);
    SGuidPool& pool = guidPool;
    if (pool.used == pool.words.size()) {
        // getrandom may return fewer bytes than asked when a signal interrupts a request this
        // large (2048 bytes). Anything but a full read has the whole pool filled by Qt's system
        // generator instead.
        if (getrandom(pool.words.data(), sizeof pool.words, 0) != ssize_t(sizeof pool.words))
            QRandomGenerator::system()->fillRange(pool.words.data(), pool.words.size());
        pool.used = 0;
    }
    // The index moves in twos through 256 words, so it meets the size exactly after 128 GUIDs.
    pool.used += 2;
    return CZyrGuidSeries(pool.words[pool.used - 2], pool.words[pool.used - 1]).Next();
}

QString ZyrQuotedValue(const QString& value)
{
    // The path is recognised by its form alone; the file system is not asked.
    const bool path = value.startsWith(u'/') && value.size() <= kZyrLongestPath && !value.contains(u'\n');
    if (value.size() <= kZyrQuotedLength || path)
        return value;
    // The end gets 20 characters and the start the other 40; the number in brackets is the length
    // of the whole value.
    const qsizetype tail = kZyrQuotedLength / 3;
    return value.left(kZyrQuotedLength - tail) + u'…' + value.right(tail) +
           QStringLiteral(" (%1 znaků)").arg(value.size());
}

QString RemoveDiacritics(const QString& text)
{
    const auto& table = DiacriticsTable();
    QString folded = text;
    for (QChar& c : folded) {
        // A character without an entry stays as it is, and each replacement is one for one, so the
        // length never changes.
        const auto it = table.constFind(c.unicode());
        if (it != table.constEnd())
            c = QLatin1Char(it.value());
    }
    return folded;
}

QString KeepAlphaNumeric(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // "_" itself is not in these ranges, so it merges with its neighbours: "a_ b" gives "a_b".
        const bool alphaNumeric = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
        if (alphaNumeric)
            kept += c;
        else if (!kept.endsWith(QLatin1Char('_')))
            kept += QLatin1Char('_');
    }
    return kept;
}

QString TextToFileName(const QString& text)
{
    return FileNameStem(text, 30);
}

QString TextToLongFileName(const QString& text)
{
    return FileNameStem(text, 255);
}

void NormalizeLineBreaks(QString& text)
{
    if (!HasLoneLineFeeds(text))
        return;
    text.remove(QLatin1Char('\f'));
    // The check above ruled out any CR, so no LF can end up with two in front of it.
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void LineBreaksToSpaces(QString& text)
{
    if (!HasLoneLineFeeds(text))
        return;
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\f'), QLatin1Char(' '));
}

void SplitLines(const QString& text, QStringList& lines)
{
    lines.clear();
    if (text.isEmpty())
        return;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!IsLineBreak(c)) {
            line += c;
            continue;
        }
        // Only the first character of a run closes a line, so CR LF is one break and blank lines
        // vanish: "a\r\n\r\nb" gives "a" and "b". A break at the very start gives an empty first
        // line.
        if (i == 0 || !IsLineBreak(text.at(i - 1))) {
            lines.append(line);
            line.clear();
        }
    }
    // Appended even when empty, so a text ending in a break has an empty last line.
    lines.append(line);
}

QString ToWideCp1250(const QByteArray& bytes)
{
    return bytes.isEmpty() ? QString() : Cp1250::Decode(bytes);
}

QString WideToText(const std::wstring& text)
{
    // Encoding and decoding again leaves only characters the code page has, and the limit applies
    // to the encoded bytes.
    const QByteArray bytes = Cp1250::Encode(QString::fromStdWString(text));
    if (bytes.size() > 255)
        return QString();
    return Cp1250::Decode(bytes);
}

QString StdToCString(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string CToStdString(const QString& text)
{
    return text.toStdString();
}
