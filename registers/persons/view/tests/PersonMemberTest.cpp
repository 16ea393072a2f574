#include "registers/persons/view/testkit/PersonMemberTest.h"

#include "app/entity/QelEditMember.h"
#include "app/entity/testkit/EntityTestSupport.h"
#include "framework/platform/PseudoNull.h"
#include "framework/ui/ZyrParamCreate.h"
#include "framework/ui/ZyrRecordView.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/view/OrgEd.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/QelEditMemberPersons.h"

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The commit-time check of a surname with a function partner looks for the person among the
// functions the person holds, and the check of the function among the persons holding it: the
// partner's condition names the other table's columns. Only rows of this node or of none count.
TEST_P(PersonMemberTest, ThePersonAndFunctionChecksFindTheirRowThroughThePartnersTable)
{
    struct Case
    {
        bool checkFunction; // the function field commits, else the surname field
        QString surname;
        QString function;
        QString unit;
        std::optional<long> taken; // the key taken over
        bool several;              // the lookup list opens
    };
    const std::vector<Case> cases = {
        {false, u"Nov"_s, u"Ved"_s, QString(), 1, false},
        {false, u"Nov"_s, u"Ref"_s, QString(), 2, false},
        {false, u"Nov"_s, QString(), u"Odbor O'N"_s, std::nullopt, true},
        {false, u"O'H"_s, QString(), u"Odbor O'N"_s, 5, false},
        {false, u"Novot"_s, u"Ved"_s, QString(), std::nullopt, false},
        {false, u"Nov"_s, u"Ředitel"_s, QString(), std::nullopt, false},
        {true, u"Nováková"_s, u"Ref"_s, QString(), 2, false},
        {true, u"O'Hara"_s, QString(), u"Odbor"_s, 2, false},
        {true, u"Novák"_s, u"Ved"_s, u"Odbor"_s, 1, false},
        {true, u"Novotný"_s, QString(), QString(), std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.surname.toStdString() + " / " + c.function.toStdString() + " / " + c.unit.toStdString());
        CCheckForm form;
        CRsOsoby person(Product().GetDatabase());
        CRsFunkce function(Product().GetDatabase());
        function.m_pOrgStrukt->SetUsed();
        CPrijmeniFunkceEd surnameEd(QE::PrijmeniFunkce);
        CNazFunkceOsobyEd functionEd(QE::NazFunkceOsoby);
        CNazOrgStruktEd unitEd(QE::NazOrgStrukt);
        ASSERT_TRUE(surnameEd.Bind(&form, 7546, &person.m_strPrijmeni, &person));
        ASSERT_TRUE(functionEd.Bind(&form, 7547, &function.m_strNazFunkce, &function));
        ASSERT_TRUE(unitEd.Bind(&form, 7548, &function.m_pOrgStrukt->m_strNazOrgStrukt, function.m_pOrgStrukt));
        surnameEd.m_pFunctionPartner = &functionEd;
        functionEd.m_pPersonPartner = &surnameEd;
        functionEd.m_pConditionEdit = &unitEd;
        surnameEd.setText(c.surname);
        functionEd.setText(c.function);
        unitEd.setText(c.unit);

        CZyrEdit& checked = c.checkFunction ? static_cast<CZyrEdit&>(functionEd) : surnameEd;
        EXPECT_TRUE(checked.ValidateCodeListValue());
        EXPECT_TRUE(Product().m_messages.Texts().isEmpty()) << Product().m_messages.Texts().join(u'\n').toStdString();
        const int target = c.checkFunction ? 7659 : 7699;
        if (c.taken) {
            EXPECT_EQ(form.m_taken, std::make_pair(target, *c.taken));
        } else {
            EXPECT_FALSE(form.m_taken.has_value());
        }
        EXPECT_EQ(form.m_opened, c.several ? std::optional<int>(kTplOsobyFunkceOrgList) : std::nullopt);
        EXPECT_EQ(form.m_missing, !c.taken && !c.several ? std::optional<int>(target) : std::nullopt);
        // The check leaves the links as the form set them.
        EXPECT_EQ(surnameEd.m_pFunctionPartner, &functionEd);
        EXPECT_EQ(functionEd.m_pPersonPartner, &surnameEd);
        EXPECT_TRUE(unitEd.m_bSuperior);
    }
}

