/*
 * Checks the contact list against the organisation in the global context. SetUp stores four
 * contacts, OpenList opens the list under whatever context the test has set beforehand, and
 * SortedCells turns its rows into comparable text. One test compares the rows with and without a
 * context organisation, the other sends the command for a new contact and looks at the form that
 * opens.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/contacts/SpojeList.h"
#include "registers/organisations/view/testkit/OpenedForms.h"
#include "registers/persons/view/PersonsTemplateIds.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Alfa has a main phone and an e-mail, Beta a phone; Novák's own mobile belongs to no organisation.
class SpojeListViewTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        // The base SetUp may skip or fail, and a return from it does not stop this method, so the
        // inserts must be held back here.
        if (IsSkipped() || HasFatalFailure())
            return;
        const long phone = TypeKey(CRsSpoje::kTelefonGuid);
        const long mail = TypeKey(CRsSpoje::kEmailGuid);
        const long mobile = TypeKey(CRsSpoje::kMobilGuid);
        // The statements run in this order, so contacts are stored after the organisations and the
        // person they refer to.
        for (const QString& sql : {
                 u"INSERT INTO Org (nOrg, gOrg, NazOrg, nUzlu) VALUES (10, 'O10', 'Alfa', %1), "
                 "(11, 'O11', 'Beta', %1)"_s.arg(m_nOwnNode),
                 u"INSERT INTO Osoby (nOsoby, gOsoby, Jmeno, Prijmeni, nUzlu) VALUES (30, 'P30', 'Jan', 'Novák', %1)"_s
                     .arg(m_nOwnNode),
                 u"INSERT INTO Spoje (nSpoje, gSpoje, nOrg, nOsoby, nTypuSpoje, KodSpoje, PopisSpoje, JeHlavni, "
                 "PorCisSpoje, nUzlu) VALUES (60, 'C60', 10, NULL, %2, '222111222', 'Podatelna', 'A', 1, %1), "
                 "(61, 'C61', 10, NULL, %3, 'alfa@example.cz', NULL, 'N', 2, %1), "
                 "(62, 'C62', 11, NULL, %2, '333111222', NULL, 'A', 1, %1), "
                 "(63, 'C63', NULL, 30, %4, '603111222', NULL, 'N', 1, %1)"_s.arg(m_nOwnNode)
                     .arg(phone)
                     .arg(mail)
                     .arg(mobile),
             })
            Db().ExecuteSQL(sql);
    }
    // Gives null when the list does not open, so callers assert on the result before using it. The
    // node and organisation must be in the context before the call.
    CSpojeList* OpenList()
    {
        auto* list = new CSpojeList;
        return Open(list, kTplSpojeList, std::make_unique<CRsSpoje>()) ? list : nullptr;
    }
    static QStringList SortedCells(const CZyrListView& list)
    {
        QStringList rows = Cells(list, {u"KodSpoje"_s, u"NazTypu"_s, u"PopisSpoje"_s, u"JeHlavni"_s});
        rows.sort();
        return rows;
    }
};

TEST_P(SpojeListViewTest, TheContextOrganisationsContactsAreListedWithTheirTypeOrElseAllContacts)
{
    Param().SetCurNode(m_nOwnNode);
    Param().SetCurOrg(10);
    auto* organisation = OpenList();
    ASSERT_NE(organisation, nullptr);
    EXPECT_EQ(SortedCells(*organisation),
              (QStringList{u"222111222|Telefon|Podatelna|A"_s, u"alfa@example.cz|E-mail||N"_s}));

    Param().SetCurNode(m_nOwnNode);
    // Zero stands for no context organisation, which brings in Beta's phone and the mobile that
    // only a person owns.
    Param().SetCurOrg(0);
    auto* all = OpenList();
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(SortedCells(*all), (QStringList{u"222111222|Telefon|Podatelna|A"_s, u"333111222|Telefon||A"_s,
                                              u"603111222|Mobil||N"_s, u"alfa@example.cz|E-mail||N"_s}));
}

TEST_P(SpojeListViewTest, ANewContactOpensForTheListedOrganisation)
{
    Param().SetCurNode(m_nOwnNode);
    Param().SetCurOrg(10);
    auto* list = OpenList();
    ASSERT_NE(list, nullptr);
    COpenRecorder recorder;
    // The context is emptied after the list has opened, so the 10 expected below can come only
    // from the organisation the list kept, not from the context at the time of the command.
    Param().SetCurOrg(0);
    ZyrSendCommand(list, kCmdNew);
    EXPECT_EQ(OpenedOrgs(recorder), (std::vector<std::pair<int, long>>{{kTplSpojeOrgFormAdd, 10}}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(SpojeListViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
