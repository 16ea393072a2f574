#pragma once

#include "framework/data/recordset/ZyrRecordset.h"
#include "product/entity/bases/CodeListList.h"
#include "product/entity/bases/EntityList.h"

// A code list of the risk analysis in the order its rows are graded or grouped by.
template <typename Rs> class CSortedCodeList : public CEntityList<Rs, CCodeListList>
{
public:
    CSortedCodeList(const CCodeListList::CDecl& decl, const char* sort)
        : CEntityList<Rs, CCodeListList>(decl), m_sort(sort)
    {
    }

    bool AcceptRecord(Rs& rows) override
    {
        rows.SetSort(QString::fromLatin1(m_sort));
        return true;
    }

private:
    const char* m_sort;
};
