/*
 * Holds one database object for its whole life and opens and closes the connection on it. Enter
 * and Browse both disconnect first and end in RefreshConnection, so the server index and source
 * name follow m_bConnected, and the buttons follow the index.
 */
#include "app/seed/WizCreasqlConnection.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/platform/odbc/OdbcConnectString.h"

CWizCreasqlConnection::CWizCreasqlConnection() : m_pDatabase(std::make_unique<CZyrDatabase>()) {}

CWizCreasqlConnection::~CWizCreasqlConnection() = default;

std::vector<COdbcDataSource> CWizCreasqlConnection::DataSources()
{
    return ListOdbcDataSources();
}

QString CWizCreasqlConnection::ConnectText(const QString& dataSource, const QString& user, const QString& password)
{
    return QStringLiteral("DSN=") + ConnectAttributeValue(dataSource) + QStringLiteral(";UID=") +
           ConnectAttributeValue(user) + QStringLiteral(";PWD=") + ConnectAttributeValue(password);
}

void CWizCreasqlConnection::Enter()
{
    Disconnect();
    RefreshConnection();
}

bool CWizCreasqlConnection::Browse(const QString& dataSource, const QString& user, const QString& password)
{
    Disconnect();
    if (!dataSource.isEmpty()) {
        try {
            // When OpenEx throws, m_bConnected keeps the false set by Disconnect, so the refresh
            // reports no server.
            m_bConnected = m_pDatabase->OpenEx(ConnectText(dataSource, user, password), CDatabase::noOdbcDialog);
        } catch (const CDBException& e) {
            ZyrShowMessage(EZyrMessage::Warning, e.m_strError);
        }
    }
    RefreshConnection();
    return m_bConnected;
}

int CWizCreasqlConnection::GetWizardButtons() const
{
    return m_nServerIndex == kServerRecognised ? kButtonBack | kButtonNext : kButtonBack;
}

DbmsKind CWizCreasqlConnection::GetTargetKind() const
{
    // Everything that is not PostgreSQL counts as SQL Server, so the answer is meaningful only
    // once the server has been recognised.
    return m_pDatabase->IsPostgreSql() ? DbmsKind::PostgreSql : DbmsKind::SqlServer;
}

void CWizCreasqlConnection::Disconnect()
{
    if (m_bConnected)
        m_pDatabase->Close();
    m_bConnected = false;
}

void CWizCreasqlConnection::RefreshConnection()
{
    // Cleared first, so nothing survives from an earlier connection. A connected but unrecognised
    // server keeps index 0 and still shows its source name.
    m_nServerIndex = kServerNotRecognised;
    m_strDataSourceName.clear();
    if (!m_bConnected)
        return;
    if (m_pDatabase->IsSqlServer() || m_pDatabase->IsPostgreSql())
        m_nServerIndex = kServerRecognised;
    m_strDataSourceName = m_pDatabase->GetDataSourceName();
}
