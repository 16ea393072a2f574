/*
 * Checks how record classes become a database schema. The classes declare keys, columns, lookups
 * and child lists, CSchemaDb registers them, and CreateMissingTables creates or completes the
 * tables, references and indexes from these declarations. The tests then read the result back
 * through the fixture's helpers: the catalog gives the indexes, and statements that must be
 * accepted or refused prove the references. Several tests run a list of cases on one database,
 * where a later case starts on what the earlier ones left. The last tests use the finished schema
 * to check deferred references and exact decimals.
 */
#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/platform/db/DbFaultInjection.h"
#include "framework/platform/odbc/OdbcStatement.h"

#include <QFile>

namespace {
namespace ZYR_UNITY_ID {

// Three tables as a register declares them: a grandparent with a GUID and a node, a parent that
// looks the grandparent up and lists its children, and the children with a unique code.
class CRsSchGrand : public CZyrDynCreate<CRsSchGrand>
{
public:
    explicit CRsSchGrand(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        // The order of the columns below matters: the INSERT statements of the tests name no
        // columns, so their values follow it, as in (1, 'G-1', 7) for key, GUID and node.
        SetDefaultSQL(QStringLiteral("SchGrand"));
        AddKeyColumn(QStringLiteral("nSchGrand"), &m_nSchGrand);
        // The GUID column brings a unique index without a further declaration, and the node column
        // below a plain one; the first test expects both.
        AddGuidColumn(QStringLiteral("gSchGrand"), &m_gSchGrand, 36);
        AddColumn(QStringLiteral("nUzlu"), &m_nUzlu);
    }
    long m_nSchGrand = 0;
    QString m_gSchGrand;
    long m_nUzlu = 0;
};

// Holds the parent's key as a plain column and declares no reference itself. The reference exists
// only because CRsSchParent lists this class as its child.
class CRsSchChild : public CZyrDynCreate<CRsSchChild>
{
public:
    explicit CRsSchChild(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("SchChild"));
        AddKeyColumn(QStringLiteral("nSchChild"), &m_nSchChild);
        AddColumn(QStringLiteral("nSchParent"), &m_nSchParent);
        // The length 10 is what CreateOlderDatabase shortens to 5 to get a column whose type
        // differs from the declaration.
        AddColumn(QStringLiteral("KodSchChild"), &m_strKodSchChild, 10);
    }
    // The database gets only a plain index for this key, as the expected index lists show, so that
    // index does not keep duplicate codes out.
    void DefineUniqueKey() override { AddUniqueText(&m_strKodSchChild, QStringLiteral("KodSchChild")); }
    long m_nSchChild = 0;
    long m_nSchParent = 0;
    QString m_strKodSchChild;
};

class CRsSchParent : public CZyrDynCreate<CRsSchParent>
{
public:
    explicit CRsSchParent(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("SchParent"));
        AddKeyColumn(QStringLiteral("nSchParent"), &m_nSchParent);
        AddColumn(QStringLiteral("nSchGrand"), &m_nSchGrand);
        AddColumn(QStringLiteral("PoznSchParent"), &m_strPoznSchParent, 100);
        // The lookup is what makes nSchGrand a foreign key to SchGrand and gives it an index.
        AddLookup(&m_nSchGrand, QStringLiteral("nSchGrand"), std::make_unique<CRsSchGrand>(pDatabase));
        // Declares the reference from the master's side: SchChild.nSchParent must point to a row
        // of this table, and gets its index too.
        AddChild(QStringLiteral("nSchParent"), QStringLiteral("SchChild_nSchParent"),
                 std::make_unique<CRsSchChild>(pDatabase));
    }
    long m_nSchParent = 0;
    long m_nSchGrand = 0;
    QString m_strPoznSchParent;
};

// A table that a later version of the program adds.
class CRsSchAdded : public CZyrDynCreate<CRsSchAdded>
{
public:
    explicit CRsSchAdded(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        // This table stands only where a test pushes the class onto its list; kChildFirst leaves
        // it out, so its presence shows whether a completion went through.
        SetDefaultSQL(QStringLiteral("SchAdded"));
        AddKeyColumn(QStringLiteral("nSchAdded"), &m_nSchAdded);
        AddColumn(QStringLiteral("nSchGrand"), &m_nSchGrand);
        // Needed for the check that a row referring to the absent grandparent 99 is refused.
        AddLookup(&m_nSchGrand, QStringLiteral("nSchGrand"), std::make_unique<CRsSchGrand>(pDatabase));
    }
    long m_nSchAdded = 0;
    long m_nSchGrand = 0;
};

