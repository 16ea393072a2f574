// Reads a table of 200,000 rows and 12 columns from one SQLite file three ways: through a
// bulk-mode recordset (rowsets of 500, every value as raw field text, as lists and exports read)
// on the embedded back-end (the SQLite library), through the same recordset on the SQLite ODBC
// driver, and through the SQLite C API itself (every value as text). Each reader runs in a
// process of its own, so that its peak resident memory is its own; the recordset readers also
// run on a table a tenth of the size, to show that their memory follows the rowset and not the
// table. Each reader's rate is the median of several runs taken in turns with the others.
#include "bench/BenchStockRows.h"
#include "bench/RsZasoby.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/ProgramPath.h"
#include "framework/platform/odbc/OdbcConnectString.h"
#include "framework/platform/values/Utf8Locale.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRows = 200000;
constexpr int kSmallRows = 20000;
constexpr int kRowset = 500;
constexpr int kColumns = 12;

const char* const kColumnList = "Zasoby.gZasoby,Zasoby.IdeZasoby,Zasoby.NazZasoby,Zasoby.CenaZasoby,Zasoby.MnoZasoby,"
                                "Zasoby.KoefZasoby,Zasoby.DatPrij,Zasoby.JeAktivni,Zasoby.nUzlu,Zasoby.PoznZasoby,"
                                "Zasoby.w_datupd";

