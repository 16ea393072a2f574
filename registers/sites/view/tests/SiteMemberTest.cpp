#include "framework/data/database/ZyrTableDdl.h"
#include "framework/data/system/RsBase.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrComboBoxWithN.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/util/ZyrCurrency.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/testkit/EntityTestSupport.h"
#include "product/entity/testkit/LookupKeys.h"
#include "registers/organisations/RsOrg.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/sites/RsPracov.h"
#include "registers/sites/RsSklady.h"
#include "registers/sites/view/QelEditMemberSites.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The resources of every kind as the lookups of the resource members see them: the stock
// accounting attributes flat, the organisation joined.
// Not the real recordset: the resources register (AnZdroje) sits above this module.
class CRsTestResources : public CZyrDynCreate<CRsTestResources, CRsBase>
{
public:
    explicit CRsTestResources(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(u"AnZdroje"_s);
        AddKeyColumn(u"nAnZdroje"_s, &m_nAnZdroje);
        AddColumn(u"IdeAnZdroje"_s, &m_strIdeAnZdroje, 50);
        AddColumn(u"NazAnZdroje"_s, &m_strNazAnZdroje, 50);
        AddColumn(u"KodTypu"_s, &m_nKodTypu);
        AddColumn(u"nProstr"_s, &m_nProstr);
        AddColumn(u"CenIndex"_s, &m_nCenIndex);
        AddNumericColumn(u"CenJedn"_s, &m_strCenJedn, 15, 2);
        AddColumn(u"nOrg"_s, &m_nOrg);
        AddColumn(u"NazOrgStrukt"_s, &m_strNazOrgStrukt, 50);
        AddColumn(u"IdeEvidSkladu"_s, &m_strIdeEvidSkladu, 50);
        AddColumn(u"NazEvidInventSkup"_s, &m_strNazEvidInventSkup, 50);
        AddColumn(u"Podpol"_s, &m_strPodpol, 20);
        AddColumn(u"Partie"_s, &m_strPartie, 20);
        AddColumn(u"Umisteni"_s, &m_strUmisteni, 20);
        AddColumn(u"IdeNomen"_s, &m_strIdeNomen, 20);
        m_pOrg = AddLookup(&m_nOrg, u"nOrg"_s, std::make_unique<CRsOrg>(pDatabase));
        m_pOrg->SetUsed();
    }
    long m_nAnZdroje = 0;
    QString m_strIdeAnZdroje;
    QString m_strNazAnZdroje;
    long m_nKodTypu = 0;
    long m_nProstr = 0;
    long m_nCenIndex = 0;
    QString m_strCenJedn;
    long m_nOrg = 0;
    QString m_strNazOrgStrukt;
    QString m_strIdeEvidSkladu;
    QString m_strNazEvidInventSkup;
    QString m_strPodpol;
    QString m_strPartie;
    QString m_strUmisteni;
    QString m_strIdeNomen;
    CZyrLookup<CRsOrg> m_pOrg;
};

// The means catalogue with its cancelled means and their types.
// Not the real recordset: the catalogue (Prostr) belongs to the resources register above this module.
class CRsTestMeans : public CZyrDynCreate<CRsTestMeans, CRsBase>
{
public:
    explicit CRsTestMeans(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(u"Prostr"_s);
        AddKeyColumn(u"nProstr"_s, &m_nProstr);
        AddColumn(u"NazProstr"_s, &m_strNazProstr, 50);
        AddColumn(u"JeZruseno"_s, &m_strJeZruseno, 2);
        AddColumn(u"nTypuProstr"_s, &m_nTypuProstr);
    }
    long m_nProstr = 0;
    QString m_strNazProstr;
    QString m_strJeZruseno;
    long m_nTypuProstr = 0;
};

