#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <map>
#include <memory>

// The record keys of one table that an export or copy has taken, each at most once, in the
// order taken.
class CZyrMemoRecords
{
public:
    bool Contains(long key) const { return m_index.contains(key); }
    bool Add(long key);
    const QList<long>& GetKeys() const { return m_keys; }

private:
    QList<long> m_keys;
    QSet<long> m_index; // answers Contains without walking the list
};

// Record keys per table name, so that every row is handled once.
class CZyrMemoTables
{
public:
    CZyrMemoRecords& GetRecords(const QString& table);
    bool HasTable(const QString& table) const { return m_tables.count(table) > 0; }
    bool Contains(const QString& table, long key);
    bool Add(const QString& table, long key);

private:
    std::map<QString, std::unique_ptr<CZyrMemoRecords>> m_tables;
};
