#pragma once

#include "framework/data/ZyrClock.h"
#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/database/ZyrTableDdl.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/tests/support/TestDatabase.h"

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

// Keeps every message the data layer shows and every question it asks with its default button;
// questions are answered from m_answers in turn, then with No.
class CRecordingMessages : public CZyrMessageService
{
public:
    void ShowMessage(EZyrMessage kind, const QString& text) override
    {
        m_messages.emplace_back(kind, text);
        m_details.emplace_back();
    }
    void ShowMessageWithDetails(EZyrMessage kind, const QString& text, const QString& details) override
    {
        m_messages.emplace_back(kind, text);
        m_details.push_back(details);
    }
    // A yes in the queue answers Yes or OK, a no answers No or Cancel.
    EZyrAnswer Ask(EZyrMessage kind, const QString& text, EZyrButtons buttons,
                   std::optional<EZyrAnswer> defaultButton) override
    {
        m_questions.push_back(text);
        m_questionKinds.push_back(kind);
        m_defaultButtons.push_back(defaultButton == EZyrAnswer::Yes ? EZyrDefaultButton::Yes : EZyrDefaultButton::No);
        bool yes = false;
        if (!m_answers.empty()) {
            yes = m_answers.front();
            m_answers.pop_front();
        }
        if (buttons == EZyrButtons::OkCancel)
            return yes ? EZyrAnswer::Ok : EZyrAnswer::Cancel;
        return yes ? EZyrAnswer::Yes : EZyrAnswer::No;
    }
    // The texts of the messages shown so far.
    QStringList Texts() const
    {
        QStringList texts;
        for (const auto& message : m_messages)
            texts << message.second;
        return texts;
    }
    std::vector<std::pair<EZyrMessage, QString>> m_messages;
    // The details of each message, in the order of m_messages; empty for a message without them.
    QStringList m_details;
    QStringList m_questions;
    // The icon of each question, in the order of m_questions.
    std::vector<EZyrMessage> m_questionKinds;
    // The default button of each question, in the order of m_questions.
    std::vector<EZyrDefaultButton> m_defaultButtons;
    std::deque<bool> m_answers;
};

// The global context of a test: this installation's node is the test's.
class CTestParamGlobal : public CZyrParamGlobal
{
public:
    long GetOwnNode() override { return m_nOwnNode; }
    QString GetOwnNodeGuid() override { return m_strOwnNodeGuid; }
    long m_nOwnNode = 0;
    QString m_strOwnNodeGuid;
};

// The core of a test: the logged-in user's name is the test's, and so may be the class of its
// database objects and of its global context.
class CTestCore : public CZyrCore
{
public:
    using CZyrCore::CZyrCore;
    QString GetUserName() const override { return m_strUserName; }
    // Only while the context is the test's own (no m_createParamGlobal).
    CTestParamGlobal& TestParam() { return static_cast<CTestParamGlobal&>(*GetParamGlobal()); }
    QString m_strUserName;
    std::function<std::unique_ptr<CZyrDatabase>()> m_createDatabase;
    std::function<std::unique_ptr<CZyrParamGlobal>()> m_createParamGlobal;

protected:
    std::unique_ptr<CZyrDatabase> CreateDatabase() override
    {
        return m_createDatabase ? m_createDatabase() : CZyrCore::CreateDatabase();
    }
    std::unique_ptr<CZyrParamGlobal> CreateParamGlobal() override
    {
        return m_createParamGlobal ? m_createParamGlobal() : std::make_unique<CTestParamGlobal>();
    }
};

// A clock that stands where the test puts it.
class CFixedClock : public CZyrClock
{
public:
    explicit CFixedClock(const QDateTime& now) : m_nNow(now.toMSecsSinceEpoch()) {}
    qint64 CurrentMSecs() const override { return m_nNow; }
    void Sleep(qint64 milliseconds) const override { m_nNow += milliseconds; }
    void Set(const QDateTime& now) { m_nNow = now.toMSecsSinceEpoch(); }

private:
    mutable qint64 m_nNow;
};

// The product's database as far as the framework asks it: "Qel" in version "8.30".
class CTestQelDb : public CZyrDatabase
{
public:
    QString GetProductCode() const override { return QStringLiteral("Qel"); }
    QString GetRequiredVersion() const override { return QStringLiteral("8.30"); }
};

