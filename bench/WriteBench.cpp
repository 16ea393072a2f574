// Writes 200,000 rows of 12 columns (key, GUID, texts, money, decimal, double, two timestamps,
// flag, node) into one table in one transaction: on the embedded file through the bulk writer,
// through the recordset's own insert path (AddNew and Update per row) and through the SQLite C API
// with one prepared statement; and, when QELZYR_TEST_PG gives a PostgreSQL server (the maintenance
// connect string of the tests' cluster), through the bulk writer, through one INSERT per row with
// its values pasted into the text (the road of the plan writers before the bulk writer, on a
// tenth of the rows) and through COPY ... FROM STDIN by psql on the same rows. Every writer starts
// on an empty table; the writers take turns, one round to warm up and then five rounds of which
// each writer's median rate counts; on the embedded file the median of each one's commit is given
// beside it. On the embedded file every writer, the C API's too, writes through the log with the
// program's settings (WAL, synchronous = NORMAL, the transaction's page cache of 64 MB) and is timed until its rows are
// durable: to its connection's close, which waits for the log's copy into the file. On PostgreSQL the server's part of
// the bulk writer follows, parsed and inserted on the server alone.
#include "bench/BenchStockRows.h"
#include "bench/RsZasoby.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/recordset/ZyrBulkWriter.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/odbc/OdbcConnectString.h"
#include "framework/platform/values/Utf8Locale.h"
#include "framework/util/NumberText.h"
#include "framework/util/ZyrCurrency.h"
#include "framework/util/ZyrNumber.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRows = 200'000;
constexpr int kPerRowRows = kRows / 10;
constexpr int kRounds = 5;

const QStringList kColumns = {QStringLiteral("nZasoby"),    QStringLiteral("gZasoby"),    QStringLiteral("IdeZasoby"),
                              QStringLiteral("NazZasoby"),  QStringLiteral("CenaZasoby"), QStringLiteral("MnoZasoby"),
                              QStringLiteral("KoefZasoby"), QStringLiteral("DatPrij"),    QStringLiteral("JeAktivni"),
                              QStringLiteral("nUzlu"),      QStringLiteral("PoznZasoby"), QStringLiteral("w_datupd")};

QString CreateTable(const char* doubleType)
{
    return QStringLiteral("CREATE TABLE Zasoby (nZasoby INTEGER NOT NULL PRIMARY KEY, gZasoby VARCHAR(36), "
                          "IdeZasoby VARCHAR(20), NazZasoby VARCHAR(100), CenaZasoby NUMERIC(19,4), MnoZasoby "
                          "NUMERIC(10,2), KoefZasoby %1, DatPrij TIMESTAMP, JeAktivni VARCHAR(1), nUzlu INTEGER, "
                          "PoznZasoby VARCHAR(255), w_datupd TIMESTAMP)")
        .arg(QLatin1StringView(doubleType));
}

// One row as the program holds it, in the framework's value types; every seventh has no price,
// every eleventh no note and no receipt date.
struct Row
{
    long key;
    QString guid;
    QString code;
    QString name;
    CZyrCurrency price{};
    CZyrNumber quantity{2};
    double factor;
    CZyrDateTime received;
    QString active;
    long node;
    QString note;
    CZyrDateTime updated;
};

std::vector<Row> MakeRows()
{
    std::vector<Row> rows;
    rows.reserve(kRows);
    for (int i = 1; i <= kRows; ++i) {
        const BenchStockRow texts(i);
        Row row{.key = i,
                .guid = QString::fromLatin1(texts.guid),
                .code = QString::fromLatin1(texts.code),
                .name = QString::fromUtf8(texts.name),
                .factor = i * 1.5,
                .received = CZyrDateTime(2024, 1 + i % 12, 1 + i % 28, 8, 30, 0),
                .active = i % 2 ? QStringLiteral("A") : QStringLiteral("N"),
                .node = 1 + i % 5,
                .note = i % 11 ? QStringLiteral("poznámka k položce „%1“").arg(i) : QString(),
                .updated = CZyrDateTime(2026, 12, 18, 8, i % 60, i % 59)};
        if (i % 7)
            row.price = COleCurrency::FromTenThousandths(qint64(i) * 123456);
        else
            row.price.SetStatus(COleCurrency::invalid);
        row.quantity.SetValue(i * 0.25);
        if (i % 11 == 0)
            row.received = CZyrDateTime::NullDate();
        rows.push_back(std::move(row));
    }
    return rows;
}

