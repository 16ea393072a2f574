#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every file below the folder, relative to it, one a line.
std::string FilesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files.join(u'\n').toStdString();
}

std::string Lines(const QStringList& lines)
{
    return lines.join(u'\n').toStdString();
}

struct SRun
{
    bool ended = false;
    int exitCode = -1;
    QString output;
};

// The program run as a user starts it on a machine without the build: a home of its own, the system's
// programs only and no library folder of the build. An instrumented build keeps its sanitizer's settings.
SRun RunAlone(const QString& program, const QStringList& arguments, const QString& home, const QString& folder,
              const QProcessEnvironment& more = {})
{
    QProcessEnvironment environment = more;
    if (const QString sanitizer = qEnvironmentVariable("ASAN_OPTIONS"); !sanitizer.isEmpty())
        environment.insert(u"ASAN_OPTIONS"_s, sanitizer);
    environment.insert(u"HOME"_s, home);
    environment.insert(u"PATH"_s, u"/usr/bin:/bin"_s);
    environment.insert(u"LD_LIBRARY_PATH"_s, QString());
    environment.insert(u"LANG"_s, u"C.UTF-8"_s);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    SRun run;
    run.ended = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit;
    if (!run.ended)
        process.kill();
    process.waitForFinished();
    run.exitCode = process.exitCode();
    run.output = QString::fromUtf8(process.readAll());
    return run;
}

// The release set of this build, made once for the cases, which carry it as a user receives it into folders of
// their own.
class SetupReleaseSetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_root = std::make_unique<QTemporaryDir>();
        const QString map = s_root->path() + u"/cr_sjtsk.shp"_s;
        if (!QFile(map).open(QIODevice::WriteOnly))
            return;
        QProcess script;
        script.start(u"bash"_s, {QStringLiteral(ZYR_SETUP_SET_SCRIPT), Bin(), SetFolder(), map});
        script.waitForFinished(240000);
        s_scriptError = script.exitCode() == 0 ? QString() : QString::fromUtf8(script.readAllStandardError());
    }
    static void TearDownTestSuite() { s_root.reset(); }
    void SetUp() override
    {
        ASSERT_TRUE(s_root->isValid());
        ASSERT_TRUE(s_scriptError.isEmpty()) << s_scriptError.toStdString();
        ASSERT_EQ(FilesBelow(SetFolder()), Lines({u"QelZyr1.cab"_s, u"Setup"_s}));
        ASSERT_TRUE(m_case.isValid());
    }

    static QString Bin() { return QCoreApplication::applicationDirPath() + u'/'; }
    static QString SetFolder() { return s_root->path() + u"/set/"_s; }
    // A copy of the set in the case's own folder, with the empty log the update leaves beside the installer.
    QString CopySet()
    {
        const QString copy = m_case.path() + u"/set/"_s;
        EXPECT_TRUE(QDir().mkpath(copy));
        for (const QString& file : {u"QelZyr1.cab"_s, u"Setup"_s})
            EXPECT_TRUE(QFile::copy(SetFolder() + file, copy + file)) << file.toStdString();
        EXPECT_TRUE(QFile(copy + u"Setup.log"_s).open(QIODevice::WriteOnly));
        return copy;
    }
    // The home of the case, with the desktop that is the home's by default.
    QString Home()
    {
        const QString home = m_case.path() + u"/home"_s;
        EXPECT_TRUE(QDir().mkpath(home + u"/Desktop"_s));
        return home;
    }

    static std::unique_ptr<QTemporaryDir> s_root;
    static QString s_scriptError;
    QTemporaryDir m_case;
};

std::unique_ptr<QTemporaryDir> SetupReleaseSetTest::s_root;
QString SetupReleaseSetTest::s_scriptError;

