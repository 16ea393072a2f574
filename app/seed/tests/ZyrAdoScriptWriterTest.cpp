/*
 * Checks the script files that a catalog is turned into for SQL Server and PostgreSQL. The tests
 * build a catalog by hand or read one from the embedded database, let WriteCatalog fill a
 * temporary folder, and compare file names, single lines or whole files. Scripts are CP1250 text
 * with CRLF line ends, so they are read as bytes and decoded only where lines matter. Type texts
 * and index names are also asked of the writer directly.
 */
#include "app/seed/ZyrAdoScriptWriter.h"

#include "app/seed/AdoDataType.h"
#include "app/seed/ZyrAdo.h"
#include "app/seed/tests/SeedTestSupport.h"
#include "framework/platform/db/Database.h"
#include "framework/platform/tests/support/TestDatabase.h"
#include "framework/platform/values/Cp1250.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

// The dialects that the looping tests go through. One added here also needs its folder of example
// files, or the line-by-line test fails.
const DbmsKind kDialects[] = {DbmsKind::SqlServer, DbmsKind::PostgreSql};

// Makes a new writer on each call and hands it to the caller. Where it is dereferenced right in
// the WriteCatalog call, it lives until that call is over.
std::unique_ptr<CZyrAdoScriptWriter> Writer(DbmsKind target)
{
    return CZyrAdoScriptWriter::ForTarget(target, QString::fromLatin1(kScriptTerminatorGo));
}

// The first line where two script files differ, for a readable failure.
QString FirstDifference(const QByteArray& actual, const QByteArray& expected)
{
    const QStringList a = Cp1250::Decode(actual).split(QStringLiteral("\r\n"));
    const QStringList e = Cp1250::Decode(expected).split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < qMax(a.size(), e.size()); ++i) {
        const QString lineA = a.value(i, QStringLiteral("<none>"));
        const QString lineE = e.value(i, QStringLiteral("<none>"));
        // Lines are counted from 1. Both texts go in by a single arg call, so a "%3" inside a
        // script line is not taken for a placeholder.
        if (lineA != lineE)
            return QStringLiteral("line %1: '%2', expected '%3'").arg(i + 1).arg(lineA, lineE);
    }
    // Here all decoded lines were equal, so the bytes differ in something that decoding does not
    // show.
    return QStringLiteral("line ends or code page differ");
}

// The nullability has three states: std::nullopt stands for a catalog that does not say, and such
// a column is written as NOT NULL. Default and rule are left unset; the column test adds them with
// its own helper.
CAdoPropColumn Column(const QString& name, qint32 type, std::optional<bool> nullable, qint32 size = 0)
{
    CAdoPropColumn column;
    column.m_Name = name;
    column.m_Type = type;
    column.m_DefinedSize = size;
    column.m_Nullable = nullable;
    return column;
}

// Writes a catalog of one table into a fresh folder and returns the lines of one of its files.
class WrittenCatalog
{
public:
    // The folder is deleted together with this object, so the files can be read only while it
    // lives. A temporary is enough for a single Lines call, as the lines are returned by value.
    WrittenCatalog(const CZyrAdo& ado, DbmsKind dialect) { ado.WriteCatalog(*Writer(dialect), m_folder.path()); }

    QStringList Lines(const QString& file) const
    {
        const QByteArray bytes = ReadBytes(m_folder.filePath(file));
        // Finds a file written with line feeds alone, which the split on CRLF would return as one
        // long line. A file without any line end passes.
        EXPECT_FALSE(bytes.contains("\n") && !bytes.contains("\r\n")) << "bare line feeds in " << file.toStdString();
        // A file that ends with a line break gives an empty last element, and the expected lists
        // have to include it.
        return Cp1250::Decode(bytes).split(QStringLiteral("\r\n"));
    }
    QStringList Files() const { return FilesBelow(m_folder.path()); }

private:
    QTemporaryDir m_folder;
};