// The children as a broken build declares them: a column no database can add.
class CRsSchChildBroken : public CZyrDynCreate<CRsSchChildBroken>
{
public:
    explicit CRsSchChildBroken(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        // The same table name as CRsSchChild: registered next to it, the class makes the
        // completion find a table that exists but lacks a column.
        SetDefaultSQL(QStringLiteral("SchChild"));
        AddKeyColumn(QStringLiteral("nSchChild"), &m_nSchChild);
        // A reserved word of SQL as the column name makes the statement that adds it fail, and
        // gives the test a word to look for in the message.
        AddColumn(QStringLiteral("select"), &m_nSelect);
    }
    long m_nSchChild = 0;
    long m_nSelect = 0;
};

// Quantities and money as exact decimals.
class CRsSchAmount : public CZyrDynCreate<CRsSchAmount>
{
public:
    explicit CRsSchAmount(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("SchAmount"));
        AddKeyColumn(QStringLiteral("nSchAmount"), &m_nSchAmount);
        // The members are texts, so a value such as 0.1 is never rounded to a binary
        // floating-point number inside the record.
        AddNumericColumn(QStringLiteral("MnoSchAmount"), &m_strMnoSchAmount, 14, 3);
        AddNumericColumn(QStringLiteral("CenaSchAmount"), &m_strCenaSchAmount, kZyrMoneyPrecision, kZyrMoneyScale);
    }
    long m_nSchAmount = 0;
    QString m_strMnoSchAmount;
    QString m_strCenaSchAmount;
};

// Registers the framework's tables and then the given classes in the order given.
class CSchemaDb : public CZyrDatabase
{
public:
    explicit CSchemaDb(std::vector<const CZyrRecordsetClass*> classes) : m_classes(std::move(classes)) {}
    void RegisterTables() override
    {
        // The framework's tables have to come first, since the expected table list begins with
        // them.
        CZyrDatabase::RegisterTables();
        for (const CZyrRecordsetClass* recordsetClass : m_classes)
            RegisterTable(recordsetClass);
    }
    // Plain pointers that this class does not delete; the class descriptions must outlive the
    // database object.
    std::vector<const CZyrRecordsetClass*> m_classes;
};

// Child before parent before grandparent is the hardest order: created as listed, SchChild would
// refer to a table that does not exist yet. The tests pass only if the completion orders the
// tables by their references.
const std::vector<const CZyrRecordsetClass*> kChildFirst = {
    ZyrRecordsetClassOf<CRsSchChild>(), ZyrRecordsetClassOf<CRsSchParent>(), ZyrRecordsetClassOf<CRsSchGrand>()};

