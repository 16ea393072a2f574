// Times the transfer file on a fixture database of N rows (persons, addresses, contacts,
// organisations, resources, 1 % pictures with binary data, 2 % deletion entries): the export to
// XML and to the envelope (plain, signed, encrypted), the envelope's own signing of the XML and
// encrypting of the packed bytes beside `openssl` signing and encrypting the same bytes, the
// import into a fresh node, the re-import with nothing newer and the full
// restore, against `sqlite3 .dump` and its restore; with QELZYR_TEST_PG set to the maintenance
// connect string of a PostgreSQL server the same again there, against `pg_dump -Fc` and
// `pg_restore --single-transaction`. Both sides make their target database: the program's fresh
// database (its tables, indexes, keys and seed rows) and the import against the tool's restore,
// which creates the same from its dump; the SQLite tool's restore loads the program's collation.
// The export, the fresh database and the import, and the tools' dump and restore, run in turn,
// five rounds of each, every figure their median and the speed ratio's min–median–max from the
// rounds' own pairs. Every phase runs in a process of its own (the program forks, or runs the
// tool), so that its peak resident memory is its own. Arguments: the sizes in rows (default
// 10,000 and 100,000); the growth from the first size is printed at the end.
//
// Where the fresh import's time goes on SQLite (100,000 rows, one core, 1.0 s of which the start
// and the end of the process take 0.1 s): reading the file and walking its rows 0.3 s (the whole
// import with the writes left out took 0.44 s), converting the values 0.15 s (the writes left out
// after the conversion: 0.58 s), and the bulk writer's inserts with SQLite's own work 0.4 s. An
// element's name and value used to be copied several times over (each copy of a shared text an
// atomic count changed twice) and a column compared without regard to case for every value; a
// table filled from empty grew its plain indexes (Osoby has eleven, four in the Czech collation)
// one step per row, where building each after the rows, as the tool's restore does, took 0.1 s
// less. The start of a process (forked, not run anew) takes 0.035 to 0.04 s, most of it the
// registered tables' declarations.
//
// Where the fresh import's time goes on PostgreSQL (100,000 rows; the server's statement times
// from pg_stat_statements, the rest from EXPLAIN (ANALYZE, BUFFERS) of the applying statement for
// 30,000 rows of Osoby, inserted anew inside a transaction with the keys deferred):
//   - the import's own processor time is about 2.2 s of the 5.7 to 6 s, spread over reading the
//     XML (a third), matching and converting the values; building the batch and psqlODBC's
//     conversion of its parameter take about a tenth of it;
//   - the inserts take 2.4 s of the server's time: reading the rows of a JSON batch
//     (json_populate_recordset) 0.33 to 0.44 s of the 1.1 s that Osoby's 30,000 rows cost,
//     shared hit=839837 read=2302 dirtied=3930; the same rows as an array of the table's row type
//     (unnest) are read in 0.01 to 0.07 s and the statement takes 0.67 s, shared hit=931569
//     dirtied=1940; of what remains, the table's four text indexes in the Czech ICU collation
//     (GUID, identifier, first name, surname) take half (0.27 s without them);
//   - the foreign keys, deferred and checked at once before the deletions, are one query of the
//     referenced table per row and key: 0.9 s, 0.02 s a key for NULLs and 0.19 s for a key that
//     holds a value in 30,000 rows; pg_restore adds them after the rows with one join each;
//   - at 300,000 rows the fresh import's server time grew 5.6 times for 3 times the rows and the
//     re-import, which writes nothing, waited 11 s on the server where it waited 0.1 s at 100,000
//     rows. The cause was the lookup of the deletion entries, 500 GUIDs a statement: from the
//     sixth execution of the reused statement on, PostgreSQL ran its generic plan, which against
//     Osoby filled in the same transaction and never analysed (reltuples -1) was a scan of the
//     whole table with the list as an array of parameters, not hashed, so every row was compared
//     with 500 GUIDs in the ICU collation: 1.35 s a chunk at 90,000 rows, 16 s for the 6,000
//     entries of a 300,000-row file. A custom plan of the same list (literal array, hashed) takes
//     8 ms; `IN (VALUES ...)` was tried and is worse (the planner, taking the table for one row,
//     nests a full index scan under the 500 values: 1.75 s a chunk at 30,000 rows). A statement
//     prepared for each chunk is planned for its values: the chunks take milliseconds, the fresh
//     import 12.8 s instead of 22.7 s, the re-import 4.1 s instead of 13.6 s;
//   - the full restore's commit takes 17.9 s of its 33.7 s at 300,000 rows: the rows it deleted
//     are checked against each foreign key that refers to their table (Osoby has 14), one query
//     of the re-inserted key each; a TRUNCATE would avoid them but is refused for tables that
//     other tables refer to. Every referencing column of those keys has an index of its own
//     (pg_constraint against pg_index), so each check is one index probe: what costs is their
//     number, the deleted rows times the keys that refer to their table;
//   - a batch of the bulk writer on the server (log_min_duration_statement = 0, 500 rows of 12
//     columns): the bind, which reads the literal into the table's records through the columns'
//     input functions, 2.4 ms; the execute, the inserts with their indexes, 2.0 ms; psqlODBC's
//     own RELEASE and SAVEPOINT before each statement 0.05 to 0.2 ms. Reading 20,000 rows of
//     Osoby as one array of its row type took 100 ms, as ten arrays of single columns 105 ms:
//     an array per column reads no faster. Batches of 500 rows instead of 4096 values (71 rows
//     of Org, 89 of Osoby) save that fixed part per statement; a batch of pictures ends at 2 MiB
//     of literal, so that the memory in flight stays that of a few rows;
//   - on the client (callgrind of the fresh import, 10,000 rows): building the batches' literals
//     took 77 million of the import's 1,306 million instructions, with a QString grown by an
//     out-of-line append per field and a number text allocated per value; as plain UTF-16 code
//     units 30 million. psqlODBC's own conversion of the bound literal to UTF-8 takes 44 million.
//     Reading a transfer date-time built the Czech locale anew for every value: 38 million, 24
//     with the locale taken once;
//   - at 300,000 rows on a loaded machine the key checks before the deletions (SET CONSTRAINTS
//     ALL IMMEDIATE) took 4.1 s of the fresh import, one query of the referenced table per
//     row and key as above;
//   - the tables that the fresh import fills from empty now lose their foreign keys and plain
//     indexes for the rows and get them back after them (CZyrKeysAfterRows). Added back on tables
//     never analysed, the first key (Spoje to Osoby, 100,000 rows) ran past the statement
//     timeout of 60 s: the planner, taking both tables for nearly empty, joined them row by row.
//     After an ANALYZE of the filled tables (0.37 s at 100,000 rows) each key is checked in at
//     most 16 ms (log_min_duration_statement = 0); with the keys off and the indexes still on,
//     the inserts of Osoby's 30,000 rows took 0.56 s of the server's 2.4 s. Fresh import, same hour:
//     4.66 s -> 3.94 s (keys) -> 3.07 s (keys and indexes) at 100,000 rows, 13.8 s -> 13.1 s
//     -> 10.8 s at 300,000; the rest is the client's own 5.9 s (it grows 3.8 times from 100,000
//     to 300,000 rows) and the server's inserts into the tables' primary and unique indexes.
#include "BenchChild.h"
#include "BenchFixture.h"
#include "BenchServer.h"
#include "exchange/crypto/ZyrAesPipeline.h"
#include "exchange/crypto/ZyrSignFile.h"
#include "exchange/export/QelXmlExport.h"
#include "exchange/import/ZyrXmlImport.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/platform/odbc/OdbcConnectString.h"
#include "product/core/QelParam.h"
#include "product/core/testkit/OpenSslTool.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kPictureBytes = 4096;
const QString kTables = QStringLiteral("Uzle;Adresy;Org;Osoby;Spoje;AnZdroje;ObrSkup;Obr");
const QString kPassword = QStringLiteral("heslo-bench");

