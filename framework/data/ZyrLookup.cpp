/*
 * Moves a link between the lists that lookup recordsets keep of the links pointing at them.
 */
#include "framework/data/ZyrLookup.h"

#include "framework/data/ZyrRecordset.h"
#include "framework/data/ZyrRecordsetPrivate.h"

#include <algorithm>

void CZyrLookupLink::Bind(CZyrRecordset* lookup)
{
    // Leaving the old list first keeps a second Bind to the same recordset from listing the link
    // twice; null only unbinds.
    if (m_pLookup)
        std::erase(m_pLookup->m_d->m_lookupLinks, this);
    m_pLookup = lookup;
    if (m_pLookup)
        m_pLookup->m_d->m_lookupLinks.push_back(this);
}
