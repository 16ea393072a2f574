/*
 * Checks that the stored filter and sort rows of an overview chapter become the right filter, sort
 * and result rows of a recordset. SetDefinition rewrites the KpTab rows of chapter 21, then Build
 * runs the builder on the contract source and returns three texts (filter, sort, keys), or one
 * text when the builder throws. The expected keys 1, 2 and 3 are the KpData rows that SetUp
 * inserts. The source must be registered before Build selects it by number, which the
 * namespace-level initializer takes care of.
 */
#include "plan/overview/view/TabBuilder.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/db/DbException.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/lists/ZyrListView.h"
#include "plan/overview/view/TabSourceList.h"
#include "product/entity/QelTemplateRow.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"

#include <QLocale>
#include <QScopeGuard>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The contracts that chapters link, offered to the general overviews as a source list.
constexpr int kTplContracts = 9130;
// The id has to equal the number that Build passes to Select and the number in kSourceTitles.
constexpr SQelTemplateRow kSourceTemplates[] = {
    {.registration = EQelRegistration::ListTemplate,
     .id = kTplContracts,
     .view = u"CKpDataSmlouvyList",
     .recordset = u"CRsKpData",
     .flag = 1},
};
constexpr SZyrStringRow kSourceTitles[] = {{kTplContracts, "Smlouvy kapitol"}};

// The comma expression runs both registrations while the program's statics are initialised and
// then yields true. Nothing reads the variable, hence maybe_unused.
[[maybe_unused]] const bool kSourceRegistered =
    (QelRegisterTemplateRows(kSourceTemplates, {}), ZyrAddStringTable(kSourceTitles), true);

// SetDefinition writes a member left at its default as SQL NULL, so an empty initializer stands
// for a wholly blank row.
struct SFilterRow
{
    QString column;
    // Codes as the cases show them: 0 finds the text anywhere, 1 at the beginning, 2 is equality,
    // 4 is >, 6 is >= and 7 is <=.
    long condition = kPseudoNullLong;
    QString value;
    long join = kPseudoNullLong;
};

