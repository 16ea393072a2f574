#pragma once

#include "app/QelDocManager.h"
#include "app/QelZyrVersion.h"
#include "app/core/QelShellApp.h"
#include "framework/data/ZyrRecordset.h"
#include "framework/data/ZyrUser.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// The logged-in user of a test with the given right codes.
class CTestShellUser : public CZyrUser
{
public:
    explicit CTestShellUser(std::initializer_list<int> rights = {})
    {
        SetNameAndPassword(QStringLiteral("novak"), QString());
        for (int code : rights)
            AddRight(code, -1);
    }
};

// The global context of a test: the own node and its designation are the test's; it remembers
// the node, processor, solver and item that it was given.
class CTestShellContext : public CQelShellContext
{
public:
    long GetOwnNode() override { return m_nOwnNode; }
    QString GetOwnNodeGuid() override { return m_strOwnGuid; }
    int GetNodeDesignation() const override { return m_nDesignation; }
    void SetCurNode(long nNode) override { m_nNode = nNode; }
    QString GetNodeName() const override { return m_strNodeName; }
    long GetYear() const override { return m_nYear; }
    long GetCurZpr() const override { return m_nProcessor; }
    long GetCurRes() const override { return m_nSolver; }
    void SetFromTreeItem(const QList<CTreeItem>& chain) override { m_lastChain = chain; }
    void LoadCaches() override { ++m_nCacheLoads; }
    void Reinitialize() override { ++m_nReinits; }

    long m_nOwnNode = 1;
    QString m_strOwnGuid = QStringLiteral("{own}");
    int m_nDesignation = 0;
    long m_nNode = 0;
    QString m_strNodeName;
    int m_nYear = 0;
    long m_nProcessor = 0;
    long m_nSolver = 0;
    QList<CTreeItem> m_lastChain;
    int m_nCacheLoads = 0;
    int m_nReinits = 0;
};

// The application object of a shell test.
class CTestShellApp : public CQelShellApp
{
public:
    CQelClientVersion* GetAppVersion() const override { return m_pEdition.get(); }
    const CZyrUser* GetUser() const override { return m_pUser.get(); }
    CQelShellContext* GetContext() const override { return m_pContext.get(); }
    CZyrDatabase* GetDatabase() const override { return m_pDatabase; }
    QString GetConnectionName() const override { return QStringLiteral("QelZyrTest"); }
    QWidget* GetMainWindow() const override { return m_pMainWindow; }
    bool IsCommandLineRun() const override { return !m_strCommand.isEmpty(); }
    QString GetCommandLineCommand() const override { return m_strCommand; }
    QString GetCommandLineParam(int n) const override { return m_params.value(n); }
    void WriteLog(const QString& text) const override { m_log << text; }
    bool ReloadAfterDataChange() override
    {
        ++m_nReloads;
        return true;
    }
    QString GetProgramFolder() const override { return m_strProgramFolder; }
    bool HasGsmFlag() const override { return m_bGsm; }

    std::unique_ptr<CQelClientVersion> m_pEdition = std::make_unique<CQelZyrVersion>();
    std::unique_ptr<CTestShellUser> m_pUser;
    std::unique_ptr<CTestShellContext> m_pContext = std::make_unique<CTestShellContext>();
    CZyrDatabase* m_pDatabase = nullptr;
    QWidget* m_pMainWindow = nullptr;
    QString m_strCommand;
    QStringList m_params;
    mutable QStringList m_log;
    int m_nReloads = 0;
    QString m_strProgramFolder;
    bool m_bGsm = false;
};

// A shell test without a database: its boxes go to a script, its profile store lies in a folder
// of the test, the shell application and the product's document manager are installed.
class ShellTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The texts of the boxes shown since the last call.
    QStringList TakeBoxes();

    CScriptedMessages m_messages;
    CTestShellApp m_app;
    CQelZyrDocManager m_manager;
    QTemporaryDir m_profile;
};

// Processors of a test: the rows of node 1 are this installation's.
class CRsTestZpr : public CZyrDynCreate<CRsTestZpr>
{
public:
    explicit CRsTestZpr(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("Zpr"));
        SetKeyMember(&m_nZpr);
        SetKeyColumn(QStringLiteral("nZpr"));
        AddColumn(QStringLiteral("nZpr"), &m_nZpr);
        AddColumn(QStringLiteral("nUzlu"), &m_nUzlu);
        AddColumn(QStringLiteral("NazOrg"), &m_strNazOrg, 100);
        AddColumn(QStringLiteral("NazZpr"), &m_strNazZpr, 100);
        AddColumn(QStringLiteral("PorZpr"), &m_nPorZpr);
    }
    bool IsOwnRow() override { return m_nUzlu == 1; }

    long m_nZpr = 0;
    long m_nUzlu = 0;
    QString m_strNazOrg;
    QString m_strNazZpr;
    long m_nPorZpr = 0;
};

// Deletes every top-level frame that a test left open.
void DeleteAllFrames();
