/*
 * Tests how a contract links its receiving person when the form supplies names instead of a key.
 * The fixture's helper saves a new or existing contract with an organisation, surname and first
 * name, and the case follows one contract through three saves. After each save the stored person
 * key shows whether somebody was found or inserted.
 */
#include "registers/contracts/RsSmlouvy.h"
#include "registers/persons/testkit/PersonTests.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class PersonContractTest : public PersonRecordsetTest
{
protected:
    // A contract whose receiving person is typed by names (and organisation) as its form does.
    bool SaveContractParty(long contractKey, long org, const QString& surname, const QString& firstName)
    {
        CRsSmlouvy contract;
        contract.Initialize();
        contract.m_pOsobyPrij->SetUsed();
        // Key 0 stands for a new contract: the recordset is opened without rows, ready for AddNew.
        // Another key loads that contract for editing.
        if (contractKey)
            contract.SetKeyFilter(contractKey);
        else
            contract.SetEmptyFilter();
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns bool.
        EXPECT_TRUE(contract.Open());
        try {
            if (contractKey) {
                contract.Edit();
                // The bound edit: a changed name relinks the person by his names.
                contract.m_pOsobyPrij->ClearLookupText();
                // With the old key dropped, the update has to search by the names set below. They
                // are set after the clearing, which would otherwise wipe them.
                contract.m_pOsobyPrij->m_nOsoby = kPseudoNullLong;
            } else {
                contract.AddNew();
                contract.m_strNazSmlouvy = u"Smlouva"_s;
            }
            contract.m_pOsobyPrij->m_nOrg = org;
            contract.m_pOsobyPrij->m_strPrijmeni = surname;
            contract.m_pOsobyPrij->m_strJmeno = firstName;
            if (!contract.Update())
                return false;
            m_nKey = contract.GetKey();
            return true;
        } catch (const CDBException& e) {
            // The text is kept so that the case can print why the save was refused.
            m_strError = e.m_strError;
            return false;
        }
    }
};

TEST_P(PersonContractTest, APersonTypedIntoAContractIsFoundByNamesOrInsertedAndARenameLinksAnotherPerson)
{
    // Both persons have the number 001, each within an own organisation.
    Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nTypuOsoby, nOrg, IdeOsoby, Prijmeni, Jmeno) VALUES "
         "(30, 'G-P-30', 1, %1, 10, '001', 'Novák', 'Jan'), (31, 'G-P-31', 1, %1, 11, '001', 'Dvořák', 'Petr')"_s.arg(
             TypeKey(CRsOsoby::kOsobyTypeGuid)));
    const QString party = u"SELECT nOsobyPrij FROM Smlouvy WHERE nSmlouvy = %1"_s;

    ASSERT_TRUE(SaveContractParty(0, 10, u"Novák"_s, u"Jan"_s)) << m_strError.toStdString();
    const long contract = m_nKey;
    EXPECT_EQ(Rows(party.arg(contract)), QStringList{u"30"_s}) << "found by names within the organisation";

    // Dvořák of organisation 11 is not the Dvořák of organisation 10: a new person is inserted.
    ASSERT_TRUE(SaveContractParty(contract, 10, u"Dvořák"_s, u"Petr"_s)) << m_strError.toStdString();
    const QStringList inserted = Rows(u"SELECT nOsoby, IdeOsoby FROM Osoby WHERE nOrg = 10 AND Prijmeni = 'Dvořák'"_s);
    ASSERT_EQ(inserted.size(), 1);
    // Organisation 10 already has 001, so its new person gets 002.
    EXPECT_EQ(inserted[0].section(u'|', 1), u"002"_s);
    EXPECT_EQ(Rows(party.arg(contract)), QStringList{inserted[0].section(u'|', 0, 0)});

    // Back to Novák: the person is linked again, and nobody was renamed.
    ASSERT_TRUE(SaveContractParty(contract, 10, u"Novák"_s, u"Jan"_s)) << m_strError.toStdString();
    EXPECT_EQ(Rows(party.arg(contract)), QStringList{u"30"_s});
    // Three surnames in key order: had the edit renamed person 30, the first one would not be
    // Novák.
    EXPECT_EQ(Rows(u"SELECT Prijmeni FROM Osoby ORDER BY nOsoby"_s),
              (QStringList{u"Novák"_s, u"Dvořák"_s, u"Dvořák"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(PersonContractTest);

} // namespace ZYR_UNITY_ID
} // namespace
