/*
 * Checks the edit members for surnames, functions, organisations and sex: which rows their lookups
 * find, what a commit-time check reports to the form, and how they change the bound row. A typical
 * case binds edits to record set fields on a form, links the edits through raw pointers, sets
 * their texts and then asks one field for its result. Linked fields narrow one another, and
 * surname and function point at each other, so their queries have to cope with a cycle. Expected
 * keys name database rows, some of them inserted by the test itself.
 */
#include "registers/persons/view/testkit/PersonMemberTest.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrRadio.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/fields/QelEditMember.h"
#include "product/entity/testkit/EntityTestSupport.h"
#include "product/entity/testkit/LookupKeys.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/organisations/view/contacts/KontaktEd.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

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
        // Empty in two situations: when several rows fit and the list opens, and when no row fits
        // and the form is told that the value is missing. The flag below tells the two apart.
        std::optional<long> taken; // the key taken over
        bool several;              // the lookup list opens
    };
    // "Nov" alone fits more than one person, so the partner's text decides: with "Ved" person 1 is
    // left, with "Ref" person 2. "Novot" with "Ved" leaves nobody, which counts as missing. Texts
    // with an apostrophe, such as "O'H" and "Odbor O'N", would break the SQL if they were put into
    // it unescaped. In the last row the committing function field is itself empty and is still
    // reported missing.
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
        // The unit edit below is bound to a field of this joined set, so the function's own query
        // has to join the unit for that field's table to be known there.
        function.m_pOrgStrukt->SetUsed();
        CPrijmeniFunkceEd surnameEd(QE::PrijmeniFunkce);
        CNazFunkceOsobyEd functionEd(QE::NazFunkceOsoby);
        CNazOrgStruktEd unitEd(QE::NazOrgStrukt);
        // A failed bind ends the whole test and not just this case, since the links and checks
        // below need all three fields.
        ASSERT_TRUE(surnameEd.Bind(&form, 7546, &person.m_strPrijmeni, &person));
        ASSERT_TRUE(functionEd.Bind(&form, 7547, &function.m_strNazFunkce, &function));
        ASSERT_TRUE(unitEd.Bind(&form, 7548, &function.m_pOrgStrukt->m_strNazOrgStrukt, function.m_pOrgStrukt));
        // The surname narrows by the function and the function by the surname, while the unit
        // narrows the function only. The unit therefore reaches the surname's check through the
        // function: row three types no function and still depends on the unit.
        surnameEd.m_pFunctionPartner = &functionEd;
        functionEd.m_pPersonPartner = &surnameEd;
        functionEd.m_pConditionEdit = &unitEd;
        surnameEd.setText(c.surname);
        functionEd.setText(c.function);
        unitEd.setText(c.unit);

        // The cast gives both branches the common base type, so the reference names the real edit
        // and the call below reaches the chosen field's own override.
        CZyrEdit& checked = c.checkFunction ? static_cast<CZyrEdit&>(functionEd) : surnameEd;
        // The result is true for a row taken over, for an opened list and for a missing value
        // alike. What happened shows only in what the form recorded.
        EXPECT_TRUE(checked.ValidateCodeListValue());
        EXPECT_TRUE(Product().m_messages.Texts().isEmpty()) << Product().m_messages.Texts().join(u'\n').toStdString();
        // These are the same ids that the function and surname fields answer as their lookup
        // targets in the member test further down.
        const int target = c.checkFunction ? 7659 : 7699;
        if (c.taken) {
            // Comparing the optional directly makes a form that took nothing over fail the check,
            // where dereferencing it would be undefined.
            EXPECT_EQ(form.m_taken, std::make_pair(target, *c.taken));
        } else {
            EXPECT_FALSE(form.m_taken.has_value());
        }
        // The template is the one the surname field answers, because the row that opens a list is
        // a surname check. A function row with several matches would need the function field's
        // template here.
        EXPECT_EQ(form.m_opened, c.several ? std::optional<int>(kTplOsobyFunkceOrgList) : std::nullopt);
        // Missing is expected exactly when the case neither takes a key over nor opens a list, so
        // the three outcomes exclude one another.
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
    // The typed texts are the same in all rows and only the organisation changes. With "Krajský"
    // both fields find key 1; with "Hasiči" the same person, function and unit texts must find
    // nothing, which proves that the organisation really takes part in both queries.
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
        // The alias makes the person's joined organisation differ from the form's own organisation
        // row. A condition that used the form's name "Org" inside the person's query would name a
        // table that this query does not contain.
        person.m_pOrg->SetSourceName(u"OrgOsoby"_s);
        CRsFunkce function(Product().GetDatabase());
        // The unit is not marked as used here, in contrast to the first test, so the function's
        // check has to bring in the unit's table by itself.
        function.Initialize();
        CQelLinkedEdit organisationEd(QE::NazOrg, u"Org.NazOrg"_s);
        CNazOrgStruktEd unitEd(QE::NazOrgStrukt, u"OrgStrukt.NazOrgStrukt"_s);
        CPrijmeniFunkceEd surnameEd(QE::PrijmeniFunkce, u"Osoby.Prijmeni"_s);
        CNazFunkceOsobyEd functionEd(QE::NazFunkceOsoby, u"Funkce.NazFunkce"_s);
        ASSERT_TRUE(organisationEd.Bind(&form, 7545, &organisation.m_strNazOrg, &organisation));
        ASSERT_TRUE(unitEd.Bind(&form, 7548, &unit.m_strNazOrgStrukt, &unit));
        ASSERT_TRUE(surnameEd.Bind(&form, 7546, &person.m_strPrijmeni, &person));
        ASSERT_TRUE(functionEd.Bind(&form, 7547, &function.m_strNazFunkce, &function));
        // The links form a chain with a loop in it: unit to organisation, surname to organisation
        // and function, function to surname and unit. The function has no direct link to the
        // organisation, so for a function check the name arrives through the unit or the surname.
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
        // The message list lives longer than one pass of the loop, so a text left by this case
        // would also fail the check for an empty list in the next one.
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
    // Writes a set's details as "relation on master column", so that one list comparison covers
    // number, order, name and key column together.
    auto relations = [](const CZyrRecordset& set) {
        QStringList names;
        for (const auto& detail : set.GetDetails())
            names << detail->GetRelationName() + u" on "_s + detail->GetMasterColumn();
        return names;
    };
    struct Case
    {
        // A factory and not a ready set, because preparing changes the set and the table row
        // itself is const.
        std::function<std::unique_ptr<CZyrRecordset>()> make;
        bool asPerson; // prepared by the surname field, else by the function field
        QStringList details;
    };
    // The third row starts with the functions' detail already attached and must end with that one
    // alone. The last three rows hand a field a set of the wrong kind: functions to the surname
    // field, persons to the function field, organisations to the surname field. These must stay
    // without details.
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
            // The field is not bound to a form or a row here; preparing a set depends on the set
            // passed in.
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
    // The second call is deliberate: on the persons' side the detail is added again without
    // looking for one of the same name, so two calls leave two details. The functions' side does
    // look, as the third row of the table above shows.
    surname.PrepareLookupSet(&persons);
    ASSERT_EQ(persons.GetDetails().size(), 2u) << "each check prepares a code list made for it";
    // The cast yields null for a detail of another type, and the assertion after it stops the test
    // before the joins are read.
    auto* held = dynamic_cast<CRsOsobyFunkce*>(persons.GetDetails().front().get());
    ASSERT_NE(held, nullptr);
    // The person is the master row of this detail, so joining it again would add nothing. The
    // joins stop at the unit and leave out the unit's organisation.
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

