/*
 * Runs the application's database open on SQLite and PostgreSQL and checks what it seeds, repairs,
 * migrates and leaves behind on failure. OpenAsApplication writes a settings file and starts a
 * CSeedApp, whose core makes a CQelDb and lets the test set it up before the open. The tests then
 * read the result with plain SQL through the fixture. Row 3 of ZyrSys carries the state: 'A' after
 * a complete run, while MarkForSeeding puts 'N' there to make the next open run the seed again.
 */
#include "app/seed/DefaultMapProfile.h"
#include "app/seed/QelDb.h"
#include "app/seed/QelModules.h"
#include "app/seed/tests/SeedTestSupport.h"
#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/database/ZyrTableDdl.h"
#include "framework/data/errors/ZyrMessageService.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/system/RsZyrTypy.h"
#include "framework/platform/db/DbFaultInjection.h"
#include "framework/platform/tests/support/TestDatabase.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/ZyrProgressCallback.h"
#include "product/core/QelTableRegistry.h"
#include "product/core/RsUziv.h"
#include "product/core/seed/SeedTypeTables.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Every table of built-in rows, in the order of writing.
constexpr std::span<const CSeedType> (*kTables[])() = {
    RegisterTypeRows,   EventTypeRows,       ResourceTypeRows,      EventBranchRows,
    PlanAreaRows,       TypePlanRows,        TypePlan2003Rows,      InvalidTypeRows,
    MeansParameterRows, CrisisGroupKindRows, ResourceParameterRows, ZepoCheckKindRows,
};

