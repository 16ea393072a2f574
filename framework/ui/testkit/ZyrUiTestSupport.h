#pragma once

#include "framework/data/ZyrDataApp.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/platform/tests/support/TestDatabase.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListView.h"

#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <ostream>
#include <vector>

class CZyrFrameWnd;

// Keeps every box the framework shows and answers its questions from a queue (the default
// button when the queue is empty).
class CScriptedMessages : public CZyrMessageService
{
public:
    void ShowMessage(EZyrMessage kind, const QString& text) override;
    EZyrAnswer Ask(EZyrMessage kind, const QString& text, EZyrButtons buttons,
                   std::optional<EZyrAnswer> defaultButton) override;

    struct Box
    {
        QString text;
        EZyrMessage kind;
        // None for a message.
        std::optional<EZyrButtons> buttons;
        std::optional<EZyrAnswer> defaultButton;
    };
    std::vector<Box> m_boxes;
    std::deque<EZyrAnswer> m_answers;
};

// The application object of a user-interface test: its messages go to the script, its core
// reads the given settings file (command objects connect by them), its log goes to the given file
// (the program's when none is given).
class CUiTestApp : public CZyrDataApp
{
public:
    explicit CUiTestApp(const QString& settingsPath = QString(), const QString& logPath = QString());
    ~CUiTestApp() override;

    CScriptedMessages m_messages;

protected:
    std::unique_ptr<CZyrCore> CreateCore() override;
    QString GetLogFilePath() const override;

private:
    QString m_strSettingsPath;
    QString m_strLogPath;
};

// The fixture's caption strings.
inline constexpr int kCapPrijmeni = 9001;
inline constexpr int kCapJmeno = 9002;
inline constexpr int kCapMzda = 9003;
inline constexpr int kCapOrg = 9004;
inline constexpr int kCapCeleJmeno = 9005;
inline constexpr int kCapUvazek = 9006;

// Organisations: the code list of the persons' organisation.
class CRsFixOrg : public CZyrDynCreate<CRsFixOrg>
{
public:
    explicit CRsFixOrg(CZyrDatabase* pDatabase = nullptr);

    long m_nOrg = 0;
    QString m_strNazOrg;
};

// Persons with their organisation as a lookup and a pseudo-column of the whole name, which sorts
// by the surname; a new person gets the next key.
class CRsFixOsoby : public CZyrDynCreate<CRsFixOsoby>
{
public:
    explicit CRsFixOsoby(CZyrDatabase* pDatabase = nullptr);
    // The surname with the first name.
    void DefineUniqueKey() override;

    long m_nOsoby = 0;
    QString m_strPrijmeni;
    QString m_strJmeno;
    QString m_strMzdaOsoby; // money, numeric(19,4)
    QString m_strUvazOsoby; // numeric(10,2)
    CZyrDateTime m_datNaroz;
    QString m_strJeAktivni;
    long m_nOrg = 0;
    QString m_varCeleJmeno;
    CRsFixOrg* m_pOrg;

protected:
    void OnRowChanged() override;
    void CalculateFields() override;
};

// Persons of whom only those with odd keys belong to this installation's node.
class CRsNodeOsoby : public CZyrDynCreate<CRsNodeOsoby, CRsFixOsoby>
{
public:
    using CZyrDynCreate::CZyrDynCreate;
    bool IsOwnRow() override { return m_nOsoby % 2 == 1; }
};

// The fixture list: surname, first name, salary (money), organisation and the whole name.
class CFixtureList : public CZyrListView
{
public:
    CFixtureList();
    void DefineColumns() override;
    bool AcceptRecordset(CZyrRecordset* pSet) override;
};

// The fixture form over one person, with the organisation as a combo of the stored names.
class CFixtureForm : public CZyrRecordView
{
public:
    static constexpr int kTemplate = 1501;
    // The same form as an add form, which only enters records.
    static constexpr int kAddTemplate = 1502;
    static constexpr int kPrijmeni = 7001;
    static constexpr int kJmeno = 7002;
    static constexpr int kDatNaroz = 7003;
    static constexpr int kMzda = 7004;
    static constexpr int kJeAktivni = 7005;
    static constexpr int kOrg = 7006;
    static constexpr int kGroupOsoba = 7501;
    static constexpr int kGroupPrace = 7502;

    CFixtureForm();
    bool PrepareRecordset(CZyrRecordset* pSet) override;
    CZyrComboBox* OrgCombo() const;
};

// Opens the fixture form (or its add form) for a list's rows in a form frame owned by the list's frame.
class CFixtureDocManager : public CZyrDocManager
{
public:
    bool OpenTemplate(int nTemplateId, CZyrParamCreate* pRequest) override;
    int CountOpenDocuments(int nTemplateId) const override;

    CZyrDatabase* m_pDatabase = nullptr;
    const CZyrRecordsetClass* m_pFormClass = ZyrRecordsetClassOf<CRsFixOsoby>();
    std::vector<CZyrFrameWnd*> m_frames;
    std::vector<int> m_opened;
    CFixtureForm* m_pLastForm = nullptr;
};

// A database test with the framework's database object on the test database, the application
// object, the profile store in a folder of the test, the fixture tables, and a document manager
// that opens the fixture form.
class UiDatabaseTest : public DatabaseTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    CZyrDatabase& ZyrDb() { return *m_pDatabase; }
    CScriptedMessages& Messages() { return m_pApp->m_messages; }
    // The lines the program's log has got in the test.
    QStringList LogLines() const;
    CFixtureDocManager& Manager() { return m_manager; }

    // Persons 1..count (surnames with Czech letters, every seventh salary negative) in
    // organisations 1 and 2.
    void CreateFixture(int nPersons);
    QStringList Rows(const QString& sql);
    // Deletes every open frame with its views.
    static void DeleteFrames();

    // A list frame with its profile section, showing the fixture list on the recordset class.
    CZyrFrameWnd* OpenList(CFixtureList*& list,
                           const CZyrRecordsetClass* recordsetClass = ZyrRecordsetClassOf<CRsFixOsoby>());

private:
    std::unique_ptr<CUiTestApp> m_pApp;
    CZyrDatabase* m_pDatabase = nullptr;
    QTemporaryDir m_profile;
    QTemporaryDir m_settings;
    CFixtureDocManager m_manager;
};

// Types the text into the widget as key presses, as a user would.
void TypeInto(QWidget* widget, const QString& text);
// Whether the combo, at its natural size, has the room to show its current text whole.
bool ShowsCurrentTextWhole(QComboBox* combo);