TEST(ZyrAdoScriptWriterTest, ScriptsOfTheExampleDatabaseMatchTheExamplesLineByLine)
{
    const CZyrAdo ado = ReadEmbeddedCatalog(CreateScriptExample);
    for (const DbmsKind dialect : kDialects) {
        const std::unique_ptr<CZyrAdoScriptWriter> writer = Writer(dialect);
        SCOPED_TRACE(writer->FolderName().toStdString());
        QTemporaryDir folder;
        // A file of an earlier run is written anew, not appended to.
        QDir(folder.path()).mkpath(QStringLiteral("Tables"));
        QFile stale(QDir(folder.path()).filePath(QStringLiteral("Tables/T.SQL")));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        // If the writer appended, or wrote over the start without cutting the file, these bytes
        // could remain and spoil the byte comparison.
        stale.write(QByteArray(4096, 'x'));
        // Closing puts the old bytes on disk before the writer opens the same path; still
        // buffered, they could land in the new script.
        stale.close();

        ado.WriteCatalog(*writer, folder.path());

        const QString expectedFolder = SeedTestData(writer->FolderName());
        const QStringList expectedFiles = FilesBelow(expectedFolder);
        // With no example files the loop below would compare nothing and the test would pass.
        ASSERT_FALSE(expectedFiles.isEmpty());
        // The names are compared as a whole because the loop visits only the expected files and
        // would not notice a surplus one.
        EXPECT_EQ(FilesBelow(folder.path()), expectedFiles);
        for (const QString& file : expectedFiles) {
            const QByteArray actual = ReadBytes(QDir(folder.path()).filePath(file));
            const QByteArray expected = ReadBytes(QDir(expectedFolder).filePath(file));
            EXPECT_EQ(actual, expected) << file.toStdString() << ": "
                                        << FirstDifference(actual, expected).toStdString();
        }
    }
}

// One row of the type table: the type with its size, precision and scale, and the text that each
// dialect makes of them. An empty text means that the dialect writes nothing for the type.
struct TypeCase
{
    qint32 type;
    qint32 size;
    qint32 precision;
    qint32 scale;
    const char* sqlServer;
    const char* postgreSql;
};

TEST(ZyrAdoScriptWriterTest, TypeTextsFollowTheTypeTable)
{
    // Which numbers reach the text depends on the type. For adNumeric, precision 18 and scale 2
    // give DECIMAL(18, 2), and precision 10 with scale 0 gives DECIMAL(10); adDecimal with
    // precision 0 gives a bare DECIMAL. adInteger ignores its precision of 10. A size of 50 gives
    // VARCHAR(50), size 0 a bare VARCHAR, while PostgreSQL's BYTEA drops the size. An unknown type
    // such as 999 gives an empty text and no failure.
    const TypeCase cases[] = {
        {adTinyInt, 3, 3, 0, "TINYINT", "SMALLINT"},
        {adSmallInt, 0, 5, 0, "SMALLINT", "SMALLINT"},
        {adInteger, 4, 10, 0, "INT", "INTEGER"},
        {adBigInt, 0, 19, 0, "INT", "BIGINT"},
        {adSingle, 0, 7, 0, "FLOAT(24)", "REAL"},
        {adDouble, 0, 15, 0, "FLOAT(53)", "DOUBLE PRECISION"},
        {adCurrency, 0, 19, 0, "MONEY", "NUMERIC(19, 4)"},
        {adDate, 0, 0, 0, "DATETIME", "TIMESTAMP"},
        {adDBDate, 0, 0, 0, "DATETIME", "DATE"},
        {adDBTime, 0, 0, 0, "DATETIME", "TIME"},
        {adDBTimeStamp, 0, 0, 0, "DATETIME", "TIMESTAMP"},
        {adNumeric, 0, 18, 2, "DECIMAL(18, 2)", "NUMERIC(18, 2)"},
        {adNumeric, 0, 10, 0, "DECIMAL(10)", "NUMERIC(10)"},
        {adDecimal, 0, 0, 0, "DECIMAL", "NUMERIC"},
        {adBinary, 16, 0, 0, "BINARY(16)", "BYTEA"},
        {adWChar, 3, 0, 0, "CHAR(3)", "CHAR(3)"},
        {adVarWChar, 50, 0, 0, "VARCHAR(50)", "VARCHAR(50)"},
        {adVarChar, 0, 0, 0, "VARCHAR", "VARCHAR"},
        {adLongVarWChar, 536870910, 0, 0, "TEXT", "TEXT"},
        {adVarBinary, 16, 0, 0, "VARBINARY(16)", "BYTEA"},
        {adLongVarBinary, 0, 0, 0, "IMAGE", "BYTEA"},
        {adBoolean, 2, 0, 0, "BIT", "BOOLEAN"},
        {adGUID, 16, 0, 0, "UNIQUEIDENTIFIER", "CHAR(36)"},
        {adEmpty, 10, 0, 0, "", ""},
        {999, 10, 0, 0, "", ""},
    };
    const std::unique_ptr<CZyrAdoScriptWriter> sqlServer = Writer(DbmsKind::SqlServer);
    const std::unique_ptr<CZyrAdoScriptWriter> postgreSql = Writer(DbmsKind::PostgreSql);
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(sqlServer->TypeText(c.type, c.size, c.precision, c.scale), QString::fromLatin1(c.sqlServer));
        EXPECT_EQ(postgreSql->TypeText(c.type, c.size, c.precision, c.scale), QString::fromLatin1(c.postgreSql));
    }
}

