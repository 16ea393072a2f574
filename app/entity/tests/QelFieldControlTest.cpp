/*
 * Exercises the edit and combo members of the field controls, first standing alone and then bound
 * to a real form over a small database. Each test gets its own application object, whose hooks fix
 * the installation as node 1 and keep boxes and database errors in one list, and a document
 * manager that records template numbers. OpenForm shows unit 2 in a frame; the tests type into its
 * controls, send commands and compare the SQL conditions, list contents, found keys and saved
 * rows. Most expected values follow from the rows CreateFixture inserts, so the two must be
 * changed together.
 */
#include "app/entity/QelComboBoxMember.h"
#include "app/entity/QelEditMember.h"
#include "app/entity/QelNodeScope.h"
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
#include "framework/ui/ZyrDocument.h"
#include "framework/ui/ZyrFormBuilder.h"
#include "framework/ui/ZyrFrameWnd.h"
#include "framework/ui/ZyrMessageBox.h"
#include "framework/ui/ZyrParamCreate.h"
#include "framework/ui/ZyrRecordView.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/TextHelpers.h"
#include "framework/util/ZyrNumber.h"
#include "registers/RsOrg.h"
#include "registers/RsOrgStrukt.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

// GoogleTest finds this by argument-dependent lookup, so it has to stand in QString's own
// namespace, the global one, and not in the anonymous namespace below. Failed comparisons then
// show the quoted text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Must agree with the fixture's node 1 and with the conditions written out below as "nUzlu = 1".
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
    // This hook is how the fixed node number reaches the controls: the core asks for its
    // parameters here and gets a CParam.
    std::unique_ptr<CZyrParamGlobal> CreateParamGlobal() override { return std::make_unique<CParam>(); }
};

// The application of the tests: this installation is node 1, boxes are kept.
class CApp : public CZyrDataApp, public CZyrMessageBoxService
{
    // Database errors are kept with the boxes.
    class CErrors : public CZyrMessageService
    {
    public:
        // Keeps a reference to the application's list, not a copy, so the list must outlive this
        // object.
        explicit CErrors(QStringList& texts) : m_texts(texts) {}
        void ShowMessage(EZyrMessage, const QString& text) override { m_texts << text; }
        QStringList& m_texts;
    };

public:
    // The application registers itself for boxes and its member for errors, so a test that expects
    // an empty m_boxes also proves that no database error was reported.
    explicit CApp(const QString& settings) : m_strSettings(settings)
    {
        ZyrSetMessageBoxService(this);
        SetMessageService(&m_errors);
    }
    // The service is a program-wide pointer, which must not go on pointing at a destroyed
    // application.
    ~CApp() override { ZyrSetMessageBoxService(nullptr); }
    int MessageBox(const QString& text, unsigned) override
    {
        m_boxes << text;
        return IDOK;
    }
    QStringList m_boxes;
    // Declared after m_boxes because it is bound to that list: members are built in this order and
    // destroyed in reverse.
    CErrors m_errors{m_boxes};

protected:
    std::unique_ptr<CZyrCore> CreateCore() override { return std::make_unique<CCore>(m_strSettings); }

private:
    QString m_strSettings;
};

class CManager : public CZyrDocManager
{
public:
    // Records the number and reports success, so a control that asks for its lookup list goes on
    // as if the list had opened.
    bool OpenTemplate(int nTemplateId, CZyrParamCreate*) override
    {
        m_opened.push_back(nTemplateId);
        return true;
    }
    int CountOpenDocuments(int) const override { return 0; }
    std::vector<int> m_opened;
};