// Three contract links of chapter 20: "Dodávky vody" (order 1, concluded 31.1.2024) and "O'Neil servis" (order 5,
// 1.5.2023) of the own node, "Nákup" (order 7, no date) of the other node; chapter 21 is the overview.
class TabBuilderTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // ASSERT and GTEST_SKIP leave just the function they stand in, so the outcome of the
        // base's SetUp has to be asked for before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        const char* rows[] = {
            "INSERT INTO Kp (nKp, gKp, NazKp, nUzlu) VALUES (7, 'k7', 'Krizový plán', %1)",
            "INSERT INTO KpObj (nKpObj, gKpObj, NazKpObj, nKp, nUzlu) VALUES (20, 'g20', 'Smlouvy', 7, %1), "
            "(21, 'g21', 'Přehled', 7, %1)",
            "INSERT INTO Smlouvy (nSmlouvy, gSmlouvy, nUzlu, IdeSmlouvy, NazSmlouvy, DatUzavreni) VALUES "
            "(60, 's60', %1, 'S-1', 'Dodávky vody', {d '2024-01-31'}), "
            "(61, 's61', %1, 'S-2', 'O''Neil servis', {d '2023-05-01'}), (62, 's62', %2, 'S-3', 'Nákup', NULL)",
            "INSERT INTO KpData (nKpData, gKpData, nUzlu, nKpObj, PorCisKpData, nSmlouvy) VALUES "
            "(1, 'kd1', %1, 20, 1, 60), (2, 'kd2', %1, 20, 5, 61), (3, 'kd3', %2, 20, 7, 62)",
        };
        // Both places are replaced by plain text search, because the first two strings hold no %2
        // and QString::arg would warn about a missing place.
        for (const char* row : rows)
            Db().ExecuteSQL(QString::fromUtf8(row)
                                .replace(u"%1"_s, QString::number(m_nOwnNode))
                                .replace(u"%2"_s, QString::number(m_nOtherNode)));
    }
    void SetDefinition(const std::vector<SFilterRow>& filters, const std::vector<std::pair<QString, long>>& sorts)
    {
        Db().ExecuteSQL(u"DELETE FROM KpTab"_s);
        // One counter runs through filters and sorts and is the primary key and the order column
        // at once: after two filters the first sort row gets 3. The "pořadí 1" in the expected
        // errors matches this number of the first filter row.
        long key = 0;
        const auto number = [](long value) { return value == kPseudoNullLong ? u"NULL"_s : QString::number(value); };
        const auto text = [](const QString& value) {
            return value.isEmpty() ? u"NULL"_s : u"'"_s + QString(value).replace(u"'"_s, u"''"_s) + u"'"_s;
        };
        for (const SFilterRow& row : filters) {
            ++key;
            // The first two calls of arg insert numbers; the last one fills %3 to %6 in a single
            // pass, so a percent sign inside a column or value isn't taken for a place.
            Db().ExecuteSQL(u"INSERT INTO KpTab (nKpTab, gKpTab, nUzlu, nKpObj, KodKpTab, PorCisKpTab, Sloupec, "
                            "Podminka, Hodnota, Spojeni) VALUES (%1, 'kt%1', %2, 21, 1, %1, %3, %4, %5, %6)"_s.arg(key)
                                .arg(m_nOwnNode)
                                .arg(text(row.column), number(row.condition), text(row.value), number(row.join)));
        }
        // Direction 0 sorts ascending and 1 descending, as the sort test expects.
        for (const auto& [column, direction] : sorts) {
            ++key;
            Db().ExecuteSQL(u"INSERT INTO KpTab (nKpTab, gKpTab, nUzlu, nKpObj, KodKpTab, PorCisKpTab, Sloupec, Smer) "
                            "VALUES (%1, 'kt%1', %2, 21, 2, %1, %3, %4)"_s.arg(key)
                                .arg(m_nOwnNode)
                                .arg(text(column), number(direction)));
        }
    }
    // The overview's filter and sort as the builder writes them, and the keys of the rows it returns; the error's
    // text instead when it refuses.
    QStringList Build(const QString& nodeGuid)
    {
        // The source supplies the recordset class as well as the list whose columns may be named.
        // Both are made anew per call, so one case's filter doesn't reach the next.
        CTabSourceList source;
        EXPECT_TRUE(source.Select(kTplContracts));
        std::unique_ptr<CZyrRecordset> rows = source.GetRecordsetClass()->CreateObject(nullptr);
        const CTabBuilder builder;
        try {
            CTabBuilder::ColumnMap columns;
            builder.CollectListColumns(columns, *source.GetList());
            builder.ResolveColumns(*rows, columns);
            builder.PrepareListRecordset(*rows, *source.GetList());
            builder.BuildRecordset(*rows, 21, m_nOwnNode, nodeGuid, source);
            builder.LoadSortOrder(*rows, 21, source);
        } catch (const CDBException& e) {
            // A list of a single text marks a refusal, so a case tells it from a success by its
            // length too.
            return {e.m_strError};
        }
        // Filter and sort are taken before Open, while they are just what the builder wrote.
        QStringList result{rows->GetFilter(), rows->GetOrderBy()};
        rows->SetMultiFetchRows(500);
        EXPECT_TRUE(rows->Open());
        QStringList keys;
        // EXPECT_TRUE doesn't stop the method, so IsOpen is asked again here and a failed open
        // ends in an empty key list.
        for (; rows->IsOpen() && !rows->IsEOF(); rows->MoveNextRow())
            keys << rows->GetFieldText(0, true, true);
        // With no rows the join gives an empty text, so a success has three entries in that case
        // too.
        result << keys.join(u',');
        return result;
    }
    QString NodeGuid(long node) { return Rows(u"SELECT gUzlu FROM Uzle WHERE nUzlu = %1"_s.arg(node)).value(0); }
};

