/*
 * Opens a product form on seeded rows of the own node and of another node and checks which
 * commands it allows, which rights it holds and what it passes to the views it opens. Each test
 * fills the shared context through Param() before the form opens, because the form reads it then
 * and leaves it empty for the next view. Opens that a form asks for end in a recorder, where
 * RouteCommands plugs in answers for the data check and the transfer wizard.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class BaseFormTest : public EntityBaseTest
{
};

// What the data check and the transfer wizard got from a form, and what the check reports.
struct CCommandLog
{
    int checks = 0;
    bool oneForm = false;
    QWidget* caller = nullptr;
    // The name read from the database during the check, which tells whether the form had saved by
    // then.
    QString nameAtCheck;
    // One entry for each wizard request, in order; -1 stands for a request of another class.
    std::vector<int> wizardModes;
};

// The data check and the transfer wizard as the shell's router hands them the form's requests, for
// the recorder's life; the check reports the problems given (-1: nothing). Every other view is refused.
void RouteCommands(COpenRecorder& recorder, CCommandLog& log, long problems)
{
    // The log is captured by reference and must outlive the recorder's use of this hook; the
    // problem count is copied.
    recorder.m_onOpen = [&log, problems](int nTemplateId, CZyrParamCreate* pRequest) {
        // Gives null for a request of another class, so each later use of the product's members
        // tests it first.
        auto* request = dynamic_cast<CQelCommandParam*>(pRequest);
        if (nTemplateId == kCmdTpkvCheck) {
            ++log.checks;
            log.oneForm = request && request->m_bOneForm;
            log.caller = pRequest->m_pCallerView;
            // A recordset of its own reads row 1 again, so an edit still held only in the form's
            // recordset would not show up here.
            CRsZkousky row;
            row.SetKeyFilter(1);
            if (row.Open() && !row.IsEOF())
                log.nameAtCheck = row.m_strNazZkousky;
            // With -1 the request's count stays as the form sent it, as if the check had reported
            // nothing.
            if (request && problems >= 0)
                request->m_nProblems = problems;
            return true;
        }
        if (nTemplateId == kCmdTransfer) {
            log.wizardModes.push_back(request ? request->m_nExportMode : -1);
            return true;
        }
        return false;
    };
}

TEST_P(BaseFormTest, AFormChangesOnlyRowsOfTheOwnNodeAndFollowsTheNodeOfTheRecord)
{
    // The own row first, then the other node's row.
    Param().SetCurNode(m_nOwnNode);
    CZkouskyForm* form = OpenForm(u"nZkousky IN (1, 2)"_s);
    ASSERT_EQ(form->GetCurrentKey(), 1);
    EXPECT_TRUE(form->IsCommandEnabled(kCmdBeginEdit));
    EXPECT_TRUE(form->IsCommandEnabled(kCmdDelete));
    EXPECT_TRUE(form->IsCommandEnabled(kCmdNew));

    // Moving to row 2 has to switch the form's node and its commands without a new open, and
    // moving back has to restore them.
    ASSERT_TRUE(ZyrSendCommand(form, kCmdRecordNext));
    ASSERT_EQ(form->GetCurrentKey(), 2);
    EXPECT_EQ(form->GetCurNode(), m_nOtherNode);
    EXPECT_FALSE(form->IsCommandEnabled(kCmdBeginEdit));
    EXPECT_FALSE(form->IsCommandEnabled(kCmdDelete));
    EXPECT_FALSE(form->IsCommandEnabled(kCmdNew));

    ASSERT_TRUE(ZyrSendCommand(form, kCmdRecordPrev));
    EXPECT_EQ(form->GetCurNode(), m_nOwnNode);
    EXPECT_TRUE(form->IsCommandEnabled(kCmdBeginEdit));
}

TEST_P(BaseFormTest, AFormOpenedOnAnotherNodesRowIsReadOnlyWhateverNodeTheOpenerGave)
{
    // The 0 covers an opener that gave no node; in all three cases the node of row 2 decides.
    for (long node : {m_nOwnNode, m_nOtherNode, 0L}) {
        SCOPED_TRACE(node);
        Param().SetCurNode(node);
        CZkouskyForm* form = OpenForm(u"nZkousky = 2"_s);
        ASSERT_EQ(form->GetCurrentKey(), 2);
        EXPECT_FALSE(form->IsCommandEnabled(kCmdBeginEdit));
        EXPECT_FALSE(form->IsCommandEnabled(kCmdDelete));
        EXPECT_FALSE(form->IsCommandEnabled(kCmdNew));
    }
}

TEST_P(BaseFormTest, TheFormKeepsItsSnapshotAndTheBindingOfItsProcessorOrSolver)
{
    struct Case
    {
        // The processor and solver go into the context; the right code and record are what the
        // form and its recordset must both hold afterwards. A solver wins over a processor: 5 with
        // 8 gives code 12 on record 8, while 5 alone gives code 11 on record 5. With neither, the
        // code is 9 and the record -1.
        long processor;
        long solver;
        long rightCode;
        long rightRecord;
    };
    // A solver held as the long NULL marker is no solver.
    const Case cases[] = {{0, 0, 9, -1}, {5, 0, 11, 5}, {5, 8, 12, 8}, {0, 8, 12, 8}, {5, kPseudoNullLong, 11, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.processor << "/" << c.solver);
        Param().SetCurNode(m_nOwnNode);
        Param().SetCurZpr(c.processor);
        Param().SetCurRes(c.solver);
        CZkouskyForm* form = OpenForm(u"nZkousky = 1"_s);
        // The form's own copy is compared as well as the recordset's, since the context is already
        // empty by now.
        EXPECT_EQ(form->RightCode(), c.rightCode);
        EXPECT_EQ(form->RightRecord(), c.rightRecord);
        EXPECT_EQ(form->GetRecordset()->GetRightCode(), c.rightCode);
        EXPECT_EQ(form->GetRecordset()->GetRightRecord(), c.rightRecord);
        // The initial update emptied the context for the next view.
        EXPECT_EQ(Param().GetCurZpr(), 0);
        EXPECT_EQ(Param().GetCurRes(), 0);
        EXPECT_EQ(Param().GetCurNode(), 0);
    }
}

TEST_P(BaseFormTest, APendingNodeServesOneOpenAndTheVariantFollowsTheFormsNodeRole)
{
    COpenRecorder recorder;
    Param().SetCurNode(m_nOtherNode);
    CZkouskyForm* form = OpenForm(u"nZkousky = 2"_s);
    // The pending node is used up by the first open below: the second one, with the same template,
    // is back on the form's node. The variant does not follow the pending node, so the first open
    // is still the QMT form although it carries the own node.
    form->m_nNextNode = m_nOwnNode;
    form->OpenDocument(kTplZdrojeProstrForm, nullptr);
    form->OpenDocument(kTplZdrojeProstrForm, nullptr);
    // This template has no variant in the expected list, so it is passed on unchanged even from a
    // QMT node.
    form->OpenDocument(kTplEvidZukaNasklFormAdd, nullptr);
    // The other node has designation 2: a QMT node.
    const std::vector<std::pair<int, long>> expected = {{kTplZdrojeProstrQmtForm, m_nOwnNode},
                                                        {kTplZdrojeProstrQmtForm, m_nOtherNode},
                                                        {kTplEvidZukaNasklFormAdd, m_nOtherNode}};
    EXPECT_EQ(OpenedNodes(recorder), expected);
}

TEST_P(BaseFormTest, TheDataCheckSeesTheSavedRecordAndNeverRunsForAnotherNodesRecord)
{
    // Declared before the recorder, so it is destroyed after the hook that refers to it.
    CCommandLog log;
    COpenRecorder commands;
    RouteCommands(commands, log, 0);
    Param().SetCurNode(m_nOwnNode);
    CZkouskyForm* own = OpenForm(u"nZkousky = 1"_s);
    ASSERT_TRUE(ZyrSendCommand(own, kCmdBeginEdit));
    // The field is changed in the recordset while the form is in edit mode, so only a save by
    // CheckAndTransfer can bring the new name to the database before the check reads it.
    static_cast<CRsZkousky*>(own->GetRecordset())->m_strNazZkousky = u"upravený"_s;
    own->CheckAndTransfer();
    EXPECT_EQ(own->GetState(), CZyrRecordView::kBrowse);
    EXPECT_EQ(log.nameAtCheck, u"upravený"_s);
    // The check reported 0 problems, and the wizard was then asked for once.
    EXPECT_EQ(log.wizardModes, std::vector<int>{7});

    CZkouskyForm* foreign = OpenForm(u"nZkousky = 2"_s);
    foreign->CheckAndTransfer();
    // The count and the modes are still those of the own record, so the second form reached
    // neither the check nor the wizard.
    EXPECT_EQ(log.checks, 1);
    EXPECT_EQ(log.wizardModes, std::vector<int>{7});
}

TEST_P(BaseFormTest, FieldControlsOnAFormScopeTheirListsToTheFormsNode)
{
    struct Case
    {
        const char* name;
        QString filter;
        long contextNode;
        bool otherNode;
    };
    // The context gives no node in any case, so the node comes from the row; without a row it
    // falls back to the own node.
    const Case cases[] = {
        {"own row", u"nZkousky = 1"_s, 0, false},
        {"another node's row", u"nZkousky = 2"_s, 0, true},
        {"no row and no node", u"nZkousky = 99"_s, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Param().SetCurNode(c.contextNode);
        CZkouskyForm* form = OpenForm(c.filter);
        EXPECT_EQ(QelFormNode(form), c.otherNode ? m_nOtherNode : m_nOwnNode);
    }
}

TEST_P(BaseFormTest, EditionSwitchesOfTheFormsFollowTheEditionAndTheNodesDesignation)
{
    struct Case
    {
        const char* edition;
        bool product;
        long designation;
        bool tpkvEdition;
        bool stockFields;
        bool activation;
        bool variantSwitch;
    };
    // The stock fields need the TPKV edition and hold for designations 0 and 2 but not for 4 and
    // 5. The activation features appear only with the empty edition name, and the variant switch
    // follows the product flag whatever the edition.
    const Case cases[] = {
        {"TPKV", true, 0, true, true, false, true},       {"TPKV", true, 2, true, true, false, true},
        {"TPKV", true, 4, true, false, false, true},      {"TPKV", false, 5, true, false, false, false},
        {"", true, 0, false, false, true, true},          {"ZAKLAD", false, 2, false, false, false, false},
        {"STANDARD", true, 1, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.edition << " " << c.product << " " << c.designation);
        // The form of the case before reads no more: the node table is read afresh.
        m_frames.clear();
        const QString edition = QString::fromLatin1(c.edition);
        if (c.product)
            m_shell.m_pEdition = std::make_unique<CTestProductVersion>(edition);
        else
            m_shell.m_pEdition = std::make_unique<CQelClientVersion>(edition);
        // The designation is written straight to the table, so the caches must be loaded again
        // before the form opens or it would work with the previous case's value.
        Db().ExecuteSQL(u"UPDATE Uzle SET KodUrceniTpkv = %1 WHERE nUzlu = %2"_s.arg(c.designation).arg(m_nOtherNode));
        Param().LoadCaches();
        Param().SetCurNode(m_nOtherNode);
        CZkouskyForm* form = OpenForm(u"nZkousky = 2"_s);
        EXPECT_EQ(IsTpkvEdition(), c.tpkvEdition);
        EXPECT_EQ(form->UsesTpkvStockFields(), c.stockFields);
        EXPECT_EQ(AppHasActivationFeatures(), c.activation);
        EXPECT_EQ(CBaseForm::IsVariantListSwitch(), c.variantSwitch);
        EXPECT_EQ(CBaseList::IsVariantListSwitch(), c.variantSwitch);
        // These two answers are the same in every case, whatever the edition and designation.
        EXPECT_TRUE(CBaseForm::IsVersionFlag18());
        EXPECT_EQ(CBaseList::IsPkltEdition(), false);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(BaseFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