// Nodes 1 (this one) and 2: resources of each kind and means of the catalogue of both and shared
// ones, some means cancelled.
class SiteMemberTest : public SeededEntityTest
{
protected:
    void SetUp() override
    {
        SeededEntityTest::SetUp();
        QelRegisterEntityCaptions();
        if (IsSkipped() || HasFatalFailure())
            return;
        Product().TestCore().TestParam().m_nOwnNode = 1;
        const EZyrSqlDialect dialect = IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql;
        CZyrTableSchema resources = TableSchemaOf(CRsTestResources(&ZyrDb()));
        resources.foreignKeys.clear();
        ZyrDb().ExecuteSQL(CreateTableStatement(resources, dialect));
        ZyrDb().ExecuteSQL(CreateTableStatement(CRsTestMeans(&ZyrDb()), dialect));
        for (const char* sql : {
                 "INSERT INTO Org (nOrg, gOrg, NazOrg, nUzlu) VALUES (1, 'O1', 'Hasiči O''Brien', 1)",
                 "INSERT INTO AnZdroje (nAnZdroje, IdeAnZdroje, NazAnZdroje, KodTypu, nProstr, CenIndex, CenJedn, "
                 "nOrg, NazOrgStrukt, IdeEvidSkladu, NazEvidInventSkup, Podpol, Partie, Umisteni, IdeNomen, nUzlu) "
                 "VALUES (1, 'M''1', 'Čerpadlo O''B', 1, 7, 2, '12.50', 1, 'Odbor O''Neill', 'Sklad O''B', 'G1', "
                 "'P_1', 'Partie 1', 'Regál', 'N1', 1), "
                 "(2, 'M2', 'Četa', 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1), "
                 "(3, 'M3', 'Čerpadlo Brno', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2), "
                 "(4, 'M4', 'Čerpadlo sdílené', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
                 "NULL, NULL), "
                 "(5, 'M44', 'Cisterna', 1, 7, 2, '12.50', 1, 'Odbor O''Neill', 'Sklad O''B', 'G2', 'PX1', "
                 "'Partie 2', 'Dvůr', 'N2', 1), "
                 "(6, 'M5', 'Čerpadlo mobilní', 4, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
                 "NULL, 1), "
                 "(7, 'M6', 'Čerpadlo převedené', 1, 7, 2, '12.50', NULL, NULL, 'Sklad O''B', 'G1', 'P_1', "
                 "'Partie 1', 'Regál', 'N1', 1)",
                 "INSERT INTO Prostr (nProstr, NazProstr, JeZruseno, nTypuProstr, nUzlu) VALUES "
                 "(1, 'Čerpadlo', 'A', 7, 1), (2, 'Cisterna', 'AN', 7, 1), (3, 'Lopata', 'a', 7, NULL), "
                 "(4, 'Čerpadlo velké', 'N', 7, 1), (5, 'Čerpadlo malé', 'N', 8, 1), (6, 'Čerpadlo Brno', 'N', 7, 2)",
             })
            ZyrDb().ExecuteSQL(QString::fromUtf8(sql));
    }
};