// Money as plain text ("1234.5"), not the display text that CZyrCurrency::Format gives; empty when
// not valid.
QString MoneyText(const COleCurrency& money)
{
    return money.Format();
}

double Seconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "%s failed\n", what);
        std::exit(1);
    }
}

long CountRows(CDatabase& database)
{
    COdbcStatement count(database);
    count.ExecDirect(QStringLiteral("SELECT COUNT(*) FROM Zasoby"));
    return count.Fetch() ? long(count.GetLong(0).value_or(0)) : 0;
}

// ---- The writers; each returns the seconds from connecting until its rows are durable, and of them
// the commit's own where the writer sees it: on the embedded file the commit and the close that
// waits for the log's copy into the file, apart from the writing itself.
struct Timing
{
    double seconds;
    double commit = -1;
};

// Runs a writer of the framework in one transaction on a connection of its own and checks that
// it wrote every row.
Timing WriteInTransaction(const QString& connect, const char* what, size_t rows,
                          const std::function<void(CZyrDatabase&)>& write)
{
    QElapsedTimer timer;
    timer.start();
    CZyrDatabase db;
    db.OpenEx(connect);
    db.BeginTrans();
    write(db);
    const double written = Seconds(timer);
    db.CommitTrans();
    // A commit of the embedded file is durable once the log is copied into the file, which the close waits for.
    db.Close();
    const double seconds = Seconds(timer);
    CZyrDatabase count;
    count.OpenEx(connect);
    Check(CountRows(count) == long(rows), what);
    return {seconds, seconds - written};
}

void WriteThroughWriter(CZyrDatabase& db, const std::vector<Row>& rows)
{
    CZyrBulkWriter writer(db, QStringLiteral("Zasoby"), kColumns);
    for (const Row& row : rows) {
        writer << row.key << row.guid << row.code << row.name << row.price << row.quantity << row.factor << row.received
               << row.active << row.node << row.note << row.updated;
        writer.EndRow();
    }
    writer.Flush();
}

void WriteThroughRecordset(CZyrDatabase& db, const std::vector<Row>& rows)
{
    CRsZasoby rs(&db);
    rs.InitializeWithoutLookups();
    rs.SetFilter(QStringLiteral("nZasoby < 0"));
    Check(rs.Open(), "opening the recordset");
    for (const Row& row : rows) {
        rs.AddNew();
        rs.m_nZasoby = row.key;
        rs.m_gZasoby = row.guid;
        rs.m_strIdeZasoby = row.code;
        rs.m_strNazZasoby = row.name;
        rs.m_strCenaZasoby = MoneyText(row.price);
        rs.m_strMnoZasoby = row.quantity.GetText();
        rs.m_dKoefZasoby = row.factor;
        rs.m_datPrij = row.received;
        rs.m_strJeAktivni = row.active;
        rs.m_nUzlu = row.node;
        rs.m_strPoznZasoby = row.note;
        rs.m_datUpd = row.updated;
        Check(rs.Update(), "a recordset insert");
    }
    rs.Close();
}

