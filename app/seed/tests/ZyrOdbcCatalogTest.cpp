#include "app/seed/ZyrOdbcCatalog.h"

#include "app/seed/AdoDataType.h"
#include "app/seed/AdoProp.h"
#include "app/seed/tests/SeedTestSupport.h"
#include "framework/platform/tests/support/TestDatabase.h"

#include <algorithm>

namespace {
namespace ZYR_UNITY_ID {

class ZyrOdbcCatalogTest : public DatabaseTest
{
protected:
    // Text columns of the embedded database are declared with the Czech collation.
    QString Collated() const { return IsSqlite() ? QStringLiteral(" COLLATE CZECH") : QString(); }

    // Names as the catalog reports them: PostgreSQL keeps unquoted names in lower case.
    QString Folded(const QString& name) const { return IsSqlite() ? name : name.toLower(); }

    std::vector<CZyrOdbcCatalog::Key> SortedKeys(const QString& table)
    {
        std::vector<CZyrOdbcCatalog::Key> keys = CZyrOdbcCatalog(Db()).Keys(Folded(table));
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.type < b.type; });
        return keys;
    }
};

struct ColumnType
{
    const char* declared;   // the same declaration on both kinds
    const char* sqliteOnly; // or one for SQLite only and one for PostgreSQL only
    const char* pgOnly;
    qint32 sqliteType;
    qint32 pgType;
    qint32 size;
    qint32 precision;
    quint8 scale;
};

TEST_P(ZyrOdbcCatalogTest, ColumnsCarryTheAdoTypeOfTheirDeclaration)
{
    // SQLite's driver reports decimals as doubles or texts and BLOB as a binary of size 0;
    // psqlODBC reports booleans as texts: the catalog still gives the declared type.
    const ColumnType types[] = {
        {"INTEGER", nullptr, nullptr, adInteger, adInteger, 0, 0, 0},
        {"SMALLINT", nullptr, nullptr, adSmallInt, adSmallInt, 0, 0, 0},
        {"BIGINT", nullptr, nullptr, adBigInt, adBigInt, 0, 0, 0},
        {"VARCHAR(50)", nullptr, nullptr, adVarChar, adVarWChar, 50, 0, 0},
        {"CHAR(3)", nullptr, nullptr, adVarChar, adWChar, 3, 0, 0},
        {"TEXT", nullptr, nullptr, adLongVarChar, adLongVarWChar, -1, 0, 0},
        {"NUMERIC(18,2)", nullptr, nullptr, adNumeric, adNumeric, 0, 18, 2},
        {"DECIMAL(10)", nullptr, nullptr, adDecimal, adNumeric, 0, 10, 0},
        {"DOUBLE PRECISION", nullptr, nullptr, adDouble, adDouble, 0, 0, 0},
        {"REAL", nullptr, nullptr, adDouble, adSingle, 0, 0, 0},
        {"TIMESTAMP", nullptr, nullptr, adDBTimeStamp, adDBTimeStamp, 0, 0, 0},
        {"DATE", nullptr, nullptr, adDBDate, adDBDate, 0, 0, 0},
        {"TIME", nullptr, nullptr, adDBTime, adDBTime, 0, 0, 0},
        {nullptr, "BLOB", "BYTEA", adLongVarBinary, adLongVarBinary, 0, 0, 0},
        {"BOOLEAN", nullptr, nullptr, adBoolean, adBoolean, 0, 0, 0},
        {nullptr, "VARBINARY(16)", nullptr, adVarBinary, adEmpty, 16, 0, 0},
        {nullptr, nullptr, "UUID", adEmpty, adGUID, 0, 0, 0},
    };
    QStringList declarations;
    QList<const ColumnType*> expected;
    for (const ColumnType& type : types) {
        const char* declared = type.declared ? type.declared : (IsSqlite() ? type.sqliteOnly : type.pgOnly);
        if (declared == nullptr)
            continue;
        declarations << QStringLiteral("c%1 %2").arg(expected.size()).arg(QString::fromLatin1(declared));
        expected << &type;
    }
    Exec(QStringLiteral("CREATE TABLE Typy (%1)").arg(declarations.join(QStringLiteral(", "))));

    const std::vector<CZyrOdbcCatalog::Column> columns = CZyrOdbcCatalog(Db()).Columns(Folded(QStringLiteral("Typy")));
    ASSERT_EQ(columns.size(), size_t(expected.size()));
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const ColumnType& type = *expected[i];
        SCOPED_TRACE(declarations[i].toStdString());
        EXPECT_EQ(columns[size_t(i)].type, IsSqlite() ? type.sqliteType : type.pgType);
        if (type.size >= 0) {
            EXPECT_EQ(columns[size_t(i)].definedSize, type.size);
        }
        EXPECT_EQ(columns[size_t(i)].precision, type.precision);
        EXPECT_EQ(columns[size_t(i)].numericScale, type.scale);
    }
}

