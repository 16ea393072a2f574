/*
 * Checks the field controls of the entity forms by comparing the columns, captions, SQL conditions
 * and refusals they produce with literal expected values. SetUp builds an application over a
 * temporary INI file, opens the database through it and creates a few organisations and units; the
 * tests then reach rows through m_pDb and message boxes through the application's m_boxes. The
 * date test adds tables of its own and binds pairs of date and time fields to open records.
 * TearDown takes everything apart in the reverse order, windows first.
 */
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

// GoogleTest finds this overload by argument-dependent lookup, so it stands in the global
// namespace beside QString and not in the unnamed one below. A failed comparison then prints
// quoted text instead of a list of characters.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Has to match the key of the first Uzle row in CreateFixture: rows with nUzlu 1 belong to this
// installation, rows with 2 to another node.
constexpr long kOwnNode = 1;

// Answers the own node from the constant, so no fixture row has to configure it.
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
    // This override is the link that brings kOwnNode into the core; the caller takes ownership of
    // the object.
    std::unique_ptr<CZyrParamGlobal> CreateParamGlobal() override { return std::make_unique<CParam>(); }
};

// The application of the tests: this installation is node 1, boxes are kept.
class CApp : public CZyrDataApp, public CZyrMessageService
{
public:
    // The application is its own message service, so what is raised through that service ends in
    // m_boxes and no test waits for a click.
    explicit CApp(const QString& settings) : m_strSettings(settings) { SetMessageService(this); }
    void ShowMessage(EZyrMessage, const QString& text) override { m_boxes << text; }
    // Answers Ok whatever buttons or default are offered. Questions share one list with plain
    // messages, so a test sees both in the order they came.
    EZyrAnswer Ask(EZyrMessage, const QString& text, EZyrButtons, std::optional<EZyrAnswer>) override
    {
        m_boxes << text;
        return EZyrAnswer::Ok;
    }
    // Grows for the life of the application. A test that compares the whole list has to clear it
    // first, as the date test does before each case.
    QStringList m_boxes;

protected:
    // The core gets the path of the INI file, which SetUp has written and closed before it makes
    // the application.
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
        // Org() finds the control by its id, so this has to follow SetLayout, which names kOrgEd.
        Org()->SetCodeListOnly(true);
    }
    // The cast holds only for a CRsOrgStrukt, which is what OpenForm passes to the view. The
    // organisation lookup is marked as used because the layout shows Org.NazOrg, a column of that
    // table and not of the unit's own.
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

