#pragma once

#include <QString>

// Replaces the values of password attributes ("PWD=", "Password=") in a connect string, or in
// a message that quotes one, by "***", so that no message or log carries a password.
QString MaskConnectStringPasswords(const QString& text);

// The value of one attribute of a connect string (case-insensitive name), empty when absent.
QString ConnectStringValue(const QString& connect, const QString& attribute);

// A value as it goes into a connect string: braced, with "}" doubled inside, when it would end
// its attribute or open a braced one, so that a user name or password cannot add attributes.
QString ConnectAttributeValue(const QString& value);

// The same connect string with one attribute replaced or appended.
QString WithConnectStringValue(const QString& connect, const QString& attribute, const QString& value);

// The connect string of the embedded database file, which CDatabase opens through the SQLite
// library (foreign keys enforced, a WAL journal, a busy timeout, the Czech text functions).
QString SqliteConnectString(const QString& databasePath);
// The file that an embedded-database connect string names; empty for any other connect string.
QString SqliteConnectFile(const QString& connect);

// The same file through the SQLite ODBC driver, as a data source on an SQLite file is reached: the
// same settings, the Czech text extension loaded, and forward-only results read step by step
// instead of being copied whole into the driver's memory first.
QString SqliteOdbcConnectString(const QString& databasePath);

// The path of the Czech text extension module beside the running program, which SQLite loads
// where it is reached from outside the program (the ODBC driver, the sqlite3 shell).
QString SqliteExtensionPath();
