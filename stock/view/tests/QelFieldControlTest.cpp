#include "app/core/QelTemplateIds.h"
#include "app/entity/QelComboBoxMember.h"
#include "app/entity/QelEditMember.h"
#include "app/entity/QelEditMemberDates.h"
#include "app/entity/QelEntityCaptions.h"
#include "app/entity/QelNodeScope.h"
#include "app/entity/testkit/OpenRecorder.h"
#include "framework/data/RsUzle.h"
#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrMessageService.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrTableDdl.h"
#include "framework/platform/OdbcStatement.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/TestDatabase.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrDataExchange.h"
#include "framework/ui/ZyrDocument.h"
#include "framework/ui/ZyrFormBuilder.h"
#include "framework/ui/ZyrFrameWnd.h"
#include "framework/ui/ZyrMessageBox.h"
#include "framework/ui/ZyrParamCreate.h"
#include "framework/ui/ZyrRadio.h"
#include "framework/ui/ZyrRecordView.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/TextHelpers.h"
#include "framework/util/ZyrCurrency.h"
#include "framework/util/ZyrNumber.h"
#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"
#include "measures/view/AnPrjEd.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "plan/view/KpEd.h"
#include "registers/codes/view/CodeEd.h"
#include "registers/codes/view/CodeListsTemplateIds.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/view/OrgCb.h"
#include "registers/organisations/view/OrgEd.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/QelEditMemberPersons.h"
#include "registers/processors/RsRes.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/view/TrateCb.h"
#include "registers/railway/view/TrateEd.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/services/view/ServicesTemplateIds.h"
#include "registers/sites/view/QelEditMemberSites.h"
#include "registers/sites/view/SitesTemplateIds.h"
#include "registers/warehouses/view/WarehousesTemplateIds.h"
#include "risk/view/QelEditMemberCodes.h"
#include "risk/view/RiskTemplateIds.h"
#include "stock/RsEvidDokl.h"
#include "stock/view/StockCb.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

constexpr long kOwnNode = 1;

class CParam : public CZyrParamGlobal
{
public:
    long GetOwnNode() override { return kOwnNode; }
};

class CCore : public CZyrCore
{
public:
    using CZyrCore::CZyrCore;

protected:
    std::unique_ptr<CZyrParamGlobal> CreateParamGlobal() override { return std::make_unique<CParam>(); }
};

// The application of the tests: this installation is node 1, boxes are kept.
class CApp : public CZyrDataApp, public CZyrMessageService
{
public:
    explicit CApp(const QString& settings) : m_strSettings(settings) { SetMessageService(this); }
    void ShowMessage(EZyrMessage, const QString& text) override { m_boxes << text; }
    EZyrAnswer Ask(EZyrMessage, const QString& text, EZyrButtons, std::optional<EZyrAnswer>) override
    {
        m_boxes << text;
        return EZyrAnswer::Ok;
    }
    QStringList m_boxes;

protected:
    std::unique_ptr<CZyrCore> CreateCore() override { return std::make_unique<CCore>(m_strSettings); }

private:
    QString m_strSettings;
};

constexpr int kOrgEd = 7301;
constexpr int kUnitCb = 7302;
constexpr int kOrgCb = 7303;
constexpr int kBranchCb = 7304;

// A unit's form that names its organisation and scopes its field controls to a node.
class CUnitForm : public CZyrRecordView, public CQelNodeScope
{
public:
    CUnitForm()
    {
        SetLayout({
            {.id = kOrgEd, .field = QelField<QE::NazOrg>, .column = "Org.NazOrg", .label = "Organizace:"},
            {.id = kUnitCb, .field = QelField<QS::NazOrgStrukt>, .column = "NazOrgStrukt", .label = "Jednotka:"},
        });
        Org()->SetCodeListOnly(true);
    }
    bool PrepareRecordset(CZyrRecordset* pSet) override
    {
        auto* units = static_cast<CRsOrgStrukt*>(pSet);
        units->Initialize();
        units->m_pOrg->SetUsed();
        return true;
    }
    long GetCurNode() const override { return m_nCurNode; }
    CNazOrgEd* Org() const { return dynamic_cast<CNazOrgEd*>(GetControl(kOrgEd)); }
    CNazOrgStruktCb* Unit() const { return dynamic_cast<CNazOrgStruktCb*>(GetControl(kUnitCb)); }
    CRsOrgStrukt* Record() const { return static_cast<CRsOrgStrukt*>(GetRecordset()); }

    long m_nCurNode = 0;
};

class QelFieldControlTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        QelRegisterEntityCaptions();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_folder.filePath(u"config"_s));
        QStringList attributes;
        QString user;
        QString password;
        for (const QString& attribute : ConnectString().split(u';', Qt::SkipEmptyParts)) {
            if (attribute.startsWith("Uid="_L1, Qt::CaseInsensitive))
                user = attribute.mid(4);
            else if (attribute.startsWith("Pwd="_L1, Qt::CaseInsensitive))
                password = attribute.mid(4);
            else
                attributes << attribute;
        }
        const QString settings = m_folder.filePath(u"QelZyr.INI"_s);
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Database]\r\nSql=" + attributes.join(u';').toUtf8() + "\r\n");
        file.close();
        m_pApp = std::make_unique<CApp>(settings);
        m_pApp->GetCore()->SetUser(user);
        m_pApp->GetCore()->SetPassword(password);
        m_pDb = m_pApp->GetDatabase();
        m_pDb->OpenEx(ConnectString());
        m_recorder.emplace();
        CreateFixture();
    }
    void TearDown() override
    {
        std::vector<QPointer<CZyrFrameWnd>> frames;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* frame = dynamic_cast<CZyrFrameWnd*>(window))
                frames.emplace_back(frame);
        }
        for (const QPointer<CZyrFrameWnd>& frame : frames)
            delete frame.data();
        m_recorder.reset();
        m_pApp.reset();
        DatabaseTest::TearDown();
    }

    // Nodes 1 (this one) and 2; organisations and units of both, and shared ones without a node.
    void CreateFixture()
    {
        const EZyrSqlDialect dialect = IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql;
        CRsOrgStrukt units(m_pDb);
        // Only organisations and units: their kinds, addresses, documents and workplaces play no
        // part here.
        for (const CZyrRecordset* rows :
             {static_cast<const CZyrRecordset*>(units.m_pOrg), static_cast<const CZyrRecordset*>(&units)}) {
            CZyrTableSchema table = TableSchemaOf(*rows);
            table.foreignKeys.clear();
            m_pDb->ExecuteSQL(CreateTableStatement(table, dialect));
        }
        m_pDb->ExecuteSQL(CreateTableStatement(CRsUzle(m_pDb), dialect));
        m_pDb->ExecuteSQL(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (1, 'G1', 'Praha'), (2, 'G2', 'Brno')"_s);
        m_pDb->ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, NazOrg, nUzlu) VALUES "
                          "(1, 'O1', 'Krajský úřad', 1), (2, 'O2', 'Krajská hygienická stanice', 1), "
                          "(3, 'O3', 'Hasiči O''Brien', NULL), (4, 'O4', 'Krajské ředitelství policie', 2), "
                          "(5, 'O5', 'Hasičský sbor Brno', 2)"_s);
        m_pDb->ExecuteSQL(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nOrg, nOrgStruktVys, NazOrgStrukt, "
                          "JePobocka, nUzlu) VALUES "
                          "(1, 'S1', 1, NULL, 'Úřad', 'N', 1), (2, 'S2', 1, 1, 'Odbor krizového řízení', 'N', 1), "
                          "(3, 'S3', 1, 2, 'Oddělení O''Neill', 'A', NULL), (4, 'S4', 4, 6, 'Odbor Brno', 'A', 2), "
                          "(5, 'S5', 3, NULL, 'Sbor', 'N', NULL), (6, 'S6', 4, NULL, 'Ředitelství', 'N', 2)"_s);
    }

    CUnitForm* OpenForm(long curNode = 0)
    {
        CZyrParamCreate request;
        request.m_strFilter = u"OrgStrukt.nOrgStrukt=2"_s;
        auto* frame = new CZyrFrameWnd(CZyrFrameWnd::kFormFrame);
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request));
        auto* form = new CUnitForm;
        form->m_nCurNode = curNode;
        frame->resize(640, 400);
        frame->show();
        EXPECT_TRUE(document->OpenFormView(form, frame, std::make_unique<CRsOrgStrukt>(m_pDb)));
        return form;
    }

    static void Retype(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
        }
    }

    QStringList Rows(const QString& sql)
    {
        COdbcStatement statement(*m_pDb);
        statement.ExecDirect(sql);
        QStringList rows;
        while (statement.Fetch())
            rows << statement.GetText(0).value_or(u"<NULL>"_s);
        return rows;
    }

    static QStringList Items(const QComboBox* combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        std::sort(items.begin(), items.end());
        return items;
    }

    QTemporaryDir m_folder;
    std::unique_ptr<CApp> m_pApp;
    CZyrDatabase* m_pDb = nullptr;
    std::optional<COpenRecorder> m_recorder;
};

