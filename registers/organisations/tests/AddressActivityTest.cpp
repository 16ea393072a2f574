/*
 * Saves addresses and activities through their recordsets and reads the tables back with plain
 * SQL. The cases cover the kind an address gets, the lack of a duplicate check on addresses, the
 * condition that finds equal addresses and the names of activities within a node. Save leaves the
 * row's key in m_nKey and the error text in m_strError, so a key needed later is copied before the
 * next save.
 */
#include "framework/data/ZyrSqlText.h"
#include "framework/data/ZyrStrings.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsCinnosti.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class AddressActivityTest : public RegisterRecordsetTest
{
};

TEST_P(AddressActivityTest, AnAddressIsOfTheOrganisationKindUntilSavedAsABuildingsAddress)
{
    const long organisationKind = TypeKey(CRsAdresy::kOrganisationAddressGuid);
    const long buildingKind = TypeKey(CRsAdresy::kBuildingAddressGuid);
    // Both kinds must exist, otherwise the comparisons below could pass on two zero keys.
    ASSERT_NE(organisationKind, 0);
    ASSERT_NE(buildingKind, 0);
    ASSERT_TRUE(Save<CRsAdresy>([](CRsAdresy& a) { a.m_strMisto = u"Kolín"_s; }));
    const long key = m_nKey;
    EXPECT_EQ(Keys(u"SELECT nTypuAdresy FROM Adresy WHERE nAdresy = %1"_s.arg(key)), QList<long>{organisationKind});
    // Passing the key edits the same row. The callback sets only the street, so the change of kind
    // comes from the class used for saving.
    ASSERT_TRUE(Save<CRsAdresyBudovy>([](CRsAdresy& a) { a.m_strUlice = u"Nádražní 1"_s; }, key));
    EXPECT_EQ(Keys(u"SELECT nTypuAdresy FROM Adresy WHERE nAdresy = %1"_s.arg(key)), QList<long>{buildingKind});
}

TEST_P(AddressActivityTest, TwoOwnersWithTheSameOrNoAddressTextGetRowsOfTheirOwn)
{
    // The second round repeats both the empty address and the one with a place. Either would be
    // refused if the address text were a key.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Save<CRsAdresy>([](CRsAdresy&) {})) << m_strError.toStdString();
        EXPECT_TRUE(Save<CRsAdresy>([](CRsAdresy& a) { a.m_strMisto = u"Praha"_s; })) << m_strError.toStdString();
    }
    EXPECT_EQ(Keys(u"SELECT COUNT(*) FROM Adresy"_s), QList<long>{4});
}

TEST_P(AddressActivityTest, TheSameAddressConditionFindsTwinsAtTheSameStreetPostcodeAndPlace)
{
    struct Row
    {
        long key;
        long node;
        const char* place;
        const char* street;
        const char* postcode;
    };
    // Rows 1 and 2 are twins; 3 differs from them by postcode, 4 by node and 5 by place. Rows 6
    // and 7 are equal but have no place. The apostrophe checks that the condition quotes its
    // texts.
    const Row rows[] = {
        {1, 1, "Praha", "O'Brien 5", nullptr}, {2, 1, "Praha", "O'Brien 5", nullptr},
        {3, 1, "Praha", "O'Brien 5", "11000"}, {4, 2, "Praha", "O'Brien 5", nullptr},
        {5, 1, "Brno", "O'Brien 5", nullptr},  {6, 1, nullptr, "Dlouhá 5", "11000"},
        {7, 1, nullptr, "Dlouhá 5", "11000"},
    };
    const auto text = [](const char* value) { return value ? SqlTextLiteral(QString::fromUtf8(value)) : u"NULL"_s; };
    for (const Row& r : rows)
        Exec(u"INSERT INTO Adresy (nAdresy, nUzlu, Misto, Ulice, PSC) VALUES (%1, %2, %3, %4, %5)"_s.arg(r.key)
                 .arg(r.node)
                 .arg(text(r.place), text(r.street), text(r.postcode)));

    CRsAdresy addresses;
    EXPECT_EQ(addresses.SameAddressCondition(99), u"Adresy.nAdresy < 0"_s);
    // Row 3 finds only itself. Row 6 finds nothing, not even itself, because an address without a
    // place has no twins; 99 is a key that does not exist.
    const struct
    {
        long key;
        QList<long> twins;
    } cases[] = {{1, {1, 2}}, {3, {3}}, {6, {}}, {99, {}}};
    for (const auto& c : cases) {
        // The condition must qualify its columns with this alias, since the query below knows the
        // table only as Bydliste.
        addresses.SetSourceName(u"Bydliste"_s);
        const QString condition = addresses.SameAddressCondition(c.key);
        EXPECT_TRUE(condition.startsWith(u"(Bydliste."_s) || c.key == 99) << condition.toStdString();
        EXPECT_EQ(Keys(u"SELECT nAdresy FROM Adresy Bydliste WHERE "_s + condition), c.twins) << c.key;
    }
}

TEST_P(AddressActivityTest, AnActivityNameIsUniqueWithinTheNodeNotAcrossNodes)
{
    // The row of node 2 is inserted by SQL because the saves below write to the test's own node.
    Exec(u"INSERT INTO Cinnosti (nCinnosti, nUzlu, NazCinnosti) VALUES (900, 2, 'Doprava')"_s);
    const auto activity = [this](const QString& name) {
        return Save<CRsCinnosti>([&](CRsCinnosti& c) { c.m_strNazCinnosti = name; });
    };
    EXPECT_TRUE(activity(u"Doprava"_s)) << "another node's name is no duplicate";
    EXPECT_FALSE(activity(u"Doprava"_s));
    // The message is cut at its first percent sign, so only the fixed text before the placeholder
    // is compared.
    EXPECT_TRUE(m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0)))
        << m_strError.toStdString();
    EXPECT_TRUE(activity(QString())) << "an activity without a name is not compared";
    EXPECT_TRUE(activity(QString()));
    // The three rows are one Doprava and two unnamed activities; the refused save left nothing
    // behind.
    EXPECT_EQ(Keys(u"SELECT COUNT(*) FROM Cinnosti WHERE nUzlu = 1"_s), QList<long>{3});
}

ZYR_INSTANTIATE_DATABASE_TESTS(AddressActivityTest);

} // namespace ZYR_UNITY_ID
} // namespace
