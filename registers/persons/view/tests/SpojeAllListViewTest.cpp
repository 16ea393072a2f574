/*
 * Fills the database with an organisation, two persons and five contacts, opens the list of all
 * contacts over them and compares its cells and captions. Names reach a row through the contact's
 * person, and the organisation shown is that person's, not the contact's own.
 */
#include "product/entity/testkit/RegisterViewTest.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/contacts/SpojeAllList.h"
#include "registers/persons/view/PersonsTemplateIds.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class SpojeAllListViewTest : public RegisterViewTest
{
};

TEST_P(SpojeAllListViewTest, AllContactsOfTheNodeShowTheirPersonsNamesAndOrganisationOrNone)
{
    const long phone = TypeKey(CRsSpoje::kTelefonGuid);
    // Chained arg calls replace the lowest placeholder left, so %1 becomes the own node, %2 the
    // other node and %3 the phone type.
    for (const QString& sql : {
             u"INSERT INTO Org (nOrg, gOrg, NazOrg, nUzlu) VALUES (10, 'O10', 'Alfa', %1)"_s.arg(m_nOwnNode),
             u"INSERT INTO Osoby (nOsoby, gOsoby, Jmeno, Prijmeni, nOrg, nUzlu) VALUES "
             "(30, 'P30', 'Jan', 'Novák', 10, %1), (31, 'P31', 'Eva', 'Malá', NULL, %1)"_s.arg(m_nOwnNode),
             u"INSERT INTO Spoje (nSpoje, gSpoje, nOrg, nOsoby, nTypuSpoje, KodSpoje, nUzlu) VALUES "
             "(60, 'C60', 10, NULL, %3, '111', %1), (61, 'C61', NULL, 30, %3, '222', %1), "
             "(62, 'C62', NULL, 31, %3, '333', %1), (63, 'C63', 10, NULL, %3, '444', %2), "
             "(64, 'C64', 10, NULL, %3, '555', NULL)"_s.arg(m_nOwnNode)
                 .arg(m_nOtherNode)
                 .arg(phone),
         })
        Db().ExecuteSQL(sql);
    // The context organisation does not narrow the overview.
    Param().SetCurNode(m_nOwnNode);
    Param().SetCurOrg(10);
    auto* list = new CSpojeAllList;
    ASSERT_TRUE(Open(list, kTplSpojeAllList, std::make_unique<CRsSpoje>()));
    // Sorting here makes the comparison independent of the order in which the list reads its rows.
    QStringList rows = Cells(*list, {u"KodSpoje"_s, u"Prijmeni"_s, u"Jmeno"_s, u"NazOrg"_s, u"NazTypu"_s});
    rows.sort();
    // Contact 111 has organisation 10 but no person, so its names and organisation stay empty.
    // Contact 444 of the other node is missing, while 555 without a node is listed.
    EXPECT_EQ(rows, (QStringList{u"111||||Telefon"_s, u"222|Novák|Jan|Alfa|Telefon"_s, u"333|Malá|Eva||Telefon"_s,
                                 u"555||||Telefon"_s}));
    EXPECT_EQ(list->GetColumnCaptions().mid(0, 3), (QStringList{u"Příjmení"_s, u"Jméno"_s, u"Název organizace"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(SpojeAllListViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