// The rows of the fixture in one transaction; the shares add up to the size.
QString WorkNote(const QElapsedTimer& timer)
{
    return QStringLiteral("own %1 s").arg(double(timer.nsecsElapsed()) / 1e9, 0, 'f', 3);
}

QString BuildFixture(const QString& connect, bool sqlite, int rows)
{
    CBenchApp app(connect);
    QElapsedTimer timer;
    timer.start();
    CZyrDatabase& database = app.Database();
    const long node = QelGetParam()->GetOwnNode();
    const int addresses = rows / 5;
    const int organisations = rows / 10;
    const int persons = rows * 3 / 10;
    const int pictures = rows / 100;
    const int deletions = rows / 50;
    const int resources = rows * 7 / 100;
    const int contacts = rows - addresses - organisations - persons - pictures - deletions - resources - 1;
    database.BeginTrans();
    {
        CBulkInsert adresy(database, QStringLiteral("INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto, Ulice, PSC)"));
        for (int key = 1; key <= addresses; ++key)
            adresy.Add(QStringLiteral("%1, 'A%1', %2, 'Lhota u Brna', 'Hlavní %1', '%3'")
                           .arg(key)
                           .arg(node)
                           .arg(60000 + key % 9000));
        adresy.Flush();
        CBulkInsert org(database, QStringLiteral("INSERT INTO Org (nOrg, gOrg, nUzlu, nAdresy, IdeOrg, Ico, NazOrg)"));
        for (int key = 1; key <= organisations; ++key)
            org.Add(QStringLiteral("%1, 'O%1', %2, %3, 'ORG%1', '%4', 'Organizace číslo %1'")
                        .arg(key)
                        .arg(node)
                        .arg(key % addresses + 1)
                        .arg(10000000 + key));
        org.Flush();
        CBulkInsert osoby(database, QStringLiteral("INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, IdeOsoby, Jmeno, "
                                                   "Prijmeni, RodneCislo, nAdresyTrv, DatNarozeni)"));
        for (int key = 1; key <= persons; ++key)
            osoby.Add(QStringLiteral("%1, 'P%1', %2, %3, 'OS%1', 'Jana', 'Nováková %1', '%4', %5, "
                                     "{ts '1980-05-17 00:00:00'}")
                          .arg(key)
                          .arg(node)
                          .arg(key % organisations + 1)
                          .arg(7000000000LL + key)
                          .arg(key % addresses + 1));
        osoby.Flush();
        CBulkInsert spoje(database, QStringLiteral("INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOsoby, KodSpoje, "
                                                   "PopisSpoje, JeHlavni)"));
        for (int key = 1; key <= contacts; ++key)
            spoje.Add(QStringLiteral("%1, 'S%1', %2, %3, '+420 6%4', 'Mobil', 'A'")
                          .arg(key)
                          .arg(node)
                          .arg(key % persons + 1)
                          .arg(10000000 + key));
        spoje.Flush();
        CBulkInsert zdroje(database, QStringLiteral("INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, "
                                                    "IdeAnZdroje, MnoStav)"));
        for (int key = 1; key <= resources; ++key)
            zdroje.Add(QStringLiteral("%1, 'Z%1', %2, 1, 'Z%1', %3").arg(key).arg(node).arg(key % 1000));
        zdroje.Flush();
        database.ExecuteSQL(QStringLiteral("INSERT INTO ObrSkup (nObrSkup, gObrSkup, nUzlu, NazObrSkup) VALUES "
                                           "(1, 'OBS1', %1, 'Fotografie')")
                                .arg(node));
        CBulkInsert obr(database, QStringLiteral("INSERT INTO Obr (nObr, gObr, nUzlu, nObrSkup, IdeObr, NazObr, "
                                                 "ExtObr, DataObr)"));
        for (int key = 1; key <= pictures; ++key)
            obr.Add(
                QStringLiteral("%1, 'B%1', %2, 1, 'B%1', 'Snímek %1', 'jpg', %3")
                    .arg(key)
                    .arg(node)
                    .arg(
                        sqlite
                            ? QStringLiteral("randomblob(%1)").arg(kPictureBytes)
                            : QStringLiteral("decode(repeat(md5('%1'), %2), 'hex')").arg(key).arg(kPictureBytes / 16)));
        obr.Flush();
        CBulkInsert del(database, QStringLiteral("INSERT INTO ZyrDel (gDel, NazTabulky, nUzlu)"));
        for (int key = 1; key <= deletions; ++key)
            del.Add(QStringLiteral("'D%1', 'Osoby', %2").arg(key).arg(node));
        del.Flush();
    }
    database.CommitTrans();
    return WorkNote(timer);
}

