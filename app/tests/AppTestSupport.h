#pragma once

#include "app/QelZyr.h"
#include "framework/platform/tests/support/TestDatabase.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "product/core/RsUziv.h"
#include "product/core/UzivPassword.h"

#include <QStringList>

class CZyrClientDocManager;
class QAction;
class QProcess;
class QWidget;
#include <QTemporaryDir>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

// Every box the program shows with its kind and its details; a question is refused (OK where it asks OK or Cancel).
class CRecordingBoxes : public CZyrMessageService
{
public:
    void ShowMessage(EZyrMessage kind, const QString& text) override { ShowMessageWithDetails(kind, text, QString()); }
    void ShowMessageWithDetails(EZyrMessage kind, const QString& text, const QString& details) override
    {
        m_texts << text;
        m_kinds.push_back(kind);
        m_details << details;
    }
    EZyrAnswer Ask(EZyrMessage kind, const QString& text, EZyrButtons buttons, std::optional<EZyrAnswer>) override
    {
        ShowMessage(kind, text);
        switch (buttons) {
        case EZyrButtons::OkCancel:
            return EZyrAnswer::Ok;
        case EZyrButtons::YesNoCancel:
            return EZyrAnswer::Cancel;
        case EZyrButtons::YesNo:
            break;
        }
        return EZyrAnswer::No;
    }
    QStringList m_texts;
    std::vector<EZyrMessage> m_kinds;
    QStringList m_details;
};

// The installation's key material for stored passwords, made once per test run.
struct CTestKeys
{
    QString publicKey;
    QString privateKey;
    QString passphrase;
};
const CTestKeys& TestKeys();

using Entries = std::vector<std::pair<QString, QString>>;

// The program on settings, a log and an account of the test; its boxes are recorded.
class CTestQelZyr : public CQelZyr
{
public:
    CTestQelZyr(const QTemporaryDir& folder, const Entries& entries);
    ~CTestQelZyr() override;

    QString GetWindowsAccount() const override { return m_strAccount; }
    QString Log() const;
    QString SettingsFile() const { return m_strSettings; }

    using CQelZyr::CheckUser;
    using CQelZyr::GetScreenBoxes;
    using CQelZyr::Login;

    CRecordingBoxes m_boxes;
    QString m_strAccount = QStringLiteral("jnovak");

protected:
    QString GetSettingsPath() const override { return m_strSettings; }
    QString GetLogFilePath() const override { return m_strLog; }

private:
    QString m_strSettings;
    QString m_strLog;
};

// The action of the command on one of the window's tool bars; null when none carries it.
QAction* ToolBarAction(const QWidget* window, int command);

// The built program as a process of the case: its libraries from the build, no display, and the user's folders
// (settings, state, data) in the case's folder; output and errors on one channel.
void PrepareProgramProcess(QProcess& program, const QTemporaryDir& folder);

// Writes section "Database" with the entries (an entry named "[Section]" opens another section); returns the
// file's path.
QString WriteSettings(const QString& path, const Entries& entries);

// The entries through which the program reaches the test database: "Sql" without the
// credentials, which go to "Login" = "Ano" with "UserID" and the enciphered "PwdSec".
Entries DatabaseEntries(const QString& connect);

// A receipt document "P24" of the node with two items, 2 × 18.52 and 0.5 × 0.5: 37.29 in all.
void AddReceiptOfTwoItems(CZyrDatabase& database, long node);

// A start of the program on a test database of the kind: a copy of the database that a first start
// of the program left, unless the fixture asks for an empty one (m_bEmptyDatabase, set before SetUp) or for one
// whose tables hold rows (m_nReadyRows).
class AppDatabaseTest : public DatabaseTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    const CReadyDatabase* ReadyDatabase() override;
    // A started program with the extra settings; null when the start failed.
    CTestQelZyr* Start(const Entries& extra = {}, const QStringList& arguments = {});
    CTestQelZyr& App() { return *m_pApp; }
    QStringList Rows(const QString& sql);
    // The started program's document manager.
    static CZyrClientDocManager& Manager();
    // Closes every window that a template opened, so that none takes the next case's places.
    static void CloseOpenFrames();
    // A user of the own node saved through the recordset; the node row is created first.
    void AddUser(const QString& name, const QString& password, const std::function<void(CRsUziv&)>& fill = {});

    QTemporaryDir m_folder;
    std::unique_ptr<CTestQelZyr> m_pApp;
    // The case starts the program on a database that no start has opened yet.
    bool m_bEmptyDatabase = false;
    // The case starts the program on a database whose every table holds this many rows of the own node, written as
    // AddRowsToEveryTable writes them after the first start; but the users' tables, whose rows would have the start
    // ask who logs in, are left empty for the case to fill.
    long m_nReadyRows = 0;

private:
    CReadyDatabase m_ready;
};

// A case on a program started in the set-up; the windows it leaves open are closed before the
// program ends.
class AppStartedTest : public AppDatabaseTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    // The case's own preparation once the program has started, with the own node's key as text.
    virtual void AfterStart(const QString& /*own*/) {}
};
