#pragma once

#include <QString>
#include <QStringList>

class CZyrDatabase;

// Registers the tables of every module that the benchmarks' fixture databases hold.
void RegisterBenchTables();

// Rows of one table, kept until Flush inserts them a few hundred at a time (once the rows they
// refer to are there).
class CBulkInsert
{
public:
    CBulkInsert(CZyrDatabase& database, QString head);
    void Add(const QString& values);
    void Flush();

private:
    CZyrDatabase& m_database;
    QString m_strHead;
    QStringList m_rows;
};