// (gTypu, NazTypu, parent gTypu, PorTypu) of every built-in row as the tables list them.
QSet<QString> ExpectedRows()
{
    // The expected tree is worked out from the same tables that the seed writes, so a row added
    // there needs no change here; only the rules for parent and order are repeated.
    QSet<QString> rows;
    for (auto table : kTables) {
        // The guids on the path to the current row, one for each level. Cutting the list to
        // row.level drops the branches already left: after levels 0, 1, 2 a row of level 1 leaves
        // one entry, the root, which is its parent. The tables must therefore list each parent
        // before its children.
        QList<QString> parents;
        // Counts the children of each parent, so siblings get 1, 2, 3 in the order of listing. A
        // root has order 1 in every table, however many roots there are.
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
    // Each entry has the form in which TreeRows returns a row, with "<NULL>" for the missing
    // parent of a root.
    return rows;
}

class CRecordedMessages : public CZyrMessageService
{
public:
    void ShowMessage(EZyrMessage, const QString& text) override { m_texts << text; }
    QStringList m_texts;
};

// What the application sets on its database object before the open.
using DatabaseSetup = std::function<void(CQelDb&)>;

// Puts the product's database object in place of the framework's and hands it to the test first,
// which is the one moment to set the import version, the progress factory or the map profile
// switch.
class CSeedCore : public CZyrCore
{
public:
    CSeedCore(const QString& settingsPath, DatabaseSetup setup) : CZyrCore(settingsPath), m_setup(std::move(setup)) {}

protected:
    std::unique_ptr<CZyrDatabase> CreateDatabase() override
    {
        auto database = std::make_unique<CQelDb>();
        // Most tests pass no setup, and calling an empty std::function would throw.
        if (m_setup)
            m_setup(*database);
        return database;
    }

private:
    DatabaseSetup m_setup;
};

// The application over a settings file whose database objects are the product's.
class CSeedApp : public CZyrDataApp
{
public:
    CSeedApp(const QString& settingsPath, DatabaseSetup setup)
        : m_strSettingsPath(settingsPath), m_setup(std::move(setup))
    {
        // Set before the database is opened, so that messages of the open itself are recorded.
        SetMessageService(&m_messages);
    }
    CRecordedMessages m_messages;

protected:
    std::unique_ptr<CZyrCore> CreateCore() override { return std::make_unique<CSeedCore>(m_strSettingsPath, m_setup); }

private:
    QString m_strSettingsPath;
    DatabaseSetup m_setup;
};

// A progress window that writes down what the run shows in it.
class CRecordingProgress : public CZyrProgressCallback
{
public:
    explicit CRecordingProgress(QStringList& log) : m_log(log) {}
    // The destructor leaves the last entry, by which a test can tell that the run let go of its
    // window, also after a failure. The log is held by reference and must outlive the window.
    ~CRecordingProgress() override { m_log << u"closed"_s; }
    void SetRange(int lower, int upper) override { m_log << u"range %1..%2"_s.arg(lower).arg(upper); }
    void SetStep(int step) override { m_log << u"step %1"_s.arg(step); }
    int SetPos(int position) override
    {
        m_log << u"pos %1"_s.arg(position);
        return 0;
    }
    int StepIt() override
    {
        m_log << u"step it"_s;
        return 0;
    }
    void SetText(const QString& text) override { m_log << text; }
    // Never asks to cancel, so a run ends only by finishing or failing.
    bool TakeCancel() override { return false; }
    void SetCancelShown(bool shown) override { m_log << (shown ? u"cancel shown"_s : u"cancel hidden"_s); }

private:
    QStringList& m_log;
};

// The factory of recording windows; the captions go to the log too.
CQelDb::ProgressFactory RecordingProgress(QStringList& log)
{
    // The log is captured by reference and belongs to the test. Its first entry is the caption,
    // written before the window exists.
    return [&log](const QString& caption) -> std::unique_ptr<CZyrProgressCallback> {
        log << caption;
        return std::make_unique<CRecordingProgress>(log);
    };
}

class QelDbSeedTest : public DatabaseTest
{
protected:
    // Opens the database as the application does; false when the open failed.
    bool OpenAsApplication(const QString& connect, QStringList* messages = nullptr, const DatabaseSetup& setup = {})
    {
        // The settings line gets the connect string without its credentials, which go to the core
        // separately. "Server=h;Uid=u;Pwd=p;Port=1" leaves "Server=h;Port=1", with user "u" and
        // password "p".
        QString sql = connect;
        QString user;
        QString password;
        for (auto [key, value] : {std::pair{u"Uid"_s, &user}, std::pair{u"Pwd"_s, &password}}) {
            // The attribute must stand at the start or after a semicolon, so a longer name that
            // merely ends in the same letters doesn't match. That semicolon is part of the match
            // and goes away with it.
            const QRegularExpression attribute(u"(^|;)"_s + key + u"=([^;]*)"_s,
                                               QRegularExpression::CaseInsensitiveOption);
            const QRegularExpressionMatch match = attribute.match(sql);
            if (match.hasMatch()) {
                *value = match.captured(2);
                // Removed from the string at once, because the match positions of the second
                // attribute are taken from what is left.
                sql.remove(match.capturedStart(0), match.capturedLength(0));
            }
        }
        const QString path = m_settings.filePath(u"QelZyr.INI"_s);
        QFile file(path);
        // A test opens several times over the same path, so each call replaces the settings of the
        // one before.
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(("[Database]\r\nSql=" + sql + "\r\n").toUtf8());
        // Closed before the application starts, since buffered text would not yet be in the file
        // it reads.
        file.close();
        // The application lives for this call alone, so two calls in a test stand for two separate
        // starts of the program, with nothing carried over but the database.
        CSeedApp app(path, setup);
        app.GetCore()->SetUser(user);
        app.GetCore()->SetPassword(password);
        const bool opened = app.GetCore()->OpenDatabase();
        // Replaces the caller's list rather than adding to it, and copies it while the application
        // still exists.
        if (messages)
            *messages = app.m_messages.m_texts;
        return opened;
    }
    static QStringList Rows(CDatabase& database, const QString& sql) { return QueryRows(database, sql); }
    static QSet<QString> TreeRows(CDatabase& database)
    {
        // The left join keeps the roots, which have no parent row. Parents are named by guid and
        // not by key, so trees from databases with different keys can be compared.
        const QStringList rows = Rows(database, u"SELECT t.gTypu, t.NazTypu, p.gTypu, t.PorTypu FROM Typy t "
                                                u"LEFT JOIN Typy p ON p.nTypu = t.nTypuVys"_s);
        // A set ignores the order of the rows but also swallows duplicates, so a test that cares
        // about them must count the rows as well.
        return QSet<QString>(rows.begin(), rows.end());
    }
    // The tables of the database (of its schema), and of them the system table.
    QString TableCount(const QString& table = QString())
    {
        // The condition keeps its own placeholders, which each branch fills with the name column
        // of its catalog. Without a table the text is empty and the query counts them all.
        const QString named = table.isEmpty() ? QString() : u" AND %1 = '%2'"_s;
        // PostgreSQL folds unquoted names to lower case, so its catalog holds "zyrsys" for ZyrSys;
        // SQLite keeps the spelling of the statement.
        return IsSqlite()
                   ? Value(u"SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'"_s + named.arg(u"name"_s, table))
                   : Value(u"SELECT COUNT(*) FROM pg_catalog.pg_tables WHERE schemaname = current_schema()"_s +
                           named.arg(u"tablename"_s, table.toLower()));
    }
    // Empty too where a first open that failed left no system table.
    QString Initialised()
    {
        // Asked first because a SELECT from a missing table would fail instead of giving an empty
        // answer.
        if (TableCount(u"ZyrSys"_s) == u"0"_s)
            return QString();
        return Rows(Db(), u"SELECT HodnZyrSys FROM ZyrSys WHERE nZyrSys = 3"_s).value(0);
    }
    // Turns the next open into a full run over the rows already there, as opposed to an open that
    // finds its work done.
    void MarkForSeeding() { Exec(u"UPDATE ZyrSys SET HodnZyrSys = 'N' WHERE nZyrSys = 3"_s); }
    QString Value(const QString& sql) { return Rows(Db(), sql).value(0); }
    QString TypeKey(const QString& guid) { return Value(u"SELECT nTypu FROM Typy WHERE gTypu = '%1'"_s.arg(guid)); }

    QTemporaryDir m_settings;
};

TEST_P(QelDbSeedTest, EachOpenLeavesEveryBuiltInRowOnceWithoutNodeAndProtected)
{
    const QSet<QString> expected = ExpectedRows();
    // The second open meets a database already marked 'A', and the same checks show that it
    // neither adds nor changes a row.
    for (int open = 1; open <= 2; ++open) {
        SCOPED_TRACE(open);
        QStringList messages;
        ASSERT_TRUE(OpenAsApplication(ConnectString(), &messages));
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
        EXPECT_EQ(Initialised(), u"A"_s);
        EXPECT_EQ(TreeRows(Db()), expected);
        // The comparison of sets can't see a row written twice; this count can.
        EXPECT_EQ(Rows(Db(), u"SELECT COUNT(*) FROM Typy"_s), QStringList{QString::number(expected.size())});
        // Counting only the rows with no node and both flags 'N' must give the full number, so a
        // single row that differs fails the test.
        EXPECT_EQ(Rows(Db(), u"SELECT COUNT(*) FROM Typy WHERE nUzlu IS NULL AND w_del = 'N' AND w_upd = 'N'"_s),
                  QStringList{QString::number(expected.size())});
    }
}

TEST_P(QelDbSeedTest, TheDefaultMapProfileIsWrittenOnceWithItsFilesLayersAndStyles)
{
    // A subquery for the profile's key, which the database chose. It also makes the counts fail
    // should two profiles have the name, as the first case would show.
    const QString profile = u"(SELECT nMapPodkl FROM MapPodkl WHERE NazMapPodkl = '%1')"_s.arg(kDefaultMapProfileName);
    struct Case
    {
        QString sql;
        size_t expected;
    };
    // Styles are counted over the whole table: one for each base file, one for each data layer and
    // one more for the single MapPodklZdroje row, which makes 51 + 17 + 1 = 69.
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
        // Makes the second pass run the seed with the profile already present, so unchanged counts
        // mean that it was recognised and not written again.
        Exec(u"UPDATE ZyrSys SET HodnZyrSys = 'N' WHERE nZyrSys = 3"_s);
    }
}