struct EditCase
{
    std::function<CZyrEdit*()> make;
    QString column;
    QString caption;
    int target;
    int lookup;
    QString condition;
};

// An edit without a recordset: its node condition names the plain nUzlu with node -1, or the
// member's own lookup table.
TEST_P(QelFieldControlTest, EditMembersComposeTheirConditionAndAnswerTheirLookupAndCaption)
{
    const QString like = u" AND {fn UCASE(%1)} LIKE 'O''B%' {escape '\\'}"_s;
    const QString plain = u"(nUzlu = -1 OR nUzlu IS NULL )"_s;
    const QString org = u"(Org.nUzlu = -1 OR Org.nUzlu IS NULL )"_s;
    const std::vector<EditCase> cases = {
        {[] { return new CNazOrgEd(QE::NazOrg); }, u"NazOrg"_s, u"Název organizace"_s, 7673, kTplOrgExtList,
         plain + like.arg("NazOrg")},
        {[] { return new CNazOrgEd(QE::NazOrg1); }, u"NazOrg1"_s, u"Název organizace"_s, 7675, 0,
         plain + like.arg("NazOrg1")},
        {[] { return new CNazOrgEd(QE::NazOrgDoklPlan); }, u"NazOrgDokl"_s, u"Název organizace"_s, 9075, kTplOrgExtList,
         org + like.arg("NazOrg")},
        {[] { return new CNazOrgEd(QE::NazOrgZdrPlan); }, u"NazOrgZdr"_s, u"Název organizace"_s, 7685, kTplOrgExtList,
         org + like.arg("NazOrg")},
        {[] { return new CPrijmeniEd(QE::Prijmeni); }, u"Prijmeni"_s, u"Příjmení"_s, 7699, kTplOsobyList,
         plain + like.arg("Prijmeni")},
        {[] { return new CNazOrgStruktEd(QE::NazOrgStrukt); }, u"NazOrgStrukt"_s, u"Název org.jedn."_s, 7688,
         kTplOrgStruktList, plain + like.arg("NazOrgStrukt") + u" AND nOrgStruktVys IS NOT NULL"_s},
        {[] { return new CNazProstrPlanEd(QE::NazProstrPlan); }, u"NazProstr"_s, u"Název prostředku"_s, 7705,
         kTplProstrList,
         u"(Prostr.nUzlu = -1 OR Prostr.nUzlu IS NULL )"_s + like.arg("NazProstr") +
             u" AND (Prostr.JeZruseno = 'N')"_s},
        {[] { return new CQelEditMember(QE::IdeTrate); }, u"IdeTrate"_s, u"Číslo tratě"_s, 0, kTplInfraTrateList,
         plain + like.arg("IdeTrate")},
        {[] { return new CQelEditMember(QE::NazTypu); }, u"NazTypu"_s, QString(), 0, 0, plain + like.arg("NazTypu")},
        {[] { return new CQelEditMember(QE::NazCelkTpOpa); }, QString(), QString(), 0, 0, like.arg(QString()).mid(5)},
    };
    for (const EditCase& c : cases) {
        std::unique_ptr<CZyrEdit> edit(c.make());
        edit->setText(u"O'B"_s);
        SCOPED_TRACE(c.column.toStdString());
        EXPECT_EQ(edit->GetColumnName(), c.column);
        EXPECT_EQ(ZyrUiString(edit->GetCaptionId()), c.caption);
        EXPECT_EQ(edit->GetLookupTargetId(), c.target);
        EXPECT_EQ(edit->GetLookupTemplateId(), c.lookup);
        EXPECT_EQ(edit->GetQueryCondition(), c.condition);
    }

    // Members that edit a plain value answer its size, decimals and type themselves.
    CQelEditMember text(QE::TextMulti);
    EXPECT_EQ(std::tuple(text.GetMaxLength(), text.GetDecimals(), text.GetFieldType()), std::tuple(1350, 0, 12));
    text.OnAttached();
    EXPECT_EQ(text.maxLength(), 1350);
    // A fixed format without a length limits nothing: the description of a typical measure takes
    // what is typed.
    CQelEditMember described(QE::NazCelkTpOpa);
    described.OnAttached();
    described.insert(u"Evakuace"_s);
    EXPECT_EQ(described.text(), u"Evakuace"_s);
    CQelEditMember quantity(QE::MnoStav);
    EXPECT_EQ(quantity.GetDecimals(), 5);
    quantity.SetDecimals(2);
    EXPECT_EQ(quantity.GetDecimals(), 2);
    EXPECT_TRUE(quantity.IsFree());
}

TEST_P(QelFieldControlTest, ABoundEditTakesOverOneMatchOfItsNodeOpensTheLookupForSeveralAndRefusesNone)
{
    CUnitForm* form = OpenForm();
    CNazOrgEd* org = form->Org();
    ASSERT_NE(org, nullptr);
    ASSERT_EQ(org->text(), u"Krajský úřad"_s);
    org->setText(u"O'B"_s);
    EXPECT_EQ(org->GetQueryCondition(),
              u"(Org.nUzlu = 1 OR Org.nUzlu IS NULL ) AND {fn UCASE(Org.NazOrg)} LIKE 'O''B%' {escape '\\'}"_s);

    // "Hasi" begins a shared organisation and one of node 2: only the shared one is a match.
    Retype(org, u"Hasi"_s);
    ZyrSendCommand(org, kCmdCommit);
    EXPECT_EQ(org->text(), u"Hasiči O'Brien"_s);
    EXPECT_EQ(form->Record()->m_nOrg, 3);
    EXPECT_TRUE(m_recorder->m_opened.empty());
    EXPECT_TRUE(m_pApp->m_boxes.isEmpty());
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_EQ(Rows(u"SELECT nOrg FROM OrgStrukt WHERE nOrgStrukt = 2"_s), QStringList({u"3"_s}));
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Org"_s), QStringList({u"5"_s})) << "the taken row is linked, not copied";
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));

    // Two organisations of node 1 begin so (a third is node 2's): the lookup list opens.
    Retype(org, u"Kraj"_s);
    ZyrSendCommand(org, kCmdCommit);
    EXPECT_EQ(m_recorder->TemplateIds(), std::vector<int>({kTplOrgExtList}));
    EXPECT_TRUE(m_pApp->m_boxes.isEmpty());

    // Only node 2 has it: refused, the text stays.
    Retype(org, u"Krajské ř"_s);
    ZyrSendCommand(org, kCmdCommit);
    ASSERT_EQ(m_pApp->m_boxes.size(), 1);
    EXPECT_TRUE(m_pApp->m_boxes[0].contains(u"Název organizace"_s)) << m_pApp->m_boxes[0].toStdString();
    EXPECT_EQ(org->text(), u"Krajské ř"_s);
    EXPECT_EQ(m_recorder->m_opened.size(), 1u);
}

TEST_P(QelFieldControlTest, ANodeComboDecidesTheLookupNodeAndAnUnknownNodeRemovesTheScope)
{
    CUnitForm* form = OpenForm();
    CZyrComboBox nodes;
    nodes.setEditable(true);
    form->Org()->SetNodeCombo(&nodes);
    nodes.setEditText(u"Brno"_s);
    EXPECT_EQ(form->Org()->GetLookupNode(), 2);
    EXPECT_EQ(form->Org()->GetNodeCondition(), u"(Org.nUzlu = 2 OR Org.nUzlu IS NULL )"_s);
    nodes.setEditText(u"Ost'rava"_s);
    EXPECT_EQ(form->Org()->GetLookupNode(), 0);
    EXPECT_EQ(form->Org()->GetNodeCondition(), QString());
}

struct ListCase
{
    long curNode;
    QStringList units;
    QStringList orgs;
};

