/*
 * Checks the search pages for needs, stocks and service needs, both when they are finished and
 * when one of their pickers is pressed. Needs and stocks must give the same filter for the same
 * input and differ only in the list they open. The last part returns a picked row to the page and
 * follows its values into the next filter. All of it relies on the seeded rows, whose names the
 * combos offer.
 */
#include "plan/view/search/WizQKpPotreby.h"

#include "plan/view/PlanControlIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "query/view/testkit/WizQPageTestSupport.h"
#include "registers/contracts/view/ContractsTemplateIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/resources/RsProstr.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class WizQKpPotrebyTest : public WizQPageTest
{
public:
    void Seed() override
    {
        // The processor row refers to organisation 10, so it is inserted after the organisations.
        InsertMeansOfTwoNodes();
        InsertOrganisation();
        Db().ExecuteSQL(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr) VALUES (1, 'G-ZPR-1', %1, 10, 'Krajský "
                        "úřad')"_s.arg(m_nOwnNode));
    }
};

TEST_P(WizQKpPotrebyTest, NeedsStocksAndServiceNeedsShareTheirConditionAndOpenTheirOwnList)
{
    // Fills what the pages have in common, going from the node to its organisation and then to the
    // processor. The supplier is typed with an apostrophe, so o'd must come out as '%O''D%'.
    const auto fillAll = [](WizQKpPotrebyTest& t) {
        t.Pick(kNodeControl, u"Vlastní uzel"_s);
        t.Pick(kNazOrgZpr, u"Alfa"_s);
        t.Choose(kNazZpr, u"Krajský úřad"_s);
        t.Type(kNazOrgDodWizQPotreby, u"o'd"_s);
    };
    // The terms of the first three fills. The supplier's term is left out because it comes last in
    // the filter, after the terms of the means or of the service.
    const QString processor =
        u"Org.nUzlu = %1 AND Org.NazOrg = 'Alfa' AND Zpr.NazZpr = 'Krajský úřad'"_s.arg(m_nOwnNode);
    const struct
    {
        const char* name;
        int code;
        std::function<void(WizQKpPotrebyTest&)> fill;
        QString filter;
        int templateId;
    } cases[] = {
        {"needs, nothing", kQryKpPotreby, [](auto&) {}, QString(), kTplPotrebyList},
        {"needs, all", kQryKpPotreby,
         [&](auto& t) {
             // The lambdas hold fillAll by reference, which is sound because the table and the
             // loop that calls them live in the same function.
             fillAll(t);
             t.Choose(kTypProstr, u"Auta"_s);
             t.Type(kNazProstr, u"bus"_s);
         },
         processor + u" AND Typy.nTypu = 9001 AND {fn UCASE(Prostr.NazProstr)} LIKE '%BUS%' {escape '\\'} AND {fn "
                     "UCASE(OrgDod.NazOrg)} LIKE '%O''D%' {escape '\\'}"_s,
         kTplPotrebyList},
        {"stocks, the same criteria", kQryKpZasoby,
         [&](auto& t) {
             fillAll(t);
             t.Choose(kTypProstr, u"Auta"_s);
             t.Type(kNazProstr, u"bus"_s);
         },
         processor + u" AND Typy.nTypu = 9001 AND {fn UCASE(Prostr.NazProstr)} LIKE '%BUS%' {escape '\\'} AND {fn "
                     "UCASE(OrgDod.NazOrg)} LIKE '%O''D%' {escape '\\'}"_s,
         kTplZasobyList},
        {"service needs", kQryKpSluzbyStav,
         [&](auto& t) {
             fillAll(t);
             t.Type(kNazSluzby, u"voda"_s);
         },
         processor +
             u" AND {fn UCASE(Sluzby.NazSluzby)} LIKE '%VODA%' {escape '\\'} AND {fn UCASE(OrgDod.NazOrg)} LIKE '%O''D%' {escape '\\'}"_s,
         kTplSluzbyStavList},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SWizQOpened opened = FinishFilled(c.code, [&] { c.fill(*this); });
        EXPECT_EQ(opened.templateId, c.templateId);
        EXPECT_EQ(opened.filter, c.filter);
        EXPECT_TRUE(opened.allNodes);
    }
}

TEST_P(WizQKpPotrebyTest, PickersFilterByTheKindsTextAndAPickedMeansBringsItsKind)
{
    // The pickers search by the kind's name, as in Typy.NazTypu = 'Auta', where finishing the page
    // uses its key, Typy.nTypu = 9001. With nothing filled in, the services picker passes neither
    // a filter nor a sort.
    const struct
    {
        const char* name;
        int code;
        int command;
        std::function<void(WizQKpPotrebyTest&)> fill;
        int templateId;
        QString filter;
        QString sort;
    } cases[] = {
        {"supplier", kQryKpPotreby, kPickOrg,
         [](auto& t) {
             t.Choose(kNodeControl, u"Vlastní uzel"_s);
             t.Type(kNazOrgDodWizQPotreby, u"alf"_s);
         },
         kTplOrgExtList, u"Org.nUzlu = %1 AND {fn UCASE(Org.NazOrg)} LIKE '%ALF%' {escape '\\'}"_s.arg(m_nOwnNode),
         u"Org.NazOrg"_s},
        {"means", kQryKpZasoby, kPickProstr,
         [](auto& t) {
             t.Pick(kNodeControl, u"Vlastní uzel"_s);
             t.Choose(kTypProstr, u"Auta"_s);
             t.Type(kNazProstr, u"b"_s);
         },
         kTplProstrList,
         u"Prostr.nUzlu = %1 AND Typy.NazTypu = 'Auta' AND {fn UCASE(Prostr.NazProstr)} LIKE '%B%' {escape '\\'}"_s.arg(
             m_nOwnNode),
         u"Prostr.NazProstr"_s},
        {"services, nothing", kQryKpSluzbyStav, kPickSluzby, [](auto&) {}, kTplSluzbyList, QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectPicker(PressFilled(c.code, c.command, [&] { c.fill(*this); }), c.templateId, c.filter, c.sort);
    }

    ASSERT_NE(Show(kQryKpPotreby), nullptr);
    ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
    // Only the key 5 is handed back. The page must take both the name Bus and the kind Auta from
    // that row, and the finish then turns the kind into key 9001.
    CRsProstr means;
    ReturnPick(kPickProstr, means, 5);
    EXPECT_EQ(Text(kNazProstr), u"Bus"_s);
    EXPECT_EQ(Text(kTypProstr), u"Auta"_s);
    EXPECT_EQ(Finish().filter, u"Typy.nTypu = 9001 AND {fn UCASE(Prostr.NazProstr)} LIKE '%BUS%' {escape '\\'}"_s);
    // The page is not cleared this time, as the step concerns the means left over from the pick.
    // Choosing an empty kind has to empty the means name as well.
    ASSERT_NE(Show(kQryKpPotreby), nullptr);
    Pick(kTypProstr, QString());
    EXPECT_EQ(Text(kNazProstr), QString());
}

ZYR_INSTANTIATE_DATABASE_TESTS(WizQKpPotrebyTest);

} // namespace ZYR_UNITY_ID
} // namespace
