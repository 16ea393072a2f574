#pragma once

#include "app/QelDocManager.h"
#include "app/QelZyrVersion.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"
#include "product/core/testkit/ShellAppTestSupport.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class CZyrDatabase;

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

// The processors' and the organisations' tables of the product, whose rows the shell's processor
// branches show; the tables of the processors' other lookups stay away, so no key refers to them.
void CreateProcessorTables(CZyrDatabase& database, bool sqlite);

// Deletes every top-level frame that a test left open.
void DeleteAllFrames();
