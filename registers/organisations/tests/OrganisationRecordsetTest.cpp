#include "framework/data/ZyrStrings.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "app/core/testkit/RegisterRecordsetTest.h"

using namespace Qt::StringLiterals;

namespace {

class OrganisationRecordsetTest : public RegisterRecordsetTest
{
protected:
    bool SaveOrg(const QString& name, const QString& ide = QString(), bool identifierKeyOff = false)
    {
        return Save<CRsOrg>([&](CRsOrg& o) {
            o.SetIdentifierKeyOff(identifierKeyOff);
            o.m_strNazOrg = name;
            o.m_strIdeOrg = ide;
        });
    }
    QStringList Identifiers(long node)
    {
        return Rows(u"SELECT IdeOrg FROM Org WHERE nUzlu = %1 ORDER BY IdeOrg"_s.arg(node));
    }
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

    EXPECT_FALSE(SaveOrg(u"Alfa"_s)) << "the same name twice in a node";
    EXPECT_TRUE(m_strError.contains(duplicate)) << m_strError.toStdString();
    EXPECT_FALSE(SaveOrg(u"Gama"_s, u"002"_s)) << "the same identifier twice in a node";
    EXPECT_TRUE(m_strError.contains(duplicate)) << m_strError.toStdString();
    EXPECT_TRUE(SaveOrg(u"Gama"_s, u"002"_s, true)) << "the identifier is no key with the option on";

    SetOwnNode(kOtherNode);
    ASSERT_TRUE(SaveOrg(u"Alfa"_s)) << "the same name in another node: " << m_strError.toStdString();
    EXPECT_EQ(Identifiers(kOtherNode), QStringList{u"001"_s});
    EXPECT_EQ(Identifiers(kOwnNode), (QStringList{u"001"_s, u"002"_s, u"002"_s}));
}

class OrganisationDeleteTest : public OrganisationRecordsetTest
{
protected:
    // Organisation 10 with its seat address 20; what refers to it is up to the case.
    void SetUp() override
    {
        OrganisationRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto) VALUES (20, 'G-ADR-20', 1, 'Praha')"_s);
        Exec(
            u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, IdeOrg, nAdresy) VALUES (10, 'G-ORG-10', 1, 'Alfa', '001', 20)"_s);
    }
    // Deletes organisation 10 as a list does; the text thrown, "no exception" when none.
    QString DeleteOrg(std::deque<bool> answers)
    {
        Product().m_messages.m_questions.clear();
        Product().m_messages.m_answers = std::move(answers);
        CRsOrg org;
        org.InitializeWithoutLookups();
        org.SetKeyFilter(10);
        EXPECT_TRUE(org.Open() && !org.IsEOF());
        org.SetMayOfferDependants(true);
        try {
            org.DeleteRecord();
        } catch (const CDBException& e) {
            return e.m_strError;
        }
        return u"no exception"_s;
    }
};

TEST_P(OrganisationDeleteTest, AnOrganisationNobodyRefersToGoesWithItsAddressWithoutAQuestion)
{
    EXPECT_EQ(DeleteOrg({}), u"no exception"_s);
    EXPECT_TRUE(Product().m_messages.m_questions.isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nOrg FROM Org"_s).isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nAdresy FROM Adresy"_s).isEmpty());
    EXPECT_EQ(Rows(u"SELECT gDel FROM ZyrDel ORDER BY gDel"_s), (QStringList{u"G-ADR-20"_s, u"G-ORG-10"_s}));
}

TEST_P(OrganisationDeleteTest, ReferredToItAsksAndOnYesDeletesItsPersonsAndDetachesItsBuildings)
{
    Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni, nOrg) VALUES (30, 'G-OSO-30', 1, 'Novák', 10)"_s);
    Exec(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nOrg) VALUES (40, 'G-BUD-40', 1, 'Sklad', 10)"_s);
    const QString expectedQuestionStart = u"Došlo k chybě při pokusu o smazání organizace !\n\n"_s;
    const QString expectedQuestionEnd = u"záznamů nevratným způsobem ?"_s;

    EXPECT_TRUE(DeleteOrg({false}).isEmpty()) << "No: nothing to show";
    ASSERT_EQ(Product().m_messages.m_questions.size(), 1);
    const QString question = Product().m_messages.m_questions[0];
    EXPECT_TRUE(question.startsWith(expectedQuestionStart)) << question.toStdString();
    EXPECT_TRUE(question.contains(u"\nPřejete si opravdu organizaci odstranit,\n"_s)) << question.toStdString();
    EXPECT_TRUE(question.endsWith(expectedQuestionEnd)) << question.toStdString();
    EXPECT_GT(question.indexOf(u"Přejete"_s), expectedQuestionStart.size() + 1) << "the database's refusal between";
    EXPECT_EQ(Rows(u"SELECT nOrg FROM Org"_s), QStringList{u"10"_s});
    EXPECT_EQ(Rows(u"SELECT nOrg FROM Osoby"_s), QStringList{u"10"_s});
    EXPECT_EQ(Rows(u"SELECT nOrg FROM Budovy"_s), QStringList{u"10"_s});
    EXPECT_TRUE(Rows(u"SELECT gDel FROM ZyrDel"_s).isEmpty());

    EXPECT_EQ(DeleteOrg({true}), u"no exception"_s);
    EXPECT_TRUE(Rows(u"SELECT nOrg FROM Org"_s).isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nOsoby FROM Osoby"_s).isEmpty());
    EXPECT_EQ(Rows(u"SELECT nBudovy, nOrg FROM Budovy"_s), QStringList{u"40|<NULL>"_s});
    EXPECT_EQ(Rows(u"SELECT gDel FROM ZyrDel ORDER BY gDel"_s),
              (QStringList{u"G-ADR-20"_s, u"G-ORG-10"_s, u"G-OSO-30"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(OrganisationRecordsetTest);
ZYR_INSTANTIATE_DATABASE_TESTS(OrganisationDeleteTest);

} // namespace
