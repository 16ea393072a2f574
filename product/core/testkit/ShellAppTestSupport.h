#pragma once

#include "framework/data/ZyrUser.h"
#include "product/core/QelClientVersion.h"
#include "product/core/QelParam.h"
#include "product/core/QelShellApp.h"

#include <QStringList>
#include <memory>

// The edition of the product program as its shell creates it: every edition question is answered
// for the product.
class CTestProductVersion : public CQelClientVersion
{
public:
    using CQelClientVersion::CQelClientVersion;

    bool IsQelZyrProduct() const override { return true; }
};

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

// The application object of a test as the shell's pieces see it. Without a context of the test
// it answers with the product's global context of the running core.
class CTestShellApp : public CQelShellApp
{
public:
    CQelClientVersion* GetAppVersion() const override { return m_pEdition.get(); }
    const CZyrUser* GetUser() const override { return m_pUser.get(); }
    CQelShellContext* GetContext() const override
    {
        return m_pContext ? static_cast<CQelShellContext*>(m_pContext.get()) : QelGetParam();
    }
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
    std::vector<SQelListViewCaption> GetListViewCaptions() const override { return m_listViewCaptions; }

    std::unique_ptr<CQelClientVersion> m_pEdition = std::make_unique<CTestProductVersion>();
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
    std::vector<SQelListViewCaption> m_listViewCaptions;
};
