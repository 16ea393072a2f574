#include "plan/view/ChainCb.h"

#include "framework/platform/values/PseudoNull.h"
#include "product/core/QelShellApp.h"
#include "product/core/QelZyrUser.h"
#include "product/entity/testkit/EntityTestSupport.h"
#include "registers/organisations/RsOrg.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/sites/RsBudovy.h"

#include <QWidget>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

constexpr int kCombo = 9601;

// Two organisations of node 1 with a processor each named alike, and a third of node 2; the
// first processor's plan in three versions beside another plan, the second processor's plan of
// the same name in a higher version; a processor of a shared organisation (of no node) with its
// plan in two nodes; names with an apostrophe where a condition quotes them.
class ChainCbTest : public SeededEntityTest
{
protected:
    void SetUp() override
    {
        SeededEntityTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // A database from before the rule was held keeps two processors of one name in a node.
        for (const char* sql : {
                 "DROP INDEX UX_Zpr_NazZpr",
                 "INSERT INTO Org (nOrg, gOrg, NazOrg, nUzlu) VALUES (1, 'O1', 'Úřad O''Hara', 1), "
                 "(2, 'O2', 'Nemocnice', 1), (3, 'O3', 'Policie Brno', 2), (4, 'O4', 'Hasiči', NULL)",
                 "INSERT INTO Zpr (nZpr, gZpr, nOrg, PorZpr, NazZpr, nUzlu) VALUES "
                 "(1, 'Z1', 1, 1, 'Odbor O''Neill', 1), (2, 'Z2', 2, 1, 'Odbor O''Neill', 1), "
                 "(3, 'Z3', 1, 2, 'Sekce krizová', 1), (4, 'Z4', 3, 1, 'Odbor Brno', 2), (5, 'Z5', 4, 1, 'Útvar', "
                 "NULL)",
                 "INSERT INTO Res (nRes, gRes, nOrg, PorRes, NazRes, nUzlu) VALUES (1, 'R1', 1, 1, 'Štáb O''Neill', 1)",
                 "INSERT INTO Kp (nKp, gKp, nZpr, NazKp, IdeVerKp, nUzlu) VALUES "
                 "(1, 'K1', 1, 'Plán O''Neill', '1', 1), (2, 'K2', 1, 'Plán O''Neill', '3', 1), "
                 "(3, 'K3', 1, 'Plán O''Neill', '2', 1), (4, 'K4', 1, 'Havarijní plán', '1', 1), "
                 "(5, 'K5', 2, 'Plán O''Neill', '9', 1), (6, 'K6', 3, 'Havarijní plán', '7', 1), "
                 "(7, 'K7', 5, 'Plán útvaru', '1', 1), (8, 'K8', 5, 'Plán útvaru', '2', 2)",
             })
            ZyrDb().ExecuteSQL(QString::fromUtf8(sql));
    }
};

// A plan with its processor and organisation, a processor, a solver and an organisation, each a
// form's record with its lookups read.
struct Chain
{
    std::unique_ptr<CRsKp> plan;
    std::unique_ptr<CRsZpr> processor;
    std::unique_ptr<CRsRes> solver;
    std::unique_ptr<CRsOrg> org;

    QMap<QString, QString> Texts() const
    {
        return {
            {u"Kp.NazKp"_s, plan->m_strNazKp},
            {u"Kp.IdeVerKp"_s, plan->m_strIdeVerKp},
            {u"Kp.IdeVerKpPosl"_s, plan->m_strIdeVerKpPosl},
            {u"Kp.NazZpr"_s, plan->m_pZpr->m_strNazZpr},
            {u"Kp.NazOrg"_s, plan->m_pZpr->m_pOrg->m_strNazOrg},
            {u"Zpr.NazZpr"_s, processor->m_strNazZpr},
            {u"Zpr.NazOrg"_s, processor->m_pOrg->m_strNazOrg},
            {u"Res.NazRes"_s, solver->m_strNazRes},
            {u"Res.NazOrg"_s, solver->m_pOrg->m_strNazOrg},
            {u"Org.NazOrg"_s, org->m_strNazOrg},
        };
    }
};

