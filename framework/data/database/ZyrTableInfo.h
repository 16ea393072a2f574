#pragma once

#include <QString>

class CZyrRecordsetClass;

// The registration records of the table registry that the database object keeps.

// One registered table: its name and the roles its recordset class declares.
struct CZyrRecordsetInfo
{
    QString table;
    QString guidColumn;
    QString keyColumn;
    QString outlineColumn;
    QString parentColumn;
    const CZyrRecordsetClass* recordsetClass = nullptr;
};

// A foreign key of a registered table: the table, its column and the table it refers to.
struct CZyrRecordsetFkInfo
{
    QString table;
    QString column;
    QString referencedTable;

    friend bool operator==(const CZyrRecordsetFkInfo&, const CZyrRecordsetFkInfo&) = default;
};

// A row deleted while the database object lives: its table and key.
struct CZyrTablePk
{
    QString table;
    long key = 0;
};
