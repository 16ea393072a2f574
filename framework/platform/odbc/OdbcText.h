#pragma once

#include <QString>

// unixODBC's SQLWCHAR is UTF-16, the same code units as QString. A template over the character
// type keeps ODBC's headers out of this one, which only the ODBC back-end's sources include.
template <typename SqlWChar> QString FromSqlWChar(const SqlWChar* text, qsizetype length)
{
    static_assert(sizeof(SqlWChar) == sizeof(char16_t), "unixODBC must be built with 2-byte SQLWCHAR");
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text), length);
}
