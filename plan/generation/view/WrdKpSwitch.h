#pragma once

#include <QString>

// A chapter's switch is on only when it holds exactly "A".
inline bool WrdKpIsOn(const QString& flag)
{
    return flag == QLatin1String("A");
}
