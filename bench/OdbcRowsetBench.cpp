// Reads 200,000 rows of 10 columns from one SQLite file three ways: through the platform layer's
// rowset fetch on the embedded back-end (the SQLite library, as lists read), through the same
// rowset fetch on the SQLite ODBC driver, and through the SQLite C API itself; prints the median
// rate of each over several rounds.
#include "bench/BenchStockRows.h"
#include "framework/platform/db/Database.h"
#include "framework/platform/odbc/OdbcConnectString.h"
#include "framework/platform/odbc/OdbcStatement.h"
#include "framework/platform/values/Utf8Locale.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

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

// Every reader turns every value into a QString, as the lists do.
double ReadThroughPlatform(const QString& connect, qint64* checksum)
{
    QElapsedTimer timer;
    timer.start();
    CDatabase db;
    db.OpenEx(connect);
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
        std::fprintf(stderr, "the platform layer read %d rows\n", rows);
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

    // The readers take turns, one round to bring the file into the page cache and then kRounds
    // rounds of which each reader's median run counts: other work on the machine makes single
    // runs slower or faster.
    constexpr int kRounds = 5;
    qint64 embeddedSum = 0;
    qint64 odbcSum = 0;
    qint64 nativeSum = 0;
    std::vector<double> embeddedRates;
    std::vector<double> odbcRates;
    std::vector<double> nativeRates;
    for (int round = 0; round <= kRounds; ++round) {
        embeddedSum = odbcSum = nativeSum = 0;
        const double embeddedRate = ReadThroughPlatform(SqliteConnectString(path), &embeddedSum);
        const double odbcRate = ReadThroughPlatform(SqliteOdbcConnectString(path), &odbcSum);
        const double nativeRate = ReadNatively(path.toUtf8(), &nativeSum);
        if (round > 0) {
            embeddedRates.push_back(embeddedRate);
            odbcRates.push_back(odbcRate);
            nativeRates.push_back(nativeRate);
        }
    }
    const auto median = [](std::vector<double> rates) {
        std::sort(rates.begin(), rates.end());
        return rates[rates.size() / 2];
    };
    const double embedded = median(embeddedRates);
    const double odbc = median(odbcRates);
    const double native = median(nativeRates);

    std::printf("rows: %d x 10 columns, rowsets of %d\n", kRows, kRowset);
    std::printf("rowset fetch, embedded back-end: %10.0f rows/s  (%.2f of the C API)\n", embedded, embedded / native);
    std::printf("rowset fetch, SQLite ODBC driver: %9.0f rows/s  (%.2f of the C API)\n", odbc, odbc / native);
    std::printf("SQLite C API:                    %10.0f rows/s\n", native);
    // The driver's text of doubles may differ in length from SQLite's own; the sums only prove
    // that every reader touched every value.
    std::printf("characters read: embedded %lld, ODBC %lld, C API %lld\n", static_cast<long long>(embeddedSum),
                static_cast<long long>(odbcSum), static_cast<long long>(nativeSum));
    return 0;
}
