#pragma once

#include <QString>

class CZyrDatabase;
class QTemporaryDir;

// The rows of the table.
long BenchTableRows(CZyrDatabase& database, const QString& table);
// Imports the workbook into a fresh SQLite node in the folder, as many times as given, and returns the seconds the
// last import took (one after the first finds the rows it stored); throws unless the table then holds at least the
// given rows.
double BenchImportWorkbook(const QTemporaryDir& folder, const QString& workbook, const QString& table, int rows,
                           int imports);
