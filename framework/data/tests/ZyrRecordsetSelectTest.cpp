/*
 * Checks the exact SELECT text that a recordset composes for four database kinds, without
 * connecting to any of them. A table of cases pairs a kind and a schema setting with a function
 * that sets up the recordset and the statement expected from it. For each case the test builds a
 * fresh application object, tells its database which driver to assume, prepares the recordset and
 * then calls Open, which has to fail. The composed text is read back from the recordset and again
 * from the error message. The driver must be set before Open, since the join syntax and the table
 * prefix depend on it.
 */
#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/data/testkit/ZyrFixtureRecordsets.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

// The kinds whose SQL text differs, set on a database object that is not connected: Open then
// composes its statement, fails for want of a connection and shows the statement it built.
struct Kind
{
    const char* name;
    const char* driverFile;
    quint32 outerJoins;
};
const Kind kSqlite{"SQLite", "sqlite3odbc.so", 0x01};
const Kind kPostgreSql{"PostgreSQL", "psqlodbcw.so", 0x7f};
const Kind kSqlServer{"SQL Server", "SQLSRV32.DLL", 0x7f};
const Kind kOracle{"Oracle", "msorcl32.dll", 0x7f};

// The joined statement of the fixture in bulk mode, with "%1" for the schema prefix of each table.
const QString kBulkSelect = QStringLiteral(
    "SELECT  Osoby.nOsoby,Osoby.Prijmeni,Org.NazOrg,OrgStrukt.NazOrgStrukt,OsobyDopl.PoznOsoby "
    "FROM (((%1Osoby AS Osoby LEFT OUTER JOIN %1OsobyDopl AS OsobyDopl ON Osoby.nOsoby=OsobyDopl.nOsoby) "
    "LEFT OUTER JOIN %1Org AS Org ON Osoby.nOrg=Org.nOrg) "
    "LEFT OUTER JOIN %1OrgStrukt AS OrgStrukt ON Osoby.nOrgStrukt=OrgStrukt.nOrgStrukt)");

// Ends with a space so that a FROM clause can be appended directly. Unlike the bulk text, the
// columns carry no table name and a single space follows SELECT.
const QString kPlainColumns = QStringLiteral(
    "SELECT nOsoby,gOsoby,IdeOsoby,Jmeno,Prijmeni,DatNaroz,MzdaOsoby,UvazOsoby,KoefOsoby,JeAktivni,nOrg,nOrgStrukt ");

struct Case
{
    const char* title;
    Kind kind;
    // Given without the trailing dot: "qel" is expected as "qel." before each table. When empty,
    // no settings file is written, and SQL Server is then expected to use "dbo." while the other
    // kinds get no prefix.
    QString schemaSetting;
    std::function<void(CRsFixOsoby&)> prepare;
    QString expected;
};

// Both lookups are marked as used before RemoveUnusedLookups runs, because the expected statement
// joins Org and OrgStrukt and selects a column from each.
void Bulk(CRsFixOsoby& rs)
{
    rs.Initialize();
    rs.m_pOrg->SetUsed();
    rs.m_pOrgStrukt->SetUsed();
    rs.RemoveUnusedLookups();
    rs.SetMultiFetch(100, CRsFixOsoby::kBulkColumns);
}

QString BulkSelect(const QString& schema)
{
    // One arg call replaces every "%1", so all four tables get the same prefix; an empty string
    // just removes the markers.
    return kBulkSelect.arg(schema);
}

