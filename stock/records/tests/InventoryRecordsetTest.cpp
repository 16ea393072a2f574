/*
 * Runs database tests of the inventory recordset: the defaults a new record gets, and the rule
 * that refuses a second inventory of the same scope. SetUp stores the rows that the inventories
 * point to, SaveInventory fills and saves one record through the base fixture, and IsDuplicate
 * reads the error text which that save left behind. The tests are instantiated through the
 * database macro at the end.
 */
#include "framework/data/ZyrStrings.h"
#include "framework/platform/values/PseudoNull.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "stock/records/RsEvidInvent.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Marks a case that leaves out the store or the event.
constexpr long kNone = kPseudoNullLong;

// Two groups, a store and two crisis situations of the own node.
class InventoryRecordsetTest : public RegisterRecordsetTest
{
protected:
    // The fixed keys 10, 20, 21, 30 and 31 are the ones the cases below refer to, so they must
    // change together.
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that call, so the inserts
        // must be held back here.
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu, SymZdroje) VALUES "
             "(10, 'G-ES-10', 1, 'S1', '1')"_s);
        Exec(u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup) VALUES "
             "(20, 'G-IS-20', 1, 'Pozemky'), (21, 'G-IS-21', 1, 'Budovy')"_s);
        Exec(u"INSERT INTO Udal (nUdal, gUdal, nUzlu, IdeEvidUdal) VALUES (30, 'G-U-30', 1, 'KS1'), "
             "(31, 'G-U-31', 1, 'KS2')"_s);
    }
    bool SaveInventory(long group, long store, long event, const char* name = "Inventura", const char* oss = "")
    {
        return Save<CRsEvidInvent>([&](CRsEvidInvent& inventory) {
            inventory.m_nEvidInventSkup = group;
            inventory.m_nEvidSkladu = store;
            inventory.m_nUdal = event;
            inventory.m_strNazEvidInvent = QString::fromUtf8(name);
            inventory.m_strNazOrg1 = QString::fromUtf8(oss);
        });
    }
    // Only the text before the first '%' of the message is compared, so the values filled into it
    // do not matter.
    bool IsDuplicate() const { return m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0)); }
};

TEST_P(InventoryRecordsetTest, ANewInventoryIsNamedDatedTodayAndPrintsFifteenItemsPerPage)
{
    CRsEvidInvent inventories;
    inventories.SetEmptyFilter();
    ASSERT_TRUE(inventories.Open());
    inventories.AddNew();
    CZyrDateTime today;
    today.SetToday();
    EXPECT_EQ(inventories.m_strNazEvidInvent, u"Inventura"_s);
    EXPECT_EQ(inventories.m_nPocPolStr, 15);
    EXPECT_EQ(inventories.m_DatEvidInvent.Format(), today.Format());
    // Neither part can be negative, so a sum of 0 means that both are 0 and the date carries no
    // time.
    EXPECT_EQ(inventories.m_DatEvidInvent.GetHour() + inventories.m_DatEvidInvent.GetMinute(), 0);
    inventories.CancelUpdate();
}

// The scope is unique in the node, whatever the name; a missing store or event compares as none, and the
// organisation names take part.
TEST_P(InventoryRecordsetTest, AnInventoryIsUniqueByItsScopeNotByItsName)
{
    // The cases share one database and run in order: each saved row stays and decides the later
    // ones. The third is refused because the first already holds 20, 10, 30; the seventh is saved
    // beside the fifth because its organisation differs.
    const struct
    {
        const char* what;
        long group, store, event;
        const char* name;
        const char* oss;
        bool saved;
    } cases[] = {
        {"group, store and event", 20, 10, 30, "Inventura", "", true},
        {"another event", 20, 10, 31, "Inventura", "", true},
        {"the same scope under another name", 20, 10, 30, "Jarní", "", false},
        {"another group", 21, 10, 30, "Inventura", "", true},
        {"group and store alone", 20, 10, kNone, "Inventura", "", true},
        {"group and store alone again", 20, 10, kNone, "Podzimní", "", false},
        {"group and store alone for an OSS", 20, 10, kNone, "Inventura", "Ministerstvo vnitra", true},
        {"group and event alone", 20, kNone, 30, "Inventura", "", true},
        {"group and event alone again", 20, kNone, 30, "Inventura", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SaveInventory(c.group, c.store, c.event, c.name, c.oss), c.saved) << m_strError.toStdString();
        // A save refused for another reason than a duplicate fails here, although the check above
        // would accept it.
        EXPECT_EQ(IsDuplicate(), !c.saved) << m_strError.toStdString();
    }
    // Six of the nine cases expect to be saved, so a refused record must leave no row behind.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidInvent"_s), QStringList{u"6"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(InventoryRecordsetTest);

} // namespace ZYR_UNITY_ID
} // namespace