// Adds the helpers that read tables, indexes and log lines back. They look at the database itself
// and not at the CSchemaDb under test, so they show what really reached it.
class ZyrDatabaseSchemaTest : public ZyrDataTest
{
protected:
    // The IX_ indexes of the table as "name column" (with " unique"), in lower case.
    QStringList Indexes(const QString& table)
    {
        COdbcStatement catalog(ZyrDb());
        // Unique and plain indexes are both wanted here; NON_UNIQUE tells them apart below.
        catalog.Statistics(table, false);
        const int name = catalog.FindColumn(QStringLiteral("INDEX_NAME"));
        const int column = catalog.FindColumn(QStringLiteral("COLUMN_NAME"));
        const int nonUnique = catalog.FindColumn(QStringLiteral("NON_UNIQUE"));
        QStringList indexes;
        // The catalog gives one row for each column of an index, so an index on two columns would
        // yield two entries with the same name.
        while (catalog.Fetch()) {
            // A catalog may also return a row of table statistics that has no index name. It
            // becomes an empty text here and drops out at the prefix test.
            const QString index = catalog.GetText(name).value_or(QString()).toLower();
            const QString indexed = catalog.GetText(column).value_or(QString()).toLower();
            // Zero means unique. A missing value counts as 1, so an index is called unique only
            // when the catalog says so.
            const bool unique = catalog.GetLong(nonUnique).value_or(1) == 0;
            // The prefix leaves out the indexes that the database makes for primary keys, whose
            // names differ between the kinds. Lower case evens out how the kinds store names.
            if (index.startsWith(QLatin1String("ix_")))
                indexes << index + QLatin1Char(' ') + indexed + (unique ? QStringLiteral(" unique") : QString());
        }
        // The catalog's order is not the order of the names, so the list is sorted to be
        // comparable with a fixed one.
        indexes.sort();
        return indexes;
    }
    bool Accepted(const QString& sql)
    {
        // The statement is really executed, so an accepted one has its effect: a DELETE that is
        // expected to pass also clears the way for the next check.
        return DbRefusal([&] { Exec(sql); }).isEmpty();
    }
    // The lines that the log gained since the last call, without their time.
    QStringList NewLogLines(const CTestDataApp& app)
    {
        QFile log(app.LogPath());
        QStringList lines;
        // A log that cannot be opened counts as empty and sets the remembered count back to 0.
        if (log.open(QIODevice::ReadOnly))
            lines = QString::fromUtf8(log.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // With 3 lines seen before and 5 in the file now, mid(3) gives the last two, and the count
        // becomes 5.
        QStringList added = lines.mid(m_nLogLines);
        m_nLogLines = lines.size();
        // Cuts off the first two fields separated by spaces, so the rest of the line, with its own
        // spaces, can be compared with a fixed text.
        for (QString& line : added)
            line = line.section(QLatin1Char(' '), 2);
        return added;
    }
    // The database as a build before the added table and column created it: the tables of
    // today's declarations without SchAdded and without the parent's reference nSchGrand, the
    // children's code shorter than today, no indexes.
    void CreateOlderDatabase()
    {
        // This object is never opened: the table schemas come from the declarations alone.
        CSchemaDb today(kChildFirst);
        // Each schema is a copy, so the changes below stay within this loop.
        for (CZyrTableSchema table : today.GetTableSchemas()) {
            if (table.table == QLatin1String("SchParent")) {
                // The column and its foreign key must go together, since a CREATE TABLE whose key
                // names an absent column would be refused.
                std::erase_if(table.columns,
                              [](const CZyrColumn& column) { return column.name == QLatin1String("nSchGrand"); });
                table.foreignKeys.clear();
            }
            // Applies to every table of the list, but only SchChild has a column of this name.
            for (CZyrColumn& column : table.columns) {
                if (column.name == QLatin1String("KodSchChild"))
                    column.length = 5;
            }
            // Creates the table without its IX_ indexes, so the first completion has to add these
            // as well.
            Exec(CreateTableStatement(table, Dialect()));
        }
        // SchParent takes two values here because its reference column was removed above. The rows
        // go in from grandparent to child, as the child's reference needs its parent first.
        for (const char* sql : {"INSERT INTO SchGrand VALUES (1, 'G-1', 7)", "INSERT INTO SchParent VALUES (1, 'P')",
                                "INSERT INTO SchChild VALUES (1, 1, 'A')", "INSERT INTO SchChild VALUES (2, 1, 'B')"})
            Exec(QString::fromUtf8(sql));
    }
    // The rows of the older tables, and which tables and IX_ indexes stand.
    QStringList State()
    {
        // SELECT * makes a column that was left behind visible as an extra value in the rows, so
        // comparing two states also covers the columns.
        QStringList state;
        for (const char* table : {"SchGrand", "SchParent", "SchChild"})
            state << Rows(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QString::fromUtf8(table)))
                  << Indexes(QString::fromUtf8(table));
        // An absent table still adds an empty entry, so two states have the same layout.
        state << (TableExists(QStringLiteral("SchAdded")) ? QStringLiteral("SchAdded") : QString());
        return state;
    }
    // Asks the catalog and not the table, so an absent table is an answer here and no error.
    bool TableExists(const QString& table)
    {
        COdbcStatement catalog(ZyrDb());
        catalog.Tables(table);
        return catalog.Fetch();
    }