TEST_P(ZyrOdbcCatalogTest, ColumnsTellNullabilityAndTheDefaultAsStored)
{
    Exec(QStringLiteral("CREATE TABLE P (id INTEGER PRIMARY KEY, Naz VARCHAR(20)%1 DEFAULT 'N' NOT NULL, "
                        "Mno INTEGER DEFAULT 0, Pozn VARCHAR(20)%1)")
             .arg(Collated()));
    const std::vector<CZyrOdbcCatalog::Column> columns = CZyrOdbcCatalog(Db()).Columns(Folded(QStringLiteral("P")));
    ASSERT_EQ(columns.size(), 4u);

    // A primary-key column never holds NULL, also where SQLite's catalog does not say so.
    EXPECT_EQ(columns[0].nullable, std::optional<bool>(false));
    EXPECT_EQ(columns[1].nullable, std::optional<bool>(false));
    EXPECT_EQ(columns[2].nullable, std::optional<bool>(true));
    EXPECT_EQ(columns[3].nullable, std::optional<bool>(true));

    // The default keeps its quotes, so a text stays apart from a name.
    EXPECT_EQ(columns[0].defaultValue, std::nullopt);
    EXPECT_EQ(columns[1].defaultValue.value_or(QString()),
              IsSqlite() ? QStringLiteral("'N'") : QStringLiteral("'N'::character varying"));
    EXPECT_EQ(columns[2].defaultValue, std::optional<QString>(QStringLiteral("0")));
    EXPECT_EQ(columns[3].defaultValue, std::nullopt);
}

TEST_P(ZyrOdbcCatalogTest, ForeignKeysAreHeldByTheReferencedTable)
{
    Exec(QStringLiteral("CREATE TABLE M (u INTEGER NOT NULL, v INTEGER NOT NULL, k VARCHAR(5)%1, "
                        "PRIMARY KEY (u, v), UNIQUE (k))")
             .arg(Collated()));
    Exec(QStringLiteral("CREATE TABLE A (nA INTEGER PRIMARY KEY, x1 INTEGER, x2 INTEGER, y1 INTEGER, y2 INTEGER, "
                        "FOREIGN KEY (x1, x2) REFERENCES M (u, v), FOREIGN KEY (y2, y1) REFERENCES M (u, v))"));

    std::vector<CZyrOdbcCatalog::Key> keys = SortedKeys(QStringLiteral("M"));
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[0].type, KeyPrimary);
    EXPECT_EQ(keys[0].name, IsSqlite() ? QStringLiteral("PK_Muv") : QStringLiteral("m_pkey"));
    ASSERT_EQ(keys[0].columns.size(), 2u);
    EXPECT_EQ(keys[0].columns[0].name, QStringLiteral("u"));
    EXPECT_EQ(keys[0].columns[1].name, QStringLiteral("v"));

    std::sort(keys.begin() + 1, keys.begin() + 3, [](const auto& a, const auto& b) { return a.name < b.name; });
    const struct
    {
        QString sqliteName;
        QString pgName;
        QString referencingU;
        QString referencingV;
    } foreign[] = {
        {QStringLiteral("FK_Ax1x2"), QStringLiteral("a_x1_x2_fkey"), QStringLiteral("x1"), QStringLiteral("x2")},
        {QStringLiteral("FK_Ay2y1"), QStringLiteral("a_y2_y1_fkey"), QStringLiteral("y2"), QStringLiteral("y1")},
    };
    for (int f = 0; f < 2; ++f) {
        const CZyrOdbcCatalog::Key& key = keys[size_t(f) + 1];
        SCOPED_TRACE(key.name.toStdString());
        EXPECT_EQ(key.type, KeyForeign);
        EXPECT_EQ(key.name, IsSqlite() ? foreign[f].sqliteName : foreign[f].pgName);
        EXPECT_EQ(key.relatedTable, Folded(QStringLiteral("A")));
        ASSERT_EQ(key.columns.size(), 2u);
        EXPECT_EQ(key.columns[0].name, QStringLiteral("u"));
        EXPECT_EQ(key.columns[0].relatedColumn, foreign[f].referencingU);
        EXPECT_EQ(key.columns[1].name, QStringLiteral("v"));
        EXPECT_EQ(key.columns[1].relatedColumn, foreign[f].referencingV);
    }

    EXPECT_EQ(keys[3].type, KeyUnique);
    EXPECT_EQ(keys[3].name, IsSqlite() ? QStringLiteral("sqlite_autoindex_M_2") : QStringLiteral("m_k_key"));
    ASSERT_EQ(keys[3].columns.size(), 1u);
    EXPECT_EQ(keys[3].columns[0].name, QStringLiteral("k"));

    // The referencing table holds only its primary key.
    const std::vector<CZyrOdbcCatalog::Key> referencing = SortedKeys(QStringLiteral("A"));
    ASSERT_EQ(referencing.size(), 1u);
    EXPECT_EQ(referencing[0].type, KeyPrimary);
}

