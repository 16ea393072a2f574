/*
 * Rebuilds three linked tables with former column names, lets the program open the database and
 * checks the result through plain SQL, the ODBC catalog and a recordset. The inherited helpers do
 * the setup and the checks, while a separate CQelDbBase on the same connect string does the
 * conversion between them. The old tables must stand complete before that object opens, since
 * every later query uses the present names.
 */
#include "framework/platform/odbc/OdbcStatement.h"
#include "product/core/QelDbBase.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/railway/infra/RsInfraMosty.h"
#include "registers/railway/infra/RsInfraTunely.h"
#include "registers/railway/infra/RsInfraUseky.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class EarlierTablesTest : public RegisterRecordsetTest
{
protected:
    // The column names of the table, in lower case.
    QStringList Columns(const QString& table)
    {
        COdbcStatement catalog(ZyrDb());
        catalog.Columns(table);
        // The position is looked up by name once, before the first row is fetched, and serves each
        // row of the loop.
        const int name = catalog.FindColumn(u"COLUMN_NAME"_s);
        QStringList columns;
        while (catalog.Fetch())
            columns << catalog.GetText(name).value_or(QString()).toLower();
        return columns;
    }
};

// A database whose sections, bridges and tunnels the first tables named after the table opens
// with today's names, its rows and keys kept, and takes new rows.
TEST_P(EarlierTablesTest, TheFirstKeyAndSectionColumnsAreRenamedWithTheirRows)
{
    // PostgreSQL refuses to drop a table that a foreign key still points to unless CASCADE is
    // given; that removes the constraint and leaves the referring table.
    const bool server = ZyrDb().Kind() == DbmsKind::PostgreSql;
    for (const char* table : {"InfraTunely", "InfraMosty", "InfraUseky"})
        Exec(u"DROP TABLE %1%2"_s.arg(QLatin1String(table), server ? u" CASCADE"_s : QString()));
    // The INSERT statements name no columns, so their values follow the column order of the CREATE
    // statements above them. Bridge 5 and tunnel 6 both refer to section 4.
    for (const QString& sql : {
             u"CREATE TABLE InfraUseky (nInfraUseky integer NOT NULL PRIMARY KEY, gInfraUseky varchar(36), "
             "nUzlu integer, IdeUseku varchar(255))"_s,
             u"CREATE TABLE InfraMosty (nInfraMosty integer NOT NULL PRIMARY KEY, gInfraMosty varchar(36), "
             "nUzlu integer, nInfraUseky integer, NazMostu varchar(255))"_s,
             u"CREATE TABLE InfraTunely (nInfraTunely integer NOT NULL PRIMARY KEY, gInfraTunely varchar(36), "
             "nUzlu integer, nInfraUseky integer, NazTunelu varchar(255))"_s,
             u"INSERT INTO InfraUseky VALUES (4, 'G-U-4', 1, 'U4')"_s,
             u"INSERT INTO InfraMosty VALUES (5, 'G-M-5', 1, 4, 'Most')"_s,
             u"INSERT INTO InfraTunely VALUES (6, 'G-T-6', 1, 4, 'Tunel')"_s,
         })
        Exec(sql);
    // The program opens the database as it does at every start.
    CQelDbBase program;
    ASSERT_TRUE(program.OpenEx(ConnectString()));
    ASSERT_TRUE(program.CreateMissingTables()) << Product().m_messages.Texts().join(u'\n').toStdString();

    EXPECT_EQ(Rows(u"SELECT nInfraUseku, gInfraUseku, IdeUseku FROM InfraUseky"_s), QStringList{u"4|G-U-4|U4"_s});
    // The third value is the renamed reference: it must still be 4, the key of section U4.
    EXPECT_EQ(Rows(u"SELECT nInfraMostu, gInfraMostu, nInfraUseku, NazMostu FROM InfraMosty"_s),
              QStringList{u"5|G-M-5|4|Most"_s});
    EXPECT_EQ(Rows(u"SELECT nInfraTunelu, gInfraTunelu, nInfraUseku, NazTunelu FROM InfraTunely"_s),
              QStringList{u"6|G-T-6|4|Tunel"_s});
    for (const char* table : {"InfraUseky", "InfraMosty", "InfraTunely"}) {
        const QStringList columns = Columns(QLatin1String(table));
        // The list holds whole lower-case names, so "ninfrauseku" does not count as "ninfrauseky".
        // Each table is checked for all three old names, which covers the section reference in
        // bridges and tunnels as well as the keys.
        EXPECT_FALSE(columns.contains(u"ninfrauseky"_s)) << table;
        EXPECT_FALSE(columns.contains(u"ninframosty"_s)) << table;
        EXPECT_FALSE(columns.contains(u"ninfratunely"_s)) << table;
    }
    // The renamed key is still the key: a second row of it is refused, a new row takes another.
    EXPECT_THROW(Exec(u"INSERT INTO InfraMosty (nInfraMostu, gInfraMostu, nUzlu) VALUES (5, 'G-M-X', 1)"_s),
                 CDBException);
    ASSERT_TRUE(Save<CRsInfraMosty>([](CRsInfraMosty& r) {
        r.m_strNazMostu = u"Nový"_s;
        r.m_nInfraUseku = 4;
    })) << m_strError.toStdString();
    EXPECT_NE(m_nKey, 5);
    CRsInfraMosty bridge;
    bridge.Initialize();
    bridge.m_pInfraUseky->SetUsed();
    bridge.SetMultiFetch(10, u"InfraMosty.NazMostu, InfraUseky.IdeUseku"_s);
    bridge.SetOrderBy(u"InfraMosty.nInfraMostu"_s);
    // Rows come by key, so "Most" (5) stands first only if the new row's key is greater than 5.
    // Both show U4 through the joined section.
    EXPECT_EQ(ListRows(bridge, {u"NazMostu"_s, u"IdeUseku"_s}), (QStringList{u"Most|U4"_s, u"Nový|U4"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(EarlierTablesTest);

} // namespace ZYR_UNITY_ID
} // namespace
