/*
 * Checks what the wizard page for kQryKpObj turns its fields into: the condition and list opened
 * on finishing, and the narrowed lists behind its three pickers. Expected conditions are compared
 * as literal text. Since such a comparison cannot tell whether the SQL is valid, the last test
 * fills everything and runs the condition on the database. Picks also write the node and
 * organisation into the page, so later conditions can contain terms that nobody typed.
 */
#include "plan/view/search/WizQKpObj.h"

#include "plan/view/PlanTemplateIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelParamCreate.h"
#include "query/view/testkit/WizQPageTestSupport.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsTemplateIds.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class WizQKpObjTest : public WizQPageTest
{
public:
    void Seed() override { InsertOrganisation(); }
    // Both pick helpers must be public: the fill callbacks call them through a WizQKpObjTest
    // reference from inside a derived test class, where protected access would not compile. Key 3
    // is the unit Odbor A.
    void PickUnit() { PickWithOrganisation<CRsOrgStrukt>(kPickOrgStrukt, 3); }
    void PickPerson() { PickWithOrganisation<CRsOsoby>(kPickOsoby, 5); }
};

TEST_P(WizQKpObjTest, ChaptersOfProcessedDocumentsBySearchedNamesAndAPickedPerson)
{
    // Each expected condition starts with this term, so chapters whose Kp has no processor stay
    // out even when nothing is filled.
    const QString base = u"Kp.nZpr IS NOT NULL"_s;
    const struct
    {
        const char* name;
        std::function<void(WizQKpObjTest&)> fill;
        // A name that can occur in several joined tables gives one term per alias, joined by OR.
        // The brackets keep that group together, because AND binds tighter and would otherwise tie
        // the base condition to the first alias only.
        QString filter;
    } cases[] = {
        {"nothing", [](auto&) {}, base},
        {"node only", [](auto& t) { t.Choose(kNodeControl, u"Vlastní uzel"_s); },
         base + u" AND KpObj.nUzlu = %1"_s.arg(m_nOwnNode)},
        {"version 2", [](auto& t) { t.Type(kIdeVerKp, u"2"_s); },
         base + u" AND {fn UCASE(Kp.IdeVerKp)} LIKE '2%' {escape '\\'}"_s},
        {"organisation in four places", [](auto& t) { t.Type(kNazOrg, u"Hasiči"_s); },
         base +
             u" AND ({fn UCASE(Org.NazOrg)} LIKE '%HASIČI%' {escape '\\'} OR {fn UCASE(OrgOrgStrukt.NazOrg)} LIKE "
             u"'%HASIČI%' {escape '\\'} OR "
             "{fn UCASE(OrgFunkce.NazOrg)} LIKE '%HASIČI%' {escape '\\'} OR {fn UCASE(OrgOsoby.NazOrg)} LIKE '%HASIČI%' {escape '\\'})"_s},
        {"unit in two places, apostrophe", [](auto& t) { t.Type(kNazOrgStrukt, u"o'd"_s); },
         base + u" AND ({fn UCASE(OrgStrukt.NazOrgStrukt)} LIKE '%O''D%' {escape '\\'} OR {fn "
                u"UCASE(OrgStruktFunkce.NazOrgStrukt)} "
                "LIKE '%O''D%' {escape '\\'})"_s},
        {"typed surname", [](auto& t) { t.Type(kPrijmeni, u"nov"_s); },
         base + u" AND {fn UCASE(Osoby.Prijmeni)} LIKE '%NOV%' {escape '\\'}"_s},
        {"picked person wins over the typed surname",
         [](auto& t) {
             // The pick also fills the node and the organisation, which is why their terms appear.
             // The surname is typed afterwards, yet the condition uses the identifier 'OS05' and
             // has no term for "jiná".
             t.PickPerson();
             t.Type(kPrijmeni, u"jiná"_s);
         },
         base + u" AND KpObj.nUzlu = %1 AND ({fn UCASE(Org.NazOrg)} LIKE '%ALFA%' {escape '\\'} OR {fn "
                u"UCASE(OrgOrgStrukt.NazOrg)} "
                "LIKE '%ALFA%' {escape '\\'} OR {fn UCASE(OrgFunkce.NazOrg)} LIKE '%ALFA%' {escape '\\'} OR {fn "
                "UCASE(OrgOsoby.NazOrg)} LIKE "
                "'%ALFA%' {escape '\\'}) AND Osoby.IdeOsoby = 'OS05'"_s.arg(m_nOwnNode)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SWizQOpened opened = FinishFilled(kQryKpObj, [&] { c.fill(*this); });
        EXPECT_EQ(opened.templateId, kTplKpObjList);
        EXPECT_EQ(opened.filter, c.filter);
        EXPECT_TRUE(opened.allNodes);
    }
}

TEST_P(WizQKpObjTest, PickersOpenTheirListsNarrowedAndBringTheNodeAndOrganisationBack)
{
    const struct
    {
        const char* name;
        int command;
        std::function<void(WizQKpObjTest&)> fill;
        int templateId;
        QString filter;
        // A sort is expected only when the picker's own name field is filled; narrowing by node or
        // organisation alone leaves it empty.
        QString sort;
    } cases[] = {
        {"organisation, nothing filled", kPickOrg, [](auto&) {}, kTplOrgExtList, QString(), QString()},
        {"organisation by node and name", kPickOrg,
         [](auto& t) {
             t.Choose(kNodeControl, u"Vlastní uzel"_s);
             t.Type(kNazOrg, u"hasiči"_s);
         },
         kTplOrgExtList, u"Org.nUzlu = %1 AND {fn UCASE(Org.NazOrg)} LIKE '%HASIČI%' {escape '\\'}"_s.arg(m_nOwnNode),
         u"Org.NazOrg"_s},
        {"unit, nothing filled", kPickOrgStrukt, [](auto&) {}, kTplOrgStruktList, QString(), QString()},
        {"person, nothing filled", kPickOsoby, [](auto&) {}, kTplOsobyList, QString(), QString()},
        {"person of the named organisation in the node", kPickOsoby,
         [](auto& t) {
             t.Choose(kNodeControl, u"Vlastní uzel"_s);
             // The person and unit pickers take the organisation as an exact name, 'Alfa', whereas
             // the organisation picker searches for part of it, '%HASIČI%'.
             t.Type(kNazOrg, u"Alfa"_s);
         },
         kTplOsobyList, u"Osoby.nUzlu = %1 AND Org.NazOrg = 'Alfa'"_s.arg(m_nOwnNode), QString()},
        {"unit of the named organisation", kPickOrgStrukt,
         [](auto& t) {
             t.Choose(kNodeControl, u"Vlastní uzel"_s);
             t.Type(kNazOrg, u"O'Alfa"_s);
             t.Type(kNazOrgStrukt, u"od"_s);
         },
         kTplOrgStruktList,
         u"Org.nUzlu = %1 AND Org.NazOrg = 'O''Alfa' AND {fn UCASE(OrgStrukt.NazOrgStrukt)} LIKE '%OD%' {escape '\\'}"_s
             .arg(m_nOwnNode),
         u"OrgStrukt.NazOrgStrukt"_s},
        {"person by surname", kPickOsoby, [](auto& t) { t.Type(kPrijmeni, u"nov"_s); }, kTplOsobyList,
         u"{fn UCASE(Osoby.Prijmeni)} LIKE '%NOV%' {escape '\\'}"_s, u"Osoby.Prijmeni"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectPicker(PressFilled(kQryKpObj, c.command, [&] { c.fill(*this); }), c.templateId, c.filter, c.sort);
    }

    ASSERT_NE(Show(kQryKpObj), nullptr);
    ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
    PickUnit();
    EXPECT_EQ(Text(kNodeControl), u"Vlastní uzel"_s);
    EXPECT_EQ(Text(kNazOrg), u"Alfa"_s);
    EXPECT_EQ(Text(kNazOrgStrukt), u"Odbor A"_s);
    PickPerson();
    EXPECT_EQ(Text(kPrijmeni), u"Nováková"_s);
    EXPECT_EQ(Text(kIdeOsoby), u"OS05"_s);
    // Without clearing, the node and organisation would still be there from the unit pick, and the
    // checks below could not show that a person alone brings them back.
    ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
    PickPerson();
    EXPECT_EQ(Text(kNodeControl), u"Vlastní uzel"_s);
    EXPECT_EQ(Text(kNazOrg), u"Alfa"_s);
    ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
    CRsOrg organisations;
    ReturnPick(kPickOrg, organisations, 10);
    EXPECT_EQ(Text(kNazOrg), u"Alfa"_s);
}

TEST_P(WizQKpObjTest, TheChaptersStartTheirOwnFilterAndTheNodeTermNeedsTheNodeFlag)
{
    CWizQPage* page = Show(kQryKpObj);
    ASSERT_NE(page, nullptr);
    ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
    Choose(kNodeControl, u"Vlastní uzel"_s);
    // The condition is built directly here, without finishing the page, so the control values must
    // first be moved into the page's data.
    ASSERT_TRUE(page->UpdateData(true));
    for (const auto& [withNode, filter] :
         {std::pair{true, u"Kp.nZpr IS NOT NULL AND KpObj.nUzlu = %1"_s.arg(m_nOwnNode)},
          {false, u"Kp.nZpr IS NOT NULL"_s}}) {
        CQelParamCreate param;
        // The earlier filter must be gone from the result: the page starts its own condition and
        // does not append to the one it is given.
        param.m_strFilter = u"X.n = 1"_s;
        page->BuildQueryCondition(&param, withNode);
        EXPECT_EQ(param.m_strFilter, filter) << withNode;
    }
}

TEST_P(WizQKpObjTest, TheConditionWithAllCriteriaFilledRunsOnTheJoinedAliases)
{
    // Maps each alias that differs from its table to the real table; names missing here, such as
    // KpObj or Funkce, are tables themselves.
    const QMap<QString, QString> tables = {
        {u"OrgZpr"_s, u"Org"_s},   {u"OrgOrgStrukt"_s, u"Org"_s},          {u"OrgFunkce"_s, u"Org"_s},
        {u"OrgOsoby"_s, u"Org"_s}, {u"OrgStruktFunkce"_s, u"OrgStrukt"_s},
    };
    const SWizQOpened opened = FinishFilled(kQryKpObj, [&] { FillEverything(); });
    // Finding each alias in the text first ensures that the run below exercises a term on every
    // joined table and not just a few.
    for (const QString& alias :
         {u"KpObj"_s, u"Kp"_s, u"AnPrj"_s, u"Org"_s, u"OrgOrgStrukt"_s, u"OrgFunkce"_s, u"OrgOsoby"_s, u"OrgStrukt"_s,
          u"OrgStruktFunkce"_s, u"OrgZpr"_s, u"Funkce"_s, u"Osoby"_s})
        EXPECT_TRUE(opened.filter.contains(alias + u'.')) << alias.toStdString();
    ExpectConditionRuns(opened.filter, u"KpObj"_s, tables);
}

ZYR_INSTANTIATE_DATABASE_TESTS(WizQKpObjTest);

} // namespace ZYR_UNITY_ID
} // namespace