struct ColumnCase
{
    const char* name;
    CAdoPropColumn column;
    const char* sqlServer; // the column's line in the tables file
    const char* postgreSql;
};

TEST(ZyrAdoScriptWriterTest, ColumnLinesCarryTypeDefaultRuleAndNullability)
{
    // Changes its own copy of the column, so a result of Column can be passed straight in.
    const auto with = [](CAdoPropColumn column, const char* defaultValue, const char* rule) {
        column.m_Default = QString::fromUtf8(defaultValue);
        column.m_ValidRule = QString::fromUtf8(rule);
        return column;
    };
    // The parts of a line keep one order: name, type, default, check, nullability. A rule comes
    // without its column, and the writer puts the name in front: "Between 1 And 5" on Por becomes
    // CHECK(Por Between 1 And 5), in a constraint called CHK_T_Por after table and column. An
    // operator follows the name directly, as in Mno>0, and a word follows after a blank. An
    // unknown type leaves its place empty, hence the tab and blank before NULL.
    const ColumnCase cases[] = {
        {"nullability not given", Column("a", adInteger, std::nullopt), "\ta\tINT NOT NULL", "\ta\tINTEGER NOT NULL"},
        {"text default", with(Column("Je", adVarWChar, true, 1), "'N'", ""), "\tJe\tVARCHAR(1) DEFAULT 'N' NULL",
         "\tJe\tVARCHAR(1) DEFAULT 'N' NULL"},
        {"rule with an operator", with(Column("Mno", adInteger, false), "", ">0"),
         "\tMno\tINT CONSTRAINT CHK_T_Mno CHECK(Mno>0) NOT NULL",
         "\tMno\tINTEGER CONSTRAINT CHK_T_Mno CHECK(Mno>0) NOT NULL"},
        {"rule In", with(Column("Je", adVarWChar, true, 1), "", "In ('A','N')"),
         "\tJe\tVARCHAR(1) CONSTRAINT CHK_T_Je CHECK(Je In ('A','N')) NULL",
         "\tJe\tVARCHAR(1) CONSTRAINT CHK_T_Je CHECK(Je In ('A','N')) NULL"},
        {"rule Between with a default", with(Column("Por", adSmallInt, false), "1", "Between 1 And 5"),
         "\tPor\tSMALLINT DEFAULT 1 CONSTRAINT CHK_T_Por CHECK(Por Between 1 And 5) NOT NULL",
         "\tPor\tSMALLINT DEFAULT 1 CONSTRAINT CHK_T_Por CHECK(Por Between 1 And 5) NOT NULL"},
        {"boolean", Column("Jeb", adBoolean, true), "\tJeb\tBIT NULL", "\tJeb\tBOOLEAN NULL"},
        {"GUID", Column("gT", adGUID, false), "\tgT\tUNIQUEIDENTIFIER NOT NULL", "\tgT\tCHAR(36) NOT NULL"},
        {"unknown type", Column("x", 999, true), "\tx\t NULL", "\tx\t NULL"},
    };
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.name);
        CZyrAdo ado;
        ado.m_Tables.emplace_back();
        ado.m_Tables.back().m_Name = QStringLiteral("T");
        // As the only column of a table without keys it is also the last one, so the expected
        // lines have no comma at the end.
        ado.m_Tables.back().m_Columns = {c.column};
        // The column follows the CREATE TABLE line, which has index 3 for SQL Server; the
        // PostgreSQL file has one line less before it, so there the column is at 3 instead of 4.
        // If the file is too short, value gives an empty string and the comparison fails without a
        // crash.
        EXPECT_EQ(WrittenCatalog(ado, DbmsKind::SqlServer).Lines(QStringLiteral("Tables/T.SQL")).value(4),
                  QString::fromUtf8(c.sqlServer));
        EXPECT_EQ(WrittenCatalog(ado, DbmsKind::PostgreSql).Lines(QStringLiteral("Tables/T.SQL")).value(3),
                  QString::fromUtf8(c.postgreSql));
    }
}

