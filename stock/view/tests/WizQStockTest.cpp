/*
 * Fills the stock, logistics and map pages of the query wizard and checks the SQL condition, the
 * list template and the period that finishing them yields. Most tests walk a table of cases whose
 * fill functions type into the page through the fixture, and compare the condition as exact text.
 * Two further tests run the fullest conditions on the database, which shows that the composed text
 * is valid SQL and not merely the expected text. The fixture seeds the stores and inventory groups
 * that the cases choose by name.
 */
#include "framework/platform/tests/support/TestDatabase.h"
#include "maps/view/MapsControlIds.h"
#include "maps/view/MapsTemplateIds.h"
#include "product/core/KodEnums.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "query/view/testkit/WizQPageTestSupport.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockTemplateIds.h"
#include "stock/view/WizQEvidDokl.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class WizQStockTest : public WizQPageTest
{
public:
    void SetUp() override
    {
        WizQPageTest::SetUp();
        // The base set-up may have skipped or failed, and the inserts below need the database it
        // prepares.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Two rows per table let the cases tell the first choice from the second, as with "Sklad
        // A" in one page and "Sklad B" in another. One arg() call puts the own node into both rows
        // of a statement.
        for (const QString& sql :
             {u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu) VALUES "
              "(1, 'S1', %1, 'Sklad A'), (2, 'S2', %1, 'Sklad B')"_s,
              u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup) VALUES "
              "(1, 'I1', %1, 'Skupina 1'), (2, 'I2', %1, 'Skupina 2')"_s})
            Db().ExecuteSQL(sql.arg(m_nOwnNode));
    }
    struct SOutcome
    {
        SWizQOpened opened;
        CZyrDateTime from;
        CZyrDateTime to;
    };
    // Finishes the page of the code, filled; what it opened and the period it left in the context.
    SOutcome Run(int code, const std::function<void(WizQStockTest&)>& fill)
    {
        // Without a page there is no sheet to fill or finish, so the caller gets an outcome with
        // nothing in it.
        if (!Show(code))
            return {};
        // The clearing has to come before the fill, or it would wipe the values the case has just
        // entered.
        ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
        fill(*this);
        // With the variable set to an existing folder, the filled page is also saved as a picture.
        // The name holds only the code, so a later case of the same page replaces the picture of
        // an earlier one.
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            m_pSheet->grab().save(folder + u"/wizq-%1.png"_s.arg(code));
        // The period is read only after the page is finished, since finishing is what puts it into
        // the context.
        const SWizQOpened opened = Finish();
        return {.opened = opened, .from = Param().GetPeriodFrom(), .to = Param().GetPeriodTo()};
    }
};

