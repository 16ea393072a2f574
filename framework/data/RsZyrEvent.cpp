/*
 * Binds table ZyrEvent to the record's fields, its texts limited to kTextLength.
 */
#include "framework/data/RsZyrEvent.h"

namespace {

constexpr int kTextLength = 255;

} // namespace

CRsZyrEvent::CRsZyrEvent(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ZyrEvent"));
    // The key takes two settings, the field and its column name, and is then bound with AddColumn
    // like the other columns.
    SetKeyMember(&m_nZyrEvent);
    SetKeyColumn(QStringLiteral("nZyrEvent"));
    AddColumn(QStringLiteral("nZyrEvent"), &m_nZyrEvent);
    AddColumn(QStringLiteral("TypEvent"), &m_strTypEvent, kTextLength);
    AddColumn(QStringLiteral("ClassEvent"), &m_strClassEvent, kTextLength);
    AddColumn(QStringLiteral("TextEvent"), &m_strTextEvent, kTextLength);
    AddColumn(QStringLiteral("UserName"), &m_strUserName, kTextLength);
    AddColumn(QStringLiteral("GroupEvent"), &m_nGroupEvent);
    AddColumn(QStringLiteral("DatEvent"), &m_datEvent);
}
