/*
 * Collects record keys per table name, each key once and in the order first added; adding a known
 * key again also returns true.
 */
#include "framework/util/ZyrMemoTables.h"

bool CZyrMemoRecords::Add(long key)
{
    if (m_index.contains(key))
        return true;
    m_index.insert(key);
    m_keys.append(key);
    return true;
}

CZyrMemoRecords& CZyrMemoTables::GetRecords(const QString& table)
{
    // A first lookup creates the table's entry, so even Contains makes HasTable true afterwards.
    auto& records = m_tables[table];
    if (!records)
        records = std::make_unique<CZyrMemoRecords>();
    return *records;
}

bool CZyrMemoTables::Contains(const QString& table, long key)
{
    return GetRecords(table).Contains(key);
}

bool CZyrMemoTables::Add(const QString& table, long key)
{
    if (Contains(table, key))
        return true;
    return GetRecords(table).Add(key);
}
