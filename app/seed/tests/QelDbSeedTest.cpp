#include "app/seed/DefaultMapProfile.h"
#include "app/seed/QelDb.h"
#include "app/seed/SeedTypeTables.h"
#include "app/seed/tests/SeedTestSupport.h"
#include "framework/data/RsZyrTypy.h"
#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrMessageService.h"
#include "framework/data/ZyrTableDdl.h"
#include "framework/platform/OdbcStatement.h"
#include "framework/platform/tests/support/TestDatabase.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Every table of built-in rows, in the order of writing.
constexpr std::span<const CSeedType> (*kTables[])() = {
    RegisterTypeRows,   EventTypeRows,       ResourceTypeRows,      EventBranchRows,
    PlanAreaRows,       TypePlanRows,        TypePlan2003Rows,      InvalidTypeRows,
    MeansParameterRows, CrisisGroupKindRows, ResourceParameterRows, ZepoCheckKindRows,
};

// (gTypu, NazTypu, parent gTypu, PorTypu) of every built-in row as the tables list them.
QSet<QString> ExpectedRows()
{
    QSet<QString> rows;
    for (auto table : kTables) {
        QList<QString> parents;
        QHash<QString, long> orders;
        for (const CSeedType& row : table()) {
            parents.resize(row.level);
            const QString parent = row.level > 0 ? parents[row.level - 1] : u"<NULL>"_s;
            const long order = row.level > 0 ? ++orders[parent] : 1;
            rows.insert(
                QStringList{row.guid.toString(), row.name.toString(), parent, QString::number(order)}.join(u'|'));
            parents.append(row.guid.toString());
        }
    }
    return rows;
}

class CRecordedMessages : public CZyrMessageService
{
public:
    void ShowMessage(EZyrMessage, const QString& text) override { m_texts << text; }
    bool AskYesNo(EZyrMessage, const QString&) override { return false; }
    QStringList m_texts;
};

class CSeedCore : public CZyrCore
{
public:
    using CZyrCore::CZyrCore;

protected:
    std::unique_ptr<CZyrDatabase> CreateDatabase() override { return std::make_unique<CQelDb>(); }
};

// The application over a settings file whose database objects are the product's.
class CSeedApp : public CZyrDataApp
{
public:
    explicit CSeedApp(const QString& settingsPath) : m_strSettingsPath(settingsPath) { SetMessageService(&m_messages); }
    CRecordedMessages m_messages;

protected:
    std::unique_ptr<CZyrCore> CreateCore() override { return std::make_unique<CSeedCore>(m_strSettingsPath); }

private:
    QString m_strSettingsPath;
};

class QelDbSeedTest : public DatabaseTest
{
protected:
    // Opens the database as the application does; false when the open failed.
    bool OpenAsApplication(const QString& connect, QStringList* messages = nullptr)
    {
        QString sql = connect;
        QString user;
        QString password;
        for (auto [key, value] : {std::pair{u"Uid"_s, &user}, std::pair{u"Pwd"_s, &password}}) {
            const QRegularExpression attribute(u"(^|;)"_s + key + u"=([^;]*)"_s,
                                               QRegularExpression::CaseInsensitiveOption);
            const QRegularExpressionMatch match = attribute.match(sql);
            if (match.hasMatch()) {
                *value = match.captured(2);
                sql.remove(match.capturedStart(0), match.capturedLength(0));
            }
        }
        const QString path = m_settings.filePath(u"QelZyr.INI"_s);
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(("[Database]\r\nSql=" + sql + "\r\n").toUtf8());
        file.close();
        CSeedApp app(path);
        app.GetCore()->SetUser(user);
        app.GetCore()->SetPassword(password);
        const bool opened = app.GetCore()->OpenDatabase();
        if (messages)
            *messages = app.m_messages.m_texts;
        return opened;
    }
    static QStringList Rows(CDatabase& database, const QString& sql)
    {
        COdbcStatement statement(database);
        statement.ExecDirect(sql);
        QStringList rows;
        while (statement.Fetch()) {
            QStringList row;
            for (int c = 0; c < statement.ColumnCount(); ++c)
                row << statement.GetText(c).value_or(u"<NULL>"_s);
            rows << row.join(u'|');
        }
        return rows;
    }
    static QSet<QString> TreeRows(CDatabase& database)
    {
        const QStringList rows = Rows(database, u"SELECT t.gTypu, t.NazTypu, p.gTypu, t.PorTypu FROM Typy t "
                                                u"LEFT JOIN Typy p ON p.nTypu = t.nTypuVys"_s);
        return QSet<QString>(rows.begin(), rows.end());
    }
    QString Initialised() { return Rows(Db(), u"SELECT HodnZyrSys FROM ZyrSys WHERE nZyrSys = 3"_s).value(0); }

    QTemporaryDir m_settings;
};