TEST_P(TabBuilderTest, TheChaptersNodeAndFilterRowsBecomeTheFilterOfItsSourceList)
{
    // Values are read in the user's locale, and a number with ".".
    const QLocale kept;
    // The Czech locale makes "," the decimal sign, so "1;7,0;3.5" is read as 1, 7 and 3.5.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    const auto restore = qScopeGuard([&kept] { QLocale::setDefault(kept); });
    const QString own = QString::number(m_nOwnNode);
    const QString ownNode = u"KpData.nUzlu = "_s + own;
    // The stored text is "dod;;nák": the empty alternative drops out, the others are upper-cased
    // and joined with OR, which finds rows 1 and 3.
    const QString dod =
        u" ({fn UCASE(NazSmlouvy)} LIKE '%DOD%' {escape '\\'} OR {fn UCASE(NazSmlouvy)} LIKE '%NÁK%' {escape '\\'}) "_s;
    // In the case with three filter rows the join values are 1, 0, 1 and the result reads: first
    // OR second AND third. The node condition goes in front, in its own parentheses and with AND,
    // so row 3 stays out although its order 7 passes the first condition.
    const struct
    {
        const char* name;
        std::vector<SFilterRow> filters;
        // "*" puts no condition on the node, an empty text takes the node passed to
        // BuildRecordset, and a GUID is looked up. An unknown GUID ends as key 0, which none of
        // the three rows has.
        QString node;
        QStringList expected;
    } cases[] = {
        {"every node", {}, u"*"_s, {u""_s, u""_s, u"1,2,3"_s}},
        {"the chapter's own node", {}, u""_s, {ownNode, u""_s, u"1,2"_s}},
        {"a node no one has", {}, u"G-NONE"_s, {u"KpData.nUzlu = 0"_s, u""_s, u""_s}},
        {"a wholly blank row is skipped", {{}}, u"*"_s, {u""_s, u""_s, u"1,2,3"_s}},
        {"text alternatives", {{u"NazSmlouvy"_s, 0, u"dod;;nák"_s}}, u"*"_s, {u"("_s + dod + u")"_s, u""_s, u"1,3"_s}},
        {"an apostrophe",
         {{u"NazSmlouvy"_s, 2, u"o'neil servis"_s}},
         u"*"_s,
         {u"( ({fn UCASE(NazSmlouvy)} = 'O''NEIL SERVIS') )"_s, u""_s, u"2"_s}},
        {"the beginning",
         {{u"NazSmlouvy"_s, 1, u"ná"_s}},
         u"*"_s,
         {u"( ({fn UCASE(NazSmlouvy)} LIKE 'NÁ%' {escape '\\'}) )"_s, u""_s, u"3"_s}},
        {"a number", {{u"PorCisKpData"_s, 6, u"5"_s}}, u"*"_s, {u"( (PorCisKpData>=5) )"_s, u""_s, u"2,3"_s}},
        {"a number with the operator's blank",
         {{u"PorCisKpData"_s, 4, u"5"_s}},
         u"*"_s,
         {u"( (PorCisKpData> 5) )"_s, u""_s, u"3"_s}},
        {"number alternatives",
         {{u"PorCisKpData"_s, 2, u"1;7,0;3.5"_s}},
         u"*"_s,
         {u"( (PorCisKpData = 1 OR PorCisKpData = 7 OR PorCisKpData = 3.5) )"_s, u""_s, u"1,3"_s}},
        {"a date",
         {{u"DatUzavreni"_s, 2, u"31.1.2024"_s}},
         u"*"_s,
         {u"(DatUzavreni = {d '2024-01-31'})"_s, u""_s, u"1"_s}},
        {"a date compared",
         {{u"DatUzavreni"_s, 7, u"31.1.2024"_s}},
         u"*"_s,
         {u"(DatUzavreni<={d '2024-01-31'})"_s, u""_s, u"1,2"_s}},
        {"groups joined by the previous row",
         {{u"PorCisKpData"_s, 6, u"5"_s, 1},
          {u"NazSmlouvy"_s, 0, u"dod"_s, 0},
          {u"DatUzavreni"_s, 2, u"31.1.2024"_s, 1}},
         u""_s,
         {u"("_s + ownNode +
              u") AND (( (PorCisKpData>=5) ) OR ( ({fn UCASE(NazSmlouvy)} LIKE '%DOD%' {escape '\\'})  AND DatUzavreni "
              u"= {d "
              u"'2024-01-31'}))"_s,
          u""_s, u"1,2"_s}},
        {"a column the list does not have",
         {{u"1=1) OR (1"_s, 2, u"x"_s}},
         u"*"_s,
         {u"Sloupec '1=1) OR (1' nebyl v seznamu pro obecnou tabulku nalezen !"_s}},
        {"a number searched as text",
         {{u"PorCisKpData"_s, 0, u"5"_s}},
         u"*"_s,
         {u"Pro numerický typ sloupce (PorCisKpData) nelze použít operátor filtru '= někde' !"_s}},
        {"a number that is none",
         {{u"PorCisKpData"_s, 2, u"pět"_s}},
         u"*"_s,
         {u"Pro numerický typ sloupce (PorCisKpData) se výraz 'pět' nepodařilo převést na číslo!"_s}},
        {"a date that is none",
         {{u"DatUzavreni"_s, 2, u"abc"_s}},
         u"*"_s,
         {u"Pro datumový typ sloupce (DatUzavreni) se výraz 'abc' nepodařilo převést na datum!"_s}},
        {"a value without a column",
         {{u""_s, 2, u"x"_s}},
         u"*"_s,
         {u"Filtr obecné tabulky nemá vyplněný sloupec nebo operátor (pořadí 1) !"_s}},
        {"a value without an operator",
         {{u"NazSmlouvy"_s, kPseudoNullLong, u"x"_s}},
         u"*"_s,
         {u"Filtr obecné tabulky nemá vyplněný sloupec nebo operátor (pořadí 1) !"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No sort rows are stored here, so the second expected text is empty in the successful
        // cases.
        SetDefinition(c.filters, {});
        EXPECT_EQ(Build(c.node), c.expected);
    }
    // The last case left a row the builder refuses, so the definition has to be cleared before the
    // other node's GUID is tried.
    SetDefinition({}, {});
    EXPECT_EQ(Build(NodeGuid(m_nOtherNode)),
              (QStringList{u"KpData.nUzlu = "_s + QString::number(m_nOtherNode), u""_s, u"3"_s}));
}

TEST_P(TabBuilderTest, TheSortRowsBecomeTheSortOfTheSourceList)
{
    // By name the rows come as Dodávky, Nákup, O'Neil, that is 1, 3, 2; the descending order
    // column would matter only between equal names.
    SetDefinition({}, {{u"NazSmlouvy"_s, 0}, {u"PorCisKpData"_s, 1}});
    EXPECT_EQ(Build(u"*"_s), (QStringList{u""_s, u"NazSmlouvy,PorCisKpData DESC"_s, u"1,3,2"_s}));
    // The orders 1, 5 and 7 of rows 1, 2 and 3 are turned round, which gives 3, 2, 1.
    SetDefinition({}, {{u"PorCisKpData"_s, 1}});
    EXPECT_EQ(Build(u"*"_s), (QStringList{u""_s, u"PorCisKpData DESC"_s, u"3,2,1"_s}));
    // The stored name is compared as a whole with the list's columns: one that merely starts with
    // a known name is refused and quoted in the message.
    SetDefinition({}, {{u"PorCisKpData; DROP TABLE Kp"_s, 0}});
    EXPECT_EQ(Build(u"*"_s),
              QStringList{u"Sloupec 'PorCisKpData; DROP TABLE Kp' nebyl v seznamu pro obecnou tabulku nalezen !"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(TabBuilderTest);

} // namespace ZYR_UNITY_ID
} // namespace
