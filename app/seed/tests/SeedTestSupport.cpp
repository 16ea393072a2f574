#include "app/seed/tests/SeedTestSupport.h"

#include "app/seed/ZyrAdo.h"
#include "framework/platform/Cp1250.h"
#include "framework/platform/Database.h"
#include "framework/platform/tests/support/TestDatabase.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

void ExecAll(CDatabase& database, const QStringList& statements)
{
    for (const QString& sql : statements)
        database.ExecuteSQL(sql);
}

// Failed statements of one file; none when every statement ran.
QStringList RunScriptFile(CDatabase& database, const QString& path, bool skipDrop)
{
    QStringList failures;
    for (const QString& statement : ScriptStatements(ReadBytes(path))) {
        if (skipDrop && statement.trimmed().startsWith(QLatin1String("DROP")))
            continue;
        try {
            database.ExecuteSQL(statement);
        } catch (const CDBException& e) {
            failures << QFileInfo(path).fileName() + QStringLiteral(": ") + statement.trimmed() +
                            QStringLiteral(" -> ") + e.m_strError;
        }
    }
    return failures;
}

QStringList RunScriptFolder(CDatabase& database, const QString& folder, bool skipDrop, bool retry)
{
    QStringList pending;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.SQL")}, QDir::Files, QDir::Name))
        pending << QDir(folder).filePath(name);
    const qsizetype files = pending.size();
    for (qsizetype pass = 1;; ++pass) {
        QStringList failures;
        QStringList stillPending;
        for (const QString& path : pending) {
            const QStringList failed = RunScriptFile(database, path, skipDrop);
            if (!failed.isEmpty())
                stillPending << path;
            failures << failed;
        }
        pending = stillPending;
        if (!retry || pending.isEmpty())
            return failures;
        if (pass >= files)
            retry = false;
    }
}

} // namespace

void CreateScriptExample(CDatabase& database)
{
    ExecAll(database, {
                          QStringLiteral("CREATE TABLE T (a INTEGER NOT NULL, b VARCHAR(50) COLLATE CZECH, "
                                         "PRIMARY KEY (a))"),
                          QStringLiteral("CREATE TABLE P (id INTEGER NOT NULL, Kód VARCHAR(10) COLLATE CZECH "
                                         "DEFAULT \"N\", PRIMARY KEY (id), UNIQUE (Kód))"),
                          QStringLiteral("CREATE TABLE C (nC INTEGER NOT NULL, pid INTEGER REFERENCES P (id), "
                                         "Poznámka TEXT COLLATE CZECH, PRIMARY KEY (nC))"),
                          QStringLiteral("CREATE INDEX Pozn ON C (Poznámka)"),
                          QStringLiteral("CREATE INDEX PidPozn ON C (pid, Poznámka)"),
                          QStringLiteral("CREATE VIEW V AS SELECT a, b FROM T"),
                      });
}

void CreateStructureSample(CDatabase& database)
{
    CreateScriptExample(database);
    ExecAll(database, {
                          QStringLiteral("CREATE TABLE M (u INTEGER NOT NULL, v INTEGER NOT NULL, Naz VARCHAR(20) "
                                         "COLLATE CZECH DEFAULT 'N' NOT NULL, PRIMARY KEY (u, v))"),
                          QStringLiteral("CREATE TABLE A (nA INTEGER PRIMARY KEY, x1 INTEGER, x2 INTEGER, "
                                         "y1 INTEGER, y2 INTEGER, FOREIGN KEY (x1, x2) REFERENCES M (u, v), "
                                         "FOREIGN KEY (y2, y1) REFERENCES M (u, v))"),
                          QStringLiteral("CREATE TABLE D (nC INTEGER NOT NULL PRIMARY KEY REFERENCES C (nC), "
                                         "Mno NUMERIC(18,2))"),
                          QStringLiteral("CREATE TABLE Typy (nTypy INTEGER PRIMARY KEY, nTypyNad INTEGER "
                                         "REFERENCES Typy (nTypy), gTypy VARCHAR(36) COLLATE CZECH, "
                                         "Sm SMALLINT, Bi BIGINT, Cena DOUBLE PRECISION, Des DECIMAL(10), "
                                         "DatPrij TIMESTAMP, Den DATE, Cas TIME, Obsah BLOB, Je BOOLEAN, "
                                         "Txt TEXT COLLATE CZECH)"),
                          QStringLiteral("CREATE INDEX Nad ON Typy (nTypyNad)"),
                          QStringLiteral("CREATE VIEW W AS SELECT M.Naz, A.nA FROM A INNER JOIN M "
                                         "ON A.x1 = M.u AND A.x2 = M.v"),
                      });
}

CZyrAdo ReadEmbeddedCatalog(void (*create)(CDatabase&))
{
    CTestDatabase embedded(TestDbKind::Sqlite);
    CDatabase database;
    database.OpenEx(embedded.ConnectString());
    create(database);
    CZyrAdo ado;
    ado.ReadCatalog(database);
    return ado;
}

QString SeedTestData(const QString& relativePath)
{
    return QFileInfo(QString::fromUtf8(__FILE__)).absoluteDir().filePath(QStringLiteral("data/") + relativePath);
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QStringList FilesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

QStringList ScriptStatements(const QByteArray& script)
{
    const QString text = Cp1250::Decode(script);
    static const QStringList separators = {QStringLiteral("\n."), QStringLiteral("\nGO"), QStringLiteral("\n/")};
    QStringList statements;
    qsizetype pos = 0;
    for (;;) {
        qsizetype cut = -1;
        qsizetype length = 0;
        for (const QString& separator : separators) {
            const qsizetype at = text.indexOf(separator, pos);
            if (at >= 0 && (cut < 0 || at < cut)) {
                cut = at;
                length = separator.size();
            }
        }
        if (cut < 0)
            return statements;
        qsizetype start = pos;
        while (start < cut && (text.at(start) == QLatin1Char('\n') || text.at(start) == QLatin1Char('\r')))
            ++start;
        if (start < cut)
            statements << text.mid(start, cut - start);
        pos = cut + length;
    }
}

QStringList RunScriptFolders(CDatabase& database, const QString& folder)
{
    const QDir root(folder);
    QStringList failures;
    failures << RunScriptFolder(database, root.filePath(QStringLiteral("Commands")), false, false);
    failures << RunScriptFolder(database, root.filePath(QStringLiteral("Tables")), true, false);
    failures << RunScriptFolder(database, root.filePath(QStringLiteral("FKeys")), false, false);
    failures << RunScriptFolder(database, root.filePath(QStringLiteral("Indexes")), true, false);
    failures << RunScriptFolder(database, root.filePath(QStringLiteral("Views")), true, true);
    return failures;
}
