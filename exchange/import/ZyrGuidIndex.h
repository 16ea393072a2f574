#pragma once

#include "framework/platform/db/SqlValue.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <optional>

class CZyrDatabase;

// The GUIDs of one table (or of the deletion log) as the database held them, read in one streamed
// statement, so that matching a row costs no round trip to the server. GUIDs compare exactly, as
// the GUID columns compare on both kinds. The index vouches only for what it read: a GUID that the
// import has written since, or every GUID once the index is distrusted, is asked of the database.
class CZyrGuidIndex
{
public:
    struct CRow
    {
        long nKey = 0;
        std::optional<SqlTimestamp> changed;
        // The node that owns the row; none where the table has no node column.
        std::optional<long> node;
    };
    // What the statement selects after the GUID, in this order: the key, the change time, the node.
    struct CColumns
    {
        bool key = false;
        bool changed = false;
        bool node = false;
    };

    bool IsLoaded() const { return m_bLoaded; }
    bool IsDistrusted() const { return m_bLoaded && !m_bTrusted; }
    void Load(CZyrDatabase& database, const QString& sql, CColumns columns);
    // Frees the memory; the next user loads it again.
    void Clear();
    // Something the index cannot follow changed the table: until it is cleared, it vouches for nothing.
    void Distrust();
    void SetWritten(const QString& guid);
    // Whether Find answers for the GUID as the database would.
    bool Vouches(const QString& guid) const;
    // The row of the GUID as read; none when the table held no such GUID.
    const CRow* Find(const QString& guid) const;

private:
    QHash<QString, CRow> m_rows;
    QSet<QString> m_written;
    bool m_bLoaded = false;
    bool m_bTrusted = false;
};