// Control numbers of these tests alone. Some tests bind further controls at offsets, kBranchCb + 1
// = 7305 and kOrgCb + 10 = 7313, so a new number has to avoid those too.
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
        // The first field reaches through the unit's joined organisation to its name, the second
        // is a column of the unit itself.
        SetLayout({
            {kOrgEd, ZyrFieldOf<CNazOrgEd>, "Org.NazOrg", "Organizace:"},
            {kUnitCb, ZyrFieldOf<CNazOrgStruktCb>, "NazOrgStrukt", "Jednotka:"},
        });
        // Org() is used without a null check, so this has to follow SetLayout, which puts the
        // control on the form.
        Org()->SetCodeListOnly(true);
    }
    bool PrepareRecordset(CZyrRecordset* pSet) override
    {
        // The cast is unchecked: the form may be opened only on a CRsOrgStrukt, as OpenForm does.
        auto* units = static_cast<CRsOrgStrukt*>(pSet);
        units->Initialize();
        // Marks the joined organisation as used, since the field "Org.NazOrg" takes its text from
        // there.
        units->m_pOrg->SetUsed();
        return true;
    }
    // Zero or a negative number means that the form names no node; the controls then take the
    // installation's own.
    long GetCurNode() const override { return m_nCurNode; }
    // Null when the form has no such control or one of another class.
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
        // Sends the user's INI settings into the temporary folder, so a test neither reads nor
        // changes those of the person running it.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_folder.filePath(u"config"_s));
        QStringList attributes;
        QString user;
        QString password;
        // Separates the credentials from the rest: "Driver=X;Uid=me;Pwd=pw" gives the user "me",
        // the password "pw" and the attribute "Driver=X". Both prefixes are four characters long,
        // hence mid(4).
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
        // Only the attributes without credentials go into the settings file; user and password are
        // handed to the core directly below.
        file.write("[Database]\r\nSql=" + attributes.join(u';').toUtf8() + "\r\n");
        file.close();
        m_pApp = std::make_unique<CApp>(settings);
        m_pApp->GetCore()->SetUser(user);
        m_pApp->GetCore()->SetPassword(password);
        m_pDb = m_pApp->GetDatabase();
        // Opened explicitly with the complete connection string, before CreateFixture sends its
        // first statement.
        m_pDb->OpenEx(ConnectString());
        ZyrSetDocManager(&m_manager);
        CreateFixture();
    }
    void TearDown() override
    {
        // The frames are gathered first and held by QPointer: if deleting one frame destroys
        // another, its pointer turns null and the delete below does nothing.
        std::vector<QPointer<CZyrFrameWnd>> frames;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* frame = dynamic_cast<CZyrFrameWnd*>(window))
                frames.emplace_back(frame);
        }
        for (const QPointer<CZyrFrameWnd>& frame : frames)
            delete frame.data();
        // The frames are gone by now. Their recordsets were opened on the application's database,
        // so the application may be destroyed only after them.
        ZyrSetDocManager(nullptr);
        m_pApp.reset();
        DatabaseTest::TearDown();
    }

    // Nodes 1 (this one) and 2; organisations and units of both, and shared ones without a node.
    void CreateFixture()
    {
        const EZyrSqlDialect dialect = IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql;
        CRsOrgStrukt units(m_pDb);
        // Both tables are created from the recordset definitions, so their columns match what the
        // forms read. Uzle is written out by hand with a few columns, and Type() supplies the text
        // type for the database in use.
        m_pDb->ExecuteSQL(CreateTableStatement(*units.m_pOrg, dialect));
        m_pDb->ExecuteSQL(CreateTableStatement(units, dialect));
        m_pDb->ExecuteSQL(
            u"CREATE TABLE Uzle (nUzlu int, gUzlu %1, NazUzlu %1, PorUzlu int, JeSkryt %1, KodUrceniTpkv int)"_s.arg(
                Type("text")));
        m_pDb->ExecuteSQL(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (1, 'G1', 'Praha'), (2, 'G2', 'Brno')"_s);
        // The names are chosen for their beginnings: "Hasi" starts 3 (shared) and 5 (node 2),
        // "Kraj" starts 1 and 2 (node 1) and 4 (node 2). The apostrophe in 3 tests the quoting.
        m_pDb->ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, NazOrg, nUzlu) VALUES "
                          "(1, 'O1', 'Krajský úřad', 1), (2, 'O2', 'Krajská hygienická stanice', 1), "
                          "(3, 'O3', 'Hasiči O''Brien', NULL), (4, 'O4', 'Krajské ředitelství policie', 2), "
                          "(5, 'O5', 'Hasičský sbor Brno', 2)"_s);
        // A unit without nOrgStruktVys is a root: 1, 5 and 6. Unit 2 hangs under 1, unit 3 under 2
        // and unit 4 under 6; 3 and 4 are the branches (JePobocka 'A'), and 3 and 5 are shared.
        m_pDb->ExecuteSQL(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nOrg, nOrgStruktVys, NazOrgStrukt, "
                          "JePobocka, nUzlu) VALUES "
                          "(1, 'S1', 1, NULL, 'Úřad', 'N', 1), (2, 'S2', 1, 1, 'Odbor krizového řízení', 'N', 1), "
                          "(3, 'S3', 1, 2, 'Oddělení O''Neill', 'A', NULL), (4, 'S4', 4, 6, 'Odbor Brno', 'A', 2), "
                          "(5, 'S5', 3, NULL, 'Sbor', 'N', NULL), (6, 'S6', 4, NULL, 'Ředitelství', 'N', 2)"_s);
    }

    // Opens the form on unit 2, which belongs to organisation 1. The caller does not own the
    // result: the frame stays open until TearDown finds it among the top-level windows and deletes
    // it, so a test may open several forms.
    CUnitForm* OpenForm(long curNode = 0)
    {
        CZyrParamCreate request;
        request.m_strFilter = u"OrgStrukt.nOrgStrukt=2"_s;
        auto* frame = new CZyrFrameWnd(CZyrFrameWnd::kFormFrame);
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request));
        auto* form = new CUnitForm;
        // Set before OpenFormView, because the combos choose their rows by this node when they are
        // bound.
        form->m_nCurNode = curNode;
        frame->resize(640, 400);
        frame->show();
        EXPECT_TRUE(document->OpenFormView(form, frame, std::make_unique<CRsOrgStrukt>(m_pDb)));
        return form;
    }

    // Types as a user would. QLineEdit marks its text as modified on key input, whereas setText
    // clears that mark. The first character replaces the selected old text.
    static void Retype(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        for (const QChar c : text) {
            // The key code may be 0 because the edit inserts the event's text, which also serves
            // letters such as "ř" that need no key code here.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
        }
    }

    // Returns the first column alone, one entry for each row, with "<NULL>" in place of a null so
    // that it differs from an empty text.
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
        // Sorted by character code, so the result does not depend on the database's collation.
        // Expected lists have to be written in this order: the empty text first, and "Krajská"
        // before "Krajský" because á has the lower code.
        std::sort(items.begin(), items.end());
        return items;
    }

    QTemporaryDir m_folder;
    std::unique_ptr<CApp> m_pApp;
    // Belongs to m_pApp and is not valid after the application is reset.
    CZyrDatabase* m_pDb = nullptr;
    CManager m_manager;
};

