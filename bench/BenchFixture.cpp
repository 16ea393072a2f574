#include "BenchFixture.h"

#include "framework/data/database/ZyrDatabase.h"
#include "mapengine/MapEngineTables.h"
#include "measures/MeasuresTables.h"
#include "registers/codes/CodeListsTables.h"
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
    m_rows << QStringLiteral("(") + values + QStringLiteral(")");
}

void CBulkInsert::Flush()
{
    for (qsizetype first = 0; first < m_rows.size(); first += kRowsPerInsert)
        m_database.ExecuteSQL(m_strHead + QStringLiteral(" VALUES ") + m_rows.mid(first, kRowsPerInsert).join(u','));
    m_rows.clear();
}
