/*
 * Starts the application with the contact export commands 1387 and 1386 and checks the exit code,
 * the log and finally the bytes of the written file. The file from the first case is read after
 * the loop, so the later cases must leave it in place.
 */
#include "app/tests/AppTestSupport.h"
#include "framework/platform/ProgramPath.h"

#include <QFile>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class ContactExportCommandLineTest : public AppDatabaseTest
{
};

TEST_P(ContactExportCommandLineTest, TheExportsRunFromTheCommandLineAndTheirExitCodeFollowsTheCommand)
{
    // The suffix keeps the two database kinds' files apart when they run side by side.
    const QString suffix = IsSqlite() ? u"_sqlite"_s : u"_pg"_s;
    const QString written = ProgramPathWithoutExtension() + u"Nokia"_s + suffix + u".csv"_s;
    // A file left by an earlier run would let the final read succeed without any export.
    QFile::remove(written);
    const struct
    {
        QStringList arguments;
        int exitCode;
        QString logged;
    } cases[] = {
        {{u"transaction"_s, u"1387"_s, u"KRIZ1"_s, u"x"_s, u"x"_s, u"x"_s, suffix},
         0,
         u"Kontakty zapsány do souboru "_s + written},
        {{u"transaction"_s, u"1387"_s, u"KRIZ1"_s, u"x"_s, u"x"_s, u"x"_s, u"../x"_s},
         1,
         u"Neplatná přípona názvu souboru '../x' !"_s},
        {{u"transaction"_s, u"1386"_s}, 0, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        // Clearing the log makes the text found below belong to this case alone.
        QFile::remove(m_folder.filePath(u"QelZyr.log"_s));
        EXPECT_EQ(Start({}, c.arguments), nullptr);
        EXPECT_EQ(App().GetExitCode(), c.exitCode);
        const QString log = App().Log();
        if (!c.logged.isEmpty())
            EXPECT_TRUE(log.contains(u" "_s + c.logged + u"\r\n"_s)) << log.toStdString();
        else
            EXPECT_FALSE(log.contains(u"Kontakty zapsány"_s)) << "an empty group list does nothing";
    }
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The header is compared as bytes: é must be the single byte E9, as in code page 1250, and not
    // the two bytes of UTF-8.
    EXPECT_TRUE(file.readAll().startsWith("\"Titul\";\"Jm\xE9no\";"));
    file.close();
    QFile::remove(written);
}

ZYR_INSTANTIATE_DATABASE_TESTS(ContactExportCommandLineTest);

} // namespace ZYR_UNITY_ID
} // namespace