enum class Envelope
{
    none,
    plain,
    sign,
    crypt
};

QString Export(const QString& database, const QString& file, Envelope envelope, const COpenSslKeyPair& keys,
               const QString& keyFile)
{
    CBenchApp app(database);
    QElapsedTimer timer;
    timer.start();
    CZyrTransaction command(&app.Database(), false);
    CQelXmlExportNamed<CZyrXmlExport, kQelExportAll> exporter;
    exporter.SetTransaction(&command);
    exporter.SetTables(kTables);
    exporter.SetHeaderInfo(QelGetParam()->GetOwnNodeGuid(), QStringLiteral("Krajský úřad"),
                           QStringLiteral("kraj@example.org"), NodeKeyText(keys.publicKey));
    exporter.SetFileName(file);
    if (envelope == Envelope::sign) {
        exporter.SetPrivateKey(keyFile, kPassword);
        exporter.SetSign(true);
    }
    if (envelope == Envelope::crypt)
        exporter.SetCrypt(true, NodeKeyText(keys.publicKey));
    exporter.Execute();
    return WorkNote(timer);
}

// What the envelope adds to packing: the signature of the XML and the encryption of the packed
// bytes (here the plain envelope's, as many as the body) under a drawn key sent for the node.
QString SignAndEncrypt(const QString& xml, const QString& packed, const QString& encrypted, const COpenSslKeyPair& keys,
                       const QString& keyFile)
{
    QElapsedTimer timer;
    timer.start();
    if (CZyrSignFile::Sign(xml, keyFile, kPassword).isEmpty())
        throw std::runtime_error("no signature");
    const CZyrAesKey key = CZyrAesKey::Draw();
    if (key.EncryptFor(NodeKeyText(keys.publicKey)).isEmpty())
        throw std::runtime_error("no key block");
    CZyrFilePipeline encrypt;
    encrypt.key = &key;
    ZyrRunFilePipeline(packed, encrypted, QByteArray(), encrypt);
    return WorkNote(timer);
}