    // One count serves every application object of a test, so it is right only as long as they
    // write to the same log.
    qsizetype m_nLogLines = 0;
};

TEST_P(ZyrDatabaseSchemaTest, TablesRegisteredChildFirstGetTheirForeignKeysAndIndexes)
{
    CSchemaDb db(kChildFirst);
    db.OpenEx(ConnectString());
    ASSERT_TRUE(db.CreateMissingTables()) << App().m_messages.Texts().join('\n').toStdString();
    // Registered child first, listed parent first: the list shows the order that the references
    // demand, after the framework's tables.
    EXPECT_EQ(db.GetTableList(), QStringLiteral("ZyrSys;ZyrEvent;Uzle;Typy;SchGrand;SchParent;SchChild"));

    Exec(QStringLiteral("INSERT INTO SchGrand VALUES (1, 'G-1', NULL)"));
    Exec(QStringLiteral("INSERT INTO SchParent VALUES (1, 1, NULL)"));
    Exec(QStringLiteral("INSERT INTO SchChild VALUES (1, 1, 'A')"));
    // The child's reference comes from its master's declaration, the parent's from its lookup.
    EXPECT_FALSE(Accepted(QStringLiteral("DELETE FROM SchParent WHERE nSchParent = 1")));
    // Still refused because the DELETE before it failed, so parent 1 is there and refers to
    // grandparent 1.
    EXPECT_FALSE(Accepted(QStringLiteral("DELETE FROM SchGrand WHERE nSchGrand = 1")));
    // The key 2 is new; only the repeated GUID can make the unique index refuse the row.
    EXPECT_FALSE(Accepted(QStringLiteral("INSERT INTO SchGrand VALUES (2, 'G-1', NULL)")));
    // From the child upwards the same kind of deletion passes, which shows that the refusals above
    // came from the references.
    EXPECT_TRUE(Accepted(QStringLiteral("DELETE FROM SchChild")));
    EXPECT_TRUE(Accepted(QStringLiteral("DELETE FROM SchParent")));

    EXPECT_EQ(Indexes(QStringLiteral("SchGrand")),
              QStringList({"ix_schgrand_gschgrand gschgrand unique", "ix_schgrand_nuzlu nuzlu"}));
    EXPECT_EQ(Indexes(QStringLiteral("SchParent")), QStringList({"ix_schparent_nschgrand nschgrand"}));
    EXPECT_EQ(Indexes(QStringLiteral("SchChild")),
              QStringList({"ix_schchild_kodschchild kodschchild", "ix_schchild_nschparent nschparent"}));
    // ZyrDel is absent from the table list above and yet gets its indexes like a registered table.
    EXPECT_EQ(Indexes(QStringLiteral("ZyrDel")), QStringList({"ix_zyrdel_gdel gdel unique", "ix_zyrdel_nuzlu nuzlu"}));
}