// The expected answers of one edit class; a 0 in target or lookup means that the class names none.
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
    // The pattern for the text "O'B": the apostrophe is doubled for SQL and the % makes it a
    // search by beginning. Only the column name differs from case to case.
    const QString like = u" AND {fn UCASE(%1)} LIKE 'O''B%' {escape '\\'}"_s;
    const QString plain = u"(nUzlu = -1 OR nUzlu IS NULL )"_s;
    const QString org = u"(Org.nUzlu = -1 OR Org.nUzlu IS NULL )"_s;
    const std::vector<EditCase> cases = {
        {[] { return new CNazOrgEd; }, u"NazOrg"_s, u"Název organizace"_s, 7673, 1234, plain + like.arg("NazOrg")},
        {[] { return new CNazOrg1Ed; }, u"NazOrg1"_s, u"Název organizace"_s, 7675, 0, plain + like.arg("NazOrg1")},
        {[] { return new CNazOrgDoklPlanEd; }, u"NazOrgDokl"_s, u"Název organizace"_s, 9075, 1234,
         org + like.arg("NazOrg")},
        {[] { return new CNazOrgZdrPlanEd; }, u"NazOrgZdr"_s, u"Název organizace"_s, 7685, 1234,
         org + like.arg("NazOrg")},
        {[] { return new CPrijmeniEd; }, u"Prijmeni"_s, u"Příjmení"_s, 7699, 1261, plain + like.arg("Prijmeni")},
        {[] { return new CNazOrgStruktEd; }, u"NazOrgStrukt"_s, u"Název org.jedn."_s, 7688, 1250,
         plain + like.arg("NazOrgStrukt")},
        {[] { return new CNazProstrPlanEd; }, u"NazProstr"_s, u"Název prostředku"_s, 7705, 1297,
         u"(Prostr.nUzlu = -1 OR Prostr.nUzlu IS NULL )"_s + like.arg("NazProstr")},
        {[] { return new CIdeAnPrjHlvEd; }, u"IdeAnPrj"_s, u"Ident. opatření"_s, 0, 0, plain + like.arg("IdeAnPrj")},
        {[] { return new CIdeTrateEd; }, u"IdeTrate"_s, u"Číslo tratě"_s, 0, 1092, plain + like.arg("IdeTrate")},
        {[] { return new CNazTypuEd; }, u"NazTypu"_s, QString(), 0, 0, plain + like.arg("NazTypu")},
        {[] { return new CNazCelkTpOpaEd; }, QString(), QString(), 0, 0, like.arg(QString()).mid(5)},
    };
    for (const EditCase& c : cases) {
        // The edit has no parent widget, so the case owns and deletes it.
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
    CTextMultiEd text;
    EXPECT_EQ(std::tuple(text.GetMaxLength(), text.GetDecimals(), text.GetFieldType()), std::tuple(1350, 0, 12));
    CMnoStavPomEd quantity;
    EXPECT_EQ(quantity.GetDecimals(), 5);
    // The 5 decimals are just the starting value; a later SetDecimals replaces it.
    quantity.SetDecimals(2);
    EXPECT_EQ(quantity.GetDecimals(), 2);
    EXPECT_TRUE(quantity.IsFree());

    // Members that mend the value when it is committed.
    // Numbers as the user's locale shows them, with the two decimals of the column.
    const auto shown = [](const char* plain) {
        CZyrNumber number(2);
        number.SetText(QString::fromLatin1(plain));
        return number.Format();
    };
    // With two decimals set, the committed text has the column's format. The plain CPravdPricinyEd
    // in the fourth case has none set and therefore shows a bare "1".
    const auto probability = [] {
        auto* edit = new CPravdPricinyEd;
        edit->SetDecimals(2);
        return edit;
    };
    // A probability is capped at 1 from above only: 1.5 becomes 1, while 0.3 and even -2 stay. The
    // file name case takes its expected text from TextToFileName itself, so it proves that the
    // edit applies that function, not what the function does.
    const std::vector<std::tuple<std::function<CZyrEdit*()>, QString, QString>> commits = {
        {probability, shown("1.5"), shown("1")},
        {probability, shown("0.3"), shown("0.3")},
        {probability, shown("-2"), shown("-2")},
        {[] { return new CPravdPricinyEd; }, shown("1.2"), u"1"_s},
        {[] { return new CNazZalozkyEd; }, u" Příloha č. 1 "_s, TextToFileName(u" Příloha č. 1 "_s)},
        {[] { return new CNazZalozkyEd; }, QString(), QString()},
    };
    for (const auto& [make, typed, committed] : commits) {
        std::unique_ptr<CZyrEdit> edit(make());
        edit->setText(typed);
        EXPECT_TRUE(edit->CommitValue());
        EXPECT_EQ(edit->text(), committed) << typed.toStdString();
    }
}