TEST_P(QelDbSeedTest, AFailedLayerLeavesNoPartOfTheProfileAndTheNextStartWritesItWhole)
{
    // The first open makes the tables but no profile, so that the user's rows and the trigger can
    // be in place before the profile is written for the first time.
    ASSERT_TRUE(
        OpenAsApplication(ConnectString(), nullptr, [](CQelDb& database) { database.SetSeedMapProfile(false); }));
    // Rows of the user's own that the clean-up must leave alone.
    Exec(u"INSERT INTO MapAtrib (nMapAtrib, gMapAtrib, KodBarvy) VALUES (500, 'USER-STYLE', 255)"_s);
    // The group has the very name that the seed looks for, but a key and guid of its own, which
    // shows whether it is linked, doubled or removed.
    Exec(u"INSERT INTO AnZdrojeSkup (nAnZdrojeSkup, gAnZdrojeSkup, NazAnZdrojeSkup, KodTypuSkup) "
         u"VALUES (600, 'USER-GROUP', '%1', 4)"_s.arg(kDefaultResourceGroupName));
    // The database refuses one base file.
    if (IsSqlite()) {
        // ABORT makes the insert of this one file fail while the files before it have already been
        // written, so there is something to clean up.
        Exec(u"CREATE TRIGGER RefuseFile BEFORE INSERT ON MapPodklSoub WHEN NEW.NazSoub LIKE '%budovy.shp' "
             u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    } else {
        // PostgreSQL needs a function for the trigger. Its body returns NEW, because a BEFORE
        // trigger that returned null would silently drop the other files too.
        Exec(u"CREATE FUNCTION RefuseFile() RETURNS trigger AS $$ BEGIN IF NEW.NazSoub LIKE '%budovy.shp' THEN "
             u"RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql"_s);
        Exec(u"CREATE TRIGGER RefuseFile BEFORE INSERT ON MapPodklSoub FOR EACH ROW EXECUTE FUNCTION RefuseFile()"_s);
    }
    MarkForSeeding();
    QStringList messages;
    OpenAsApplication(ConnectString(), &messages);
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.join(u'\n').contains(u"budovy.shp"_s)) << messages.join(u'\n').toStdString();
    EXPECT_NE(Initialised(), u"A"_s);
    // Six counts in one row. After the failure they read 0|0|0|0|1|1: nothing of the profile, but
    // the user's style and group. After the later full run they read 1|51|17|1|70|1, where 70 is
    // the profile's 69 styles and the user's one.
    const QString counts = u"SELECT (SELECT COUNT(*) FROM MapPodkl), (SELECT COUNT(*) FROM MapPodklSoub), "
                           u"(SELECT COUNT(*) FROM MapPodklDat), (SELECT COUNT(*) FROM MapPodklZdroje), "
                           u"(SELECT COUNT(*) FROM MapAtrib), (SELECT COUNT(*) FROM AnZdrojeSkup)"_s;
    EXPECT_EQ(Value(counts), u"0|0|0|0|1|1"_s);
    // The count alone would also hold if the user's style had gone and one of the profile's had
    // stayed.
    EXPECT_EQ(Value(u"SELECT gMapAtrib FROM MapAtrib"_s), u"USER-STYLE"_s);

    Exec(IsSqlite() ? u"DROP TRIGGER RefuseFile"_s : u"DROP TRIGGER RefuseFile ON MapPodklSoub"_s);
    messages.clear();
    // No MarkForSeeding is needed: the failed run left the mark unset, and that alone makes this
    // open try again.
    ASSERT_TRUE(OpenAsApplication(ConnectString(), &messages));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(Initialised(), u"A"_s);
    // The resource layer links the user's group of the same name.
    EXPECT_EQ(Value(counts), u"1|%1|%2|1|%3|1"_s.arg(DefaultMapFiles().size())
                                 .arg(DefaultDataLayers().size())
                                 .arg(DefaultMapFiles().size() + DefaultDataLayers().size() + 2));
}

TEST_P(QelDbSeedTest, BuiltInRowsChangedByHandGetTheirDefinitionBackOnTheNextRun)
{
    ASSERT_TRUE(OpenAsApplication(ConnectString()));
    const auto guid = [](std::span<const CSeedType> rows, QStringView name) { return FindSeedTypeGuid(rows, name); };
    // The rows are picked so that each change makes a difference: "Modem" is seeded as not valid,
    // so 'A' alters it, and the check row has order 4, so 9 does.
    const QString modem = guid(RegisterTypeRows(), u"Modem");
    const QString price = guid(InvalidTypeRows(), u"Cena celkem");
    const QString smog = guid(EventTypeRows(), u"01.01 Smogová situace");
    const QString attack = guid(TypePlanRows(), u"Izolované použití konvenčních prostředků");
    const QString check = guid(ZepoCheckKindRows(), u"Stavy ochraňovatelů / Stavy ZEPO");
    struct Case
    {
        QString guid;
        QString change;
    };
    const Case cases[] = {
        {modem, u"NazTypu = 'Přejmenováno'"_s},
        {modem, u"JePlatny = 'A', JePosledni = 'A'"_s},
        {smog, u"JePlatny = 'A'"_s},
        {attack, u"PopTypu = 'Vlastní popis'"_s},
        {check, u"PorTypu = 9"_s},
        // Moved under another root: back under its own one, with the key that other rows point to.
        {price, u"nTypuVys = "_s + Value(u"SELECT nTypu FROM Typy WHERE gTypu = '%1'"_s.arg(check))},
    };
    // The key stands first, so a row deleted and written anew under another key would not pass as
    // restored.
    const QString row = u"SELECT nTypu, NazTypu, nTypuVys, PorTypu, PopTypu, JePosledni, JePlatny FROM Typy "
                        u"WHERE gTypu = '%1'"_s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change.toStdString());
        // Read anew for each case; the case before has put the row back, so the changes don't add
        // up.
        const QString before = Value(row.arg(c.guid));
        Exec(u"UPDATE Typy SET %1 WHERE gTypu = '%2'"_s.arg(c.change, c.guid));
        // Proves that the change reached a row. Otherwise a wrong guid would let the comparison
        // after the open pass without testing anything.
        ASSERT_NE(Value(row.arg(c.guid)), before);
        MarkForSeeding();
        ASSERT_TRUE(OpenAsApplication(ConnectString()));
        EXPECT_EQ(Value(row.arg(c.guid)), before);
        // The repair of one row must not disturb the others, above all when a row had moved to
        // another root.
        EXPECT_EQ(TreeRows(Db()), ExpectedRows());
        EXPECT_EQ(Initialised(), u"A"_s);
    }
}

