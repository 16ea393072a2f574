/*
 * Checks how a database's structure is read into a catalog and which table ends up holding each
 * foreign key. As a rule that is the referenced table, with the key pointing back to the
 * referencing one. Real databases are read through ReadCatalog; hand-built tables go through
 * NormalizeForeignKeys alone, and their keys are compared as short lines of text.
 */
#include "app/seed/ZyrAdo.h"

#include "app/seed/tests/SeedTestSupport.h"
#include "framework/platform/db/Database.h"
#include "framework/platform/tests/support/TestDatabase.h"

#include <algorithm>

namespace {
namespace ZYR_UNITY_ID {

// A foreign key writes each pair as column=related, so K on P that leads to pid of C reads "2 K
// C(id=pid)". Without a related table nothing stands before the bracket, as in "1 PrimaryKey
// (id)". The first number is the key type: 1 primary, 2 foreign, 3 unique.
QString KeyText(const CAdoPropKey& key)
{
    QStringList columns;
    for (const CAdoPropColumn& column : key.m_Columns)
        columns << (column.m_RelatedColumn.isEmpty() ? column.m_Name : column.m_Name + "=" + column.m_RelatedColumn);
    // The three texts go in by one call, so a percent sign in a name is not read as a placeholder.
    return QStringLiteral("%1 %2 %3(%4)")
        .arg(key.m_Type)
        .arg(key.m_Name, key.m_RelatedTable, columns.join(QLatin1Char(',')));
}

// Every key of every table as "table: type name related(columns)", in catalog order.
QStringList Keys(const CZyrAdo& ado)
{
    QStringList keys;
    for (const CAdoPropTable& table : ado.m_Tables) {
        for (const CAdoPropKey& key : table.m_Keys)
            keys << table.m_Name + QStringLiteral(": ") + KeyText(key);
    }
    return keys;
}

class ZyrAdoTest : public DatabaseTest
{
protected:
    // Case is ignored because PostgreSQL folds unquoted names to lower case and returns P as p.
    // The reference points into ado, which has to outlive it. A missing table throws, which fails
    // the test before anything is read from it.
    const CAdoPropTable& Table(const CZyrAdo& ado, const QString& name)
    {
        const auto table = std::find_if(ado.m_Tables.begin(), ado.m_Tables.end(), [&](const CAdoPropTable& t) {
            return t.m_Name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (table == ado.m_Tables.end())
            throw std::runtime_error("no table " + name.toStdString());
        return *table;
    }
};

TEST_P(ZyrAdoTest, ReadCatalogTakesTablesKeysIndexesColumnsAndViews)
{
    // Filled in on SQLite only and empty elsewhere, so the same statements serve each database.
    const QString collated = IsSqlite() ? QStringLiteral(" COLLATE CZECH") : QString();
    Exec(QStringLiteral("CREATE TABLE P (id INTEGER NOT NULL PRIMARY KEY, Kod VARCHAR(10)%1 DEFAULT 'N', "
                        "UNIQUE (Kod))")
             .arg(collated));
    Exec(QStringLiteral("CREATE TABLE C (nC INTEGER NOT NULL PRIMARY KEY, pid INTEGER REFERENCES P (id), "
                        "Pozn VARCHAR(20)%1)")
             .arg(collated));
    // The one index that does not belong to a key, and so the only one expected in the catalog.
    Exec(QStringLiteral("CREATE INDEX Pozn ON C (Pozn)"));
    Exec(QStringLiteral("CREATE VIEW V AS SELECT Kod FROM P"));

    CZyrAdo ado;
    ado.ReadCatalog(Db());

    // Names are lowered and sorted, since their case and order may differ between databases.
    QStringList tables;
    for (const CAdoPropTable& table : ado.m_Tables)
        tables << table.m_Name.toLower();
    tables.sort();
    EXPECT_EQ(tables, QStringList({QStringLiteral("c"), QStringLiteral("p")}));

    // The foreign key of C ends with P, the table it references, pointing back to C.
    const CAdoPropTable& p = Table(ado, QStringLiteral("P"));
    const CAdoPropTable& c = Table(ado, QStringLiteral("C"));
    // P has its own primary and unique key and then the foreign key declared in C. There pid
    // refers to id; seen from P the pair is turned, with id as the column and pid as the related
    // one. C keeps only its primary key. The sizes are asserted because the lines after them index
    // into the lists.
    ASSERT_EQ(p.m_Keys.size(), 3u);
    EXPECT_EQ(p.m_Keys[0].m_Type, KeyPrimary);
    EXPECT_EQ(p.m_Keys[1].m_Type, KeyUnique);
    EXPECT_EQ(p.m_Keys[2].m_Type, KeyForeign);
    EXPECT_EQ(p.m_Keys[2].m_RelatedTable.toLower(), QStringLiteral("c"));
    ASSERT_EQ(p.m_Keys[2].m_Columns.size(), 1u);
    EXPECT_EQ(p.m_Keys[2].m_Columns[0].m_Name, QStringLiteral("id"));
    EXPECT_EQ(p.m_Keys[2].m_Columns[0].m_RelatedColumn, QStringLiteral("pid"));
    ASSERT_EQ(c.m_Keys.size(), 1u);
    EXPECT_EQ(c.m_Keys[0].m_Type, KeyPrimary);

    // No index carries the name of a key: those are the keys' own.
    EXPECT_TRUE(p.m_Indexes.empty());
    ASSERT_EQ(c.m_Indexes.size(), 1u);
    EXPECT_EQ(c.m_Indexes[0].m_Name.toLower(), QStringLiteral("pozn"));

    ASSERT_EQ(p.m_Columns.size(), 2u);
    EXPECT_EQ(p.m_Columns[0].m_Name, QStringLiteral("id"));
    EXPECT_EQ(p.m_Columns[0].m_Nullable, std::optional<bool>(false));
    EXPECT_EQ(p.m_Columns[1].m_Name.toLower(), QStringLiteral("kod"));
    EXPECT_EQ(p.m_Columns[1].m_DefinedSize, 10);
    EXPECT_EQ(p.m_Columns[1].m_Nullable, std::optional<bool>(true));
    // Only the beginning is compared: PostgreSQL can report the default with a cast behind it, as
    // in 'N'::character varying.
    EXPECT_TRUE(p.m_Columns[1].m_Default.startsWith(QLatin1String("'N'")));

    ASSERT_EQ(ado.m_Views.size(), 1u);
    EXPECT_EQ(ado.m_Views[0].m_Name.toLower(), QStringLiteral("v"));
    EXPECT_TRUE(ado.m_Views[0].m_CommandText.contains(QLatin1String("FROM"), Qt::CaseInsensitive));
}

TEST(ZyrAdoFailureTest, ReadCatalogPrefixesItsFailure)
{
    // Never opened, so the reading has to fail, and the message must begin with the method's name
    // on a line of its own.
    CDatabase closed;
    CZyrAdo ado;
    try {
        ado.ReadCatalog(closed);
        FAIL() << "reading without a connection succeeded";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QLatin1String("[CZyrAdo::ReadCatalog(...)]:\n")))
            << e.what();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrAdoTest);

TEST(ZyrAdoSqliteTest, TextDefaultsInDoubleQuotesBecomeApostrophes)
{
    // SQLite takes a word in double quotes as text where no name fits, so the default of a is
    // valid there. In standard SQL double quotes enclose a name, so the catalog must hold
    // apostrophes instead. The number stays bare, and d's empty text keeps its two apostrophes,
    // which sets it apart from e without any default.
    const CZyrAdo ado = ReadEmbeddedCatalog([](CDatabase& db) {
        db.ExecuteSQL(QStringLiteral("CREATE TABLE T (a VARCHAR(1) DEFAULT \"N\", b VARCHAR(1) DEFAULT 'A', "
                                     "c INTEGER DEFAULT 0, d VARCHAR(1) DEFAULT '', e VARCHAR(1))"));
    });
    ASSERT_EQ(ado.m_Tables.size(), 1u);
    QStringList defaults;
    for (const CAdoPropColumn& column : ado.m_Tables[0].m_Columns)
        defaults << column.m_Default;
    EXPECT_EQ(defaults, QStringList({QStringLiteral("'N'"), QStringLiteral("'A'"), QStringLiteral("0"),
                                     QStringLiteral("''"), QString()}));
}

// A hand-built catalog as a provider may report it, to normalise.
CAdoPropKey Key(qint32 type, const QString& name, const QString& related,
                const std::vector<std::pair<QString, QString>>& columns)
{
    CAdoPropKey key;
    key.m_Type = type;
    key.m_Name = name;
    key.m_RelatedTable = related;
    // Each pair is a column and its related column; primary and unique keys leave the second one
    // empty.
    for (const auto& [column, relatedColumn] : columns) {
        CAdoPropColumn item;
        item.m_Name = column;
        item.m_RelatedColumn = relatedColumn;
        key.m_Columns.push_back(item);
    }
    return key;
}

// Sets no columns or indexes: the cases compare keys alone.
CAdoPropTable TableWith(const QString& name, std::vector<CAdoPropKey> keys)
{
    CAdoPropTable table;
    table.m_Name = name;
    table.m_Keys = std::move(keys);
    return table;
}

struct Normalisation
{
    const char* name;
    std::vector<CAdoPropTable> tables;
    QStringList keys; // after NormalizeForeignKeys
};

TEST(ZyrAdoNormalisationTest, ForeignKeysEndHeldByTheReferencedTable)
{
    // The primary keys of all tables share one name, as only their columns matter in these cases.
    const auto pk = [](const QString& column) {
        return Key(KeyPrimary, QStringLiteral("PrimaryKey"), {}, {{column, {}}});
    };
    // A foreign key moves to its related table when its holder has a primary key and the key's
    // columns are not exactly that primary key. K on C with pid=id then becomes K on P with
    // id=pid, placed after P's own keys. A key already turned lies on P's id, its primary key, and
    // therefore stays; a one-to-one relation stays for the same reason. A key on a and b is longer
    // than the primary key a, so it moves. If the related table is missing, the key is dropped.
    const Normalisation cases[] = {
        {"reported by the referencing table: moved and turned",
         {TableWith("P", {pk("id")}), TableWith("C", {pk("nC"), Key(KeyForeign, "K", "P", {{"pid", "id"}})})},
         {"P: 1 PrimaryKey (id)", "P: 2 K C(id=pid)", "C: 1 PrimaryKey (nC)"}},
        {"reported by the referenced table: left as it is",
         {TableWith("P", {pk("id"), Key(KeyForeign, "K", "C", {{"id", "pid"}})}), TableWith("C", {pk("nC")})},
         {"P: 1 PrimaryKey (id)", "P: 2 K C(id=pid)", "C: 1 PrimaryKey (nC)"}},
        {"on the holder's primary key (one to one): left as it is",
         {TableWith("P", {pk("id")}), TableWith("D", {pk("id"), Key(KeyForeign, "K", "P", {{"id", "id"}})})},
         {"P: 1 PrimaryKey (id)", "D: 1 PrimaryKey (id)", "D: 2 K P(id=id)"}},
        {"in a table without a primary key: never moved",
         {TableWith("P", {pk("id")}), TableWith("L", {Key(KeyForeign, "K", "P", {{"pid", "id"}})})},
         {"P: 1 PrimaryKey (id)", "L: 2 K P(pid=id)"}},
        {"related table not in the catalog: dropped",
         {TableWith("C", {pk("nC"), Key(KeyForeign, "K", "Linked", {{"pid", "id"}})})},
         {"C: 1 PrimaryKey (nC)"}},
        {"longer than the primary key: moved",
         {TableWith("P", {pk("id")}), TableWith("C", {pk("a"), Key(KeyForeign, "K", "P", {{"a", "x"}, {"b", "y"}})})},
         {"P: 1 PrimaryKey (id)", "P: 2 K C(x=a,y=b)", "C: 1 PrimaryKey (a)"}},
        {"unique key named as a foreign key: removed",
         {TableWith("P", {pk("id"), Key(KeyUnique, "K", {}, {{"pid", {}}}), Key(KeyUnique, "U", {}, {{"k", {}}}),
                          Key(KeyForeign, "K", "P", {{"id", "pid"}})})},
         {"P: 1 PrimaryKey (id)", "P: 3 U (k)", "P: 2 K P(id=pid)"}},
    };
    for (const Normalisation& c : cases) {
        SCOPED_TRACE(c.name);
        CZyrAdo ado;
        // The catalog gets a copy, because the keys are rearranged in place and the case itself is
        // constant.
        ado.m_Tables = c.tables;
        ado.NormalizeForeignKeys();
        EXPECT_EQ(Keys(ado), c.keys);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
