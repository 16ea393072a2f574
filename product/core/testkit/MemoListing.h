#pragma once

#include "framework/util/ZyrMemoTables.h"

#include <QStringList>
#include <algorithm>
#include <initializer_list>

// What a key memo holds of the tables, "table:keys" each with the keys ascending and joined by ",",
// so that a test states the rows an export takes along.
inline QStringList MemoListing(CZyrMemoTables& memo, std::initializer_list<const char*> tables)
{
    QStringList listed;
    for (const char* table : tables) {
        QList<long> keys =
            memo.HasTable(QLatin1String(table)) ? memo.GetRecords(QLatin1String(table)).GetKeys() : QList<long>();
        std::sort(keys.begin(), keys.end());
        QStringList texts;
        for (const long key : keys)
            texts << QString::number(key);
        listed << QLatin1String(table) + QLatin1Char(':') + texts.join(QLatin1Char(','));
    }
    return listed;
}
