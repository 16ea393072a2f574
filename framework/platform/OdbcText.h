#pragma once

#include <QString>
#include <sqltypes.h>

// unixODBC's SQLWCHAR is UTF-16, the same code units as QString.
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "unixODBC must be built with 2-byte SQLWCHAR");

inline const SQLWCHAR* ToSqlWChar(const QString& text)
{
    return reinterpret_cast<const SQLWCHAR*>(text.utf16());
}

inline QString FromSqlWChar(const SQLWCHAR* text, qsizetype length)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text), length);
}