TEST_P(ZyrDatabaseSchemaTest, OpeningAnOlderDatabaseAddsWhatItLacksAndKeepsEveryRow)
{
    CreateOlderDatabase();
    const QStringList grand = Rows(QStringLiteral("SELECT * FROM SchGrand"));
    const QStringList children = Rows(QStringLiteral("SELECT * FROM SchChild ORDER BY 1"));
    std::vector<const CZyrRecordsetClass*> classes = kChildFirst;
    classes.push_back(ZyrRecordsetClassOf<CRsSchAdded>());
    // Each call stands for one start of the program: a new application object, a new database
    // object, and the log lines of that start alone.
    auto open = [&] {
        std::unique_ptr<CTestDataApp> app = ProductApp([&classes] { return std::make_unique<CSchemaDb>(classes); });
        EXPECT_TRUE(app->GetCore()->OpenDatabase()) << app->m_messages.Texts().join('\n').toStdString();
        // Additions and type differences are written to the log only; the user sees no message on
        // a successful start.
        EXPECT_TRUE(app->m_messages.m_messages.empty());
        return NewLogLines(*app);
    };

    const QStringList changes = open();
    for (const char* line : {"Do tabulky SchParent přidán sloupec nSchGrand", "Vytvořena tabulka SchAdded",
                             "V tabulce SchChild vytvořen index IX_SchChild_nSchParent"})
        EXPECT_TRUE(changes.contains(QString::fromUtf8(line))) << line << "\n" << changes.join('\n').toStdString();
    // Exactly one report may appear, for the code created with length 5 against the declared 10. A
    // second one would mean that an equal type is taken for a different one.
    const QStringList typeReports = changes.filter(QStringLiteral("jiný typ"));
    ASSERT_EQ(typeReports.size(), 1) << changes.join('\n').toStdString();
    EXPECT_TRUE(typeReports[0].startsWith(QStringLiteral("Sloupec SchChild.KodSchChild má v databázi jiný typ")));
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM SchGrand")), grand);
    // The columns are named because an added column stands at the end of an existing table, not
    // where the declaration has it. The old row has NULL in it, which the new reference permits.
    EXPECT_EQ(Rows(QStringLiteral("SELECT nSchParent, nSchGrand, PoznSchParent FROM SchParent")),
              QStringList({"1|<NULL>|P"}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM SchChild ORDER BY 1")), children);
    EXPECT_EQ(Indexes(QStringLiteral("SchChild")),
              QStringList({"ix_schchild_kodschchild kodschchild", "ix_schchild_nschparent nschparent"}));
    // The added column and the added table refer as declared.
    EXPECT_FALSE(Accepted(QStringLiteral("INSERT INTO SchParent (nSchParent, nSchGrand) VALUES (2, 99)")));
    EXPECT_FALSE(Accepted(QStringLiteral("INSERT INTO SchAdded VALUES (1, 99)")));

    // The next start changes nothing and tells of the differing type again.
    EXPECT_EQ(open(), typeReports);
}

// An open that finds the schema complete skips the walk of the catalog at the next open: a change
// made since, by another connection or by a program that declares more, is completed all the
// same, and an unchanged database is left as it is, also once a close has gathered statistics.
TEST_P(ZyrDatabaseSchemaTest, AChangeSinceTheLastCompleteOpenIsStillCompleted)
{
    std::vector<const CZyrRecordsetClass*> more = kChildFirst;
    more.push_back(ZyrRecordsetClassOf<CRsSchAdded>());
    // One entry for each table: its name with its indexes, or with "missing" when it cannot be
    // read. A lost table and a lost index thus both change the result.
    const auto shape = [this] {
        QStringList tables;
        for (const char* table : {"SchGrand", "SchParent", "SchChild", "SchAdded"})
            tables << QString::fromUtf8(table) +
                          (Accepted(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)))
                               ? QStringLiteral(": ") + Indexes(QString::fromUtf8(table)).join(u',')
                               : QStringLiteral(" missing"));
        return tables;
    };
    // Every call is a full open, completion and close on a connection of its own, so what one call
    // knows about the schema reaches the next only through the database.
    const auto open = [this](const std::vector<const CZyrRecordsetClass*>& classes) {
        CSchemaDb db(classes);
        db.OpenEx(ConnectString());
        const bool completed = db.CreateMissingTables();
        db.Close();
        return completed;
    };
    ASSERT_TRUE(open(kChildFirst));
    const QStringList complete = shape();
    ASSERT_TRUE(complete.contains(QStringLiteral("SchAdded missing"))) << complete.join('\n').toStdString();
    struct Case
    {
        const char* title;
        const char* change;
        bool declaresMore;
        // An unchanged database gets no new stamp.
        bool unchanged;
    };
    // The cases build on each other. The third creates SchAdded, and only therefore do the last
    // two, which declare it as well, find an unchanged database.
    for (const Case& c :
         {Case{"an index dropped", "DROP INDEX IX_SchChild_nSchParent", false, false},
          Case{"a table dropped", "DROP TABLE SchChild", false, false},
          Case{"the program declares a table more", nullptr, true, false}, Case{"nothing changed", nullptr, true, true},
          Case{"the close gathered statistics", "ANALYZE SchChild", true, true}}) {
        SCOPED_TRACE(c.title);
        if (c.change)
            Exec(QString::fromUtf8(c.change));
        // Armed only where nothing may be written: a statement with this text would then fail and
        // be noticed. The object has to live across the open below.
        std::optional<CDbFaultInjection> noStamp;
        if (c.unchanged)
            noStamp.emplace(QStringLiteral("user_version ="), QStringLiteral("HY000"));
        EXPECT_TRUE(open(c.declaresMore ? more : kChildFirst));
        if (noStamp) {
            EXPECT_FALSE(noStamp->HasFired());
        }
        // The first three entries must equal those of the first open in every case. The last one,
        // SchAdded, may be missing only while the program does not declare it.
        const QStringList now = shape();
        EXPECT_EQ(now.mid(0, 3), complete.mid(0, 3));
        EXPECT_EQ(now.last().endsWith(QLatin1String("missing")), !c.declaresMore) << now.last().toStdString();
    }
}

