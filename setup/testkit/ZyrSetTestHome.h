#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The user's folders of an installer test in a folder of the test, which is the home folder: data
// ("data"), settings ("config", without the user folders' settings, so that the desktop is the
// default "Desktop"), and a package database stand-in ("bin/dpkg-query") first on the PATH, which
// reports every package installed but the missing ones. The environment is restored on destruction.
class CZyrSetTestHome
{
public:
    explicit CZyrSetTestHome(const QString& root, const QStringList& missing = {});
    ~CZyrSetTestHome();
    CZyrSetTestHome(const CZyrSetTestHome&) = delete;
    CZyrSetTestHome& operator=(const CZyrSetTestHome&) = delete;

    // Whether every folder and the stand-in were made.
    bool IsValid() const { return m_bValid; }
    QString DataFolder() const { return m_strRoot + QStringLiteral("/data"); }
    QString DesktopFolder() const { return m_strRoot + QStringLiteral("/Desktop/"); }
    QString MenuFolder() const { return DataFolder() + QStringLiteral("/applications/QelZyr/"); }
    // The user folders' settings, which a test writes to name other folders.
    QString UserDirsFile() const { return m_strRoot + QStringLiteral("/config/user-dirs.dirs"); }

private:
    QString m_strRoot;
    bool m_bValid = false;
    QByteArray m_previousHome;
    QByteArray m_previousData;
    QByteArray m_previousConfig;
    QByteArray m_previousPath;
};