// The application object of a test: its core reads the given settings file, its log goes to a
// file of the test, and its messages to a recorder.
class CTestDataApp : public CZyrDataApp
{
public:
    explicit CTestDataApp(const QString& settingsPath = QString(), const QString& logPath = QString());

    bool IsCommandLineRun() const override { return m_bCommandLine; }
    bool IsAccessDenied(long rightCode, long rightRecord) const override;
    QString GetWindowsAccount() const override;
    QString DecryptPassword(const QString& text) override { return m_decrypt ? m_decrypt(text) : QString(); }
    QString GetTableCaption(const QString& table, const QString& column) const override
    {
        return m_tableCaption ? m_tableCaption(table, column) : CZyrDataApp::GetTableCaption(table, column);
    }
    QString GetRecordsetCaption(const CZyrRecordset& recordset) const override
    {
        return m_recordsetCaption ? m_recordsetCaption(recordset) : CZyrDataApp::GetRecordsetCaption(recordset);
    }
    CTestCore& TestCore() { return static_cast<CTestCore&>(*GetCore()); }
    QString LogPath() const { return m_strLogPath; }

    CRecordingMessages m_messages;
    bool m_bCommandLine = false;
    // The right code that the user lacks; none by default.
    std::optional<long> m_nDeniedRight;
    // The process account as the test sets it; the real one when not set.
    std::optional<QString> m_strWindowsAccount;
    // The installation's deciphering of settings passwords; none by default.
    std::function<QString(const QString&)> m_decrypt;
    // The registers' names of tables and of recordsets' rows as the program gives them, set by a test kit of a layer
    // that knows the registers; the tables' own names when not set.
    std::function<QString(const QString& table, const QString& column)> m_tableCaption;
    std::function<QString(const CZyrRecordset& recordset)> m_recordsetCaption;

protected:
    std::unique_ptr<CZyrCore> CreateCore() override;
    QString GetLogFilePath() const override { return m_strLogPath; }

private:
    QString m_strSettingsPath;
    QString m_strLogPath;
};

using Entries = std::vector<std::pair<QString, QString>>;

// How the core connects to a test database: the connect string as the "Sql" entry, without its
// user and password, which the core appends itself.
struct CTestConnection
{
    Entries entries;
    QString user;
    QString password;
};
CTestConnection ConnectionSettings(const QString& connect);

// Writes a settings file with the given "Database" entries into the folder; returns its path.
QString WriteSettings(const QTemporaryDir& folder, const Entries& entries);

// The tables the database object declares, as text that changes with any of them: what a ready
// database of its schema is known by.
QByteArray DeclaredTablesKey(CZyrDatabase& declared, EZyrSqlDialect dialect);

// An application object whose core connects through the settings file as the connection's user.
std::unique_ptr<CTestDataApp> ConnectingApp(const QString& settingsPath, const QString& logPath,
                                            const CTestConnection& connection);

// A database test with the framework's database object on the test database and an application
// object whose database it is.
class ZyrDataTest : public DatabaseTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    CZyrDatabase& ZyrDb() { return *m_pDatabase; }
    // The settings file through which a core connects to the test database.
    QString SettingsPath() const { return m_strSettingsPath; }
    // A second application object on the test database whose database objects are the product's
    // (CTestQelDb unless given); it is the running one until it is destroyed.
    std::unique_ptr<CTestDataApp> ProductApp(std::function<std::unique_ptr<CZyrDatabase>()> createDatabase = {});
    // A second connection to the test database, as another user has it.
    std::unique_ptr<CZyrDatabase> OtherConnection();
    CTestDataApp& App() { return *m_pApp; }
    // Creates the fixture tables and fills them with the fixture rows.
    void CreateFixture();
    // The table of a recordset's declaration.
    void CreateTable(const CZyrRecordset& recordset);
    EZyrSqlDialect Dialect() const { return IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql; }
    QStringList Rows(const QString& sql);

private:
    QTemporaryDir m_settingsFolder;
    QString m_strSettingsPath;
    CTestConnection m_connection;
    std::unique_ptr<CTestDataApp> m_pApp;
    CZyrDatabase* m_pDatabase = nullptr;
};

// A database test that starts on the fixture tables and rows.
class ZyrFixtureTest : public ZyrDataTest
{
protected:
    void SetUp() override;
};
