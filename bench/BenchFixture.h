#pragma once

#include "framework/data/testkit/ZyrDataTestSupport.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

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

// The product application on the database of the connect string, its tables created when the
// database is new; a command-line run.
class CBenchApp
{
public:
    explicit CBenchApp(const QString& connect);
    CZyrDatabase& Database();

private:
    QTemporaryDir m_settings;
    CTestConnection m_connection;
    CTestDataApp m_app;
};