TEST_P(QelDbSeedTest, AUserRowOfAMissingBuiltInRowsNameUnderItsParentStandsInForIt)
{
    ASSERT_TRUE(OpenAsApplication(ConnectString()));
    const QString measures = FindSeedTypeGuid(RegisterTypeRows(), u"Opatření");
    // The parent's key is read while the built-in row still exists, because the user's row is to
    // hang in the same place.
    const QString projects = Value(u"SELECT nTypuVys FROM Typy WHERE gTypu = '%1'"_s.arg(measures));
    // Children go first: their parent is found through the built-in row, which the next statement
    // deletes.
    Exec(u"DELETE FROM Typy WHERE nTypuVys = (SELECT nTypu FROM Typy WHERE gTypu = '%1')"_s.arg(measures));
    Exec(u"DELETE FROM Typy WHERE gTypu = '%1'"_s.arg(measures));
    // Order 7 and the 'A' flags differ from what the seed writes, so the later check can tell
    // whether the row was overwritten.
    Exec(u"INSERT INTO Typy (nTypu, gTypu, nTypuVys, NazTypu, PorTypu, JePlatny, JePosledni, w_del, w_upd) "
         u"VALUES (9000, 'USER-ROW', %1, 'Opatření', 7, 'A', 'A', 'A', 'A')"_s.arg(projects));
    MarkForSeeding();
    QStringList messages;
    ASSERT_TRUE(OpenAsApplication(ConnectString(), &messages));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(Initialised(), u"A"_s);
    // The user's row keeps what it has; the built-in children hang under it.
    EXPECT_EQ(Rows(Db(), u"SELECT gTypu, PorTypu, w_del FROM Typy WHERE NazTypu = 'Opatření'"_s),
              QStringList{u"USER-ROW|7|A"_s});
    // Both children were deleted above, so finding them under 9000 means that the seed wrote them
    // again with the user's row as parent.
    EXPECT_EQ(Rows(Db(), u"SELECT NazTypu, PorTypu FROM Typy WHERE nTypuVys = 9000 ORDER BY PorTypu"_s),
              (QStringList{u"Opatření krizového plánování|1"_s, u"Opatření řešení krizí|2"_s}));
    EXPECT_EQ(Value(u"SELECT COUNT(*) FROM Typy WHERE gTypu = '%1'"_s.arg(measures)), u"0"_s);
}

TEST_P(QelDbSeedTest, TwoFreshDatabasesHoldTheSameTree)
{
    // A second empty database of the same kind as the fixture's, given by the test parameter.
    CTestDatabase other(GetParam());
    ASSERT_FALSE(other.ConnectString().isEmpty()) << other.Unavailable().toStdString();
    ASSERT_TRUE(OpenAsApplication(ConnectString()));
    ASSERT_TRUE(OpenAsApplication(other.ConnectString()));
    // The fixture's helpers reach only its own database, so the other one needs a connection here.
    CDatabase second;
    second.OpenEx(other.ConnectString());
    EXPECT_EQ(TreeRows(second), TreeRows(Db()));
    second.Close();
}

TEST_P(QelDbSeedTest, SeededRowsHaveTheirOrdersParentsAndFlags)
{
    ASSERT_TRUE(OpenAsApplication(ConnectString()));
    // The first row of the first table gets key 1, which ties the order of writing to the keys of
    // a fresh database.
    EXPECT_EQ(Value(u"SELECT NazTypu FROM Typy WHERE nTypu = 1"_s), u"Adresy"_s);
    // A sample with the values written out, unlike ExpectedRows, which follows the tables: a
    // mistake in the tables themselves shows only here.
    struct Case
    {
        QString name;
        QString parent; // empty for a root
        int order;
        QString leaf;
        QString valid;
    };
    // The parent is needed to tell rows apart: "Stravování" is first under "Smlouvy" and fifth
    // under "Služby".
    const Case cases[] = {
        {u"Adresy"_s, u""_s, 1, u"N"_s, u"A"_s},
        {u"Telefon"_s, u"Spojení"_s, 1, u"N"_s, u"A"_s},
        {u"Modem"_s, u"Spojení"_s, 4, u"N"_s, u"N"_s},
        {u"Dálnopis"_s, u"Spojení"_s, 7, u"N"_s, u"N"_s},
        {u"Dat.schr."_s, u"Spojení"_s, 11, u"N"_s, u"A"_s},
        {u"Stravování"_s, u"Smlouvy"_s, 1, u"N"_s, u"A"_s},
        {u"Zápis o převodu"_s, u"Smlouvy"_s, 33, u"N"_s, u"A"_s},
        {u"Opatření řešení krizí"_s, u"Opatření"_s, 2, u"N"_s, u"A"_s},
        {u"Proveditelnost opatření"_s, u"Projekty"_s, 3, u"N"_s, u"A"_s},
        {u"Nevyhlášen"_s, u"Krizové stavy"_s, 1, u"N"_s, u"A"_s},
        {u"01. Dlouhodobá inverzní situace"_s, u"Události"_s, 1, u"N"_s, u"A"_s},
        {u"*QBV2. Vnějši ohrožení"_s, u"Události"_s, 25, u"N"_s, u"N"_s},
        {u"TN. Typově nezařazeno"_s, u"Události"_s, 26, u"N"_s, u"A"_s},
        {u"03.03 Vichřice"_s, u"03. Jiné živelní pohromy velkého rozsahu"_s, 3, u"A"_s, u"N"_s},
        {u"*QBV2.03 Vnější vojenské napadení "_s, u"*QBV2. Vnějši ohrožení"_s, 3, u"A"_s, u"N"_s},
        {u"01. Dlouhodobé sucho"_s, u"Události"_s, 27, u"A"_s, u"A"_s},
        {u"NE. Nelze zařadit do typového plánu"_s, u"Události"_s, 50, u"A"_s, u"A"_s},
        {u"Všechny druhy doprav"_s, u"Obory dopravy"_s, 8, u"N"_s, u"A"_s},
        {u"Určení pro KD"_s, u"Zdroje"_s, 4, u"N"_s, u"A"_s},
        {u"Prostředky pro nouzové ubytování"_s, u"Prostředky"_s, 59, u"N"_s, u"A"_s},
        {u"Stravování"_s, u"Služby"_s, 5, u"N"_s, u"A"_s},
        {u"Obnova železniční infrastruktury"_s, u"Služby"_s, 32, u"N"_s, u"A"_s},
        {u"Kombinovaná doprava - infrastruktura"_s, u"Oblasti krizového plánu"_s, 13, u"N"_s, u"A"_s},
        {u"Havarijní znečištění ovzduší"_s, u"Průmyslové aj. havárie"_s, 6, u"N"_s, u"A"_s},
        {u"Rozsah dopadů TP"_s, u""_s, 1, u"N"_s, u"A"_s},
        {u"značné"_s, u"Intenzita dopadů TP"_s, 3, u"N"_s, u"A"_s},
        {u"23.Narušení zákonnosti velkého rozsahu"_s, u"Typové plány 2003"_s, 23, u"N"_s, u"A"_s},
        {u"Ropa závody"_s, u"Neplatné typy"_s, 11, u"A"_s, u"A"_s},
        {u"Cenový index"_s, u"Neplatné typy"_s, 17, u"N"_s, u"A"_s},
        {u"Doplněk názvu SÚKL"_s, u"Parametry prostředků a služeb"_s, 64, u"N"_s, u"A"_s},
        {u"Obvod [cm]"_s, u"Parametry prostředků a služeb"_s, 55, u"N"_s, u"A"_s},
        {u"Obvod [cm]"_s, u"Parametry zdrojů"_s, 40, u"N"_s, u"A"_s},
        {u"Povodňová komise"_s, u"Skupiny krizového řízení"_s, 10, u"N"_s, u"A"_s},
        {u"Stavy ochraňovatelů / Stavy ZEPO"_s, u"Kontrola na ZEPO"_s, 4, u"N"_s, u"A"_s},
        {u"U ochraňovatele je jiný kód PKW než v ZEPO"_s, u"Stavy ochraňovatelů / Stavy ZEPO"_s, 6, u"A"_s, u"A"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.parent + u" / "_s + c.name).toStdString());
        // For a root the join finds no parent, and COALESCE turns that into the empty text of the
        // case. The whole list is compared, so a second row of the same name and parent fails as
        // well.
        const QStringList rows =
            Rows(Db(), u"SELECT t.PorTypu, t.JePosledni, t.JePlatny FROM Typy t "
                       u"LEFT JOIN Typy p ON p.nTypu = t.nTypuVys "
                       u"WHERE t.NazTypu = '%1' AND COALESCE(p.NazTypu, '') = '%2'"_s.arg(c.name, c.parent));
        const QString expected = QStringList{QString::number(c.order), c.leaf, c.valid}.join(u'|');
        EXPECT_EQ(rows, QStringList{expected});
    }
    // "Modem", "Dálnopis", the group "*QBV2. Vnějši ohrožení" and the 56 old threat subtypes.
    EXPECT_EQ(Value(u"SELECT COUNT(*) FROM Typy WHERE JePlatny = 'N'"_s), u"59"_s);
}

