#pragma once

#include "framework/platform/db/DbmsKind.h"
#include "framework/platform/odbc/OdbcDataSources.h"

#include <QString>
#include <memory>
#include <vector>

class CZyrDatabase;

// The data-source page of the creation wizard without its widgets: it lists the data sources,
// connects to the chosen one with the user and password of the login page, recognises the
// database server behind it and tells which wizard buttons the page offers. Its connection is
// the one on which the creation command runs the scripts; it lives as long as this object.
class CWizCreasqlConnection
{
public:
    // The radio group of the page: the server was not recognised, or it was.
    enum ServerIndex
    {
        kServerNotRecognised = 0,
        kServerRecognised = 1,
    };
    // The wizard buttons, as flags.
    enum WizardButton
    {
        kButtonBack = 0x1,
        kButtonNext = 0x2,
    };

    CWizCreasqlConnection();
    ~CWizCreasqlConnection();
    CWizCreasqlConnection(const CWizCreasqlConnection&) = delete;
    CWizCreasqlConnection& operator=(const CWizCreasqlConnection&) = delete;

    // The data sources the user chooses from.
    static std::vector<COdbcDataSource> DataSources();
    // The connect text of a data source with the user and password; every value braced where it
    // would otherwise end its attribute, so that none of them can add attributes.
    static QString ConnectText(const QString& dataSource, const QString& user, const QString& password);

    // The page is entered: any connection is closed, so the data source is chosen anew.
    void Enter();
    // The user chose a data source (an empty name: the choice was cancelled): the previous
    // connection is closed and the chosen one opened without a prompt. A refused connection is
    // shown to the user. True when connected.
    bool Browse(const QString& dataSource, const QString& user, const QString& password);

    bool IsConnected() const { return m_bConnected; }
    // The connection's data source as the driver names it; empty without a connection.
    QString GetDataSourceName() const { return m_strDataSourceName; }
    int GetServerIndex() const { return m_nServerIndex; }
    int GetWizardButtons() const;
    // The dialect of the scripts for the connected server: PostgreSQL's or SQL Server's.
    DbmsKind GetTargetKind() const;
    CZyrDatabase& GetDatabase() { return *m_pDatabase; }

private:
    void Disconnect();
    void RefreshConnection();

    std::unique_ptr<CZyrDatabase> m_pDatabase;
    bool m_bConnected = false;
    QString m_strDataSourceName;
    int m_nServerIndex = kServerNotRecognised;
};
