#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class CZyrFtpProgressWindow;
class CZyrFtpSession;

// What the progress callback of a transfer works with.
struct CZyrFtpProgress
{
    // Null for a silent transfer.
    CZyrFtpProgressWindow* window = nullptr;
    // The file name shown; empty keeps the text set before the transfer.
    QString fileName;
    // -1 until the transfer reports it.
    qint64 total = -1;
    // The highest position shown, so that the bar only moves forward.
    qint64 position = -1;
    CZyrFtpSession* session = nullptr;
    bool cancelled = false;
};

// One report of a running transfer.
struct SZyrFtpTransferReport
{
    qint64 total = -1;
    qint64 transferred = 0;
    QString fileName;
    // Set by the callback to stop the transfer.
    bool cancel = false;
};

// The program's exchange with the exchange and update server: whether a file is there, an upload
// into the folder after login and a download into a folder below the program's, each in a session
// of its own with the settings of section "Ftps". An upload goes under the name with "-" appended
// and is renamed when complete, and never replaces a file that is already there. Failures raise
// CZyrFtpCheckError (a failed check) or CZyrFtpError (a transfer failure), both ending with the
// connection settings (FormatSettings), which never show a password.
class CZyrFtpFile
{
public:
    // The progress window with the caption, over the application's main window; null when it
    // cannot be created. The user-interface layer installs it.
    using WindowFactory = std::function<std::unique_ptr<CZyrFtpProgressWindow>(const QString& caption)>;
    static void SetWindowFactory(WindowFactory factory);

    static inline const QString kSection = QStringLiteral("Ftps");

    CZyrFtpFile();
    virtual ~CZyrFtpFile();
    CZyrFtpFile(const CZyrFtpFile&) = delete;
    CZyrFtpFile& operator=(const CZyrFtpFile&) = delete;

    // The default user and password serve when the settings name none.
    virtual bool ExistRemoteFile(const QString& remoteName, const QString& defaultUser, const QString& defaultPassword);
    virtual void UpLoadFile(const QString& localPath, const QString& defaultUser, const QString& defaultPassword);
    // Into the program's folder followed by subFolder (such as "UPDATE/"), each file under its own name.
    virtual void DownLoadFile(const QStringList& remoteNames, const QString& subFolder, const QString& defaultUser,
                              const QString& defaultPassword, bool silent);
    // The bytes that the download of the remote file may write at most; a larger file fails it.
    void SetSizeLimit(const QString& remoteName, qint64 bytes) { m_sizeLimits.insert(remoteName, bytes); }

    // Fill the session from the settings and record what the failure texts show.
    void SetFtp(CZyrFtpSession& session, const QString& defaultUser, const QString& defaultPassword);
    void SetProxy(CZyrFtpSession& session);
    QString FormatSettings() const;

    static void OnTransferProgress(CZyrFtpProgress& progress, SZyrFtpTransferReport& report);

    // A text of section "Ftps" of the settings file, empty when missing.
    static QString ReadSetting(const QString& key);
    // The "ProxyPort" of the profile store, 3128 when absent.
    static int GetProxyPort();

private:
    // Runs the work of an operation and turns what it raises into the operation's two errors.
    template <class Work> auto Handled(const char* prefix, const char* fallback, Work&& work) -> decltype(work());
    std::unique_ptr<CZyrFtpProgressWindow> CreateWindow(const QString& caption) const;
    void OpenSession(CZyrFtpSession& session, CZyrFtpProgressWindow* window);

    QString m_strHost;
    int m_nPort = -1;
    QString m_strUser;
    QString m_strProxyHost;
    int m_nProxyPort = -1;
    QString m_strProxyUser;
    std::unique_ptr<CZyrFtpProgressWindow> m_pWindow;
    QHash<QString, qint64> m_sizeLimits;
};
