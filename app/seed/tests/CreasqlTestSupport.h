#pragma once

#include "framework/data/ZyrDataApp.h"
#include "framework/data/errors/ZyrMessageService.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

class CTestDatabase;
class CZyrAdo;

// The catalog of the database that the connect string reaches.
CZyrAdo CatalogOf(const QString& connect);

// The user's ODBC data sources while the object lives: an odbc.ini of its own, named by ODBCINI.
class CTestDataSources
{
public:
    CTestDataSources();
    ~CTestDataSources();
    CTestDataSources(const CTestDataSources&) = delete;
    CTestDataSources& operator=(const CTestDataSources&) = delete;

    // A data source of the PostgreSQL database that the connect string names (server, port and
    // database; no user or password).
    void AddPostgreSql(const QString& name, const QString& connect);
    void AddSqlite(const QString& name, const QString& file);

private:
    void Add(const QString& name, const QStringList& lines);

    QTemporaryDir m_folder;
    QByteArray m_previous;
    bool m_bHadPrevious = false;
};

// Keeps the texts of the messages shown.
class CMessageRecorder : public CZyrMessageService
{
public:
    void ShowMessage(EZyrMessage, const QString& text) override { m_texts << text; }
    QStringList m_texts;
};

// The running application of a test: the product's database objects over the embedded database
// file in a folder of its own, a log there too, a user without the right the test takes away,
// and the messages recorded.
class CCreasqlTestApp : public CZyrDataApp
{
public:
    CCreasqlTestApp();

    // Opens the program's database as the application does: the product's tables are created.
    bool OpenDatabase();
    QString Folder() const { return m_folder.path(); }
    QString DatabaseFile() const;
    bool IsAccessDenied(long rightCode, long rightRecord) const override;

    CMessageRecorder m_messages;
    std::optional<long> m_nDeniedRight;

protected:
    std::unique_ptr<CZyrCore> CreateCore() override;
    QString GetLogFilePath() const override;

private:
    QTemporaryDir m_folder;
};

// A test of the structure creation: the program on its embedded database, and an empty
// PostgreSQL database of the test cluster behind a data source of a name of its own (the driver
// manager keeps what it read of a data source a while). Skipped without the cluster, failed
// without it under CI=true.
class CreasqlTargetTest : public testing::Test
{
protected:
    CreasqlTargetTest();
    ~CreasqlTargetTest() override;
    void SetUp() override;

    CCreasqlTestApp m_app;
    CTestDataSources m_sources;
    std::unique_ptr<CTestDatabase> m_target;
    QString m_strDataSource;
};

// The same with the program's database open as the application opens it.
class CreasqlProgramTest : public CreasqlTargetTest
{
protected:
    void SetUp() override;
};
