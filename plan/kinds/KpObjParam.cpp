/*
 * Sets groups of a chapter's presentation settings in memory; nothing is saved here.
 */
#include "plan/kinds/KpObjParam.h"

namespace {

const QString kYes = QStringLiteral("A");
const QString kNo = QStringLiteral("N");

} // namespace

void CKpObjParam::ResetLogFlags()
{
    for (QString& flag : m_strLog)
        flag = kNo;
    // The numbers become a real 0, not the null marker they start with.
    for (long& value : m_nInt)
        value = 0;
}

void CKpObjParam::SetAllSectionsOn()
{
    for (QString& flag : m_strSectionFlags)
        flag = kYes;
}

void CKpObjParam::SetAllSectionsOff()
{
    for (QString& flag : m_strSectionFlags)
        flag = kNo;
    // Log004 to Log020 keep their values.
    for (size_t i = 0; i < 3; ++i)
        m_strLog[i] = kNo;
    m_strJeSpojRadky = kNo;
}
