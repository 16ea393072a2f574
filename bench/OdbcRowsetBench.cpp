// Reads 200,000 rows of 10 columns from one SQLite file three ways: through the platform layer's
// rowset fetch on the embedded back-end (the SQLite library, as lists read), through the same
// rowset fetch on the SQLite ODBC driver, and through the SQLite C API itself, turning each value
// into the text the layer gives, on a connection without a mutex as the layer's (integers and doubles from their
// numbers, timestamps parsed and written out, texts of ASCII bytes as Latin-1, other texts as UTF-8); prints the median
// rate of each over several rounds, the readers in turn, and the shares as min–median–max.
#include "bench/BenchStockRows.h"
#include "framework/platform/db/Database.h"
#include "framework/platform/db/SqlValue.h"
#include "framework/platform/embedded/SqliteRealText.h"
#include "framework/platform/odbc/OdbcConnectString.h"
#include "framework/platform/odbc/OdbcStatement.h"
#include "framework/platform/values/Utf8Locale.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <charconv>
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

// A value's text as the layer makes it, read from the statement's value object as the layer reads it.
QString LayerText(sqlite3_value* value, bool timestamp)
{
    const int type = sqlite3_value_type(value);
    if (type == SQLITE_NULL)
        return QString();
    if (type == SQLITE_INTEGER) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, sqlite3_value_int64(value)).ptr;
        return QString::fromLatin1(digits, end - digits);
    }
    if (char real[kSqliteRealTextSize]; type == SQLITE_FLOAT) {
        if (const size_t length = SqliteRealText(sqlite3_value_double(value), real))
            return QString::fromLatin1(real, qsizetype(length));
    }
    const void* data = sqlite3_value_blob(value);
    const auto* bytes = static_cast<const char*>(data);
    const int length = data ? sqlite3_value_bytes(value) : 0;
    if (timestamp) {
        const std::optional<SqlTimestamp> parsed = SqlTimestamp::FromUtf8(std::string_view(bytes, size_t(length)));
        return parsed ? parsed->ToCanonicalText() : QString();
    }
    const bool ascii =
        std::none_of(bytes, bytes + length, [](char b) { return static_cast<unsigned char>(b) >= 0x80; });
    return ascii ? QString::fromLatin1(bytes, length) : QString::fromUtf8(bytes, length);
}

double ReadNatively(const QByteArray& path, qint64* checksum)
{
    QElapsedTimer timer;
    timer.start();
    sqlite3* db = nullptr;
    // Without a mutex, as the layer's connections open.
    CheckSqlite(sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr), db);
    sqlite3_stmt* select = nullptr;
    CheckSqlite(sqlite3_prepare_v2(db, "SELECT * FROM Zasoby", -1, &select, nullptr), db);
    int rows = 0;
    const int columns = sqlite3_column_count(select);
    std::vector<bool> timestamp;
    for (int c = 0; c < columns; ++c)
        timestamp.push_back(qstrcmp(sqlite3_column_decltype(select, c), "TIMESTAMP") == 0);
    while (sqlite3_step(select) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < columns; ++c)
            *checksum += LayerText(sqlite3_column_value(select, c), timestamp[size_t(c)]).size();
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
    const auto shares = [&](const std::vector<double>& rates) {
        std::vector<double> each;
        for (size_t k = 0; k < rates.size(); ++k)
            each.push_back(rates[k] / nativeRates[k]);
        std::sort(each.begin(), each.end());
        return QStringLiteral("%1\u2013%2\u2013%3")
            .arg(each.front(), 0, 'f', 2)
            .arg(each[each.size() / 2], 0, 'f', 2)
            .arg(each.back(), 0, 'f', 2);
    };
    std::printf("rowset fetch, embedded back-end: %10.0f rows/s  (%.2f of the C API)\n", embedded, embedded / native);
    std::printf("rowset fetch, SQLite ODBC driver: %9.0f rows/s  (%.2f of the C API)\n", odbc, odbc / native);
    std::printf("shares of the C API in each round, min\u2013median\u2013max of %d: embedded %s, ODBC %s\n", kRounds,
                qPrintable(shares(embeddedRates)), qPrintable(shares(odbcRates)));
    std::printf("SQLite C API:                    %10.0f rows/s\n", native);
    // The driver's text of doubles may differ in length from SQLite's own; the sums only prove
    // that every reader touched every value.
    std::printf("characters read: embedded %lld, ODBC %lld, C API %lld\n", static_cast<long long>(embeddedSum),
                static_cast<long long>(odbcSum), static_cast<long long>(nativeSum));
    return 0;
}