// The lists hold the rows of the form's node (this one when the form sets none) and the shared
// ones; never an organisation's root unit.
TEST_P(QelFieldControlTest, ComboMembersListTheRowsOfTheFormsNodeAndTheSharedOnes)
{
    const std::vector<ListCase> cases = {
        {0,
         {u"Odbor krizového řízení"_s, u"Oddělení O'Neill"_s},
         {QString(), u"Hasiči O'Brien"_s, u"Krajská hygienická stanice"_s, u"Krajský úřad"_s}},
        {-1,
         {u"Odbor krizového řízení"_s, u"Oddělení O'Neill"_s},
         {QString(), u"Hasiči O'Brien"_s, u"Krajská hygienická stanice"_s, u"Krajský úřad"_s}},
        {2,
         {u"Odbor Brno"_s, u"Oddělení O'Neill"_s},
         {QString(), u"Hasiči O'Brien"_s, u"Hasičský sbor Brno"_s, u"Krajské ředitelství policie"_s}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.curNode);
        CUnitForm* form = OpenForm(c.curNode);
        CNazOrgStruktCb* unit = form->Unit();
        ASSERT_NE(unit, nullptr);
        QStringList units = Items(unit);
        units.removeAll(QString());
        EXPECT_EQ(units, c.units);
        EXPECT_EQ(ZyrUiString(unit->GetCaptionId()), u"Název org.jedn."_s);

        CNazOrgCb orgs(QS::NazOrg);
        QString value;
        ASSERT_TRUE(orgs.Bind(form, kOrgCb, &value, nullptr));
        EXPECT_EQ(Items(&orgs), c.orgs);
        EXPECT_EQ(ZyrUiString(orgs.GetCaptionId()), u"Název organizace"_s);
        const long node = c.curNode > 0 ? c.curNode : kOwnNode;
        EXPECT_EQ(orgs.GetListFilter(), u"(Org.nUzlu = %1 OR Org.nUzlu IS NULL )"_s.arg(node));
        orgs.setEditText(u"Hasiči O'Brien"_s);
        EXPECT_EQ(orgs.FindKeyByText(), 3);
        orgs.setEditText(u"Úřad"_s);
        EXPECT_EQ(orgs.FindKeyByText(), kPseudoNullLong);

        // A key combo lists this installation's rows whatever node the form shows.
        CQelComboBoxWithN keyed(u"nOrg"_s, u"NazOrg"_s);
        keyed.SetListRecordset(std::make_unique<CRsOrg>(m_pDb));
        keyed.SetOwnListRecordset(std::make_unique<CRsOrg>(m_pDb));
        ASSERT_TRUE(keyed.Bind(form, kOrgCb + 10, &form->Record()->m_nOrg, form->Record()));
        QStringList own = Items(&keyed);
        own.removeAll(QString());
        EXPECT_EQ(own, QStringList({u"Hasiči O'Brien"_s, u"Krajská hygienická stanice"_s, u"Krajský úřad"_s}));
        EXPECT_EQ(keyed.GetListFilter(), u"(Org.nUzlu = 1 OR Org.nUzlu IS NULL )"_s);
        keyed.setCurrentIndex(keyed.findText(u"Krajský úřad"_s));
        EXPECT_EQ(keyed.GetQueryCondition(), u"(OrgStrukt.nUzlu = 1 OR OrgStrukt.nUzlu IS NULL ) AND nOrg = 1"_s);
    }
}

TEST_P(QelFieldControlTest, UnitCombosComposeTheirFiltersAndFindTheirKeys)
{
    CUnitForm* form = OpenForm();
    CNazOrgStruktCb* unit = form->Unit();
    EXPECT_EQ(unit->GetListFilter(),
              u"(OrgStrukt.nUzlu = 1 OR OrgStrukt.nUzlu IS NULL ) AND (OrgStrukt.nOrgStruktVys IS NOT NULL) "_s);
    // The search condition compares the whole name on the form's node.
    unit->setEditText(u"Oddělení O'Neill"_s);
    EXPECT_EQ(unit->GetQueryCondition(),
              u"(OrgStrukt.nUzlu = 1 OR OrgStrukt.nUzlu IS NULL ) AND NazOrgStrukt = 'Oddělení O''Neill'"_s);
    EXPECT_EQ(unit->FindKeyByText(), 3);
    unit->setEditText(u"Úřad"_s);
    EXPECT_EQ(unit->FindKeyByText(), kPseudoNullLong) << "a root unit is not found";

    CNazOrgStruktCb topLevel(QS::NazOrgStrukt);
    topLevel.SetTopLevelOnly(true);
    QString top;
    ASSERT_TRUE(topLevel.Bind(form, kBranchCb + 1, &top, nullptr));
    QStringList items = Items(&topLevel);
    items.removeAll(QString());
    EXPECT_EQ(items, QStringList({u"Odbor krizového řízení"_s}));
}

TEST_P(QelFieldControlTest, FindOrgByNameFindsTheExactNameOfTheFormsNode)
{
    CUnitForm* form = OpenForm();
    CZyrEdit name;
    QString value;
    ASSERT_TRUE(name.BindValue(form, 7399, &value));
    name.setText(u"Hasiči O'Brien"_s);
    EXPECT_EQ(FindOrgByName(&name), kPseudoNullLong) << "a shared organisation is no organisation of the node";
    name.setText(u"Krajský úřad"_s);
    EXPECT_EQ(FindOrgByName(&name), 1);
    form->m_nCurNode = 2;
    EXPECT_EQ(FindOrgByName(&name), kPseudoNullLong);
    name.setText(u"Krajské ředitelství policie"_s);
    EXPECT_EQ(FindOrgByName(&name), 4);
}

// The links a form sets on its field controls, with texts that carry an apostrophe.
struct SLinks
{
    SLinks()
    {
        edit.setText(u"O'Neill"_s);
        combo.setEditable(true);
        combo.setEditText(u"Hasiči O'Brien"_s);
        emptyCombo.setEditable(true);
        keyed.addItem(u"Osobní O'B"_s, 7);
        keyed.setCurrentIndex(0);
        subItem.setText(u"P_1"_s);
        unit.setText(u"Odbor O'Neill"_s);
    }
    CZyrEdit edit{u"NazOrgStrukt"_s};
    QString orgName = u"Hasiči O'Brien"_s;
    CZyrComboBox combo{u"NazOrg"_s};
    CZyrComboBox emptyCombo{u"NazOrg"_s};
    CZyrComboBoxWithN keyed{u"nTypu"_s, u"NazTypu"_s};
    CZyrEdit subItem{u"Podpol"_s};
    CZyrEdit unit{u"NazOrgStrukt"_s};
    CZyrEdit measureIdent{u"IdeAnPrj"_s};
    CZyrEdit measureName{u"NazAnPrj"_s};
};

struct MemberCase
{
    std::function<CZyrEdit*(SLinks&)> make;
    QString column;
    QString caption;
    int target;
    int lookup;
    QString sort;
    QString condition;
};

std::function<CZyrEdit*(SLinks&)> Plain(const SQelEditSpec& spec)
{
    return [&spec](SLinks&) { return QelNewMember(spec); };
}

