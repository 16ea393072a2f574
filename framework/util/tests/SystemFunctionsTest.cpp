/*
 * Checks the helpers for rounding, lenient text-to-number conversion, printf-style formatting,
 * files, program paths, tm structures and binary copies. The file tests work on real files that
 * WriteFile puts into a temporary directory, which lives as long as the test's own QTemporaryDir
 * object. Where a helper has a QString and a std::string form, both are tried on the same path.
 */
#include "framework/util/SystemFunctions.h"

#include "framework/platform/ProgramPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {
namespace ZYR_UNITY_ID {

// The returned path is good only while the caller's directory object lives. The file is closed,
// and its content flushed, when the local QFile goes out of scope, so callers see the full length.
// EXPECT is used because ASSERT cannot stand in a function that returns a value.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

TEST(SystemFunctionsTest, RoundDecimal)
{
    struct Case
    {
        double value;
        int decimals;
        bool ceiling;
        bool floor;
        double expected;
    };
    // Halves go upwards, not away from zero: -2.5 gives -2, as floor(-2.5 + 0.5) does. Negative
    // decimals round to tens or hundreds (1235 at -1 is 1240), and floor wins when both flags are
    // set.
    const Case cases[] = {
        {2.346, 2, false, false, 2.35}, {2.344, 2, false, false, 2.34}, {2.349, 2, false, true, 2.34},
        {2.341, 2, true, false, 2.35},  {2.341, 2, true, true, 2.34},   {1234, -1, false, false, 1230},
        {1235, -1, false, false, 1240}, {1231, -2, true, false, 1300},  {-2.5, 0, false, false, -2},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(RoundDecimal(c.value, c.decimals, c.ceiling, c.floor), c.expected) << c.value;
}

TEST(SystemFunctionsTest, TextToNumbers)
{
    const struct
    {
        const char* text;
        // Reading skips leading blanks and stops at the first character that does not fit. The
        // comma is such a character, so "1,5" reads as 1, and a text without a number gives 0.
        double value;
    } doubles[] = {
        {"12.5", 12.5}, {"  -3e2", -300.0}, {"1,5", 1.0}, {".25x", 0.25}, {"abc", 0.0}, {"", 0.0},
    };
    for (const auto& c : doubles)
        EXPECT_EQ(StringToDouble(QString::fromLatin1(c.text)), c.value) << c.text;

    const struct
    {
        const char* text;
        // A number too big for an int gives 0 instead of the nearest limit, and so does a doubled
        // sign such as "+-5". A caller cannot tell these from a real "0".
        int value;
    } ints[] = {
        {"42", 42},         {"  -7", -7}, {"+3", 3},  {"12abc", 12}, {"x", 0},
        {"99999999999", 0}, {"+-5", 0},   {"-+5", 0}, {"", 0},
    };
    for (const auto& c : ints)
        EXPECT_EQ(StdStringToInt(c.text), c.value) << c.text;
    EXPECT_EQ(IntToStdString(-15), "-15");

    EXPECT_EQ(CountChar(QStringLiteral("a;b;;c"), QLatin1Char(';')), 3);
    EXPECT_EQ(CountChar(QString(), QLatin1Char(';')), 0);
}

TEST(SystemFunctionsTest, FormatStdString)
{
    EXPECT_EQ(FormatStdString("%d-%s-%.2f", 5, "a", 1.5), "5-a-1.50");
    // Long enough to outgrow a small fixed buffer; the result must hold the whole text, uncut.
    const std::string longText(1000, 'x');
    EXPECT_EQ(FormatStdString("<%s>", longText.c_str()), "<" + longText + ">");
    EXPECT_EQ(FormatStdString(nullptr), "");
}

TEST(SystemFunctionsTest, FileExistence)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = WriteFile(dir, QStringLiteral("soubor.txt"), "abc");
    EXPECT_TRUE(FileExists(path));
    EXPECT_TRUE(FileExistsStd(path.toStdString()));
    EXPECT_TRUE(FileExists(dir.path()));
    EXPECT_FALSE(FileExists(dir.filePath(QStringLiteral("missing.txt"))));
    // A path below a plain file fails with "not a directory", which counts as missing. The
    // 300-character name further down is longer than common file systems allow, so its query fails
    // in another way.
    EXPECT_FALSE(FileExists(path + QStringLiteral("/below")));
    EXPECT_FALSE(FileExists(QString()));
    // A status query that fails for another reason than a missing path still answers true.
    EXPECT_TRUE(FileExists(dir.filePath(QString(300, QLatin1Char('n')))));

    // A directory exists for FileExists but is not removed by RemoveFile, and the lines below
    // still need it. Removing a file that is already gone reports false too.
    EXPECT_FALSE(RemoveFile(dir.path()));
    EXPECT_TRUE(RemoveFile(path));
    EXPECT_FALSE(FileExists(path));
    EXPECT_FALSE(RemoveFileStd(path.toStdString()));
}

TEST(SystemFunctionsTest, FileLength)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("data.bin"), QByteArray(5000, 'z'));
    EXPECT_EQ(GetFileLength(path.toStdString()), 5000u);
    const std::string missing = dir.filePath(QStringLiteral("missing.bin")).toStdString();
    // A try block instead of EXPECT_THROW, because the Czech message with the path in it is
    // checked as well; ADD_FAILURE covers a call that returns normally.
    try {
        GetFileLength(missing);
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Nepodařilo se otevřít soubor '" + missing + "' !");
    }
    // A directory exists but has no length to give, so it throws as a missing file does.
    EXPECT_THROW(GetFileLength(dir.path().toStdString()), std::runtime_error);
}

