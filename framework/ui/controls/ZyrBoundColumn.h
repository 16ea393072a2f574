#pragma once

#include <QString>

class CZyrRecordset;
struct CZyrColumn;

// The declared column that a control shows, found by its name in a recordset: "Column" in the
// recordset itself, "Alias.Column" in the recordset or the attached lookup, detail or
// sub-record whose source name is the alias.
struct CZyrBoundColumn
{
    CZyrRecordset* pSet = nullptr;
    const CZyrColumn* pColumn = nullptr;

    explicit operator bool() const { return pColumn != nullptr; }
    void* Member() const;
};

CZyrBoundColumn ZyrFindBoundColumn(CZyrRecordset* pSet, const QString& name);
