#pragma once

#include <QSettings>
#include <QString>
#include <memory>

// Stand-in for the registry of the application's key: the per-user profile store (QSettings in
// INI format under the XDG configuration folder, organisation "Turvex", application
// "QelZyr 8.30"). Registry paths ("A\B") become groups ("A/B").

using REGSAM = unsigned;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

inline constexpr long ERROR_SUCCESS = 0;
inline constexpr long ERROR_FILE_NOT_FOUND = 2;
inline constexpr long ERROR_ACCESS_DENIED = 5;
inline constexpr long ERROR_INVALID_HANDLE = 6;

// An open key: the group it names in the profile store; a default-constructed key is closed.
class HKEY
{
public:
    HKEY() = default;

    bool IsOpen() const { return m_bOpen; }
    const QString& GetGroup() const { return m_strGroup; }

    // The application's own key, the root of the profile store.
    static HKEY AppKey();

private:
    friend long RegOpenKeyEx(const HKEY& parent, const QString& subKey, REGSAM access, HKEY& result);
    QString m_strGroup;
    bool m_bOpen = false;
};

std::unique_ptr<QSettings> OpenProfileStore();

long RegOpenKeyEx(const HKEY& parent, const QString& subKey, REGSAM access, HKEY& result);
long RegCloseKey(HKEY& key);
// Deletes the subkey with all its subkeys and values.
long RegDeleteTree(const HKEY& parent, const QString& subKey);