// The resources a member's lookup offers for the typed text: those of its kind, of this node and
// shared, within the store, group, organisation and unit and item attributes the form shows.
TEST_P(SiteMemberTest, ResourceMembersFindTheResourcesOfTheirKindWithinTheFormsFields)
{
    CZyrComboBox store;
    store.setEditable(true);
    store.setEditText(u"Sklad O'B"_s);
    CZyrComboBox group;
    group.setEditable(true);
    group.setEditText(u"G1"_s);
    CZyrComboBox emptyCombo;
    emptyCombo.setEditable(true);
    CZyrComboBox org;
    org.setEditable(true);
    org.setEditText(u"Hasiči O'Brien"_s);
    CZyrEdit unit{u"NazOrgStrukt"_s};
    unit.setText(u"Odbor O'Neill"_s);
    CZyrEdit subItem{u"Podpol"_s};
    subItem.setText(u"P_1"_s);
    CZyrEdit batch{u"Partie"_s};
    batch.setText(u"Partie 1"_s);
    CZyrEdit location{u"Umisteni"_s};
    location.setText(u"R"_s);
    CZyrEdit nomen{u"IdeNomen"_s};
    nomen.setText(u"N1"_s);
    CZyrEdit emptyEdit{u"Podpol"_s};

    struct Case
    {
        std::function<CQelEditMember*()> make;
        QString typed;
        QList<long> keys;
        QString column;
        QString caption;
        int target;
        int lookup;
    };
    const QString ident = u"Ident.zdr."_s;
    const QString name = u"Název zdroje"_s;
    const auto plain = [](const SQelEditSpec& spec) {
        return [&spec] { return dynamic_cast<CQelEditMember*>(QelNewMember(spec)); };
    };
    const std::vector<Case> cases = {
        {plain(QE::IdeAnZdrojeSily), u"M"_s, {2}, u"IdeAnZdroje"_s, ident, 7635, kTplZdrojeSilyList},
        {plain(QE::NazAnZdrojeSily), u"Č"_s, {2}, u"NazAnZdroje"_s, name, 7640, kTplZdrojeSilyList},
        {plain(QE::IdeAnZdrojeProstr), u"M"_s, {1, 4, 5, 7}, u"IdeAnZdroje"_s, ident, 7633, kTplZdrojeProstrList},
        {plain(QE::NazAnZdrojeProstr), u"čerpadlo"_s, {1, 4, 7}, u"NazAnZdroje"_s, name, 7637, kTplZdrojeProstrList},
        {plain(QE::IdeAnZdrojeProstrPlan), u"M'"_s, {1}, u"IdeAnZdroje"_s, ident, 7633, kTplEvidUctList},
        {plain(QE::NazAnZdrojeProstrPlan), u"Cis"_s, {5}, u"NazAnZdroje"_s, name, 7637, kTplEvidUctList},
        {plain(QE::NazAnZdrojeMob), u"Č"_s, {6}, u"NazAnZdroje"_s, u"Název mob. zdroje"_s, 7639, kTplZdrojeMobilList},
        {plain(QE::NazEvidUct2), u"Č"_s, {1, 4, 7}, u"NazAnZdroje"_s, name, 7637, 0},
        // A means within the unit the form links.
        {[&] {
             auto* e = new CQelMeansEd(QE::IdeAnZdrojeProstr);
             e->m_pConditionEdit = &unit;
             return e;
         },
         u"M"_s,
         {1, 5},
         u"IdeAnZdroje"_s,
         ident,
         7633,
         kTplZdrojeProstrList},
        // A logistics means of the organisation and unit the form names, or of none where allowed.
        {[&] {
             auto* e = new CIdeAnZdrojeProstrZukaEd(QE::IdeAnZdrojeProstrZuka);
             e->m_pOrgField = &org;
             e->m_pOrgStruktField = &unit;
             return e;
         },
         u"M"_s,
         {1, 5},
         u"IdeAnZdroje"_s,
         ident,
         7633,
         kTplZdrojeProstrListZuka},
        {[&] {
             auto* e = new CIdeAnZdrojeProstrZukaEd(QE::IdeAnZdrojeProstrZuka);
             e->m_pOrgField = &emptyCombo;
             e->m_pOrgStruktField = &unit;
             e->m_bAllowEmpty = true;
             return e;
         },
         u"M"_s,
         {4, 7},
         u"IdeAnZdroje"_s,
         ident,
         7633,
         kTplZdrojeProstrListZuka},
        // A stock accounting item within the store, group and attributes the form shows; an empty
        // field narrows nothing.
        {[&] {
             auto* e = new CQelAccountingEd(QE::IdeEvidUct);
             e->m_pStoreCombo = &store;
             e->m_pGroupCombo = &emptyCombo;
             e->m_pSubItemEdit = &subItem;
             e->m_pBatchEdit = &emptyEdit;
             return e;
         },
         u"M"_s,
         {1, 7},
         u"IdeAnZdroje"_s,
         ident,
         7633,
         kTplEvidUctList},
        {[&] {
             auto* e = new CQelAccountingEd(QE::IdeEvidUct);
             e->m_pStoreCombo = &store;
             e->m_pGroupCombo = &emptyCombo;
             return e;
         },
         u"M"_s,
         {1, 5, 7},
         u"IdeAnZdroje"_s,
         ident,
         7633,
         kTplEvidUctList},
        {[&] {
             auto* e = new CQelAccountingEd(QE::NazEvidUct);
             e->m_pGroupCombo = &group;
             e->m_pConsignmentEdit = &batch;
             e->m_pLocationEdit = &location;
             e->m_pNomenEdit = &nomen;
             return e;
         },
         u"Č"_s,
         {1, 7},
         u"NazAnZdroje"_s,
         name,
         7637,
         kTplEvidUctList},
    };
    for (const Case& c : cases) {
        QWidget form;
        CRsTestResources resources(&ZyrDb());
        std::unique_ptr<CQelEditMember> edit(c.make());
        ASSERT_NE(edit, nullptr);
        SCOPED_TRACE(c.column.toStdString() + " " + c.typed.toStdString());
        ASSERT_TRUE(edit->Bind(&form, 7481, &resources.m_strIdeAnZdroje, &resources));
        edit->setText(c.typed);
        EXPECT_EQ(LookupKeys(*edit), c.keys) << edit->GetQueryCondition().toStdString();
        EXPECT_EQ(edit->GetColumnName(), c.column);
        EXPECT_EQ(edit->GetQueryColumn(), c.column);
        EXPECT_EQ(ZyrUiString(edit->GetCaptionId()), c.caption);
        EXPECT_EQ(edit->GetLookupTargetId(), c.target);
        EXPECT_EQ(edit->GetLookupTemplateId(), c.lookup);
    }
}

