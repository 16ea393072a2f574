/*
 * Saves services and their parameters to a test database and checks the unique rules, the default
 * kind, the key memo and the text a list shows for a value. The tests are parameterized, and the
 * macro at the end instantiates them for the databases. After a save they read the fixture's
 * m_strError for the reason of a failure and m_nKey for the key of the new row.
 */
#include "framework/data/ZyrStrings.h"
#include "framework/data/recordset/ZyrRecordsetTransfer.h"
#include "framework/util/ZyrMemoTables.h"
#include "product/core/testkit/DeleteAsList.h"
#include "registers/services/RsSluzby.h"
#include "registers/services/RsSluzbyPar.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class ServiceRecordsetTest : public WithDeleteAsList<RegisterRecordsetTest>
{
protected:
    // Leaves the kind unset, so the saved service receives the default one.
    bool SaveService(const QString& name, const QString& code = QString())
    {
        return Save<CRsSluzby>([&](CRsSluzby& s) {
            s.m_strNazSluzby = name;
            s.m_strUzivKod = code;
        });
    }
    // Compares just the part of the message before its first percent sign, because the text filled
    // in there differs from case to case. A message of the form "abc %1 def" would be recognized
    // by "abc ".
    bool IsDuplicate() const { return m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0)); }
};

TEST_P(ServiceRecordsetTest, AServiceIsUniqueByNameAndCodeWithinItsNodeAndUnclassifiedWithoutAKind)
{
    ASSERT_TRUE(SaveService(u"Doprava"_s, u"D1"_s)) << m_strError.toStdString();
    // The kind is compared by its GUID, reached through the join, so the test needs no fixed key.
    EXPECT_EQ(Rows(u"SELECT gTypu FROM Sluzby JOIN Typy ON nTypu = nTypuSluzby"_s),
              QStringList{CRsSluzby::kUnclassifiedGuid});
    {
        // The services lookup of a resource's form: the switch is set before the row is added.
        CRsSluzby service;
        service.Initialize();
        service.SetKeepKindEmpty(true);
        ASSERT_TRUE(service.Open());
        service.AddNew();
        service.m_strNazSluzby = u"Stravování"_s;
        ASSERT_TRUE(service.Update());
    }
    // The member is 0 here, yet the column must hold NULL: an empty kind is not stored as the
    // number 0.
    EXPECT_EQ(Rows(u"SELECT nTypuSluzby FROM Sluzby WHERE NazSluzby = 'Stravování'"_s), QStringList{u"<NULL>"_s})
        << "a resource's service keeps its empty kind";

    // Differs from the saved "Doprava" by case alone and must still be refused.
    EXPECT_FALSE(SaveService(u"doprava"_s));
    EXPECT_TRUE(IsDuplicate()) << m_strError.toStdString();
    // A new name does not help when the code is taken: the two rules work independently.
    EXPECT_FALSE(SaveService(u"Ubytování"_s, u"D1"_s));
    EXPECT_TRUE(IsDuplicate()) << m_strError.toStdString();

    // The node is part of both rules, so name and code are free again once the own node changes.
    Product().TestCore().TestParam().m_nOwnNode = kOtherNode;
    EXPECT_TRUE(SaveService(u"Doprava"_s, u"D1"_s)) << "another node: " << m_strError.toStdString();
}

TEST_P(ServiceRecordsetTest, TheKeyMemoOfAServiceHoldsItsParameters)
{
    // Takes a kind that exists in the test database instead of assuming its key.
    const long kind = Rows(u"SELECT MIN(nTypu) FROM Typy"_s).value(0).toLong();
    // Inserted by SQL with fixed keys, so that the memo can be asked for exact rows.
    Exec(u"INSERT INTO Sluzby (nSluzby, gSluzby, nUzlu, NazSluzby) VALUES (1, 'G-S-1', 1, 'Doprava'), "
         "(2, 'G-S-2', 1, 'Strava')"_s);
    Exec(u"INSERT INTO SluzbyPar (nSluzbyPar, gSluzbyPar, nUzlu, nSluzby, nTypuPar, HodnParText) VALUES "
         "(1, 'G-SP-1', 1, 1, %1, 'auto'), (2, 'G-SP-2', 1, 2, %1, 'oběd')"_s.arg(kind));
    CZyrMemoTables memo;
    CRsSluzby service;
    service.GetTransfer().FillPkInMemo(1, memo, -1);
    EXPECT_TRUE(memo.Contains(u"Sluzby"_s, 1));
    EXPECT_TRUE(memo.Contains(u"SluzbyPar"_s, 1));
    EXPECT_FALSE(memo.Contains(u"SluzbyPar"_s, 2)) << "another service's parameter";
}

TEST_P(ServiceRecordsetTest, AParameterValueIsUniquePerServiceKindAndNodeAndShowsAsTheListCell)
{
    ASSERT_TRUE(SaveService(u"Doprava"_s)) << m_strError.toStdString();
    // Copied now, because the later save of "Strava" puts another key into m_nKey.
    const long service = m_nKey;
    const long kind = Rows(u"SELECT MIN(nTypu) FROM Typy"_s).value(0).toLong();
    const auto parameter = [&](const QString& number, const QString& text, long owner) {
        return Save<CRsSluzbyPar>([&](CRsSluzbyPar& p) {
            p.m_nSluzby = owner;
            p.m_nTypuPar = kind;
            p.m_strHodnParNum = number;
            p.m_strHodnParText = text;
        });
    };
    struct Case
    {
        const char* what;
        QString number;
        QString text;
        bool saved;
    };
    // The order matters: each repeated value needs the row saved just before it. "Nákladní"
    // clashes with "nákladní" in spite of its capital letter, while the empty parameter can be
    // saved twice.
    const Case cases[] = {
        {"number", u"12.5"_s, {}, true},   {"the same number", u"12.5"_s, {}, false},
        {"text", {}, u"nákladní"_s, true}, {"the same text", {}, u"Nákladní"_s, false},
        {"empty", {}, {}, true},           {"empty again", {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(parameter(c.number, c.text, service), c.saved) << m_strError.toStdString();
        EXPECT_EQ(IsDuplicate(), !c.saved) << m_strError.toStdString();
    }
    ASSERT_TRUE(SaveService(u"Strava"_s)) << m_strError.toStdString();
    // Here m_nKey is the key of "Strava", under which the same number is free.
    EXPECT_TRUE(parameter(u"12.5"_s, {}, m_nKey)) << "another service: " << m_strError.toStdString();

    CRsSluzbyPar shown;
    shown.Initialize();
    shown.SetFilter(u"SluzbyPar.nSluzby = %1"_s.arg(service));
    shown.SetMultiFetch(10, u"HodnParNum,HodnParText"_s);
    shown.SetSort(u"SluzbyPar.nSluzbyPar"_s);
    // Four of the six cases were saved for this service, hence four rows. The number 12.5 appears
    // with a decimal comma, and nothing follows the bar because varNumberRow is empty. The
    // parameter of "Strava" is kept out by the filter.
    EXPECT_EQ(ListRows(shown, {u"varHodnPar"_s, u"varNumberRow"_s}),
              (QStringList{u"12,5|"_s, u"nákladní|"_s, u"|"_s, u"|"_s}))
        << "the value as the list shows it, and no row numbers";
}

ZYR_INSTANTIATE_DATABASE_TESTS(ServiceRecordsetTest);

} // namespace ZYR_UNITY_ID
} // namespace