// m_pDb is obtained from m_pApp, so it must not be used before SetUp has made the application or
// after TearDown has reset it.
class QelFieldControlTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, not this one.
        // Without this check the code below would go on without a usable database.
        if (IsSkipped() || HasFatalFailure())
            return;
        QelRegisterEntityCaptions();
        // Sends user-scope INI settings into the temporary folder, so a test neither reads nor
        // changes the settings of whoever runs it. QSettings applies the path only to objects
        // created afterwards, hence the place before the application is made.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_folder.filePath(u"config"_s));
        QStringList attributes;
        QString user;
        QString password;
        // Splits the connect string in two: the user and password go to the core, the rest into
        // the INI file. For example "Driver=X;UID=tester;Pwd=abc" gives user "tester", password
        // "abc" and the single attribute "Driver=X"; mid(4) drops the four characters of "Uid=" or
        // "Pwd=", in whatever case they are written.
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
        // Closing writes the buffered text out before the application, which knows only the path,
        // can read it.
        file.close();
        m_pApp = std::make_unique<CApp>(settings);
        m_pApp->GetCore()->SetUser(user);
        m_pApp->GetCore()->SetPassword(password);
        m_pDb = m_pApp->GetDatabase();
        // Opens with the full connect string, credentials included, rather than with the reduced
        // attributes of the INI file.
        m_pDb->OpenEx(ConnectString());
        // Stands from before the fixture's statements until the frames are gone; see the order in
        // TearDown.
        m_recorder.emplace();
        CreateFixture();
    }
    // GoogleTest calls this even when SetUp skipped or failed, so the members may still be empty;
    // resetting an empty optional or unique_ptr does nothing. Frames go first, since their views
    // may hold recordsets on the database, then the recorder, then the application that supplied
    // the database, and the base class last.
    void TearDown() override
    {
        // The frames are collected before any is deleted. Deleting one may take another with it;
        // its QPointer then turns null and the delete below does nothing, where a plain pointer
        // would be deleted twice.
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
        // Not opened: the recordset serves only to describe its own table and, through m_pOrg,
        // that of the organisations.
        CRsOrgStrukt units(m_pDb);
        // Only organisations and units: their kinds, addresses, documents and workplaces play no
        // part here.
        for (const CZyrRecordset* rows :
             {static_cast<const CZyrRecordset*>(units.m_pOrg), static_cast<const CZyrRecordset*>(&units)}) {
            CZyrTableSchema table = TableSchemaOf(*rows);
            // A foreign key would name a table this fixture does not create. With the keys gone
            // the database does not check nOrg, nOrgStruktVys or nUzlu in the rows below, so a
            // mistyped key shows only as a missing join partner.
            table.foreignKeys.clear();
            m_pDb->ExecuteSQL(CreateTableStatement(table, dialect));
        }
        m_pDb->ExecuteSQL(CreateTableStatement(CRsUzle(m_pDb), dialect));
        m_pDb->ExecuteSQL(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (1, 'G1', 'Praha'), (2, 'G2', 'Brno')"_s);
        // With a condition such as (nUzlu = 1 OR nUzlu IS NULL) organisations 1, 2 and 3 remain;
        // for node 2 it is 3, 4 and 5. The doubled apostrophe stores O'Brien, a name that breaks
        // any condition that does not escape it.
        m_pDb->ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, NazOrg, nUzlu) VALUES "
                          "(1, 'O1', 'Krajský úřad', 1), (2, 'O2', 'Krajská hygienická stanice', 1), "
                          "(3, 'O3', 'Hasiči O''Brien', NULL), (4, 'O4', 'Krajské ředitelství policie', 2), "
                          "(5, 'O5', 'Hasičský sbor Brno', 2)"_s);
        // Node 1 sees units 1, 2, 3 and 5, node 2 sees 3, 4, 5 and 6. Unit 3 is shared although
        // its organisation 1 belongs to node 1, so the scope of a unit can be told from that of
        // its organisation. The parents form the chains 3 to 2 to 1 and 4 to 6.
        m_pDb->ExecuteSQL(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nOrg, nOrgStruktVys, NazOrgStrukt, "
                          "JePobocka, nUzlu) VALUES "
                          "(1, 'S1', 1, NULL, 'Úřad', 'N', 1), (2, 'S2', 1, 1, 'Odbor krizového řízení', 'N', 1), "
                          "(3, 'S3', 1, 2, 'Oddělení O''Neill', 'A', NULL), (4, 'S4', 4, 6, 'Odbor Brno', 'A', 2), "
                          "(5, 'S5', 3, NULL, 'Sbor', 'N', NULL), (6, 'S6', 4, NULL, 'Ředitelství', 'N', 2)"_s);
    }

    // The node is set before the view opens, so that anything asking GetCurNode during the opening
    // gets it. The frame stays a top-level window that TearDown finds and deletes. A failed
    // opening is reported but the form is still returned.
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

    // The selection makes the first typed character replace the old text. An empty text sends no
    // key and so leaves the old content standing, selected.
    static void Retype(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
        }
    }

    // Reads only the first column of each row. A database NULL becomes "<NULL>", which keeps it
    // apart from an empty string.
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
        // QString compares by character code and not by Czech rules, so "Úřad" sorts after "Sbor".
        // Expected lists have to be written in that order.
        std::sort(items.begin(), items.end());
        return items;
    }

    // Declared first and therefore destroyed last, so the folder with the INI file outlives the
    // application and the recorder.
    QTemporaryDir m_folder;
    std::unique_ptr<CApp> m_pApp;
    CZyrDatabase* m_pDb = nullptr;
    // Optional because it may only come into being once SetUp has opened the database, and has to
    // go before the application does.
    std::optional<COpenRecorder> m_recorder;
};

