#pragma once

#include "app/QelDocManager.h"
#include "app/QelZyrVersion.h"
#include "framework/data/ZyrRecordset.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"
#include "product/core/testkit/ShellAppTestSupport.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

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
    // The application object on which the boxes' service is installed.
    CZyrDataApp m_dataApp;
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
        AddKeyColumn(QStringLiteral("nZpr"), &m_nZpr);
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
