#include "framework/platform/odbc/OdbcIni.h"

#include "framework/platform/odbc/OdbcEnvironment.h"

#include <odbcinst.h>

QString OdbcIniValue(const QString& dataSource, const QString& key)
{
    // The environment points the driver manager at the program's own ODBC configuration.
    COdbcEnvironment::Handle();
    char value[260] = {};
    const int length = SQLGetPrivateProfileString(dataSource.toUtf8().constData(), key.toUtf8().constData(), "", value,
                                                  int(sizeof(value)), "odbc.ini");
    return length > 0 ? QString::fromUtf8(value, qMin<int>(length, int(sizeof(value)) - 1)) : QString();
}