// One edit with the answers expected of it. The factory returns a raw pointer that the test takes
// over, so each widget is made only when its turn comes.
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
    // The typed O'B appears with its apostrophe doubled and a trailing %, a search for names that
    // begin with the text; %1 takes the column.
    const QString like = u" AND {fn UCASE(%1)} LIKE 'O''B%' {escape '\\'}"_s;
    const QString plain = u"(nUzlu = -1 OR nUzlu IS NULL )"_s;
    const QString org = u"(Org.nUzlu = -1 OR Org.nUzlu IS NULL )"_s;
    // The first case expects the node condition followed by the LIKE part on NazTypu. The second
    // has no column name and expects no node condition either, so mid(5) cuts the five characters
    // of " AND " off the front and the function brackets stay empty.
    const std::vector<EditCase> cases = {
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
    // GetMaxLength answers at once, but the limit of the line edit itself is checked only after
    // attaching.
    text.OnAttached();
    EXPECT_EQ(text.maxLength(), 1350);
    // A fixed format without a length limits nothing: the description of a typical measure takes
    // what is typed.
    CQelEditMember described(QE::NazCelkTpOpa);
    described.OnAttached();
    // Were the missing length passed on to the widget as a limit of 0, these eight letters would
    // be cut to nothing.
    described.insert(u"Evakuace"_s);
    EXPECT_EQ(described.text(), u"Evakuace"_s);
    CQelEditMember quantity(QE::MnoStav);
    EXPECT_EQ(quantity.GetDecimals(), 5);
    // A number of decimals set explicitly replaces the 5 that the field brings along.
    quantity.SetDecimals(2);
    EXPECT_EQ(quantity.GetDecimals(), 2);
    EXPECT_TRUE(quantity.IsFree());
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

// Every member with its constants and the exact condition it composes for the typed text "O'B":
// an edit without a recordset names the plain nUzlu with node -1, or its own lookup table.
TEST_P(QelFieldControlTest, EveryMemberComposesItsConditionWithItsLinksAndAnswersItsConstants)
{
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
    // A date and its time share one column and differ in the caption: DatZac and DatZacHod both
    // answer DatZac, with "Datum začátku" and "Čas začátku". Field and column may also differ, as
    // DatGps answers DatPozice. The fields given DatOd as an argument have an empty caption.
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

// Rewriting table and column names leaves every string literal as it was typed.
TEST_P(QelFieldControlTest, RenamesTouchNamesOutsideLiteralsOnly)
{
    // In the second row the doubled quote in 'KpObj''s Char001' must not end the literal, or the
    // text after it would count as a name. In the third the replacement AnPrjHlv.IdeAnPrj contains
    // the name searched for, so inserted text must not be searched again; that would put the
    // prefix in twice.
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
        // The order matters: the solver lookup is marked as used before the unused ones are
        // removed, because the next statement still needs m_pRes to create its table.
        measures.Initialize();
        measures.m_pRes->SetUsed();
        measures.RemoveUnusedLookups();
        // Foreign keys stay in these schemas, so a table has to exist before another names it:
        // solvers, then measures, then tasks.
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
    // Opens one task joined with its measure, whose DatZac sets the lower limit for the task's
    // dates. The lambda uses EXPECT_TRUE because ASSERT_TRUE returns without a value and cannot
    // stand in a function that returns one.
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
    // Neither a task nor a stock document. The last two cases expect it to accept what the others
    // limit, even a time without a date.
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
    // Both texts are put into the pair of fields, and field tells which of the two is committed.
    // An empty message means the value is accepted without a box.
    struct Case
    {
        CZyrRecordset* record;
        EField field;
        QString date;
        QString time;
        QString message;
    };
    // A date alone is compared by day: 10.5.2010 passes although the measure starts at 8:00 that
    // day, while 7:59 entered as the time is refused. The limits themselves are allowed, so 8:00
    // passes and 17:01 on the last day, one minute past the end, does not. A limit the record
    // lacks does not apply: the document without a start accepts an end in 2000. A date committed
    // beside a filled time is judged with it, as 10.5.2010 with 15:00 shows for the document
    // ending at 14:00.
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
            // The plain fields take their column as an argument. On DatZac of task 1 the measure's
            // start still binds them, so 9.5.2010 is refused.
            date = std::make_unique<CDatDt>(QE::Dat, u"DatZac"_s);
            time = std::make_unique<CDatHodDt>(QE::DatHod, u"DatZac"_s);
        }
        ASSERT_TRUE(date->Bind(&form, 7431, &value, c.record));
        ASSERT_TRUE(time->Bind(&form, 7432, &value, c.record));
        // Date and time know each other through these pointers; a time can only be refused for a
        // missing date when it reaches its partner. They are linked before the texts are set and
        // the value is committed.
        date->m_pPartner = time.get();
        time->m_pPartner = date.get();
        date->setText(c.date);
        time->setText(c.time);
        m_pApp->m_boxes.clear();
        // Both branches of the conditional need one type, and the two field classes meet in
        // CZyrEdit.
        CZyrEdit& field = dateField ? static_cast<CZyrEdit&>(*date) : static_cast<CZyrEdit&>(*time);
        SCOPED_TRACE((c.date + u' ' + c.time + u" field "_s + QString::number(c.field)).toStdString());
        EXPECT_EQ(field.CommitValue(), c.message.isEmpty());
        // Comparing the whole list also catches a second box for the same refusal, or a box shown
        // for an accepted value.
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
    // Only counts the calls, so the test sees how often the fields asked for new times.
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
    // No recordset is bound, so no stored dates come into play and the empty fields are free to
    // commit.
    ASSERT_TRUE(date.Bind(&form, 7441, &value, nullptr));
    ASSERT_TRUE(time.Bind(&form, 7442, &value, nullptr));
    ASSERT_TRUE(elsewhere.Bind(&other, 7443, &value, nullptr));
    EXPECT_TRUE(date.CanCommit());
    EXPECT_TRUE(time.CanCommit());
    EXPECT_TRUE(elsewhere.CanCommit());
    // The date and the time bound to the task form add one refresh each; the field on the plain
    // QWidget adds none, as that parent has no CQelTaskTimes part: 1 + 1 + 0 = 2.
    EXPECT_EQ(form.m_nRefreshed, 2);
}

// TEST_P only defines the tests; they run for the databases this instantiation supplies. The
// fixture therefore has to suit each dialect, which is why the CREATE TABLE statements are
// generated and only the inserts are written out.
ZYR_INSTANTIATE_DATABASE_TESTS(QelFieldControlTest);

} // namespace