TEST(SystemFunctionsTest, ResolveProgramPath)
{
    // The folder ends with a slash, so a relative name can be appended directly.
    const std::string folder = ProgramDirectory().toStdString() + "/";
    EXPECT_EQ(GetProgramFolder(), folder);
    const struct
    {
        const char* path;
        // Relative paths go below the program folder: one leading "./" or ".\" is dropped and
        // backslashes become slashes, but inner "." and ".." steps stay unresolved. Absolute
        // paths, drive paths with their backslashes, and the empty path come back unchanged.
        std::string expected;
    } cases[] = {
        {"data.xml", folder + "data.xml"},
        {".\\MAPY\\SJTSK\\obce.shp", folder + "MAPY/SJTSK/obce.shp"},
        {"./Update.xml", folder + "Update.xml"},
        {"./data/../x.xml", folder + "data/../x.xml"},
        {".\\..\\Data\\.\\x.xml", folder + "../Data/./x.xml"},
        {"/var/lib/data.xml", "/var/lib/data.xml"},
        {"C:\\Data\\x.xml", "C:\\Data\\x.xml"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolveProgramPath(c.path), c.expected) << c.path;
}

TEST(SystemFunctionsTest, TmHelpers)
{
    std::tm a = SystemTimeToTm(MakeSystemTime(2005, 12, 31, 10, 5, 3));
    // 31 December 2005 was a Saturday, day 6. Setting it here makes sure that the 0 given to b
    // below is a difference.
    a.tm_wday = 6;
    std::tm b;
    CopyTm(a, b);
    EXPECT_TRUE(IsTmEqual(a, b));
    EXPECT_FALSE(IsTmLess(a, b));
    b.tm_wday = 0;
    // Equality looks at the weekday but the order does not, so two values can be unequal with
    // neither of them less.
    EXPECT_FALSE(IsTmEqual(a, b));
    EXPECT_FALSE(IsTmLess(a, b));

    struct Case
    {
        int std::tm::*field;
        int delta;
    };
    // Raising one field at a time shows that the order takes notice of it. The fields are compared
    // as they stand: day 32 and month index 12 are never turned into a real date.
    const Case later[] = {{&std::tm::tm_year, 1}, {&std::tm::tm_mon, 1}, {&std::tm::tm_mday, 1},
                          {&std::tm::tm_hour, 1}, {&std::tm::tm_min, 1}, {&std::tm::tm_sec, 1}};
    for (const Case& c : later) {
        CopyTm(a, b);
        b.*c.field += c.delta;
        EXPECT_TRUE(IsTmLess(a, b));
        EXPECT_FALSE(IsTmLess(b, a));
    }
    CopyTm(a, b);
    // A later year must outweigh fewer seconds, which holds only if the fields are compared from
    // the year down.
    b.tm_year += 1;
    b.tm_sec -= 3;
    EXPECT_TRUE(IsTmLess(a, b));

    ClearTm(b);
    EXPECT_TRUE(IsTmEqual(b, std::tm{}));

    std::tm now{};
    GetCurrentUtcTm(now);
    // tm_year counts from 1900, so 124 stands for 2024.
    EXPECT_GE(now.tm_year, 124);
    GetCurrentLocalTm(now);
    EXPECT_GE(now.tm_year, 124);
    WaitSeconds(0);
}

TEST(SystemFunctionsTest, CopyLongBinary)
{
    // The length is given because the first byte is zero and would end a plain C string at once.
    const QByteArray source("\x00\x01\x02", 3);
    QByteArray destination("old");
    CopyLongBinary(source, destination);
    EXPECT_EQ(destination, source);
    // Assigning a QByteArray would share its buffer; differing addresses show that the bytes were
    // really copied.
    EXPECT_NE(destination.constData(), source.constData());
    CopyLongBinary(QByteArray(), destination);
    EXPECT_TRUE(destination.isEmpty());
}

TEST(SystemFunctionsTest, OpenPdfFileOfAMissingFileFails)
{
    EXPECT_FALSE(OpenPdfFile(QDir::temp().filePath(QStringLiteral("ZyrMissing-0f3c.pdf"))));
}

} // namespace ZYR_UNITY_ID
} // namespace