TEST_P(ZyrDatabaseSchemaTest, AFailedCompletionLeavesTheDatabaseAsItWasAndEndsTheStart)
{
    CreateOlderDatabase();
    const QStringList before = State();
    // The framework tables are created and SchParent gains its column before the children's column fails.
    std::vector<const CZyrRecordsetClass*> classes = kChildFirst;
    // SchChild is now declared twice: the sound class is completed without trouble, and the column
    // of this one makes the whole completion fail.
    classes.push_back(ZyrRecordsetClassOf<CRsSchChildBroken>());
    classes.push_back(ZyrRecordsetClassOf<CRsSchAdded>());
    // The second pass runs on the same database, so it also shows that the first failure left
    // nothing behind that would change the next one.
    for (const bool commandLine : {false, true}) {
        SCOPED_TRACE(commandLine ? "command line" : "window");
        std::unique_ptr<CTestDataApp> app = ProductApp([&classes] { return std::make_unique<CSchemaDb>(classes); });
        app->m_bCommandLine = commandLine;
        EXPECT_FALSE(app->GetCore()->OpenDatabase());
        // A command line run has nobody to show a message to, so its text is looked for in the
        // log. The message has line breaks within one log entry, hence the join and the new split.
        const QStringList shown = commandLine ? NewLogLines(*app).join('\n').split('\n') : app->m_messages.Texts();
        ASSERT_FALSE(shown.isEmpty());
        const QString message = shown.join('\n');
        EXPECT_TRUE(message.contains(QStringLiteral("Strukturu databáze nelze doplnit pro tuto verzi programu, "
                                                    "databáze zůstává beze změny.\nTabulka: SchChild\n")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String("select"), Qt::CaseInsensitive)) << message.toStdString();
        // True in both passes: the window run shows a message, the command line run shows none.
        EXPECT_EQ(commandLine, app->m_messages.m_messages.empty());
        EXPECT_FALSE(app->GetDatabase()->InTransaction());
        EXPECT_EQ(State(), before);
        // Moves the count past the lines of this pass, so the next one reads only its own.
        NewLogLines(*app);
    }
}