TEST(ZyrAdoScriptWriterTest, TableWithoutPrimaryOrUniqueKeyClosesAfterItsLastColumn)
{
    // L holds a foreign key only: it is written like a table without keys, and the foreign
    // key goes to L's own foreign-keys file.
    CZyrAdo ado;
    // Both tables are made at once, because the reference l taken below would dangle if the vector
    // grew later.
    ado.m_Tables.resize(2);
    ado.m_Tables[0].m_Name = QStringLiteral("N");
    ado.m_Tables[0].m_Columns = {Column("a", adInteger, false)};
    CAdoPropTable& l = ado.m_Tables[1];
    l.m_Name = QStringLiteral("L");
    l.m_Columns = {Column("a", adInteger, false), Column("b", adVarWChar, true, 5)};
    CAdoPropKey key;
    key.m_Name = QStringLiteral("K");
    key.m_Type = KeyForeign;
    key.m_RelatedTable = QStringLiteral("R");
    // A column of a key only names a pair of columns, here a of L and ra of R, so it carries no
    // type.
    key.m_Columns = {Column("a", adEmpty, std::nullopt)};
    key.m_Columns[0].m_RelatedColumn = QStringLiteral("ra");
    l.m_Keys = {key};

    const WrittenCatalog written(ado, DbmsKind::SqlServer);
    // The three lines before CREATE TABLE are skipped. A comma stands only between columns, and
    // the bracket closes right after the last one, since the foreign key is not part of this file.
    EXPECT_EQ(written.Lines(QStringLiteral("Tables/L.SQL")).mid(3),
              QStringList({"CREATE TABLE L (", "\ta\tINT NOT NULL,", "\tb\tVARCHAR(5) NULL", ")", "GO", ""}));
    EXPECT_EQ(written.Lines(QStringLiteral("Tables/N.SQL")).mid(3),
              QStringList({"CREATE TABLE N (", "\ta\tINT NOT NULL", ")", "GO", ""}));
    // The list is exact: N has no foreign key and so no file in FKeys, and there are no folders
    // for indexes or views. The three drop files are written even though the catalog has no view.
    EXPECT_EQ(written.Files(), QStringList({"Commands/DropFK.SQL", "Commands/DropTBL.SQL", "Commands/DropVW.SQL",
                                            "FKeys/L.SQL", "Tables/L.SQL", "Tables/N.SQL"}));
    // The file is named after L, which holds the key, but the statement alters R, the related
    // table. In the catalog a foreign key belongs to the referenced table and points to the
    // referencing one, and the constraint has to be put on the latter. Its name gets a prefix: K
    // becomes FK_K.
    EXPECT_EQ(written.Lines(QStringLiteral("FKeys/L.SQL")).mid(0, 2),
              QStringList({"ALTER TABLE R ADD", "\tCONSTRAINT FK_K FOREIGN KEY"}));
}

