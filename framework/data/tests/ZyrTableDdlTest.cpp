/*
 * Checks the CREATE TABLE statements derived from recordset declarations, and that tables created
 * for the fixture really enforce their foreign keys. The first test compares the complete text for
 * three SQL dialects and needs no connection. The second sends statements to a database and looks
 * only at whether each one is accepted or refused.
 */
#include "framework/data/database/ZyrTableDdl.h"

#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/data/testkit/ZyrFixtureRecordsets.h"

namespace {
namespace ZYR_UNITY_ID {

TEST(ZyrTableDdl, CreateTableOfEachDeclarationAndKind)
{
    // Only the declared columns and relations are read, so no database is needed. The three
    // references below point to recordsets reached through this one, so it has to outlive the
    // cases.
    CRsFixOsoby osoby(nullptr);
    const CZyrRecordset& orgStrukt = *osoby.m_pOrgStrukt;
    const CZyrRecordset& spoje = *osoby.m_pSpoje;
    const CZyrRecordset& dopl = *osoby.m_pDopl;
    struct Case
    {
        const CZyrRecordset* recordset;
        EZyrSqlDialect dialect;
        QString schema;
        QString expected;
    };
    // The same declaration differs by dialect. SQLite gets the Czech collation on its text
    // columns, PostgreSQL gets foreign keys that can be deferred, and SQL Server gets nvarchar for
    // text. A schema, when given, stands before the created table and also before the tables it
    // refers to: dbo.Osoby refers to dbo.Org. OrgStrukt refers to itself, so its foreign key names
    // the table being created.
    const std::vector<Case> cases = {
        {&osoby, EZyrSqlDialect::Sqlite, QString(),
         "CREATE TABLE Osoby (nOsoby INTEGER NOT NULL PRIMARY KEY, gOsoby VARCHAR(36) COLLATE CZECH, IdeOsoby "
         "VARCHAR(20) COLLATE CZECH, Jmeno VARCHAR(50) COLLATE CZECH, Prijmeni VARCHAR(50) COLLATE CZECH, DatNaroz "
         "TIMESTAMP, MzdaOsoby NUMERIC(19,4), UvazOsoby NUMERIC(10,2), KoefOsoby DOUBLE, JeAktivni VARCHAR(1) COLLATE "
         "CZECH, nOrg INTEGER, nOrgStrukt INTEGER, FOREIGN KEY (nOrg) REFERENCES Org (nOrg), FOREIGN KEY (nOrgStrukt) "
         "REFERENCES OrgStrukt (nOrgStrukt))"},
        {&osoby, EZyrSqlDialect::PostgreSql, QString(),
         "CREATE TABLE Osoby (nOsoby INTEGER NOT NULL PRIMARY KEY, gOsoby VARCHAR(36), IdeOsoby VARCHAR(20), Jmeno "
         "VARCHAR(50), Prijmeni VARCHAR(50), DatNaroz TIMESTAMP, MzdaOsoby NUMERIC(19,4), UvazOsoby NUMERIC(10,2), "
         "KoefOsoby DOUBLE PRECISION, JeAktivni VARCHAR(1), nOrg INTEGER, nOrgStrukt INTEGER, FOREIGN KEY (nOrg) "
         "REFERENCES Org (nOrg) DEFERRABLE INITIALLY IMMEDIATE, FOREIGN KEY (nOrgStrukt) REFERENCES OrgStrukt "
         "(nOrgStrukt) DEFERRABLE INITIALLY IMMEDIATE)"},
        {&osoby, EZyrSqlDialect::SqlServer, QStringLiteral("dbo"),
         "CREATE TABLE dbo.Osoby (nOsoby int NOT NULL PRIMARY KEY, gOsoby nvarchar(36), IdeOsoby nvarchar(20), Jmeno "
         "nvarchar(50), Prijmeni nvarchar(50), DatNaroz datetime, MzdaOsoby numeric(19,4), UvazOsoby numeric(10,2), "
         "KoefOsoby float, JeAktivni nvarchar(1), nOrg int, nOrgStrukt int, FOREIGN KEY (nOrg) REFERENCES dbo.Org "
         "(nOrg), FOREIGN KEY (nOrgStrukt) REFERENCES dbo.OrgStrukt (nOrgStrukt))"},
        {&orgStrukt, EZyrSqlDialect::PostgreSql, QString(),
         "CREATE TABLE OrgStrukt (nOrgStrukt INTEGER NOT NULL PRIMARY KEY, gOrgStrukt VARCHAR(36), NazOrgStrukt "
         "VARCHAR(100), nOrgStruktVys INTEGER, PorOrgStrukt INTEGER, WbsOrgStrukt VARCHAR(255), FOREIGN KEY "
         "(nOrgStruktVys) REFERENCES OrgStrukt (nOrgStrukt) DEFERRABLE INITIALLY IMMEDIATE)"},
        {&spoje, EZyrSqlDialect::SqlServer, QStringLiteral("dbo"),
         "CREATE TABLE dbo.Spoje (nSpoje int NOT NULL PRIMARY KEY, gSpoje nvarchar(36), nOsoby int, KodSpoje "
         "nvarchar(10), TextSpoje nvarchar(100), FOREIGN KEY (nOsoby) REFERENCES dbo.Osoby (nOsoby))"},
        {&dopl, EZyrSqlDialect::Sqlite, QString(),
         "CREATE TABLE OsobyDopl (nOsobyDopl INTEGER NOT NULL PRIMARY KEY, nOsoby INTEGER, PoznOsoby VARCHAR(255) "
         "COLLATE CZECH, FOREIGN KEY (nOsoby) REFERENCES Osoby (nOsoby))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recordset->GetDefaultSQL().toStdString());
        // The whole text is compared, so the order of the columns, the lengths and even the spaces
        // are part of what is checked.
        EXPECT_EQ(CreateTableStatement(*c.recordset, c.dialect, c.schema), c.expected);
    }
}

class ZyrTableDdlTest : public ZyrFixtureTest
{
};

TEST_P(ZyrTableDdlTest, CreatedTablesEnforceTheirForeignKeys)
{
    struct Case
    {
        const char* sql;
        bool accepted;
    };
    // The first two statements differ only in the new row's key and in the person referred to.
    // Person 1 is accepted, so the refusal of 99 comes from the missing person and not from the
    // form of the statement. The inserts leave out the other columns, which may be NULL. The last
    // case goes the other way: a person who is still referred to cannot be deleted.
    for (const Case& c : {Case{"INSERT INTO Spoje (nSpoje, nOsoby) VALUES (20, 1)", true},
                          Case{"INSERT INTO Spoje (nSpoje, nOsoby) VALUES (21, 99)", false},
                          Case{"INSERT INTO Osoby (nOsoby, nOrg) VALUES (20, 99)", false},
                          Case{"INSERT INTO OrgStrukt (nOrgStrukt, nOrgStruktVys) VALUES (20, 99)", false},
                          Case{"INSERT INTO OsobyDopl (nOsobyDopl, nOsoby) VALUES (20, 99)", false},
                          Case{"DELETE FROM Osoby WHERE nOsoby = 2", false}}) {
        SCOPED_TRACE(c.sql);
        // DbRefusal runs the statement and returns the text of the refusal. An empty text means
        // that the statement was accepted, which is why it is compared with the expected flag; the
        // text itself is shown only when the two disagree.
        const QString refusal = DbRefusal([&] { ZyrDb().ExecuteSQL(QString::fromUtf8(c.sql)); });
        EXPECT_EQ(refusal.isEmpty(), c.accepted) << refusal.toStdString();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrTableDdlTest);

} // namespace ZYR_UNITY_ID
} // namespace
