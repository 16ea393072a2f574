#include "framework/document/ZyrOfficeConverter.h"

#include "framework/document/testkit/PackageFiles.h"
#include "framework/platform/tests/support/TestTools.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <unistd.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Sets an environment variable for the test's scope and puts the earlier value back.
class CEnvironment
{
public:
    CEnvironment(const char* name, const QByteArray& value) : m_name(name), m_previous(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~CEnvironment()
    {
        if (m_previous.isNull())
            qunsetenv(m_name);
        else
            qputenv(m_name, m_previous);
    }
    CEnvironment(const CEnvironment&) = delete;
    CEnvironment& operator=(const CEnvironment&) = delete;

private:
    const char* m_name;
    QByteArray m_previous;
};

// A temporary folder whose path holds what a user's may: a space, a percent sign, letters outside ASCII; one
// conversion after another in one process, as a user's session makes them.
TEST(ZyrOfficeConverterTest, ConvertsInAnyTemporaryFolder)
{
    if (CZyrOfficeConverter::Program().isEmpty())
        ZYR_MISSING_TOOL("the office suite (soffice) is not installed");
    const QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    for (const QString& name : {u"prosta"_s, u"se mezerou 8.30"_s, u"100% čeština"_s}) {
        SCOPED_TRACE(name.toStdString());
        const QString folder = root.filePath(name);
        ASSERT_TRUE(QDir().mkpath(folder));
        const CEnvironment temp("TMPDIR", QFile::encodeName(folder));
        QString error;
        const std::optional<QByteArray> pdf =
            CZyrOfficeConverter::Convert("Zkouška převodu\n", u"txt"_s, u"pdf"_s, error);
        ASSERT_TRUE(pdf.has_value()) << error.toStdString();
        EXPECT_TRUE(pdf->startsWith("%PDF"));
    }
}

// True once the process has ended (gone, or a zombie nobody has reaped yet); waits a bounded while.
bool Ended(const QString& pidFile)
{
    const QByteArray pid = ReadAll(pidFile).trimmed();
    EXPECT_FALSE(pid.isEmpty()) << "the fake suite did not start its child";
    const QString stat = u"/proc/"_s + QString::fromLatin1(pid) + u"/stat"_s;
    for (QDeadlineTimer deadline(10000); !deadline.hasExpired(); QThread::msleep(20)) {
        const QByteArray line = ReadAll(stat);
        const qsizetype state = line.lastIndexOf(") ");
        if (line.isEmpty() || (state >= 0 && line.mid(state + 2, 1) == "Z"))
            return true;
    }
    ::kill(pid.toInt(), SIGKILL);
    return false;
}

// A suite whose launcher starts the real program as its child and either waits for it or leaves at once: after the
// run, on time or past the limit, nothing of it runs on.
TEST(ZyrOfficeConverterTest, LeavesNothingOfTheSuiteRunning)
{
    const QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const CEnvironment path("PATH", QFile::encodeName(bin.path()) + ':' + qgetenv("PATH"));
    const QString program = bin.filePath(u"soffice"_s);
    const QString pidFile = bin.filePath(u"child"_s);
    const struct
    {
        const char* name;
        QByteArray launcherEnd;
        bool finished;
    } cases[] = {
        {"the launcher leaves its child behind", "exit 0\n", true},
        {"the run passes the time limit", "exec sleep 30\n", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        QFile::remove(pidFile);
        WriteAll(program, "#!/bin/sh\nsleep 30 &\necho $! > '" + QFile::encodeName(pidFile) + "'\n" + test.launcherEnd);
        ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        ASSERT_EQ(CZyrOfficeConverter::Program(), program);
        QByteArray output;
        QString error;
        EXPECT_EQ(CZyrOfficeConverter::Run(bin.filePath(u"profil"_s), {}, 2000, output, error), test.finished)
            << error.toStdString();
        EXPECT_EQ(error.contains(u"příliš dlouho"_s), !test.finished) << error.toStdString();
        EXPECT_TRUE(Ended(pidFile));
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
