/*
 * Lays out a user's folders below one root and points HOME, the two XDG variables and PATH at them
 * for the whole process. The old values are saved before anything changes, and the destructor puts
 * them back. A shell script stands in for dpkg-query; its folder comes first on PATH, so a lookup
 * by name finds it before a real one.
 */
#include "setup/testkit/ZyrSetTestHome.h"

#include <QDir>
#include <QFile>

namespace {

bool WriteFile(const QString& path, const QByteArray& text, QFileDevice::Permissions permissions)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size() &&
           file.setPermissions(permissions);
}

} // namespace

CZyrSetTestHome::CZyrSetTestHome(const QString& root, const QStringList& missing)
    : m_strRoot(root), m_previousHome(qgetenv("HOME")), m_previousData(qgetenv("XDG_DATA_HOME")),
      m_previousConfig(qgetenv("XDG_CONFIG_HOME")), m_previousPath(qgetenv("PATH"))
{
    const QFileDevice::Permissions readable = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // The stand-in answers as the package database does: the status of an installed package, and
    // nothing on its standard output for one that is not.
    QByteArray script = "#!/bin/sh\nfor last; do :; done\ncase \"$last\" in\n";
    // The empty loop in the script leaves the last argument in $last, so options before the
    // package name do not matter. A missing package exits with 1 before the closing printf is
    // reached.
    for (const QString& package : missing)
        script += "    " + package.toUtf8() + ") echo \"dpkg-query: no packages found matching $last\" >&2; exit 1;;\n";
    script += "esac\nprintf 'install ok installed'\n";
    // The chain stops at the first failure, yet the environment is still redirected below.
    m_bValid = QDir().mkpath(DataFolder()) && QDir().mkpath(root + QStringLiteral("/config")) &&
               QDir().mkpath(DesktopFolder()) && QDir().mkpath(root + QStringLiteral("/bin")) &&
               WriteFile(root + QStringLiteral("/bin/dpkg-query"), script, readable | QFileDevice::ExeOwner);
    qputenv("HOME", root.toUtf8());
    qputenv("XDG_DATA_HOME", DataFolder().toUtf8());
    qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toUtf8());
    qputenv("PATH", (root + QStringLiteral("/bin:")).toUtf8() + m_previousPath);
}

CZyrSetTestHome::~CZyrSetTestHome()
{
    qputenv("HOME", m_previousHome);
    qputenv("XDG_DATA_HOME", m_previousData);
    qputenv("XDG_CONFIG_HOME", m_previousConfig);
    qputenv("PATH", m_previousPath);
}
