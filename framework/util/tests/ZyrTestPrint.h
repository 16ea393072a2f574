#pragma once

#include <QString>
#include <string>

// Texts compared as std::string, so that test failures show them as text.
inline std::string S(const QString& text)
{
    return text.toStdString();
}