TEST(ZyrAdoScriptWriterTest, ViewTextIsWrittenAsItCameExceptForBracketedSubqueries)
{
    // Each pair is the text in the catalog and the text in the file. Square brackets around a
    // SELECT, closed by a bracket and a dot, become round ones and lose the dot, while "[a]."
    // around a plain name stays. Percent signs come through unchanged, and a bare line feed
    // becomes CRLF like the other line ends.
    const std::pair<const char*, const char*> views[] = {
        {"SELECT * FROM [SELECT a FROM T]. AS X", "SELECT * FROM (SELECT a FROM T) AS X"},
        {"SELECT [a]. AS b FROM T", "SELECT [a]. AS b FROM T"},
        {"SELECT a FROM T WHERE b LIKE '%x%'", "SELECT a FROM T WHERE b LIKE '%x%'"},
        {"SELECT a\nFROM T", "SELECT a\r\nFROM T"},
    };
    for (const auto& [text, written] : views) {
        SCOPED_TRACE(text);
        CZyrAdo ado;
        ado.m_Views.emplace_back();
        ado.m_Views.back().m_Name = QStringLiteral("V");
        ado.m_Views.back().m_CommandText = QString::fromUtf8(text);
        QTemporaryDir folder;
        ado.WriteCatalog(*Writer(DbmsKind::SqlServer), folder.path());
        // The drop is conditional, so the script also runs where the view does not exist yet. The
        // GO before CREATE VIEW is needed because SQL Server accepts that statement only as the
        // first of its batch.
        const QByteArray expected = QByteArray("if exists (select * from sysobjects where id = object_id('dbo.V') and "
                                               "sysstat & 0xf = 2)\r\nDROP VIEW V\r\nGO\r\nCREATE VIEW V\r\nAS\r\n") +
                                    written + "\r\nGO\r\n";
        EXPECT_EQ(ReadBytes(QDir(folder.path()).filePath(QStringLiteral("Views/V.SQL"))), expected);
    }
}

TEST(ZyrAdoScriptWriterTest, NamesWithAPathSeparatorAreRefusedBeforeAnyFileIsWritten)
{
    // A quoted identifier may hold a slash, so such a name can come from a real database. A is an
    // ordinary name: a writer that checked each name only when its turn came could leave the file
    // of A behind.
    const CZyrAdo fromDatabase = ReadEmbeddedCatalog([](CDatabase& db) {
        db.ExecuteSQL(QStringLiteral("CREATE TABLE A (n INTEGER)"));
        db.ExecuteSQL(QStringLiteral("CREATE TABLE \"../B\" (n INTEGER)"));
    });
    CZyrAdo withView;
    withView.m_Views.emplace_back();
    withView.m_Views.back().m_Name = QStringLiteral("V\\W");

    const CZyrAdo* const catalogs[] = {&fromDatabase, &withView};
    for (const CZyrAdo* ado : catalogs) {
        for (const DbmsKind dialect : kDialects) {
            // The scripts folder sits inside root, so a file that escaped it would still be seen.
            QTemporaryDir root;
            const QString folder = QDir(root.path()).filePath(QStringLiteral("scripts"));
            try {
                ado->WriteCatalog(*Writer(dialect), folder);
                ADD_FAILURE() << "a name with a path separator was written";
            } catch (const std::runtime_error& e) {
                // The text is checked as well as the type, so that a different failure, such as a
                // file that cannot be opened, does not pass for the refusal of the name.
                const QString text = QString::fromUtf8(e.what());
                EXPECT_TRUE(text.startsWith(QLatin1String("[CZyrAdo::WriteCatalog(...)]:\n"))) << e.what();
                EXPECT_TRUE(text.contains(QStringLiteral("oddělovač cesty"))) << e.what();
            }
            EXPECT_EQ(FilesBelow(root.path()), QStringList());
        }
    }
}

