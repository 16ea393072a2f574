#include "framework/data/recordset/ZyrLookup.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetPrivate.h"

#include <algorithm>

// Keeps handle and lookup pointing at each other: the old lookup forgets this handle before the
// new one records it.
void CZyrLookupLink::Bind(CZyrRecordset* lookup)
{
    if (m_pLookup)
        std::erase(m_pLookup->m_d->m_lookupLinks, this);
    m_pLookup = lookup;
    if (m_pLookup)
        m_pLookup->m_d->m_lookupLinks.push_back(this);
}
