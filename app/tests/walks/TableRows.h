#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class CDatabase;
class CZyrDatabase;

// Gives every registered table rows of the own node up to the count, written through the table's recordset: each
// column not set by the recordset's defaults gets a valid value of its type, and each reference a row of the table
// it refers to (the registry lists referenced tables first). Returns what could not be written, one "table: reason"
// a table. The tables left empty get no rows.
QStringList AddRowsToEveryTable(CZyrDatabase& database, long ownNode, long count, const QStringList& leftEmpty = {});
// The table and every registered table that refers to it, directly or through another.
QStringList TablesReferringTo(CZyrDatabase& database, const QString& table);
// The key of a row of the registered table; 0 when it has none.
long KeyOfARow(CZyrDatabase& database, const QString& table);
// What the select list gives for each row of each of the tables, as its table's name and the list's texts
// ("Org|2" for "COUNT(*)"), read in as few statements as the terms of a compound SELECT allow on SQLite.
QStringList SelectFromTables(CDatabase& database, const QStringList& tables,
                             const std::function<QString(const QString& table)>& selectList);
