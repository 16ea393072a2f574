#pragma once

#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrDatabase.h"
#include "framework/platform/tests/support/TestDatabase.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

// Texts in failure messages as UTF-8.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// Keeps every message the data layer shows.
class CRecordingMessages : public CZyrMessageService
{
public:
    void ShowMessage(EZyrMessage kind, const QString& text) override { m_messages.emplace_back(kind, text); }
    std::vector<std::pair<EZyrMessage, QString>> m_messages;
};

// The application object of a test: its core reads the given settings file, its log goes to a
// file of the test, and its messages to a recorder.
class CTestDataApp : public CZyrDataApp
{
public:
    explicit CTestDataApp(const QString& settingsPath = QString(), const QString& logPath = QString());

    bool IsCommandLineRun() const override { return m_bCommandLine; }

    CRecordingMessages m_messages;
    bool m_bCommandLine = false;

protected:
    std::unique_ptr<CZyrCore> CreateCore() override;
    QString GetLogFilePath() const override { return m_strLogPath; }

private:
    QString m_strSettingsPath;
    QString m_strLogPath;
};

using Entries = std::vector<std::pair<QString, QString>>;

// Writes a settings file with the given "Database" entries into the folder; returns its path.
QString WriteSettings(const QTemporaryDir& folder, const Entries& entries);

// A database test with the framework's database object on the test database and an application
// object whose database it is.
class ZyrDataTest : public DatabaseTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    CZyrDatabase& ZyrDb() { return *m_pDatabase; }
    CTestDataApp& App() { return *m_pApp; }
    // Creates the fixture tables and fills them with the fixture rows.
    void CreateFixture();
    QStringList Rows(const QString& sql);

private:
    std::unique_ptr<CTestDataApp> m_pApp;
    CZyrDatabase* m_pDatabase = nullptr;
};

// A database test that starts on the fixture tables and rows.
class ZyrFixtureTest : public ZyrDataTest
{
protected:
    void SetUp() override;
};
