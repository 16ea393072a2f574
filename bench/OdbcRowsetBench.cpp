// Reads 200,000 rows of 10 columns from one SQLite file twice: through the ODBC layer's
// rowset fetch (as lists read) and through the native SQLite C API, and prints both rates.
#include "bench/BenchStockRows.h"
#include "framework/platform/Database.h"
#include "framework/platform/OdbcConnectString.h"
#include "framework/platform/OdbcStatement.h"
#include "framework/platform/Utf8Locale.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

namespace {

constexpr int kRows = 200000;
constexpr int kRowset = 100;

void CreateFile(const QByteArray& path)
{
    sqlite3* db = nullptr;
    CheckSqlite(sqlite3_open(path.constData(), &db), db);
    CheckSqlite(
        sqlite3_exec(db,
                     "CREATE TABLE Zasoby (nZasoby INTEGER PRIMARY KEY, gZasoby VARCHAR(36), IdeZasoby VARCHAR(20), "
                     "NazZasoby VARCHAR(100), Mno DOUBLE, Cena DOUBLE, DatPrij TIMESTAMP, JeAktivni VARCHAR(1), "
                     "nUzlu INTEGER, PoznZasoby VARCHAR(255));"
                     "BEGIN;",
                     nullptr, nullptr, nullptr),
        db);
    sqlite3_stmt* insert = nullptr;
    CheckSqlite(sqlite3_prepare_v2(db, "INSERT INTO Zasoby VALUES (?,?,?,?,?,?,?,?,?,?)", -1, &insert, nullptr), db);
    for (int i = 1; i <= kRows; ++i) {
        const BenchStockRow row(i);
        sqlite3_bind_int(insert, 1, i);
        sqlite3_bind_text(insert, 2, row.guid.constData(), int(row.guid.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, row.code.constData(), int(row.code.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 4, row.name.constData(), int(row.name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_double(insert, 5, i * 1.25);
        sqlite3_bind_double(insert, 6, i * 0.01);
        sqlite3_bind_text(insert, 7, row.date.constData(), int(row.date.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 8, i % 2 ? "A" : "N", 1, SQLITE_STATIC);
        sqlite3_bind_int(insert, 9, 1 + i % 5);
        sqlite3_bind_text(insert, 10, "poznámka k položce", -1, SQLITE_STATIC);
        CheckSqlite(sqlite3_step(insert), db);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    CheckSqlite(sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
}

// Both readers turn every value into a QString, as the lists do.
double ReadThroughOdbc(const QString& path, qint64* checksum)
{
    QElapsedTimer timer;
    timer.start();
    CDatabase db;
    db.OpenEx(SqliteConnectString(path));
    COdbcStatement select(db);
    select.ExecDirect(QStringLiteral("SELECT * FROM Zasoby"));
    select.BindRowset(kRowset);
    int rows = 0;
    while (const int fetched = select.FetchRowset()) {
        for (int r = 0; r < fetched; ++r, ++rows) {
            for (int c = 0; c < select.ColumnCount(); ++c)
                *checksum += select.RowsetText(r, c).size();
        }
    }
    if (rows != kRows) {
        std::fprintf(stderr, "ODBC read %d rows\n", rows);
        std::exit(1);
    }
    return kRows / (timer.nsecsElapsed() / 1e9);
}

double ReadNatively(const QByteArray& path, qint64* checksum)
{
    QElapsedTimer timer;
    timer.start();
    sqlite3* db = nullptr;
    CheckSqlite(sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr), db);
    sqlite3_stmt* select = nullptr;
    CheckSqlite(sqlite3_prepare_v2(db, "SELECT * FROM Zasoby", -1, &select, nullptr), db);
    int rows = 0;
    const int columns = sqlite3_column_count(select);
    while (sqlite3_step(select) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < columns; ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, c));
            *checksum += QString::fromUtf8(text, sqlite3_column_bytes(select, c)).size();
        }
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    if (rows != kRows) {
        std::fprintf(stderr, "native read %d rows\n", rows);
        std::exit(1);
    }
    return kRows / (timer.nsecsElapsed() / 1e9);
}

} // namespace

int main()
{
    EnsureUtf8CType();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench.sqlite"));
    CreateFile(path.toUtf8());

    qint64 odbcSum = 0;
    qint64 nativeSum = 0;
    // Each reader runs twice; the second run (warm file cache) counts.
    ReadThroughOdbc(path, &odbcSum);
    ReadNatively(path.toUtf8(), &nativeSum);
    odbcSum = nativeSum = 0;
    const double odbc = ReadThroughOdbc(path, &odbcSum);
    const double native = ReadNatively(path.toUtf8(), &nativeSum);

    std::printf("rows: %d x 10 columns, rowsets of %d\n", kRows, kRowset);
    std::printf("ODBC layer rowset fetch: %10.0f rows/s\n", odbc);
    std::printf("native SQLite C API:     %10.0f rows/s\n", native);
    std::printf("ratio native/ODBC:       %10.2f\n", native / odbc);
    // The ODBC text of doubles and timestamps differs in length from SQLite's own; the sums
    // only prove that both readers touched every value.
    std::printf("characters read: ODBC %lld, native %lld\n", static_cast<long long>(odbcSum),
                static_cast<long long>(nativeSum));
    return 0;
}
