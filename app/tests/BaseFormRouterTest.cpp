#include "app/QelDocManager.h"
#include "app/seed/QelModules.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The entity form's data check and transfer through the shell's router, which says so when the
// check is not in the program.
class BaseFormRouterTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        // The check and the transfer are routed commands of the stock and the exchange.
        QelRegisterModules();
        EntityBaseTest::SetUp();
    }
};

// What the data check and the transfer wizard got from a form, and what the check reports.
struct CCommandLog
{
    int checks = 0;
    bool oneForm = false;
    QWidget* caller = nullptr;
    QString nameAtCheck;
    std::vector<int> wizardModes;
};

// The data check and the transfer wizard as the router runs them, for one test.
class CRoutedCommands
{
public:
    CRoutedCommands(CCommandLog& log, bool checkBuilt, long problems)
    {
        ZyrSetDocManager(&m_manager);
        // Without its runner the check is not in the program.
        m_check = QelReplaceCommandClass(u"CTrTpkvCheck"_s, {});
        if (checkBuilt) {
            QelReplaceCommandClass(u"CTrTpkvCheck"_s,
                                   [&log, problems](const CQelRoutedCommand&, CZyrParamCreate* pRequest) {
                                       auto* request = dynamic_cast<CQelCommandParam*>(pRequest);
                                       ++log.checks;
                                       log.oneForm = request && request->m_bOneForm;
                                       log.caller = pRequest->m_pCallerView;
                                       CRsZkousky row;
                                       row.SetKeyFilter(1);
                                       if (row.Open() && !row.IsEOF())
                                           log.nameAtCheck = row.m_strNazZkousky;
                                       if (request && problems >= 0)
                                           request->m_nProblems = problems;
                                       return true;
                                   });
        }
        m_transfer =
            QelReplaceCommandClass(u"CTrWizPren"_s, [&log](const CQelRoutedCommand&, CZyrParamCreate* pRequest) {
                const auto* request = dynamic_cast<CQelCommandParam*>(pRequest);
                log.wizardModes.push_back(request ? request->m_nExportMode : -1);
                return true;
            });
    }
    ~CRoutedCommands()
    {
        // The program's own command objects come back.
        QelReplaceCommandClass(u"CTrTpkvCheck"_s, std::move(m_check));
        QelReplaceCommandClass(u"CTrWizPren"_s, std::move(m_transfer));
        ZyrSetDocManager(nullptr);
    }

private:
    CQelDocManager m_manager;
    CQelCommandRunner m_check;
    CQelCommandRunner m_transfer;
};

TEST_P(BaseFormRouterTest, TheTransferWizardStartsOnlyAfterADataCheckThatRanAndFoundNothing)
{
    struct Case
    {
        const char* name;
        bool checkBuilt;
        long problems; // -1: the check reports nothing
        bool wizard;
    };
    const Case cases[] = {
        {"no problem found", true, 0, true},
        {"problems found", true, 3, false},
        {"the check gave no result", true, -1, false},
        {"the check is not in the program", false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.m_texts.clear();
        CCommandLog log;
        Param().SetCurNode(m_nOwnNode);
        CZkouskyForm* form = OpenForm(u"nZkousky = 1"_s);
        {
            CRoutedCommands commands(log, c.checkBuilt, c.problems);
            form->CheckAndTransfer();
        }
        EXPECT_EQ(log.checks, c.checkBuilt ? 1 : 0);
        if (c.checkBuilt) {
            EXPECT_TRUE(log.oneForm);
            EXPECT_EQ(log.caller, form);
        } else {
            EXPECT_EQ(m_boxes.m_texts,
                      QStringList{u"Funkce \"Kontrola dat pro TPKV\" zatím není v programu k dispozici."_s});
        }
        EXPECT_EQ(log.wizardModes, c.wizard ? std::vector<int>{7} : std::vector<int>{});
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(BaseFormRouterTest);

} // namespace ZYR_UNITY_ID
} // namespace
