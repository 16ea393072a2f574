#include "framework/util/ZyrFolders.h"

#include "framework/platform/RegistryKey.h"
#include "framework/util/ZyrFileInfo.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kSeparator = '/';
constexpr mode_t kPrivateFolderMode = 0700;

QString WithSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char(kSeparator)) ? folder : folder + QLatin1Char(kSeparator);
}

// Who owns the installation when neither anybody has said nor the machine has a name: the account's full name, else
// its login, so that this node is never named by its GUID alone.
QString AccountName()
{
    const passwd* account = ::getpwuid(::getuid());
    if (!account)
        return QString();
    const QString full =
        account->pw_gecos ? QString::fromLocal8Bit(account->pw_gecos).section(u',', 0, 0).trimmed() : QString();
    return full.isEmpty() && account->pw_name ? QString::fromLocal8Bit(account->pw_name) : full;
}

QString RegisteredValue(const char* name)
{
    return OpenProfileStore()->value(QString::fromLatin1(name)).toString();
}

// Where the extension of the path's file name starts (the path's length when it has none).
qsizetype ExtensionStart(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char(kSeparator));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 || dot < slash ? path.size() : dot;
}

} // namespace

QString GetRegisteredOwner()
{
    // Nobody has said: the installation is the machine's, not the account's that happened to start it first (every
    // node that one system account makes would bear the same name).
    QString owner = RegisteredValue("RegisteredOwner");
    if (owner.isEmpty())
        owner = QSysInfo::machineHostName();
    return owner.isEmpty() ? AccountName() : owner;
}

QString GetRegisteredOrganization()
{
    return RegisteredValue("RegisteredOrganization");
}

namespace {

// The folder, made when missing, when it is a real folder of this user that nobody else can enter; else empty.
QString PrivateFolder(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), kPrivateFolderMode) != 0 && errno != EEXIST)
        return QString();
    struct stat status;
    if (::lstat(path.constData(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::getuid() ||
        (status.st_mode & 077) != 0)
        return QString();
    return WithSeparator(folder);
}

} // namespace

QString GetTempFolder()
{
    // The user's folder under the system's temporary folder, which other users can write to, and in it the running
    // program's own: two programs (on two databases, say) never write the same document.
    const QString user = PrivateFolder(QDir::tempPath() + QStringLiteral("/QelZyr-") + QString::number(::getuid()));
    return user.isEmpty() ? QString() : PrivateFolder(user + QString::number(::getpid()));
}

QString GetTempFileName(const QString& suffix)
{
    const QString folder = GetTempFolder();
    if (folder.isEmpty())
        return QString();
    QByteArray pattern = QFile::encodeName(folder + QStringLiteral("ZyrXXXXXX") + suffix);
    const int fd = ::mkstemps(pattern.data(), static_cast<int>(suffix.size()));
    if (fd < 0)
        return QString();
    ::close(fd);
    return QFile::decodeName(pattern);
}

QString GetTempDocumentName(const QString& name, const QString& extension)
{
    // The desktop's program reads the document after this process may have ended: the folder stays.
    const QString folder = GetTempFolder();
    if (folder.isEmpty())
        return QString();
    constexpr int kMaxTries = 1000;
    for (int n = 1; n <= kMaxTries; ++n) {
        const QString path = folder + name + (n == 1 ? QString() : QStringLiteral(" (%1)").arg(n)) + extension;
        if (QFile file(path); file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
    }
    return QString();
}

QString GetDesktopFolder()
{
    return WithSeparator(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

QString GetDocumentsFolder()
{
    return WithSeparator(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

bool FileExistsInFolder(const QString& folder, const QString& fileName)
{
    struct stat status;
    const QByteArray path = QFile::encodeName(WithSeparator(folder) + fileName);
    return ::stat(path.constData(), &status) == 0 || errno != ENOENT;
}

bool FolderExists(const QString& folder)
{
    const QByteArray path = QFile::encodeName(WithSeparator(folder));
    return ::access(path.constData(), W_OK) == 0 || errno != ENOENT;
}

bool CreateFolderPath(const QString& folder)
{
    QDir().mkpath(folder);
    return true;
}

QString FileNameFromPath(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char(kSeparator)) + 1);
}

QString ChangeExtension(const QString& path, const QString& extension)
{
    return path.left(ExtensionStart(path)) + extension;
}

std::string ChangeExtensionStd(const std::string& path, const std::string& extension)
{
    const QString changed = ChangeExtension(QString::fromStdString(path), QString::fromStdString(extension));
    return changed.toStdString();
}

QString CopyToTempFolder(const QString& path)
{
    if (path.isEmpty())
        return QString();
    if (!QFile::exists(path))
        return path;
    CZyrFileInfo source;
    source.LoadFromPath(path, 0);
    if (source.m_strPath.isEmpty())
        return path;
    const QString folder = GetTempFolder();
    if (folder.isEmpty())
        return path;
    const QString target = folder + FileNameFromPath(path);
    if (QFile::exists(target)) {
        // A copy keeps the source's times; its creation time cannot be set here, so the time of
        // the last write tells whether the copy is current.
        CZyrFileInfo copy;
        copy.LoadFromPath(target, 0);
        if (copy.m_timeWritten == source.m_timeWritten && copy.m_nSize == source.m_nSize)
            return target;
        if (!QFile::remove(target))
            return target;
    }
    return source.CopyTo(target) ? target : path;
}
