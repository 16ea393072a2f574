/*
 * Checks which workplaces and columns the workplace list shows when it is opened from a
 * workplace's form, from a building's form, or directly under a current organisation. SetUp
 * inserts the shared rows and installs a recorder callback. A command sent to a form ends in that
 * callback, which builds the list and leaves it in m_pList for the test to read. The tests compare
 * sorted columns, so the order of the rows plays no part.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsPracov.h"
#include "registers/sites/view/BudovyForm.h"
#include "registers/sites/view/PracovForm.h"
#include "registers/sites/view/PracovList.h"
#include "registers/sites/view/SitesTemplateIds.h"

#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The control room (1) manages the workshop (2) and the store (3); the workshop manages the
// garage (4); the office (5) has no managing workplace. All stand in one building; the gate (6)
// stands in another.
class WorkplaceListViewTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A skip or a fatal failure in the base set-up still returns here normally, so it has to
        // be asked for before the inserts run.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        Db().ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G-O-1', %1, 'Hasiči')"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Ulice, PSC, Misto) VALUES "
                        "(7, 'G-A-7', %1, 'Polní 5', '28002', 'Kolín')"_s.arg(node));
        // The second building has no address (NULL), so an address text can only come from
        // building 2.
        Db().ExecuteSQL(
            u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, IdeBudovy, NazBudovy, nOrg, nAdresy) VALUES "
            "(2, 'G-B-2', %1, '001', 'Zbrojnice', 1, 7), (3, 'G-B-3', %1, '002', 'Brána', 1, NULL)"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO Pracov (nPracov, gPracov, nUzlu, IdePracov, NazPracov, nBudovy) VALUES "
                        "(1, 'G-P-1', %1, '001', 'Velín', 2), (2, 'G-P-2', %1, '002', 'Dílna', 2), "
                        "(3, 'G-P-3', %1, '003', 'Sklad', 2), (4, 'G-P-4', %1, '004', 'Garáž', 2), "
                        "(5, 'G-P-5', %1, '005', 'Kancelář', 2), (6, 'G-P-6', %1, '006', 'Vrátnice', 3)"_s.arg(node));
        // A row reads key, GUID, node, subordinate, superior: 2 and 3 stand under 1, and 4 under
        // 2. Garáž is thus two steps below Velín, which lets a test tell direct subordinates from
        // indirect ones.
        Db().ExecuteSQL(u"INSERT INTO PracovStru (nPracovStru, gPracovStru, nUzlu, nPracov, nPracovVys) VALUES "
                        "(1, 'G-PS-1', %1, 2, 1), (2, 'G-PS-2', %1, 3, 1), (3, 'G-PS-3', %1, 4, 2)"_s.arg(node));
        // Opens the workplace list for real when a view asks for it, in the full column set when asked.
        m_recorder.emplace();
        // The lambda captures this, so m_bFullColumnSet is read when a view asks for the list and
        // not when the lambda is installed. A test may therefore set it after SetUp, but must do
        // so before it sends the command.
        m_recorder->m_onOpen = [this](int nTemplateId, CZyrParamCreate*) {
            if (nTemplateId != kTplPracovList)
                return false;
            auto* list = new CPracovList;
            list->SetExtraColumnsFlag(m_bFullColumnSet);
            m_pList = OpenInFrame<CRsPracov>(m_frames, list, nTemplateId, QString());
            return m_pList != nullptr;
        };
    }
    void TearDown() override
    {
        // The callback uses m_frames and this fixture, so it has to be gone before the base class
        // takes its own state down.
        m_recorder.reset();
        EntityBaseTest::TearDown();
    }

    // The workplace's form, and from it its subordinate workplaces.
    CPracovList* OpenSubordinates(long workplace)
    {
        Param().SetCurNode(m_nOwnNode);
        auto* form =
            OpenInFrame<CRsPracov>(m_frames, new CPracovForm, kTplPracovForm, u"Pracov.nPracov = %1"_s.arg(workplace));
        if (!form)
            return nullptr;
        // m_pList is read right after the send, so the list has to be opened while the command is
        // being handled.
        ZyrSendCommand(form, kPodrizenaPracoviste);
        return m_pList;
    }
    // Gives the texts of one column over all rows, sorted. An unknown column yields "<no column>"
    // for each row, so a wrong name fails with a readable text; a list without rows yields an
    // empty result for either.
    static QStringList Column(CPracovList* list, const QString& name)
    {
        QStringList cells;
        list->LoadAllRows();
        const int column = list->FindColumn(name);
        for (int row = 0; row < list->GetRowCount(); ++row)
            cells << (column < 0 ? u"<no column>"_s : list->GetCellText(row, column));
        // The sort goes by character code, so expected lists must be written in that order, with
        // empty cells first.
        cells.sort();
        return cells;
    }

    std::optional<COpenRecorder> m_recorder;
    bool m_bFullColumnSet = false;
    // Set by the recorder's callback alone; null until a view has asked for the list, or when
    // opening it failed.
    CPracovList* m_pList = nullptr;
};

// Only direct subordinates count: for workplace 1 Garáž must be absent, as its superior is 2. For
// workplace 5 the list must open and be empty, which differs from not opening at all.
TEST_P(WorkplaceListViewTest, TheSubordinateWorkplacesAreExactlyThoseManagedByTheWorkplace)
{
    const struct
    {
        long workplace;
        QStringList names;
    } cases[] = {
        {1, {u"Dílna"_s, u"Sklad"_s}},
        {2, {u"Garáž"_s}},
        {5, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.workplace);
        // Without this, a command that opens nothing would hand back the list of the previous
        // case.
        m_pList = nullptr;
        CPracovList* list = OpenSubordinates(c.workplace);
        ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(Column(list, u"Pracov.NazPracov"_s), c.names);
        if (!c.names.isEmpty()) {
            // The managing name must stand in each row: for workplace 1 the expected column is
            // Velín twice, for workplace 2 Dílna once.
            const QString managing = c.workplace == 1 ? u"Velín"_s : u"Dílna"_s;
            EXPECT_EQ(Column(list, u"PracovVys.NazPracov"_s), QStringList(c.names.size(), managing));
            EXPECT_EQ(Column(list, u"varBudovyAdresa"_s).value(0), u"Kolín, 28002, Polní 5"_s);
            EXPECT_EQ(Column(list, u"Org.NazOrg"_s).value(0), u"Hasiči"_s);
        }
        // The contacts are columns of the full column set only.
        EXPECT_EQ(list->FindColumn(u"varTelefon"_s), -1);
    }
}

// Building 2 holds workplaces 1 to 5, so only Vrátnice is missing. Velín and Kancelář have no
// superior and are listed all the same.
TEST_P(WorkplaceListViewTest, ABuildingsListShowsItsWorkplaces)
{
    Param().SetCurNode(m_nOwnNode);
    auto* form = OpenInFrame<CRsBudovy>(m_frames, new CBudovyForm, kTplBudovyForm, u"Budovy.nBudovy = 2"_s);
    ASSERT_TRUE(form);
    ZyrSendCommand(form, kPodrizenaPracoviste);
    ASSERT_TRUE(m_pList) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Column(m_pList, u"Pracov.NazPracov"_s),
              (QStringList{u"Dílna"_s, u"Garáž"_s, u"Kancelář"_s, u"Sklad"_s, u"Velín"_s}));
}

TEST_P(WorkplaceListViewTest, AnOrganisationsListShowsEachWorkplaceOfItsUnitsOnce)
{
    const QString node = QString::number(m_nOwnNode);
    Db().ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (2, 'G-O-2', %1, 'Policie')"_s.arg(node));
    // Two units of organisation 1 point at workplace 2, so a plain join would list Dílna twice.
    // Kancelář belongs to a unit of organisation 2 and must stay out.
    Db().ExecuteSQL(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, nPracov, NazOrgStrukt) VALUES "
                    "(1, 'G-OS-1', %1, 1, 2, 'Dílenská četa'), (2, 'G-OS-2', %1, 1, 2, 'Údržba'), "
                    "(3, 'G-OS-3', %1, 1, 4, 'Garáže'), (4, 'G-OS-4', %1, 2, 5, 'Hlídka')"_s.arg(node));
    Param().SetCurNode(m_nOwnNode);
    // The list is opened with an empty filter text; the current organisation is what narrows it.
    Param().SetCurOrg(1);
    CPracovList* list = OpenInFrame<CRsPracov>(m_frames, new CPracovList, kTplPracovList, QString());
    ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Column(list, u"Pracov.NazPracov"_s), (QStringList{u"Dílna"_s, u"Garáž"_s}));
    // Sorted by the address, the distinct rows still open.
    list->GetRecordset()->SetOrderBy(u"Adresy.Misto, Adresy.PSC, Adresy.Ulice"_s);
    // Databases commonly refuse SELECT DISTINCT sorted by a column outside the select list, so the
    // query has to be run again with the new order.
    ASSERT_TRUE(list->Reload()) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Column(list, u"Pracov.NazPracov"_s), (QStringList{u"Dílna"_s, u"Garáž"_s}))
        << m_boxes.m_texts.join(u'|').toStdString();
}

TEST_P(WorkplaceListViewTest, TheFullColumnSetShowsTheContactsOfEachKind)
{
    const long phone = TypeKey(CRsSpoje::kTelefonGuid);
    const long mobile = TypeKey(CRsSpoje::kMobilGuid);
    ASSERT_NE(phone, 0);
    // Each arg() fills the lowest marker still left, so the node, the phone kind and the mobile
    // kind must follow in this order. The phone with the higher PorCisSpoje goes in first, under
    // the lower key, so that neither key nor insertion order gives the expected text.
    Db().ExecuteSQL(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nPracov, nTypuSpoje, KodSpoje, PorCisSpoje) VALUES "
                    "(10, 'G-K-10', %1, 2, %2, '224111333', 2), (11, 'G-K-11', %1, 2, %2, '224111222', 1), "
                    "(12, 'G-K-12', %1, 3, %3, '603000000', 1)"_s.arg(m_nOwnNode)
                        .arg(phone)
                        .arg(mobile));
    m_bFullColumnSet = true;
    CPracovList* list = OpenSubordinates(1);
    ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
    // The empty cell sorts first: here it is Sklad, which has no phone, and in the mobile column
    // Dílna.
    EXPECT_EQ(Column(list, u"varTelefon"_s), (QStringList{QString(), u"224111222, 224111333"_s}));
    EXPECT_EQ(Column(list, u"varMobil"_s), (QStringList{QString(), u"603000000"_s}));
    // Hidden columns show in the full column set.
    EXPECT_FALSE(list->IsColumnHidden(u"Adresy.Misto"_s));
}

ZYR_INSTANTIATE_DATABASE_TESTS(WorkplaceListViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
