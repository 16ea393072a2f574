#pragma once

#include <QHash>
#include <QString>

// Reads a Windows-style settings file as GetPrivateProfileString does: section and key names
// compare case-insensitively, values are taken as they stand (";", "%" and "\" included,
// surrounding blanks trimmed), and a missing file, section or key reads as the default.
class CIniFile
{
public:
    explicit CIniFile(const QString& path);

    bool Exists() const { return m_bExists; }
    QString ReadString(const QString& section, const QString& key, const QString& defaultValue = QString()) const;

    // One-shot read for callers that ask once per file.
    static QString Read(const QString& path, const QString& section, const QString& key,
                        const QString& defaultValue = QString());

private:
    bool m_bExists = false;
    QHash<QString, QString> m_values; // "section\nkey" in lower case -> value
};