// The stores, workplaces and buildings a member's lookup offers: those of this node and shared; a
// building's name holds the typed text anywhere.
TEST_P(SiteMemberTest, SiteMembersFindTheSitesOfTheirNode)
{
    for (const char* sql : {
             "INSERT INTO Sklady (nSkladu, gSkladu, NazSkladu, nUzlu) VALUES (1, 'K1', 'Sklad O''Brien', 1), "
             "(2, 'K2', 'Sklad Brno', 2), (3, 'K3', 'Sklad sdílený', NULL), (4, 'K4', 'Hlavní sklad', 1)",
             "INSERT INTO Pracov (nPracov, gPracov, NazPracov, nUzlu) VALUES (1, 'W1', 'Dílna', 1), "
             "(2, 'W2', 'Dílna Brno', 2), (3, 'W3', 'Dispečink', NULL)",
             "INSERT INTO Budovy (nBudovy, gBudovy, NazBudovy, nUzlu) VALUES (1, 'B1', 'Hlavní sklad', 1), "
             "(2, 'B2', 'Sklad Brno', 2), (3, 'B3', 'Areál skladů', NULL), (4, 'B4', 'Úřad', 1)",
         })
        ZyrDb().ExecuteSQL(QString::fromUtf8(sql));
    enum ETable
    {
        kStores,
        kWorkplaces,
        kBuildings,
    };
    struct Case
    {
        const SQelEditSpec& spec;
        ETable table;
        QString typed;
        QList<long> keys;
        QString column;
        QString caption;
        int target;
        int lookup;
    };
    const std::vector<Case> cases = {
        {QE::NazSkladu, kStores, u"sklad"_s, {1, 3}, u"NazSkladu"_s, u"Název skladu"_s, 7711, kTplSkladyList},
        {QE::NazSkladu, kStores, u"Sklad O'B"_s, {1}, u"NazSkladu"_s, u"Název skladu"_s, 7711, kTplSkladyList},
        {QE::NazPracov, kWorkplaces, u"D"_s, {1, 3}, u"NazPracov"_s, u"Název pracoviště"_s, 7703, kTplPracovList},
        {QE::NazBudovy,
         kBuildings,
         u"sklad"_s,
         {1, 3},
         u"NazBudovy"_s,
         u"Název budovy (areálu)"_s,
         7643,
         kTplBudovyList},
        {QE::NazBudovy, kBuildings, u"úřad"_s, {4}, u"NazBudovy"_s, u"Název budovy (areálu)"_s, 7643, kTplBudovyList},
    };
    for (const Case& c : cases) {
        QWidget form;
        QString value;
        CRsSklady stores(&ZyrDb());
        CRsPracov workplaces(&ZyrDb());
        CRsBudovy buildings(&ZyrDb());
        CZyrRecordset* rows = c.table == kStores       ? static_cast<CZyrRecordset*>(&stores)
                              : c.table == kWorkplaces ? static_cast<CZyrRecordset*>(&workplaces)
                                                       : static_cast<CZyrRecordset*>(&buildings);
        std::unique_ptr<CZyrEdit> edit(QelNewMember(c.spec));
        auto* member = dynamic_cast<CQelEditMember*>(edit.get());
        ASSERT_NE(member, nullptr);
        SCOPED_TRACE(c.column.toStdString() + " " + c.typed.toStdString());
        ASSERT_TRUE(member->Bind(&form, 7482, &value, rows));
        member->setText(c.typed);
        EXPECT_EQ(LookupKeys(*member), c.keys) << member->GetQueryCondition().toStdString();
        EXPECT_EQ(ZyrUiString(member->GetCaptionId()), c.caption);
        EXPECT_EQ(member->GetLookupTargetId(), c.target);
        EXPECT_EQ(member->GetLookupTemplateId(), c.lookup);
    }

    // The members whose lookups join registers above this one answer their constants here.
    struct Constants
    {
        const SQelEditSpec& spec;
        QString column;
        QString caption;
        int target;
        int lookup;
        QString sort;
    };
    const std::vector<Constants> constants = {
        {QE::NazEvidSkladu, u"NazEvidSkladu"_s, u"Název evid. skladu"_s, 0, 0, u"NazEvidSkladu"_s},
        {QE::NazAnZdrojeSkup, u"NazAnZdrojeSkup"_s, u"Název skupiny mobilních zdrojů"_s, 7642, kTplZdrojeSkupMobilList,
         u"NazAnZdrojeSkup"_s},
        {QE::NazProstrPlan, u"NazProstr"_s, u"Název prostředku"_s, 7705, kTplProstrList, u"NazProstr"_s},
        {QE::NazProstrSml, u"NazProstrSml"_s, u"Název prostředku"_s, 7705, kTplProstrList, u"NazProstr"_s},
        {QE::NazPracov, u"NazPracov"_s, u"Název pracoviště"_s, 7703, kTplPracovList, u"Pracov.NazPracov"_s},
    };
    for (const Constants& c : constants) {
        std::unique_ptr<CZyrEdit> edit(QelNewMember(c.spec));
        SCOPED_TRACE(c.column.toStdString());
        EXPECT_EQ(edit->GetColumnName(), c.column);
        EXPECT_EQ(ZyrUiString(edit->GetCaptionId()), c.caption);
        EXPECT_EQ(edit->GetLookupTargetId(), c.target);
        EXPECT_EQ(edit->GetLookupTemplateId(), c.lookup);
        EXPECT_EQ(edit->GetQueryColumn(), c.sort);
    }
}