TEST_P(ZyrOdbcCatalogTest, TheIndexBehindThePrimaryKeyCarriesTheKeysName)
{
    Exec(QStringLiteral("CREATE TABLE M (u INTEGER NOT NULL, v INTEGER NOT NULL, w INTEGER, PRIMARY KEY (u, v))"));
    Exec(QStringLiteral("CREATE INDEX WU ON M (w, u)"));
    Exec(QStringLiteral("CREATE INDEX VU ON M (v, u)"));

    std::vector<CZyrOdbcCatalog::Index> indexes = CZyrOdbcCatalog(Db()).Indexes(Folded(QStringLiteral("M")));
    std::sort(indexes.begin(), indexes.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    const QString primary = IsSqlite() ? QStringLiteral("PK_Muv") : QStringLiteral("m_pkey");
    const std::vector<std::pair<QString, QStringList>> expected = [&] {
        std::vector<std::pair<QString, QStringList>> e = {
            {primary, {QStringLiteral("u"), QStringLiteral("v")}},
            {Folded(QStringLiteral("VU")), {QStringLiteral("v"), QStringLiteral("u")}},
            {Folded(QStringLiteral("WU")), {QStringLiteral("w"), QStringLiteral("u")}},
        };
        std::sort(e.begin(), e.end());
        return e;
    }();
    ASSERT_EQ(indexes.size(), expected.size());
    for (size_t i = 0; i < indexes.size(); ++i) {
        QStringList columns;
        for (const auto& column : indexes[i].columns)
            columns << column.name;
        EXPECT_EQ(indexes[i].name, expected[i].first);
        EXPECT_EQ(columns, expected[i].second) << indexes[i].name.toStdString();
    }
}

TEST_P(ZyrOdbcCatalogTest, TablesAreTypedAndViewsCarryTheirSelect)
{
    Exec(QStringLiteral("CREATE TABLE T (a INTEGER PRIMARY KEY%1, b INTEGER)")
             .arg(IsSqlite() ? QStringLiteral(" AUTOINCREMENT") : QString()));
    if (IsSqlite())
        Exec(QStringLiteral("INSERT INTO T (b) VALUES (1)"));
    Exec(QStringLiteral("CREATE VIEW V AS SELECT a FROM T"));

    QStringList tables;
    for (const CZyrOdbcCatalog::Table& table : CZyrOdbcCatalog(Db()).Tables())
        tables << table.name + QLatin1Char(':') + table.type;
    tables.sort();
    QStringList expected = {Folded(QStringLiteral("T")) + QStringLiteral(":TABLE"),
                            Folded(QStringLiteral("V")) + QStringLiteral(":VIEW")};
    if (IsSqlite()) // the table behind AUTOINCREMENT belongs to SQLite itself
        expected << QStringLiteral("sqlite_sequence:SYSTEM TABLE");
    expected.sort();
    EXPECT_EQ(tables, expected);

    const std::vector<CZyrOdbcCatalog::View> views = CZyrOdbcCatalog(Db()).Views();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].name, Folded(QStringLiteral("V")));
    EXPECT_EQ(views[0].commandText.value_or(QString()).simplified(),
              IsSqlite() ? QStringLiteral("SELECT a FROM T") : QStringLiteral("SELECT t.a FROM t;"));
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrOdbcCatalogTest);

// How SQLite keeps the statement of a view, and the SELECT the catalog takes from it.
TEST(ZyrOdbcCatalogSqliteTest, ViewTextIsTheSelectOfTheStoredStatement)
{
    const QStringList statements = {
        QStringLiteral("CREATE VIEW V1 AS SELECT a FROM T"),
        QStringLiteral("create view if not exists V2\nas\n  select a\n  from T"),
        QStringLiteral("CREATE VIEW \"V \"\" AS 3\" (x) AS SELECT a FROM T"),
        QStringLiteral("CREATE VIEW [V AS 4] AS SELECT a AS b FROM T"),
        QStringLiteral("CREATE VIEW main.V5 AS SELECT 1"),
    };
    CTestDatabase file(TestDbKind::Sqlite);
    CDatabase db;
    db.OpenEx(file.ConnectString());
    db.ExecuteSQL(QStringLiteral("CREATE TABLE T (a INTEGER)"));
    for (const QString& statement : statements)
        db.ExecuteSQL(statement);

    QStringList texts;
    for (const CZyrOdbcCatalog::View& view : CZyrOdbcCatalog(db).Views())
        texts << view.name + QStringLiteral(" = ") + view.commandText.value_or(QStringLiteral("<none>"));
    texts.sort();
    const QStringList expected = {
        QStringLiteral("V \" AS 3 = SELECT a FROM T"),
        QStringLiteral("V AS 4 = SELECT a AS b FROM T"),
        QStringLiteral("V1 = SELECT a FROM T"),
        QStringLiteral("V2 = select a\n  from T"),
        QStringLiteral("V5 = SELECT 1"),
    };
    EXPECT_EQ(texts, expected);
}

} // namespace ZYR_UNITY_ID
} // namespace
