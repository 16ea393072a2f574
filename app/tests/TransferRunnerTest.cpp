/*
 * Starts two transfer commands through the document manager and checks the choices that reach the
 * wizard. A sheet factory replaces the real wizard with one that records its choice and cancels,
 * so each command returns false after leaving one entry in the shared vector.
 */
#include "app/QelDocManager.h"
#include "app/QelShellRegistration.h"
#include "exchange/transfer/TrWizPren.h"
#include "exchange/view/ExchangeCommandIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The transfer command as the shell's router starts it: what the caller preset reaches the wizard.
class TransferRunnerTest : public EntityBaseTest
{
protected:
    // The transfer command's runner is the exchange module's registration.
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        QelRegisterShell();
    }
    void TearDown() override
    {
        // The factory holds a reference to the case's vector and the global pointer names its
        // local manager; both are gone by now, so they are cleared.
        CTrWizPren::SetSheetFactory({});
        ZyrSetDocManager(nullptr);
        EntityBaseTest::TearDown();
    }
};

// A wizard that keeps what it was started with and is cancelled.
class CSeenWizard : public CTrWizPrenSheet
{
public:
    explicit CSeenWizard(std::vector<CTrWizPrenChoice>& seen) : m_seen(seen) {}
    bool Run(CTrWizPrenChoice& choice) override
    {
        // The choice is copied, as the caller's object need not outlive the run.
        m_seen.push_back(choice);
        return false;
    }

private:
    // The vector belongs to the case and must outlive each wizard.
    std::vector<CTrWizPrenChoice>& m_seen;
};

TEST_P(TransferRunnerTest, TheCallersFileNameAndTheStockStatesImportReachTheWizard)
{
    CQelDocManager manager;
    ZyrSetDocManager(&manager);
    std::vector<CTrWizPrenChoice> seen;
    CTrWizPren::SetSheetFactory([&seen](QObject*) { return std::make_unique<CSeenWizard>(seen); });

    CQelCommandParam templates;
    templates.m_nExportMode = CTrWizPren::kModeTemplates;
    templates.m_strFileName = u"/tmp/sablony.nst"_s;
    templates.m_recordKeys = {3, 1};
    EXPECT_FALSE(manager.OpenTemplate(kCmdTransfer, &templates));
    // No parameter is passed, so the import direction and the workbook limit checked below come
    // from the command itself.
    EXPECT_FALSE(manager.OpenTemplate(kCmdZepoImport, nullptr));
    // Fatal, because the checks below index both entries.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].exportMode, CTrWizPren::kModeTemplates);
    EXPECT_EQ(seen[0].fileName, u"/tmp/sablony.nst"_s);
    EXPECT_EQ(seen[0].startPage, CTrWizPrenChoice::kPageExportFile);
    EXPECT_EQ(seen[1].direction, 1);
    EXPECT_TRUE(seen[1].workbookOnly);
    EXPECT_EQ(seen[1].startPage, CTrWizPrenChoice::kPageImport);
}

ZYR_INSTANTIATE_DATABASE_TESTS(TransferRunnerTest);

} // namespace ZYR_UNITY_ID
} // namespace
