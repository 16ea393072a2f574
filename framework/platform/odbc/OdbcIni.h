#pragma once

#include <QString>

// A value of an ODBC data source's definition (what Windows keeps under the registry key
// ODBC.INI\<data source>), read from unixODBC's odbc.ini files; empty when the data source or
// the value is missing.
QString OdbcIniValue(const QString& dataSource, const QString& key);