// The import in one transaction, committed when it succeeds.
QString Import(const QString& database, const QString& file, bool deleteAll)
{
    CBenchApp app(database);
    QElapsedTimer timer;
    timer.start();
    CZyrDatabase& target = app.Database();
    CZyrTransaction command(&target, false);
    CZyrXmlImport importer;
    importer.SetTransaction(&command);
    importer.SetTables(kTables);
    importer.SetFileName(file);
    importer.SetDeleteAll(deleteAll);
    if (!target.BeginTrans())
        throw std::runtime_error("no transaction");
    importer.Execute();
    target.CommitTrans();
    return WorkNote(timer) + QStringLiteral(", %1 inserted, %2 updated, %3 deleted, %4 refused")
                                 .arg(importer.m_nInserted)
                                 .arg(importer.m_nUpdated)
                                 .arg(importer.m_nDeleted)
                                 .arg(importer.m_nRefused);
}

// A fresh node: the product's tables in a new database.
QString CreateDatabase(const QString& database)
{
    CBenchApp app(database);
    return QString();
}

// The command in a shell; the password of the server, if any, reaches the tool through its
// environment alone.
Measured Shell(const QString& command, const QString& password = QString())
{
    return InChild([&] {
        if (!password.isEmpty())
            setenv("PGPASSWORD", password.toLocal8Bit().constData(), 1);
        execl("/bin/sh", "sh", "-c", command.toLocal8Bit().constData(), static_cast<char*>(nullptr));
        _exit(127);
        return QString();
    });
}

