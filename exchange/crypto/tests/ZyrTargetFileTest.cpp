#include "exchange/crypto/ZyrTargetFile.h"

#include "framework/platform/AppProfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The temporary file of an operation on the target in a process that is then killed: it ends without a word, its
// lock goes with it and its temporary file stays.
QString LeftByKilledRun(const QString& target)
{
    int pipe[2] = {};
    if (::pipe(pipe) != 0)
        return QString();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        const QByteArray path = QFile::encodeName((new CZyrTargetFile(target))->Path());
        const ssize_t written = ::write(pipe[1], path.constData(), size_t(path.size()));
        ::_exit(written == path.size() ? 0 : 1);
    }
    ::close(pipe[1]);
    QByteArray path;
    char buffer[256];
    for (ssize_t n = 0; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        path.append(buffer, n);
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? QFile::decodeName(path) : QString();
}

class ZyrTargetFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        WriteProfileString(u"Exchange"_s, u"TemporaryFolders"_s, QString());
    }
    QString Path(const QString& name) const { return m_folder.filePath(name); }
    QTemporaryDir m_folder;
};

TEST_F(ZyrTargetFileTest, AKilledRunsTemporaryFileGoesAndARunningOnesStays)
{
    struct Case
    {
        const char* name;
        // The next operation in the folder, on a target; none: the next start of the program.
        QString next;
    };
    const Case cases[] = {
        {"the next operation on the same target", u"Data.xml"_s},
        {"the next operation on another target in the folder", u"Jiny.nst"_s},
        {"the next start", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A running operation on the same target, then another process's that is killed.
        const auto running = std::make_unique<CZyrTargetFile>(Path(u"Data.xml"_s));
        const QString held = running->Path();
        const QString killed = LeftByKilledRun(Path(u"Data.xml"_s));
        ASSERT_FALSE(killed.isEmpty());
        EXPECT_TRUE(QFile::exists(killed));
        EXPECT_TRUE(QFile::exists(held)) << "the other process took the running operation's file";
        if (c.next.isEmpty()) {
            CZyrTargetFile::RemoveStaleTemporariesOfEarlierRuns();
        } else {
            CZyrTargetFile next(Path(c.next));
            EXPECT_TRUE(QFile::exists(next.Path()));
        }
        EXPECT_FALSE(QFile::exists(killed));
        EXPECT_TRUE(QFile::exists(held));
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
