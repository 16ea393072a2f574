/*
 * Fills a key memo for resource 40 and checks which rows of which tables a transfer would take
 * along. SetUp surrounds the resource with rows of its own, of groups, structure, positions and
 * stock; Memo prepares a recordset, fills the memo and returns it as texts through Listed. The
 * tests compare these texts for different switches, and after a table needed on the way is gone.
 */
#include "framework/data/recordset/ZyrRecordsetTransfer.h"
#include "framework/util/ZyrMemoTables.h"
#include "product/core/testkit/MemoListing.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/resources/RsAnZdroje.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// What a transfer takes along with a resource: its own rows and those of the modules above.
class ResourceKeyMemoTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        // Nothing may be inserted if the base SetUp skipped the test or failed.
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje) VALUES "
             "(40, 'G-A-40', 1, 4, 'M1'), (41, 'G-A-41', 1, 4, 'M2'), (42, 'G-A-42', 1, 0, 'S1')"_s);
        // The parameter row has to point to an existing type, so the lowest key in Typy is read
        // first.
        const long type = Rows(u"SELECT MIN(nTypu) FROM Typy"_s).value(0).toLong();
        Exec(u"INSERT INTO AnZdrojePar (nAnZdrojePar, gAnZdrojePar, nUzlu, nAnZdroje, nTypuPar, HodnParText) "
             "VALUES (50, 'G-AP-50', 1, 40, %1, 'modrá')"_s.arg(type));
        Exec(u"INSERT INTO AnZdrojeSkup (nAnZdrojeSkup, gAnZdrojeSkup, nUzlu, NazAnZdrojeSkup, KodTypuSkup) "
             "VALUES (70, 'G-SK-70', 1, 'Hlídka', 4)"_s);
        Exec(u"INSERT INTO AnZdrojeSkupPol (nAnZdrojeSkupPol, gAnZdrojeSkupPol, nUzlu, nAnZdrojeSkup, nAnZdroje) "
             "VALUES (71, 'G-SP-71', 1, 70, 40)"_s);
        Exec(u"INSERT INTO ShpZdroje (nShpZdroje, gShpZdroje, nUzlu, nAnZdroje, JePosledni, X, Y) "
             "VALUES (72, 'G-SH-72', 1, 40, 'A', 14.4, 50.1)"_s);
        // A force under the resource, and the resource under another mobile resource.
        Exec(u"INSERT INTO AnZdrojeStru (nAnZdrojeStru, gAnZdrojeStru, nUzlu, nAnZdrojeVys, nAnZdroje, "
             "KodAnZdrojeStru) VALUES (73, 'G-ST-73', 1, 40, 42, 0), (74, 'G-ST-74', 1, 41, 40, 0)"_s);
        Exec(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl) VALUES (86, 'G-ED-86', 1, 0)"_s);
        Exec(u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) "
             "VALUES (87, 'G-EP-87', 1, 86, 40, 1, 3)"_s);
    }
    // The keys of the tables the memo holds for resource 40, "table:keys" each.
    QStringList Memo(const std::function<void(CRsAnZdroje&)>& prepare, CZyrMemoTables& memo)
    {
        CRsAnZdroje resource;
        // The switches are set on the recordset before its details are initialised and the memo is
        // filled, so they are in force for both steps.
        prepare(resource);
        resource.GetTransfer().InitFullDetails();
        resource.GetTransfer().FillPkInMemo(40, memo, -1);
        return Listed(memo);
    }
    // Lists the tables in a fixed order, which the expected texts and the slice taken in the last
    // test rely on.
    static QStringList Listed(CZyrMemoTables& memo)
    {
        return MemoListing(memo, {"Uzle", "AnZdroje", "AnZdrojePar", "EvidDoklPol", "EvidDokl", "AnZdrojeSkupPol",
                                  "AnZdrojeSkup", "ShpZdroje", "AnZdrojeStru"});
    }
};

TEST_P(ResourceKeyMemoTest, TheMemoHoldsTheResourcesRowsUnlessASwitchLeavesThemOut)
{
    // Resource 42 comes in as the force under 40, through structure row 73. Row 74, where 40 is
    // itself the lower one, is not taken, and so neither is resource 41. Leaving out the stock
    // items leaves out the groups, positions and structure as well, not just EvidDoklPol and
    // EvidDokl.
    const struct
    {
        const char* title;
        std::function<void(CRsAnZdroje&)> prepare;
        QStringList memo;
    } cases[] = {
        {"everything",
         [](CRsAnZdroje&) {},
         {u"Uzle:1"_s, u"AnZdroje:40,42"_s, u"AnZdrojePar:50"_s, u"EvidDoklPol:87"_s, u"EvidDokl:86"_s,
          u"AnZdrojeSkupPol:71"_s, u"AnZdrojeSkup:70"_s, u"ShpZdroje:72"_s, u"AnZdrojeStru:73"_s}},
        {"without group data",
         [](CRsAnZdroje& r) { r.SetMemoSkipGroupData(); },
         {u"Uzle:1"_s, u"AnZdroje:40"_s, u"AnZdrojePar:50"_s, u"EvidDoklPol:87"_s, u"EvidDokl:86"_s,
          u"AnZdrojeSkupPol:"_s, u"AnZdrojeSkup:"_s, u"ShpZdroje:"_s, u"AnZdrojeStru:"_s}},
        {"without stock items",
         [](CRsAnZdroje& r) { r.SetMemoSkipStockItems(); },
         {u"Uzle:1"_s, u"AnZdroje:40"_s, u"AnZdrojePar:50"_s, u"EvidDoklPol:"_s, u"EvidDokl:"_s, u"AnZdrojeSkupPol:"_s,
          u"AnZdrojeSkup:"_s, u"ShpZdroje:"_s, u"AnZdrojeStru:"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // A new memo for each case, so keys from the case before cannot add to the result.
        CZyrMemoTables memo;
        EXPECT_EQ(Memo(c.prepare, memo), c.memo);
    }
}

TEST_P(ResourceKeyMemoTest, AKeyListThatCannotBeOpenedRaisesTheDatabaseError)
{
    // Without this table the reading of the positions fails partway, after the tables taken
    // earlier are already in the memo.
    Exec(u"DROP TABLE ShpZdroje"_s);
    // Kept outside the call that throws, so its contents can still be read afterwards.
    CZyrMemoTables memo;
    EXPECT_THROW(Memo([](CRsAnZdroje&) {}, memo), CDBException);
    const QStringList taken = Listed(memo);
    // mid(1, 6) leaves out Uzle at the start and the two tables at the end, ShpZdroje and
    // AnZdrojeStru. AnZdroje holds only 40 here, not 40,42 as in a full run, because the force
    // under the resource has not been added yet.
    EXPECT_EQ(taken.mid(1, 6), (QStringList{u"AnZdroje:40"_s, u"AnZdrojePar:50"_s, u"EvidDoklPol:87"_s,
                                            u"EvidDokl:86"_s, u"AnZdrojeSkupPol:71"_s, u"AnZdrojeSkup:70"_s}))
        << "the rows taken before stay";
}

ZYR_INSTANTIATE_DATABASE_TESTS(ResourceKeyMemoTest);

} // namespace ZYR_UNITY_ID
} // namespace