// Only a means resource of this node or of none with exactly that identifier is found.
TEST_P(SiteMemberTest, ALogisticsMeansFieldFindsTheKeyOfItsMeans)
{
    QWidget form;
    CRsTestResources resources(&ZyrDb());
    CIdeAnZdrojeProstrZukaEd means(QE::IdeAnZdrojeProstrZuka);
    ASSERT_TRUE(means.Bind(&form, 7481, &resources.m_strIdeAnZdroje, &resources));
    const std::vector<std::pair<QString, long>> cases = {
        {u"M'1"_s, 1}, {u"M2"_s, kPseudoNullLong}, {u"M3"_s, kPseudoNullLong},
        {u"M4"_s, 4},  {u"M"_s, kPseudoNullLong},  {u"X"_s, kPseudoNullLong},
    };
    for (const auto& [identifier, key] : cases) {
        means.setText(identifier);
        EXPECT_EQ(means.FindMeansKey(), key) << identifier.toStdString();
    }
}

// The target of a transferred item is the item of the same means, price index and unit price in
// the store and inventory group the form names; while one of them is missing no item is offered.
TEST_P(SiteMemberTest, ATransferTargetItemMatchesTheTransferredItem)
{
    QWidget form;
    CRsTestResources items(&ZyrDb());
    CZyrEdit ident;
    CZyrComboBox store;
    CZyrComboBox group;
    store.setEditable(true);
    group.setEditable(true);
    CIdeEvidUct2Ed target(QE::IdeEvidUct2);
    ASSERT_TRUE(target.Bind(&form, 7491, &items.m_strIdeAnZdroje, &items));
    target.m_pItemIdentEdit = &ident;
    target.m_pStoreCombo = &store;
    target.m_pGroupCombo = &group;
    EXPECT_EQ(target.GetLookupTargetId(), 7634);
    EXPECT_EQ(target.GetQueryColumn(), u"AnZdroje.nAnZdroje DESC"_s);
    const std::vector<std::tuple<QString, QString, QString, QList<long>>> cases = {
        {u"M'1"_s, u"Sklad O'B"_s, u"G1"_s, {1, 7}}, {u"M44"_s, u"Sklad O'B"_s, u"G2"_s, {5}},
        {u"M'1"_s, u"Sklad O'B"_s, u"G2"_s, {5}},    {u"M'1"_s, u"Sklad"_s, u"G1"_s, {}},
        {u"M'1"_s, u"Sklad O'B"_s, QString(), {}},   {u"M'1"_s, QString(), u"G1"_s, {}},
        {QString(), u"Sklad O'B"_s, u"G1"_s, {}},    {u"M3"_s, u"Sklad O'B"_s, u"G1"_s, {}},
    };
    for (const auto& [item, storeText, groupText, keys] : cases) {
        ident.setText(item);
        store.setEditText(storeText);
        group.setEditText(groupText);
        EXPECT_EQ(LookupKeys(target), keys) << target.GetQueryCondition().toStdString();
    }
}