// The rows a person or function member's lookup offers for the typed text: those of this node and
// the shared ones, within the organisation the form names; its constants answer what the form
// shows and opens.
TEST_P(PersonMemberTest, PersonMembersFindThePersonsOfTheirNodeWithinTheFormsOrganisation)
{
    QelRegisterEntityCaptions();
    // Row 6 has no node, which makes it a shared row, and it belongs to organisation 2. It is
    // therefore offered for "Nov" without an organisation or with "Hasiči", but not with "Krajský
    // úřad".
    ZyrDb().ExecuteSQL(
        u"INSERT INTO Osoby (nOsoby, gOsoby, Prijmeni, nOrg, nUzlu) VALUES (6, 'P6', 'Nováček', 2, NULL)"_s);
    const QString firemen = u"Hasiči"_s;
    CZyrComboBox orgCombo{u"NazOrg"_s};
    // The combo has to be editable first, since Qt ignores an edit text set on a combo without a
    // line edit.
    orgCombo.setEditable(true);
    orgCombo.setEditText(u"Krajský úřad"_s);
    CZyrComboBox emptyCombo{u"NazOrg"_s};
    emptyCombo.setEditable(true);

    struct Case
    {
        // Returns a new object that the loop takes into a unique_ptr. Some factories capture the
        // name and the combos above by reference, so those locals have to outlive the loop.
        std::function<CQelEditMember*()> make;
        bool function; // looks up functions, else persons
        QString typed;
        // Compared as an ordered list, so the sequence of the keys counts too. A held name and a
        // combo both apply when both are set: "Hasiči" offers person 6 and "Krajský úřad" persons
        // 1, 2 and 3, so together they offer nobody. The match ignores case, as "o'h" finds person
        // 5.
        QList<long> keys;
        QString column;
        QString caption;
        int target;
        int lookup;
    };
    const QString surname = u"Příjmení"_s;
    const QString responsible = u"Osoba odpovědná za "_s;
    const QString functionCaption = u"Název funkce"_s;
    const std::vector<Case> cases = {
        {[] { return new CPrijmeniEd(QE::Prijmeni); },
         false,
         u"Nov"_s,
         {1, 2, 3, 6},
         u"Prijmeni"_s,
         surname,
         7699,
         kTplOsobyList},
        {[] { return new CPrijmeniEd(QE::Prijmeni); },
         false,
         u"o'h"_s,
         {5},
         u"Prijmeni"_s,
         surname,
         7699,
         kTplOsobyList},
        {[&] {
             auto* e = new CPrijmeniEd(QE::Prijmeni);
             e->m_pOrgNameValue = &firemen;
             return e;
         },
         false,
         u"Nov"_s,
         {6},
         u"Prijmeni"_s,
         surname,
         7699,
         kTplOsobyList},
        {[&] {
             auto* e = new CPrijmeniEd(QE::Prijmeni);
             e->m_pOrgNameValue = &firemen;
             e->m_pOrgNameCombo = &orgCombo;
             return e;
         },
         false,
         u"Nov"_s,
         {},
         u"Prijmeni"_s,
         surname,
         7699,
         kTplOsobyList},
        {[&] {
             auto* e = new CPrijmeniEd(QE::Prijmeni);
             e->m_pOrgNameCombo = &orgCombo;
             return e;
         },
         false,
         u"Nov"_s,
         {1, 2, 3},
         u"Prijmeni"_s,
         surname,
         7699,
         kTplOsobyList},
        // An organisation combo left empty admits no person.
        {[&] {
             auto* e = new CPrijmeniEd(QE::Prijmeni);
             e->m_pOrgNameCombo = &emptyCombo;
             return e;
         },
         false,
         u"Nov"_s,
         {},
         u"Prijmeni"_s,
         surname,
         7699,
         kTplOsobyList},
        {[] { return new CPrijmeniEd(QE::PrijmeniZdr); },
         false,
         u"Nov"_s,
         {1, 2, 3, 6},
         u"Prijmeni"_s,
         surname,
         7699,
         kTplOsobyList},
        {[] { return new CPrijmeniEd(QE::OsobyPosk); },
         false,
         u"Nová"_s,
         {1, 2, 6},
         u"Prijmeni"_s,
         responsible + u"poskytovatele smlouvy"_s,
         7694,
         kTplOsobyList},
        {[] { return new CPrijmeniEd(QE::OsobyPrij); },
         false,
         u"Nováč"_s,
         {6},
         u"Prijmeni"_s,
         responsible + u"příjemce smlouvy"_s,
         7695,
         kTplOsobyList},
        {[] { return new CPrijmeniEd(QE::OsobySluz); },
         false,
         u"Novák"_s,
         {1, 2},
         u"Prijmeni"_s,
         responsible + u"dodavatele služby"_s,
         7696,
         kTplOsobyList},
        {[] { return new CPrijmeniEd(QE::OsobyZas); },
         false,
         u"O'Hara"_s,
         {5},
         u"Prijmeni"_s,
         u"Odpovědná osoba zpracovatele"_s,
         7699,
         kTplOsobyList},
        {[] { return new CPrijmeniFunkceEd(QE::PrijmeniFunkce); },
         false,
         u"Novo"_s,
         {3},
         u"Prijmeni"_s,
         surname,
         7699,
         kTplOsobyFunkceOrgList},
        {[] { return new CPrijmeniFunkceEd(QE::PrijmeniFunkceMob); },
         false,
         u"Nov"_s,
         {1, 2, 3, 6},
         u"Prijmeni"_s,
         surname,
         7700,
         kTplOsobyFunkceOrgList},
        {[] { return new CNazOsobyPlanEd(QE::NazOsoby1Plan); },
         false,
         u"Nov"_s,
         {1, 2, 3, 6},
         u"NazOsoby1"_s,
         QString(),
         7689,
         kTplOsobyList},
        {[] { return new CNazOsobyPlanEd(QE::NazOsoby3Plan); },
         false,
         u"Novák"_s,
         {1, 2},
         u"NazOsoby3"_s,
         QString(),
         7691,
         kTplOsobyList},
        {[] { return new CNazOsobyPlanEd(QE::NazOsoby4Plan); },
         false,
         u"O"_s,
         {5},
         u"NazOsoby4"_s,
         QString(),
         7692,
         kTplOsobyList},
        {[] { return new CNazFunkceOsobyEd(QE::NazFunkceOsoby); },
         true,
         u"Ved"_s,
         {1},
         u"NazFunkce"_s,
         functionCaption,
         7659,
         kTplFunkceOsobyList},
        {[] { return new CNazFunkceOsobyEd(QE::NazFunkceOsobyMob); },
         true,
         u"ř"_s,
         {3},
         u"NazFunkce"_s,
         functionCaption,
         7660,
         kTplFunkceOsobyList},
    };
    for (const Case& c : cases) {
        // Declared before the edit, so the edit is destroyed first. A QWidget deletes the children
        // it still has, which must not hit an object that the unique_ptr owns.
        QWidget form;
        // A person's form joins the person's organisation, whose name the form's fields are compared with.
        CRsOsoby person(&ZyrDb());
        person.Initialize();
        person.m_pOrg->SetUsed();
        CRsFunkce function(&ZyrDb());
        std::unique_ptr<CQelEditMember> edit(c.make());
        SCOPED_TRACE(c.column.toStdString() + " " + c.typed.toStdString());
        // Members that look up persons are bound to the surname field, even the plan names whose
        // column is "NazOsoby1" or the like. The column expected below thus comes from the
        // member's specification and not from the bound field.
        ASSERT_TRUE(c.function ? edit->Bind(&form, 7541, &function.m_strNazFunkce, &function)
                               : edit->Bind(&form, 7541, &person.m_strPrijmeni, &person));
        edit->setText(c.typed);
        EXPECT_EQ(LookupKeys(*edit), c.keys) << edit->GetQueryCondition().toStdString();
        EXPECT_EQ(edit->GetColumnName(), c.column);
        EXPECT_EQ(ZyrUiString(edit->GetCaptionId()), c.caption);
        EXPECT_EQ(edit->GetLookupTargetId(), c.target);
        EXPECT_EQ(edit->GetLookupTemplateId(), c.lookup);
    }

    // The person names with a column of their own, and the solver and plan versions, answer their
    // constants: column (also their sort), caption, the form's target and lookup.
    struct Constants
    {
        // Held by reference, so a row needs a specification that outlives the table; a temporary
        // would be left dangling.
        const SQelEditSpec& spec;
        QString column;
        QString caption;
        int target;
        int lookup;
    };
    // A column does not identify a member: the first two rows share "NazOsoby" but differ in
    // target and lookup, and the last two share "IdeVerKp" but differ in caption.
    const std::vector<Constants> constants = {
        {QE::NazOsoby, u"NazOsoby"_s, QString(), 0, kTplOsobyList},
        {QE::NazOsobyPov, u"NazOsoby"_s, QString(), 8878, 0},
        {QE::NazOsoby1, u"NazOsoby1"_s, QString(), 7689, 0},
        {QE::NazOsoby2, u"NazOsoby2"_s, QString(), 7690, 0},
        {QE::NazOsoby3, u"NazOsoby3"_s, QString(), 7691, 0},
        {QE::NazOsoby4, u"NazOsoby4"_s, QString(), 7692, 0},
        {QE::NazOsoby6, u"NazOsoby6"_s, QString(), 9145, 0},
        {QE::NazRes, u"NazRes"_s, u"Název řešitele"_s, 0, 0},
        {QE::IdeVerKp, u"IdeVerKp"_s, u"Verze KP"_s, 0, 0},
        {QE::IdeVerKpIns, u"IdeVerKp"_s, u"Verze dokumentu"_s, 0, 0},
    };
    for (const Constants& c : constants) {
        // Takes ownership of the created member, which answers its constants without being bound
        // to a row.
        std::unique_ptr<CZyrEdit> edit(QelNewMember(c.spec));
        EXPECT_EQ(edit->GetColumnName(), c.column);
        EXPECT_EQ(edit->GetQueryColumn(), c.column);
        EXPECT_EQ(ZyrUiString(edit->GetCaptionId()), c.caption) << c.column.toStdString();
        EXPECT_EQ(edit->GetLookupTargetId(), c.target) << c.column.toStdString();
        EXPECT_EQ(edit->GetLookupTemplateId(), c.lookup) << c.column.toStdString();
    }
}

