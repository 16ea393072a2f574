#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// How the session protects its channels: TLS from the first byte, AUTH TLS required, or none.
enum class EZyrFtpTls
{
    Implicit,
    Explicit,
    None,
};

// What one session connects with; the passwords stay in memory only.
struct SZyrFtpSessionSettings
{
    QString host;
    int port = 0;
    QString user;
    QString password;
    EZyrFtpTls tls = EZyrFtpTls::Implicit;
    // Off only on request: the server's certificate and name are checked against the system's CA
    // store, or against caFile when it is given.
    bool verifyCertificate = true;
    QString caFile;
    // Empty: no proxy, and none taken from the environment either.
    QString proxyHost;
    int proxyPort = 0;
    QString proxyUser;
    QString proxyPassword;
};

// Starts the client library once per program run, on the first FTP operation.
void StartFtpClient();
// Stops it at the end of the program (the shell's exit calls it first); nothing when it was never
// started.
void StopFtpClient();

// One session with the FTP server: connected and logged in by Open, then one command after
// another on that connection until Close. Names are relative to the folder after login, with "/"
// between folders. Failures raise CZyrFtpError with the client's message and the server's
// failure replies, each as "Odpověď serveru: " + its text; what the client sends is never kept,
// as it carries the password.
class CZyrFtpSession
{
public:
    // Called during a transfer with the byte count (-1 while unknown) and the bytes moved so far;
    // true asks to stop the transfer.
    using ProgressHandler = std::function<bool(qint64 total, qint64 transferred)>;

    CZyrFtpSession();
    ~CZyrFtpSession();
    CZyrFtpSession(const CZyrFtpSession&) = delete;
    CZyrFtpSession& operator=(const CZyrFtpSession&) = delete;

    SZyrFtpSessionSettings& Settings() { return m_settings; }
    const SZyrFtpSessionSettings& Settings() const { return m_settings; }

    void Open();
    bool IsActive() const { return m_bActive; }
    // The TLS version in use ("TLSv1.3"), empty on a plain connection.
    QString GetSecurityProtocol() const { return m_strSecurityProtocol; }
    bool FileExists(const QString& name);
    // Sends the local file under the remote name; false when the progress handler stopped it.
    bool Upload(const QString& localPath, const QString& remoteName, const ProgressHandler& progress);
    void Rename(const QString& from, const QString& to);
    // Fetches the remote file into the local path, which is replaced only by a complete copy of
    // no more than the limit's bytes (none: any); false when the progress handler stopped it.
    bool Download(const QString& remoteName, const QString& localPath, const ProgressHandler& progress,
                  qint64 limit = -1);
    void Close();

private:
    struct SHandle;
    class CPerform;
    friend struct SZyrFtpCallbacks;

    QByteArray Url(const QString& remoteName) const;
    void KeepReplies(const QByteArray& data);

    SZyrFtpSessionSettings m_settings;
    std::unique_ptr<SHandle> m_pHandle;
    bool m_bActive = false;
    QString m_strSecurityProtocol;
    // The failure replies of the running command, which its error carries.
    QStringList m_failureReplies;
};
