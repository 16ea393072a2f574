#pragma once

#include "framework/platform/db/SqlValue.h"

#include <QByteArray>
#include <QString>

// One value read from a column that no member is bound to, as MFC's CDBVariant: its type follows
// the column's SQL type (integers up to 32 bits, reals and doubles, timestamps and binaries as
// themselves; text, big integers and decimals as text).
class CDBVariant
{
public:
    enum Type
    {
        DBVT_NULL,
        DBVT_BOOL,
        DBVT_UCHAR,
        DBVT_SHORT,
        DBVT_LONG,
        DBVT_SINGLE,
        DBVT_DOUBLE,
        DBVT_DATE,
        DBVT_ASTRING,
        DBVT_BINARY,
    };

    Type m_dwType = DBVT_NULL;
    bool m_boolVal = false;
    unsigned char m_chVal = 0;
    short m_iVal = 0;
    long m_lVal = 0;
    float m_fltVal = 0;
    double m_dblVal = 0;
    SqlTimestamp m_date;
    QString m_strVal;
    QByteArray m_binary;
};