// Every member with its constants and the exact condition it composes for the typed text "O'B":
// an edit without a recordset names the plain nUzlu with node -1, or its own lookup table.
TEST_P(QelFieldControlTest, EveryMemberComposesItsConditionWithItsLinksAndAnswersItsConstants)
{
    const auto like = [](const char* column) {
        return u" AND {fn UCASE(%1)} LIKE 'O''B%' {escape '\\'}"_s.arg(QString::fromLatin1(column));
    };
    const auto contains = [](const char* column) {
        return u" AND {fn UCASE(%1)} LIKE '%O''B%' {escape '\\'}"_s.arg(QString::fromLatin1(column));
    };
    const auto node = [](const char* table) {
        return u"(%1.nUzlu = -1 OR %1.nUzlu IS NULL )"_s.arg(QString::fromLatin1(table));
    };
    const QString plain = u"(nUzlu = -1 OR nUzlu IS NULL )"_s;
    const QString link = u" AND {fn UCASE(NazOrgStrukt)} LIKE 'O''NEILL%' {escape '\\'}"_s;
    const QString orgName = u" AND NazOrg LIKE 'Hasiči O''Brien%' {escape '\\'}"_s;
    const QString combo = orgName;
    const QString person = u"Osoba odpovědná za "_s;
    const QString unitCaption = u"Název org.jedn."_s;
    const QString means = u"Název prostředku"_s;

    const std::vector<MemberCase> cases = {
        // Persons, units, functions, solvers and plan versions.
        {[](SLinks& l) {
             auto* e = new CPrijmeniEd(QE::Prijmeni);
             e->m_pConditionEdit = &l.edit;
             e->m_pOrgNameValue = &l.orgName;
             e->m_pOrgNameCombo = &l.combo;
             return e;
         },
         u"Prijmeni"_s, u"Příjmení"_s, 7699, kTplOsobyList, u"Prijmeni"_s,
         plain + like("Prijmeni") + link + orgName + combo},
        {[](SLinks& l) {
             auto* e = new CPrijmeniEd(QE::Prijmeni);
             e->m_pConditionEdit = &l.edit;
             e->m_pOrgNameCombo = &l.emptyCombo;
             return e;
         },
         u"Prijmeni"_s, u"Příjmení"_s, 7699, kTplOsobyList, u"Prijmeni"_s, u"Osoby.nOrg < 0"_s},
        {Plain(QE::PrijmeniZdr), u"Prijmeni"_s, u"Příjmení"_s, 7699, kTplOsobyList, u"Prijmeni"_s,
         plain + like("Prijmeni")},
        {Plain(QE::OsobyPosk), u"Prijmeni"_s, person + u"poskytovatele smlouvy"_s, 7694, kTplOsobyList, u"Prijmeni"_s,
         plain + like("Prijmeni")},
        {Plain(QE::OsobyPrij), u"Prijmeni"_s, person + u"příjemce smlouvy"_s, 7695, kTplOsobyList, u"Prijmeni"_s,
         plain + like("Prijmeni")},
        {Plain(QE::OsobySluz), u"Prijmeni"_s, person + u"dodavatele služby"_s, 7696, kTplOsobyList, u"Prijmeni"_s,
         plain + like("Prijmeni")},
        {Plain(QE::OsobyZas), u"Prijmeni"_s, u"Odpovědná osoba zpracovatele"_s, 7699, kTplOsobyList, u"Prijmeni"_s,
         plain + like("Prijmeni")},
        {Plain(QE::PrijmeniFunkce), u"Prijmeni"_s, u"Příjmení"_s, 7699, kTplOsobyFunkceOrgList, u"Prijmeni"_s,
         plain + like("Prijmeni")},
        {Plain(QE::PrijmeniFunkceMob), u"Prijmeni"_s, u"Příjmení"_s, 7700, kTplOsobyFunkceOrgList, u"Prijmeni"_s,
         plain + like("Prijmeni")},
        {[](SLinks& l) {
             auto* e = new CQelLinkedEdit(QE::NazOsoby);
             e->m_pConditionEdit = &l.edit;
             return e;
         },
         u"NazOsoby"_s, QString(), 0, kTplOsobyList, u"NazOsoby"_s, plain + like("NazOsoby") + link},
        {Plain(QE::NazOsobyPov), u"NazOsoby"_s, QString(), 8878, 0, u"NazOsoby"_s, plain + like("NazOsoby")},
        {Plain(QE::NazOsoby1), u"NazOsoby1"_s, QString(), 7689, 0, u"NazOsoby1"_s, plain + like("NazOsoby1")},
        {Plain(QE::NazOsoby2), u"NazOsoby2"_s, QString(), 7690, 0, u"NazOsoby2"_s, plain + like("NazOsoby2")},
        {Plain(QE::NazOsoby3), u"NazOsoby3"_s, QString(), 7691, 0, u"NazOsoby3"_s, plain + like("NazOsoby3")},
        {Plain(QE::NazOsoby4), u"NazOsoby4"_s, QString(), 7692, 0, u"NazOsoby4"_s, plain + like("NazOsoby4")},
        {Plain(QE::NazOsoby6), u"NazOsoby6"_s, QString(), 9145, 0, u"NazOsoby6"_s, plain + like("NazOsoby6")},
        {[](SLinks& l) {
             auto* e = new CNazOsobyPlanEd(QE::NazOsoby1Plan);
             e->m_pConditionEdit = &l.edit;
             return e;
         },
         u"NazOsoby1"_s, QString(), 7689, kTplOsobyList, u"Prijmeni"_s,
         node("Osoby") + like("Prijmeni") + u" AND ({fn UCASE(NazOrgStrukt)} LIKE 'O''NEILL%' {escape '\\'})"_s},
        {Plain(QE::NazOsoby3Plan), u"NazOsoby3"_s, QString(), 7691, kTplOsobyList, u"Prijmeni"_s,
         node("Osoby") + like("Prijmeni")},
        {Plain(QE::NazOsoby4Plan), u"NazOsoby4"_s, QString(), 7692, kTplOsobyList, u"Prijmeni"_s,
         node("Osoby") + like("Prijmeni")},
        {[](SLinks& l) {
             auto* e = new CNazOrgStruktEd(QE::NazOrgStrukt);
             e->m_pConditionEdit = &l.edit;
             e->m_pOrgNameValue = &l.orgName;
             return e;
         },
         u"NazOrgStrukt"_s, unitCaption, 7688, kTplOrgStruktList, u"WbsOrgStrukt"_s,
         plain + like("NazOrgStrukt") + u" AND nOrgStruktVys IS NOT NULL"_s + link + orgName},
        {[](SLinks&) {
             auto* e = new CNazOrgStruktEd(QE::NazOrgStruktMob);
             e->m_bSuperior = false;
             return e;
         },
         u"NazOrgStrukt"_s, unitCaption, 7687, kTplOrgStruktList, u"WbsOrgStrukt"_s, plain + like("NazOrgStrukt")},
        {Plain(QE::NazOrgStruktPosk), u"NazOrgStrukt"_s, unitCaption, 9087, kTplOrgStruktList, u"WbsOrgStrukt"_s,
         plain + like("NazOrgStrukt") + u" AND nOrgStruktVys IS NOT NULL"_s},
        {Plain(QE::NazOrgStruktPrij), u"NazOrgStrukt"_s, unitCaption, 9091, kTplOrgStruktList, u"WbsOrgStrukt"_s,
         plain + like("NazOrgStrukt") + u" AND nOrgStruktVys IS NOT NULL"_s},
        {Plain(QE::NazOrgStruktZdr), u"NazOrgStrukt"_s, unitCaption, 7688, kTplOrgStruktList, u"WbsOrgStrukt"_s,
         plain + like("NazOrgStrukt") + u" AND nOrgStruktVys IS NOT NULL"_s},
        {Plain(QE::NazOrgStruktZdrPlan), u"NazOrgStruktZdr"_s, unitCaption, 9076, kTplOrgStruktList, u"NazOrgStrukt"_s,
         node("OrgStrukt") + like("NazOrgStrukt") + u" AND nOrgStruktVys IS NOT NULL"_s},
        {[](SLinks& l) {
             auto* e = new CQelLinkedEdit(QE::NazFunkce);
             e->m_pConditionEdit = &l.edit;
             return e;
         },
         u"NazFunkce"_s, u"Název funkce"_s, 7659, kTplFunkceList, u"NazFunkce"_s, plain + like("NazFunkce") + link},
        {Plain(QE::NazFunkceZdr), u"NazFunkce"_s, u"Název funkce"_s, 7659, kTplFunkceList, u"NazFunkce"_s,
         plain + like("NazFunkce")},
        {Plain(QE::NazFunkceOsoby), u"NazFunkce"_s, u"Název funkce"_s, 7659, kTplFunkceOsobyList, u"NazFunkce"_s,
         plain + like("NazFunkce")},
        {Plain(QE::NazFunkceOsobyMob), u"NazFunkce"_s, u"Název funkce"_s, 7660, kTplFunkceOsobyList, u"NazFunkce"_s,
         plain + like("NazFunkce")},
        {Plain(QE::NazRes), u"NazRes"_s, u"Název řešitele"_s, 0, 0, u"NazRes"_s, plain + like("NazRes")},
        {Plain(QE::IdeVerKp), u"IdeVerKp"_s, u"Verze KP"_s, 0, 0, u"IdeVerKp"_s, plain + like("IdeVerKp")},
        {Plain(QE::IdeVerKpIns), u"IdeVerKp"_s, u"Verze dokumentu"_s, 0, 0, u"IdeVerKp"_s, plain + like("IdeVerKp")},

        // Sites, resources, stock accounting items and means.
        {[](SLinks& l) {
             auto* e = new CQelStoreEd(QE::NazSkladu);
             e->m_pConditionEdit = &l.edit;
             e->m_pOrgNameValue = &l.orgName;
             e->m_pCombo = &l.combo;
             return e;
         },
         u"NazSkladu"_s, u"Název skladu"_s, 7711, kTplSkladyList, u"NazSkladu"_s,
         plain + like("NazSkladu") + link + orgName + combo},
        {[](SLinks& l) {
             auto* e = new CQelStoreEd(QE::NazEvidSkladu);
             e->m_pCombo = &l.emptyCombo;
             return e;
         },
         u"NazEvidSkladu"_s, u"Název evid. skladu"_s, 0, 0, u"NazEvidSkladu"_s, plain + like("NazEvidSkladu")},
        {[](SLinks& l) {
             auto* e = new CNazPracovEd(QE::NazPracov);
             e->m_pCombo = &l.combo;
             return e;
         },
         u"NazPracov"_s, u"Název pracoviště"_s, 7703, kTplPracovList, u"Pracov.NazPracov"_s,
         plain + like("Pracov.NazPracov") + combo},
        {[](SLinks& l) {
             auto* e = new CNazBudovyEd(QE::NazBudovy);
             e->m_pConditionEdit = &l.edit;
             return e;
         },
         u"NazBudovy"_s, u"Název budovy (areálu)"_s, 7643, kTplBudovyList, u"NazBudovy"_s,
         plain + contains("NazBudovy") + link},
        {Plain(QE::IdeAnZdrojeSily), u"IdeAnZdroje"_s, u"Ident.zdr."_s, 7635, kTplZdrojeSilyList, u"IdeAnZdroje"_s,
         plain + like("IdeAnZdroje") + u" AND KodTypu = 0"_s},
        {Plain(QE::NazAnZdrojeSily), u"NazAnZdroje"_s, u"Název zdroje"_s, 7640, kTplZdrojeSilyList, u"NazAnZdroje"_s,
         plain + like("NazAnZdroje") + u" AND KodTypu = 0"_s},
        {[](SLinks& l) {
             auto* e = new CQelMeansEd(QE::IdeAnZdrojeProstr);
             e->m_pConditionEdit = &l.edit;
             return e;
         },
         u"IdeAnZdroje"_s, u"Ident.zdr."_s, 7633, kTplZdrojeProstrList, u"IdeAnZdroje"_s,
         plain + like("IdeAnZdroje") +
             u" AND KodTypu = 1 AND ({fn UCASE(NazOrgStrukt)} LIKE 'O''NEILL%' {escape '\\'})"_s},
        {Plain(QE::NazAnZdrojeProstr), u"NazAnZdroje"_s, u"Název zdroje"_s, 7637, kTplZdrojeProstrList,
         u"NazAnZdroje"_s, plain + like("NazAnZdroje") + u" AND KodTypu = 1"_s},
        {Plain(QE::IdeAnZdrojeProstrPlan), u"IdeAnZdroje"_s, u"Ident.zdr."_s, 7633, kTplEvidUctList, u"IdeAnZdroje"_s,
         node("AnZdroje") + like("IdeAnZdroje") + u" AND KodTypu = 1"_s},
        {Plain(QE::NazAnZdrojeProstrPlan), u"NazAnZdroje"_s, u"Název zdroje"_s, 7637, kTplEvidUctList, u"NazAnZdroje"_s,
         node("AnZdroje") + like("NazAnZdroje") + u" AND KodTypu = 1"_s},
        {[](SLinks& l) {
             auto* e = new CIdeAnZdrojeProstrZukaEd(QE::IdeAnZdrojeProstrZuka);
             e->m_pOrgField = &l.emptyCombo;
             e->m_pOrgStruktField = &l.unit;
             e->m_bAllowEmpty = true;
             return e;
         },
         u"IdeAnZdroje"_s, u"Ident.zdr."_s, 7633, kTplZdrojeProstrListZuka, u"IdeAnZdroje"_s,
         plain + like("IdeAnZdroje") +
             u" AND KodTypu = 1 AND Org.NazOrg IS NULL AND (NazOrgStrukt = 'Odbor O''Neill' OR NazOrgStrukt IS NULL)"_s},
        {[](SLinks& l) {
             auto* e = new CIdeAnZdrojeProstrZukaEd(QE::IdeAnZdrojeProstrZuka);
             e->m_pOrgField = &l.combo;
             e->m_pOrgStruktField = &l.unit;
             return e;
         },
         u"IdeAnZdroje"_s, u"Ident.zdr."_s, 7633, kTplZdrojeProstrListZuka, u"IdeAnZdroje"_s,
         plain + like("IdeAnZdroje") +
             u" AND KodTypu = 1 AND Org.NazOrg = 'Hasiči O''Brien' AND NazOrgStrukt = 'Odbor O''Neill'"_s},
        {[](SLinks& l) {
             auto* e = new CQelAccountingEd(QE::IdeEvidUct);
             e->m_pStoreCombo = &l.combo;
             e->m_pGroupCombo = &l.emptyCombo;
             e->m_pSubItemEdit = &l.subItem;
             e->m_pBatchEdit = &l.measureIdent;
             return e;
         },
         u"IdeAnZdroje"_s, u"Ident.zdr."_s, 7633, kTplEvidUctList, u"IdeAnZdroje"_s,
         plain + like("IdeAnZdroje") +
             u" AND KodTypu = 1 AND IdeEvidSkladu = 'Hasiči O''Brien' AND Podpol LIKE 'P\\_1%' {escape '\\'}"_s},
        {[](SLinks& l) {
             auto* e = new CQelAccountingEd(QE::NazEvidUct);
             e->m_pGroupCombo = &l.combo;
             e->m_pConsignmentEdit = &l.unit;
             e->m_pLocationEdit = &l.subItem;
             e->m_pNomenEdit = &l.edit;
             return e;
         },
         u"NazAnZdroje"_s, u"Název zdroje"_s, 7637, kTplEvidUctList, u"NazAnZdroje"_s,
         plain + like("NazAnZdroje") +
             u" AND KodTypu = 1 AND NazEvidInventSkup = 'Hasiči O''Brien' AND Partie LIKE 'Odbor O''Neill%' "
             u"{escape '\\'} AND Umisteni LIKE 'P\\_1%' {escape '\\'} AND IdeNomen LIKE 'O''Neill%' {escape '\\'}"_s},
        {Plain(QE::NazEvidUct2), u"NazAnZdroje"_s, u"Název zdroje"_s, 7637, 0, u"NazAnZdroje"_s,
         plain + like("NazAnZdroje") + u" AND KodTypu = 1"_s},
        {Plain(QE::NazAnZdrojeMob), u"NazAnZdroje"_s, u"Název mob. zdroje"_s, 7639, kTplZdrojeMobilList,
         u"NazAnZdroje"_s, plain + like("NazAnZdroje") + u" AND KodTypu = 4"_s},
        {Plain(QE::NazAnZdrojeSkup), u"NazAnZdrojeSkup"_s, u"Název skupiny mobilních zdrojů"_s, 7642,
         kTplZdrojeSkupMobilList, u"NazAnZdrojeSkup"_s, plain + like("NazAnZdrojeSkup") + u" AND KodTypuSkup = 4"_s},
        {[](SLinks& l) {
             auto* e = new CNazProstrEd(QE::NazProstr);
             e->m_pTypeCombo = &l.keyed;
             return e;
         },
         u"NazProstr"_s, means, 7705, kTplProstrList, u"NazProstr"_s,
         plain + like("NazProstr") + u" AND Prostr.nTypuProstr = 7 AND Prostr.JeZruseno = 'N'"_s},
        {Plain(QE::NazProstrMob), u"NazProstr"_s, means, 7706, kTplProstrList, u"NazProstr"_s,
         plain + like("NazProstr") + u" AND Prostr.JeZruseno = 'N'"_s},
        {[](SLinks& l) {
             auto* e = new CNazProstrPlanEd(QE::NazProstrPlan);
             e->m_pTypeCombo = &l.keyed;
             return e;
         },
         u"NazProstr"_s, means, 7705, kTplProstrList, u"NazProstr"_s,
         node("Prostr") + like("NazProstr") + u" AND (Typy.NazTypu = 'Osobní O''B') AND (Prostr.JeZruseno = 'N')"_s},
        {Plain(QE::NazProstrSml), u"NazProstrSml"_s, means, 7705, kTplProstrList, u"NazProstr"_s,
         plain + like("NazProstr")},

        // Code registers, services, wagons, map objects, measures and threats.
        {Plain(QE::IdeNd), u"IdeNd"_s, u"Kód CND"_s, 7666, kTplNdList, u"IdeNd"_s,
         plain + like("IdeNd") + u" AND Nd.JeZruseno = 'N'"_s},
        {Plain(QE::IdeNdPlan), u"IdeNd"_s, u"Kód CND"_s, 7666, kTplNdList, u"IdeNd"_s,
         node("Nd") + like("IdeNd") + u" AND Nd.JeZruseno = 'N'"_s},
        {Plain(QE::IdeCzCpa), u"IdeCzCpa"_s, u"Kód CZ-CPA"_s, 8708, kTplCzCpaList, u"IdeCzCpa"_s,
         plain + like("IdeCzCpa") + u" AND CzCpa.JeZruseno = 'N'"_s},
        {Plain(QE::IdeCzCpaPlan), u"IdeCzCpa"_s, u"Kód CZ-CPA"_s, 8708, kTplCzCpaList, u"IdeCzCpa"_s,
         node("CzCpa") + like("IdeCzCpa") + u" AND CzCpa.JeZruseno = 'N'"_s},
        {Plain(QE::IdeNomen), u"IdeNomen"_s, u"Ident. nomen."_s, 0, 0, u"IdeNomen"_s, plain + like("IdeNomen")},
        {Plain(QE::NazNd), u"NazNd"_s, u"Název CND"_s, 7667, kTplNdList, u"NazNd"_s, plain + like("NazNd")},
        {Plain(QE::NazNomen), u"NazNomen"_s, u"Název nomenklatury"_s, 8832, kTplNomenList, u"NazNomen"_s,
         plain + like("NazNomen")},
        {Plain(QE::NazCzCpa), u"NazCzCpa"_s, u"Název CZ-CPA"_s, 8707, kTplCzCpaList, u"NazCzCpa"_s,
         plain + like("NazCzCpa")},
        {Plain(QE::IdeOrp), u"IdeOrp"_s, u"Kód obce s r.p."_s, 0, 0, u"IdeOrp"_s, plain + like("IdeOrp")},
        {Plain(QE::KodCzNuts3), u"KodCzNuts"_s, u"NUTS kraje"_s, 0, 0, u"KodCzNuts"_s, plain + like("KodCzNuts")},
        {Plain(QE::KodCzNuts4), u"KodCzNuts"_s, u"NUTS okresu"_s, 0, 0, u"KodCzNuts"_s, plain + like("KodCzNuts")},
        {Plain(QE::IdeUcelUziti), u"IdeUcelUziti"_s, u"Kód PKW"_s, 7720, kTplUcelUzitiList, u"IdeUcelUziti"_s,
         plain + like("IdeUcelUziti") + u" AND UcelUziti.JeZruseno = 'N'"_s},
        {Plain(QE::IdeUcelUzitiPlan), u"IdeUcelUziti"_s, u"Kód PKW"_s, 7720, kTplUcelUzitiList, u"IdeUcelUziti"_s,
         node("UcelUziti") + like("IdeUcelUziti") + u" AND UcelUziti.JeZruseno = 'N'"_s},
        {[](SLinks& l) {
             auto* e = new CQelKeyLinkEd(QE::NazSluzby);
             e->m_pCombo = &l.keyed;
             return e;
         },
         u"NazSluzby"_s, u"Název služby"_s, 7714, kTplSluzbyList, u"NazSluzby"_s,
         plain + like("NazSluzby") + u" AND Sluzby.nTypuSluzby = 7"_s},
        {[](SLinks& l) {
             auto* e = new CQelKeyLinkEd(QE::IdeRadyVozu);
             e->m_pCombo = &l.keyed;
             return e;
         },
         u"IdeRadyVozu"_s, u"Řada"_s, 7723, kTplVlakyVozyList, u"IdeRadyVozu"_s,
         plain + like("IdeRadyVozu") + u" AND VlakyVozy.DruhVozu = 7"_s},
    };
    for (const MemberCase& c : cases) {
        SLinks links;
        std::unique_ptr<CZyrEdit> edit(c.make(links));
        edit->setText(u"O'B"_s);
        const CZyrEdit& made = *edit;
        SCOPED_TRACE(c.column.toStdString() + " " + typeid(made).name());
        EXPECT_EQ(edit->GetColumnName(), c.column);
        EXPECT_EQ(ZyrUiString(edit->GetCaptionId()), c.caption);
        EXPECT_EQ(edit->GetLookupTargetId(), c.target);
        EXPECT_EQ(edit->GetLookupTemplateId(), c.lookup);
        EXPECT_EQ(edit->GetQueryColumn(), c.sort);
        EXPECT_EQ(edit->GetQueryCondition(), c.condition);
    }

    // The date and value members answer their column and caption; the form names the column of
    // the plain date and time fields.
    const std::vector<std::tuple<std::function<CZyrEdit*()>, QString, QString>> constants = {
        {[] { return new CQelRangeDate(QE::DatZac); }, u"DatZac"_s, u"Datum začátku"_s},
        {[] { return new CQelRangeDate(QE::DatKon); }, u"DatKon"_s, u"Datum konce"_s},
        {[] { return new CDatDt(QE::DatZacRes); }, u"DatZacRes"_s, u"Datum začátku řešení"_s},
        {[] { return new CDatDt(QE::DatGps); }, u"DatPozice"_s, u"Datum posledního přečtení GPS"_s},
        {[] { return new CQelRangeTime(QE::DatZacHod); }, u"DatZac"_s, u"Čas začátku"_s},
        {[] { return new CQelRangeTime(QE::DatKonHod); }, u"DatKon"_s, u"Čas konce"_s},
        {[] { return new CDatHodDt(QE::DatZacResHod); }, u"DatZacRes"_s, u"Čas začátku řešení"_s},
        {[] { return new CDatDt(QE::Dat, u"DatOd"_s); }, u"DatOd"_s, QString()},
        {[] { return new CDatHodDt(QE::DatHod, u"DatOd"_s); }, u"DatOd"_s, QString()},
    };
    for (const auto& [make, column, caption] : constants) {
        std::unique_ptr<CZyrEdit> edit(make());
        EXPECT_EQ(edit->GetColumnName(), column);
        EXPECT_EQ(ZyrUiString(edit->GetCaptionId()), caption) << column.toStdString();
    }
    // The parameter values, whose column the value kind chooses, name their field.
    CHodnParEd value(QE::HodnPar);
    CHodnZdrojeParEd resourceValue(QE::HodnZdrojePar);
    EXPECT_EQ(ZyrUiString(value.GetCaptionId()), u"Hodnota"_s);
    EXPECT_EQ(ZyrUiString(resourceValue.GetCaptionId()), u"Hodnota"_s);
}

