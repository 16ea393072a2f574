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

// The connect string of the embedded database file: the SQLite ODBC driver with foreign keys
// enforced, a WAL journal and a busy timeout (so a second connection beside the first waits
// instead of failing), the project's Czech text extension loaded, and forward-only results read
// step by step instead of being copied whole into the driver's memory first.
QString SqliteConnectString(const QString& databasePath);

// The path of the Czech text extension module beside the running program.
QString SqliteExtensionPath();