Timing WriteNatively(const QString& path, const std::vector<Row>& rows)
{
    // What the C API is given ready: the texts of the timestamps in SQLite's stored form.
    std::vector<QByteArray> received;
    std::vector<QByteArray> updated;
    for (const Row& row : rows) {
        received.push_back(row.received.IsNullDate()
                               ? QByteArray()
                               : row.received.FormatYmd(QStringLiteral("-")).toLatin1() + " 08:30:00");
        updated.push_back(QByteArrayLiteral("2026-12-18 08:") +
                          QByteArray::number(row.key % 60).rightJustified(2, '0') + ':' +
                          QByteArray::number(row.key % 59).rightJustified(2, '0'));
    }
    QElapsedTimer timer;
    timer.start();
    sqlite3* db = nullptr;
    CheckSqlite(sqlite3_open(path.toUtf8().constData(), &db), db);
    // The program's own settings; its close copies the log into the file, with the syncs that make the rows durable.
    CheckSqlite(sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr), db);
    CheckSqlite(sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr), db);
    // The program's transaction keeps up to 64 MB of pages, as its connection raises the cache for one.
    CheckSqlite(sqlite3_exec(db, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr), db);
    CheckSqlite(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    sqlite3_stmt* insert = nullptr;
    CheckSqlite(sqlite3_prepare_v3(db, "INSERT INTO Zasoby VALUES (?,?,?,?,?,?,?,?,?,?,?,?)", -1,
                                   SQLITE_PREPARE_PERSISTENT, &insert, nullptr),
                db);
    auto text = [insert](int column, const QString& value) {
        if (value.isEmpty()) {
            sqlite3_bind_null(insert, column);
            return;
        }
        const QByteArray utf8 = value.toUtf8();
        sqlite3_bind_text(insert, column, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        sqlite3_bind_int64(insert, 1, row.key);
        text(2, row.guid);
        text(3, row.code);
        text(4, row.name);
        if (row.price.GetStatus() == COleCurrency::valid)
            sqlite3_bind_double(insert, 5, double(row.price.m_cur) / 10000.0);
        else
            sqlite3_bind_null(insert, 5);
        sqlite3_bind_double(insert, 6, row.quantity.GetValue());
        sqlite3_bind_double(insert, 7, row.factor);
        if (received[i].isEmpty())
            sqlite3_bind_null(insert, 8);
        else
            sqlite3_bind_text(insert, 8, received[i].constData(), int(received[i].size()), SQLITE_TRANSIENT);
        text(9, row.active);
        sqlite3_bind_int64(insert, 10, row.node);
        text(11, row.note);
        sqlite3_bind_text(insert, 12, updated[i].constData(), int(updated[i].size()), SQLITE_TRANSIENT);
        CheckSqlite(sqlite3_step(insert), db);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    const double written = Seconds(timer);
    CheckSqlite(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
    const double seconds = Seconds(timer);
    return {seconds, seconds - written};
}

// The road the plan writers took before the bulk writer: one INSERT per row, every value pasted
// into its text by the literal helper.
void WritePerRow(CZyrDatabase& db, const std::vector<Row>& rows)
{
    db.SetSqlTable(QStringLiteral("Zasoby"));
    db.SetSqlColumns(kColumns.join(u','));
    auto literal = [](const QString& text) { return text.isEmpty() ? QStringLiteral("NULL") : SqlTextLiteral(text); };
    auto timestamp = [](const CZyrDateTime& date) {
        return date.IsNullDate() ? QStringLiteral("NULL") : date.GetSqlTimestamp();
    };
    for (const Row& row : rows) {
        QString factor;
        const QStringList values = {QString::number(row.key),
                                    literal(row.guid),
                                    literal(row.code),
                                    literal(row.name),
                                    row.price.GetStatus() == COleCurrency::valid ? MoneyText(row.price)
                                                                                 : QStringLiteral("NULL"),
                                    row.quantity.GetText(),
                                    DoubleToPlainText(row.factor, 15, factor),
                                    timestamp(row.received),
                                    literal(row.active),
                                    QString::number(row.node),
                                    literal(row.note),
                                    timestamp(row.updated)};
        if (!db.SqlInsert(values.join(u','))) {
            std::fprintf(stderr, "an INSERT failed: %s\n", qPrintable(db.GetSqlError()));
            std::exit(1);
        }
    }
}

// COPY's text form of the rows: tab between columns, \N for NULL, backslashes doubled.
QByteArray CopyText(const std::vector<Row>& rows)
{
    auto field = [](const QString& text) {
        if (text.isEmpty())
            return QByteArray("\\N");
        return text.toUtf8().replace('\\', "\\\\").replace('\t', "\\t").replace('\n', "\\n");
    };
    auto timestamp = [](const CZyrDateTime& date) {
        return date.IsNullDate()
                   ? QByteArray("\\N")
                   : (date.FormatYmd(QStringLiteral("-")) + QLatin1Char(' ') + date.FormatHms(QStringLiteral(":")))
                         .toLatin1();
    };
    QByteArray text;
    for (const Row& row : rows) {
        QString factor;
        const QByteArrayList values = {QByteArray::number(qint64(row.key)),
                                       field(row.guid),
                                       field(row.code),
                                       field(row.name),
                                       field(MoneyText(row.price)),
                                       field(row.quantity.GetText()),
                                       DoubleToPlainText(row.factor, 15, factor).toLatin1(),
                                       timestamp(row.received),
                                       field(row.active),
                                       QByteArray::number(qint64(row.node)),
                                       field(row.note),
                                       timestamp(row.updated)};
        text += values.join('\t') + '\n';
    }
    return text;
}

// psql reaches the server of the ODBC connect string; the password goes in its environment.
Timing CopyByPsql(const QString& connect, const QString& copyFile)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PGHOST"), ConnectStringValue(connect, QStringLiteral("Server")));
    environment.insert(QStringLiteral("PGPORT"), ConnectStringValue(connect, QStringLiteral("Port")));
    environment.insert(QStringLiteral("PGUSER"), ConnectStringValue(connect, QStringLiteral("Uid")));
    environment.insert(QStringLiteral("PGPASSWORD"), ConnectStringValue(connect, QStringLiteral("Pwd")));
    environment.insert(QStringLiteral("PGDATABASE"), ConnectStringValue(connect, QStringLiteral("Database")));
    QProcess psql;
    psql.setProcessEnvironment(environment);
    psql.setStandardInputFile(copyFile);
    QElapsedTimer timer;
    timer.start();
    psql.start(QStringLiteral("psql"), {QStringLiteral("-q"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                                        QStringLiteral("-c"), QStringLiteral("COPY Zasoby FROM STDIN")});
    Check(psql.waitForFinished(-1) && psql.exitStatus() == QProcess::NormalExit && psql.exitCode() == 0, "psql");
    return {Seconds(timer)};
}

struct Writer
{
    const char* name;
    long rows;
    std::function<Timing()> run;
    std::vector<double> rates;
    std::vector<double> commits;
};

// A writer of the framework on its own connection, in one transaction.
Writer FrameworkWriter(const char* name, const QString& connect, const std::vector<Row>& rows,
                       void (*write)(CZyrDatabase&, const std::vector<Row>&))
{
    return {name,
            long(rows.size()),
            [=, &rows] {
                return WriteInTransaction(connect, name, rows.size(), [&](CZyrDatabase& db) { write(db, rows); });
            },
            {},
            {}};
}

// The writers take turns: a round to warm up, then kRounds rounds of which each writer's median
// rate counts, so that a change of load on the machine touches every writer alike.
void MeasureInTurns(std::vector<Writer>& writers, const std::function<void()>& emptyTable)
{
    for (int round = 0; round <= kRounds; ++round) {
        for (Writer& writer : writers) {
            emptyTable();
            const Timing timing = writer.run();
            if (round > 0) {
                writer.rates.push_back(double(writer.rows) / timing.seconds);
                writer.commits.push_back(timing.commit);
            }
        }
    }
}

double Median(std::vector<double> rates)
{
    std::sort(rates.begin(), rates.end());
    return rates[rates.size() / 2];
}

// Each round's rate over the reference's in the same round, as min–median–max.
void PrintShares(const Writer& writer, const Writer& reference)
{
    std::vector<double> shares;
    for (size_t k = 0; k < writer.rates.size(); ++k)
        shares.push_back(writer.rates[k] / reference.rates[k]);
    std::sort(shares.begin(), shares.end());
    std::printf("    %s of %s min\u2013median\u2013max of %zu rounds: %.2f\u2013%.2f\u2013%.2f\n", writer.name,
                reference.name, shares.size(), shares.front(), shares[shares.size() / 2], shares.back());
}

void MeasureSqlite(const std::vector<Row>& rows)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("zasoby.sqlite"));
    const QString connect = SqliteConnectString(path);
    auto emptyTable = [&] {
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-wal"));
        QFile::remove(path + QStringLiteral("-shm"));
        sqlite3* db = nullptr;
        CheckSqlite(sqlite3_open(path.toUtf8().constData(), &db), db);
        CheckSqlite(sqlite3_exec(db, CreateTable("DOUBLE").toUtf8().constData(), nullptr, nullptr, nullptr), db);
        sqlite3_close(db);
    };
    std::vector<Writer> writers = {
        FrameworkWriter("bulk writer", connect, rows, WriteThroughWriter),
        FrameworkWriter("recordset insert", connect, rows, WriteThroughRecordset),
        {"C API", kRows, [&] { return WriteNatively(path, rows); }, {}, {}},
    };
    MeasureInTurns(writers, emptyTable);
    const double native = Median(writers[2].rates);
    std::printf(
        "SQLite, embedded file, each writer with WAL and synchronous = NORMAL, timed until its rows are durable "
        "(its close); commit: the commit and the close:\n");
    for (const Writer& writer : writers)
        std::printf("  %-28s %10.0f rows/s (%.2f of the C API), commit %.3f s\n", writer.name, Median(writer.rates),
                    Median(writer.rates) / native, Median(writer.commits));
    PrintShares(writers[0], writers[2]);
}

double MedianSeconds(const std::function<void()>& run, const std::function<void()>& before = {})
{
    std::vector<double> seconds;
    for (int round = 0; round < kRounds; ++round) {
        if (before)
            before();
        QElapsedTimer timer;
        timer.start();
        run();
        seconds.push_back(Seconds(timer));
    }
    return Median(seconds);
}

// Where the server's part of the bulk writer goes, on the server alone, with no client and no
// transfer: the rows written, grouped into the writer's batches as the text of an array of the
// table's row type (the writer's parameter) and as records one a line, read as the writer's
// statement reads its parameter and by the other shape, and inserted from the arrays into an empty
// table of the same declaration, against the same rows inserted from the table, which reads no
// text. The shares are of the bulk writer's whole time.
void MeasureServerShares(CDatabase& bench, double writerSeconds)
{
    bench.ExecuteSQL(QStringLiteral("CREATE TABLE ZasobyBatches AS SELECT (nZasoby - 1) / %1 AS batch, "
                                    "CAST(array_agg(Zasoby ORDER BY nZasoby) AS text) AS arrayText, "
                                    "string_agg(CAST(Zasoby AS text), chr(10) ORDER BY nZasoby) AS recordsText "
                                    "FROM Zasoby GROUP BY 1")
                         .arg(CDbRowWriter::kBatchRows));
    bench.ExecuteSQL(
        CreateTable("DOUBLE PRECISION").replace(QStringLiteral("TABLE Zasoby "), QStringLiteral("TABLE ZasobyCopy ")));
    const auto run = [&](const char* sql) { return [&bench, sql] { bench.ExecuteSQL(QString::fromLatin1(sql)); }; };
    const auto empty = run("TRUNCATE ZasobyCopy");
    const struct
    {
        const char* name;
        double seconds;
    } shares[] = {
        {"reading the batches' texts", MedianSeconds(run("SELECT sum(length(arrayText)) FROM ZasobyBatches"))},
        {"parsing the row-type arrays",
         MedianSeconds(
             run("SELECT sum((SELECT count(*) FROM unnest(CAST(arrayText AS Zasoby[])))) FROM ZasobyBatches"))},
        {"parsing records by lines",
         MedianSeconds(run("SELECT sum((SELECT count(r) FROM (SELECT CAST(l AS Zasoby) AS r FROM "
                           "string_to_table(recordsText, chr(10)) AS l) AS s)) FROM ZasobyBatches"))},
        {"inserting from the arrays", MedianSeconds(run("INSERT INTO ZasobyCopy SELECT r.* FROM ZasobyBatches, "
                                                        "unnest(CAST(arrayText AS Zasoby[])) AS r"),
                                                    empty)},
        {"inserting from the table", MedianSeconds(run("INSERT INTO ZasobyCopy SELECT * FROM Zasoby"), empty)},
    };
    std::printf("  the server alone, %d rows (median of %d; of the bulk writer's %.3f s):\n", kRows, kRounds,
                writerSeconds);
    for (const auto& share : shares)
        std::printf("    %-30s %7.3f s %6.2f us a row %5.0f %%\n", share.name, share.seconds,
                    share.seconds * 1e6 / kRows, 100.0 * share.seconds / writerSeconds);
    bench.ExecuteSQL(QStringLiteral("DROP TABLE ZasobyBatches"));
    bench.ExecuteSQL(QStringLiteral("DROP TABLE ZasobyCopy"));
}

void MeasurePostgreSql(const QString& maintenance, const std::vector<Row>& rows)
{
    const QString name = QStringLiteral("zyrbench_%1").arg(getpid());
    CDatabase server;
    server.OpenEx(maintenance);
    server.ExecuteSQL(QStringLiteral("CREATE DATABASE %1").arg(name));
    const QString connect = WithConnectStringValue(maintenance, QStringLiteral("Database"), name);
    {
        CDatabase bench;
        bench.OpenEx(connect);
        bench.ExecuteSQL(CreateTable("DOUBLE PRECISION"));
        QTemporaryDir folder;
        const QString copyFile = folder.filePath(QStringLiteral("zasoby.copy"));
        QFile copy(copyFile);
        Check(copy.open(QIODevice::WriteOnly) && copy.write(CopyText(rows)) > 0, "writing the COPY file");
        copy.close();
        const std::vector<Row> perRowRows(rows.begin(), rows.begin() + kPerRowRows);
        std::vector<Writer> writers = {
            FrameworkWriter("bulk writer", connect, rows, WriteThroughWriter),
            FrameworkWriter("one INSERT per row", connect, perRowRows, WritePerRow),
            {"COPY FROM STDIN by psql", kRows, [&] { return CopyByPsql(connect, copyFile); }, {}, {}},
        };
        MeasureInTurns(writers, [&] { bench.ExecuteSQL(QStringLiteral("TRUNCATE Zasoby")); });
        const double copyRate = Median(writers[2].rates);
        const double perRow = Median(writers[1].rates);
        std::printf("PostgreSQL (%d rows one INSERT per row):\n", kPerRowRows);
        for (const Writer& writer : writers)
            std::printf("  %-28s %10.0f rows/s (%.2f of COPY, %.1f times one INSERT per row)\n", writer.name,
                        Median(writer.rates), Median(writer.rates) / copyRate, Median(writer.rates) / perRow);
        PrintShares(writers[0], writers[2]);
        // The last round's COPY left every row in the table.
        MeasureServerShares(bench, double(kRows) / Median(writers[0].rates));
    }
    server.ExecuteSQL(QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(name));
}

} // namespace

int main(int argc, char** argv)
{
    EnsureUtf8CType();
    QCoreApplication app(argc, argv);
    const std::vector<Row> rows = MakeRows();
    std::printf("rows: %d x %zu columns in one transaction, batches of %d; median of %d rounds\n", kRows,
                size_t(kColumns.size()), CDbRowWriter::kBatchRows, kRounds);
    try {
        MeasureSqlite(rows);
        const QString server = qEnvironmentVariable("QELZYR_TEST_PG");
        if (server.isEmpty())
            std::printf("PostgreSQL: QELZYR_TEST_PG gives no server, not measured\n");
        else
            MeasurePostgreSql(server, rows);
    } catch (const CDBException& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
