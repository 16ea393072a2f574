#pragma once

#include "framework/data/recordset/ZyrRecordset.h"

// A lean view of the generic code list Typy (key, GUID and parent) through which the database
// object maps the fixed GUIDs of the built-in code-list rows to their keys.
class CRsZyrTypy : public CZyrDynCreate<CRsZyrTypy>
{
public:
    explicit CRsZyrTypy(CZyrDatabase* pDatabase = nullptr);

    long m_nTypu = 0;
    QString m_gTypu;
    long m_nTypuVys = 0;
};