// A surname field and a function field linked both ways each include the other's condition once;
// while the surname asks, the unit of the function admits top-level units too.
TEST_P(QelFieldControlTest, PersonAndFunctionFieldsLinkedBothWaysAskEachOtherOnce)
{
    CPrijmeniFunkceEd person(QE::PrijmeniFunkce);
    CNazFunkceOsobyEd function(QE::NazFunkceOsoby);
    CNazOrgStruktEd unit(QE::NazOrgStrukt);
    person.setText(u"Nov"_s);
    function.setText(u"Ved"_s);
    unit.setText(u"O'N"_s);
    person.m_pFunctionPartner = &function;
    function.m_pPersonPartner = &person;
    function.m_pConditionEdit = &unit;

    const QString node = u"(nUzlu = -1 OR nUzlu IS NULL )"_s;
    const QString personPart = node + u" AND {fn UCASE(Prijmeni)} LIKE 'NOV%' {escape '\\'}"_s;
    const QString functionPart = node + u" AND {fn UCASE(NazFunkce)} LIKE 'VED%' {escape '\\'}"_s;
    const QString unitPart = node + u" AND {fn UCASE(NazOrgStrukt)} LIKE 'O''N%' {escape '\\'}"_s;
    EXPECT_EQ(person.GetQueryCondition(), personPart + u" AND "_s + functionPart + u" AND "_s + unitPart);
    EXPECT_EQ(function.GetQueryCondition(),
              functionPart + u" AND "_s + unitPart + u" AND nOrgStruktVys IS NOT NULL AND "_s + personPart);
    EXPECT_EQ(function.m_pPersonPartner, &person);
    EXPECT_EQ(person.m_pFunctionPartner, &function);
    EXPECT_TRUE(unit.m_bSuperior);
}

