/*
 * Reshapes the keys of the in-memory catalog: turns a key to the other table's side and drops
 * unique keys that share a foreign key's name.
 */
#include "app/seed/AdoProp.h"

#include <algorithm>

void CAdoPropKey::SwapColumnNames()
{
    for (CAdoPropColumn& column : m_Columns)
        std::swap(column.m_Name, column.m_RelatedColumn);
}

void CAdoPropTable::MergeUniqueKeys()
{
    for (size_t f = 0; f < m_Keys.size(); ++f) {
        if (m_Keys[f].m_Type != KeyForeign)
            continue;
        const QString name = m_Keys[f].m_Name;
        // Runs backwards so that erasing does not disturb the indexes still to come.
        for (size_t k = m_Keys.size(); k-- > 0;) {
            if (m_Keys[k].m_Type == KeyUnique && m_Keys[k].m_Name == name) {
                m_Keys.erase(m_Keys.begin() + qsizetype(k));
                // The foreign key moved down one place, so f follows it.
                if (k < f)
                    --f;
            }
        }
    }
}

bool CAdoPropTable::HasKeyNamed(const QString& name) const
{
    return std::any_of(m_Keys.begin(), m_Keys.end(), [&](const CAdoPropKey& key) { return key.m_Name == name; });
}