void CreateFile(const QByteArray& path, int rows)
{
    sqlite3* db = nullptr;
    CheckSqlite(sqlite3_open(path.constData(), &db), db);
    CheckSqlite(
        sqlite3_exec(db,
                     "CREATE TABLE Zasoby (nZasoby INTEGER NOT NULL PRIMARY KEY, gZasoby VARCHAR(36), IdeZasoby "
                     "VARCHAR(20), NazZasoby VARCHAR(100), CenaZasoby NUMERIC(19,4), MnoZasoby NUMERIC(10,2), "
                     "KoefZasoby DOUBLE, DatPrij TIMESTAMP, JeAktivni VARCHAR(1), nUzlu INTEGER, PoznZasoby "
                     "VARCHAR(255), w_datupd TIMESTAMP);"
                     "BEGIN;",
                     nullptr, nullptr, nullptr),
        db);
    sqlite3_stmt* insert = nullptr;
    CheckSqlite(sqlite3_prepare_v2(db, "INSERT INTO Zasoby VALUES (?,?,?,?,?,?,?,?,?,?,?,?)", -1, &insert, nullptr),
                db);
    for (int i = 1; i <= rows; ++i) {
        const BenchStockRow row(i);
        sqlite3_bind_int(insert, 1, i);
        sqlite3_bind_text(insert, 2, row.guid.constData(), int(row.guid.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, row.code.constData(), int(row.code.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 4, row.name.constData(), int(row.name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_double(insert, 5, i * 12.3456);
        sqlite3_bind_double(insert, 6, i * 0.25);
        sqlite3_bind_double(insert, 7, i * 1.5);
        sqlite3_bind_text(insert, 8, row.date.constData(), int(row.date.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 9, i % 2 ? "A" : "N", 1, SQLITE_STATIC);
        sqlite3_bind_int(insert, 10, 1 + i % 5);
        sqlite3_bind_text(insert, 11, "poznámka k položce", -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 12, row.date.constData(), int(row.date.size()), SQLITE_TRANSIENT);
        CheckSqlite(sqlite3_step(insert), db);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    CheckSqlite(sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
}

// Each reader prints "rows checksum rows-per-second" on stdout.
int ReadThroughRecordset(const QString& connect)
{
    QElapsedTimer timer;
    timer.start();
    CZyrDatabase db;
    db.OpenEx(connect);
    CRsZasoby rs(&db);
    rs.InitializeWithoutLookups();
    rs.SetMultiFetch(kRowset, QString::fromLatin1(kColumnList));
    if (!rs.Open()) {
        std::fprintf(stderr, "the recordset did not open\n");
        return 1;
    }
    long rows = 0;
    long long checksum = 0;
    for (; !rs.IsEOF(); rs.MoveNextRow(), ++rows) {
        for (int field = 0; field < kColumns; ++field)
            checksum += rs.GetFieldText(field, true).size();
    }
    std::printf("%ld %lld %.0f\n", rows, checksum, rows / (timer.nsecsElapsed() / 1e9));
    return 0;
}

int ReadNatively(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    sqlite3* db = nullptr;
    CheckSqlite(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), db);
    sqlite3_stmt* select = nullptr;
    const QByteArray sql = QByteArray("SELECT Zasoby.nZasoby,") + kColumnList + " FROM Zasoby ORDER BY nZasoby";
    CheckSqlite(sqlite3_prepare_v2(db, sql.constData(), -1, &select, nullptr), db);
    long rows = 0;
    long long checksum = 0;
    while (sqlite3_step(select) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < kColumns; ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, c));
            checksum += QString::fromUtf8(text, sqlite3_column_bytes(select, c)).size();
        }
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    std::printf("%ld %lld %.0f\n", rows, checksum, rows / (timer.nsecsElapsed() / 1e9));
    return 0;
}

struct Run
{
    long rows = 0;
    double rowsPerSecond = 0;
    long peakKilobytes = 0;
};

// Runs this program as one reader and takes its output and peak resident memory.
Run RunReader(const char* reader, const QString& path)
{
    int output[2];
    if (pipe(output) != 0)
        std::exit(1);
    const QByteArray program = ProgramFilePath().toLocal8Bit();
    const QByteArray file = path.toLocal8Bit();
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        execl(program.constData(), program.constData(), reader, file.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(output[1]);
    char buffer[256] = {};
    const ssize_t length = read(output[0], buffer, sizeof(buffer) - 1);
    close(output[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    Run run;
    long long checksum = 0;
    if (length <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(buffer, "%ld %lld %lf", &run.rows, &checksum, &run.rowsPerSecond) != 3) {
        std::fprintf(stderr, "reader %s failed\n", reader);
        std::exit(1);
    }
    run.peakKilobytes = usage.ru_maxrss;
    return run;
}

// The readers take turns, one round to bring the file into the page cache and then kRounds
// rounds of which each reader's median run counts: other work on the machine makes single runs
// slower or faster, and taking turns lets a change of load touch every reader alike.
constexpr int kRounds = 5;

std::vector<Run> MeasureInTurns(const std::vector<const char*>& readers, const QString& path, long rows)
{
    std::vector<std::vector<Run>> runs(readers.size());
    for (int round = 0; round <= kRounds; ++round) {
        for (size_t i = 0; i < readers.size(); ++i) {
            const Run run = RunReader(readers[i], path);
            if (run.rows != rows) {
                std::fprintf(stderr, "reader %s read %ld rows\n", readers[i], run.rows);
                std::exit(1);
            }
            if (round > 0)
                runs[i].push_back(run);
        }
    }
    std::vector<Run> medians;
    for (std::vector<Run>& reader : runs) {
        std::sort(reader.begin(), reader.end(),
                  [](const Run& a, const Run& b) { return a.rowsPerSecond < b.rowsPerSecond; });
        medians.push_back(reader[reader.size() / 2]);
    }
    return medians;
}

} // namespace

int main(int argc, char** argv)
{
    EnsureUtf8CType();
    QCoreApplication app(argc, argv);
    EnsureUtf8CType();
    if (argc == 3 && std::strcmp(argv[1], "recordset") == 0)
        return ReadThroughRecordset(SqliteConnectString(QString::fromLocal8Bit(argv[2])));
    if (argc == 3 && std::strcmp(argv[1], "recordset-odbc") == 0)
        return ReadThroughRecordset(SqliteOdbcConnectString(QString::fromLocal8Bit(argv[2])));
    if (argc == 3 && std::strcmp(argv[1], "native") == 0)
        return ReadNatively(QString::fromLocal8Bit(argv[2]));

    QTemporaryDir folder;
    const QString large = folder.filePath(QStringLiteral("zasoby.sqlite"));
    const QString small = folder.filePath(QStringLiteral("zasoby-small.sqlite"));
    CreateFile(large.toUtf8(), kRows);
    CreateFile(small.toUtf8(), kSmallRows);

    const std::vector<const char*> readers = {"recordset", "recordset-odbc", "native"};
    const std::vector<Run> runs = MeasureInTurns(readers, large, kRows);
    const std::vector<Run> smallRuns = MeasureInTurns(readers, small, kSmallRows);
    const Run& recordset = runs[0];
    const Run& odbc = runs[1];
    const Run& native = runs[2];
    const Run& recordsetSmall = smallRuns[0];
    const Run& odbcSmall = smallRuns[1];
    const Run& nativeSmall = smallRuns[2];

    std::printf("rows: %d x %d columns, bulk recordset with rowsets of %d\n", kRows, kColumns, kRowset);
    std::printf("bulk recordset, embedded back-end:  %10.0f rows/s (%.2f of the C API), peak memory %6.1f MB\n",
                recordset.rowsPerSecond, recordset.rowsPerSecond / native.rowsPerSecond,
                recordset.peakKilobytes / 1024.0);
    std::printf("bulk recordset, SQLite ODBC driver: %10.0f rows/s (%.2f of the C API), peak memory %6.1f MB\n",
                odbc.rowsPerSecond, odbc.rowsPerSecond / native.rowsPerSecond, odbc.peakKilobytes / 1024.0);
    std::printf("SQLite C API:                       %10.0f rows/s, peak memory %6.1f MB\n", native.rowsPerSecond,
                native.peakKilobytes / 1024.0);
    std::printf("peak memory at %d rows: embedded %.1f MB, ODBC %.1f MB, C API %.1f MB\n", kSmallRows,
                recordsetSmall.peakKilobytes / 1024.0, odbcSmall.peakKilobytes / 1024.0,
                nativeSmall.peakKilobytes / 1024.0);
    return 0;
}