// Rewriting table and column names leaves every string literal as it was typed.
TEST_P(QelFieldControlTest, RenamesTouchNamesOutsideLiteralsOnly)
{
    const std::vector<std::tuple<QString, QString, QString, QString>> cases = {
        {u"(SmlouvyProstr.nUzlu = 1 OR SmlouvyProstr.nUzlu IS NULL )"_s, u"SmlouvyProstr"_s, u"Prostr"_s,
         u"(Prostr.nUzlu = 1 OR Prostr.nUzlu IS NULL )"_s},
        {u"KpObj.Char001 = 'KpObj''s Char001' AND KpObj.nUzlu = 2"_s, u"KpObj"_s, u"AnPrj"_s,
         u"AnPrj.Char001 = 'KpObj''s Char001' AND AnPrj.nUzlu = 2"_s},
        {u"IdeAnPrj LIKE 'IdeAnPrj%' {escape '\\'} AND IdeAnPrj <> ''"_s, u"IdeAnPrj"_s, u"AnPrjHlv.IdeAnPrj"_s,
         u"AnPrjHlv.IdeAnPrj LIKE 'IdeAnPrj%' {escape '\\'} AND AnPrjHlv.IdeAnPrj <> ''"_s},
    };
    for (const auto& [condition, name, replacement, renamed] : cases)
        EXPECT_EQ(QelRenameOutsideLiterals(condition, name, replacement), renamed);
}

inline constexpr char kNdTable[] = "Nd";
inline constexpr char kNdColumn[] = "IdeNd";
inline constexpr char kProstrTable[] = "Prostr";
inline constexpr char kProstrColumn[] = "NazProstr";