TEST_P(QelDbSeedTest, EachOpenLeavesEveryBuiltInRowOnceWithoutNodeAndProtected)
{
    const QSet<QString> expected = ExpectedRows();
    for (int open = 1; open <= 2; ++open) {
        SCOPED_TRACE(open);
        QStringList messages;
        ASSERT_TRUE(OpenAsApplication(ConnectString(), &messages));
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
        EXPECT_EQ(Initialised(), u"A"_s);
        EXPECT_EQ(TreeRows(Db()), expected);
        EXPECT_EQ(Rows(Db(), u"SELECT COUNT(*) FROM Typy"_s), QStringList{QString::number(expected.size())});
        EXPECT_EQ(Rows(Db(), u"SELECT COUNT(*) FROM Typy WHERE nUzlu IS NULL AND w_del = 'N' AND w_upd = 'N'"_s),
                  QStringList{QString::number(expected.size())});
    }
}

TEST_P(QelDbSeedTest, TheDefaultMapProfileIsWrittenOnceWithItsFilesLayersAndStyles)
{
    const QString profile = u"(SELECT nMapPodkl FROM MapPodkl WHERE NazMapPodkl = '%1')"_s.arg(kDefaultMapProfileName);
    struct Case
    {
        QString sql;
        size_t expected;
    };
    const Case cases[] = {
        {u"SELECT COUNT(*) FROM MapPodkl WHERE NazMapPodkl = '%1'"_s.arg(kDefaultMapProfileName), 1},
        {u"SELECT COUNT(*) FROM MapPodklSoub WHERE nMapPodkl = "_s + profile, DefaultMapFiles().size()},
        {u"SELECT COUNT(*) FROM MapPodklDat WHERE nMapPodkl = "_s + profile, DefaultDataLayers().size()},
        {u"SELECT COUNT(*) FROM MapPodklZdroje WHERE nMapPodkl = "_s + profile, 1},
        {u"SELECT COUNT(*) FROM MapAtrib"_s, DefaultMapFiles().size() + DefaultDataLayers().size() + 1},
    };
    for (int open = 1; open <= 2; ++open) {
        SCOPED_TRACE(open);
        ASSERT_TRUE(OpenAsApplication(ConnectString()));
        for (const Case& c : cases)
            EXPECT_EQ(Rows(Db(), c.sql), QStringList{QString::number(c.expected)}) << c.sql.toStdString();
        Exec(u"UPDATE ZyrSys SET HodnZyrSys = 'N' WHERE nZyrSys = 3"_s);
    }
}

TEST_P(QelDbSeedTest, ARenamedBuiltInRowGetsItsNameBackOnTheNextRun)
{
    ASSERT_TRUE(OpenAsApplication(ConnectString()));
    struct Case
    {
        std::span<const CSeedType> (*rows)();
        int index;
    };
    const Case cases[] = {{RegisterTypeRows, 0}, {ResourceTypeRows, 1}, {ZepoCheckKindRows, 2}};
    for (const Case& c : cases) {
        const CSeedType& row = c.rows()[c.index];
        SCOPED_TRACE(row.name.toString().toStdString());
        Exec(u"UPDATE Typy SET NazTypu = 'Přejmenováno' WHERE gTypu = '%1'"_s.arg(row.guid.toString()));
        Exec(u"UPDATE ZyrSys SET HodnZyrSys = 'N' WHERE nZyrSys = 3"_s);
        ASSERT_TRUE(OpenAsApplication(ConnectString()));
        EXPECT_EQ(Rows(Db(), u"SELECT NazTypu FROM Typy WHERE gTypu = '%1'"_s.arg(row.guid.toString())),
                  QStringList{row.name.toString()});
        EXPECT_EQ(TreeRows(Db()), ExpectedRows());
        EXPECT_EQ(Initialised(), u"A"_s);
    }
}

TEST_P(QelDbSeedTest, TwoFreshDatabasesHoldTheSameTree)
{
    CTestDatabase other(GetParam());
    ASSERT_FALSE(other.ConnectString().isEmpty()) << other.Unavailable().toStdString();
    ASSERT_TRUE(OpenAsApplication(ConnectString()));
    ASSERT_TRUE(OpenAsApplication(other.ConnectString()));
    CDatabase second;
    second.OpenEx(other.ConnectString());
    EXPECT_EQ(TreeRows(second), TreeRows(Db()));
    second.Close();
}

TEST_P(QelDbSeedTest, ARunThatCannotReadTheCodeTreeLeavesTheDatabaseUnmarkedAndSaysWhy)
{
    // An older code tree without the columns of the seeding.
    CRsZyrTypy lean;
    Exec(CreateTableStatement(lean, IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql));
    for (int open = 1; open <= 2; ++open) {
        SCOPED_TRACE(open);
        QStringList messages;
        OpenAsApplication(ConnectString(), &messages);
        EXPECT_FALSE(messages.isEmpty());
        EXPECT_NE(Initialised(), u"A"_s);
        EXPECT_EQ(Rows(Db(), u"SELECT COUNT(*) FROM Typy"_s), QStringList{u"0"_s});
    }
}

} // namespace

ZYR_INSTANTIATE_DATABASE_TESTS(QelDbSeedTest);