QString Quoted(const QString& path)
{
    return QStringLiteral("'") + path + QStringLiteral("'");
}

double MegaBytes(qint64 bytes)
{
    return double(bytes) / (1024.0 * 1024.0);
}

struct Phase
{
    QString name;
    Measured measured;
    qint64 bytes;
};

constexpr int kRounds = 5;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The phases of the rounds by name, in the order of their first round, each its median round (by seconds).
std::vector<Phase> MedianPhases(const std::vector<std::vector<Phase>>& rounds)
{
    std::vector<Phase> medians;
    for (size_t k = 0; k < rounds.front().size(); ++k) {
        std::vector<Phase> same;
        for (const std::vector<Phase>& round : rounds)
            same.push_back(round[k]);
        std::sort(same.begin(), same.end(),
                  [](const Phase& a, const Phase& b) { return a.measured.seconds < b.measured.seconds; });
        Phase median = same[same.size() / 2];
        for (const Phase& phase : same)
            median.measured.ok = median.measured.ok && phase.measured.ok;
        medians.push_back(median);
    }
    return medians;
}

// All phases of one size on one kind; the seconds of each phase by name. Without a maintenance
// connect string the databases are SQLite files.
std::map<QString, double> RunSize(int rows, const QString& maintenance, const COpenSslKeyPair& keys,
                                  const QString& keyFile)
{
    const bool sqlite = maintenance.isEmpty();
    QTemporaryDir folder;
    const QString fixtureFile = folder.filePath(QStringLiteral("fixture.sqlite"));
    const QString targetFile = folder.filePath(QStringLiteral("target.sqlite"));
    const QString restoredFile = folder.filePath(QStringLiteral("restored.sqlite"));
    const QString fixture =
        sqlite ? SqliteConnectString(fixtureFile) : PgDatabase(maintenance, QStringLiteral("bench_fixture"));
    const QString target =
        sqlite ? SqliteConnectString(targetFile) : PgDatabase(maintenance, QStringLiteral("bench_target"));
    const QString xml = folder.filePath(QStringLiteral("Data.xml"));
    const QString dump = folder.filePath(sqlite ? QStringLiteral("dump.sql") : QStringLiteral("dump.pgc"));
    const auto size = [](const QString& file) { return QFileInfo(file).size(); };
    std::vector<Phase> phases;
    const auto add = [&](const QString& name, const Measured& measured, const QString& file) {
        phases.push_back({name, measured, file.isEmpty() ? 0 : size(file)});
        if (!measured.ok)
            std::fprintf(stderr, "%d rows: the phase %s failed\n", rows, qPrintable(name));
    };
    // On the server the databases have no file: their sizes stay empty.
    const QString noFile;
    add(QStringLiteral("fixture"), InChild([&] { return BuildFixture(fixture, sqlite, rows); }),
        sqlite ? fixtureFile : noFile);
    // The rounds in turn: the program's export, fresh database and import, then the tools' dump and restore.
    const QString toolDump = sqlite ? QStringLiteral("sqlite3 .dump") : QStringLiteral("pg_dump -Fc");
    const QString toolRestore = sqlite ? QStringLiteral("sqlite3 restore") : QStringLiteral("pg_restore --single-tr.");
    const auto value = [](const QString& connect, const char* name) {
        return ConnectStringValue(connect, QString::fromLatin1(name));
    };
    const QString server = sqlite ? QString()
                                  : QStringLiteral("-h %1 -p %2 -U %3")
                                        .arg(value(fixture, "Server"), value(fixture, "Port"), value(fixture, "Uid"));
    const QString password = sqlite ? QString() : value(fixture, "Pwd");
    std::vector<std::vector<Phase>> rounds;
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        phases.clear();
        QFile::remove(targetFile);
        QFile::remove(restoredFile);
        const QString roundTarget = sqlite ? target : PgDatabase(maintenance, QStringLiteral("bench_target"));
        add(QStringLiteral("export XML"), InChild([&] { return Export(fixture, xml, Envelope::none, keys, keyFile); }),
            xml);
        add(QStringLiteral("fresh database"), InChild([&] { return CreateDatabase(roundTarget); }),
            sqlite ? targetFile : noFile);
        add(QStringLiteral("import fresh node"), InChild([&] { return Import(roundTarget, xml, false); }),
            sqlite ? targetFile : noFile);
        if (sqlite) {
            add(toolDump, Shell(QStringLiteral("sqlite3 %1 .dump > %2").arg(Quoted(fixtureFile), Quoted(dump))), dump);
            add(toolRestore,
                Shell(QStringLiteral("sqlite3 -cmd %1 %2 < %3")
                          .arg(Quoted(QStringLiteral(".load ") + QStringLiteral(ZYR_SQLITE_EXTENSION)),
                               Quoted(restoredFile), Quoted(dump))),
                restoredFile);
        } else {
            const QString restored = PgDatabase(maintenance, QStringLiteral("bench_restored"));
            add(toolDump,
                Shell(QStringLiteral("pg_dump -Fc %1 -d bench_fixture -f %2").arg(server, Quoted(dump)), password),
                dump);
            add(toolRestore,
                Shell(QStringLiteral("pg_restore --single-transaction %1 -d %2 %3")
                          .arg(server, value(restored, "Database"), Quoted(dump)),
                      password),
                noFile);
        }
        const auto took = [&](size_t k) { return phases[k].measured.ok ? phases[k].measured.seconds : std::nan(""); };
        ratios.push_back((took(3) + took(4)) / (took(0) + took(1) + took(2)));
        rounds.push_back(phases);
    }
    phases = MedianPhases(rounds);
    const struct
    {
        const char* name;
        Envelope envelope;
    } envelopes[] = {{"export envelope", Envelope::plain},
                     {"export env. signed", Envelope::sign},
                     {"export env. encrypted", Envelope::crypt}};
    for (const auto& [name, envelope] : envelopes) {
        const QString nst = folder.filePath(QString::fromLatin1(name).replace(u' ', u'_') + QStringLiteral(".nst"));
        add(QString::fromLatin1(name),
            InChild([&, envelope = envelope] { return Export(fixture, nst, envelope, keys, keyFile); }), nst);
    }
    // The envelope signs the XML and encrypts the packed bytes: its own signing and encrypting of
    // them, and the tools' of the same bytes, the yardstick.
    const QString plain = folder.filePath(QStringLiteral("export_envelope.nst"));
    const QString ownEncrypted = folder.filePath(QStringLiteral("own.enc"));
    add(QStringLiteral("sign + encrypt"),
        InChild([&] { return SignAndEncrypt(xml, plain, ownEncrypted, keys, keyFile); }), ownEncrypted);
    add(QStringLiteral("openssl sign + enc"),
        Shell(QStringLiteral("openssl dgst -sha1 -keyform DER -sign %1 -out %2 %3 && openssl enc -aes-256-cbc -K %4 "
                             "-iv %5 -in %6 -out %7")
                  .arg(Quoted(keys.privateKeyFile), Quoted(folder.filePath(QStringLiteral("openssl.sig"))), Quoted(xml),
                       QString(64, u'a'), QString(32, u'b'), Quoted(plain),
                       Quoted(folder.filePath(QStringLiteral("openssl.enc"))))),
        folder.filePath(QStringLiteral("openssl.enc")));
    add(QStringLiteral("re-import unchanged"), InChild([&] { return Import(target, xml, false); }),
        sqlite ? targetFile : noFile);
    add(QStringLiteral("full restore"), InChild([&] { return Import(target, xml, true); }),
        sqlite ? targetFile : noFile);
    std::printf("\n%d rows on %s\n%-24s %10s %8s %12s %10s %10s  %s\n", rows, sqlite ? "SQLite" : "PostgreSQL", "phase",
                "seconds", "cpu s", "rows/s", "file MB", "peak MB", "the phase's own time and counts");
    std::map<QString, double> seconds;
    std::map<QString, double> cpu;
    for (const Phase& phase : phases) {
        std::printf("%-24s %10.3f %8.3f %12.0f %10.2f %10.1f  %s%s\n", qPrintable(phase.name), phase.measured.seconds,
                    phase.measured.cpuSeconds, double(rows) / phase.measured.seconds, MegaBytes(phase.bytes),
                    double(phase.measured.peakKb) / 1024.0, qPrintable(phase.measured.note),
                    phase.measured.ok ? "" : "  FAILED");
        seconds[phase.name] = phase.measured.seconds;
        cpu[phase.name] = phase.measured.cpuSeconds;
    }
    // A failed phase has no time: the comparisons with it say so.
    for (const Phase& phase : phases)
        if (!phase.measured.ok)
            seconds[phase.name] = std::nan("");
    const double ours = seconds[QStringLiteral("export XML")] + seconds[QStringLiteral("fresh database")] +
                        seconds[QStringLiteral("import fresh node")];
    const double tool = seconds[toolDump] + seconds[toolRestore];
    std::printf(
        "export XML + fresh database + import %.3f s, %s + restore %.3f s (medians of %d rounds in turn): speed "
        "ratio %.2f (target at least %.1f)\n",
        ours, qPrintable(toolDump), tool, kRounds, Median(ratios), sqlite ? 0.9 : 0.7);
    std::sort(ratios.begin(), ratios.end());
    std::printf("the speed ratio of each round, min\u2013median\u2013max: %.2f\u2013%.2f\u2013%.2f\n", ratios.front(),
                ratios[ratios.size() / 2], ratios.back());
    const double oursCpu = cpu[QStringLiteral("export XML")] + cpu[QStringLiteral("fresh database")] +
                           cpu[QStringLiteral("import fresh node")];
    const double toolCpu = cpu[toolDump] + cpu[toolRestore];
    std::printf("the same in processor time: %.3f s and %.3f s, ratio %.2f\n", oursCpu, toolCpu, toolCpu / oursCpu);
    const double own = seconds[QStringLiteral("sign + encrypt")];
    std::printf("signing the XML plus encrypting the packed bytes %.3f s, openssl %.3f s: %.2f times (target at most "
                "1.5)\n",
                own, seconds[QStringLiteral("openssl sign + enc")],
                own / seconds[QStringLiteral("openssl sign + enc")]);
    std::fflush(stdout);
    return seconds;
}

} // namespace

