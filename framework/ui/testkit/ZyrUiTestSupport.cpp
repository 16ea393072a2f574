/*
 * Lets tests drive real frames, lists and forms against a test database. SetUp writes a settings
 * file, starts a CUiTestApp on it and registers a document manager that opens CFixtureForm;
 * message boxes are recorded and answered from a queue instead of being shown. The recordsets here
 * serve twice: CreateFixture derives the tables from them, and the list and form display them.
 * TearDown takes things down in reverse, windows before the application that owns their database.
 */
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include "framework/data/ZyrCore.h"
#include "framework/data/database/ZyrTableDdl.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionComboBox>

// The missing buttons tell a plain message from a question in the record. No queued answer is used
// up.
void CScriptedMessages::ShowMessage(EZyrMessage kind, const QString& text)
{
    m_boxes.push_back({.text = text, .kind = kind, .buttons = std::nullopt, .defaultButton = std::nullopt});
}

EZyrAnswer CScriptedMessages::Ask(EZyrMessage kind, const QString& text, EZyrButtons buttons,
                                  std::optional<EZyrAnswer> defaultButton)
{
    m_boxes.push_back({.text = text, .kind = kind, .buttons = buttons, .defaultButton = defaultButton});
    // Queued answers are used in order, one a question. With one queued and two questions asked,
    // the second gets its default button, or without one Ok for an OkCancel box and Yes for other
    // boxes.
    if (!m_answers.empty()) {
        const EZyrAnswer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    return defaultButton.value_or(buttons == EZyrButtons::OkCancel ? EZyrAnswer::Ok : EZyrAnswer::Yes);
}

CUiTestApp::CUiTestApp(const QString& settingsPath, const QString& logPath)
    : m_strSettingsPath(settingsPath), m_strLogPath(logPath)
{
    SetMessageService(&m_messages);
}

CUiTestApp::~CUiTestApp() = default;

std::unique_ptr<CZyrCore> CUiTestApp::CreateCore()
{
    return std::make_unique<CZyrCore>(m_strSettingsPath);
}

// An empty path falls back to the log file of the base class.
QString CUiTestApp::GetLogFilePath() const
{
    return m_strLogPath.isEmpty() ? CZyrDataApp::GetLogFilePath() : m_strLogPath;
}

// CreateFixture makes the table from these columns and inserts rows without naming them, so a
// column added or moved here needs the same change in its INSERT.
CRsFixOrg::CRsFixOrg(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Org"));
    AddKeyColumn(QStringLiteral("nOrg"), &m_nOrg);
    AddColumn(QStringLiteral("NazOrg"), &m_strNazOrg, 100);
}

// The eight stored columns stand in the order of the values that CreateFixture inserts.
// varCeleJmeno is a variable and not one of them; CalculateFields and OnRowChanged fill it.
CRsFixOsoby::CRsFixOsoby(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Osoby"));
    SetGenerateKey();
    AddKeyColumn(QStringLiteral("nOsoby"), &m_nOsoby);
    AddColumn(QStringLiteral("Prijmeni"), &m_strPrijmeni, 50);
    AddColumn(QStringLiteral("Jmeno"), &m_strJmeno, 50);
    AddNumericColumn(QStringLiteral("MzdaOsoby"), &m_strMzdaOsoby, 19, 4);
    AddNumericColumn(QStringLiteral("UvazOsoby"), &m_strUvazOsoby, 10, 2);
    AddColumn(QStringLiteral("DatNaroz"), &m_datNaroz);
    AddColumn(QStringLiteral("JeAktivni"), &m_strJeAktivni, 1);
    AddColumn(QStringLiteral("nOrg"), &m_nOrg);
    // The lookup joins on the same member that the nOrg column is bound to. The recordset is
    // handed over, and m_pOrg is kept to mark it as used later.
    m_pOrg = AddLookup(&m_nOrg, QStringLiteral("nOrg"), std::make_unique<CRsFixOrg>(pDatabase));
    AddVariable(QStringLiteral("varCeleJmeno"), &m_varCeleJmeno, QStringLiteral("Osoby.Prijmeni"));
}

// Both names go into a single filter, so it is the pair that identifies a person and not either
// name alone.
void CRsFixOsoby::DefineUniqueKey()
{
    CZyrUniqFilter name(this);
    name.AddText(&m_strPrijmeni, QStringLiteral("Prijmeni"));
    name.AddText(&m_strJmeno, QStringLiteral("Jmeno"));
    AddUniqueFilter(name);
}

// While many rows are fetched, the name is put together from the texts of the current row, read by
// column name, in the same form that CalculateFields gives. Otherwise nothing is done here.
void CRsFixOsoby::OnRowChanged()
{
    if (IsMultiFetch())
        m_varCeleJmeno = GetFieldTextByName(QStringLiteral("Osoby.Jmeno")) + u' ' +
                         GetFieldTextByName(QStringLiteral("Osoby.Prijmeni"));
}

void CRsFixOsoby::CalculateFields()
{
    // For the first person of CreateFixture this gives "Jana Dvořák 0001".
    m_varCeleJmeno = m_strJmeno + u' ' + m_strPrijmeni;
}

// Details and new records open the same template, one that CFixtureDocManager accepts.
CFixtureList::CFixtureList()
{
    SetDetailTemplateId(CFixtureForm::kTemplate);
    SetNewTemplateId(CFixtureForm::kTemplate);
}

void CFixtureList::DefineColumns()
{
    AddColumn("Osoby.Prijmeni", kCapPrijmeni, kColumnLeft, 150);
    AddColumn("Osoby.Jmeno", kCapJmeno, kColumnLeft, 100);
    AddColumn("Osoby.MzdaOsoby", kCapMzda, kColumnRight, 110);
    // This column comes from the lookup, which AcceptRecordset therefore marks as used.
    AddColumn("Org.NazOrg", kCapOrg, kColumnLeft, 160);
    AddComputedColumn("varCeleJmeno", kCapCeleJmeno, kColumnLeft, 180);
}

// The cast is not checked at run time, so the list must be opened on a CRsFixOsoby or a class
// derived from it. The Org lookup has to be marked before the unused ones are removed, or its
// column would lose its source.
bool CFixtureList::AcceptRecordset(CZyrRecordset* pSet)
{
    auto* osoby = static_cast<CRsFixOsoby*>(pSet);
    osoby->Initialize();
    osoby->m_pOrg->SetUsed();
    osoby->RemoveUnusedLookups();
    return true;
}

CFixtureForm::CFixtureForm() : CZyrRecordView(kTemplate, kPrijmeni)
{
    SetLayout(
        {
            {.id = kPrijmeni, .field = ZyrEditField, .column = "Prijmeni", .label = "Příjmení:", .group = kGroupOsoba},
            {.id = kJmeno, .field = ZyrEditField, .column = "Jmeno", .label = "Jméno:", .group = kGroupOsoba},
            {.id = kDatNaroz,
             .field = ZyrDateField,
             .column = "DatNaroz",
             .label = "Datum narození:",
             .group = kGroupOsoba},
            {.id = kJeAktivni,
             .field = ZyrCheckField,
             .column = "JeAktivni",
             .label = "Je aktivní?",
             .group = kGroupOsoba},
            {.id = kOrg, .field = ZyrComboField, .column = "Org.NazOrg", .label = "Organizace:", .group = kGroupPrace},
            {.id = kMzda, .field = ZyrEditField, .column = "MzdaOsoby", .label = "Mzda:", .group = kGroupPrace},
        },
        {{.id = kGroupOsoba, .caption = "Údaje o osobě"}, {.id = kGroupPrace, .caption = "Zaměstnání"}});
    // This has to follow SetLayout, because OrgCombo looks for the control that the kOrg entry
    // describes.
    OrgCombo()->SetListRecordset(std::make_unique<CRsFixOrg>());
    SetNotifyOwnerList(true);
}

// Expects a CRsFixOsoby, as the list does; the Org lookup is needed for the combo's column.
bool CFixtureForm::PrepareRecordset(CZyrRecordset* pSet)
{
    auto* osoby = static_cast<CRsFixOsoby*>(pSet);
    osoby->Initialize();
    osoby->m_pOrg->SetUsed();
    return true;
}

CZyrComboBox* CFixtureForm::OrgCombo() const
{
    return dynamic_cast<CZyrComboBox*>(GetControl(kOrg));
}

bool CFixtureDocManager::OpenTemplate(int nTemplateId, CZyrParamCreate* pRequest)
{
    // Noted before the check, so a test also sees requests for templates that are refused below.
    m_opened.push_back(nTemplateId);
    if (nTemplateId != CFixtureForm::kTemplate && nTemplateId != CFixtureForm::kAddTemplate)
        return false;
    // A null request counts as a default one.
    const CZyrParamCreate request = pRequest ? *pRequest : CZyrParamCreate();
    auto* frame = new CZyrFrameWnd(CZyrFrameWnd::kFormFrame, request.m_pCallerFrame);
    // The frame gets the caller's wishes before the view is opened in it.
    frame->m_bPick = request.m_bPick;
    frame->m_bDetail = request.m_bDetail;
    frame->m_bStartNew = request.m_bStartNew;
    frame->m_nCallerControlId = request.m_nCallerControlId;
    m_frames.push_back(frame);
    CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request, nTemplateId));
    m_pLastForm = new CFixtureForm;
    m_pLastForm->SetAddForm(nTemplateId == CFixtureForm::kAddTemplate);
    frame->resize(640, 420);
    frame->show();
    // As the program's templates do, a form that cannot open leaves no window behind.
    if (document->OpenFormView(m_pLastForm, frame, m_pFormClass->CreateObject(m_pDatabase)))
        return true;
    // Cleared so that no test reaches for a form whose frame is being closed.
    m_pLastForm = nullptr;
    frame->close();
    return false;
}