TEST_P(QelDbSeedTest, TheSeededKindsAreClassifiedByTheKeysThisDatabaseGaveThem)
{
    ASSERT_TRUE(OpenAsApplication(ConnectString()));
    // A separate object that has not run the seed, so its answers rest on what LoadTypeKeys finds
    // in the tables.
    CQelDb database;
    database.OpenEx(ConnectString());
    ASSERT_TRUE(database.LoadTypeKeys());
    struct Case
    {
        QString name;
        QString parent;
        bool need;
        int valueKind; // 1 number, 2 date, 3 yes/no, 0 text
        bool text;
    };
    // "Objem [ml]" stands here twice, as a number under one parent and without a value kind under
    // the other, so a lookup by name would give one of them wrongly.
    const Case cases[] = {
        {u"Voda tekoucí pitná"_s, u"Prostředky"_s, true, 0, false},
        {u"Software"_s, u"Prostředky"_s, true, 0, false},
        {u"Oleje"_s, u"Prostředky"_s, false, 0, false},
        {u"Potraviny"_s, u"Prostředky"_s, false, 0, false},
        {u"Stav tachometru"_s, u"Parametry zdrojů"_s, false, 1, false},
        {u"Cena celkem"_s, u"Neplatné typy"_s, false, 1, false},
        {u"Objem [ml]"_s, u"Parametry zdrojů"_s, false, 1, false},
        {u"Objem [ml]"_s, u"Parametry prostředků a služeb"_s, false, 0, false},
        {u"V evidenci ode dne"_s, u"Parametry zdrojů"_s, false, 2, false},
        {u"Je vypořádáno DPH a CLO"_s, u"Parametry zdrojů"_s, false, 3, false},
        {u"Palivo [druh]"_s, u"Parametry prostředků a služeb"_s, false, 0, true},
        {u"Kód SÚKL"_s, u"Parametry prostředků a služeb"_s, false, 0, true},
        {u"VIN"_s, u"Parametry zdrojů"_s, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.parent + u" / "_s + c.name).toStdString());
        // An inner join is enough, because each case has a parent.
        const long key = Value(u"SELECT t.nTypu FROM Typy t JOIN Typy p ON p.nTypu = t.nTypuVys "
                               u"WHERE t.NazTypu = '%1' AND p.NazTypu = '%2'"_s.arg(c.name, c.parent))
                             .toLong();
        // A name that isn't found gives an empty text and so 0, which would count as a need and
        // could hide the mistake.
        ASSERT_GT(key, 0);
        EXPECT_EQ(database.IsNeedKind(key), c.need);
        // The same numbering as in the cases: the first kind that applies wins, and 0 means none
        // of the three.
        const int valueKind = database.IsNumberParamType(key)  ? 1
                              : database.IsDateParamType(key)  ? 2
                              : database.IsYesNoParamType(key) ? 3
                                                               : 0;
        EXPECT_EQ(valueKind, c.valueKind);
        EXPECT_EQ(database.IsTextParamType(key), c.text);
    }
    database.Close();
}

TEST_P(QelDbSeedTest, TheRunReportsItsStepsToAProgressWindowWithoutCancel)
{
    QStringList log;
    ASSERT_TRUE(OpenAsApplication(ConnectString(), nullptr,
                                  [&log](CQelDb& database) { database.SetProgressFactory(RecordingProgress(log)); }));
    // Five entries come before the first step: caption, range, step, text and the hidden cancel
    // button. With the 13 steps that makes 18, the offset at which the migration test starts to
    // read its log.
    QStringList expected{u"QELZYR, aktualizace systému"_s, u"range 0..13"_s, u"step 1"_s,
                         u"Probíhá aktualizace systému QELZYR ..."_s, u"cancel hidden"_s};
    for (int step = 0; step < 13; ++step)
        expected << u"step it"_s;
    // Comparing the whole list also shows that no step is missing or added and that nothing
    // follows the close.
    expected << u"closed"_s;
    EXPECT_EQ(log, expected);
    EXPECT_EQ(Initialised(), u"A"_s);
}

TEST_P(QelDbSeedTest, AProgressWindowThatCannotBeMadeLeavesTheDatabaseUnmarkedAndSaysWhy)
{
    QStringList messages;
    OpenAsApplication(ConnectString(), &messages, [](CQelDb& database) {
        // A null pointer stands for a window that could not be created; the run has to notice it
        // before using it.
        database.SetProgressFactory([](const QString&) { return std::unique_ptr<CZyrProgressCallback>(); });
    });
    // Exactly one message: the cause is neither lost nor reported a second time on the way out.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(u"okno"_s)) << messages[0].toStdString();
    // The first open left nothing behind.
    EXPECT_EQ(TableCount(), u"0"_s);
}