int main(int argc, char** argv)
{
    RegisterBenchTables();
    std::vector<int> sizes;
    for (int arg = 1; arg < argc; ++arg)
        sizes.push_back(std::atoi(argv[arg]));
    if (sizes.empty())
        sizes = {10'000, 100'000};
    QTemporaryDir keyFolder;
    const COpenSslKeyPair keys = MakeOpenSslKeyPair(keyFolder.path(), QStringLiteral("bench"));
    const QString keyFile = keyFolder.filePath(QStringLiteral("privkey.txt"));
    WriteNodeKeyFile(keyFile, keys.privateKey, kPassword);
    const QString pg = qEnvironmentVariable("QELZYR_TEST_PG");
    for (const QString& maintenance : pg.isEmpty() ? QStringList{QString()} : QStringList{QString(), pg}) {
        std::vector<std::map<QString, double>> results;
        for (int rows : sizes)
            results.push_back(RunSize(rows, maintenance, keys, keyFile));
        if (results.size() < 2)
            continue;
        std::printf("\ngrowth on %s: time to that of %d rows per phase\n%-24s",
                    maintenance.isEmpty() ? "SQLite" : "PostgreSQL", sizes.front(), "phase");
        for (size_t size = 1; size < sizes.size(); ++size)
            std::printf(" %10d", sizes[size]);
        std::printf("\n");
        for (const auto& [name, first] : results.front()) {
            std::printf("%-24s", qPrintable(name));
            for (size_t size = 1; size < sizes.size(); ++size)
                std::printf(" %10.2f", results[size].at(name) / first);
            std::printf("\n");
        }
        std::fflush(stdout);
    }
    return 0;
}