// A surname field and a function field linked both ways each find their rows within the other's
// text, and the unit of the function within its typed text.
TEST_P(PersonMemberTest, PersonAndFunctionFieldsLinkedBothWaysFindTheRowsOfBoth)
{
    struct Case
    {
        QString surname;
        QString function;
        QString unit;
        QList<long> persons;
        QList<long> functions;
    };
    // Both lookups are asked for the same three texts. "O'H" with "Ref" gives person 5 and
    // function 2. "Úřad" as the unit empties both lists although "Nov" with "Ved" would match, so
    // the unit narrows the persons too, by way of the function.
    const std::vector<Case> cases = {
        {u"Nov"_s, u"Ved"_s, u"Odbor O'N"_s, {1}, {1}}, {u"Nov"_s, u"Ref"_s, QString(), {2}, {2}},
        {u"O'H"_s, u"Ref"_s, QString(), {5}, {2}},      {u"Novot"_s, u"Ved"_s, QString(), {}, {}},
        {u"Nov"_s, u"Ved"_s, u"Úřad"_s, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.surname.toStdString() + " / " + c.function.toStdString() + " / " + c.unit.toStdString());
        QWidget form;
        CRsOsoby person(&ZyrDb());
        CRsFunkce function(&ZyrDb());
        CPrijmeniFunkceEd surnameEd(QE::PrijmeniFunkce);
        CNazFunkceOsobyEd functionEd(QE::NazFunkceOsoby);
        // The name is given in full as table and column. The function's unit is not marked as used
        // in this test, yet its text must still limit both lookups.
        CNazOrgStruktEd unitEd(QE::NazOrgStrukt, u"OrgStrukt.NazOrgStrukt"_s);
        ASSERT_TRUE(surnameEd.Bind(&form, 7546, &person.m_strPrijmeni, &person));
        ASSERT_TRUE(functionEd.Bind(&form, 7547, &function.m_strNazFunkce, &function));
        ASSERT_TRUE(unitEd.Bind(&form, 7548, &function.m_pOrgStrukt->m_strNazOrgStrukt, function.m_pOrgStrukt));
        surnameEd.m_pFunctionPartner = &functionEd;
        functionEd.m_pPersonPartner = &surnameEd;
        functionEd.m_pConditionEdit = &unitEd;
        surnameEd.setText(c.surname);
        functionEd.setText(c.function);
        unitEd.setText(c.unit);
        EXPECT_EQ(LookupKeys(surnameEd), c.persons) << surnameEd.GetQueryCondition().toStdString();
        EXPECT_EQ(LookupKeys(functionEd), c.functions) << functionEd.GetQueryCondition().toStdString();
        // The two fields refer to each other, so building one condition must not follow the links
        // round in circles, and afterwards both links have to be in place for the next query.
        EXPECT_EQ(functionEd.m_pPersonPartner, &surnameEd);
        EXPECT_EQ(surnameEd.m_pFunctionPartner, &functionEd);
        EXPECT_TRUE(unitEd.m_bSuperior);
    }
}

