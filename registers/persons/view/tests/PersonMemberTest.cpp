#include "app/entity/QelEditMember.h"
#include "app/entity/testkit/EntityTestSupport.h"
#include "framework/platform/PseudoNull.h"
#include "framework/ui/ZyrParamCreate.h"
#include "framework/ui/ZyrRecordView.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/contracts/view/ContractsTemplateIds.h"
#include "registers/contracts/view/QelSupplyForm.h"
#include "registers/contracts/view/SmlouvyExtEd.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsFunkce.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/QelEditMemberPersons.h"
#include "registers/processors/RsZpr.h"
#include "registers/resources/RsPotreby.h"
#include "registers/resources/RsSluzbyStav.h"

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr long kOwnNode = 1;
constexpr const char* kOtherContractType = "2AD0803A-79F8-44E6-A8C1-97E0A84A430D";

// A form that keeps what the code-list check of its fields does: the row taken over, the
// lookup list opened, the text that matched nothing.
class CCheckForm : public CZyrRecordView
{
public:
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool, CZyrRecordset*) override
    {
        m_taken = {nCtrlId, pValue->GetKey()};
        return true;
    }
    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override
    {
        m_opened = nTemplateId;
        m_strLookupFilter = pParam ? pParam->m_strFilter : QString();
    }
    void OnCodeListValueMissing(int nTargetId) override { m_missing = nTargetId; }

    std::optional<std::pair<int, long>> m_taken;
    std::optional<int> m_opened;
    std::optional<int> m_missing;
    QString m_strLookupFilter;
};

// Node 1 (this one) and 2: an office with a department whose name has an apostrophe, functions
// in both units, persons holding them, one without a function and one of node 2.
class PersonMemberTest : public SeededEntityTest
{
protected:
    void SetUp() override
    {
        SeededEntityTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Product().TestCore().TestParam().m_nOwnNode = kOwnNode;
        for (const char* sql : {
                 "INSERT INTO Org (nOrg, gOrg, NazOrg, nUzlu) VALUES (1, 'O1', 'Krajský úřad', 1), "
                 "(2, 'O2', 'Hasiči O''Brien', 1), (3, 'O3', 'Městský úřad', 2)",
                 "INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nOrg, nOrgStruktVys, NazOrgStrukt, nUzlu) VALUES "
                 "(1, 'S1', 1, NULL, 'Úřad', 1), (2, 'S2', 1, 1, 'Odbor O''Neill', 1), "
                 "(3, 'S3', 3, NULL, 'Odbor Brno', 2)",
                 "INSERT INTO Funkce (nFunkce, gFunkce, NazFunkce, nOrgStrukt, nUzlu) VALUES "
                 "(1, 'F1', 'Vedoucí odboru', 2, 1), (2, 'F2', 'Referent', 2, 1), (3, 'F3', 'Ředitel', 1, 1), "
                 "(4, 'F4', 'Vedoucí odboru', 3, 2)",
                 "INSERT INTO Osoby (nOsoby, gOsoby, Prijmeni, nOrg, nUzlu) VALUES (1, 'P1', 'Novák', 1, 1), "
                 "(2, 'P2', 'Nováková', 1, 1), (3, 'P3', 'Novotný', 1, 1), (4, 'P4', 'Novák', 3, 2), "
                 "(5, 'P5', 'O''Hara', 1, 1)",
                 "INSERT INTO OsobyFunkce (nOsobyFunkce, gOsobyFunkce, nOsoby, nFunkce, JeHlavni, nUzlu) VALUES "
                 "(1, 'OF1', 1, 1, 'A', 1), (2, 'OF2', 2, 2, 'A', 1), (3, 'OF3', 4, 4, 'A', 2), "
                 "(4, 'OF4', 5, 2, 'N', 1)",
             })
            ZyrDb().ExecuteSQL(QString::fromUtf8(sql));
    }
};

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

// The form of a processor's needs or service states, naming the supplier in its own field.
class CSupplyForm : public CCheckForm, public CQelSupplyForm
{
public:
    QString GetSupplierName() const override { return m_strSupplier; }
    QString m_strSupplier;
};