TEST_P(QelFieldControlTest, ABoundEditTakesOverOneMatchOfItsNodeOpensTheLookupForSeveralAndRefusesNone)
{
    CUnitForm* form = OpenForm();
    CNazOrgEd* org = form->Org();
    ASSERT_NE(org, nullptr);
    // The rest of the test starts from organisation 1, so it stops here if the form did not load
    // unit 2.
    ASSERT_EQ(org->text(), u"Krajský úřad"_s);
    org->setText(u"O'B"_s);
    // Bound to a form, the edit qualifies its columns with the joined table and uses node 1, where
    // the unbound edit above has the plain name and -1.
    EXPECT_EQ(org->GetQueryCondition(),
              u"(Org.nUzlu = 1 OR Org.nUzlu IS NULL ) AND {fn UCASE(Org.NazOrg)} LIKE 'O''B%' {escape '\\'}"_s);

    // "Hasi" begins a shared organisation and one of node 2: only the shared one is a match.
    Retype(org, u"Hasi"_s);
    ZyrSendCommand(org, kCmdCommit);
    // The single match completes the typed beginning to the full name and puts key 3 into the
    // unit's record.
    EXPECT_EQ(org->text(), u"Hasiči O'Brien"_s);
    EXPECT_EQ(form->Record()->m_nOrg, 3);
    EXPECT_TRUE(m_manager.m_opened.empty());
    EXPECT_TRUE(m_pApp->m_boxes.isEmpty());
    // Saving must change the unit's link from 1 to 3 and leave the five organisations as they are.
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_EQ(Rows(u"SELECT nOrg FROM OrgStrukt WHERE nOrgStrukt = 2"_s), QStringList({u"3"_s}));
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Org"_s), QStringList({u"5"_s})) << "the taken row is linked, not copied";
    // Puts the form back into editing after the save, for the typing that follows.
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));

    // Two organisations of node 1 begin so (a third is node 2's): the lookup list opens.
    Retype(org, u"Kraj"_s);
    ZyrSendCommand(org, kCmdCommit);
    // Organisations 1 and 2 both match, so nothing is taken over and template 1234 is asked for,
    // the lookup number of CNazOrgEd in the table above.
    EXPECT_EQ(m_manager.m_opened, std::vector<int>({1234}));
    EXPECT_TRUE(m_pApp->m_boxes.isEmpty());

    // Only node 2 has it: refused, the text stays.
    Retype(org, u"Krajské ř"_s);
    ZyrSendCommand(org, kCmdCommit);
    ASSERT_EQ(m_pApp->m_boxes.size(), 1);
    EXPECT_TRUE(m_pApp->m_boxes[0].contains(u"Název organizace"_s)) << m_pApp->m_boxes[0].toStdString();
    EXPECT_EQ(org->text(), u"Krajské ř"_s);
    // The one entry is left from the "Kraj" step, so the refusal opened no list.
    EXPECT_EQ(m_manager.m_opened.size(), 1u);
}

