/*
 * Pins the fixed code lists of the stock records: the codes, their Czech texts, and the
 * conversions between symbols, inventory groups and accounting groups. The conversions are plain
 * lookups without a database, so tables of literal values suffice. Stored texts are matched
 * exactly, and a text or code that is not found gives a result that depends on the function: a
 * pseudo-null, 0, a dash, a placeholder text or an empty string.
 */
#include "framework/platform/values/PseudoNull.h"
#include "product/core/KodEnums.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

TEST(StockCodeListsTest, ACodeGivesItsTextAndOnlyTheExactTextGivesItsCode)
{
    const struct
    {
        const char* list;
        // The lists are separate classes, so captureless lambdas, which convert to plain function
        // pointers, bring them into one table.
        QString (*textAt)(long);
        long (*indexOf)(const QString&);
        long code;
        QString text;
    } cases[] = {
        {"kind", [](long c) { return CKodEvidDokl().CodeListTextAt(c); },
         [](const QString& t) { return CKodEvidDokl().CodeListIndexOf(t); }, 9, u"Povol. ke vst."_s},
        {"kind", [](long c) { return CKodEvidDokl().CodeListTextAt(c); },
         [](const QString& t) { return CKodEvidDokl().CodeListIndexOf(t); }, 3, u"Převodka"_s},
        {"receipt type", [](long c) { return CKodEvidTypuPri().CodeListTextAt(c); },
         [](const QString& t) { return CKodEvidTypuPri().CodeListIndexOf(t); }, 2, u"PP-oprava"_s},
        {"issue type", [](long c) { return CKodEvidTypuVyd().CodeListTextAt(c); },
         [](const QString& t) { return CKodEvidTypuVyd().CodeListIndexOf(t); }, 3, u"Ú-fyzická likvidace"_s},
        {"issue type", [](long c) { return CKodEvidTypuVyd().CodeListTextAt(c); },
         [](const QString& t) { return CKodEvidTypuVyd().CodeListIndexOf(t); }, 5, u"PÚ-oprava"_s},
        {"yes/no", [](long c) { return CKodCdk().CodeListTextAt(c); },
         [](const QString& t) { return CKodCdk().CodeListIndexOf(t); }, 2, u"Nezávádí se"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(c.textAt(c.code), c.text);
        EXPECT_EQ(c.indexOf(c.text), c.code);
        // Guards against a lenient search: neither another case nor a trailing blank may find the
        // code, and the failure value is the pseudo-null, not 0.
        EXPECT_EQ(c.indexOf(c.text.toUpper()), kPseudoNullLong);
        EXPECT_EQ(c.indexOf(c.text + u' '), kPseudoNullLong);
    }
    // 9 is the highest kind in the table above, so 10 lies just past it. Qt compares a null and an
    // empty QString as equal, so these checks accept either.
    EXPECT_EQ(CKodEvidDokl().CodeListTextAt(10), QString());
    EXPECT_EQ(CKodEvidDokl().CodeListTextAt(-1), QString());
    EXPECT_EQ(CKodEvidDokl().CodeListTextAt(kPseudoNullLong), QString());
    // The counts fix the length of the lists; adding an entry means changing them here too.
    EXPECT_EQ(CKodEvidTypuPri().GetCount(), 3);
    EXPECT_EQ(CKodEvidTypuVyd().GetCount(), 6);
}

TEST(StockCodeListsTest, AnAccountingGroupTurnsIntoItsSymbolCodeAndStandardInventoryGroup)
{
    // The three numberings are independent and cannot be computed from each other: symbol s has
    // code 11, inventory group 07 and accounting group MAJ.22.
    const struct
    {
        QString symbol;
        long code;
        QString inventSkup;
        QString uctSkup;
    } cases[] = {
        {u"u"_s, 1, u"01. PKW - účelové disponibilní - u"_s, u"PKW.01 - účelové disponibilní - u"_s},
        {u"m"_s, 14, u"05. PKW - vydané k řešení mimořádných událostí - m"_s,
         u"PKW.05 - vydané k řešení mimořádných událostí - m"_s},
        {u"s"_s, 11, u"07. Samostatné movité věci a soubory movitých věcí - s"_s,
         u"MAJ.22 - samostatné movité věci a soubory movitých věcí - s"_s},
        {u"p"_s, 10, u"10. Pozemky - p"_s, u"MAJ.31 - pozemky - p"_s},
        {u"b"_s, 9, u"11. Stavby a budovy - b"_s, u"MAJ.21 - stavby a budovy - b"_s},
        {u"w"_s, 17, u"13. PKW - prostředky vyjmuté z pohotovosti - w"_s,
         u"PKW.13 - prostředky vyjmuté z pohotovosti - w"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol.toStdString());
        EXPECT_EQ(CKodUctSkup::CodeFromSymbol(c.symbol), c.code);
        EXPECT_EQ(CKodUctSkup::GetSymbol(c.code), c.symbol);
        EXPECT_EQ(CKodUctSkup::InventSkupNameFromSymbol(c.symbol), c.inventSkup);
        // Closes the circle: the symbol gives the inventory group, that gives the accounting group
        // text, and the text must lead back to the code the symbol started with.
        EXPECT_EQ(CKodUctSkup::InventSkupToUctSkupText(c.inventSkup), c.uctSkup);
        EXPECT_EQ(CKodUctSkup::GetCode(c.uctSkup), c.code);
    }
    EXPECT_EQ(CKodUctSkup::InventSkupNames().size(), 13);
}

TEST(StockCodeListsTest, AnythingButAnExactGroupIsNotGrouped)
{
    // The comparisons are exact and case-sensitive: a capital symbol or a trailing blank is another text.
    EXPECT_EQ(CKodUctSkup::CodeFromSymbol(u"U"_s), 0);
    // The dash is what GetSymbol returns for several codes, so it cannot be turned back into one
    // of them and gives 0.
    EXPECT_EQ(CKodUctSkup::CodeFromSymbol(u"-"_s), 0);
    EXPECT_EQ(CKodUctSkup::CodeFromSymbol(QString()), 0);
    EXPECT_EQ(CKodUctSkup::InventSkupNameFromSymbol(u"U"_s), u"Nezařazeno"_s);
    EXPECT_EQ(CKodUctSkup::InventSkupToUctSkupText(u"07. Samostatné movité věci a soubory movitých věcí - s "_s),
              QString());
    // The placeholder for an unknown symbol is not itself a group, so it has no accounting text.
    EXPECT_EQ(CKodUctSkup::InventSkupToUctSkupText(u"Nezařazeno"_s), QString());
    EXPECT_EQ(CKodUctSkup::GetCode(u"pkw.01 - účelové disponibilní - u"_s), 0);
    // Code 8 has no symbol of its own, yet its full text still finds it.
    EXPECT_EQ(CKodUctSkup::GetCode(u"ZRU.04 - zboží na cestě (zrušeno)"_s), 8);
    for (const long code : {0L, 5L, 6L, 7L, 8L})
        EXPECT_EQ(CKodUctSkup::GetSymbol(code), u"-"_s) << code;
    // 17 is the highest code in the table above. A code outside the list gives an empty string,
    // unlike a listed code without symbol, which gives the dash.
    EXPECT_EQ(CKodUctSkup::GetSymbol(18), QString());
    EXPECT_EQ(CKodUctSkup::GetSymbol(kPseudoNullLong), QString());
}

TEST(StockCodeListsTest, TheReasonTitleTakesTheDecisionNumberOrTheOtherNumber)
{
    const QString record = u"Zápis o změně příslušnosti hospodařit s movitým majetkem státu č. "_s;
    // The reason alone decides which number is used, and there is no falling back: a Rozhodnutí
    // without decision number has no title although 77 is given, and a Smlouva without number
    // ignores 12/2024. An unlisted reason, or one in another case such as zápis, gives no title.
    const struct
    {
        QString reason;
        QString number;
        QString decisionNumber;
        QString title;
    } cases[] = {
        {u"Rozhodnutí"_s, u"77"_s, u"12/2024"_s, u"Rozhodnutí předsedy Kortaxy č. 12/2024"_s},
        {u"Rozhodnutí"_s, u"77"_s, QString(), QString()},
        {u"Smlouva"_s, u"77"_s, u"12/2024"_s, u"Kupní smlouva č. 77"_s},
        {u"Smlouva"_s, QString(), u"12/2024"_s, QString()},
        {u"Zápis"_s, u"Z-1"_s, u"12/2024"_s, record + u"Z-1"_s},
        {u"Zápis"_s, u"Z-1"_s, QString(), record + u"Z-1"_s},
        {u"zápis"_s, u"Z-1"_s, QString(), QString()},
        {u"Obměna"_s, u"77"_s, u"12/2024"_s, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CKodDuvodu::GetTitlePrefix(c.reason, c.number, c.decisionNumber), c.title)
            << c.reason.toStdString() << "/" << c.number.toStdString() << "/" << c.decisionNumber.toStdString();
}

} // namespace ZYR_UNITY_ID
} // namespace