// Counts the requests that OpenTemplate noted, including those that were refused or failed to
// open.
int CFixtureDocManager::CountOpenDocuments(int nTemplateId) const
{
    return int(std::count(m_opened.begin(), m_opened.end(), nTemplateId));
}

void UiDatabaseTest::SetUp()
{
    DatabaseTest::SetUp();
    // The base class may skip the test or fail, and then no application is made. GoogleTest still
    // calls TearDown, which copes with an empty m_pApp.
    if (IsSkipped() || HasFatalFailure())
        return;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_profile.filePath(QStringLiteral("config")));
    // The static makes the captions register once in the process, however many tests run; the
    // comma expression is there to give it a value.
    [[maybe_unused]] static const bool captions = (ZyrAddStrings({{kCapPrijmeni, QStringLiteral("Příjmení")},
                                                                  {kCapJmeno, QStringLiteral("Jméno")},
                                                                  {kCapMzda, QStringLiteral("Mzda")},
                                                                  {kCapOrg, QStringLiteral("Organizace")},
                                                                  {kCapCeleJmeno, QStringLiteral("Celé jméno")},
                                                                  {kCapUvazek, QStringLiteral("Úvazek")}}),
                                                   true);
    // The connection of the settings file, its user and password given to the core.
    QStringList attributes;
    QString user;
    QString password;
    // "Database=a;Uid=b;Pwd=c" leaves "Database=a" for the file and gives "b" as the user. The
    // prefixes match in either case, and mid(4) cuts them off.
    for (const QString& attribute : ConnectString().split(u';', Qt::SkipEmptyParts)) {
        if (attribute.startsWith(QLatin1String("Uid="), Qt::CaseInsensitive))
            user = attribute.mid(4);
        else if (attribute.startsWith(QLatin1String("Pwd="), Qt::CaseInsensitive))
            password = attribute.mid(4);
        else
            attributes << attribute;
    }
    const QString settings = m_settings.filePath(QStringLiteral("QelZyr.INI"));
    QFile file(settings);
    file.open(QIODevice::WriteOnly);
    file.write("[Database]\r\nSql=" + attributes.join(u';').toUtf8() + "\r\n");
    // The file must be closed, and so fully written, before the application is made with its path.
    file.close();
    m_pApp = std::make_unique<CUiTestApp>(settings, m_settings.filePath(QStringLiteral("QelZyr.log")));
    m_pApp->GetCore()->SetUser(user);
    m_pApp->GetCore()->SetPassword(password);
    m_pDatabase = m_pApp->GetDatabase();
    m_pDatabase->OpenEx(ConnectString());
    m_manager.m_pDatabase = m_pDatabase;
    ZyrSetDocManager(&m_manager);
}