// Under a caller's transaction the completion is a part of the caller's work: a failed one gives the caller its
// transaction back as it was and still usable; a completed one is kept or undone with the caller's work.
TEST_P(ZyrDatabaseSchemaTest, ACompletionUnderACallersTransactionIsAPartOfItsWork)
{
    // The caller's own table, which no class declares, so the completion has no part in it.
    Exec(QStringLiteral("CREATE TABLE SchCaller (nSchCaller integer)"));
    std::vector<const CZyrRecordsetClass*> classes = kChildFirst;
    classes.push_back(ZyrRecordsetClassOf<CRsSchAdded>());
    struct Case
    {
        const char* title;
        // A view in the place of the added table makes its creation fail.
        bool blocked;
        int callerRow;
        bool commit;
        QStringList callerRows;
        bool added;
    };
    // The expected rows add up over the cases: row 1 is committed, row 2 rolled back, row 3
    // committed, which leaves 1 and 3.
    for (const Case& c : {Case{"a failed completion, the caller commits", true, 1, true, {"1"}, false},
                          Case{"a completion, the caller rolls back", false, 2, false, {"1"}, false},
                          Case{"a completion, the caller commits", false, 3, true, {"1", "3"}, true}}) {
        SCOPED_TRACE(c.title);
        if (c.blocked)
            Exec(QStringLiteral("CREATE VIEW SchAdded AS SELECT nSchCaller FROM SchCaller"));
        CSchemaDb db(classes);
        db.OpenEx(ConnectString());
        ASSERT_TRUE(db.BeginTrans());
        // The failure is told by the return value and must leave the outer transaction open, as
        // the next check demands.
        EXPECT_EQ(db.CreateMissingTables(), !c.blocked);
        EXPECT_TRUE(db.InTransaction());
        // Run after the failed completion on purpose: PostgreSQL refuses further statements in a
        // transaction after an error unless it is taken back to a savepoint.
        db.ExecuteSQL(QStringLiteral("INSERT INTO SchCaller VALUES (%1)").arg(c.callerRow));
        if (c.commit)
            db.CommitTrans();
        else
            db.Rollback();
        db.Close();
        // The view has to go before the checks below, because SELECT COUNT(*) would accept it in
        // place of the table.
        if (c.blocked)
            Exec(QStringLiteral("DROP VIEW SchAdded"));
        EXPECT_EQ(Rows(QStringLiteral("SELECT nSchCaller FROM SchCaller ORDER BY nSchCaller")), c.callerRows);
        // The tables created before the failure went with it.
        for (const char* table : {"SchAdded", "SchGrand"})
            EXPECT_EQ(Accepted(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))), c.added) << table;
    }
}

TEST_P(ZyrDatabaseSchemaTest, DeferredForeignKeysAreCheckedAtTheCommit)
{
    CSchemaDb db(kChildFirst);
    db.OpenEx(ConnectString());
    ASSERT_TRUE(db.CreateMissingTables());
    Exec(QStringLiteral("INSERT INTO SchGrand VALUES (1, 'G-1', NULL)"));
    Exec(QStringLiteral("INSERT INTO SchParent VALUES (1, 1, NULL)"));
    struct Case
    {
        const char* title;
        bool restoreParent;
        bool committed;
    };
    for (const Case& c : {Case{"the parent comes back before the commit", true, true},
                          Case{"the reference stays broken", false, false}}) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(db.BeginTrans());
        // Called anew in each case, after the transaction has begun and before the statement that
        // breaks the reference.
        db.DeferForeignKeysToCommit();
        db.ExecuteSQL(QStringLiteral("DELETE FROM SchGrand"));
        if (c.restoreParent)
            db.ExecuteSQL(QStringLiteral("INSERT INTO SchGrand VALUES (1, 'G-1', NULL)"));
        // A refused commit ends the transaction on PostgreSQL, while SQLite leaves it open. The
        // state is therefore asked for before the rollback, which would otherwise have nothing to
        // undo.
        bool committed = true;
        try {
            db.CommitTrans();
        } catch (const CDBException&) {
            committed = false;
            if (db.InTransaction())
                db.Rollback();
        }
        EXPECT_EQ(committed, c.committed);
        // Row 1 is there either way: inserted again and committed, or brought back by the
        // rollback.
        EXPECT_EQ(Rows(QStringLiteral("SELECT nSchGrand FROM SchGrand")), QStringList({"1"}));
    }
    // Without the deferral the first statement is refused.
    EXPECT_FALSE(Accepted(QStringLiteral("DELETE FROM SchGrand")));
}

