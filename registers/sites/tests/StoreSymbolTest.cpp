#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/sites/RsEvidSklady.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using StoreSymbolTest = RegisterRecordsetTest;

// A new store takes the symbol after the highest of the own node's stores.
TEST_P(StoreSymbolTest, AStoreGetsTheSymbolAfterTheHighestOfItsNode)
{
    struct CCase
    {
        const char* name;
        QStringList symbols;
        QString next;
    };
    const std::vector<CCase> cases = {
        {.name = "no store", .symbols = {}, .next = u"1"_s},
        {.name = "stores without symbol", .symbols = {QString(), QString()}, .next = u"1"_s},
        {.name = "after the highest", .symbols = {u"1"_s, u"3"_s, QString()}, .next = u"4"_s},
        {.name = "letters after the digits", .symbols = {u"9"_s}, .next = u"A"_s},
        {.name = "after a letter", .symbols = {u"9"_s, u"C"_s}, .next = u"D"_s},
        {.name = "none after Z", .symbols = {u"Z"_s}, .next = QString()},
    };
    Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (500, 'G-U-500', 'Obec Lhota')"_s);
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        Exec(u"DELETE FROM EvidSklady"_s);
        // Another node's stores do not count.
        Exec(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu, SymZdroje) VALUES (850, "
             "'ES850', 500, 'C1', 'X')"_s);
        int key = 860;
        for (const QString& symbol : c.symbols) {
            Exec(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu, SymZdroje) VALUES (%1, "
                 "'ES%1', %2, 'S%1', %3)"_s.arg(key)
                     .arg(kOwnNode)
                     .arg(symbol.isEmpty() ? u"NULL"_s : u"'%1'"_s.arg(symbol)));
            ++key;
        }
        EXPECT_EQ(CRsEvidSklady(&ZyrDb()).GetNextSymbol(), c.next);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(StoreSymbolTest);

} // namespace ZYR_UNITY_ID
} // namespace
