#pragma once

#include "framework/data/recordset/ZyrRecordset.h"

// The framework's event log in table ZyrEvent, written by the outside communication server and
// read by the event list; its keys come from the server.
class CRsZyrEvent : public CZyrDynCreate<CRsZyrEvent>
{
public:
    explicit CRsZyrEvent(CZyrDatabase* pDatabase = nullptr);

    long m_nZyrEvent = 0;
    QString m_strTypEvent;
    QString m_strClassEvent;
    QString m_strTextEvent;
    QString m_strUserName;
    long m_nGroupEvent = 0;
    CZyrDateTime m_datEvent;
};