// Setup installs from the set's own folder unattended, for the program's update, says so by its exit code, and every
// program it installs runs a command where it stands. A second run over the same version is refused as the
// unattended run answers the question, and says that too.
TEST_F(SetupReleaseSetTest, TheSetInstallsFromItsOwnFolderAndEveryInstalledProgramRunsACommand)
{
    const QString bin = Bin();
    const QString set = CopySet();
    const QString home = Home();

    const SRun setup = RunAlone(set + u"Setup"_s, {u"log"_s, u"-unattended"_s}, home, set);
    ASSERT_TRUE(setup.ended) << setup.output.toStdString();
    const QString target = home + u"/.local/share/QelZyr830/"_s;
    EXPECT_EQ(Read(set + u"Setup.log"_s), "OK PATH: " + target.toUtf8() + "\r\nOK \r\n") << setup.output.toStdString();
    EXPECT_EQ(setup.exitCode, 0) << "a whole installation";

    // The program with the libraries and modules it loads, in its folder and in the archive's; none of the
    // installer's, which carries its own code.
    QStringList libraries{u"libzyrgdal.so"_s, u"libzyrsqlite.so"_s};
    QProcess needed;
    needed.start(u"ldd"_s, {bin + u"QelZyr"_s});
    ASSERT_TRUE(needed.waitForFinished());
    for (const QString& line : QString::fromUtf8(needed.readAllStandardOutput()).split(u'\n'))
        if (const QString name = line.trimmed().section(u' ', 0, 0); name.startsWith(u"libzyr_"_s))
            libraries << name;
    QStringList expected{u"MAPY/SJTSK/cr_sjtsk.shp"_s,
                         u"QelZyr"_s,
                         u"QelZyr.dotx"_s,
                         u"QelZyr.INI"_s,
                         u"QelZyr.version"_s,
                         u"odbc/odbcinst.ini"_s,
                         u"ARCHIV/QelZyr"_s,
                         u"ARCHIV/QelZyr.dotx"_s,
                         u"ARCHIV/QelZyr.INI"_s};
    for (const QString& library : libraries)
        expected << library << u"ARCHIV/"_s + library;
    expected.sort();
    EXPECT_EQ(FilesBelow(target), Lines(expected));
    // The cabinet's time of the program, which keeps whole even seconds.
    const QDateTime built = QFileInfo(bin + u"QelZyr"_s).lastModified();
    EXPECT_EQ(QFileInfo(target + u"QelZyr"_s).lastModified(),
              built.addMSecs(-built.time().msec()).addSecs(-(built.time().second() % 2)));

    const QStringList entries{u"QelZyr 8.30 Archiv.desktop"_s, u"QelZyr 8.30.desktop"_s};
    const QString menu = home + u"/.local/share/applications/QelZyr/"_s;
    const QString desktop = home + u"/Desktop/"_s;
    EXPECT_EQ(FilesBelow(menu), Lines(entries));
    EXPECT_EQ(FilesBelow(desktop), Lines(entries));
    for (const QString& entry : entries) {
        QProcess validate;
        validate.start(u"desktop-file-validate"_s, {desktop + entry});
        ASSERT_TRUE(validate.waitForFinished());
        EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();
    }

    // A command on the embedded database, which the first run creates: the copy of another node's railway
    // infrastructure taken away, none there yet. Each program works on the file beside itself, which its log names,
    // and none on the user's data folder.
    for (const QString& folder : {target, target + u"ARCHIV/"_s}) {
        SCOPED_TRACE(folder.toStdString());
        const SRun program = RunAlone(folder + u"QelZyr"_s, {u"transaction"_s, u"1391"_s, QString()}, home, home);
        ASSERT_TRUE(program.ended) << program.output.toStdString();
        EXPECT_EQ(program.exitCode, 0) << program.output.toStdString();
        // The start with its parameters last: no error after it.
        const QString log = QString::fromUtf8(Read(folder + u"QelZyr.log"_s));
        EXPECT_TRUE(log.trimmed().endsWith(u" Spuštěno s parametry: transaction 1391"_s)) << log.toStdString();
        EXPECT_TRUE(log.contains(u"program pracuje s vestavěnou databází \"%1QelZyr.sqlite\"."_s.arg(folder)))
            << log.toStdString();
        EXPECT_TRUE(QFileInfo::exists(folder + u"QelZyr.sqlite"_s));
    }
    EXPECT_FALSE(QFileInfo::exists(home + u"/.local/share/QelZyr.sqlite"_s)) << "no database of the user's own";

    ASSERT_TRUE(QFile(set + u"Setup.log"_s).open(QIODevice::WriteOnly | QIODevice::Truncate));
    const SRun again = RunAlone(set + u"Setup"_s, {u"log"_s, u"-unattended"_s}, home, set);
    ASSERT_TRUE(again.ended) << again.output.toStdString();
    EXPECT_TRUE(again.output.contains(u"Stejné verze: "_s)) << again.output.toStdString();
    EXPECT_NE(again.exitCode, 0) << "the same version refused";
    EXPECT_TRUE(QFile::exists(target + u"QelZyr"_s)) << "the installed program stays";
}

// A run that installs nothing says so by its exit code and in its log, and leaves no target folder: a cabinet cut
// short, a target folder no user may make (not even root, in /proc).
TEST_F(SetupReleaseSetTest, ARunThatInstallsNothingEndsWithAFailingExitCode)
{
    const struct
    {
        const char* name;
        bool cutCabinet;
        QString dataHome;
    } cases[] = {
        {"a damaged cabinet", true, QString()},
        {"a target without rights", false, u"/proc/qelzyr-setup"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString set = CopySet();
        const QString home = Home();
        if (c.cutCabinet) {
            QFile cabinet(set + u"QelZyr1.cab"_s);
            ASSERT_TRUE(cabinet.resize(cabinet.size() / 2));
        }
        QProcessEnvironment environment;
        if (!c.dataHome.isEmpty())
            environment.insert(u"XDG_DATA_HOME"_s, c.dataHome);
        const SRun setup = RunAlone(set + u"Setup"_s, {u"log"_s, u"-unattended"_s}, home, set, environment);
        ASSERT_TRUE(setup.ended) << setup.output.toStdString();
        EXPECT_NE(setup.exitCode, 0) << setup.output.toStdString();
        EXPECT_TRUE(Read(set + u"Setup.log"_s).contains("ERROR ")) << Read(set + u"Setup.log"_s).toStdString();
        const QString target = (c.dataHome.isEmpty() ? home + u"/.local/share"_s : c.dataHome) + u"/QelZyr830/"_s;
        EXPECT_FALSE(QFileInfo::exists(target + u"QelZyr"_s)) << FilesBelow(target);
        QDir(m_case.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_case.path()));
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