TEST_P(QelFieldControlTest, ANodeComboDecidesTheLookupNodeAndAnUnknownNodeRemovesTheScope)
{
    CUnitForm* form = OpenForm();
    CZyrComboBox nodes;
    nodes.setEditable(true);
    form->Org()->SetNodeCombo(&nodes);
    // The combo's text is looked up among the node names of Uzle: "Brno" is node 2, which now
    // takes the place of the form's node.
    nodes.setEditText(u"Brno"_s);
    EXPECT_EQ(form->Org()->GetLookupNode(), 2);
    EXPECT_EQ(form->Org()->GetNodeCondition(), u"(Org.nUzlu = 2 OR Org.nUzlu IS NULL )"_s);
    // No node has this name; its apostrophe also tests the quoting in the search by name. The
    // result is node 0 and an empty condition, so rows of all nodes would match.
    nodes.setEditText(u"Ost'rava"_s);
    EXPECT_EQ(form->Org()->GetLookupNode(), 0);
    EXPECT_EQ(form->Org()->GetNodeCondition(), QString());
}

// The expected lists are in the order of Items(). The units stand without the combo's empty entry,
// the organisations with it.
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
    // Curnode 0 and -1 must give the same lists, both falling back to node 1. The shared unit 3
    // and organisation 3 appear in every case.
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

        CNazOrgCb orgs;
        QString value;
        // Bound to a plain string and no recordset, so the list can depend only on the form's
        // node.
        ASSERT_TRUE(orgs.Bind(form, kOrgCb, &value, nullptr));
        EXPECT_EQ(Items(&orgs), c.orgs);
        EXPECT_EQ(ZyrUiString(orgs.GetCaptionId()), u"Název organizace"_s);
        // The same rule as the control's: 0 and -1 give 1, and 2 stays 2.
        const long node = c.curNode > 0 ? c.curNode : kOwnNode;
        EXPECT_EQ(orgs.GetListFilter(), u"(Org.nUzlu = %1 OR Org.nUzlu IS NULL )"_s.arg(node));
        orgs.setEditText(u"Hasiči O'Brien"_s);
        EXPECT_EQ(orgs.FindKeyByText(), 3);
        // This is the name of a unit, not of an organisation, so the answer is the pseudo-null
        // key.
        orgs.setEditText(u"Úřad"_s);
        EXPECT_EQ(orgs.FindKeyByText(), kPseudoNullLong);

        // A key combo lists this installation's rows whatever node the form shows.
        CQelComboBoxWithN keyed(u"nOrg"_s, u"NazOrg"_s);
        keyed.SetListRecordset(std::make_unique<CRsOrg>(m_pDb));
        keyed.SetOwnListRecordset(std::make_unique<CRsOrg>(m_pDb));
        // Bound to the record's own nOrg, so the search condition below is qualified with the
        // record's table, OrgStrukt, and compares the key instead of the name.
        ASSERT_TRUE(keyed.Bind(form, kOrgCb + 10, &form->Record()->m_nOrg, form->Record()));
        QStringList own = Items(&keyed);
        own.removeAll(QString());
        EXPECT_EQ(own, QStringList({u"Hasiči O'Brien"_s, u"Krajská hygienická stanice"_s, u"Krajský úřad"_s}));
        // Expected for curNode 2 as well, where the name combo above asks for node 2.
        EXPECT_EQ(keyed.GetListFilter(), u"(Org.nUzlu = 1 OR Org.nUzlu IS NULL )"_s);
        keyed.setCurrentIndex(keyed.findText(u"Krajský úřad"_s));
        EXPECT_EQ(keyed.GetQueryCondition(), u"(OrgStrukt.nUzlu = 1 OR OrgStrukt.nUzlu IS NULL ) AND nOrg = 1"_s);
    }
}