// A reference that a deletion leaves broken is found before the commit and told in one sentence on both kinds, by the
// tables of both rows; the server's own text is no more than the details.
TEST_P(ZyrDatabaseSchemaTest, ABrokenReferenceFoundBeforeTheCommitNamesBothTablesOnBothKinds)
{
    CSchemaDb db(kChildFirst);
    db.OpenEx(ConnectString());
    ASSERT_TRUE(db.CreateMissingTables());
    Exec(QStringLiteral("INSERT INTO SchGrand VALUES (1, 'G-1', NULL)"));
    Exec(QStringLiteral("INSERT INTO SchParent VALUES (1, 1, NULL)"));
    // The two broken cases break the same reference from opposite ends: parent 1 loses grandparent
    // 1, or parent 2 names a grandparent 9 that never existed. Both must give the same sentence.
    const struct
    {
        const char* title;
        const char* statement;
        bool broken;
    } cases[] = {
        {"the references stay whole", "UPDATE SchParent SET PoznSchParent = 'P'", false},
        {"the referred row is deleted", "DELETE FROM SchGrand", true},
        {"a row refers to one that is not there", "INSERT INTO SchParent VALUES (2, 9, NULL)", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(db.BeginTrans());
        db.DeferForeignKeysToCommit();
        db.ExecuteSQL(QString::fromLatin1(c.statement));
        // Stays without a value when the check passes, which keeps "no refusal" apart from a
        // refusal with an empty text.
        std::optional<QString> refusal;
        try {
            db.CheckDeferredForeignKeys({QStringLiteral("SchGrand"), QStringLiteral("SchParent")});
        } catch (const CDBException& e) {
            refusal = e.m_strError;
        }
        // Every case is undone, the one with whole references too, so the next starts from the
        // same two rows.
        if (db.InTransaction())
            db.Rollback();
        ASSERT_EQ(refusal.has_value(), c.broken);
        if (refusal) {
            // Only the sentence is compared; the details that follow it come from the server and
            // differ between the kinds.
            EXPECT_EQ(
                ZyrTextOf(*refusal),
                QStringLiteral("Záznam tabulky 'SchParent' odkazuje na neexistující záznam tabulky 'SchGrand' !"));
        }
        EXPECT_EQ(Rows(QStringLiteral("SELECT nSchGrand FROM SchGrand")), QStringList({"1"}));
    }
}

TEST_P(ZyrDatabaseSchemaTest, QuantitiesAndMoneyAreExactDecimals)
{
    CSchemaDb db({ZyrRecordsetClassOf<CRsSchAmount>()});
    db.OpenEx(ConnectString());
    ASSERT_TRUE(db.CreateMissingTables());
    long key = 0;
    // The prices try both ends: many digits before the point, and a negative value whose only
    // digit is in the fourth decimal place.
    for (const auto& [quantity, price] : {std::pair{"0.1", "12345678901.2345"}, std::pair{"0.2", "-0.0001"}}) {
        CRsSchAmount amount(&db);
        // The keys given below begin at 1, so a filter on key 0 opens the recordset without rows,
        // ready for AddNew.
        amount.SetKeyFilter(0);
        ASSERT_TRUE(amount.Open());
        amount.AddNew();
        amount.m_nSchAmount = ++key;
        amount.m_strMnoSchAmount = QString::fromUtf8(quantity);
        amount.m_strCenaSchAmount = QString::fromUtf8(price);
        ASSERT_TRUE(amount.Update());
    }
    CRsSchAmount amount(&db);
    // Without a sort the database may return the rows in any order, and the list below is compared
    // in the order of insertion.
    amount.SetSort(QStringLiteral("nSchAmount"));
    ASSERT_TRUE(amount.Open());
    QStringList prices;
    for (; !amount.IsEOF(); amount.MoveNextRow())
        prices << amount.m_strCenaSchAmount;
    EXPECT_EQ(prices, QStringList({"12345678901.2345", "-0.0001"}));
    // The kinds write the scale as they like ("0.300"); a binary sum would be 0.30000000000000004.
    QString sum = Rows(QStringLiteral("SELECT SUM(MnoSchAmount) FROM SchAmount")).value(0);
    // "0.300" becomes "0.30" and then "0.3". The test for a point protects whole numbers: "10"
    // must not become "1".
    while (sum.contains(QLatin1Char('.')) && sum.endsWith(QLatin1Char('0')))
        sum.chop(1);
    EXPECT_EQ(sum, QStringLiteral("0.3"));
    // Compares inside the database: 0.1 + 0.1 meets 0.2 exactly for row 1, while row 2 gives 0.4.
    EXPECT_EQ(Rows(QStringLiteral("SELECT nSchAmount FROM SchAmount WHERE MnoSchAmount + MnoSchAmount = 0.2")),
              QStringList({"1"}));
}

// Parameterized tests run only through such an instantiation; without it every test above would be
// left out.
ZYR_INSTANTIATE_DATABASE_TESTS(ZyrDatabaseSchemaTest);

} // namespace ZYR_UNITY_ID
} // namespace
