/*
 * Binds the event log's columns to members. The key is registered without SetGenerateKey, since
 * its values come from the server and this class only has to hold them.
 */
#include "framework/data/system/RsZyrEvent.h"

CRsZyrEvent::CRsZyrEvent(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ZyrEvent"));
    AddKeyColumn(QStringLiteral("nZyrEvent"), &m_nZyrEvent);
    AddColumn(QStringLiteral("TypEvent"), &m_strTypEvent);
    AddColumn(QStringLiteral("ClassEvent"), &m_strClassEvent);
    AddColumn(QStringLiteral("TextEvent"), &m_strTextEvent);
    AddColumn(QStringLiteral("UserName"), &m_strUserName);
    AddColumn(QStringLiteral("GroupEvent"), &m_nGroupEvent);
    AddColumn(QStringLiteral("DatEvent"), &m_datEvent);
}