TEST_P(QelDbSeedTest, AfterTheCreateNodeCommandTheRunLeavesTheDefaultMapProfileOut)
{
    ASSERT_TRUE(
        OpenAsApplication(ConnectString(), nullptr, [](CQelDb& database) { database.SetSeedMapProfile(false); }));
    EXPECT_EQ(Initialised(), u"A"_s);
    EXPECT_EQ(TreeRows(Db()), ExpectedRows());
    // The run still counts as complete with all five tables empty, so an empty profile alone must
    // not be taken for an unfinished seed.
    for (const QString& table :
         {u"MapPodkl"_s, u"MapPodklSoub"_s, u"MapPodklDat"_s, u"MapPodklZdroje"_s, u"MapAtrib"_s})
        EXPECT_EQ(Value(u"SELECT COUNT(*) FROM "_s + table), u"0"_s) << table.toStdString();
}

// Data imported from an older database version: buildings with addresses of organisations'
// kind and threats of the own and another node with old, new, foreign, missing and dangling types.
TEST_P(QelDbSeedTest, DataImportedFromAnOlderVersionAreMigrated)
{
    // Makes the tables and the built-in types first, since the imported rows below refer to their
    // keys.
    ASSERT_TRUE(OpenAsApplication(ConnectString()));
    // The node that the run took as its own for the default map profile.
    const QString own = Value(u"SELECT nUzlu FROM MapPodkl"_s);
    ASSERT_FALSE(own.isEmpty());
    const QString other = u"9999"_s;
    // A second node, whose rows show that the migration keeps to the data of its own installation.
    Exec(u"INSERT INTO Uzle (nUzlu, gUzlu) VALUES (9999, 'B6D0C1A4-5E0F-4C59-9C8B-3F1E2A7D9C10')"_s);
    // Keys differ between databases, so each type is found by name in the seed table and then by
    // guid in this database.
    const auto event = [this](QStringView name) { return TypeKey(FindSeedTypeGuid(EventTypeRows(), name)); };
    const QString organisationAddress = TypeKey(u"AECE4E64-5C9E-11D4-95E5-0020AF90AECE"_s);
    const QString buildingAddress = TypeKey(u"2BE8159C-AA8F-4EB4-BAA4-932E39B36AA0"_s);
    const QString storm = event(u"03.03 Vichřice");
    const QString wind = event(u"05. Extrémní vítr");
    const QString insurance = event(u"12.05 Krize pojišťovnictví");
    const QString finance = event(u"22. Narušení finančního a devizového hospodářství státu velkého rozsahu");
    const QString forestFire = event(u"03.01 Rozsáhlý lesní požár");
    const QString unclassified = event(u"NE. Nelze zařadit do typového plánu");
    const QString flood = event(u"06. Povodeň");
    const QString resources = TypeKey(u"7C9D6F95-CE9B-469B-AA16-291BE16813BE"_s);
    // One imported threat with the type that it has afterwards, if the imported version calls for
    // this migration.
    struct Threat
    {
        QString node;
        QString type;
        QString migrated;
    };
    // Three old types move to new ones, "03.01" to the unclassified type. A type that is already
    // new, a key from another branch of the tree and a missing type stay, and so does the old type
    // of the other node.
    const Threat threats[] = {
        {own, storm, wind},    {own, insurance, finance},   {own, forestFire, unclassified},
        {own, flood, flood},   {own, resources, resources}, {own, u"NULL"_s, u"<NULL>"_s},
        {other, storm, storm},
    };
    struct Case
    {
        QString imported;
        bool buildings;
        bool threats;
    };
    // The two migrations have separate limits: both run for 6.13 and 6.2, only the threats for
    // 7.20, and neither for 7.60, 8.30 or a database that was not imported.
    const Case cases[] = {
        {u"6.13"_s, true, true},   {u"6.2"_s, true, true},    {u"7.20"_s, false, true},
        {u"7.60"_s, false, false}, {u"8.30"_s, false, false}, {u""_s, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.imported.toStdString());
        // Each case starts from the same rows. Buildings are deleted before the addresses they
        // point to.
        for (const QString& table : {u"Ohrozeni"_s, u"Budovy"_s, u"Adresy"_s})
            Exec(u"DELETE FROM "_s + table);
        // Own building with an address, another node's building with one, own building without.
        Exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, nTypuAdresy, Misto) VALUES "
             u"(1, 'A1', %1, %3, 'Praha'), (2, 'A2', %2, %3, 'Brno')"_s.arg(own, other, organisationAddress));
        Exec(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, nAdresy, NazBudovy) VALUES "
             u"(1, 'B1', %1, 1, 'Sklad'), (2, 'B2', %2, 2, 'Depo'), (3, 'B3', %1, NULL, 'Garáž')"_s.arg(own, other));
        // The first arg fills both places of %1, key and guid, so row 1 gets 1 and 'O1'. The type
        // goes in without quotes, which lets the text NULL become a real null.
        for (int n = 0; n < int(std::size(threats)); ++n)
            Exec(u"INSERT INTO Ohrozeni (nOhrozeni, gOhrozeni, nUzlu, nTypuOhrozeni) VALUES (%1, 'O%1', %2, %3)"_s
                     .arg(n + 1)
                     .arg(threats[n].node, threats[n].type));
        // The open before has set the mark, and without 'N' this one would have no run to carry
        // the migration.
        MarkForSeeding();
        QStringList log;
        ASSERT_TRUE(OpenAsApplication(ConnectString(), nullptr, [&](CQelDb& database) {
            database.SetImportedDbVersion(c.imported);
            database.SetProgressFactory(RecordingProgress(log));
        }));
        EXPECT_EQ(Initialised(), u"A"_s);

        const QStringList addresses = Rows(Db(), u"SELECT nTypuAdresy FROM Adresy ORDER BY nAdresy"_s);
        // Only the address of the node's own building may change; the second address belongs to
        // the other node and keeps its type in each case.
        EXPECT_EQ(addresses, (QStringList{c.buildings ? buildingAddress : organisationAddress, organisationAddress}));
        QStringList expectedTypes;
        // A missing type reads back as "<NULL>" whether or not the threats are migrated; the other
        // types stay as inserted when they aren't.
        for (const Threat& threat : threats)
            expectedTypes << (c.threats ? threat.migrated : threat.type == u"NULL"_s ? u"<NULL>"_s : threat.type);
        EXPECT_EQ(Rows(Db(), u"SELECT nTypuOhrozeni FROM Ohrozeni ORDER BY nOhrozeni"_s), expectedTypes);

        // What the window shows after the thirteen steps.
        QStringList tail;
        // Builds the log of one migration: four entries to reset the window, then a text and a
        // step for each row. Two buildings make 4 + 4 = 8 entries and six threats 4 + 12 = 16.
        const auto rows = [&tail](const QString& text, const QString& what, int count) {
            tail << text << u"pos 0"_s << u"range 0..%1"_s.arg(count) << u"step 1"_s;
            for (int row = 1; row <= count; ++row)
                tail << text + u"(%1 %2/%3)"_s.arg(what).arg(row).arg(count) << u"step it"_s;
        };
        if (c.buildings)
            rows(u"Probíhá doplnění typu adresy pro budovy ... "_s, u"Budova"_s, 2);
        if (c.threats)
            rows(u"Aktualizují se ohrožení ... "_s, u"Ohrožení"_s, 6);
        tail << u"closed"_s;
        // At least 18 + tail.size() entries must be there. With both migrations that is 18 + 8 +
        // 16 + 1 = 43, with none 19.
        ASSERT_GT(log.size(), 18 + tail.size() - 1);
        // Skips the seed's own part of the log, so the migrations must follow it in the same
        // window, buildings first.
        EXPECT_EQ(log.mid(18), tail);
    }
}