// The catalogue offers the valid means of the type the form chooses; a cancelled means typed in is
// refused, and only exactly "A" marks one cancelled.
TEST_P(SiteMemberTest, MeansMembersOfferTheValidMeansOfTheChosenTypeAndRefuseACancelledOne)
{
    CZyrComboBoxWithN types{u"nTypu"_s, u"NazTypu"_s};
    types.addItem(u"Osobní O'B"_s, 7);
    const std::vector<std::tuple<int, QString, QList<long>, int>> cases = {
        {0, u"Č"_s, {4}, 7705},
        {-1, u"Č"_s, {4, 5}, 7705},
        {-1, u"C"_s, {}, 7705},
    };
    for (const auto& [type, typed, keys, target] : cases) {
        QWidget form;
        QString value;
        CRsTestMeans means(&ZyrDb());
        CNazProstrEd edit(QE::NazProstr);
        types.setCurrentIndex(type);
        edit.m_pTypeCombo = &types;
        ASSERT_TRUE(edit.Bind(&form, 7403, &value, &means));
        edit.setText(typed);
        EXPECT_EQ(LookupKeys(edit), keys) << edit.GetQueryCondition().toStdString();
        EXPECT_EQ(edit.GetLookupTargetId(), target);
        EXPECT_EQ(edit.GetLookupTemplateId(), kTplProstrList);
        EXPECT_EQ(ZyrUiString(edit.GetCaptionId()), u"Název prostředku"_s);
    }
    QWidget form;
    QString value;
    CRsTestMeans means(&ZyrDb());
    std::unique_ptr<CZyrEdit> mobile(QelNewMember(QE::NazProstrMob));
    auto* mobileMeans = dynamic_cast<CQelEditMember*>(mobile.get());
    ASSERT_NE(mobileMeans, nullptr);
    ASSERT_TRUE(mobileMeans->Bind(&form, 7404, &value, &means));
    mobileMeans->setText(u"č"_s);
    EXPECT_EQ(LookupKeys(*mobileMeans), QList<long>({4, 5}));
    EXPECT_EQ(mobileMeans->GetLookupTargetId(), 7706);

    CNazProstrEd prostr(QE::NazProstr);
    ASSERT_TRUE(prostr.Bind(&form, 7405, &value, &means));
    for (const auto& [text, accepted] : std::vector<std::pair<QString, bool>>{
             {u"Čerpadlo"_s, false}, {u"Cisterna"_s, true}, {u"Lopata"_s, true}, {u"Čerpadlo velké"_s, true}}) {
        m_boxes.m_texts.clear();
        prostr.setText(text);
        EXPECT_EQ(prostr.CommitValue(), accepted) << text.toStdString();
        EXPECT_EQ(m_boxes.m_texts, accepted ? QStringList() : QStringList({u"'%1' je zrušeno !"_s.arg(text)}));
    }
}

