#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
SRun RunAlone(const QString& program, const QStringList& arguments, const QString& home, const QString& folder)
{
    QProcessEnvironment environment;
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

// The release set of this build carried, as a user receives it, into a folder of its own: Setup installs from
// it unattended, for the program's update, and every program it installs runs a command where it stands.
TEST(SetupReleaseSetTest, TheSetInstallsFromItsOwnFolderAndEveryInstalledProgramRunsACommand)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString bin = QCoreApplication::applicationDirPath() + u'/';
    const QString set = root.path() + u"/set/"_s;
    const QString home = root.path() + u"/home"_s;
    const QString map = root.path() + u"/cr_sjtsk.shp"_s;
    ASSERT_TRUE(QFile(map).open(QIODevice::WriteOnly));
    QProcess script;
    script.start(u"bash"_s, {QStringLiteral(ZYR_SETUP_SET_SCRIPT), bin, set, map});
    ASSERT_TRUE(script.waitForFinished(240000));
    ASSERT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
    ASSERT_EQ(FilesBelow(set), Lines({u"QelZyr1.cab"_s, u"Setup"_s}));
    // The update leaves the empty log beside the installer; the desktop is the home's by default.
    ASSERT_TRUE(QFile(set + u"Setup.log"_s).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QDir().mkpath(home + u"/Desktop"_s));

    const SRun setup = RunAlone(set + u"Setup"_s, {u"log"_s, u"-unattended"_s}, home, set);
    ASSERT_TRUE(setup.ended) << setup.output.toStdString();
    const QString target = home + u"/.local/share/QelZyr830/"_s;
    EXPECT_EQ(Read(set + u"Setup.log"_s), "OK PATH: " + target.toUtf8() + "\r\nOK \r\n") << setup.output.toStdString();

    // The program with the libraries and modules it loads, in its folder and in the archive's; none of the
    // installer's, which carries its own code.
    QStringList libraries{u"libzyrgdal.so"_s, u"libzyrsqlite.so"_s};
    QProcess needed;
    needed.start(u"ldd"_s, {bin + u"QelZyr"_s});
    ASSERT_TRUE(needed.waitForFinished());
    for (const QString& line : QString::fromUtf8(needed.readAllStandardOutput()).split(u'\n'))
        if (const QString name = line.trimmed().section(u' ', 0, 0); name.startsWith(u"libzyr_"_s))
            libraries << name;
    QStringList expected{u"MAPY/SJTSK/cr_sjtsk.shp"_s, u"QelZyr"_s,        u"QelZyr.dotx"_s,       u"QelZyr.version"_s,
                         u"odbc/odbcinst.ini"_s,       u"ARCHIV/QelZyr"_s, u"ARCHIV/QelZyr.dotx"_s};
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
    // infrastructure taken away, none there yet.
    for (const QString& folder : {target, target + u"ARCHIV/"_s}) {
        SCOPED_TRACE(folder.toStdString());
        const SRun program = RunAlone(folder + u"QelZyr"_s, {u"transaction"_s, u"1391"_s, QString()}, home, home);
        ASSERT_TRUE(program.ended) << program.output.toStdString();
        EXPECT_EQ(program.exitCode, 0) << program.output.toStdString();
        // The start with its parameters last: no error after it.
        const QString log = QString::fromUtf8(Read(folder + u"QelZyr.log"_s));
        EXPECT_TRUE(log.trimmed().endsWith(u" Spuštěno s parametry: transaction 1391"_s)) << log.toStdString();
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
