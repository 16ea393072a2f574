#pragma once

#include <QString>

// A new, empty database of the PostgreSQL server for the name, dropped first if it is there; its connect string.
QString PgDatabase(const QString& maintenance, const QString& name);
