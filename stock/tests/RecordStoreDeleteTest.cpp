/*
 * Deletes a record store the way a list does, with the user's answer given in advance, and checks
 * the question asked, the outcome and the rows that remain. SetUp builds two stores with the same
 * kinds of rows, so each test sees both what goes with store 10 and what stays with store 11. Left
 * turns the five tables into comparable texts, taken before and after a delete. The last test
 * deletes nothing and looks at the keys gathered for a transfer of the store.
 */
#include "framework/data/recordset/ZyrRecordsetTransfer.h"
#include "framework/util/ZyrMemoTables.h"
#include "product/core/testkit/DeleteAsList.h"
#include "registers/sites/RsEvidSklady.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A record store with a document and its item, an accounting item and an inventory, beside a
// second store that keeps its own.
class RecordStoreDeleteTest : public WithDeleteAsList<RegisterRecordsetTest>
{
protected:
    void SetUp() override
    {
        WithDeleteAsList<RegisterRecordsetTest>::SetUp();
        // The inserts need the database that the base SetUp prepares, so nothing is inserted after
        // a skip or a fatal failure there.
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu, SymZdroje) VALUES "
             "(10, 'G-ES-10', 1, 'S1', '1'), (11, 'G-ES-11', 1, 'S2', '2')"_s);
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nEvidSkladu) VALUES "
             "(30, 'G-A-30', 1, 1, 'U1', 10), (31, 'G-A-31', 1, 1, 'U2', 11)"_s);
        Exec(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, nEvidSkladu) VALUES "
             "(20, 'G-ED-20', 1, 0, 10), (22, 'G-ED-22', 1, 0, 11)"_s);
        // Each item ties a document to a resource of the same store: 21 joins document 20 and
        // resource 30 of store 10, 23 joins 22 and 31 of store 11.
        Exec(u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) "
             "VALUES (21, 'G-EP-21', 1, 20, 30, 1, 3), (23, 'G-EP-23', 1, 22, 31, 1, 2)"_s);
        Exec(u"INSERT INTO EvidInvent (nEvidInvent, gEvidInvent, nUzlu, nEvidSkladu) VALUES "
             "(40, 'G-EI-40', 1, 10), (41, 'G-EI-41', 1, 11)"_s);
    }
    // The keys left in each table of the stores' rows, "table:keys" each.
    QStringList Left()
    {
        QStringList left;
        for (const auto& [table, key] :
             std::initializer_list<std::pair<const char*, const char*>>{{"EvidSklady", "nEvidSkladu"},
                                                                        {"AnZdroje", "nAnZdroje"},
                                                                        {"EvidDokl", "nEvidDokl"},
                                                                        {"EvidDoklPol", "nEvidDoklPol"},
                                                                        {"EvidInvent", "nEvidInvent"}}) {
            // arg replaces both places of %1, so the key column is also the order and the text
            // does not depend on how the database returns rows. Before a delete the first entry is
            // EvidSklady:10,11.
            const QString sql = u"SELECT %1 FROM %2 ORDER BY %1"_s.arg(QLatin1String(key), QLatin1String(table));
            left << QLatin1String(table) + u':' + Rows(sql).join(u',');
        }
        return left;
    }
};

TEST_P(RecordStoreDeleteTest, AStoreGoesWithItsDocumentsResourcesAndInventoriesOnlyAfterTheYes)
{
    const QStringList before = Left();
    // The No comes first because it must leave the rows as they were, so the Yes can run on the
    // same data.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        // The returned text tells three outcomes apart: empty when the user refuses, "no
        // exception" when the delete goes through, and otherwise the error text.
        const QString thrown = DeleteAsList<CRsEvidSklady>(10, {yes});
        const QString question = Question();
        EXPECT_TRUE(question.startsWith(u"Došlo k chybě při pokusu o smazání evidenčního skladu !\n\n"_s))
            << question.toStdString();
        EXPECT_TRUE(question.endsWith(CRsEvidSklady().GetDeleteQuestion())) << question.toStdString();
        EXPECT_TRUE(question.contains(u"- v inventurách\n"_s));
        if (!yes) {
            EXPECT_TRUE(thrown.isEmpty()) << thrown.toStdString();
            EXPECT_EQ(Left(), before);
            continue;
        }
        EXPECT_EQ(thrown, u"no exception"_s);
        EXPECT_EQ(Left(), (QStringList{u"EvidSklady:11"_s, u"AnZdroje:31"_s, u"EvidDokl:22"_s, u"EvidDoklPol:23"_s,
                                       u"EvidInvent:41"_s}));
    }
}

// A transfer of another store that names the store as its second store keeps it: the whole delete
// is undone and says which table refers to the store.
TEST_P(RecordStoreDeleteTest, AStoreThatAnotherStoresTransferNamesStaysWithTheErrorText)
{
    // Document 24 belongs to store 11 and names store 10 only in nEvidSkladu2, so it is not among
    // the documents that go with store 10.
    Exec(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, nEvidSkladu, nEvidSkladu2) VALUES "
         "(24, 'G-ED-24', 1, 2, 11, 10)"_s);
    // Taken after the extra insert, so document 24 is part of the state that has to come back.
    const QStringList before = Left();
    const QString thrown = DeleteAsList<CRsEvidSklady>(10, {true});
    EXPECT_TRUE(thrown.contains(u"EvidDokl"_s)) << thrown.toStdString();
    EXPECT_TRUE(Question().startsWith(u"Došlo k chybě při pokusu o smazání evidenčního skladu !\n\n"_s));
    // The user said Yes and the delete began, so equal lists mean that the rows already removed
    // were restored as well.
    EXPECT_EQ(Left(), before);
}

// The key memo of a store holds its inventories, not those of another store.
TEST_P(RecordStoreDeleteTest, TheKeyMemoOfAStoreHoldsItsInventories)
{
    CRsEvidSklady store;
    store.InitializeWithoutLookups();
    store.SetKeyFilter(10);
    // The store has to be open on its row before its transfer is asked for keys; a fatal check
    // stops the test here otherwise.
    ASSERT_TRUE(store.Open() && !store.IsEOF());
    CZyrMemoTables memo;
    store.GetTransfer().FillPkInMemo(10, memo, -1);
    ASSERT_TRUE(memo.HasTable(u"EvidInvent"_s));
    // Inventory 41 belongs to store 11, so only 40 may appear.
    EXPECT_EQ(memo.GetRecords(u"EvidInvent"_s).GetKeys(), QList<long>{40});
    EXPECT_EQ(memo.GetRecords(u"EvidSklady"_s).GetKeys(), QList<long>{10});
}

ZYR_INSTANTIATE_DATABASE_TESTS(RecordStoreDeleteTest);

} // namespace ZYR_UNITY_ID
} // namespace
