/*
 * Checks the two wizard pages that build a condition over Hlas: the filter text and list template
 * they produce, whether that filter runs as SQL, and what their picker buttons open and bring
 * back. The fixture seeds a few reports and one parameter, and the tests then drive a page through
 * inherited helpers: show it, fill controls by id, and finish it or press a picker. Filters are
 * compared as whole strings, so the order of the terms counts as much as their content. The tests
 * are parameterised and run once for each parameter given by the instantiation at the end.
 */
#include "notify/reports/view/WizQHlas.h"

#include "framework/platform/tests/support/TestDatabase.h"
#include "measures/RsHlas.h"
#include "notify/reports/RsSitPar.h"
#include "notify/reports/view/ReportsControlIds.h"
#include "notify/view/NotifyTemplateIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "query/view/testkit/WizQPageTestSupport.h"

#include <QRadioButton>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Adds the seed rows and a way to choose radio buttons to the inherited page helpers.
class WizQHlasTest : public WizQPageTest
{
public:
    // A skip or a fatal failure inside the base SetUp ends only that function, so both are asked
    // about here before anything is inserted.
    void SetUp() override
    {
        WizQPageTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Rows 1 and 2 have no number and serve as templates, one on the own node and one on the
        // other. Rows 5, 15, 50 and 51 are numbered reports of the own node, and only 5 has a
        // time. The numbers let a prefix search for 5 be told from a search for a 5 anywhere. Only
        // the first statement contains %2, so the second gets a single argument; QString::arg
        // warns when no place marker is left.
        for (const QString& sql :
             {u"INSERT INTO Hlas (nHlas, gHlas, nUzlu, PorHlas, IdeHlas, NazHlas, DatSit) VALUES "
              "(1, 'H1', %1, NULL, 'S1', 'Šablona', NULL), (2, 'H2', %2, NULL, 'S2', 'Cizí šablona', NULL), "
              "(5, 'H5', %1, 5, 'R5', 'Hlášení 5', {ts '2026-03-01 08:30:00'}), "
              "(15, 'H15', %1, 15, 'R15', 'Hlášení 15', NULL), (50, 'H50', %1, 50, 'R50', 'Hlášení 50', NULL), "
              "(51, 'H51', %1, 51, 'R51', 'Hlášení 51', NULL)"_s,
              u"INSERT INTO SitPar (nSitPar, gSitPar, nUzlu, NazSitPar) VALUES (7, 'P7', %1, 'Hladina')"_s})
            Db().ExecuteSQL(sql.contains(u"%2"_s) ? sql.arg(m_nOwnNode).arg(m_nOtherNode) : sql.arg(m_nOwnNode));
    }
    // A missing control, or one that is not a radio button, is recorded as a non-fatal failure and
    // the test goes on. setChecked emits toggled but not clicked.
    void Select(int id) const
    {
        if (auto* button = qobject_cast<QRadioButton*>(Control(id)))
            button->setChecked(true);
        else
            ADD_FAILURE() << "no radio button " << id;
    }
};

