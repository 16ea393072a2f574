/*
 * Builds the surroundings of an FTP test in one temporary folder: settings file, log, local files
 * and the INI-format settings of the user. SetUp comes first, then Configure or ConfigureFor
 * before an operation reads its settings; ConfigureFor ends in Configure. Windows created by an
 * operation write into the fixture's one log, so their records outlast them.
 */
#include "FtpTestFixture.h"

#include "framework/platform/AppProfile.h"

#include <QFile>
#include <QSettings>

void FtpTest::SetUp()
{
    ASSERT_TRUE(m_folder.isValid());
    // setPath does not reach QSettings objects that already exist, so it precedes the application.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_folder.filePath(QStringLiteral("config")));
    m_pApp = std::make_unique<CTestDataApp>(m_folder.filePath(QStringLiteral("QelZyr.INI")),
                                            m_folder.filePath(QStringLiteral("QelZyr.log")));
    CZyrFtpFile::SetWindowFactory([this](const QString& caption) -> std::unique_ptr<CZyrFtpProgressWindow> {
        return std::make_unique<CRecordingWindow>(m_window, caption);
    });
}

void FtpTest::TearDown()
{
    // The factory is static and its lambda holds this, so it must not outlive the fixture.
    CZyrFtpFile::SetWindowFactory({});
    m_pApp.reset();
}

void FtpTest::Configure(const std::vector<std::pair<QString, QString>>& entries, std::optional<int> port,
                        std::optional<int> proxyPort)
{
    QByteArray text = "[Database]\r\nMdb=.\r\n[Ftps]\r\n";
    for (const auto& [key, value] : entries)
        text += (key + u'=' + value).toUtf8() + "\r\n";
    QFile file(m_folder.filePath(QStringLiteral("QelZyr.INI")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    // A missing port writes nothing: one stored by an earlier call in the same test stays in
    // force.
    if (port)
        WriteProfileInt(CZyrFtpFile::kSection, QStringLiteral("Port"), *port);
    if (proxyPort)
        WriteProfileInt(CZyrFtpFile::kSection, QStringLiteral("ProxyPort"), *proxyPort);
}

void FtpTest::ConfigureFor(const CFtpTestServer& server, const QString& tls,
                           std::vector<std::pair<QString, QString>> more)
{
    more.emplace_back(QStringLiteral("Host"), QStringLiteral("127.0.0.1"));
    more.emplace_back(QStringLiteral("Ftps"), tls);
    if (tls != QLatin1String("none"))
        more.emplace_back(QStringLiteral("CaFile"), server.File(QStringLiteral("server.pem")));
    Configure(more, server.Port());
}

QString FtpTest::LocalFile(const QString& name, const QByteArray& bytes)
{
    const QString path = m_folder.filePath(QStringLiteral("local/") + name);
    EXPECT_TRUE(WriteFileBytes(path, bytes));
    return path;
}

QString FtpTest::Log() const
{
    return QString::fromUtf8(ReadFileBytes(m_folder.filePath(QStringLiteral("QelZyr.log"))));
}
