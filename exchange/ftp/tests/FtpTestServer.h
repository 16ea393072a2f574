#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// One loopback server of ftp_test_server.py in a process of its own, on 127.0.0.1 and a free port:
// "vsftpd-explicit", "vsftpd-implicit" (anonymous account, certificate server.pem), "pyftpdlib"
// (plain FTP, the account given) or "tinyproxy".
class CFtpTestServer
{
public:
    explicit CFtpTestServer(const QString& mode, const QString& user = QString(), const QString& password = QString());
    ~CFtpTestServer();
    CFtpTestServer(const CFtpTestServer&) = delete;
    CFtpTestServer& operator=(const CFtpTestServer&) = delete;

    // False with Error() when the server does not report its port.
    [[nodiscard]] bool Start();
    int Port() const { return m_nPort; }
    const QString& Error() const { return m_strError; }
    // A file of the server's folder: "server.pem", "other.pem", "proxy.log".
    QString File(const QString& name) const { return m_folder.filePath(name); }
    // A file of the served folder.
    QString Served(const QString& name) const { return m_folder.filePath(QStringLiteral("root/") + name); }

private:
    QString m_strMode;
    QString m_strUser;
    QString m_strPassword;
    QTemporaryDir m_folder;
    QProcess m_process;
    int m_nPort = 0;
    QString m_strError;
};

QByteArray ReadFileBytes(const QString& path);
bool WriteFileBytes(const QString& path, const QByteArray& bytes);