TEST_P(WizQStockTest, TheStockDocumentPagesComposeTheirConditionsAndPeriods)
{
    const QString node = QString::number(m_nOwnNode);
    // Taken from the code list by its code, so that the choice below matches the condition
    // "KodDuvodu = 1" whatever the text reads.
    const QString reason = CKodDuvodu().CodeListTextAt(1);
    const struct
    {
        const char* name;
        int code;
        std::function<void(WizQStockTest&)> fill;
        // Compared to the letter, blanks included. A term made from a value list brings a blank on
        // either side of its parentheses, so joined by " AND " it shows two blanks in a row.
        QString filter;
        int templateId;
        QString from; // the period's start as a date literal; empty: none
        QString to;
    } cases[] = {
        {"receipts left empty", kQryEvidDoklPrijmy, [](auto&) {}, QString(), kTplEvidDoklPolPriList, {}, {}},
        {"receipts: a lower date alone",
         kQryEvidDoklPrijmy,
         [](auto& t) { t.Type(kDatOd, u"05.01.2026"_s); },
         u"DatEvidDokl >= {d '2026-01-05'}"_s,
         kTplEvidDoklPolPriList,
         u"{d '2026-01-05'}"_s,
         {}},
        {"issues: two organisations on either party",
         kQryEvidDoklVydeje,
         [](auto& t) { t.Type(kNazOrg, u"alfa;o'neil"_s); },
         u"( ({fn UCASE(NazOrg1)} LIKE '%ALFA%' {escape '\\'} OR {fn UCASE(NazOrg1)} LIKE '%O''NEIL%' {escape '\\'})  "
         u"OR  "
         "({fn UCASE(NazOrg2)} LIKE '%ALFA%' {escape '\\'} OR {fn UCASE(NazOrg2)} LIKE '%O''NEIL%' {escape '\\'}) )"_s,
         kTplEvidDoklPolVydList,
         {},
         {}},
        {"receipts: not posted, a reason and the decision number as one value",
         kQryEvidDoklPrijmy,
         [reason](auto& t) {
             // The box becomes "JeStavAkt <> 'A'". It is set first here but comes second in the
             // condition: the terms follow an order of the page's own, not the order of input.
             t.Check(kHledatPrech);
             t.Choose(kKodDuvodu, reason);
             // This field takes one value, so the semicolon stays in the pattern 'D;1%'. The next
             // one searches anywhere in the text, with a wildcard on both sides, and its
             // apostrophe is doubled for the SQL literal.
             t.Type(kIdeDud, u"d;1"_s);
             t.Type(kNazDuvodu, u"opr'"_s);
         },
         u"EvidDokl.KodDuvodu = 1 AND EvidDokl.JeStavAkt <> 'A' AND {fn UCASE(EvidDokl.IdeDud)} LIKE 'D;1%' {escape "
         u"'\\'} AND "
         "{fn UCASE(EvidDokl.NazDuvodu)} LIKE '%OPR''%' {escape '\\'}"_s,
         kTplEvidDoklPolPriList,
         {},
         {}},
        {"protocols: the document numbers are a value list",
         kQryEvidDoklProtokoly,
         [](auto& t) {
             // The same control IDs can behave differently by page: kIdeDud above keeps its
             // semicolon, while this list field splits "p1;p2" into 'P1%' OR 'P2%'. The place on
             // the next line is again a single value, 'A;B%'.
             t.Type(kIdeDudList, u"p1;p2"_s);
             t.Type(kZkrMista, u"a;b"_s);
         },
         u" ({fn UCASE(EvidDokl.IdeDud)} LIKE 'P1%' {escape '\\'} OR {fn UCASE(EvidDokl.IdeDud)} LIKE 'P2%' {escape "
         u"'\\'})  AND "
         "{fn UCASE(EvidDokl.ZkrMista)} LIKE 'A;B%' {escape '\\'}"_s,
         kTplEvidDoklPolPreList,
         {},
         {}},
        {"transfers: the second store, group and resource",
         kQryEvidDoklPrevody,
         [](auto& t) {
             // The three choices must reach the aliases ending in 2, not the first store, group
             // and resource. Store and group are compared for equality, the typed resource by its
             // beginning.
             t.Choose(kIdeEvidSkladu2, u"Sklad B"_s);
             t.Choose(kNazEvidInventSkup2, u"Skupina 2"_s);
             t.Type(kIdeAnZdroje2, u"z2"_s);
         },
         u"{fn UCASE(EvidSklady2.IdeEvidSkladu)} = 'SKLAD B' AND "
         "{fn UCASE(EvidInventSkup2.NazEvidInventSkup)} = 'SKUPINA 2' AND  ({fn UCASE(AnZdroje2.IdeAnZdroje)} LIKE 'Z2%' {escape '\\'}) "_s,
         kTplEvidDoklPolPodList,
         {},
         {}},
        {"reserve receipts: node, store, lists without the hint and a date range", kQryEvidDoklPrijmyQmt,
         [](auto& t) {
             t.Choose(kNodeControl, u"Vlastní uzel"_s);
             // On this page the dates do double duty: they become two terms of the condition and
             // also the period in the context.
             t.Type(kDatOd, u"01.02.2026"_s);
             t.Type(kDatDo, u"28.02.2026"_s);
             t.Choose(kEvidSklad, u"Sklad A"_s);
             // Empty parts of a list are dropped, so ";e1;" gives the single term 'E1%'. A list
             // made of nothing but a separator still yields a term, '%%', as the reserve issues
             // below show.
             t.Type(kIdeEvidUdal, u";e1;"_s);
             t.Type(kIdeNomen, u"n1;n2"_s);
             t.Type(kPartie, u"p'"_s);
             t.Type(kIdeSmlouvy, u"s;1"_s);
         },
         u"AnZdroje.nUzlu = %1 AND DatEvidDokl >= {d '2026-02-01'} AND DatEvidDokl <= {d '2026-02-28'} AND "
         "{fn UCASE(EvidSklady.IdeEvidSkladu)} = 'SKLAD A' AND  ({fn UCASE(Udal.IdeEvidUdal)} LIKE 'E1%' {escape "
         "'\\'})  AND  "
         "({fn UCASE(Nomen.IdeNomen)} LIKE 'N1%' {escape '\\'} OR {fn UCASE(Nomen.IdeNomen)} LIKE 'N2%' {escape '\\'}) "
         " AND  "
         "({fn UCASE(AnZdroje.Partie)} LIKE 'P''%' {escape '\\'})  AND {fn UCASE(Smlouvy.IdeSmlouvy)} LIKE 'S;1%' {escape '\\'}"_s
             .arg(node),
         kTplEvidDoklPolPriQmtList, u"{d '2026-02-01'}"_s, u"{d '2026-02-28'}"_s},
        {"reserve issues: a lone separator",
         kQryEvidDoklVydejeQmt,
         [](auto& t) { t.Type(kPozn, u";"_s); },
         u" ({fn UCASE(EvidDokl.Pozn)} LIKE '%%' {escape '\\'}) "_s,
         kTplEvidDoklPolVydQmtList,
         {},
         {}},
        {"turnover: the dates only set the period", kQryEvidDoklObratyQmt,
         [](auto& t) {
             // Unlike on the receipts page, the two dates are absent from the condition and appear
             // only as the period; the node and the organisation are its only terms.
             t.Choose(kNodeControl, u"Vlastní uzel"_s);
             t.Type(kDatOd, u"01.01.2026"_s);
             t.Type(kDatDo, u"31.01.2026"_s);
             t.Type(kNazOrg, u"a"_s);
         },
         u"AnZdroje.nUzlu = %1 AND  ({fn UCASE(Org.NazOrg)} LIKE '%A%' {escape '\\'}) "_s.arg(node),
         kTplEvidDoklPolStavyObratyList, u"{d '2026-01-01'}"_s, u"{d '2026-01-31'}"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SOutcome outcome = Run(c.code, c.fill);
        EXPECT_EQ(outcome.opened.templateId, c.templateId);
        EXPECT_EQ(outcome.opened.filter, c.filter);
        // Expected even where a case chooses a node, because the node is then a term of the
        // condition itself.
        EXPECT_TRUE(outcome.opened.allNodes);
        // A null date is turned into an empty string, so that one column of the table can state
        // both a date literal and the lack of a date.
        EXPECT_EQ(outcome.from.IsNullDate() ? QString() : outcome.from.GetSqlDate(), c.from);
        EXPECT_EQ(outcome.to.IsNullDate() ? QString() : outcome.to.GetSqlDate(), c.to);
    }
}

// A bad date is refused by the label the page shows beside it, the blanks that align the label folded, and the page
// opens nothing.
TEST_P(WizQStockTest, ABadDateIsRefusedByItsLabel)
{
    const struct
    {
        int code;
        QString refusal;
    } cases[] = {
        {kQryEvidDoklObratyQmt, u"Do pole \"Datum obratů od\" bylo zadáno nesprávné datum !"_s},
        {kQryEvidDoklPrijmy, u"Do pole \"Datum příjmu od\" bylo zadáno nesprávné datum !"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The recorded texts pile up over the cases, and the comparison below expects exactly one
        // message.
        m_boxes.m_texts.clear();
        // Neither the day 32 nor the month 13 exists, so the value cannot be read as a date in any
        // order of its parts.
        const SOutcome outcome = Run(c.code, [](auto& t) { t.Type(kDatOd, u"32.13.2026"_s); });
        // Zero stands for no list opened at all.
        EXPECT_EQ(outcome.opened.templateId, 0);
        EXPECT_EQ(m_boxes.m_texts, QStringList{c.refusal});
    }
}

// The picker takes its condition from what the page holds at that moment: the chosen node and the
// typed name, matched anywhere and with the apostrophe doubled.
TEST_P(WizQStockTest, TheOrganisationPickerOffersTheChosenNodesOrganisationsOfTheTypedName)
{
    ASSERT_NE(Show(kQryEvidDoklVydeje), nullptr);
    Choose(kNodeControl, u"Vlastní uzel"_s);
    Type(kNazOrg, u"o'n"_s);
    // Drops whatever was recorded while the page was being shown and filled, so that the one entry
    // expected below is the picker's.
    m_recorder->m_opened.clear();
    ZyrSendCommand(m_pSheet->GetQueryPage(), kPickOrg);
    // Fatal on purpose, as the lines below index the first entry.
    ASSERT_EQ(m_recorder->m_opened.size(), 1u);
    EXPECT_EQ(m_recorder->m_opened[0].templateId, kTplOrgExtList);
    EXPECT_EQ(m_recorder->m_opened[0].Filter(),
              u"Org.nUzlu = %1 AND {fn UCASE(Org.NazOrg)} LIKE '%O''N%' {escape '\\'}"_s.arg(m_nOwnNode));
    EXPECT_EQ(m_recorder->m_opened[0].Sort(), u"Org.NazOrg"_s);
    EXPECT_TRUE(m_recorder->m_opened[0].Pick());
}

TEST_P(WizQStockTest, TheLogisticsPagesComposeTheirConditions)
{
    const QString own = QString::number(m_nOwnNode);
    const struct
    {
        const char* name;
        int code;
        std::function<void(WizQStockTest&)> fill;
        QString filter;
        int templateId;
        // False for the two pages of requests, which confine themselves to the own node: even when
        // left empty they yield "EvidDokl.nUzlu" with its number. The other pages add that term
        // only when a node is chosen.
        bool allNodes;
    } cases[] = {
        {"requests left empty: the own node's", kQryEvidZukaPoz, [](auto&) {}, u"EvidDokl.nUzlu = "_s + own,
         kTplEvidZukaPozList, false},
        {"request items: a state, a resource and a name", kQryEvidZukaPozPol,
         [](auto& t) {
             // The chosen state arrives in the condition as its code, "KodUkonu = 1", not as its
             // text.
             t.Choose(kTypSluzby, u"Dokončeno"_s);
             t.Type(kIdeAnZdroje, u"r1"_s);
             t.Type(kNazProstr, u"o'"_s);
         },
         u"EvidDokl.nUzlu = %1 AND  EvidDokl.KodUkonu = 1 AND  ({fn UCASE(AnZdroje.IdeAnZdroje)} LIKE 'R1%' {escape "
         u"'\\'})  AND  "
         "({fn UCASE(Prostr.NazProstr)} LIKE '%O''%' {escape '\\'}) "_s.arg(own),
         kTplEvidZukaPozPolList, false},
        {"turnover left empty", kQryEvidZukaObraty, [](auto&) {}, QString(), kTplEvidZukaObratyList, true},
        {"turnover: two receipt orders and a date", kQryEvidZukaObraty,
         [](auto& t) {
             // The date ends up as a term of the condition only; the check after the loop expects
             // no period from any of these pages.
             t.Type(kDatOd, u"03.03.2026"_s);
             // A list matched anywhere in the text: "10;20" becomes '%10%' OR '%20%', unlike the
             // document numbers above, which are matched from their beginning.
             t.Type(kCisloJednaci, u"10;20"_s);
         },
         u"DatEvidDokl >= {d '2026-03-03'} AND  ({fn UCASE(EvidDokl.CisloJednaci)} LIKE '%10%' {escape '\\'} OR "
         "{fn UCASE(EvidDokl.CisloJednaci)} LIKE '%20%' {escape '\\'}) "_s,
         kTplEvidZukaObratyList, true},
        {"received items: the node", kQryEvidZukaNaskl, [](auto& t) { t.Choose(kNodeControl, u"Vlastní uzel"_s); },
         u"EvidDokl.nUzlu = "_s + own, kTplEvidZukaNasklPolList, true},
        {"dispatched items: the dispatch order", kQryEvidZukaVyskl, [](auto& t) { t.Type(kCisloJednaci3, u"v"_s); },
         u" ({fn UCASE(EvidDokl.CisloJednaci3)} LIKE '%V%' {escape '\\'}) "_s, kTplEvidZukaVysklPolList, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SOutcome outcome = Run(c.code, c.fill);
        EXPECT_EQ(outcome.opened.templateId, c.templateId);
        EXPECT_EQ(outcome.opened.filter, c.filter);
        EXPECT_EQ(outcome.opened.allNodes, c.allNodes);
        EXPECT_TRUE(outcome.from.IsNullDate()) << "no date reaches the context";
    }
    // The rest looks at the controls of freshly shown pages, before any clearing or filling.
    ASSERT_NE(Show(kQryEvidZukaPoz), nullptr);
    EXPECT_EQ(Text(kTypSluzby), QString()) << "the states start without a choice";
    EXPECT_EQ(Text(kKodPoz), QString());
    // The page has no node box, in keeping with the own node being fixed in its condition.
    EXPECT_EQ(Control(kNodeControl), nullptr);
    ASSERT_NE(Show(kQryEvidZukaVyskl), nullptr);
    EXPECT_EQ(Control(kCisloJednaci), nullptr) << "no receipt order on the dispatched items";
}

// Fills the reserve receipts page and runs its condition over one made-up row per alias. A
// misspelt alias or column fails the query, and a wrongly built term keeps the row from being
// found.
TEST_P(WizQStockTest, TheFullestConditionRunsAgainstTheAliasesOfTheItemList)
{
    const SOutcome outcome = Run(kQryEvidDoklPrijmyQmt, [](auto& t) {
        t.Choose(kNodeControl, u"Vlastní uzel"_s);
        t.Type(kDatOd, u"01.02.2026"_s);
        t.Type(kDatDo, u"28.02.2026"_s);
        t.Choose(kEvidSklad, u"Sklad A"_s);
        t.Choose(kInventSkup, u"Skupina 1"_s);
        // Reason 2 has to agree with the "2 AS KodDuvodu" of the made-up document below.
        t.Choose(kKodDuvodu, CKodDuvodu().CodeListTextAt(2));
        t.Check(kHledatPrech);
        t.Check(kStavNeg);
        // One text serves both sorts of field. A list splits it into A'B and C, a single value
        // keeps A'B;C whole, and the apostrophe tests the doubling in either.
        for (int id : {6467, kNazOrg, 7355, 6444, 9094, 6927, 6833, 6499, 8704, 6558, 8829, 6560, 6562, 6564, 8086,
                       6465, 6547, 7197, 7795})
            t.Type(id, u"a'b;c"_s);
    });
    // An empty condition would leave nothing after WHERE, so the test stops here instead of
    // failing in the query.
    ASSERT_FALSE(outcome.opened.filter.isEmpty());
    // One row of each alias the item list's query joins, with the columns the terms name.
    const QString from =
        u"(SELECT %1 AS nUzlu, 'A''B;C' AS IdeAnZdroje, 'A''B' AS Podpol, 'A''B' AS Partie, "
        "'A''B' AS Sarze, 'A''B' AS Umisteni) AnZdroje, "
        "(SELECT 'A''B' AS IdeEvidDokl, {ts '2026-02-10 00:00:00'} AS DatEvidDokl, 'xa''bx' AS NazOrg1, "
        "'' AS NazOrg2, 2 AS KodDuvodu, 'N' AS JeStavAkt, NULL AS nSoub, 'A''B;C' AS IdeDud, "
        "'xa''b;cx' AS NazDuvodu, 'c' AS Pozn) EvidDokl, "
        "(SELECT 'Sklad A' AS IdeEvidSkladu) EvidSklady, (SELECT 'Skupina 1' AS NazEvidInventSkup) EvidInventSkup, "
        "(SELECT 'a''b' AS NazProstr, 'A''B;C' AS Jkpov) Prostr, (SELECT 'A''B' AS IdeEvidUdal) Udal, "
        "(SELECT 'A''B;C' AS KodSkp) Skp, (SELECT 'A''B' AS IdeNd) Nd, (SELECT 'A''B' AS IdeCzCpa) CzCpa, "
        "(SELECT 'A''B' AS IdeUcelUziti) UcelUziti, (SELECT 'A''B' AS IdeNomen) Nomen, "
        "(SELECT 'A''B;C' AS IdeSmlouvy) Smlouvy"_s.arg(m_nOwnNode);
    // The two-argument arg() replaces both markers in one pass, so the percent signs of the LIKE
    // patterns are not taken for markers. A single "1" means that the row passed all the terms at
    // once.
    EXPECT_EQ(QueryRows(Db(), u"SELECT 1 FROM %1 WHERE %2"_s.arg(from, outcome.opened.filter)), QStringList{u"1"_s})
        << outcome.opened.filter.toStdString();
}

TEST_P(WizQStockTest, EveryPageRunsItsFullestConditionOverTheTablesOfItsAliases)
{
    // The documents' table holds only some of its columns yet: a stand-in with all that the pages name.
    QString documents = u"SELECT CAST(NULL AS INTEGER) AS nUzlu, CAST(NULL AS INTEGER) AS nSoub, CAST(NULL AS "
                        "TIMESTAMP) AS DatEvidDokl, CAST(NULL AS INTEGER) AS KodDuvodu, CAST(NULL AS INTEGER) AS "
                        "KodUkonu, CAST(NULL AS INTEGER) AS KodPoz"_s;
    // The remaining columns are text, added in a loop as typed NULLs, so that UCASE and LIKE find
    // a character type.
    for (const char* column : {"IdeEvidDokl", "NazOrg1", "NazOrg2", "JeStavAkt", "IdeDud", "NazDuvodu", "Pozn",
                               "CisloJednaci", "CisloJednaci2", "CisloJednaci3", "NazMista", "ZkrMista"})
        documents += u", CAST(NULL AS VARCHAR(100)) AS "_s + QLatin1String(column);
    // Gives the source to read for an alias that is not itself a table's name: the documents come
    // from the subquery above, and the aliases ending in 2 are second uses of the plain tables.
    const QMap<QString, QString> tables = {{u"EvidDokl"_s, u"("_s + documents + u')'},
                                           {u"EvidSklady2"_s, u"EvidSklady"_s},
                                           {u"EvidInventSkup2"_s, u"EvidInventSkup"_s},
                                           {u"AnZdroje2"_s, u"AnZdroje"_s}};
    const struct
    {
        int code;
        // The alias the page's condition is mainly about; the map pages name their own tables
        // here, the others the documents.
        QString main;
    } cases[] = {
        {kQryEvidDoklPrijmy, u"EvidDokl"_s},    {kQryEvidDoklVydeje, u"EvidDokl"_s},
        {kQryEvidDoklPrijmyQmt, u"EvidDokl"_s}, {kQryEvidDoklVydejeQmt, u"EvidDokl"_s},
        {kQryEvidDoklPrevody, u"EvidDokl"_s},   {kQryEvidDoklObratyQmt, u"EvidDokl"_s},
        {kQryEvidDoklProtokoly, u"EvidDokl"_s}, {kQryEvidZukaPoz, u"EvidDokl"_s},
        {kQryEvidZukaPozPol, u"EvidDokl"_s},    {kQryEvidZukaObraty, u"EvidDokl"_s},
        {kQryEvidZukaNaskl, u"EvidDokl"_s},     {kQryEvidZukaVyskl, u"EvidDokl"_s},
        {kQryMapPodkl, u"MapPodkl"_s},          {kQryShpSkup, u"ShpSkup"_s},
        {kQryMapZakrSkup, u"MapZakrSkup"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The two date fields are passed by their IDs, apart from the rest, as arbitrary text in
        // them would be refused and no condition would come out.
        const SWizQOpened opened = FinishFilled(c.code, [&] { FillEverything({kDatOd, kDatDo}); });
        ExpectConditionRuns(opened.filter, c.main, tables);
    }
}

TEST_P(WizQStockTest, TheMapProfileAndGroupPagesComposeTheirConditions)
{
    const QString own = QString::number(m_nOwnNode);
    const struct
    {
        int code;
        std::function<void(WizQStockTest&)> fill;
        QString filter;
        int templateId;
    } cases[] = {
        {kQryMapPodkl,
         [](auto& t) {
             t.Choose(kNodeControl, u"Vlastní uzel"_s);
             t.Type(kNazMapPodkl, u"p'a"_s);
             // This identifier is compared as typed: its term has no UCASE and keeps the pattern
             // 'Ab%', while the name and the note beside it are put in capitals on both sides.
             t.Type(kIdeMapPodkl, u"Ab"_s);
             t.Type(kPozn, u"x"_s);
         },
         u"MapPodkl.nUzlu = %1 AND {fn UCASE(MapPodkl.NazMapPodkl)} LIKE '%P''A%' {escape '\\'} AND "
         u"MapPodkl.IdeMapPodkl LIKE 'Ab%' {escape '\\'} "
         "AND {fn UCASE(MapPodkl.Pozn)} LIKE '%X%' {escape '\\'}"_s.arg(own),
         kTplMapProfilList},
        {kQryShpSkup, [](auto&) {}, QString(), kTplShpSkupList},
        {kQryMapZakrSkup, [](auto& t) { t.Choose(kNodeControl, u"Vlastní uzel"_s); }, u"MapZakrSkup.nUzlu = "_s + own,
         kTplMapZakrSkupList},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const SOutcome outcome = Run(c.code, c.fill);
        EXPECT_EQ(outcome.opened.templateId, c.templateId);
        EXPECT_EQ(outcome.opened.filter, c.filter);
        // Holds for the page left empty as well as for those with a node chosen.
        EXPECT_TRUE(outcome.opened.allNodes);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(WizQStockTest);

} // namespace ZYR_UNITY_ID
} // namespace
