/*
 * Checks how organisations are numbered and kept unique within a node, and what a delete takes
 * along. The saving cases go through the recordset with a switchable own node, while the delete
 * cases start from organisation 10 of the shared fixture and add rows by SQL. Each delete case
 * also holds rows of other organisations, which must survive.
 */
#include "framework/data/ZyrStrings.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/organisations/testkit/OrganisationTests.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class OrganisationRecordsetTest : public RegisterRecordsetTest
{
protected:
    // An empty identifier leaves the numbering to the save, which gives 001 and then 002 in an
    // empty node.
    bool SaveOrg(const QString& name, const QString& ide = QString(), bool identifierKeyOff = false)
    {
        return Save<CRsOrg>([&](CRsOrg& o) {
            // The option is set on the recordset before the row is written, because the unique key
            // is checked during the save.
            if (identifierKeyOff)
                o.SkipIdeOrgUniqueKey();
            o.m_strNazOrg = name;
            o.m_strIdeOrg = ide;
        });
    }
    QStringList Identifiers(long node)
    {
        return Rows(u"SELECT IdeOrg FROM Org WHERE nUzlu = %1 ORDER BY IdeOrg"_s.arg(node));
    }
    // Changes the node that later saves write to and within which they number and compare.
    void SetOwnNode(long node) { Product().TestCore().TestParam().m_nOwnNode = node; }
};

TEST_P(OrganisationRecordsetTest, AnOrganisationIsNumberedAndUniqueByNameAndIdentifierWithinItsNode)
{
    const QString duplicate = ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0);
    ASSERT_TRUE(SaveOrg(u"Alfa"_s)) << m_strError.toStdString();
    ASSERT_TRUE(SaveOrg(u"Beta"_s)) << m_strError.toStdString();
    EXPECT_EQ(Identifiers(kOwnNode), (QStringList{u"001"_s, u"002"_s}));
    EXPECT_EQ(Rows(u"SELECT nTypuOrg FROM Org WHERE NazOrg = 'Alfa'"_s),
              QStringList{QString::number(TypeKey(CRsOrg::kBasicKindGuid))});

    // No identifier is given, so only the name can cause the refusal; the next case reverses this
    // with a new name and a taken identifier.
    EXPECT_FALSE(SaveOrg(u"Alfa"_s)) << "the same name twice in a node";
    EXPECT_TRUE(m_strError.contains(duplicate)) << m_strError.toStdString();
    EXPECT_FALSE(SaveOrg(u"Gama"_s, u"002"_s)) << "the same identifier twice in a node";
    EXPECT_TRUE(m_strError.contains(duplicate)) << m_strError.toStdString();
    EXPECT_TRUE(SaveOrg(u"Gama"_s, u"002"_s, true)) << "the identifier is no key with the option on";
    EXPECT_FALSE(SaveOrg(u"Gama"_s, u"003"_s, true)) << "the name stays a key with the option on";
    EXPECT_TRUE(m_strError.contains(duplicate)) << m_strError.toStdString();

    // The other node starts empty, so its numbering begins again at 001 and Alfa is free there.
    SetOwnNode(kOtherNode);
    ASSERT_TRUE(SaveOrg(u"Alfa"_s)) << "the same name in another node: " << m_strError.toStdString();
    EXPECT_EQ(Identifiers(kOtherNode), QStringList{u"001"_s});
    // The identifier 002 appears twice because Gama was saved with the identifier key off; the
    // refused saves added no row.
    EXPECT_EQ(Identifiers(kOwnNode), (QStringList{u"001"_s, u"002"_s, u"002"_s}));
}

TEST_P(OrganisationDeleteTest, AnOrganisationWithOnlyContactsGoesWithItsAddressAndContactsWithoutAQuestion)
{
    // Organisation 11 and its contact 3 are the control rows that the delete must not touch.
    Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (11, 'G-ORG-11', 1, 'Beta')"_s);
    Exec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOrg, KodSpoje) VALUES "
         "(1, 'G-SPO-1', 1, 10, '222111222'), (2, 'G-SPO-2', 1, 10, 'alfa@example.cz'), (3, 'G-SPO-3', 1, 11, '1')"_s);
    // No answers are supplied, as this delete is expected to ask nothing; the list of questions is
    // checked next.
    EXPECT_EQ(DeleteOrg({}), u"no exception"_s);
    EXPECT_TRUE(Product().m_messages.m_questions.isEmpty());
    EXPECT_EQ(Rows(u"SELECT nOrg FROM Org"_s), QStringList{u"11"_s});
    EXPECT_TRUE(Rows(u"SELECT nAdresy FROM Adresy"_s).isEmpty());
    EXPECT_EQ(Rows(u"SELECT nSpoje FROM Spoje"_s), QStringList{u"3"_s}) << "another organisation's contact stays";
    // ZyrDel holds the GUIDs of the deleted rows: the address, the organisation and its two
    // contacts. Sorting makes the comparison independent of the order of deletion.
    EXPECT_EQ(Rows(u"SELECT gDel FROM ZyrDel ORDER BY gDel"_s),
              (QStringList{u"G-ADR-20"_s, u"G-ORG-10"_s, u"G-SPO-1"_s, u"G-SPO-2"_s}));
}

TEST_P(OrganisationDeleteTest, OnYesItsCooperationsGoInBothRolesAndTheOthersStay)
{
    Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (11, 'G-ORG-11', 1, 'Beta'), "
         "(12, 'G-ORG-12', 1, 'Gama')"_s);
    // Organisation 10 stands in nOrgVys of row 1 and in nOrg of row 2, while row 3 joins only 11
    // and 12.
    Exec(u"INSERT INTO OrgSouc (nOrgSouc, gOrgSouc, nUzlu, nOrg, nOrgVys) VALUES (1, 'G-OSC-1', 1, 11, 10), "
         "(2, 'G-OSC-2', 1, 10, 12), (3, 'G-OSC-3', 1, 11, 12)"_s);
    // The single answer is the yes to the one question that this delete is expected to ask.
    EXPECT_EQ(DeleteOrg({true}), u"no exception"_s);
    EXPECT_EQ(Rows(u"SELECT nOrg FROM Org ORDER BY nOrg"_s), (QStringList{u"11"_s, u"12"_s}));
    EXPECT_EQ(Rows(u"SELECT nOrgSouc FROM OrgSouc"_s), QStringList{u"3"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(OrganisationRecordsetTest);
// The fixture comes from the shared header, but its cases here run only when the suite is
// instantiated in this file.
ZYR_INSTANTIATE_DATABASE_TESTS(OrganisationDeleteTest);

} // namespace ZYR_UNITY_ID
} // namespace