// PostgreSQL keeps 63 bytes of a name and cuts the rest: a long index name is shortened by the
// scripts themselves, so that the index a script drops is the one it made and two long names
// that begin alike stay apart.
TEST(ZyrAdoScriptWriterTest, IndexNamesStayWithinWhatEveryServerKeeps)
{
    // With the prefix IDX_AnZdroje_ the two names are 71 and 68 characters long and agree in the
    // first 62. The shortened form keeps 54, so its last nine characters have to tell them apart.
    const QString sixColumns = QStringLiteral("IX_AnZdroje_nUzlu_KodTypu_nProstr_nSkupiny_nOrg_nOrgStrukt");
    const QString otherSix = QStringLiteral("IX_AnZdroje_nUzlu_KodTypu_nProstr_nSkupiny_nOrg_nFunkce");
    // A name that fits is only put together from IDX, table and index: 25 characters here, nothing
    // cut.
    EXPECT_EQ(CZyrAdoScriptWriter::IndexName(QStringLiteral("Typy"), QStringLiteral("IX_Typy_nTypuVys")),
              QStringLiteral("IDX_Typy_IX_Typy_nTypuVys"));
    const QString whole = QStringLiteral("IDX_AnZdroje_") + sixColumns;
    const QString shortened = CZyrAdoScriptWriter::IndexName(QStringLiteral("AnZdroje"), sixColumns);
    EXPECT_GT(whole.size(), 63);
    // The size counts characters, which equals PostgreSQL's count of bytes here because the names
    // are plain ASCII.
    EXPECT_EQ(shortened.size(), 63);
    EXPECT_TRUE(shortened.startsWith(whole.left(54))) << shortened.toStdString();
    // The same input must give the same name again, or a later script could not drop the index
    // that an earlier one made.
    EXPECT_EQ(CZyrAdoScriptWriter::IndexName(QStringLiteral("AnZdroje"), sixColumns), shortened);
    EXPECT_NE(CZyrAdoScriptWriter::IndexName(QStringLiteral("AnZdroje"), otherSix), shortened);

    // Both dialects drop the index under the name they create it by.
    CZyrAdo catalog;
    catalog.m_Tables.emplace_back();
    CAdoPropTable& table = catalog.m_Tables.back();
    table.m_Name = QStringLiteral("AnZdroje");
    table.m_Columns.emplace_back();
    table.m_Columns.back().m_Name = QStringLiteral("nUzlu");
    table.m_Indexes.emplace_back();
    table.m_Indexes.back().m_Name = sixColumns;
    table.m_Indexes.back().m_Columns = table.m_Columns;
    for (const DbmsKind dialect : kDialects) {
        QTemporaryDir folder;
        catalog.WriteCatalog(*Writer(dialect), folder.path());
        const QByteArray script = ReadBytes(QDir(folder.path()).filePath(QStringLiteral("Indexes/AnZdroje.SQL")));
        // One occurrence belongs to the drop and one to the create. The full name of 71 characters
        // must not appear, as PostgreSQL would cut it in its own way.
        EXPECT_EQ(script.count(shortened.toUtf8()), 2) << script.toStdString();
        EXPECT_FALSE(script.contains(whole.toUtf8())) << script.toStdString();
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