// A stock plan item whose total price sets its exact unit price from its quantity.
// Not the real recordset: the stock plan (EvidPlan) belongs to the stock module above, which has none yet.
class CRsTestPlanItem : public CZyrDynCreate<CRsTestPlanItem, CRsBase>
{
public:
    explicit CRsTestPlanItem(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(u"EvidPlan"_s);
        AddKeyColumn(u"nEvidPlan"_s, &m_nEvidPlan);
        AddColumn(u"CenCelk"_s, &m_strCenCelk, 20);
        AddColumn(u"Mno"_s, &m_strMno, 20);
        AddColumn(u"CenJednPresn"_s, &m_strCenJednPresn, 30);
    }
    long m_nEvidPlan = 0;
    QString m_strCenCelk;
    QString m_strMno;
    QString m_strCenJednPresn;
};

TEST_P(SiteMemberTest, ThePlanTotalPriceSetsTheExactUnitPrice)
{
    QWidget form;
    CRsTestPlanItem item(&ZyrDb());
    CCenCelkPlanEd total(QE::CenCelkPlan);
    ASSERT_TRUE(total.Bind(&form, 7461, &item.m_strCenCelk, &item, false));
    EXPECT_EQ(total.GetColumnName(), u"CenCelk"_s);
    EXPECT_EQ(ZyrUiString(total.GetCaptionId()), u"Cena celkem"_s);
    CZyrCurrency typed;
    typed.SetText(u"1234.5"_s, true);
    const std::vector<std::tuple<QString, QString, QString>> cases = {
        {u"4"_s, u"1234.50"_s, u"308.625000000"_s},
        {QString(), u"1234.50"_s, QString()},
    };
    for (const auto& [quantity, stored, unitPrice] : cases) {
        item.m_strMno = quantity;
        item.m_strCenJednPresn = u"1"_s;
        total.setText(typed.Format());
        EXPECT_TRUE(total.CommitValue());
        EXPECT_EQ(item.m_strCenCelk, stored);
        EXPECT_EQ(item.m_strCenJednPresn, unitPrice) << quantity.toStdString();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(SiteMemberTest);

} // namespace ZYR_UNITY_ID
} // namespace
