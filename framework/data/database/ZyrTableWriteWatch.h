#pragma once

#include <QString>

// What keeps a copy of a table's rows beside the database (a run's memo of the table) and so must
// learn of the rows the database's statement helpers write or remove outside every recordset. It
// is told by the database itself, so that no caller of a helper has to remember it.
class CZyrTableWriteWatch
{
public:
    virtual ~CZyrTableWriteWatch() = default;
    // Whether the helpers' table (as they name it, with or without its schema) is the watched one.
    virtual bool Watches(const QString& table) const = 0;
    // The statement is about to change or remove the rows of the condition in the table; an empty
    // condition stands for rows it inserts, which no condition names.
    virtual void RowsToBeWritten(const QString& table, const QString& condition) = 0;
    // The statement ended, done or refused: the rows told before are read as they stand now.
    virtual void RowsWritten() = 0;
};
