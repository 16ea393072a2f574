#pragma once

#include "plan/RsKpObj.h"

// A chapter option Log001 (index 0) to Log020 is on only when it holds exactly "A".
inline bool QelKpOptionOn(const CRsKpObj& chapter, size_t index)
{
    return chapter.m_strLog[index] == u"A";
}
