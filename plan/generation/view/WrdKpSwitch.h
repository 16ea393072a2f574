#pragma once

#include "plan/RsKpObj.h"

#include <QString>

// A chapter's switch is on only when it holds exactly "A".
inline bool WrdKpIsOn(const QString& flag)
{
    return flag == QLatin1String("A");
}

// The chapter's switch LogNNN by its number (1 for Log001).
inline bool WrdKpFlag(const CRsKpObj& chapter, int number)
{
    return WrdKpIsOn(chapter.m_strLog[size_t(number - 1)]);
}