// A code list that marks its cancelled codes, as the classification registers and the means
// catalogue keep them.
template <const char* Table, const char* Column>
class CRsCancelled : public CZyrDynCreate<CRsCancelled<Table, Column>, CRsBase>
{
public:
    explicit CRsCancelled(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate<CRsCancelled, CRsBase>(pDatabase)
    {
        this->SetDefaultSQL(QString::fromLatin1(Table));
        this->AddKeyColumn(u"nKey"_s, &m_nKey);
        this->AddColumn(QString::fromLatin1(Column), &m_strCode, 50);
        this->AddColumn(u"JeZruseno"_s, &m_strJeZruseno, 2);
    }
    long m_nKey = 0;
    QString m_strCode;
    QString m_strJeZruseno;
};
using CRsNdCodes = CRsCancelled<kNdTable, kNdColumn>;
using CRsProstrCodes = CRsCancelled<kProstrTable, kProstrColumn>;

// A cancelled code is refused with its message where the check is on, and the rows of another
// node take no part; the means catalogue refuses only exactly "A".
TEST_P(QelFieldControlTest, CodeFieldsRefuseACancelledCodeOfTheirNode)
{
    const EZyrSqlDialect dialect = IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql;
    CRsNdCodes codes(m_pDb);
    CRsProstrCodes means(m_pDb);
    m_pDb->ExecuteSQL(CreateTableStatement(codes, dialect));
    m_pDb->ExecuteSQL(CreateTableStatement(means, dialect));
    m_pDb->ExecuteSQL(u"INSERT INTO Nd (nKey, IdeNd, JeZruseno, nUzlu) VALUES "
                      "(1, '01''A', 'A', NULL), (2, '02', 'N', 1), (3, '03', 'A', 2), (4, '04', 'A', 1)"_s);
    m_pDb->ExecuteSQL(u"INSERT INTO Prostr (nKey, NazProstr, JeZruseno, nUzlu) VALUES "
                      "(1, 'Čerpadlo', 'A', 1), (2, 'Cisterna', 'AN', 1), (3, 'Lopata', 'a', NULL)"_s);
    QWidget form;
    QString value;
    struct Case
    {
        CZyrEdit* edit;
        QString text;
        bool accepted;
    };
    CQelValidCodeEd nd(QE::IdeNd);
    CQelValidCodeEd unchecked(QE::IdeNd);
    unchecked.m_bCheckCancelled = false;
    CNazProstrEd prostr(QE::NazProstr);
    ASSERT_TRUE(nd.Bind(&form, 7401, &value, &codes));
    ASSERT_TRUE(unchecked.Bind(&form, 7402, &value, &codes));
    ASSERT_TRUE(prostr.Bind(&form, 7403, &value, &means));
    const std::vector<Case> cases = {
        {&nd, u"01'A"_s, false},        {&nd, u"02"_s, true},
        {&nd, u"03"_s, true},           {&nd, u"04"_s, false},
        {&nd, u"05"_s, true},           {&nd, QString(), true},
        {&unchecked, u"04"_s, true},    {&prostr, u"Čerpadlo"_s, false},
        {&prostr, u"Cisterna"_s, true}, {&prostr, u"Lopata"_s, true},
    };
    for (const Case& c : cases) {
        m_pApp->m_boxes.clear();
        c.edit->setText(c.text);
        EXPECT_EQ(c.edit->CommitValue(), c.accepted) << c.text.toStdString();
        const QStringList expected = c.accepted ? QStringList() : QStringList({u"'%1' je zrušeno !"_s.arg(c.text)});
        EXPECT_EQ(m_pApp->m_boxes, expected);
    }
}

// The dates of tasks and stock documents, as the fixture holds them: a measure that starts on
// 10.5.2010 8:00, its task from 11.5.2010 9:00 to 12.5.2010 17:00 and a task with no dates; a
// stock document that ends on 10.5.2010 14:00 with no start.
TEST_P(QelFieldControlTest, DateFieldsRefuseValuesOutsideTheRangeTheRecordHolds)
{
    const EZyrSqlDialect dialect = IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql;
    {
        CRsAnHrany tasks(m_pDb);
        CRsEvidDokl documents(m_pDb);
        // A measure names its solver (the fixture has the solver's organisations); its function
        // is no part of the fixture.
        CRsAnPrj measures(m_pDb);
        measures.Initialize();
        measures.m_pRes->SetUsed();
        measures.RemoveUnusedLookups();
        m_pDb->ExecuteSQL(CreateTableStatement(*measures.m_pRes, dialect));
        m_pDb->ExecuteSQL(CreateTableStatement(measures, dialect));
        // The tasks' network nodes are no part of the fixture.
        tasks.Initialize();
        tasks.m_pAnPrj->SetUsed();
        tasks.RemoveUnusedLookups();
        m_pDb->ExecuteSQL(CreateTableStatement(tasks, dialect));
        m_pDb->ExecuteSQL(CreateTableStatement(documents, dialect));
    }
    m_pDb->ExecuteSQL(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, DatZac) VALUES (1, 'P1', {ts '2010-05-10 08:00:00'})"_s);
    m_pDb->ExecuteSQL(
        u"INSERT INTO AnHrany (nAnHrany, gAnHrany, nAnPrj, DatZac, DatKon) VALUES "
        "(1, 'H1', 1, {ts '2010-05-11 09:00:00'}, {ts '2010-05-12 17:00:00'}), (2, 'H2', 1, NULL, NULL)"_s);
    m_pDb->ExecuteSQL(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, DatZac, DatKon) VALUES "
                      "(1, 'D1', NULL, {ts '2010-05-10 14:00:00'})"_s);
    const auto openTask = [this](long key) {
        auto task = std::make_unique<CRsAnHrany>(m_pDb);
        task->Initialize();
        task->m_pAnPrj->SetUsed();
        task->SetFilter(u"AnHrany.nAnHrany = %1"_s.arg(key));
        EXPECT_TRUE(task->Open());
        return task;
    };
    std::unique_ptr<CRsAnHrany> task = openTask(1);
    std::unique_ptr<CRsAnHrany> undated = openTask(2);
    CRsEvidDokl document(m_pDb);
    document.SetFilter(u"nEvidDokl = 1"_s);
    ASSERT_TRUE(document.Open());
    CRsOrg other(m_pDb);
    ASSERT_FALSE(task->IsEOF());
    ASSERT_FALSE(document.IsEOF());

    const QString measureStart = u"'%1'"_s.arg(CZyrDateTime(2010, 5, 10, 8, 0, 0).Format());
    const QString beforeMeasure = u"Datum nesmí být menší než začátek opatření, tedy než: "_s + measureStart;
    const QString beforeMeasureTime = u"Datum a čas nesmí být menší než začátek opatření, tedy než: "_s + measureStart;
    const QString dateFirst = u"Před zadáním času nejdříve zadejte datum !"_s;
    const QString startAfterEnd = u"Datum začátku nesmí být větší než datum konce !"_s;
    const QString endBeforeStart = u"Datum konce nesmí být menší než datum začátku !"_s;
    const QString startAfterEndTime = u"Datum a čas začátku nesmí být větší než datum a čas konce !"_s;
    const QString endBeforeStartTime = u"Datum a čas konce nesmí být menší než datum a čas začátku !"_s;

    enum EField
    {
        kStartDate,
        kStartTime,
        kEndDate,
        kEndTime,
        kPlainDate,
        kPlainTime,
    };
    struct Case
    {
        CZyrRecordset* record;
        EField field;
        QString date;
        QString time;
        QString message;
    };
    const std::vector<Case> cases = {
        {task.get(), kStartDate, u"10.5.2010"_s, QString(), QString()},
        {task.get(), kStartDate, u"9.5.2010"_s, QString(), beforeMeasure},
        {task.get(), kStartDate, u"12.5.2010"_s, QString(), QString()},
        {task.get(), kStartDate, u"13.5.2010"_s, QString(), startAfterEnd},
        {task.get(), kStartTime, QString(), u"8:00"_s, dateFirst},
        {task.get(), kStartTime, u"10.5.2010"_s, u"7:59"_s, beforeMeasureTime},
        {task.get(), kStartTime, u"10.5.2010"_s, u"8:00"_s, QString()},
        {task.get(), kStartTime, u"12.5.2010"_s, u"17:01"_s, startAfterEndTime},
        {task.get(), kEndDate, u"10.5.2010"_s, QString(), endBeforeStart},
        {task.get(), kEndTime, u"11.5.2010"_s, u"8:59"_s, endBeforeStartTime},
        {task.get(), kEndTime, u"11.5.2010"_s, u"9:00"_s, QString()},
        {task.get(), kPlainDate, u"9.5.2010"_s, QString(), beforeMeasure},
        {undated.get(), kStartDate, u"1.1.2030"_s, QString(), QString()},
        {undated.get(), kEndDate, u"10.5.2010"_s, QString(), QString()},
        {undated.get(), kEndTime, u"10.5.2010"_s, u"8:00"_s, QString()},
        {&document, kStartDate, u"10.5.2010"_s, QString(), QString()},
        {&document, kStartDate, u"10.5.2010"_s, u"15:00"_s, startAfterEndTime},
        {&document, kStartTime, u"10.5.2010"_s, u"15:00"_s, startAfterEndTime},
        {&document, kStartTime, u"10.5.2010"_s, u"14:00"_s, QString()},
        {&document, kStartDate, u"11.5.2010"_s, QString(), startAfterEnd},
        {&document, kEndDate, u"1.1.2000"_s, QString(), QString()},
        {&document, kPlainTime, QString(), u"8:00"_s, dateFirst},
        {&other, kStartDate, u"1.1.2030"_s, QString(), QString()},
        {&other, kPlainTime, QString(), u"8:00"_s, QString()},
    };
    QWidget form;
    CZyrDateTime value;
    for (const Case& c : cases) {
        const bool dateField = c.field == kStartDate || c.field == kEndDate || c.field == kPlainDate;
        std::unique_ptr<CDatDt> date;
        std::unique_ptr<CDatHodDt> time;
        if (c.field == kStartDate || c.field == kStartTime) {
            date = std::make_unique<CQelRangeDate>(QE::DatZac);
            time = std::make_unique<CQelRangeTime>(QE::DatZacHod);
        } else if (c.field == kEndDate || c.field == kEndTime) {
            date = std::make_unique<CQelRangeDate>(QE::DatKon);
            time = std::make_unique<CQelRangeTime>(QE::DatKonHod);
        } else {
            date = std::make_unique<CDatDt>(QE::Dat, u"DatZac"_s);
            time = std::make_unique<CDatHodDt>(QE::DatHod, u"DatZac"_s);
        }
        ASSERT_TRUE(date->Bind(&form, 7431, &value, c.record));
        ASSERT_TRUE(time->Bind(&form, 7432, &value, c.record));
        date->m_pPartner = time.get();
        time->m_pPartner = date.get();
        date->setText(c.date);
        time->setText(c.time);
        m_pApp->m_boxes.clear();
        CZyrEdit& field = dateField ? static_cast<CZyrEdit&>(*date) : static_cast<CZyrEdit&>(*time);
        SCOPED_TRACE((c.date + u' ' + c.time + u" field "_s + QString::number(c.field)).toStdString());
        EXPECT_EQ(field.CommitValue(), c.message.isEmpty());
        EXPECT_EQ(m_pApp->m_boxes, c.message.isEmpty() ? QStringList() : QStringList({c.message}));
        if (c.message == dateFirst) {
            EXPECT_EQ(time->text(), QString()) << "the time waits for its date";
        }
    }
}