// A person's display texts come from the person's row; a person of sex 0 has no children.
TEST_P(PersonMemberTest, PersonFieldsShowTheNameAndTheSexClearsTheChildren)
{
    QelRegisterEntityCaptions();
    // The doubled apostrophe is SQL escaping for O'Brien. Sex 1 and two children are stored so
    // that the second half can tell a kept value from a cleared one.
    ZyrDb().ExecuteSQL(u"INSERT INTO Osoby (nOsoby, gOsoby, TitulPred, Jmeno, Prijmeni, TitulZa, Pohlavi, PocetDeti) "
                       "VALUES (7, 'P7', 'Ing.', 'Jan', 'O''Brien', 'Ph.D.', 1, '2')"_s);
    CRsOsoby persons(&ZyrDb());
    persons.SetFilter(u"nOsoby = 7"_s);
    ASSERT_TRUE(persons.Open());
    ASSERT_FALSE(persons.IsEOF());
    COsobyEd person;
    CKontaktEd contact;
    person.SetRecordset(&persons);
    contact.SetRecordset(&persons);
    EXPECT_EQ(person.GetColumnName(), u"Osoba"_s);
    EXPECT_EQ(contact.GetColumnName(), u"Kontakt"_s);
    // Both fields build the name from the same row, but the person field puts a comma before the
    // title that follows the name and the contact field does not.
    EXPECT_EQ(person.GetFields().GetText(), u"Ing. Jan O'Brien, Ph.D."_s);
    EXPECT_EQ(contact.GetFields().GetText(), u"Ing. Jan O'Brien Ph.D."_s);
    CRsOrg orgs(&ZyrDb());
    person.SetRecordset(&orgs);
    EXPECT_EQ(person.GetFields().GetCount(), 0) << "only a person's row has a name";
    persons.Close();

    QWidget form;
    // The form owns both buttons as their Qt parent, so they are not deleted here.
    auto* sex = new CPohlaviBt(&form);
    auto* other = new CZyrRadio(QString(), &form);
    ZyrSetControlId(sex, 7451);
    sex->BuildGroup();
    EXPECT_EQ(ZyrUiString(sex->GetCaptionId()), u"Pohlaví"_s);
    // With the other button checked the row keeps its "2"; with the first button of the group
    // checked the sex becomes 0 and the children are cleared.
    for (const auto& [checked, children] :
         std::vector<std::pair<QAbstractButton*, QString>>{{other, u"2"_s}, {sex, QString()}}) {
        // Opening the set again reads the stored "2" afresh, so a pass does not depend on what the
        // one before did to the row in memory.
        persons.SetFilter(u"nOsoby = 7"_s);
        ASSERT_TRUE(persons.Open());
        checked->setChecked(true);
        // Passing true makes the exchange run from the controls to the row, the direction in which
        // the children are cleared.
        CDataExchange save(&form, true);
        sex->DoRadioExchange(&save, &persons.m_nPohlavi, &persons);
        EXPECT_EQ(persons.m_strPocetDeti, children);
        persons.Close();
    }
}