using BindTo = std::function<bool(CZyrComboBox&, QWidget&, Chain&)>;

// Binds a text combo to the organisation's name of the record that the function picks.
BindTo OrgOf(std::function<CRsOrg*(Chain&)> pick)
{
    return [pick](CZyrComboBox& combo, QWidget& form, Chain& chain) {
        CRsOrg* org = pick(chain);
        return combo.Bind(&form, kCombo, &org->m_strNazOrg, org);
    };
}

std::function<CZyrComboBox*()> Of(const SQelComboSpec& spec)
{
    return [&spec] { return QelNewMember(spec); };
}

// Whatever a chosen organisation, processor or node decides is emptied in the record it belongs
// to, and only there: a plan loses its document and versions, a processor its name, a solver
// its name; the same combo on a record of another kind leaves it as it was.
TEST_P(ChainCbTest, AChosenOwnerEmptiesWhatDependsOnIt)
{
    const auto planOrg = OrgOf([](Chain& c) { return c.plan->m_pZpr->m_pOrg; });
    const auto processorOrg = OrgOf([](Chain& c) { return c.processor->m_pOrg; });
    const auto solverOrg = OrgOf([](Chain& c) { return c.solver->m_pOrg; });
    const auto org = OrgOf([](Chain& c) { return c.org.get(); });
    const BindTo planProcessor = [](CZyrComboBox& combo, QWidget& form, Chain& c) {
        return combo.Bind(&form, kCombo, &c.plan->m_pZpr->m_strNazZpr, c.plan->m_pZpr);
    };
    const BindTo processor = [](CZyrComboBox& combo, QWidget& form, Chain& c) {
        return combo.Bind(&form, kCombo, &c.processor->m_strNazZpr, c.processor.get());
    };
    const auto nodeOf = [](std::function<CRsOrg*(Chain&)> pick) -> BindTo {
        return [pick](CZyrComboBox& combo, QWidget& form, Chain& c) {
            CRsOrg* org = pick(c);
            return static_cast<CZyrComboBoxWithN&>(combo).Bind(&form, kCombo, &org->m_nUzlu, org);
        };
    };
    const QStringList plan = {u"Kp.NazKp"_s, u"Kp.IdeVerKp"_s, u"Kp.IdeVerKpPosl"_s};
    const struct
    {
        const char* name;
        std::function<CZyrComboBox*()> make;
        BindTo bind;
        QString chosen;
        QStringList emptied;
    } cases[] = {
        {"processor's organisation of a plan", Of(QS::NazOrgZpr), planOrg, u"Nemocnice"_s,
         QStringList{u"Kp.NazZpr"_s} + plan},
        {"rights-limited, of a plan", Of(QS::NazOrgZprRight), planOrg, u"Nemocnice"_s,
         QStringList{u"Kp.NazZpr"_s} + plan},
        {"node-filtered, of a plan", Of(QS::NazOrgZprFilterByRsUzel), planOrg, u"Nemocnice"_s,
         QStringList{u"Kp.NazZpr"_s} + plan},
        {"processor's organisation of a processor", Of(QS::NazOrgZpr), processorOrg, u"Nemocnice"_s, {u"Zpr.NazZpr"_s}},
        {"processor's organisation of an organisation", Of(QS::NazOrgZpr), org, u"Nemocnice"_s, {}},
        {"processor of a plan", Of(QS::NazZpr), planProcessor, u"Sekce krizová"_s, plan},
        {"rights-limited processor of a plan", Of(QS::NazZprRight), planProcessor, u"Sekce krizová"_s, plan},
        {"processor of a processor", Of(QS::NazZpr), processor, u"Sekce krizová"_s, {}},
        {"solver's organisation of a solver", Of(QS::NazOrgRes), solverOrg, u"Nemocnice"_s, {u"Res.NazRes"_s}},
        {"rights-limited, of a solver", Of(QS::NazOrgResRight), solverOrg, u"Nemocnice"_s, {u"Res.NazRes"_s}},
        {"solver's organisation of a processor", Of(QS::NazOrgRes), processorOrg, u"Nemocnice"_s, {}},
        {"node of a plan's organisation", Of(QS::NazUzlu), nodeOf([](Chain& c) { return c.plan->m_pZpr->m_pOrg; }),
         QString(), QStringList{u"Kp.NazOrg"_s, u"Kp.NazZpr"_s} + plan},
        {"node of a processor's organisation",
         Of(QS::NazUzlu),
         nodeOf([](Chain& c) { return c.processor->m_pOrg; }),
         QString(),
         {u"Zpr.NazOrg"_s, u"Zpr.NazZpr"_s}},
        {"node of an organisation",
         Of(QS::NazUzlu),
         nodeOf([](Chain& c) { return c.org.get(); }),
         QString(),
         {u"Org.NazOrg"_s}},
        {"node of a solver's organisation",
         Of(QS::NazUzlu),
         nodeOf([](Chain& c) { return c.solver->m_pOrg; }),
         QString(),
         {u"Res.NazOrg"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Chain chain{Opened<CRsKp>(u"Kp.nKp = 1"_s), Opened<CRsZpr>(u"Zpr.nZpr = 1"_s),
                    Opened<CRsRes>(u"Res.nRes = 1"_s), Opened<CRsOrg>(u"Org.nOrg = 1"_s)};
        chain.plan->m_strIdeVerKpPosl = u"3"_s;
        const QMap<QString, QString> before = chain.Texts();
        ASSERT_FALSE(before.values().contains(QString()));
        QWidget form;
        std::unique_ptr<CZyrComboBox> combo(c.make());
        combo->setParent(&form);
        ASSERT_TRUE(c.bind(*combo, form, chain));
        if (!c.chosen.isEmpty())
            combo->setEditText(c.chosen);
        EXPECT_TRUE(combo->Validate());
        const QMap<QString, QString> after = chain.Texts();
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            EXPECT_EQ(after.value(it.key()), c.emptied.contains(it.key()) ? QString() : it.value())
                << it.key().toStdString();
        for (const QString& field : c.emptied)
            EXPECT_TRUE(before.contains(field)) << field.toStdString();
    }
}

// A building or a resource takes the chosen name into its organisation lookup, which finds the
// organisation by that name when the record is saved.
TEST_P(ChainCbTest, ABuildingOrResourceTakesTheChosenOrganisationsName)
{
    CRsBudovyOrg building(&ZyrDb());
    CRsAnZdroje resource(&ZyrDb());
    const struct
    {
        const char* name;
        CRsOrg* org;
    } cases[] = {
        {"building", building.m_pOrg},
        {"resource", resource.m_pOrg},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.org->m_strNazOrg = u"Nemocnice"_s;
        QWidget form;
        CNazOrgZprCb orgs(QS::NazOrgZpr, QString(), &form);
        ASSERT_TRUE(orgs.Bind(&form, kCombo, &c.org->m_strNazOrg, c.org));
        orgs.setEditText(u"Úřad O'Hara"_s);
        EXPECT_TRUE(orgs.Validate());
        EXPECT_EQ(c.org->m_strNazOrg, u"Úřad O'Hara"_s);
    }
}

// The plan's latest version is the highest identifier among the versions of the chosen
// document of the same processor of the same organisation; the version itself is emptied.
TEST_P(ChainCbTest, AChosenPlanShowsItsLatestVersion)
{
    const struct
    {
        QString chosen;
        QString latest;
    } cases[] = {
        {u"Plán O'Neill"_s, u"3"_s},
        {u"Havarijní plán"_s, u"1"_s},
        {u"Plán, který není"_s, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        auto plan = Opened<CRsKp>(u"Kp.nKp = 4"_s);
        plan->m_strIdeVerKpPosl = u"x"_s;
        QWidget form;
        CNazKpCb plans(QS::NazKp, QString(), &form);
        ASSERT_TRUE(plans.Bind(&form, kCombo, &plan->m_strNazKp, plan.get()));
        plans.setEditText(c.chosen);
        EXPECT_TRUE(plans.Validate());
        EXPECT_EQ(plan->m_strIdeVerKpPosl, c.latest);
        EXPECT_EQ(plan->m_strIdeVerKp, QString());
        EXPECT_TRUE(plan->IsFieldNull(&plan->m_strIdeVerKp));
        EXPECT_EQ(plan->m_nKp, 4);
    }
}

// Choosing a version switches the plan record to the document of that version of the same
// plan of the same processor; a version that does not exist (any more, or only at another
// processor) keeps the record's own key.
TEST_P(ChainCbTest, AChosenVersionSwitchesThePlanToItsDocument)
{
    const struct
    {
        QString chosen;
        long key;
        const char* before = nullptr; // run once the list is filled
    } cases[] = {
        {u"3"_s, 2},
        {u"2"_s, 3},
        {u"1"_s, 1},
        {u"9"_s, 1},
        {u"7"_s, 1},
        // A version whose document was deleted while the list offered it.
        {u"3"_s, 1, "DELETE FROM Kp WHERE nKp = 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        auto plan = Opened<CRsKp>(u"Kp.nKp = 1"_s);
        QWidget form;
        CIdeVerKpCb versions(QS::IdeVerKp, QString(), &form);
        ASSERT_TRUE(versions.Bind(&form, kCombo, &plan->m_strIdeVerKp, plan.get()));
        if (c.before)
            ZyrDb().ExecuteSQL(QString::fromUtf8(c.before));
        versions.setEditText(c.chosen);
        EXPECT_TRUE(versions.Validate());
        EXPECT_EQ(plan->m_nKp, c.key);
        EXPECT_EQ(plan->m_strIdeVerKp, QString());
    }
}

// The plan of a processor of a shared organisation is not tied to a node: its documents and
// versions are those of every node.
TEST_P(ChainCbTest, APlanOfASharedOrganisationsProcessorIsNotTiedToANode)
{
    auto plan = Opened<CRsKp>(u"Kp.nKp = 7"_s);
    QWidget form;
    CNazKpCb plans(QS::NazKp, QString(), &form);
    ASSERT_TRUE(plans.Bind(&form, kCombo, &plan->m_strNazKp, plan.get()));
    EXPECT_EQ(plans.GetListFilter(), u"NazOrg = 'Hasiči' AND NazZpr = 'Útvar'"_s);
    EXPECT_EQ(plans.count(), 1);
    EXPECT_EQ(plans.itemText(0), u"Plán útvaru"_s);
    plans.setEditText(u"Plán útvaru"_s);
    EXPECT_TRUE(plans.Validate());
    EXPECT_EQ(plan->m_strIdeVerKpPosl, u"2"_s);
    plan->m_strIdeVerKp = u"1"_s;
    CIdeVerKpCb versions(QS::IdeVerKp, QString(), &form);
    ASSERT_TRUE(versions.Bind(&form, kCombo + 1, &plan->m_strIdeVerKp, plan.get()));
    EXPECT_EQ(versions.GetListFilter(), u"NazOrg = 'Hasiči' AND NazZpr = 'Útvar' AND NazKp = 'Plán útvaru'"_s);
    versions.setEditText(u"2"_s);
    EXPECT_TRUE(versions.Validate());
    EXPECT_EQ(plan->m_nKp, 8);
}

ZYR_INSTANTIATE_DATABASE_TESTS(ChainCbTest);

// The global context of a test whose node has the designation given.
class CNodeContext : public CTestParamGlobal, public CQelShellContext
{
public:
    long GetOwnNode() override { return 1; }
    QString GetOwnNodeGuid() override { return QString(); }
    int GetNodeDesignation() const override { return m_nDesignation; }
    void SetCurNode(long) override {}
    QString GetNodeName() const override { return QString(); }
    long GetYear() const override { return 0; }
    long GetCurZpr() const override { return 0; }
    long GetCurRes() const override { return 0; }
    void SetFromTreeItem(const QList<CTreeItem>&) override {}
    void LoadCaches() override {}
    void Reinitialize() override {}

    int m_nDesignation = 0;
};

class CNodeCore : public CTestCore
{
public:
    CNodeCore() : CTestCore(QString()) {}
    CNodeContext& Context() { return dynamic_cast<CNodeContext&>(*GetParamGlobal()); }

protected:
    std::unique_ptr<CZyrParamGlobal> CreateParamGlobal() override { return std::make_unique<CNodeContext>(); }
};

class CNodeApp : public CTestDataApp
{
public:
    CNodeContext& Context() { return static_cast<CNodeCore&>(*GetCore()).Context(); }

protected:
    std::unique_ptr<CZyrCore> CreateCore() override { return std::make_unique<CNodeCore>(); }
};

// A node may be left empty by a user of the node roles only as the node's designation allows:
// on a node of the authority with both of its roles, on a QMT node with the QMT role beside the
// authority's, on a ZUKA node with the branch role beside the head office's.
TEST(ChainCbRulesTest, TheNodeMayStayEmptyAsTheUsersNodeRolesAllow)
{
    using U = CZyrUser;
    const struct
    {
        int designation;
        std::initializer_list<int> rights;
        bool allowed;
    } cases[] = {
        {0, {U::kNodeTpkvDirectorate, U::kNodeEmergencyStocks}, true},
        {1, {U::kNodeTpkvDirectorate, U::kNodeEmergencyStocks}, true},
        {0, {U::kNodeTpkvDirectorate}, false},
        {1, {U::kNodeEmergencyStocks}, false},
        {0, {U::kNodeQmt, U::kNodeZukaHeadquarters, U::kNodeZukaBranch}, false},
        {2, {U::kNodeTpkvDirectorate, U::kNodeQmt}, true},
        {3, {U::kNodeTpkvDirectorate, U::kNodeQmt}, true},
        {2, {U::kNodeTpkvDirectorate}, false},
        {3, {U::kNodeTpkvDirectorate, U::kNodeEmergencyStocks}, false},
        {2, {U::kNodeQmt}, false},
        {3, {U::kNodeZukaHeadquarters, U::kNodeZukaBranch}, false},
        {4, {U::kNodeZukaHeadquarters, U::kNodeZukaBranch}, true},
        {5, {U::kNodeZukaHeadquarters, U::kNodeZukaBranch}, true},
        {4, {U::kNodeZukaHeadquarters}, false},
        {5, {U::kNodeZukaBranch}, false},
        {5, {U::kNodeTpkvDirectorate, U::kNodeEmergencyStocks, U::kNodeZukaHeadquarters}, false},
        {4, {U::kNodeTpkvDirectorate, U::kNodeQmt}, false},
        // No node role: the combo allows what it is asked to.
        {2, {U::kWrite}, true},
        {5, {}, true},
    };
    CNodeApp app;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "designation " << c.designation << ", rights " << c.rights.size());
        app.Context().m_nDesignation = c.designation;
        CQelZyrUser user;
        user.SetNameAndPassword(u"novak"_s, QString());
        for (int right : c.rights)
            user.AddRight(right, -1);
        ZyrSetUser(&user);
        CNazUzluCb node(QS::NazUzlu);
        node.SetAllowEmpty(true);
        EXPECT_EQ(node.IsAllowEmpty(), c.allowed);
        node.SetAllowEmpty(false);
        EXPECT_FALSE(node.IsAllowEmpty());
        ZyrSetUser(nullptr);
    }
    // Without a logged-in user nothing limits it.
    CNazUzluCb node(QS::NazUzlu);
    node.SetAllowEmpty(true);
    EXPECT_TRUE(node.IsAllowEmpty());
}

} // namespace ZYR_UNITY_ID
} // namespace