// Each case shows its page, fills it, finishes it and compares the list that would open. The cases
// run in one test on one fixture, so the seed rows are shared.
TEST_P(WizQHlasTest, BothPagesComposeTheirConditions)
{
    const struct
    {
        const char* name;
        int code;
        // Gets the fixture as an argument, so the lambdas in the table need no captures.
        std::function<void(WizQHlasTest&)> fill;
        QString filter;
        int templateId;
    } cases[] = {
        {"a fresh page: the simulated events", kQryHlasSit, [](auto&) {}, u"KodReseni = 0"_s, kTplHlasSitList},
        {"real events and a number", kQryHlasSit,
         [](auto& t) {
             // Choosing kReal turns the term into KodReseni = 1; the untouched page gives 0.
             t.Select(kReal);
             t.Type(kPorHlas, u"7"_s);
         },
         u"KodReseni = 1 AND PorHlas = 7"_s, kTplHlasSitList},
        {"a lower time alone keeps its time of day", kQryHlasSit,
         [](auto& t) { t.Type(kDatSitOd, u"01.03.2026 08:30:00"_s); },
         u"KodReseni = 0 AND DatSit >= {ts '2026-03-01 08:30:00'}"_s, kTplHlasSitList},
        {"the upper time from the second report buffer", kQryHlasSit,
         [](auto& t) {
             t.Type(kDatSitOd, u"01.03.2026 08:30:00"_s);
             t.Type(kDatSitDo, u"02.03.2026 09:00:00"_s);
         },
         u"KodReseni = 0 AND DatSit >= {ts '2026-03-01 08:30:00'} AND DatSit <= {ts '2026-03-02 09:00:00'}"_s,
         kTplHlasSitList},
        {"12 as template and as event identifier", kQryHlasSit,
         [](auto& t) {
             // The same digits give two kinds of term: the event identifier is a prefix search,
             // LIKE '12%', while the template identifier is an exact match that stays quoted
             // although it looks like a number.
             t.Type(kIdeHlas, u"12"_s);
             t.Type(kIdeUdalosti, u"12"_s);
         },
         u"IdeAnPrj LIKE '12%' {escape '\\'} AND KodReseni = 0 AND IdeHlas = '12'"_s, kTplHlasSitList},
        {"apostrophes in every literal and the parts", kQryHlasPar,
         [](auto& t) {
             // Each apostrophe is doubled inside its literal. The event name is also upper-cased
             // and searched anywhere, so o'k becomes '%O''K%', while the part number 3 stays
             // unquoted. The node goes into the expected text through arg, which replaces %1 and
             // leaves the LIKE signs alone, as no digit follows them.
             t.Choose(kNodeControl, u"Vlastní uzel"_s);
             t.Type(kNazUdalosti, u"o'k"_s);
             t.Type(kIdeUdalosti, u"a'"_s);
             t.Type(kIdeEvidUdalWizQHlas, u"e'1"_s);
             t.Type(kPorHlasCast, u"3"_s);
             t.Type(kIdeHlas, u"s'"_s);
             t.Type(kNazSitPar, u"p'q"_s);
         },
         u"Hlas.nUzlu = %1 AND {fn UCASE(NazAnPrj)} LIKE '%O''K%' {escape '\\'} AND IdeAnPrj LIKE 'a''%' {escape '\\'} "
         u"AND KodReseni = 0 AND "
         "IdeEvidUdal = 'e''1' AND PorHlasCast = 3 AND IdeHlas = 's''' AND {fn UCASE(NazSitPar)} LIKE '%P''Q%' {escape '\\'}"_s
             .arg(m_nOwnNode),
         kTplHlasParList},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed assertion here ends the whole test, not just this case.
        ASSERT_NE(Show(c.code), nullptr);
        if (c.code == kQryHlasPar)
            EXPECT_NE(Control(kNazSitPar), nullptr);
        else
            EXPECT_EQ(Control(kNazSitPar), nullptr) << "no part or parameter term on the report page";
        c.fill(*this);
        // Pictures are saved only when the variable is set. The file is named by the page code, so
        // the cases of one page overwrite each other and the last one remains.
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            m_pSheet->grab().save(folder + u"/wizq-%1.png"_s.arg(c.code));
        const SWizQOpened opened = Finish();
        EXPECT_EQ(opened.filter, c.filter);
        EXPECT_EQ(opened.templateId, c.templateId);
        // Holds also for the case with a chosen node: the node is then a term of the filter, not a
        // scope of the list.
        EXPECT_TRUE(opened.allNodes);
        ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
    }
}

// Executes the fullest filter of both pages, where the test above compares only text. OrgRes is a
// second alias of Org; Res and AnPrj are one-row selects of typed NULLs, so their column names
// resolve although a LIKE on them matches nothing.
TEST_P(WizQHlasTest, EveryPageRunsItsFullestConditionOverTheTablesOfItsAliases)
{
    // The report lists join the event, its solution and the parameters, whose columns the pages name
    // bare; the event gives the kind of solution.
    const QMap<QString, QString> tables = {
        {u"OrgRes"_s, u"Org"_s},
        {u"Res"_s, u"(SELECT CAST(NULL AS VARCHAR(100)) AS NazRes)"_s},
        {u"AnPrj"_s, u"(SELECT CAST(NULL AS VARCHAR(100)) AS NazAnPrj, CAST(NULL AS VARCHAR(100)) AS IdeAnPrj)"_s}};
    const QStringList joined = {u"Udal"_s, u"AnPrj"_s, u"HlasCast"_s, u"SitPar"_s};
    for (const int code : {kQryHlasSit, kQryHlasPar}) {
        SCOPED_TRACE(code);
        const SWizQOpened opened = FinishFilled(code, [&] {
            FillEverything({kDatSitOd, kDatSitDo});
            Type(kPorHlas, u"7"_s);
        });
        ExpectConditionRuns(opened.filter, u"Hlas"_s, tables, joined);
    }
}

