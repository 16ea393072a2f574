#pragma once

// The process's one ODBC environment (ODBC 3 behaviour), allocated on first use. Before the
// first allocation it points the driver manager at the driver registration shipped beside
// the program (folder "odbc"), unless ODBCSYSINI is already set.
class COdbcEnvironment
{
public:
    // The environment handle (an SQLHENV).
    static void* Handle();

private:
    COdbcEnvironment();
    ~COdbcEnvironment();
    void* m_henv = nullptr;
};
