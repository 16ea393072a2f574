#pragma once

#include <QString>
#include <optional>

// The version record of a file, read from its bytes: the file version text and the first
// language, as four hexadecimal digits each of language and code page ("040504e2").
struct SZyrSetVersionInfo
{
    QString fileVersion;
    QString translation;

    // The name of the language ("Czech"); the digits themselves for a language without one.
    QString LanguageName() const;
    // The record of the file; none when the file has none or cannot be read.
    static std::optional<SZyrSetVersionInfo> Read(const QString& path);
};