void UiDatabaseTest::DeleteFrames()
{
    // A frame takes its menus with it: collect the frames first.
    std::vector<QPointer<CZyrFrameWnd>> frames;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* frame = dynamic_cast<CZyrFrameWnd*>(window))
            frames.emplace_back(frame);
    }
    // Deleting one frame can take another with it. Its QPointer is then null, and deleting null
    // does nothing.
    for (const QPointer<CZyrFrameWnd>& frame : frames)
        delete frame.data();
}

// The frames go first, as their views still use the database that m_pApp provides. The manager is
// unregistered before the application ends, and the base class comes last.
void UiDatabaseTest::TearDown()
{
    DeleteFrames();
    ZyrSetDocManager(nullptr);
    m_pApp.reset();
    DatabaseTest::TearDown();
}

QStringList UiDatabaseTest::LogLines() const
{
    // The same path that SetUp gives the application. A log that cannot be opened reads as no
    // lines.
    QFile log(m_settings.filePath(QStringLiteral("QelZyr.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// Creates both tables and fills them with persons whose values follow from their number, so a test
// can work out what to expect. With nPersons of 0 the Osoby table stays empty.
void UiDatabaseTest::CreateFixture(int nPersons)
{
    const EZyrSqlDialect dialect = IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql;
    CRsFixOsoby osoby(&ZyrDb());
    ZyrDb().ExecuteSQL(CreateTableStatement(*osoby.m_pOrg, dialect));
    ZyrDb().ExecuteSQL(CreateTableStatement(osoby, dialect));
    ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO Org VALUES (1, 'Krajský úřad'), (2, 'Hasičský záchranný sbor')"));
    static const char* const surnames[] = {"Novák", "Dvořák", "Černý",   "Procházka", "Kučera",  "Veselý",
                                           "Horák", "Němec",  "Pokorný", "Růžička",   "Šťastný", "Žižka"};
    static const char* const names[] = {"Jiří", "Jana", "Petr", "Lenka", "Tomáš", "Zuzana", "Řehoř"};
    constexpr int kChunk = 100;
    // Rows go in by the hundred to keep one statement short: 250 persons take three inserts of
    // 100, 100 and 50.
    for (int first = 1; first <= nPersons; first += kChunk) {
        QStringList values;
        for (int i = first; i < first + kChunk && i <= nPersons; ++i) {
            // Each seventh salary is negative: person 7 is "Němec 0007", "Jiří" with -7.5 in
            // organisation 2, and person 8 is "Pokorný 0008", "Jana" with 1008.25 in organisation
            // 1.
            const QString salary = i % 7 == 0 ? QStringLiteral("-%1.5").arg(i) : QStringLiteral("%1.25").arg(1000 + i);
            values << QStringLiteral("(%1, '%2 %3', '%4', %5, 1.00, {ts '1980-05-17 08:30:00'}, 'A', %6)")
                          .arg(i)
                          .arg(QString::fromUtf8(surnames[i % 12]))
                          .arg(i, 4, 10, QLatin1Char('0'))
                          .arg(QString::fromUtf8(names[i % 7]), salary)
                          .arg(1 + i % 2);
        }
        ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO Osoby VALUES ") + values.join(u','));
    }
}

QStringList UiDatabaseTest::Rows(const QString& sql)
{
    return QueryRows(ZyrDb(), sql);
}

// Opens a new list in a new frame and hands both back, the list through the reference. They are
// returned even when opening fails, which is recorded as a test failure. DeleteFrames removes the
// frame at the end.
CZyrFrameWnd* UiDatabaseTest::OpenList(CFixtureList*& list, const CZyrRecordsetClass* recordsetClass)
{
    auto* frame = new CZyrFrameWnd(CZyrFrameWnd::kListFrame);
    frame->SetPositionKey(QStringLiteral("Frames\\Osoby"), 1);
    CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>());
    list = new CFixtureList;
    frame->resize(900, 600);
    frame->show();
    EXPECT_TRUE(document->OpenListView(list, frame, recordsetClass->CreateObject(&ZyrDb())));
    QApplication::processEvents();
    return frame;
}

void TypeInto(QWidget* widget, const QString& text)
{
    // In an editable combo the keys go to its line edit, which holds the typed text.
    if (auto* combo = dynamic_cast<QComboBox*>(widget); combo && combo->lineEdit())
        widget = combo->lineEdit();
    for (const QChar c : text) {
        // The key code is 0, as the character travels in the event's text; this also works for
        // letters such as "ř". Sent straight to the widget, the event does not depend on focus.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

// Gives the combo its preferred size and asks the style for the part left to the text, without
// arrow and frame. The text is whole when its width in the combo's font fits in there.
bool ShowsCurrentTextWhole(QComboBox* combo)
{
    combo->resize(combo->sizeHint());
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.rect = combo->rect();
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    return combo->fontMetrics().horizontalAdvance(combo->currentText()) <= field.width();
}
