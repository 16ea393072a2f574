#pragma once

#include <sql.h>

// The process's one ODBC environment (ODBC 3 behaviour), allocated on first use. Before the
// first allocation it points the driver manager at the driver registration shipped beside
// the program (folder "odbc"), unless ODBCSYSINI is already set.
class COdbcEnvironment
{
public:
    static SQLHENV Handle();

private:
    COdbcEnvironment();
    ~COdbcEnvironment();
    SQLHENV m_henv = SQL_NULL_HENV;
};
