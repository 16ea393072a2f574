#pragma once

#include <QString>
#include <vector>

// One data source that the ODBC driver manager knows: its name and the description it gives
// (unixODBC: the driver's name).
struct COdbcDataSource
{
    QString name;
    QString description;
};

// The user's and the system's data sources (SQLDataSources), in the driver manager's order.
// Throws CDBException when the driver manager cannot list them.
std::vector<COdbcDataSource> ListOdbcDataSources();