TEST_P(QelDbSeedTest, AMigrationThatCannotSaveItsRowsEndsTheRunUnmarkedAndSaysWhy)
{
    ASSERT_TRUE(OpenAsApplication(ConnectString()));
    // An own building whose address the migration changes, in an address table that refuses
    // every change (the open completes a table of another shape, so a trigger stands in).
    const QString own = Value(u"SELECT nUzlu FROM MapPodkl"_s);
    const QString organisationAddress = TypeKey(u"AECE4E64-5C9E-11D4-95E5-0020AF90AECE"_s);
    Exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, nTypuAdresy, Misto) VALUES (1, 'A1', %1, %2, 'Praha')"_s.arg(
        own, organisationAddress));
    Exec(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, nAdresy, NazBudovy) VALUES (1, 'B1', %1, 1, 'Sklad')"_s.arg(
        own));
    if (IsSqlite()) {
        // The trigger refuses updates only, so the rows can still be read and the failure comes at
        // the save.
        Exec(u"CREATE TRIGGER AdresyZamcene BEFORE UPDATE ON Adresy BEGIN SELECT RAISE(ABORT, 'zamčeno'); END"_s);
    } else {
        Exec(u"CREATE FUNCTION AdresyZamcene() RETURNS trigger LANGUAGE plpgsql AS "
             u"'BEGIN RAISE EXCEPTION ''zamčeno''; END'"_s);
        Exec(u"CREATE TRIGGER AdresyZamcene BEFORE UPDATE ON Adresy FOR EACH ROW EXECUTE FUNCTION AdresyZamcene()"_s);
    }
    MarkForSeeding();
    QStringList messages;
    QStringList log;
    // The version makes the run change the building's address, which the trigger then refuses;
    // here the open as a whole must fail.
    EXPECT_FALSE(OpenAsApplication(ConnectString(), &messages, [&log](CQelDb& database) {
        database.SetImportedDbVersion(u"6.13"_s);
        database.SetProgressFactory(RecordingProgress(log));
    }));
    // One message that carries the database's own text, so the user learns the cause and not just
    // that something failed.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(u"zamčeno"_s)) << messages[0].toStdString();
    EXPECT_NE(Initialised(), u"A"_s);
    // Checked with ASSERT because last() must not be called on an empty list.
    ASSERT_FALSE(log.isEmpty());
    // The window must be gone even when the run ends by an error.
    EXPECT_EQ(log.last(), u"closed"_s);
}

TEST_P(QelDbSeedTest, AMigrationThatCannotReadItsRowsLeavesTheDatabaseUnmarkedAndNamesIt)
{
    ASSERT_TRUE(OpenAsApplication(ConnectString()));
    const QString own = Value(u"SELECT nUzlu FROM MapPodkl"_s);
    // The address has no type, and the building below points to it, which gives the migration a
    // row to read.
    Exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto) VALUES (1, 'A1', %1, 'Praha')"_s.arg(own));
    Exec(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, nAdresy, NazBudovy) VALUES (1, 'B1', %1, 1, 'Sklad')"_s.arg(
        own));
    MarkForSeeding();
    QStringList messages;
    {
        // The buildings' rows, not their count.
        CDbFaultInjection fault(u"FROM Budovy AS Budovy WHERE Budovy.nAdresy"_s, u"42000"_s);
        OpenAsApplication(ConnectString(), &messages,
                          [](CQelDb& database) { database.SetImportedDbVersion(u"6.13"_s); });
        // Should the wording of the query change, the fault would never strike and the test would
        // prove nothing; this line reports it.
        EXPECT_TRUE(fault.HasFired());
    }
    // The open says what failed, the run what it left undone.
    ASSERT_EQ(messages.size(), 2) << messages.join(u'\n').toStdString();
    EXPECT_TRUE(messages[0].startsWith(u"Chyba otevření Budovy: "_s)) << messages[0].toStdString();
    EXPECT_TRUE(messages[1].endsWith(u"typy adres budov (budovy nešly přečíst)"_s)) << messages[1].toStdString();
    // A migration left undone keeps the mark off, so it isn't taken for finished at the next open.
    EXPECT_NE(Initialised(), u"A"_s);
}

TEST_P(QelDbSeedTest, ARunThatCannotWriteTheCodeTreeLeavesTheDatabaseUnmarkedAndSaysWhy)
{
    // An older code tree without the columns of the seeding, which the open adds, and with a
    // check that refuses every row.
    CRsZyrTypy lean;
    QString table = CreateTableStatement(lean, IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql);
    // Goes in before the closing bracket, the last character of the statement, so "(...)" becomes
    // "(..., CHECK (nTypu < 0))". Keys count up from 1, so no row passes.
    table.insert(table.size() - 1, u", CHECK (nTypu < 0)"_s);
    Exec(table);
    // The second open must fail as the first did; it may not take the existing but empty code tree
    // for a finished one.
    for (int open = 1; open <= 2; ++open) {
        SCOPED_TRACE(open);
        QStringList messages;
        OpenAsApplication(ConnectString(), &messages);
        EXPECT_FALSE(messages.isEmpty());
        EXPECT_NE(Initialised(), u"A"_s);
        EXPECT_EQ(Rows(Db(), u"SELECT COUNT(*) FROM Typy"_s), QStringList{u"0"_s});
    }
}