// A task form recomputes its times whenever one of its date fields has taken a value.
class CTaskTimesForm : public QWidget, public CQelTaskTimes
{
public:
    void RefreshTimes() override { ++m_nRefreshed; }
    int m_nRefreshed = 0;
};

TEST_P(QelFieldControlTest, DateFieldsOfATaskFormRefreshItsTimes)
{
    CTaskTimesForm form;
    QWidget other;
    CZyrDateTime value;
    CQelRangeDate date(QE::DatZac);
    CQelRangeTime time(QE::DatKonHod);
    CDatDt elsewhere(QE::Dat, u"DatZac"_s);
    ASSERT_TRUE(date.Bind(&form, 7441, &value, nullptr));
    ASSERT_TRUE(time.Bind(&form, 7442, &value, nullptr));
    ASSERT_TRUE(elsewhere.Bind(&other, 7443, &value, nullptr));
    EXPECT_TRUE(date.CanCommit());
    EXPECT_TRUE(time.CanCommit());
    EXPECT_TRUE(elsewhere.CanCommit());
    EXPECT_EQ(form.m_nRefreshed, 2);
}

// A person's display texts come from the person's row; a person of sex 0 has no children.
TEST_P(QelFieldControlTest, PersonFieldsShowTheNameAndTheSexClearsTheChildren)
{
    const EZyrSqlDialect dialect = IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql;
    {
        // Only the persons: the rows they refer to play no part here.
        CZyrTableSchema table = TableSchemaOf(CRsOsoby(m_pDb));
        table.foreignKeys.clear();
        m_pDb->ExecuteSQL(CreateTableStatement(table, dialect));
    }
    m_pDb->ExecuteSQL(u"INSERT INTO Osoby (nOsoby, TitulPred, Jmeno, Prijmeni, TitulZa, Pohlavi, PocetDeti) "
                      "VALUES (1, 'Ing.', 'Jan', 'O''Brien', 'Ph.D.', 1, '2')"_s);
    CRsOsoby persons(m_pDb);
    persons.SetFilter(u"nOsoby = 1"_s);
    ASSERT_TRUE(persons.Open());
    ASSERT_FALSE(persons.IsEOF());
    COsobyEd person;
    CKontaktEd contact;
    person.SetRecordset(&persons);
    contact.SetRecordset(&persons);
    EXPECT_EQ(person.GetColumnName(), u"Osoba"_s);
    EXPECT_EQ(contact.GetColumnName(), u"Kontakt"_s);
    EXPECT_EQ(person.GetFields().GetText(), u"Ing. Jan O'Brien, Ph.D."_s);
    EXPECT_EQ(contact.GetFields().GetText(), u"Ing. Jan O'Brien Ph.D."_s);
    CRsOrg orgs(m_pDb);
    person.SetRecordset(&orgs);
    EXPECT_EQ(person.GetFields().GetCount(), 0) << "only a person's row has a name";
    persons.Close();

    QWidget form;
    auto* sex = new CPohlaviBt(&form);
    auto* other = new CZyrRadio(QString(), &form);
    ZyrSetControlId(sex, 7451);
    sex->BuildGroup();
    EXPECT_EQ(ZyrUiString(sex->GetCaptionId()), u"Pohlaví"_s);
    for (const auto& [checked, children] :
         std::vector<std::pair<QAbstractButton*, QString>>{{other, u"2"_s}, {sex, QString()}}) {
        persons.SetFilter(u"nOsoby = 1"_s);
        ASSERT_TRUE(persons.Open());
        checked->setChecked(true);
        CDataExchange save(&form, true);
        sex->DoRadioExchange(&save, &persons.m_nPohlavi, &persons);
        EXPECT_EQ(persons.m_strPocetDeti, children);
        persons.Close();
    }
}

// A stock plan item whose total price sets its exact unit price from its quantity.
class CRsPlanItem : public CZyrDynCreate<CRsPlanItem, CRsBase>
{
public:
    explicit CRsPlanItem(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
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

TEST_P(QelFieldControlTest, ThePlanTotalPriceSetsTheExactUnitPrice)
{
    QWidget form;
    CRsPlanItem item(m_pDb);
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

// A person typed into a form gets the organisation the form names, the combo's before the held
// name before the edit's; emptying the surname, or changing it where the form asks so, detaches
// the organisation.
TEST_P(QelFieldControlTest, ASurnameCompletesOrDetachesThePersonsOrganisation)
{
    QWidget form;
    CRsOsoby person(m_pDb);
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
        surname.m_pOrgNameEdit = c.edit ? &orgEdit : nullptr;
        surname.m_pOrgNameValue = c.value ? &held : nullptr;
        surname.m_pOrgNameCombo = c.combo ? &orgCombo : nullptr;
        person.m_nOrg = 3;
        person.m_pOrg->m_strNazOrg = c.orgBefore;
        surname.setText(c.surname);
        EXPECT_TRUE(surname.CommitValue());
        EXPECT_EQ(person.m_pOrg->m_strNazOrg, c.orgAfter) << c.surname.toStdString();
        EXPECT_EQ(person.m_nOrg, c.keyAfter);
    }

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

// A means resource of the node, as the logistics forms find it by its identifier.
class CRsTestResources : public CZyrDynCreate<CRsTestResources, CRsBase>
{
public:
    explicit CRsTestResources(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(u"AnZdroje"_s);
        AddKeyColumn(u"nAnZdroje"_s, &m_nAnZdroje);
        AddColumn(u"IdeAnZdroje"_s, &m_strIdeAnZdroje, 50);
        AddColumn(u"KodTypu"_s, &m_nKodTypu);
        AddColumn(u"nProstr"_s, &m_nProstr);
        AddColumn(u"CenIndex"_s, &m_nCenIndex);
        AddColumn(u"CenJedn"_s, &m_strCenJedn, 20);
    }
    long m_nAnZdroje = 0;
    QString m_strIdeAnZdroje;
    long m_nKodTypu = 0;
    long m_nProstr = 0;
    long m_nCenIndex = 0;
    QString m_strCenJedn;
};

// Only a means resource of this node or of none with exactly that identifier is found.
TEST_P(QelFieldControlTest, ALogisticsMeansFieldFindsTheKeyOfItsMeans)
{
    const EZyrSqlDialect dialect = IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql;
    CRsTestResources resources(m_pDb);
    m_pDb->ExecuteSQL(CreateTableStatement(resources, dialect));
    m_pDb->ExecuteSQL(u"INSERT INTO AnZdroje (nAnZdroje, IdeAnZdroje, KodTypu, nUzlu) VALUES "
                      "(1, 'M''1', 1, 1), (2, 'M2', 0, 1), (3, 'M3', 1, 2), (4, 'M4', 1, NULL), (5, 'M44', 1, 1)"_s);
    QWidget form;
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
TEST_P(QelFieldControlTest, ATransferTargetItemMatchesTheTransferredItem)
{
    const EZyrSqlDialect dialect = IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql;
    CRsTestResources items(m_pDb);
    m_pDb->ExecuteSQL(CreateTableStatement(items, dialect));
    m_pDb->ExecuteSQL(u"INSERT INTO AnZdroje (nAnZdroje, IdeAnZdroje, KodTypu, nProstr, CenIndex, CenJedn, nUzlu) "
                      "VALUES (1, 'M''1', 1, 7, 2, '12.50', 1), (2, 'M2', 1, 8, 1, '3', 2)"_s);
    QWidget form;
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
    const QString none = u"AnZdroje.nAnZdroje IS NULL"_s;
    const std::vector<std::tuple<QString, QString, QString, QString>> cases = {
        {u"M'1"_s, u"Sklad O'B"_s, u"G1"_s,
         u"(AnZdroje.nUzlu = 1 OR AnZdroje.nUzlu IS NULL ) AND AnZdroje.nProstr = 7 AND AnZdroje.CenIndex = 2 AND "
         u"AnZdroje.CenJedn = 12.50 AND IdeEvidSkladu = 'Sklad O''B' AND NazEvidInventSkup = 'G1'"_s},
        {u"M'1"_s, u"Sklad O'B"_s, QString(), none},
        {u"M'1"_s, QString(), u"G1"_s, none},
        {QString(), u"Sklad O'B"_s, u"G1"_s, none},
        {u"M2"_s, u"Sklad O'B"_s, u"G1"_s, none},
    };
    for (const auto& [item, storeText, groupText, condition] : cases) {
        ident.setText(item);
        store.setEditText(storeText);
        group.setEditText(groupText);
        EXPECT_EQ(target.GetQueryCondition(), condition);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(QelFieldControlTest);

} // namespace
