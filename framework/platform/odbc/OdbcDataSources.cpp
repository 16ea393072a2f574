#include "framework/platform/odbc/OdbcDataSources.h"

#include "framework/platform/db/DbException.h"
#include "framework/platform/odbc/OdbcDiagnostics.h"
#include "framework/platform/odbc/OdbcEnvironment.h"

#include <sqlext.h>

std::vector<COdbcDataSource> ListOdbcDataSources()
{
    const SQLHENV environment = COdbcEnvironment::Handle();
    // The narrow call hands over the odbc.ini texts as they are stored, in the locale's code set;
    // the wide one widens their bytes one by one.
    const auto text = [](const SQLCHAR* bytes, SQLSMALLINT length, size_t capacity) {
        return QString::fromLocal8Bit(reinterpret_cast<const char*>(bytes),
                                      qMin<qsizetype>(length, qsizetype(capacity) - 1));
    };
    std::vector<COdbcDataSource> sources;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    for (;;) {
        SQLCHAR name[SQL_MAX_DSN_LENGTH * 4 + 1] = {};
        SQLCHAR description[1024] = {};
        SQLSMALLINT nameLength = 0;
        SQLSMALLINT descriptionLength = 0;
        const SQLRETURN rc = SQLDataSources(environment, direction, name, SQLSMALLINT(std::size(name)), &nameLength,
                                            description, SQLSMALLINT(std::size(description)), &descriptionLength);
        if (rc == SQL_NO_DATA)
            return sources;
        if (!SQL_SUCCEEDED(rc))
            throw OdbcDiagnostics(rc, SQL_HANDLE_ENV, environment);
        // A text longer than its buffer comes cut at the buffer's end.
        sources.push_back(
            {text(name, nameLength, std::size(name)), text(description, descriptionLength, std::size(description))});
        direction = SQL_FETCH_NEXT;
    }
}