// On a form the organisation and the unit are the form's own rows, named as their tables, while the
// person's organisation is joined under an alias of its own and a function's unit is not joined at
// all: each check names the linked fields' tables as its own query joins them, and finds its row.
TEST_P(PersonMemberTest, TheChecksNameTheLinkedFieldsTablesAsTheirOwnQueryJoinsThem)
{
    struct Case
    {
        bool checkFunction; // the function field commits, else the surname field
        QString organisation;
        std::optional<long> taken; // the key taken over
    };
    const std::vector<Case> cases = {
        {false, u"Krajský"_s, 1},
        {true, u"Krajský"_s, 1},
        {false, u"Hasiči"_s, std::nullopt},
        {true, u"Hasiči"_s, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.checkFunction) + " " + c.organisation.toStdString());
        CCheckForm form;
        CRsOrg organisation(Product().GetDatabase());
        CRsOrgStrukt unit(Product().GetDatabase());
        CRsOsoby person(Product().GetDatabase());
        person.m_pOrg->SetUsed();
        person.m_pOrg->SetSourceName(u"OrgOsoby"_s);
        CRsFunkce function(Product().GetDatabase());
        function.Initialize();
        CQelLinkedEdit organisationEd(QE::NazOrg, u"Org.NazOrg"_s);
        CNazOrgStruktEd unitEd(QE::NazOrgStrukt, u"OrgStrukt.NazOrgStrukt"_s);
        CPrijmeniFunkceEd surnameEd(QE::PrijmeniFunkce, u"Osoby.Prijmeni"_s);
        CNazFunkceOsobyEd functionEd(QE::NazFunkceOsoby, u"Funkce.NazFunkce"_s);
        ASSERT_TRUE(organisationEd.Bind(&form, 7545, &organisation.m_strNazOrg, &organisation));
        ASSERT_TRUE(unitEd.Bind(&form, 7548, &unit.m_strNazOrgStrukt, &unit));
        ASSERT_TRUE(surnameEd.Bind(&form, 7546, &person.m_strPrijmeni, &person));
        ASSERT_TRUE(functionEd.Bind(&form, 7547, &function.m_strNazFunkce, &function));
        unitEd.m_pConditionEdit = &organisationEd;
        surnameEd.m_pConditionEdit = &organisationEd;
        surnameEd.m_pFunctionPartner = &functionEd;
        functionEd.m_pPersonPartner = &surnameEd;
        functionEd.m_pConditionEdit = &unitEd;
        organisationEd.setText(c.organisation);
        unitEd.setText(u"Odbor"_s);
        surnameEd.setText(u"Novák"_s);
        functionEd.setText(u"Ved"_s);

        CZyrEdit& checked = c.checkFunction ? static_cast<CZyrEdit&>(functionEd) : surnameEd;
        EXPECT_TRUE(checked.ValidateCodeListValue());
        EXPECT_TRUE(Product().m_messages.Texts().isEmpty()) << Product().m_messages.Texts().join(u'\n').toStdString();
        const int target = c.checkFunction ? 7659 : 7699;
        if (c.taken)
            EXPECT_EQ(form.m_taken, std::make_pair(target, *c.taken));
        else
            EXPECT_EQ(form.m_missing, std::optional<int>(target));
        Product().m_messages.m_messages.clear();
    }
}

// A persons code list always gets the detail of the person's functions, with the function and
// its unit joined; a functions code list gets the detail of the persons holding the function
// unless it carries one of that name already; other code lists get nothing.
TEST_P(PersonMemberTest, CodeListsOfThePairGetTheDetailThatJoinsThePartner)
{
    const QString personFunctions = u"Osoby_nOsoby_Mf"_s;
    const QString functionPersons = u"FunkceOsoby_nFunkce_Mf"_s;
    auto relations = [](const CZyrRecordset& set) {
        QStringList names;
        for (const auto& detail : set.GetDetails())
            names << detail->GetRelationName() + u" on "_s + detail->GetMasterColumn();
        return names;
    };
    struct Case
    {
        std::function<std::unique_ptr<CZyrRecordset>()> make;
        bool asPerson; // prepared by the surname field, else by the function field
        QStringList details;
    };
    const std::vector<Case> cases = {
        {[] { return std::make_unique<CRsOsoby>(); }, true, {personFunctions + u" on nOsoby"_s}},
        {[] { return std::make_unique<CRsFunkce>(); }, false, {functionPersons + u" on nFunkce"_s}},
        {[&] {
             auto functions = std::make_unique<CRsFunkce>();
             functions->AddDetail(u"nFunkce"_s, functionPersons, std::make_unique<CRsOsobyFunkce>());
             return functions;
         },
         false,
         {functionPersons + u" on nFunkce"_s}},
        {[] { return std::make_unique<CRsFunkce>(); }, true, {}},
        {[] { return std::make_unique<CRsOsoby>(); }, false, {}},
        {[] { return std::make_unique<CRsOrg>(); }, true, {}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CZyrRecordset> set = c.make();
        SCOPED_TRACE(set->GetDefaultSQL().toStdString() + (c.asPerson ? " by the surname" : " by the function"));
        if (c.asPerson) {
            CPrijmeniFunkceEd surname(QE::PrijmeniFunkce);
            surname.PrepareLookupSet(set.get());
        } else {
            CNazFunkceOsobyEd function(QE::NazFunkceOsoby);
            function.PrepareLookupSet(set.get());
        }
        EXPECT_EQ(relations(*set), c.details);
    }

    // The persons' detail joins the function and its unit only; the functions' joins the person.
    CRsOsoby persons;
    CPrijmeniFunkceEd surname(QE::PrijmeniFunkce);
    surname.PrepareLookupSet(&persons);
    surname.PrepareLookupSet(&persons);
    ASSERT_EQ(persons.GetDetails().size(), 2u) << "each check prepares a code list made for it";
    auto* held = dynamic_cast<CRsOsobyFunkce*>(persons.GetDetails().front().get());
    ASSERT_NE(held, nullptr);
    EXPECT_FALSE(held->m_pOsoby->IsUsed());
    EXPECT_TRUE(held->m_pFunkce->IsUsed());
    EXPECT_TRUE(held->m_pFunkce->m_pOrgStrukt->IsUsed());
    EXPECT_FALSE(held->m_pFunkce->m_pOrgStrukt->m_pOrg->IsUsed());
    CRsFunkce functions;
    CNazFunkceOsobyEd function(QE::NazFunkceOsoby);
    function.PrepareLookupSet(&functions);
    auto* holders = dynamic_cast<CRsOsobyFunkce*>(functions.GetDetails().front().get());
    ASSERT_NE(holders, nullptr);
    EXPECT_TRUE(holders->m_pOsoby->IsUsed());
    EXPECT_FALSE(holders->m_pFunkce->IsUsed());
}

} // namespace

ZYR_INSTANTIATE_DATABASE_TESTS(PersonMemberTest);
