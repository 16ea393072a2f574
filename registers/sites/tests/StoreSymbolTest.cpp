#include "framework/data/ZyrStrings.h"
#include "framework/data/recordset/ZyrRecordsetTransfer.h"
#include "framework/data/recordset/ZyrTableMemo.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/sites/RsEvidSklady.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using StoreSymbolTest = RegisterRecordsetTest;

// A new store takes the symbol after the highest of the own node's stores, whether the stores are
// read for it or a run's memo of them answers.
TEST_P(StoreSymbolTest, AStoreGetsTheSymbolAfterTheHighestOfItsNode)
{
    struct CCase
    {
        const char* name;
        // std::nullopt for a store without symbol.
        std::vector<std::optional<QString>> symbols;
        QString next;
    };
    const std::vector<CCase> cases = {
        {.name = "no store", .symbols = {}, .next = u"1"_s},
        {.name = "stores without symbol", .symbols = {std::nullopt, std::nullopt}, .next = u"1"_s},
        {.name = "after the highest", .symbols = {u"1"_s, u"3"_s, std::nullopt}, .next = u"4"_s},
        // A blank symbol is a symbol: the stores that hold one count.
        {.name = "blank symbols count by the stores", .symbols = {u""_s, u""_s, std::nullopt}, .next = u"3"_s},
        {.name = "a blank symbol below a digit", .symbols = {u""_s, u"5"_s}, .next = u"6"_s},
        {.name = "one symbol held twice", .symbols = {u"4"_s, u"4"_s, u"2"_s}, .next = u"5"_s},
        {.name = "letters after the digits", .symbols = {u"9"_s}, .next = u"A"_s},
        {.name = "after a letter", .symbols = {u"9"_s, u"C"_s}, .next = u"D"_s},
        {.name = "none after Z", .symbols = {u"Z"_s}, .next = QString()},
        {.name = "a lower-case letter as its upper case", .symbols = {u"b"_s}, .next = u"C"_s},
        // Binary and locale collations order "b" and "C" differently; the program's order decides.
        {.name = "letter case does not decide the highest", .symbols = {u"b"_s, u"C"_s, u"a"_s}, .next = u"D"_s},
        {.name = "another sign leaves none", .symbols = {u"3"_s, u"#"_s, u"~"_s}, .next = QString()},
    };
    Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (500, 'G-U-500', 'Obec Lhota')"_s);
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        Exec(u"DELETE FROM EvidSklady"_s);
        // Another node's stores do not count.
        Exec(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu, SymZdroje) VALUES (850, "
             "'ES850', 500, 'C1', 'X')"_s);
        int key = 860;
        for (const std::optional<QString>& symbol : c.symbols) {
            Exec(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu, SymZdroje) VALUES (%1, "
                 "'ES%1', %2, 'S%1', %3)"_s.arg(key)
                     .arg(kOwnNode)
                     .arg(symbol ? u"'%1'"_s.arg(*symbol) : u"NULL"_s));
            ++key;
        }
        for (const bool throughMemo : {false, true}) {
            SCOPED_TRACE(throughMemo ? "through a memo" : "by a statement");
            CRsEvidSklady stores(&ZyrDb());
            CZyrTableMemo memo(stores);
            if (throughMemo)
                stores.SetTableMemo(&memo);
            EXPECT_EQ(stores.GetNextSymbol(), c.next);
        }
    }
}

