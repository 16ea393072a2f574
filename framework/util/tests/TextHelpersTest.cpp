/*
 * Checks the text helpers: durations written and read back, GUIDs, folding of accented letters,
 * file name stems, line breaks and code page conversions. The duration tests depend on each
 * other's format, since ParseDuration must read what FormatDuration writes. The GUID tests look at
 * the shape, at repeats over many draws, and at a forked process that shares the parent's memory
 * image at the moment of the fork.
 */
#include "framework/util/TextHelpers.h"

#include "framework/platform/values/PseudoNull.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
namespace ZYR_UNITY_ID {

TEST(TextHelpersTest, FormatDuration)
{
    const struct
    {
        long seconds;
        bool shortZero;
        // The text runs from the largest unit that is not zero to the smallest one, and zeros in
        // between are kept: 86405 = 86400 + 5 is "1d 0h 0m 5s", while 3600 is just "1h". The
        // pseudo-null gives an empty text, which keeps it apart from a zero duration.
        const char* expected;
    } cases[] = {
        {90061, false, "1d 1h 1m 1s"}, {86405, false, "1d 0h 0m 5s"},
        {3600, false, "1h"},           {7205, false, "2h 0m 5s"},
        {-60, false, "- 1m"},          {86400, false, "1d"},
        {86460, false, "1d 0h 1m"},    {90000, false, "1d 1h"},
        {61, false, "1m 1s"},          {5, false, "5s"},
        {0, false, "0d 0h 0m"},        {0, true, "0"},
        {kPseudoNullLong, false, ""},  {-90061, true, "- 1d 1h 1m 1s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDuration(c.seconds, c.shortZero), QString::fromLatin1(c.expected)) << c.seconds;

    // The -1 marks show which parts get written. For a negative duration the parts come back
    // positive, so the sign is found only in the text or the input.
    int days = -1, hours = -1, minutes = -1, seconds = -1;
    FormatDuration(-90061, false, &days, &hours, &minutes, &seconds);
    EXPECT_EQ(days, 1);
    EXPECT_EQ(hours, 1);
    EXPECT_EQ(minutes, 1);
    EXPECT_EQ(seconds, 1);
    // A zero duration leaves the caller's parts untouched, so they need a value before the call.
    days = -1;
    FormatDuration(0, false, &days);
    EXPECT_EQ(days, -1);
}

TEST(TextHelpersTest, ParseDuration)
{
    const long none = kPseudoNullLong;
    const struct
    {
        const char* text;
        bool ok;
        // A number without a unit means hours, alone or after days: "1,5" is 5400 and "1d 5" is
        // 86400 + 18000 = 104400. After hours it is refused. Units must go downwards and appear
        // once, in lower case; comma and point both mark decimals, and blanks inside a number are
        // skipped ("1 0 m" is 600). Empty text is accepted and gives the pseudo-null. 25000 days
        // are 2 160 000 000 seconds, beyond a 32-bit signed number, and are refused even where
        // long is wider.
        long seconds;
    } cases[] = {
        {"1d 2h 30m", true, 95400}, {"1,5", true, 5400},
        {"1.5h", true, 5400},       {"90m", true, 5400},
        {"-1h", true, -3600},       {"1d 0,5h", true, 88200},
        {"0,5d", true, 43200},      {".5m", true, 30},
        {"1.5s", true, 2},          {"1.s", true, 1},
        {"2,h", true, 7200},        {"1d 12.", true, 129600},
        {"1d 5", true, 104400},     {"1 0 m", true, 600},
        {"- 1m", true, -60},        {"1d 1h 1m 1s", true, 90061},
        {"", true, none},           {"2h 90", false, none},
        {"1d1d", false, none},      {"1h 1d", false, none},
        {"1m 1h", false, none},     {"1s 1s", false, none},
        {"1,5,5h", false, none},    {"1x", false, none},
        {"1H", false, none},        {"99999999999d", false, none},
        {"25000d", false, none},    {"99999999999999999999.5s", false, none},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected answer, so a call that never sets the flag is
        // noticed.
        bool ok = !c.ok;
        EXPECT_EQ(ParseDuration(QString::fromLatin1(c.text), &ok), c.seconds) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
    // Round trip through both functions, with zeros between the units, a negative value and the
    // smallest one.
    for (const long seconds : {90061L, 86405L, 7205L, -60L, 1L}) {
        bool ok = false;
        EXPECT_EQ(ParseDuration(FormatDuration(seconds), &ok), seconds);
        EXPECT_TRUE(ok);
    }
}

TEST(TextHelpersTest, GuidText)
{
    const QRegularExpression format(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    QSet<QString> seen;
    for (int i = 0; i < 100; ++i) {
        const QString guid = NewGuidString();
        EXPECT_TRUE(format.match(guid).hasMatch()) << guid.toStdString();
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 100);
}

// A random GUID of version 4 and variant "10" each time, also past the many that one ask of the
// system's source gives: none repeats an earlier one.
TEST(TextHelpersTest, GuidsStayRandomOfVersionFour)
{
    QSet<QString> seen;
    for (int i = 0; i < 2000; ++i) {
        const QString guid = NewGuidString();
        // Has to stop the test, since the lines below index into the text.
        ASSERT_EQ(guid.size(), 36);
        // Position 14 opens the third group and holds the version. Position 19 opens the fourth,
        // whose top two bits are the variant: binary 10xx leaves just 8, 9, A and B.
        EXPECT_EQ(guid[14], u'4') << guid.toStdString();
        EXPECT_TRUE(QStringLiteral("89AB").contains(guid[19])) << guid.toStdString();
        EXPECT_FALSE(seen.contains(guid)) << i << " " << guid.toStdString();
        seen.insert(guid);
    }
}

// A child forked after a GUID draws its next GUIDs from a source of its own: none is one that the
// parent draws next.
TEST(TextHelpersTest, AForkedChildDrawsGuidsOfItsOwn)
{
    // Draws one GUID before the fork, so that whatever the source keeps in memory already exists
    // and is copied into the child. Without this the child would start afresh and the test would
    // prove little.
    NewGuidString();
    int pipe[2] = {};
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    // The child only writes its GUIDs and leaves by _exit, which skips exit handlers and stream
    // buffers inherited from the test runner. Its exit code tells whether the whole text was
    // written.
    if (child == 0) {
        ::close(pipe[0]);
        QByteArray guids;
        for (int i = 0; i < 4; ++i)
            guids += NewGuidString().toLatin1();
        const ssize_t written = ::write(pipe[1], guids.constData(), size_t(guids.size()));
        ::_exit(written == guids.size() ? 0 : 1);
    }
    ::close(pipe[1]);
    // The parent has closed its own write end by now; otherwise read would wait forever instead of
    // returning 0 once the child is gone.
    QByteArray read;
    char buffer[256];
    for (ssize_t n = 0; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        read.append(buffer, n);
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Four GUIDs of 36 characters without separators; the fixed width is what lets them be cut
    // apart below.
    ASSERT_EQ(read.size(), 4 * 36);
    QSet<QString> childs;
    for (int i = 0; i < 4; ++i)
        childs.insert(QString::fromLatin1(read.mid(i * 36, 36)));
    // These are the parent's next draws after the fork, the ones a child with a copied source
    // would have produced as well.
    for (int i = 0; i < 4; ++i) {
        const QString guid = NewGuidString();
        EXPECT_FALSE(childs.contains(guid)) << guid.toStdString();
    }
}

TEST(TextHelpersTest, RemoveDiacriticsFoldsTheTableOfSeventyEightLetters)
{
    const QString letters =
        QStringLiteral(u"ŠŚŞŤŢŽŹŻšśşťžźżŁĽĹľĺĄÁÂĂÄąáâăäŔŘŕřĆÇČćçčÉĘËĚéęëěÍÎíîĎĐďđŃŇńňÓÔŐÖóôőöŮÚŰÜůúűüÝý");
    // The expected text is matched letter by letter, so the count guards against a letter lost in
    // editing. The table is not symmetric: it has the capitals Ł and Ţ but not ł and ţ.
    ASSERT_EQ(letters.size(), 78);
    EXPECT_EQ(RemoveDiacritics(letters),
              QStringLiteral("SSSTTZZZssstzzzLLLllAAAAAaaaaaRRrrCCCcccEEEEeeeeIIiiDDddNNnnOOOOooooUUUUuuuuYy"));
    // Letters outside the table stay as they are.
    EXPECT_EQ(RemoveDiacritics(QStringLiteral(u"łţßŐx")), QStringLiteral(u"łţßOx"));
}

TEST(TextHelpersTest, FileNameStems)
{
    const struct
    {
        QString text;
        // Accents are folded first, then a run of other characters becomes one underscore, so "č.
        // 12/2006" gives "c_12_2006". Blanks at the end vanish while one in front leaves an
        // underscore, and the stem is cut at 30 characters.
        QString expected;
    } cases[] = {
        {QStringLiteral(u"Příliš žluťoučký kůň"), QStringLiteral("Prilis_zlutoucky_kun")},
        {QStringLiteral(u" Smlouva č. 12/2006  \t"), QStringLiteral("_Smlouva_c_12_2006")},
        {QStringLiteral("a__b--c"), QStringLiteral("a_b_c")},
        {QStringLiteral(u"€uro"), QStringLiteral("_uro")},
        {QString(40, QLatin1Char('x')), QString(30, QLatin1Char('x'))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextToFileName(c.text), c.expected) << c.text.toStdString();
    EXPECT_EQ(TextToLongFileName(QString(300, QLatin1Char('y'))), QString(255, QLatin1Char('y')));
    // KeepAlphaNumeric does not fold: ž counts as a foreign character and shares one underscore
    // with the blank before it.
    EXPECT_EQ(KeepAlphaNumeric(QStringLiteral(u" a ž")), QStringLiteral("_a_"));
}

TEST(TextHelpersTest, LineBreaks)
{
    const struct
    {
        QString text;
        QString normalized;
        // A text that already holds "\r\n" is left alone as a whole, even its single "\n".
        // Otherwise "\n" becomes "\r\n" or a blank. A form feed is dropped or turned into a blank
        // only when the text has a "\n" too, so "a\fb" stays as it is.
        QString spaced;
    } cases[] = {
        {QStringLiteral("a\nb\fc"), QStringLiteral("a\r\nbc"), QStringLiteral("a b c")},
        {QStringLiteral("a\r\nb\nc"), QStringLiteral("a\r\nb\nc"), QStringLiteral("a\r\nb\nc")},
        {QStringLiteral("a\fb"), QStringLiteral("a\fb"), QStringLiteral("a\fb")},
        {QStringLiteral("\n\n"), QStringLiteral("\r\n\r\n"), QStringLiteral("  ")},
    };
    for (const auto& c : cases) {
        QString normalized = c.text;
        NormalizeLineBreaks(normalized);
        EXPECT_EQ(normalized, c.normalized);
        QString spaced = c.text;
        LineBreaksToSpaces(spaced);
        EXPECT_EQ(spaced, c.spaced);
    }
}

TEST(TextHelpersTest, SplitLines)
{
    const struct
    {
        QString text;
        // Neighbouring breaks count as one, so the empty line in "a\r\n\r\nb" is lost, but a break
        // at the start or the end still gives an empty line there. An empty text gives no lines at
        // all.
        QStringList lines;
    } cases[] = {
        {QStringLiteral("a\r\n\r\nb"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("a\nb\rc\fd"),
         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}},
        {QStringLiteral("a\r\n"), {QStringLiteral("a"), QString()}},
        {QStringLiteral("\nb"), {QString(), QStringLiteral("b")}},
        {QStringLiteral("jen jeden"), {QStringLiteral("jen jeden")}},
        {QString(), {}},
    };
    for (const auto& c : cases) {
        // The old entry shows that the list is replaced, not appended to.
        QStringList lines{QStringLiteral("old")};
        SplitLines(c.text, lines);
        EXPECT_EQ(lines, c.lines) << c.text.toStdString();
    }
}

TEST(TextHelpersTest, StringKindsAndCodePages)
{
    // The bytes are Windows-1250, where 8A, 9E and E8 are Š, ž and č.
    EXPECT_EQ(ToWideCp1250(QByteArray("\x8A\x9E\xE8")), QStringLiteral(u"Šžč"));
    EXPECT_EQ(ToWideCp1250(QByteArray()), QString());
    EXPECT_EQ(WideToText(L"Žluťoučký kůň"), QStringLiteral(u"Žluťoučký kůň"));
    // A letter that code page 1250 lacks becomes a question mark.
    EXPECT_EQ(WideToText(L"Жx"), QStringLiteral("?x"));
    EXPECT_EQ(WideToText(std::wstring(255, L'a')), QString(255, QLatin1Char('a')));
    // One character past 255 gives an empty text, not a shortened one.
    EXPECT_EQ(WideToText(std::wstring(256, L'a')), QString());
    EXPECT_EQ(StdToCString("kůň"), QStringLiteral(u"kůň"));
    EXPECT_EQ(CToStdString(QStringLiteral(u"kůň")), "kůň");
}

} // namespace ZYR_UNITY_ID
} // namespace
