#pragma once

// What the benchmarks share: the SQLite error check of their fixture writers and the texts
// of one row of their stock-item table, so both read the same data.
#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>

inline void CheckSqlite(int rc, sqlite3* db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

struct BenchStockRow
{
    QByteArray guid;
    QByteArray code;
    QByteArray name;
    QByteArray date;

    explicit BenchStockRow(int i)
        : guid(QByteArray::number(i).rightJustified(8, '0') + "-0000-4000-8000-000000000000"),
          code("Z" + QByteArray::number(i).rightJustified(7, '0')),
          name("Položka zásob číslo " + QByteArray::number(i)), date(QStringLiteral("2024-%1-%2 08:30:00")
                                                                         .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                                                         .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                                                         .toLatin1())
    {
    }
};
