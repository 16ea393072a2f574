#pragma once

#include "framework/data/recordset/ZyrRecordset.h"

// The car types of the outside rail-vehicle register (table TYPY_INF), read whole.
class CRsDuTypyInf : public CZyrDynCreate<CRsDuTypyInf>
{
public:
    explicit CRsDuTypyInf(CZyrDatabase* pDatabase = nullptr);

    QString m_strTypCis;
    QString m_strProved;
    QString m_strCharakt;
    QString m_strTpADod;
    QString m_strKdo;
};