// A person typed into a form gets the organisation the form names, the combo's before the held
// name before the edit's; emptying the surname, or changing it where the form asks so, detaches
// the organisation.
TEST_P(PersonMemberTest, ASurnameCompletesOrDetachesThePersonsOrganisation)
{
    QWidget form;
    CRsOsoby person(&ZyrDb());
    CZyrEdit orgEdit;
    orgEdit.setText(u"Krajský úřad"_s);
    const QString held = u"Krajská hygienická stanice"_s;
    CZyrComboBox orgCombo;
    orgCombo.setEditable(true);
    orgCombo.setEditText(u"Hasiči O'Brien"_s);
    struct Case
    {
        bool edit;
        bool value;
        bool combo;
        QString orgBefore;
        QString surname;
        QString orgAfter;
        long keyAfter;
    };
    // The first three rows drop one source after the other: the combo wins, then the held name,
    // then the edit. Without a source the name stays empty. "Sbor" in row five survives all three
    // sources, so only an empty name is filled in. Filling it leaves the key at 3; only the
    // emptied surname in the last row resets name and key together.
    const std::vector<Case> cases = {
        {true, true, true, QString(), u"Nováková"_s, u"Hasiči O'Brien"_s, 3},
        {true, true, false, QString(), u"Nováková"_s, held, 3},
        {true, false, false, QString(), u"Nováková"_s, u"Krajský úřad"_s, 3},
        {false, false, false, QString(), u"Nováková"_s, QString(), 3},
        {true, true, true, u"Sbor"_s, u"Nováková"_s, u"Sbor"_s, 3},
        {true, true, true, u"Sbor"_s, QString(), QString(), kPseudoNullLong},
    };
    for (const Case& c : cases) {
        CPrijmeniEd surname(QE::Prijmeni);
        ASSERT_TRUE(surname.Bind(&form, 7471, &person.m_strPrijmeni, &person));
        // A null pointer means that the form has no such source, and the field then turns to the
        // next one.
        surname.m_pOrgNameEdit = c.edit ? &orgEdit : nullptr;
        surname.m_pOrgNameValue = c.value ? &held : nullptr;
        surname.m_pOrgNameCombo = c.combo ? &orgCombo : nullptr;
        // The person is shared by all passes, so key and name are set again before each commit;
        // otherwise the outcome of one case would become the start of the next.
        person.m_nOrg = 3;
        person.m_pOrg->m_strNazOrg = c.orgBefore;
        surname.setText(c.surname);
        EXPECT_TRUE(surname.CommitValue());
        EXPECT_EQ(person.m_pOrg->m_strNazOrg, c.orgAfter) << c.surname.toStdString();
        EXPECT_EQ(person.m_nOrg, c.keyAfter);
    }

    // A new field without organisation sources, so the two calls below show the effect of the
    // change flag alone.
    CPrijmeniEd surname(QE::Prijmeni);
    ASSERT_TRUE(surname.Bind(&form, 7472, &person.m_strPrijmeni, &person));
    person.m_nOrg = 3;
    person.m_pOrg->m_strNazOrg = u"Sbor"_s;
    EXPECT_TRUE(surname.OnChanged());
    EXPECT_EQ(person.m_nOrg, 3) << "a change keeps the organisation unless the form asks";
    surname.m_bUnlinkOrgOnChange = true;
    EXPECT_TRUE(surname.OnChanged());
    EXPECT_EQ(person.m_nOrg, kPseudoNullLong);
    EXPECT_EQ(person.m_pOrg->m_strNazOrg, QString());
}

// A TEST_P body runs only once its suite is instantiated, so without this line none of the tests
// above would run.
ZYR_INSTANTIATE_DATABASE_TESTS(PersonMemberTest);

} // namespace ZYR_UNITY_ID
} // namespace
