#include "SmtpTestServer.h"

#include "notify/smtp/SmtpSteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>

namespace {

constexpr int kStartWaitMs = 20000;
constexpr int kEndWaitMs = 20000;

QString RunOpenssl(const QStringList& arguments)
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), arguments);
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        return QStringLiteral("openssl failed: ") + QString::fromLocal8Bit(openssl.readAllStandardError()) +
               openssl.errorString();
    return QString();
}

QString MakeCertificate(const QString& cert, const QString& key, const QString& name, const QString& altNames)
{
    return RunOpenssl({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                       QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=") + name,
                       QStringLiteral("-addext"), QStringLiteral("subjectAltName=") + altNames,
                       QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert});
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList g_traceMessages;
QtMessageHandler g_previousHandler = nullptr;

void CollectTrace(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && QByteArray(context.category) == "qelzyr.smtp")
        g_traceMessages.append(message);
    else if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

SmtpStepTable SmtpStepsWaiting(std::chrono::milliseconds wait)
{
    SmtpStepTable steps = SmtpStepTable::Default();
    for (SmtpStepRow& row : steps.rows) {
        row.sendWait = std::min(row.sendWait, wait);
        row.receiveWait = std::min(row.receiveWait, wait);
    }
    steps.connectWait = wait;
    steps.handshakeWait = wait;
    return steps;
}

QJsonObject SmtpScript(const QList<QStringList>& steps)
{
    QJsonArray played;
    for (const QStringList& step : steps) {
        QJsonArray item;
        for (const QString& part : step) {
            bool number = false;
            const int value = part.toInt(&number);
            item.append(number && step.front() == QStringLiteral("pause") ? QJsonValue(value) : QJsonValue(part));
        }
        played.append(item);
    }
    return {{QStringLiteral("mode"), QStringLiteral("script")}, {QStringLiteral("steps"), played}};
}

const SmtpTestCertificates& SmtpTestCertificates::Get()
{
    static QTemporaryDir folder;
    static const SmtpTestCertificates certificates = [] {
        SmtpTestCertificates made{
            .localCert = folder.filePath(QStringLiteral("local.pem")),
            .localKey = folder.filePath(QStringLiteral("local.key")),
            .otherCert = folder.filePath(QStringLiteral("other.pem")),
            .otherKey = folder.filePath(QStringLiteral("other.key")),
            .bothCerts = folder.filePath(QStringLiteral("both.pem")),
            .error = QString(),
        };
        made.error = MakeCertificate(made.localCert, made.localKey, QStringLiteral("localhost"),
                                     QStringLiteral("DNS:localhost,IP:127.0.0.1"));
        if (made.error.isEmpty())
            made.error = MakeCertificate(made.otherCert, made.otherKey, QStringLiteral("other.example"),
                                         QStringLiteral("DNS:other.example"));
        QFile both(made.bothCerts);
        if (made.error.isEmpty() &&
            (!both.open(QIODevice::WriteOnly) || both.write(ReadAll(made.localCert) + ReadAll(made.otherCert)) < 0))
            made.error = QStringLiteral("cannot write ") + made.bothCerts;
        return made;
    }();
    return certificates;
}

CSmtpTestServer::CSmtpTestServer() = default;

CSmtpTestServer::~CSmtpTestServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(kEndWaitMs);
    }
}

bool CSmtpTestServer::Start(QJsonObject config)
{
    config.insert(QStringLiteral("maildir"), m_folder.path());
    config.insert(QStringLiteral("transcript"), m_folder.filePath(QStringLiteral("transcript.txt")));
    const QString configPath = m_folder.filePath(QStringLiteral("config.json"));
    QFile configFile(configPath);
    if (!configFile.open(QIODevice::WriteOnly) || configFile.write(QJsonDocument(config).toJson()) < 0) {
        m_error = QStringLiteral("cannot write ") + configPath;
        return false;
    }
    configFile.close();
    const QString script = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/smtp_server.py");
    m_process.start(QStringLiteral("/usr/bin/python3"), {script, configPath});
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(kStartWaitMs)) {
            m_process.waitForFinished(kEndWaitMs);
            m_error = QStringLiteral("the test mail server did not start: ") +
                      QString::fromLocal8Bit(m_process.readAllStandardError()) + m_process.errorString();
            return false;
        }
    }
    m_port = static_cast<quint16>(m_process.readLine().trimmed().toUInt());
    if (m_port == 0)
        m_error = QStringLiteral("the test mail server gave no port");
    return m_port != 0;
}

bool CSmtpTestServer::WaitForConnectionEnd()
{
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(kEndWaitMs))
            return false;
    }
    return m_process.readLine().trimmed() == "closed";
}

QByteArray CSmtpTestServer::Transcript() const
{
    return ReadAll(m_folder.filePath(QStringLiteral("transcript.txt")));
}

QByteArray CSmtpTestServer::Mail(int number) const
{
    return ReadAll(m_folder.filePath(QString::number(number) + QStringLiteral(".eml")));
}

CSmtpTraceCapture::CSmtpTraceCapture()
{
    g_traceMessages.clear();
    g_previousHandler = qInstallMessageHandler(CollectTrace);
    QLoggingCategory::setFilterRules(QStringLiteral("qelzyr.smtp.debug=true"));
}

CSmtpTraceCapture::~CSmtpTraceCapture()
{
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(g_previousHandler);
}

const QStringList& CSmtpTraceCapture::Messages()
{
    return g_traceMessages;
}