std::vector<Case> Cases()
{
    // Expected when a bulk case sets no sort of its own; an explicit SetOrderBy replaces it.
    const QString order = QStringLiteral(" ORDER BY Osoby.nOsoby");
    // The user filter comes first and the base filter follows with AND, whatever the order of the
    // setter calls.
    const QString filtered =
        QStringLiteral(" WHERE Osoby.JeAktivni='A' AND Osoby.nOrg IS NOT NULL ORDER BY Osoby.Prijmeni");
    auto filteredBulk = [](CRsFixOsoby& rs) {
        Bulk(rs);
        rs.SetFilter(QStringLiteral("Osoby.JeAktivni='A'"));
        rs.SetBaseFilter(QStringLiteral("Osoby.nOrg IS NOT NULL"));
        rs.SetOrderBy(QStringLiteral("Osoby.Prijmeni"));
    };
    auto plain = [](CRsFixOsoby& rs) {
        rs.InitializeWithoutLookups();
        rs.SetKeyFilter(1);
    };
    return {
        {"bulk", kSqlite, QString(), Bulk, BulkSelect(QString()) + order},
        {"bulk", kPostgreSql, QString(), Bulk, BulkSelect(QString()) + order},
        {"bulk", kSqlServer, QString(), Bulk, BulkSelect(QStringLiteral("dbo.")) + order},
        {"bulk, schema set", kSqlServer, QStringLiteral("qel"), Bulk, BulkSelect(QStringLiteral("qel.")) + order},
        {"bulk, schema set", kPostgreSql, QStringLiteral("qel"), Bulk, BulkSelect(QStringLiteral("qel.")) + order},
        // On the kinds at hand the rows of filters, base filters and sorts are what is tested.
        {"bulk, filters and sort", kSqlServer, QString(), filteredBulk, BulkSelect(QStringLiteral("dbo.")) + filtered},
        {"bulk, base filter alone, grouped", kSqlite, QString(),
         [](CRsFixOsoby& rs) {
             rs.InitializeWithoutLookups();
             rs.SetMultiFetch(100, QStringLiteral("count(*)"));
             // With the select list alone, neither the key column nor the default sort by key is
             // expected; compare the one-lookup case below, where Osoby.nOsoby appears in both
             // places.
             rs.SetSelectListOnly(true);
             // The prefix stands between SELECT and the columns, which is why bulk statements
             // without one have two spaces there.
             rs.SetSelectPrefix(QStringLiteral("DISTINCT"));
             rs.SetBaseFilter(QStringLiteral("Osoby.nOrg IS NOT NULL"));
             rs.SetGroupBy(QStringLiteral("Osoby.nOrg"));
             rs.SetHaving(QStringLiteral("count(*) > 1"));
         },
         QStringLiteral("SELECT DISTINCT count(*) FROM (Osoby AS Osoby LEFT OUTER JOIN OsobyDopl AS OsobyDopl ON "
                        "Osoby.nOsoby=OsobyDopl.nOsoby) WHERE Osoby.nOrg IS NOT NULL GROUP BY Osoby.nOrg "
                        "HAVING count(*) > 1")},
        {"bulk, one lookup used", kSqlServer, QString(),
         [](CRsFixOsoby& rs) {
             rs.Initialize();
             // Only Org is marked, so OrgStrukt is expected to be absent from the joins even
             // though RemoveUnusedLookups is not called here.
             rs.m_pOrg->SetUsed();
             rs.SetMultiFetch(100, QStringLiteral("Org.NazOrg"));
         },
         QStringLiteral("SELECT  Osoby.nOsoby,Org.NazOrg FROM ((dbo.Osoby AS Osoby LEFT OUTER JOIN dbo.OsobyDopl AS "
                        "OsobyDopl ON Osoby.nOsoby=OsobyDopl.nOsoby) LEFT OUTER JOIN dbo.Org AS Org ON "
                        "Osoby.nOrg=Org.nOrg) ORDER BY Osoby.nOsoby")},
        {"bulk", kOracle, QString(), Bulk,
         QStringLiteral("SELECT  Osoby.nOsoby,Osoby.Prijmeni,Org.NazOrg,OrgStrukt.NazOrgStrukt,OsobyDopl.PoznOsoby "
                        "FROM Osoby Osoby, OsobyDopl OsobyDopl, Org Org, OrgStrukt OrgStrukt "
                        "WHERE (Osoby.nOsoby=OsobyDopl.nOsoby (+)) AND (Osoby.nOrg=Org.nOrg (+)) AND "
                        "(Osoby.nOrgStrukt=OrgStrukt.nOrgStrukt (+)) ORDER BY Osoby.nOsoby")},
        {"plain", kSqlite, QString(), plain,
         kPlainColumns + QStringLiteral("FROM Osoby AS Osoby WHERE Osoby.nOsoby=1")},
        {"plain", kPostgreSql, QString(), plain,
         kPlainColumns + QStringLiteral("FROM Osoby AS Osoby WHERE Osoby.nOsoby=1")},
        {"plain", kSqlServer, QString(), plain,
         kPlainColumns + QStringLiteral("FROM dbo.Osoby AS Osoby WHERE Osoby.nOsoby=1")},
        {"plain, base filter", kSqlServer, QString(),
         [](CRsFixOsoby& rs) {
             rs.InitializeWithoutLookups();
             rs.SetKeyFilter(1);
             // The key filter fills the WHERE clause first, giving "Osoby.nOsoby=1 AND
             // Osoby.JeAktivni='A'".
             rs.SetBaseFilter(QStringLiteral("Osoby.JeAktivni='A'"));
             rs.SetOrderBy(QStringLiteral("Prijmeni"));
         },
         kPlainColumns +
             QStringLiteral("FROM dbo.Osoby AS Osoby WHERE Osoby.nOsoby=1 AND Osoby.JeAktivni='A' ORDER BY Prijmeni")},
    };
}

TEST(ZyrRecordsetSelect, ComposesTheStatementOfEachKind)
{
    for (const Case& c : Cases()) {
        // Several cases share a title, so the kind is added to tell failures apart.
        SCOPED_TRACE(std::string(c.title) + " on " + c.kind.name);
        // Declared before the application object so that the folder with the settings file is
        // removed only after that object is destroyed.
        QTemporaryDir folder;
        CTestDataApp app(c.schemaSetting.isEmpty()
                             ? QString()
                             : WriteSettings(folder, {{QStringLiteral("Schema"), c.schemaSetting}}));
        CZyrDatabase* database = app.GetDatabase();
        database->RecogniseDriver(QString::fromLatin1(c.kind.driverFile), c.kind.outerJoins);
        CRsFixOsoby rs(database);
        c.prepare(rs);
        // Kept to show that Open leaves the user filter as it was, although it merges other
        // conditions into the statement.
        const QString userFilter = rs.GetFilter();

        EXPECT_FALSE(rs.Open());
        EXPECT_EQ(rs.m_strSQL, c.expected);
        EXPECT_EQ(rs.GetFilter(), userFilter);
        // Asserted rather than expected because the next lines index the first message; a failure
        // here ends the whole test, skipping the remaining cases.
        ASSERT_EQ(app.m_messages.m_messages.size(), 1u);
        EXPECT_EQ(app.m_messages.m_messages[0].first, EZyrMessage::SqlError);
        EXPECT_EQ(app.m_messages.m_messages[0].second, QStringLiteral("Chyba otevření ") + rs.GetTableName() +
                                                           QStringLiteral(": Databáze není otevřena. SQL: ") +
                                                           c.expected);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
