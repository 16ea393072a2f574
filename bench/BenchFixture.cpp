/*
 * Provides the benchmarks' common ground: registration of the module tables, batched inserts and
 * an application object with its database open. CBulkInsert only collects rows in memory until
 * Flush writes them through the database it was given, which must outlive it. CBenchApp builds its
 * settings folder, connection and application in that order, since each later step uses the
 * earlier ones.
 */
#include "BenchFixture.h"

#include "codelists/CodeListsTables.h"
#include "framework/data/database/ZyrDatabase.h"
#include "mapengine/MapEngineTables.h"
#include "measures/MeasuresTables.h"
#include "product/core/QelDbBase.h"
#include "product/core/QelParam.h"
#include "registers/contracts/ContractsTables.h"
#include "registers/organisations/OrganisationsTables.h"
#include "registers/persons/PersonsTables.h"
#include "registers/processors/ProcessorsTables.h"
#include "registers/railway/RailwayTables.h"
#include "registers/resources/ResourcesTables.h"
#include "registers/services/ServicesTables.h"
#include "registers/sites/SitesTables.h"
#include "registers/warehouses/WarehousesTables.h"
#include "risk/RiskTables.h"

#include <stdexcept>

namespace {

constexpr int kRowsPerInsert = 500;

} // namespace

void RegisterBenchTables()
{
    QelRegisterMapEngineTables();
    QelRegisterCodeListsTables();
    QelRegisterOrganisationsTables();
    QelRegisterPersonsTables();
    QelRegisterProcessorsTables();
    QelRegisterRailwayTables();
    QelRegisterResourcesTables();
    QelRegisterServicesTables();
    QelRegisterSitesTables();
    QelRegisterContractsTables();
    QelRegisterWarehousesTables();
    QelRegisterRiskTables();
    QelRegisterMeasuresTables();
}

CBulkInsert::CBulkInsert(CZyrDatabase& database, QString head) : m_database(database), m_strHead(std::move(head)) {}

void CBulkInsert::Add(const QString& values)
{
    // The values go into the statement as they stand, so the caller supplies finished SQL literals
    // separated by commas.
    m_rows << QStringLiteral("(") + values + QStringLiteral(")");
}

// Sends the rows in slices: 1,200 rows become statements of 500, 500 and 200. With no rows nothing
// is executed. Rows still held when the object is destroyed are not written, so the last Add needs
// a Flush after it.
void CBulkInsert::Flush()
{
    for (qsizetype first = 0; first < m_rows.size(); first += kRowsPerInsert)
        m_database.ExecuteSQL(m_strHead + QStringLiteral(" VALUES ") + m_rows.mid(first, kRowsPerInsert).join(u','));
    m_rows.clear();
}

CBenchApp::CBenchApp(const QString& connect)
    : m_connection(ConnectionSettings(connect)),
      m_app(WriteSettings(m_settings, m_connection.entries), m_settings.filePath(QStringLiteral("QelZyr.log")))
{
    // The factories, the login and the command-line flag are set before OpenDatabase, so that
    // opening already works with them.
    m_app.TestCore().m_createDatabase = [] { return std::make_unique<CQelDbBase>(); };
    m_app.TestCore().m_createParamGlobal = [] { return std::make_unique<CQelParam>(); };
    m_app.TestCore().SetUser(m_connection.user);
    m_app.TestCore().SetPassword(m_connection.password);
    m_app.m_bCommandLine = true;
    if (!m_app.GetCore()->OpenDatabase())
        throw std::runtime_error("the database could not be opened");
}

CZyrDatabase& CBenchApp::Database()
{
    // The constructor throws when opening fails, so a constructed object has got past
    // OpenDatabase.
    return *m_app.GetDatabase();
}