// The first open makes the tables, the system rows, the node's row and the seed in one transaction: failing at any
// of them, it leaves the empty database empty, so that the next open starts it afresh and completes it.
TEST_P(QelDbSeedTest, AFirstOpenThatFailsAnywhereLeavesTheDatabaseAsItWas)
{
    // A table, the default map profile in the middle of the seed, the seeded rows' time after it, the seed's mark.
    for (const QString& statement :
         {u"CREATE TABLE Osoby"_s, u"INTO MapPodkl"_s, u"UPDATE Typy"_s, u"UPDATE ZyrSys SET HodnZyrSys"_s}) {
        // The four statements lie from the start of the run to its very end, and each must undo
        // everything before it.
        SCOPED_TRACE(statement.toStdString());
        QStringList messages;
        {
            // SQLSTATE 08S01 stands for a broken connection. The block limits the fault to this
            // one open.
            CDbFaultInjection fault(statement, u"08S01"_s);
            EXPECT_FALSE(OpenAsApplication(ConnectString(), &messages));
            EXPECT_TRUE(fault.HasFired());
        }
        EXPECT_FALSE(messages.isEmpty());
        // No table is left, not even the system table, so the next statement in the list again
        // meets an empty database.
        EXPECT_EQ(TableCount(), u"0"_s);
    }
    QStringList messages;
    // After four failures the same database takes a full open without any cleaning by hand.
    ASSERT_TRUE(OpenAsApplication(ConnectString(), &messages)) << messages.join(u'\n').toStdString();
    EXPECT_EQ(Initialised(), u"A"_s);
    EXPECT_EQ(TreeRows(Db()), ExpectedRows());
    EXPECT_NE(Value(u"SELECT COUNT(*) FROM MapPodkl"_s), u"0"_s);
}

// Each register's declared rule, by that declaration alone, is the lookup's search and the save's check: a stored
// row is found by its typed text, and a second row of the text is refused by the save even without the index.
TEST_P(QelDbSeedTest, EveryDeclaredUniqueRuleFindsATypedRowAndTheSaveRefusesADuplicate)
{
    QelRegisterModules();
    ASSERT_TRUE(OpenAsApplication(ConnectString()));
    CQelDb database;
    database.OpenEx(ConnectString());
    // The node of this installation, whose rows the registers save.
    const long node = CRsUziv(&database).GetOwnNode();
    // Without a node of its own the rows below would carry a scope that no register looks in.
    ASSERT_GT(node, 0);
    // Counted so that an empty list of tables or rules can't let the test pass with nothing
    // checked.
    int rules = 0;
    for (const CZyrRecordsetClass* table : QelRegisteredTables()) {
        // Serves only to read the table's name, key column and rules; the lookup and the save each
        // get a fresh object.
        const std::unique_ptr<CZyrRecordset> probe = table->CreateObject(&database);
        for (const CZyrUniqueRule& rule : probe->GetUniqueRules()) {
            const QString name = probe->GetDefaultSQL();
            SCOPED_TRACE((name + u'.' + rule.textColumn).toStdString());
            ++rules;
            const QString keyColumn = probe->GetKeyColumn();
            // The next free key, or 1 in an empty table, where MAX gives null.
            const long key = Value(u"SELECT COALESCE(MAX(%1), 0) + 1 FROM %2"_s.arg(keyColumn, name)).toLong();
            // Written by plain SQL, past the save and its check. The text is lower case while the
            // search uses "Q7", so a match has to ignore case. Columns not named here stay null.
            Exec(u"INSERT INTO %1 (%2, %3, %4) VALUES (%5, %6, 'q7')"_s
                     .arg(name, keyColumn, rule.scopeColumn, rule.textColumn)
                     .arg(key)
                     .arg(node));
            // Without the index only the save's own check can refuse the second row.
            Exec(u"DROP INDEX %1"_s.arg(rule.IndexName(name)));
            // Fills the members that the rule looks at through their untyped pointers, which
            // relies on the scope and within columns being long and the text column a QString. The
            // within columns get the pseudo null, to match the null in the stored row.
            const auto typed = [&](CZyrRecordset& rows) {
                for (const CZyrColumn& column : rows.GetColumns()) {
                    if (column.name == rule.scopeColumn)
                        *static_cast<long*>(column.member) = node;
                    else if (rule.withinColumns.contains(column.name))
                        *static_cast<long*>(column.member) = kPseudoNullLong;
                    else if (column.name == rule.textColumn)
                        *static_cast<QString*>(column.member) = u"Q7"_s;
                }
            };
            const std::unique_ptr<CZyrRecordset> lookup = table->CreateObject(&database);
            typed(*lookup);
            // No condition is added to the declared rule. The key is defined after the members are
            // filled, so that the search works with the typed values.
            lookup->SetUniqueCondition(QString());
            lookup->DefineUniqueKey();
            EXPECT_EQ(lookup->FindUniqueMatch(), key);

            const std::unique_ptr<CZyrRecordset> second = table->CreateObject(&database);
            ASSERT_TRUE(second->OpenEmpty());
            second->AddNew();
            typed(*second);
            QString refusal;
            // If the save goes through, refusal stays empty and the check for "Q7" below fails, so
            // a missing exception is noticed too.
            try {
                second->Update();
            } catch (const CDBException& e) {
                refusal = e.m_strError;
            }
            second->Close();
            EXPECT_TRUE(refusal.contains(u"Q7"_s)) << refusal.toStdString();
            // UPPER counts the stored 'q7' and a possible 'Q7' alike, so 1 means that the refused
            // row really was not written.
            EXPECT_EQ(Value(u"SELECT COUNT(*) FROM %1 WHERE UPPER(%2) = 'Q7'"_s.arg(name, rule.textColumn)), u"1"_s);
        }
    }
    EXPECT_GT(rules, 0);
}

ZYR_INSTANTIATE_DATABASE_TESTS(QelDbSeedTest);

} // namespace ZYR_UNITY_ID
} // namespace