// Saved stores take their symbols in turn and are unique by their identifier within the node: each
// saved by a recordset of its own, or all by one recordset whose memo learns every row it saved, as
// a sheet's run saves them.
TEST_P(StoreSymbolTest, ASavedStoreTakesTheNextSymbolAndItsIdentifierIsUniqueWithinItsNode)
{
    Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (%1, 'G-U-2', 'Obec Lhota')"_s.arg(kOtherNode));
    const auto symbols = [this] {
        return Rows(
            u"SELECT IdeEvidSkladu, SymZdroje FROM EvidSklady WHERE nUzlu = %1 ORDER BY nEvidSkladu"_s.arg(kOwnNode));
    };
    for (const bool throughMemo : {false, true}) {
        SCOPED_TRACE(throughMemo ? "through a memo" : "each by a recordset");
        Exec(u"DELETE FROM EvidSklady"_s);
        Exec(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu, SymZdroje) VALUES "
             "(850, 'ES850', %1, 'S1', '7')"_s.arg(kOtherNode));
        CRsEvidSklady run(&ZyrDb());
        run.Initialize();
        CZyrTableMemo memo(run);
        run.SetTableMemo(&memo);
        const auto save = [&](const QString& identifier, const QString& symbol) {
            const auto fill = [&](CRsEvidSklady& s) {
                s.m_strIdeEvidSkladu = identifier;
                s.m_strSymZdroje = symbol;
            };
            if (!throughMemo)
                return Save<CRsEvidSklady>(fill);
            m_strError.clear();
            if (run.IsOpen())
                run.Close();
            EXPECT_TRUE(run.OpenEmpty());
            try {
                run.AddNew();
                fill(run);
                if (!run.Update()) {
                    run.CancelUpdate();
                    return false;
                }
                memo.RowCommitted(run.GetKey());
                return true;
            } catch (const CDBException& e) {
                m_strError = e.m_strError;
                run.CancelUpdate();
                return false;
            }
        };
        // The identifier another node uses is free in the own node.
        for (const QString& identifier : {u"S1"_s, u"S2"_s, u"S3"_s})
            EXPECT_TRUE(save(identifier, QString())) << m_strError.toStdString();
        EXPECT_EQ(symbols(), (QStringList{u"S1|1"_s, u"S2|2"_s, u"S3|3"_s}));

        EXPECT_FALSE(save(u"S1"_s, QString()));
        EXPECT_TRUE(m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0)))
            << m_strError.toStdString();
        EXPECT_FALSE(save(u"s2"_s, QString())) << "the identifier compares without regard to case";

        // A typed symbol stays; the next one follows the highest, a lower-case one as its upper case.
        EXPECT_TRUE(save(u"S9"_s, u"9"_s)) << m_strError.toStdString();
        EXPECT_TRUE(save(u"SA"_s, QString())) << m_strError.toStdString();
        EXPECT_TRUE(save(u"Sc"_s, u"c"_s)) << m_strError.toStdString();
        EXPECT_TRUE(save(u"SD"_s, QString())) << m_strError.toStdString();
        EXPECT_TRUE(save(u"SZ"_s, u"Z"_s)) << m_strError.toStdString();
        EXPECT_TRUE(save(u"S0"_s, QString())) << m_strError.toStdString();
        EXPECT_TRUE(save(u"S00"_s, QString())) << m_strError.toStdString();
        EXPECT_EQ(symbols(), (QStringList{u"S1|1"_s, u"S2|2"_s, u"S3|3"_s, u"S9|9"_s, u"SA|A"_s, u"Sc|c"_s, u"SD|D"_s,
                                          u"SZ|Z"_s, u"S0|<NULL>"_s, u"S00|<NULL>"_s}));
    }
}

// A node's transfer shares the building, the stock kind and the department of a store, not its other rows.
TEST_P(StoreSymbolTest, TheBuildingTheStockKindAndTheDepartmentOfAStoreAreShared)
{
    CRsEvidSklady store;
    for (const auto& [table, shared] :
         {std::pair{"Budovy", true}, std::pair{"DruhZasob", true}, std::pair{"Rezorty", true}, std::pair{"Org", false},
          std::pair{"EvidInvent", false}})
        EXPECT_EQ(store.GetTransfer().IsSharedTable(QLatin1String(table)), shared) << table;
}

// The list shows each store's symbol; the computed text follows the current row.
TEST_P(StoreSymbolTest, TheListShowsTheSymbolOfEachStore)
{
    Exec(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu, SymZdroje) VALUES "
         "(860, 'ES860', 1, 'S1', '4'), (861, 'ES861', 1, 'S2', NULL)"_s);
    CRsEvidSklady stores;
    stores.Initialize();
    stores.SetMultiFetch(10, u"IdeEvidSkladu,EvidSklady.SymZdroje"_s);
    stores.SetSort(u"EvidSklady.nEvidSkladu"_s);
    EXPECT_EQ(ListRows(stores, {u"IdeEvidSkladu"_s, u"varSymZdroje"_s}), (QStringList{u"S1|4"_s, u"S2|"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(StoreSymbolTest);

} // namespace ZYR_UNITY_ID
} // namespace
