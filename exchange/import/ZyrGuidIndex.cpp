/*
 * Reads a table's GUIDs into a hash in one pass and then answers lookups from memory. Load fills
 * m_rows and sets both flags at its end; SetWritten and Distrust later narrow what Vouches
 * accepts. Find looks at m_rows alone, so a null from it means an absent GUID only when Vouches
 * has returned true for that GUID.
 */
#include "exchange/import/ZyrGuidIndex.h"

#include "framework/data/database/ZyrDatabase.h"
#include "framework/platform/odbc/OdbcStatement.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kRowsetSize = 1000;
// Longer than any GUID column: a text that fills it may have been cut, and the index then
// vouches for nothing.
constexpr int kMaxGuidLength = 512;

} // namespace

void CZyrGuidIndex::Load(CZyrDatabase& database, const QString& sql, CColumns columns)
{
    Clear();
    COdbcStatement statement(database);
    statement.ExecDirect(sql);
    // Column 0 is the GUID, so 0 here means that the column is not selected, and the selected ones
    // close up: with changed and node but no key they become 1 and 2.
    const int key = columns.key ? 1 : 0;
    const int changed = columns.changed ? key + 1 : 0;
    const int node = columns.node ? std::max(key, changed) + 1 : 0;
    std::vector<COdbcRowsetBinding> bindings(static_cast<size_t>(std::max({key, changed, node}) + 1));
    bindings[0].maxTextLength = kMaxGuidLength;
    if (changed)
        bindings[size_t(changed)].timestamp = true;
    statement.BindRowset(kRowsetSize, bindings);
    bool trusted = true;
    while (const int fetched = statement.FetchRowset()) {
        for (int row = 0; row < fetched; ++row) {
            if (statement.RowsetIsNull(row, 0))
                continue;
            QString guid = statement.RowsetText(row, 0);
            trusted = trusted && guid.size() < kMaxGuidLength;
            // Of two rows with one GUID the first read stands, as the lookup by GUID finds it.
            if (m_rows.contains(guid))
                continue;
            CRow entry;
            if (key && !statement.RowsetIsNull(row, key))
                entry.nKey = statement.RowsetText(row, key).toLong();
            if (changed)
                entry.changed = statement.RowsetTimestamp(row, changed);
            if (node && !statement.RowsetIsNull(row, node))
                entry.node = statement.RowsetText(row, node).toLong();
            m_rows.insert(std::move(guid), entry);
        }
    }
    // Set only after the last rowset: if a read throws, the flags from Clear still stand and
    // Vouches refuses the rows read so far.
    m_bLoaded = true;
    m_bTrusted = trusted;
    if (!trusted)
        m_rows.clear();
}

void CZyrGuidIndex::Clear()
{
    m_rows.clear();
    m_written.clear();
    m_bLoaded = false;
    m_bTrusted = false;
}

void CZyrGuidIndex::Distrust()
{
    m_rows.clear();
    m_written.clear();
    m_bTrusted = false;
}

void CZyrGuidIndex::SetWritten(const QString& guid)
{
    if (m_bTrusted)
        m_written.insert(guid);
}

bool CZyrGuidIndex::Vouches(const QString& guid) const
{
    return m_bTrusted && !m_written.contains(guid);
}

const CZyrGuidIndex::CRow* CZyrGuidIndex::Find(const QString& guid) const
{
    // The pointer leads into m_rows and is void after the next Load, Clear or Distrust.
    const auto found = m_rows.constFind(guid);
    return found == m_rows.constEnd() ? nullptr : &*found;
}