TEST_P(QelFieldControlTest, UnitCombosComposeTheirFiltersAndFindTheirKeys)
{
    CUnitForm* form = OpenForm();
    CNazOrgStruktCb* unit = form->Unit();
    // The second part keeps the root units out. The closing space belongs to the expected text.
    EXPECT_EQ(unit->GetListFilter(),
              u"(OrgStrukt.nUzlu = 1 OR OrgStrukt.nUzlu IS NULL ) AND (OrgStrukt.nOrgStruktVys IS NOT NULL) "_s);
    // The search condition compares the whole name on the form's node.
    unit->setEditText(u"Oddělení O'Neill"_s);
    EXPECT_EQ(unit->GetQueryCondition(),
              u"(OrgStrukt.nUzlu = 1 OR OrgStrukt.nUzlu IS NULL ) AND NazOrgStrukt = 'Oddělení O''Neill'"_s);
    EXPECT_EQ(unit->FindKeyByText(), 3);
    unit->setEditText(u"Úřad"_s);
    // Unit 1 has this name and is on node 1, but it has no parent unit, so the list's restriction
    // also holds for finding a key.
    EXPECT_EQ(unit->FindKeyByText(), kPseudoNullLong) << "a root unit is not found";

    CNazOrgStruktPobCb branches;
    QString branch;
    ASSERT_TRUE(branches.Bind(form, kBranchCb, &branch, nullptr));
    EXPECT_EQ(branches.GetColumnName(), u"NazOrgStrukt2"_s);
    EXPECT_EQ(ZyrUiString(branches.GetCaptionId()), u"Pobočka"_s);
    QStringList items = Items(&branches);
    items.removeAll(QString());
    // Units 3 and 4 are branches, but 4 belongs to node 2, which leaves the shared unit 3.
    EXPECT_EQ(items, QStringList({u"Oddělení O'Neill"_s}));

    CNazOrgStruktCb topLevel;
    // Set before Bind, which fills the list. Top level means directly under a root: unit 2
    // qualifies through its parent 1, while unit 3 hangs under 2 and drops out.
    topLevel.SetTopLevelOnly(true);
    QString top;
    ASSERT_TRUE(topLevel.Bind(form, kBranchCb + 1, &top, nullptr));
    items = Items(&topLevel);
    items.removeAll(QString());
    EXPECT_EQ(items, QStringList({u"Odbor krizového řízení"_s}));
}

TEST_P(QelFieldControlTest, FindOrgByNameFindsTheExactNameOfTheFormsNode)
{
    CUnitForm* form = OpenForm();
    CZyrEdit name;
    QString value;
    // Binding ties the edit to the form, which is where FindOrgByName gets the node from.
    ASSERT_TRUE(name.BindValue(form, 7399, &value));
    name.setText(u"Hasiči O'Brien"_s);
    // Stricter than the combos, which accept shared rows: organisation 3 has no node, so it is not
    // found.
    EXPECT_EQ(FindOrgByName(&name), kPseudoNullLong) << "a shared organisation is no organisation of the node";
    name.setText(u"Krajský úřad"_s);
    EXPECT_EQ(FindOrgByName(&name), 1);
    // The node is read at each call, so changing it on the open form is enough: organisation 1 is
    // no longer found and 4 now is.
    form->m_nCurNode = 2;
    EXPECT_EQ(FindOrgByName(&name), kPseudoNullLong);
    name.setText(u"Krajské ředitelství policie"_s);
    EXPECT_EQ(FindOrgByName(&name), 4);
}

ZYR_INSTANTIATE_DATABASE_TESTS(QelFieldControlTest);

} // namespace
