#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>

class CDatabase;
class CZyrAdo;

// Readable texts in test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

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

// A script cut into statements the way the script runner cuts it: at the nearest line end
// followed by ".", "GO" or "/", line ends at the start of a statement skipped, the rest after
// the last separator left out.
QStringList ScriptStatements(const QByteArray& script);

// Runs the script folders below folder on the database in the runner's order: "Commands",
// "Tables" and "Indexes" without their DROP statements, "FKeys", and "Views" in repeated
// passes. Returns the statements that failed, each with its file and the error.
QStringList RunScriptFolders(CDatabase& database, const QString& folder);
