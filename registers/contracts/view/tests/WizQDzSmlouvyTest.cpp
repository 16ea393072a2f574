/*
 * Checks which list a query page opens and the SQL filter text it builds from what is typed. Each
 * test shows a page, sends the clear command, fills controls through Choose and Type, then ends
 * with Finish or PressPicker and compares the returned SWizQOpened. Contracts and activities run
 * from tables of cases whose Fill closures do the typing. The person test stays on one page and
 * presses two pickers in turn, so the second sees the same typed values.
 */
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "query/view/testkit/WizQPageTestSupport.h"
#include "registers/contracts/view/ContractsControlIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/persons/view/PersonsTemplateIds.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using WizQDzSmlouvyTest = WizQPageTest;
using Fill = std::function<void(WizQDzSmlouvyTest&)>;

// Persons and organisations are expected under two aliases joined by OR, such as Org and OrgPrij,
// because a contract can match through either side. The brackets keep that OR apart from terms
// added with AND.
TEST_P(WizQDzSmlouvyTest, ContractsMatchEitherSideAndTheirDateBounds)
{
    // A case pairs the typing with the exact filter text, so a change in spacing, term order or
    // quoting fails the test as well as a change in meaning.
    const struct
    {
        const char* name;
        Fill fill;
        QString filter;
    } cases[] = {
        {"nothing", [](auto&) {}, QString()},
        {"the node alone", [](auto& t) { t.Choose(kNodeControl, u"Vlastní uzel"_s); },
         u"Smlouvy.nUzlu = %1"_s.arg(m_nOwnNode)},
        {"number, name, place, subject and note",
         [](auto& t) {
             // The number is matched as a prefix in the case typed: "sm" gives LIKE 'sm%'. The
             // four texts after it are matched anywhere and in upper case, with quotes doubled:
             // "o'k" gives LIKE '%O''K%'.
             t.Type(kIdeSmlouvy, u"sm"_s);
             t.Type(kNazSmlouvy, u"o'k"_s);
             t.Type(kMistoUzavreni, u"brno"_s);
             t.Type(kPredmet, u"dod"_s);
             t.Type(kAnotaceSmlouvy, u"x"_s);
         },
         u"Smlouvy.IdeSmlouvy LIKE 'sm%' {escape '\\'} AND {fn UCASE(Smlouvy.NazSmlouvy)} LIKE '%O''K%' {escape '\\'} "
         u"AND "
         "{fn UCASE(Smlouvy.MistoUzavreni)} LIKE '%BRNO%' {escape '\\'} AND {fn UCASE(Smlouvy.PredmetSmlouvy)} LIKE "
         "'%DOD%' {escape '\\'} AND "
         "{fn UCASE(Smlouvy.AnotaceSmlouvy)} LIKE '%X%' {escape '\\'}"_s},
        {"a surname as typed through either person", [](auto& t) { t.Type(kPrijmeni, u"O'Nov"_s); },
         u"(Osoby.Prijmeni LIKE 'O''Nov%' {escape '\\'} OR OsobyPrij.Prijmeni LIKE 'O''Nov%' {escape '\\'})"_s},
        {"an organisation of either side", [](auto& t) { t.Type(kNazOrg, u"obec"_s); },
         u"({fn UCASE(Org.NazOrg)} LIKE '%OBEC%' {escape '\\'} OR {fn UCASE(OrgPrij.NazOrg)} LIKE '%OBEC%' {escape '\\'})"_s},
        {"all four dates",
         [](auto& t) {
             // Dates are typed day first and expected as ODBC literals: 31.12.2020 becomes {d
             // '2020-12-31'}. Both bounds are inclusive, and an untouched bound adds no term.
             t.Type(kDatUzavreniOd, u"1.1.2020"_s);
             t.Type(kDatUzavreniDo, u"31.12.2020"_s);
             t.Type(kDatUkonceniOd, u"1.1.2024"_s);
             t.Type(kDatUkonceniDo, u"31.12.2025"_s);
         },
         u"DatUzavreni >= {d '2020-01-01'} AND DatUzavreni <= {d '2020-12-31'} AND DatUkonceni >= {d '2024-01-01'} "
         "AND DatUkonceni <= {d '2025-12-31'}"_s},
        {"the lower end bound alone", [](auto& t) { t.Type(kDatUkonceniOd, u"1.1.2024"_s); },
         u"DatUkonceni >= {d '2024-01-01'}"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed ASSERT leaves the whole test, so the cases after it do not run; the trace names
        // the case that stopped it.
        ASSERT_NE(Show(kQryDzSmlouvy), nullptr);
        // Clearing before the fill leaves the case's own input as the source of the expected
        // filter.
        ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
        c.fill(*this);
        const SWizQOpened opened = Finish();
        // A null QString equals an empty one, so the "nothing" case accepts either.
        EXPECT_EQ(opened.filter, c.filter);
        EXPECT_EQ(opened.templateId, kTplSmlouvyList);
        EXPECT_TRUE(opened.allNodes);
        EXPECT_FALSE(opened.processor);
        EXPECT_FALSE(opened.solver);
    }
}

TEST_P(WizQDzSmlouvyTest, ThePersonIsPickedAmongThePersonsOfTheOrganisation)
{
    ASSERT_NE(Show(kQryDzSmlouvy), nullptr);
    ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
    Choose(kNodeControl, u"Vlastní uzel"_s);
    Type(kNazOrg, u"ob'ec"_s);
    // On this path the surname is expected anywhere and in upper case, LIKE '%NOV%', unlike the
    // prefix match of the contract filter.
    Type(kPrijmeni, u"nov"_s);
    SWizQOpened opened = PressPicker(kPickOsoby);
    EXPECT_EQ(opened.templateId, kTplOsobyList);
    EXPECT_EQ(opened.filter, u"Org.nUzlu = %1 AND {fn UCASE(Org.NazOrg)} LIKE '%OB''EC%' {escape '\\'} AND "
                             "{fn UCASE(Osoby.Prijmeni)} LIKE '%NOV%' {escape '\\'}"_s.arg(m_nOwnNode));
    EXPECT_EQ(opened.sort, u"Osoby.Prijmeni"_s);
    EXPECT_TRUE(opened.pick);
    // The organisation picker keeps the node and name terms but drops the surname, which is no
    // column of Org.
    opened = PressPicker(kPickOrg);
    EXPECT_EQ(opened.templateId, kTplOrgExtList);
    EXPECT_EQ(opened.filter,
              u"Org.nUzlu = %1 AND {fn UCASE(Org.NazOrg)} LIKE '%OB''EC%' {escape '\\'}"_s.arg(m_nOwnNode));
}

TEST_P(WizQDzSmlouvyTest, ActivitiesTakeCategoryAndSectionAsPatterns)
{
    const struct
    {
        const char* name;
        Fill fill;
        QString filter;
    } cases[] = {
        {"nothing", [](auto&) {}, QString()},
        {"name, exact category and a section pattern",
         [](auto& t) {
             t.Choose(kNodeControl, u"Vlastní uzel"_s);
             t.Type(kNazCinnosti, u"výr'oba"_s);
             // Text without a wildcard stays an exact match, LIKE 'A', while the typed percent
             // sign in "1%" below survives and makes a prefix match.
             t.Type(kMnoOsobBydl, u"A"_s);
             t.Type(kOddil, u"1%"_s);
         },
         u"Cinnosti.nUzlu = %1 AND {fn UCASE(Cinnosti.NazCinnosti)} LIKE '%VÝR''OBA%' {escape '\\'} AND "
         u"Cinnosti.Kategorie LIKE 'A' {escape '\\'} "
         "AND Cinnosti.Oddil LIKE '1%' {escape '\\'}"_s.arg(m_nOwnNode)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Show(kQryDzCinnosti), nullptr);
        ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
        c.fill(*this);
        const SWizQOpened opened = Finish();
        EXPECT_EQ(opened.filter, c.filter);
        EXPECT_EQ(opened.templateId, kTplCinnostiList);
    }
}

// TEST_P bodies run only once the suite is instantiated with parameters.
ZYR_INSTANTIATE_DATABASE_TESTS(WizQDzSmlouvyTest);

} // namespace ZYR_UNITY_ID
} // namespace
