/*
 * Writes small INI files into a temporary folder and reads them back through CIniFile, both
 * through an object and through the static Read. The cases fix the parsing rules, the fallback for
 * anything not found, and the recognition of two text encodings.
 */
#include "framework/platform/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

// Reuses one file name, so a second call in the same folder replaces the earlier content. The file
// is closed, and so flushed, when the QFile leaves scope, before the caller reads it.
QString WriteFile(const QTemporaryDir& dir, const QByteArray& content)
{
    const QString path = dir.filePath(QStringLiteral("prog.INI"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

TEST(IniFileTest, ReadsValuesAsTheyStandWithCaseInsensitiveNames)
{
    QTemporaryDir dir;
    // The value starts after the first equals sign, so the later ones in Sql belong to it, as do
    // its semicolons. Of the two Mdb lines the first one counts.
    const QString path = WriteFile(dir, "; comment\r\n"
                                        "[Database]\r\n"
                                        "Mdb = .\r\n"
                                        "Sql=Driver={PostgreSQL Unicode};Server=h;Pwd=a%b\\c;x\r\n"
                                        "Quoted=\"two words\"\r\n"
                                        "Mdb=second occurrence\r\n"
                                        "[Ftps]\r\n"
                                        "Host=ftp.example\r\n");
    const CIniFile ini(path);
    ASSERT_TRUE(ini.Exists());

    struct Case
    {
        const char* section;
        const char* key;
        const char* expected;
    };
    // Host exists, but only under [Ftps], so asking for it in Database gives the fallback.
    const Case cases[] = {
        {"Database", "Mdb", "."},
        {"DATABASE", "mdb", "."},
        {"database", "SQL", "Driver={PostgreSQL Unicode};Server=h;Pwd=a%b\\c;x"},
        {"Database", "Quoted", "two words"},
        {"ftps", "host", "ftp.example"},
        {"Database", "Host", "fallback"},
        {"Missing", "Mdb", "fallback"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ini.ReadString(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QStringLiteral("fallback")),
                  QString::fromUtf8(c.expected))
            << c.section << "/" << c.key;
    }
}

TEST(IniFileTest, MissingFileReadsAsDefault)
{
    const CIniFile ini(QStringLiteral("/nonexistent/prog.INI"));
    EXPECT_FALSE(ini.Exists());
    EXPECT_EQ(ini.ReadString(QStringLiteral("Database"), QStringLiteral("Dsn"), QStringLiteral("d")),
              QStringLiteral("d"));
    EXPECT_TRUE(ini.ReadString(QStringLiteral("Database"), QStringLiteral("Dsn")).isEmpty());
}

TEST(IniFileTest, DecodesUtf8AndWindows1250Text)
{
    QTemporaryDir dir;
    const QString utf8Path = WriteFile(dir, "[Word]\nCesta=C:\\Dokumenty\\Plán \xC5\xBEluť\n");
    EXPECT_EQ(CIniFile::Read(utf8Path, QStringLiteral("Word"), QStringLiteral("Cesta")),
              QStringLiteral("C:\\Dokumenty\\Plán žluť"));

    // "Plán žluť" in Windows-1250.
    const QString ansiPath = WriteFile(dir, "[Word]\nCesta=Pl\xE1n \x9Elu\x9D\n");
    // In UTF-8 the byte E1 must be followed by continuation bytes, but here an "n" follows, so the
    // text can only be right if read as Windows-1250.
    EXPECT_EQ(CIniFile::Read(ansiPath, QStringLiteral("Word"), QStringLiteral("Cesta")), QStringLiteral("Plán žluť"));
}

} // namespace ZYR_UNITY_ID
} // namespace