// Goes through three stages on one page: pickers with the other node chosen, pickers narrowed by
// typed values, and picked rows written back into the controls.
TEST_P(WizQHlasTest, ThePickersOpenTheirListsAndFillTheirControls)
{
    ASSERT_NE(Show(kQryHlasPar), nullptr);
    Choose(kNodeControl, u"Cizí uzel"_s);
    const QString own = QString::number(m_nOwnNode);
    const QString other = QString::number(m_nOtherNode);
    const struct
    {
        int command;
        int templateId;
        QString filter;
        QString sort;
    } pickers[] = {
        // The template and parameter pickers offer the own node's rows whatever the page shows.
        {kPickIdeHlas, kTplHlasSablList, u"Hlas.nUzlu = "_s + own, u"Hlas.NazHlas"_s},
        {kPickNazSitPar, kTplSitParList, u"SitPar.nUzlu = "_s + own, u"SitPar.NazSitPar"_s},
        {kPickPorHlas, kTplHlasSitList, u"KodReseni = 0 AND Hlas.nUzlu = "_s + other, u"Hlas.PorHlas, Hlas.NazHlas"_s},
        {kPickDatSitOd, kTplHlasSitList, u"KodReseni = 0 AND Hlas.nUzlu = "_s + other,
         u"Hlas.DatSit, Hlas.PorHlas, Hlas.NazHlas"_s},
        {kPickDatSitDo, kTplHlasSitList, u"KodReseni = 0 AND Hlas.nUzlu = "_s + other,
         u"Hlas.DatSit, Hlas.PorHlas, Hlas.NazHlas"_s},
    };
    for (const auto& p : pickers) {
        SCOPED_TRACE(p.command);
        const SWizQOpened opened = PressPicker(p.command);
        EXPECT_EQ(opened.templateId, p.templateId);
        EXPECT_EQ(opened.filter, p.filter);
        EXPECT_EQ(opened.sort, p.sort);
        EXPECT_TRUE(opened.pick);
        EXPECT_FALSE(opened.allNodes) << "the list keeps its own node scope";
    }
    // Without a node the filters below lose their node term.
    Choose(kNodeControl, QString());
    Type(kPorHlas, u"5"_s);
    Type(kDatSitOd, u"01.02.2026 00:00:00"_s);
    // For the picker the typed 5 is a prefix of the number, whereas the finished page compares the
    // number exactly. Each picker leaves out the other control's value: no time in the first
    // filter, no number in the second.
    EXPECT_EQ(PressPicker(kPickPorHlas).filter, u"{fn UCASE(PorHlas)} LIKE '5%' {escape '\\'} AND KodReseni = 0"_s);
    EXPECT_EQ(PressPicker(kPickDatSitDo).filter, u"KodReseni = 0 AND DatSit >= {ts '2026-02-01 00:00:00'}"_s);

    // The last argument is the key of a seeded row. The picks replace what was typed: number 5
    // becomes 50, and the lower time moves from 1 February to the 08:30 on 1 March of report 5.
    CRsHlas reports;
    ReturnPick(kPickIdeHlas, reports, 1);
    ReturnPick(kPickPorHlas, reports, 50);
    ReturnPick(kPickDatSitOd, reports, 5);
    CRsSitPar parameters;
    ReturnPick(kPickNazSitPar, parameters, 7);
    EXPECT_EQ(Text(kIdeHlas), u"S1"_s);
    EXPECT_EQ(Text(kPorHlas), u"50"_s);
    EXPECT_EQ(Text(kNazSitPar), u"Hladina"_s);
    // The picked parameter name is treated like a typed one: upper-cased and searched anywhere.
    EXPECT_EQ(Finish().filter, u"KodReseni = 0 AND PorHlas = 50 AND DatSit >= {ts '2026-03-01 08:30:00'} AND "
                               "IdeHlas = 'S1' AND {fn UCASE(NazSitPar)} LIKE '%HLADINA%' {escape '\\'}"_s);
}

// Runs the picker's filter over the seeded rows. The inner select supplies a constant KodReseni of
// 0, because the filter names that column and Hlas rows do not carry it here.
TEST_P(WizQHlasTest, TheNumberPickerOffersTheReportsWhoseNumberBeginsWithTheDigits)
{
    ASSERT_NE(Show(kQryHlasSit), nullptr);
    Type(kPorHlas, u"5"_s);
    const QString filter = PressPicker(kPickPorHlas).filter;
    // The reports with the columns the report list's query gives them.
    const QStringList rows =
        QueryRows(Db(), u"SELECT PorHlas FROM (SELECT h.PorHlas, h.nUzlu, h.NazHlas, 0 AS KodReseni "
                        "FROM Hlas h WHERE h.PorHlas IS NOT NULL) Hlas WHERE %1 ORDER BY PorHlas"_s.arg(filter));
    // 15 contains a 5 but does not begin with it; the two templates have no number and drop out.
    EXPECT_EQ(rows, (QStringList{u"5"_s, u"50"_s, u"51"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(WizQHlasTest);

} // namespace ZYR_UNITY_ID
} // namespace
