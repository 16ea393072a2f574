#include "product/core/QelParam.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "stock/operations/TrEvidInventSum.h"

#include <optional>
#include <utility>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Accounting items in two record stores (10, 11) and two inventory groups (30, 31), two of them in
// warehouse 50; an inventory of the own node (60), one of a logistics node (61) and one whose
// store is not set (62).
class InventorySumsTest : public RegisterRecordsetTest
{
protected:
    // The product's context reads the nodes' designations.
    InventorySumsTest() { m_bProductContext = true; }
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu, KodUrceniTpkv) VALUES (2, 'U-2', 'Logistika', 4)"_s);
        QelGetParam()->LoadCaches();
        Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr) VALUES (20, 'G-P-20', 1, 'Deka')"_s);
        Exec(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu) VALUES "
             "(10, 'G-ES-10', 1, 'S1'), (11, 'G-ES-11', 1, 'S2')"_s);
        Exec(u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup) VALUES "
             "(30, 'G-IS-30', 1, 'Pozemky'), (31, 'G-IS-31', 1, 'Stroje')"_s);
        Exec(u"INSERT INTO Sklady (nSkladu, gSkladu, nUzlu, NazSkladu) VALUES (50, 'G-S-50', 1, 'Hala')"_s);
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nProstr, nEvidSkladu, "
             "nEvidInventSkup, nSkladu, MnoUct, CenUctCelk) VALUES "
             "(40, 'G-A-40', 1, 1, 'P1', 20, 10, 30, NULL, 2.5, 100.10), "
             "(41, 'G-A-41', 1, 1, 'P2', 20, 10, 31, NULL, 1, 5), "
             "(42, 'G-A-42', 2, 1, 'P3', 20, 11, 30, 50, 10, 1), "
             "(43, 'G-A-43', 2, 1, 'P4', 20, 11, 31, 50, 4, 2)"_s);
        Exec(u"INSERT INTO EvidInvent (nEvidInvent, gEvidInvent, nUzlu, nEvidInventSkup, nEvidSkladu, nSkladu) "
             "VALUES (60, 'G-EI-60', 1, 30, 10, 50), (61, 'G-EI-61', 2, 30, 10, 50), "
             "(62, 'G-EI-62', 1, 31, NULL, NULL)"_s);
    }
    // The two texts of a run; none when it failed, with the messages it showed in m_strError.
    std::optional<std::pair<QString, QString>> Run(CTrEvidInventSum& sums)
    {
        Product().m_messages.m_messages.clear();
        if (!sums.Execute()) {
            QStringList shown;
            for (const auto& message : Product().m_messages.m_messages)
                shown << message.second;
            m_strError = shown.join(u'|');
            return std::nullopt;
        }
        return std::pair{sums.GetMnoUct(), sums.GetCenUct()};
    }
};

// The scope decides which items add up; the quantity reads without trailing zeros, the price
// stays plain, and nothing found gives the defaults.
TEST_P(InventorySumsTest, TheScopeDecidesWhichAccountingItemsAddUp)
{
    using Sums = std::pair<QString, QString>;
    const auto price = [](const QString& text) { return QString::number(text.toDouble(), 'f', 2); };
    const struct
    {
        const char* title;
        long inventory, group, store;
        Sums expected;
    } cases[] = {
        {"an ordinary node's inventory: its group in its store", 60, 0, 0, {u"2,5"_s, u"100.10"_s}},
        {"a logistics inventory: its warehouse alone", 61, 0, 0, {u"14"_s, u"3.00"_s}},
        {"an inventory without a store: its group everywhere", 62, 0, 0, {u"5"_s, u"7.00"_s}},
        {"a group over all stores", 0, 30, 0, {u"12,5"_s, u"101.10"_s}},
        {"a group in one store", 0, 31, 11, {u"4"_s, u"2.00"_s}},
        {"a whole store", 0, 0, 10, {u"3,5"_s, u"105.10"_s}},
        {"every accounting item", 0, 0, 0, {u"17,5"_s, u"108.10"_s}},
        {"nothing matches", 0, 30, 99, {u"0"_s, u"0.00"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        CTrEvidInventSum inventory(c.inventory, nullptr);
        CTrEvidInventSum scope(c.group, c.store, nullptr);
        const auto sums = Run(c.inventory > 0 ? inventory : scope);
        ASSERT_TRUE(sums) << m_strError.toStdString();
        EXPECT_EQ(sums->first, c.expected.first);
        EXPECT_EQ(price(sums->second), c.expected.second) << sums->second.toStdString();
    }
}

// An inventory that is gone fails the run with the message; the texts keep the defaults.
TEST_P(InventorySumsTest, AnInventoryThatIsGoneFailsWithItsMessage)
{
    CTrEvidInventSum sums(77, nullptr);
    EXPECT_FALSE(Run(sums));
    EXPECT_TRUE(m_strError.contains(u"Inventura nebyla nalezen !"_s)) << m_strError.toStdString();
}

ZYR_INSTANTIATE_DATABASE_TESTS(InventorySumsTest);

} // namespace ZYR_UNITY_ID
} // namespace
