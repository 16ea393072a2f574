#pragma once

#include "framework/platform/tests/support/TestDatabase.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>

class CDatabase;
class CZyrDatabase;
class CZyrAdo;

// The tables of the scripting examples in an embedded database: T (a, b; primary key a),
// P (id, Kód; primary key id, unique Kód), C (nC, pid referencing P, Poznámka; two indexes)
// and the view V over T.
void CreateScriptExample(CDatabase& database);

// More structure on top of the examples, for the round trip onto a server: a composite
// primary key with two composite foreign keys onto it, a one-to-one table sharing its key,
// a self-reference, and a column of every type the embedded database declares.
void CreateStructureSample(CDatabase& database);

// The catalog of a fresh embedded database that create filled.
CZyrAdo ReadEmbeddedCatalog(void (*create)(CDatabase&));

// The golden files beside the tests.
QString SeedTestData(const QString& relativePath);
QByteArray ReadBytes(const QString& path);
// The files below folder as sorted paths relative to it.
QStringList FilesBelow(const QString& folder);

// Runs the script folders below folder on the database as the creation command runs them.
// Returns the statements that failed as the log lists them.
QStringList RunScriptFolders(CZyrDatabase& database, const QString& folder);
// The statements of a script log, in its order.
QStringList LoggedStatements(const QString& logPath);

// The structure of a catalog in words that survive the trip onto the server: names in lower
// case (PostgreSQL folds unquoted names), column types regardless of the dialect, keys by their
// columns, foreign keys and indexes also by the names the scripts give them (scriptedNames: as
// the scripts name them on the server), views by name; sorted.
QStringList CatalogStructure(const CZyrAdo& ado, bool scriptedNames);
