/*
 * Runs the Python script as a child process and talks to it through its standard streams. Start
 * reads the port from the first line of output; the destructor closes the input and kills the
 * process if it does not end in time. Two helpers read and write whole files.
 */
#include "FtpTestServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int kStartWaitMs = 30000;
constexpr int kEndWaitMs = 20000;

} // namespace

CFtpTestServer::CFtpTestServer(const QString& mode, const QString& user, const QString& password)
    : m_strMode(mode), m_strUser(user), m_strPassword(password)
{
}

CFtpTestServer::~CFtpTestServer()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // A closed stdin ends the script, which ends the server it started.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(kEndWaitMs)) {
        m_process.kill();
        m_process.waitForFinished(kEndWaitMs);
    }
}

bool CFtpTestServer::Start()
{
    // The script is found beside this source, so the sources must be there at run time.
    const QString script = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/ftp_test_server.py");
    QStringList arguments{script, m_strMode, m_folder.path()};
    if (!m_strUser.isEmpty())
        arguments << m_strUser << m_strPassword;
    m_process.start(QStringLiteral("/usr/bin/python3"), arguments);
    // Output can arrive without its line end, so the wait repeats until a full line is there.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(kStartWaitMs)) {
            m_process.waitForFinished(kEndWaitMs);
            m_strError = QStringLiteral("the test server did not start: ") +
                         QString::fromLocal8Bit(m_process.readAllStandardError()) + m_process.errorString();
            return false;
        }
    }
    // toInt gives 0 for text that is no number, so 0 stands for failure.
    m_nPort = m_process.readLine().trimmed().toInt();
    if (m_nPort == 0)
        m_strError = QStringLiteral("the test server gave no port");
    return m_nPort != 0;
}

QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