// A contract named on a needs or service-state form links the row to it; typed in there it is
// concluded of the other kind between the processor's organisation and the supplier; an emptied
// name lets the contract go. Names keep their apostrophes.
TEST_P(PersonMemberTest, AContractNamedOnASupplyFormTakesItsPartiesAndType)
{
    for (const char* sql : {
             "INSERT INTO Zpr (nZpr, gZpr, nOrg, PorZpr, NazZpr, nUzlu) VALUES (1, 'Z1', 2, 1, 'Odbor O''Neill', 1)",
             "INSERT INTO Smlouvy (nSmlouvy, gSmlouvy, IdeSmlouvy, NazSmlouvy, nUzlu) VALUES "
             "(1, 'SM1', 'S-1', 'Smlouva O''Hara', 1)",
             "INSERT INTO Potreby (nPotreby, gPotreby, nZpr, nSmlouvy, nUzlu) VALUES (1, 'PT1', 1, 1, 1)",
             "INSERT INTO SluzbyStav (nSluzbyStav, gSluzbyStav, nZpr, nSmlouvy, nUzlu) VALUES (1, 'SS1', 1, 1, 1)",
         })
        ZyrDb().ExecuteSQL(QString::fromUtf8(sql));
    const long otherType = TypeKey(QString::fromLatin1(kOtherContractType));
    ASSERT_GT(otherType, 0);
    const QString supplier = u"Dodavatel O'Connor"_s;

    // The record of the form with its processor, the processor's organisation and its contract.
    auto openNeed = [this] {
        auto need = std::make_unique<CRsPotreby>(Product().GetDatabase());
        need->Initialize();
        need->m_pSmlouvy->SetUsed();
        need->m_pZpr->SetUsed();
        need->m_strFilter = u"Potreby.nPotreby = 1"_s;
        EXPECT_TRUE(need->Open() && !need->IsEOF());
        return std::unique_ptr<CZyrRecordset>(std::move(need));
    };
    auto openState = [this] {
        auto state = std::make_unique<CRsSluzbyStav>(Product().GetDatabase());
        state->Initialize();
        state->m_pSmlouvy->SetUsed();
        state->m_pZpr->SetUsed();
        state->m_strFilter = u"SluzbyStav.nSluzbyStav = 1"_s;
        EXPECT_TRUE(state->Open() && !state->IsEOF());
        return std::unique_ptr<CZyrRecordset>(std::move(state));
    };
    auto contractOf = [](CZyrRecordset* record) {
        if (auto* need = dynamic_cast<CRsPotreby*>(record))
            return need->m_pSmlouvy;
        return static_cast<CRsSluzbyStav*>(record)->m_pSmlouvy;
    };
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<CZyrRecordset>()> open;
        bool supplyForm; // the form names a supplier
        bool boundToRow; // the field is bound to the form's row, else to its contract
        QString typed;
        QString receiver; // the receiving organisation's name afterwards
        QString provider; // the providing organisation's name afterwards
        bool typed2Other; // the contract is of the other kind afterwards
    };
    const std::vector<Case> cases = {
        {"need", openNeed, true, false, u"Smlouva O'Hara"_s, u"Hasiči O'Brien"_s, supplier, true},
        {"service state", openState, true, false, u"Nová smlouva O'Neill"_s, u"Hasiči O'Brien"_s, supplier, true},
        {"another form", openNeed, false, false, u"Smlouva O'Hara"_s, QString(), QString(), false},
        {"bound to the row", openNeed, true, true, u"Smlouva O'Hara"_s, QString(), QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CZyrRecordset> record = c.open();
        CRsSmlouvy* contract = contractOf(record.get());
        CSupplyForm supplyForm;
        CCheckForm otherForm;
        CCheckForm& form = c.supplyForm ? static_cast<CCheckForm&>(supplyForm) : otherForm;
        supplyForm.m_strSupplier = supplier;
        form.SetRecordset(record.get());
        CNazSmlouvyExtEd name(QE::NazSmlouvyExt);
        ASSERT_TRUE(name.Bind(&form, 7380, &contract->m_strNazSmlouvy, c.boundToRow ? record.get() : contract));
        EXPECT_EQ(name.GetCaptionId(), 4563);
        EXPECT_EQ(name.GetLookupTargetId(), 7716);
        EXPECT_EQ(name.GetLookupTemplateId(), kTplSmlouvyList);
        name.setText(c.typed);
        EXPECT_TRUE(name.CommitValue());
        EXPECT_EQ(contract->m_nSmlouvy, 1) << "a named contract stays linked";
        EXPECT_EQ(contract->m_pOrgPrij->m_strNazOrg, c.receiver);
        EXPECT_EQ(contract->m_pOrgPosk->m_strNazOrg, c.provider);
        EXPECT_EQ(contract->m_nTypuSmlouvy == otherType, c.typed2Other);

        // Emptied, the name lets the contract go: its texts and its key.
        name.setText(QString());
        EXPECT_TRUE(name.CommitValue());
        EXPECT_EQ(contract->m_nSmlouvy, kPseudoNullLong);
        EXPECT_EQ(contract->m_strNazSmlouvy, QString());
        EXPECT_EQ(contract->m_strIdeSmlouvy, QString());
        form.SetRecordset(nullptr);
    }

    // A field without a recordset, or on a row that names no contract, accepts the text as it is.
    CSupplyForm form;
    CRsOrg org(Product().GetDatabase());
    CNazSmlouvyExtEd unbound(QE::NazSmlouvyExt);
    unbound.setText(u"Smlouva"_s);
    EXPECT_TRUE(unbound.CommitValue());
    CNazSmlouvyExtEd elsewhere(QE::NazSmlouvyExt);
    ASSERT_TRUE(elsewhere.Bind(&form, 7381, &org.m_strNazOrg, &org));
    elsewhere.setText(QString());
    EXPECT_TRUE(elsewhere.CommitValue());
}

} // namespace

ZYR_INSTANTIATE_DATABASE_TESTS(PersonMemberTest);
