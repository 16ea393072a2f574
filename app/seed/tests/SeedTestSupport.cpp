#include "app/seed/tests/SeedTestSupport.h"

#include "app/seed/AdoDataType.h"
#include "app/seed/TrWizCreasql.h"
#include "app/seed/ZyrAdo.h"
#include "app/seed/ZyrAdoScriptWriter.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/platform/db/Database.h"
#include "framework/platform/tests/support/TestDatabase.h"
#include "framework/platform/values/Cp1250.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

void ExecAll(CDatabase& database, const QStringList& statements)
{
    for (const QString& sql : statements)
        database.ExecuteSQL(sql);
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

QStringList RunScriptFolders(CZyrDatabase& database, const QString& folder)
{
    QTemporaryDir logFolder;
    const QString logPath = logFolder.filePath(QStringLiteral("Log.txt"));
    QFile(logPath).open(QIODevice::WriteOnly);
    CTrWizCreasql::RunScripts(database, folder + QLatin1Char('/'), logPath);
    return LoggedStatements(logPath);
}

QStringList LoggedStatements(const QString& logPath)
{
    QStringList statements;
    const QString log = Cp1250::Decode(ReadBytes(logPath));
    for (qsizetype at = log.indexOf(QStringLiteral("Exec: ")); at >= 0;
         at = log.indexOf(QStringLiteral("Exec: "), at + 1)) {
        const qsizetype end = log.indexOf(QStringLiteral("\r\nError: "), at);
        statements << log.mid(at + 6, end - at - 6);
    }
    return statements;
}

namespace {

// A column type in terms that do not depend on a dialect: the ADO code, with Unicode and
// non-Unicode texts and the two decimal codes taken as one, and the numbers that matter for it.
QString TypeOf(const CAdoPropColumn& c)
{
    switch (c.m_Type) {
    case adChar:
    case adWChar:
        return QStringLiteral("char(%1)").arg(c.m_DefinedSize);
    case adVarChar:
    case adVarWChar:
        return QStringLiteral("varchar(%1)").arg(c.m_DefinedSize);
    case adLongVarChar:
    case adLongVarWChar:
        return QStringLiteral("text");
    case adDecimal:
    case adNumeric:
        return QStringLiteral("numeric(%1,%2)").arg(c.m_Precision).arg(c.m_NumericScale);
    default:
        return QString::number(c.m_Type);
    }
}

} // namespace

QStringList CatalogStructure(const CZyrAdo& ado, bool scriptedNames)
{
    QStringList lines;
    for (const CAdoPropTable& table : ado.m_Tables) {
        const QString t = table.m_Name.toLower();
        for (const CAdoPropColumn& c : table.m_Columns) {
            // PostgreSQL adds a cast to a text default: 'N'::character varying.
            const QString defaultValue = c.m_Default.section(QStringLiteral("::"), 0, 0);
            lines << QStringLiteral("%1 column %2 %3 %4 %5")
                         .arg(t, c.m_Name.toLower(), TypeOf(c),
                              c.m_Nullable.value_or(false) ? QStringLiteral("NULL") : QStringLiteral("NOT NULL"),
                              defaultValue);
        }
        for (const CAdoPropKey& key : table.m_Keys) {
            QStringList columns;
            for (const CAdoPropColumn& c : key.m_Columns)
                columns << (c.m_Name + QLatin1Char('=') + c.m_RelatedColumn).toLower();
            QString name;
            if (key.m_Type == KeyForeign)
                name = (scriptedNames ? QStringLiteral("FK_") + key.m_Name : key.m_Name).toLower();
            lines << QStringLiteral("%1 key %2 %3 %4(%5)")
                         .arg(t)
                         .arg(key.m_Type)
                         .arg(name, key.m_RelatedTable.toLower(), columns.join(QLatin1Char(',')));
        }
        for (const CAdoPropIndex& index : table.m_Indexes) {
            QStringList columns;
            for (const CAdoPropColumn& c : index.m_Columns)
                columns << c.m_Name.toLower();
            const QString name =
                scriptedNames ? CZyrAdoScriptWriter::IndexName(table.m_Name, index.m_Name) : index.m_Name;
            lines << QStringLiteral("%1 index %2(%3)").arg(t, name.toLower(), columns.join(QLatin1Char(',')));
        }
    }
    for (const CAdoPropView& view : ado.m_Views)
        lines << QStringLiteral("view ") + view.m_Name.toLower();
    lines.sort();
    return lines;
}
