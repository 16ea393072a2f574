#include "exchange/ftp/ZyrFtpFile.h"

#include "exchange/ftp/ZyrFtpClient.h"
#include "exchange/ftp/ZyrFtpErrors.h"
#include "exchange/ftp/ZyrFtpProgressWindow.h"
#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/AppProfile.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/ZyrFolders.h"

#include <QDir>
#include <QFileInfo>
#include <climits>
#include <optional>

namespace {

constexpr int kImplicitPort = 990;
constexpr int kPlainPort = 21;
constexpr int kProxyPort = 3128;

const QString kDecryptError = QStringLiteral("Nepodařilo se dekódovat heslo uvedené pro %1 v souboru ini!");

CZyrFtpFile::WindowFactory& Factory()
{
    static CZyrFtpFile::WindowFactory factory;
    return factory;
}

EZyrFtpTls TlsMode()
{
    const QString mode = CZyrFtpFile::ReadSetting(QStringLiteral("Ftps")).trimmed();
    if (mode.compare(QLatin1String("explicit"), Qt::CaseInsensitive) == 0)
        return EZyrFtpTls::Explicit;
    if (mode.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return EZyrFtpTls::None;
    return EZyrFtpTls::Implicit;
}

// The password of the settings: the enciphered key deciphered when it is set, else the plain key;
// none after a failed deciphering was shown. The enciphered text is left out of the message, which
// also goes to the log.
std::optional<QString> Password(const QString& prefix, const char* where, const QString& whose)
{
    const QString enciphered = CZyrFtpFile::ReadSetting(prefix + QStringLiteral("PasswordSec"));
    if (enciphered.isEmpty())
        return CZyrFtpFile::ReadSetting(prefix + QStringLiteral("Password"));
    try {
        CZyrDataApp* app = CZyrDataApp::Current();
        const QString plain = app ? app->DecryptPassword(enciphered) : QString();
        if (plain.isEmpty())
            throw CZyrFtpCheckError(kDecryptError.arg(whose));
        return plain;
    } catch (const std::exception& e) {
        ZyrShowMessage(EZyrMessage::Error, ZyrPrefixError(where, QString::fromUtf8(e.what())));
        return std::nullopt;
    }
}

// A line break or NUL in a name would end the command on the control channel and start another.
void CheckRemoteName(const QString& name)
{
    if (name.contains(u'\r') || name.contains(u'\n') || name.contains(QChar(u'\0')))
        throw CZyrFtpCheckError(QStringLiteral("Soubor '") + name +
                                QStringLiteral("' nelze přenést: název obsahuje řídicí znaky !"));
}

// A position within a 32-bit range, whatever the size of the file.
int Scaled(qint64 value, qint64 total)
{
    const qint64 divisor = total / INT_MAX + 1;
    return static_cast<int>(value / divisor);
}

CZyrFtpSession::ProgressHandler Reporting(CZyrFtpProgress& progress, const QString& fileName)
{
    return [&progress, fileName](qint64 total, qint64 transferred) {
        SZyrFtpTransferReport report{.total = total, .transferred = transferred, .fileName = fileName};
        CZyrFtpFile::OnTransferProgress(progress, report);
        return report.cancel;
    };
}

QString NumberOrNothing(int value)
{
    return value == -1 ? QString() : QString::number(value);
}

} // namespace

void CZyrFtpFile::SetWindowFactory(WindowFactory factory)
{
    Factory() = std::move(factory);
}

CZyrFtpFile::CZyrFtpFile() = default;

CZyrFtpFile::~CZyrFtpFile() = default;

QString CZyrFtpFile::ReadSetting(const QString& key)
{
    const CZyrCore* core = ZyrAppCore();
    return core ? core->ReadIniString(kSection, key) : QString();
}

int CZyrFtpFile::GetProxyPort()
{
    return GetProfileInt(kSection, QStringLiteral("ProxyPort"), kProxyPort);
}

void CZyrFtpFile::SetFtp(CZyrFtpSession& session, const QString& defaultUser, const QString& defaultPassword)
{
    SZyrFtpSessionSettings& settings = session.Settings();
    settings.tls = TlsMode();
    settings.verifyCertificate =
        ReadSetting(QStringLiteral("VerifyCert")).compare(QLatin1String("N"), Qt::CaseInsensitive);
    settings.caFile = ReadSetting(QStringLiteral("CaFile"));

    const QString host = ReadSetting(QStringLiteral("Host"));
    if (host.isEmpty())
        throw CZyrFtpCheckError(QStringLiteral("Nebyl zadán FTP server ('Host' v souboru ini) !"));
    const int port = GetProfileInt(kSection, QStringLiteral("Port"),
                                   settings.tls == EZyrFtpTls::Implicit ? kImplicitPort : kPlainPort);
    QString user = ReadSetting(QStringLiteral("User"));
    const std::optional<QString> password =
        Password(QString(), "CZyrFtpFile::SetFtp::DecryptPsw()", QStringLiteral("ftp uživatele"));
    if (!password)
        return;
    if (user.isEmpty())
        user = defaultUser;
    settings.host = host;
    settings.port = port;
    settings.user = user;
    settings.password = password->isEmpty() ? defaultPassword : *password;
    m_strHost = host;
    m_nPort = port;
    m_strUser = user;
}

void CZyrFtpFile::SetProxy(CZyrFtpSession& session)
{
    const QString host = ReadSetting(QStringLiteral("ProxyHost"));
    if (host.isEmpty())
        return;
    const int port = GetProxyPort();
    const QString user = ReadSetting(QStringLiteral("ProxyUser"));
    const std::optional<QString> password = Password(QStringLiteral("Proxy"), "CZyrFtpFile::SetProxy::DecryptPsw()",
                                                     QStringLiteral("proxy server uživatele"));
    if (!password)
        return;
    SZyrFtpSessionSettings& settings = session.Settings();
    settings.proxyHost = host;
    settings.proxyPort = port;
    settings.proxyUser = user;
    settings.proxyPassword = *password;
    m_strProxyHost = host;
    m_nProxyPort = port;
    m_strProxyUser = user;
}

QString CZyrFtpFile::FormatSettings() const
{
    return QStringLiteral("\n\nNastavení spojení:") + QStringLiteral("\nHost name: ") + m_strHost +
           QStringLiteral("\nPort number: ") + NumberOrNothing(m_nPort) + QStringLiteral("\nUser name: ") + m_strUser +
           QStringLiteral("\nProxy host: ") + m_strProxyHost + QStringLiteral("\nProxy port: ") +
           NumberOrNothing(m_nProxyPort) + QStringLiteral("\nProxy user name: ") + m_strProxyUser;
}

template <class Work>
auto CZyrFtpFile::Handled(const char* prefix, const char* fallback, Work&& work) -> decltype(work())
{
    try {
        return work();
    } catch (const CZyrFtpCheckError& e) {
        throw CZyrFtpCheckError(e.Text() + FormatSettings());
    } catch (const CZyrFtpError& e) {
        throw CZyrFtpError(QString::fromUtf8(prefix) + e.Text() + FormatSettings(), e.MoreMessages());
    } catch (const std::exception& e) {
        throw CZyrFtpError(QString::fromUtf8(prefix) + QString::fromUtf8(e.what()) + FormatSettings());
    } catch (...) {
        throw CZyrFtpError(QString::fromUtf8(prefix) + QString::fromUtf8(fallback) + FormatSettings());
    }
}

std::unique_ptr<CZyrFtpProgressWindow> CZyrFtpFile::CreateWindow(const QString& caption) const
{
    std::unique_ptr<CZyrFtpProgressWindow> window = Factory() ? Factory()(caption) : nullptr;
    if (!window)
        throw CZyrFtpCheckError(QStringLiteral("Nepodařilo se vytvořit informační dialog !"));
    window->SetRange(0, 100);
    window->SetStep(1);
    window->SetText(QStringLiteral("Probíhá navázání spojení s FTP serverem ..."));
    return window;
}

void CZyrFtpFile::OpenSession(CZyrFtpSession& session, CZyrFtpProgressWindow* window)
{
    session.Open();
    if (!session.IsActive())
        throw CZyrFtpCheckError(QStringLiteral("Nepodařilo se navázat spojení s FTP serverem !"));
    if (window && !session.GetSecurityProtocol().isEmpty())
        window->SetCaption(window->GetCaption() + QStringLiteral(" - ") + session.GetSecurityProtocol());
}

bool CZyrFtpFile::ExistRemoteFile(const QString& remoteName, const QString& defaultUser, const QString& defaultPassword)
{
    CZyrFtpSession session;
    SetFtp(session, defaultUser, defaultPassword);
    SetProxy(session);
    return Handled("[CZyrFtpFile::ExistRemoteFile()]:\n",
                   "Chyba při spolupráci s FTP Serverem při zjišťování existence souboru!", [&] {
                       if (remoteName.isEmpty())
                           throw CZyrFtpCheckError(QStringLiteral("Nebylo zadáno žádné jméno souboru pro vyhledání!"));
                       CheckRemoteName(remoteName);
                       StartFtpClient();
                       OpenSession(session, nullptr);
                       const bool exists = session.FileExists(remoteName);
                       session.Close();
                       return exists;
                   });
}

void CZyrFtpFile::UpLoadFile(const QString& localPath, const QString& defaultUser, const QString& defaultPassword)
{
    CZyrFtpSession session;
    SetFtp(session, defaultUser, defaultPassword);
    SetProxy(session);
    Handled("[CZyrFtpFile::UpLoadFile()]:\n", "Chyba při spolupráci s FTP Serverem při předávání souboru!", [&] {
        if (!FileExists(localPath))
            throw CZyrFtpCheckError(QStringLiteral("Nepodařilo se najít soubor '") + localPath + QStringLiteral("' !"));
        const QString remoteName = QFileInfo(localPath).fileName();
        CheckRemoteName(remoteName);
        StartFtpClient();
        m_pWindow = CreateWindow(QStringLiteral("Přenos na FTP server"));
        OpenSession(session, m_pWindow.get());
        if (session.FileExists(remoteName))
            throw CZyrFtpCheckError(QStringLiteral("Soubor '") + remoteName +
                                    QStringLiteral("' na FTP serveru již existuje !"));
        // Written under a temporary name, so that the server never offers a partial file.
        const QString temporary = remoteName + u'-';
        m_pWindow->SetPos(0);
        m_pWindow->SetText(QStringLiteral("Probíhá přenos souboru '") + remoteName + QStringLiteral("' ..."));
        CZyrFtpProgress progress;
        progress.window = m_pWindow.get();
        progress.session = &session;
        session.Upload(localPath, temporary, Reporting(progress, temporary));
        if (progress.cancelled)
            throw CZyrFtpCheckError(QStringLiteral("Přenos na FTP server byl přerušen uživatelem !"));
        m_pWindow->SetRange(0, 100);
        m_pWindow->SetPos(100);
        session.Rename(temporary, remoteName);
        session.Close();
        m_pWindow.reset();
    });
}

void CZyrFtpFile::DownLoadFile(const QStringList& remoteNames, const QString& subFolder, const QString& defaultUser,
                               const QString& defaultPassword, bool silent)
{
    CZyrFtpSession session;
    SetFtp(session, defaultUser, defaultPassword);
    SetProxy(session);
    Handled("[CZyrFtpFile::DownLoadFile()]:\n", "Chyba při spolupráci s FTP Serverem při stahování souboru!", [&] {
        if (remoteNames.isEmpty())
            throw CZyrFtpCheckError(QStringLiteral("Nebylo zadáno žádné jméno souboru pro přenos!"));
        for (const QString& name : remoteNames)
            CheckRemoteName(name);
        const QString folder = QString::fromStdString(GetProgramFolder()) + subFolder;
        StartFtpClient();
        if (!silent)
            m_pWindow = CreateWindow(QStringLiteral("Přenos z FTP serveru"));
        OpenSession(session, m_pWindow.get());
        // Every name is looked up before anything is written.
        for (const QString& name : remoteNames) {
            if (!session.FileExists(name))
                throw CZyrFtpCheckError(QStringLiteral("Soubor '") + name +
                                        QStringLiteral("' nebyl na FTP serveru nalezen !"));
        }
        if (!FolderExists(folder) && !CreateFolderPath(folder))
            throw CZyrFtpCheckError(QStringLiteral("Nepodařilo se vytvořit cestu s právem zápisu: '") + folder +
                                    QStringLiteral("' !"));
        const QString first = QFileInfo(remoteNames.front()).fileName();
        if (m_pWindow) {
            m_pWindow->SetPos(0);
            m_pWindow->SetText(QStringLiteral("Probíhá přenos souboru '") + first + QStringLiteral("' ..."));
        }
        CZyrFtpProgress progress;
        progress.window = m_pWindow.get();
        progress.fileName = first;
        progress.session = &session;
        for (const QString& name : remoteNames) {
            const QString fileName = QFileInfo(name).fileName();
            // Each file has a bar of its own.
            progress.total = -1;
            progress.position = -1;
            if (!session.Download(name, QDir(folder).filePath(fileName), Reporting(progress, fileName),
                                  m_sizeLimits.value(name, -1)))
                break;
        }
        session.Close();
        if (progress.cancelled)
            throw CZyrFtpCheckError(QStringLiteral("Přenos z FTP serveru byl přerušen uživatelem !"));
        if (m_pWindow) {
            m_pWindow->SetRange(0, 100);
            m_pWindow->SetPos(100);
            m_pWindow.reset();
        }
    });
}

void CZyrFtpFile::OnTransferProgress(CZyrFtpProgress& progress, SZyrFtpTransferReport& report)
{
    CZyrFtpProgressWindow* window = progress.window;
    if (!window)
        return;
    if (progress.total == -1 && report.total >= 0) {
        progress.total = report.total;
        window->SetRange(0, Scaled(progress.total, progress.total));
        progress.position = 0;
        window->SetPos(0);
    }
    if (progress.total >= 0 && report.transferred > progress.position) {
        progress.position = report.transferred;
        window->SetPos(Scaled(progress.position, progress.total));
    }
    if (!progress.fileName.isEmpty() && !report.fileName.isEmpty() && report.fileName != progress.fileName) {
        progress.fileName = report.fileName;
        window->SetText(QStringLiteral("Probíhá přenos souboru '") + progress.fileName + QStringLiteral("' ..."));
    }
    if (window->TakeCancel() && !progress.cancelled) {
        progress.cancelled = true;
        report.cancel = true;
    }
}
