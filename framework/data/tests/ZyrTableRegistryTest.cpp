/*
 * Checks how a database registers recordset classes, orders their tables, creates them and empties
 * them. Small recordsets declare keys, parent columns and lookups; the registry must turn those
 * lookups and parent columns into foreign keys and into an order where a referred-to table comes
 * first. The fixture opens a database whose class list a test may replace, but must do so before
 * its first question to the registry, because registration runs once. The tests then compare the
 * registry's answers, the row counts and the messages kept by the test application. The last test
 * opens a product database instead and looks for the framework's own tables.
 */
#include "framework/data/system/RsUzle.h"
#include "framework/data/system/RsZyrEvent.h"
#include "framework/data/system/RsZyrSys.h"
#include "framework/data/system/RsZyrTypy.h"
#include "framework/data/testkit/ZyrDataTestSupport.h"

#include <QFile>

namespace {
namespace ZYR_UNITY_ID {

// Three registered tables: B refers to A and C to B; C is a tree whose parent column is also a
// lookup's, D a tree without one.
class CRsRegA : public CZyrDynCreate<CRsRegA>
{
public:
    explicit CRsRegA(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("RegA"));
        AddKeyColumn(QStringLiteral("nRegA"), &m_nRegA);
        AddGuidColumn(QStringLiteral("gRegA"), &m_gRegA, 36);
    }
    long m_nRegA = 0;
    QString m_gRegA;
};

class CRsRegB : public CZyrDynCreate<CRsRegB>
{
public:
    explicit CRsRegB(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("RegB"));
        AddKeyColumn(QStringLiteral("nRegB"), &m_nRegB);
        AddColumn(QStringLiteral("nRegA"), &m_nRegA);
        // The lookup recordset is handed over by unique_ptr. This declaration is what makes the
        // registry answer RegA as the target of RegB.nRegA.
        AddLookup(&m_nRegA, QStringLiteral("nRegA"), std::make_unique<CRsRegA>(pDatabase));
    }
    long m_nRegB = 0;
    long m_nRegA = 0;
};

// The parent row of C as a lookup of its own (a class of the same table).
class CRsRegCParent : public CZyrDynCreate<CRsRegCParent>
{
public:
    explicit CRsRegCParent(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("RegC"));
        AddKeyColumn(QStringLiteral("nRegC"), &m_nRegC);
    }
    long m_nRegC = 0;
};

class CRsRegC : public CZyrDynCreate<CRsRegC>
{
public:
    explicit CRsRegC(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("RegC"));
        SetParentColumn(&m_nRegCVys, QStringLiteral("nRegCVys"));
        AddKeyColumn(QStringLiteral("nRegC"), &m_nRegC);
        AddColumn(QStringLiteral("nRegB"), &m_nRegB);
        AddColumn(QStringLiteral("nRegCVys"), &m_nRegCVys);
        AddLookup(&m_nRegB, QStringLiteral("nRegB"), std::make_unique<CRsRegB>(pDatabase));
        // A CRsRegC here would build another CRsRegC in its own constructor without end, so the
        // parent row needs the separate class, which has no lookups.
        AddLookup(&m_nRegCVys, QStringLiteral("nRegCVys"), std::make_unique<CRsRegCParent>(pDatabase));
    }
    long m_nRegC = 0;
    long m_nRegB = 0;
    long m_nRegCVys = 0;
};

class CRsRegD : public CZyrDynCreate<CRsRegD>
{
public:
    explicit CRsRegD(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("RegD"));
        // With no lookup on nRegDVys, this call is the source of the reference from RegD to
        // itself.
        SetParentColumn(&m_nRegDVys, QStringLiteral("nRegDVys"));
        SetWbsColumn(&m_strWbsRegD, QStringLiteral("WbsRegD"));
        AddKeyColumn(QStringLiteral("nRegD"), &m_nRegD);
        AddColumn(QStringLiteral("nRegDVys"), &m_nRegDVys);
        AddColumn(QStringLiteral("WbsRegD"), &m_strWbsRegD);
    }
    long m_nRegD = 0;
    long m_nRegDVys = 0;
    QString m_strWbsRegD;
};

// A table's key as a lookup declares it, without the table's own lookups: E and F refer to each
// other through it.
class CRsRegKey : public CZyrRecordset
{
public:
    CRsRegKey(CZyrDatabase* pDatabase, const QString& table) : CZyrRecordset(pDatabase)
    {
        SetDefaultSQL(table);
        // Works for tables whose key is "n" plus the table name: "RegF" gives nRegF.
        AddKeyColumn(QStringLiteral("n") + table, &m_nKey);
    }
    long m_nKey = 0;
};

// A cycle: E refers to F and to A, F to E.
class CRsRegE : public CZyrDynCreate<CRsRegE>
{
public:
    explicit CRsRegE(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("RegE"));
        AddKeyColumn(QStringLiteral("nRegE"), &m_nRegE);
        AddColumn(QStringLiteral("nRegF"), &m_nRegF);
        AddColumn(QStringLiteral("nRegA"), &m_nRegA);
        // A full CRsRegF here would build a CRsRegE, which would build a CRsRegF again, and so on;
        // the bare key ends the chain.
        AddLookup(&m_nRegF, QStringLiteral("nRegF"), std::make_unique<CRsRegKey>(pDatabase, QStringLiteral("RegF")));
        AddLookup(&m_nRegA, QStringLiteral("nRegA"), std::make_unique<CRsRegA>(pDatabase));
    }
    long m_nRegE = 0;
    long m_nRegF = 0;
    long m_nRegA = 0;
};

class CRsRegF : public CZyrDynCreate<CRsRegF>
{
public:
    explicit CRsRegF(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("RegF"));
        AddKeyColumn(QStringLiteral("nRegF"), &m_nRegF);
        AddColumn(QStringLiteral("nRegE"), &m_nRegE);
        AddLookup(&m_nRegE, QStringLiteral("nRegE"), std::make_unique<CRsRegKey>(pDatabase, QStringLiteral("RegE")));
    }
    long m_nRegF = 0;
    long m_nRegE = 0;
};

// The registry is asked for these same pointers later, so a class is recognised by its address.
const CZyrRecordsetClass* const kRegA = ZyrRecordsetClassOf<CRsRegA>();
const CZyrRecordsetClass* const kRegB = ZyrRecordsetClassOf<CRsRegB>();
const CZyrRecordsetClass* const kRegC = ZyrRecordsetClassOf<CRsRegC>();
const CZyrRecordsetClass* const kRegD = ZyrRecordsetClassOf<CRsRegD>();

// Registers its classes in the order given.
class CRegistryDb : public CZyrDatabase
{
public:
    // Reads m_classes at the moment of registration, not at construction, which is why a test can
    // still replace the list on an opened database.
    void RegisterTables() override
    {
        ++m_nRegistrations;
        for (const CZyrRecordsetClass* recordsetClass : m_classes)
            RegisterTable(recordsetClass);
    }
    // The closing nullptr is there to be passed over: five entries must yield a table count of 4.
    std::vector<const CZyrRecordsetClass*> m_classes = {kRegA, kRegB, kRegC, kRegD, nullptr};
    // Lets a test see that several questions to the registry cause a single registration.
    int m_nRegistrations = 0;
};

class ZyrTableRegistryTest : public ZyrDataTest
{
protected:
    void SetUp() override
    {
        ZyrDataTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so without
        // this check the database would be opened all the same.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_db.OpenEx(ConnectString());
    }
    // Rows in every registered table (A's unless it has them) and in the log tables.
    void Fill(bool withA = true)
    {
        if (withA)
            Exec(QStringLiteral("INSERT INTO RegA (nRegA, gRegA) VALUES (1, 'G-A1')"));
        // The order matters because of the foreign keys: RegB row 1 needs RegA row 1, and RegC row
        // 2 names RegC row 1 as its parent. The values without column names follow the order in
        // which the recordsets add their columns, so (2, 1, 1) is nRegC, nRegB, nRegCVys.
        for (const char* sql :
             {"INSERT INTO RegB VALUES (1, 1)", "INSERT INTO RegC VALUES (1, 1, NULL)",
              "INSERT INTO RegC VALUES (2, 1, 1)", "INSERT INTO RegD VALUES (1, NULL, 'X')",
              "INSERT INTO ZyrExp VALUES (1)", "INSERT INTO ZyrDel (gDel, NazTabulky) VALUES ('G-X', 'RegA')"})
            Exec(QString::fromUtf8(sql));
    }
    QStringList Counts()
    {
        QStringList counts;
        // The expected lists follow this order; after Fill they read 1, 1, 2, 1, 1, 1, the 2 being
        // RegC. Each table must exist, or its query fails.
        for (const char* table : {"RegA", "RegB", "RegC", "RegD", "ZyrExp", "ZyrDel"})
            counts << Rows(QStringLiteral("SELECT count(*) FROM %1").arg(QString::fromUtf8(table)));
        return counts;
    }

    CRegistryDb m_db;
};

TEST_P(ZyrTableRegistryTest, TheRegistryAnswersByTable)
{
    EXPECT_EQ(m_db.GetTableList(), QStringLiteral("RegA;RegB;RegC;RegD"));
    EXPECT_EQ(m_db.GetTableCount(), 4);
    // The list and the count have both been asked for by now, and the classes were still
    // registered once.
    EXPECT_EQ(m_db.m_nRegistrations, 1);
    ASSERT_NE(m_db.GetTableInfo(3), nullptr);
    EXPECT_EQ(m_db.GetTableInfo(3)->outlineColumn, QStringLiteral("WbsRegD"));
    EXPECT_EQ(m_db.GetTableInfo(3)->parentColumn, QStringLiteral("nRegDVys"));
    // With four tables the valid indexes are 0 to 3; one past the end and a negative index both
    // give null.
    EXPECT_EQ(m_db.GetTableInfo(4), nullptr);
    EXPECT_EQ(m_db.GetTableInfo(-1), nullptr);
    ASSERT_NE(m_db.FindTableInfo(QStringLiteral("RegA")), nullptr);
    EXPECT_EQ(m_db.FindTableInfo(QStringLiteral("RegA"))->guidColumn, QStringLiteral("gRegA"));
    EXPECT_EQ(m_db.FindTableInfo(QStringLiteral("RegA"))->keyColumn, QStringLiteral("nRegA"));
    EXPECT_EQ(m_db.FindRecordsetClass(QStringLiteral("RegB")), ZyrRecordsetClassOf<CRsRegB>());
    // Table names are matched with their case.
    EXPECT_EQ(m_db.FindRecordsetClass(QStringLiteral("regb")), nullptr);

    std::vector<CZyrRecordsetFkInfo> references;
    // Asks for all 16 pairs of table and column and keeps those with a target. The loops fix the
    // order of the result, so the comparison doesn't depend on how the registry stores its
    // references. A table's own key, such as RegA.nRegA, has no target.
    for (const char* table : {"RegA", "RegB", "RegC", "RegD"}) {
        for (const char* column : {"nRegA", "nRegB", "nRegCVys", "nRegDVys"}) {
            const QString target = m_db.GetFkTargetTable(QString::fromUtf8(table), QString::fromUtf8(column));
            if (!target.isEmpty())
                references.push_back({QString::fromUtf8(table), QString::fromUtf8(column), target});
        }
    }
    // The tree C's parent reference comes from its lookup once; D's from its parent column.
    EXPECT_EQ(references, (std::vector<CZyrRecordsetFkInfo>{{"RegB", "nRegA", "RegA"},
                                                            {"RegC", "nRegB", "RegB"},
                                                            {"RegC", "nRegCVys", "RegC"},
                                                            {"RegD", "nRegDVys", "RegD"}}));

    // The core answers the application's table lookups from its database's registry.
    CZyrCore& core = *App().GetCore();
    EXPECT_EQ(core.GetKeyColumnOf(QStringLiteral("ZyrSys")), QStringLiteral("nZyrSys"));
    // gUzlu can't be formed from the table name Uzle, so the answer has to come from the
    // declaration.
    EXPECT_EQ(core.GetGuidColumnOf(QStringLiteral("Uzle")), QStringLiteral("gUzlu"));
    // RegA is registered in m_db, not in the application's database, so the core gives an empty
    // name.
    EXPECT_EQ(core.GetKeyColumnOf(QStringLiteral("RegA")), QString());
    EXPECT_EQ(core.GetFkTargetTable(QStringLiteral("Typy"), QStringLiteral("nTypuVys")), QStringLiteral("Typy"));
}

TEST_P(ZyrTableRegistryTest, TheRegistryOrdersTablesAfterTheTablesTheyReferTo)
{
    // The classes are in registration order; the expected tables are joined by semicolons as
    // GetTableList returns them.
    struct Case
    {
        const char* title;
        std::vector<const CZyrRecordsetClass*> classes;
        const char* tables;
    };
    // In the mixed case C waits for B, A and D can go at once, then B, then C. Following C's
    // references first would give RegA;RegB;RegC;RegD instead. References to the table itself or
    // to an unregistered one hold nothing back. In the longer cycle F and E wait for A but not for
    // each other, and they keep their place before B, though B is ready at the same time.
    // CRsRegCParent has no lookups, yet it waits for B too: references count for the table, not
    // for the single class.
    const Case cases[] = {
        {"grandchild, child, parent", {kRegC, kRegB, kRegA}, "RegA;RegB;RegC"},
        {"mixed: what needs nothing keeps its place", {kRegC, kRegA, kRegD, kRegB}, "RegA;RegD;RegB;RegC"},
        {"a reference to itself", {kRegD, kRegA}, "RegD;RegA"},
        {"a reference to an unregistered table", {kRegB, kRegD}, "RegB;RegD"},
        {"a cycle as registered", {ZyrRecordsetClassOf<CRsRegE>(), ZyrRecordsetClassOf<CRsRegF>()}, "RegE;RegF"},
        {"a cycle as registered, after what it refers to",
         {ZyrRecordsetClassOf<CRsRegF>(), ZyrRecordsetClassOf<CRsRegE>(), kRegB, kRegA},
         "RegA;RegF;RegE;RegB"},
        {"two classes of one table",
         {kRegC, ZyrRecordsetClassOf<CRsRegCParent>(), kRegB, kRegA},
         "RegA;RegB;RegC;RegC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // A new object for each case, since a registry is filled once. It is never opened:
        // ordering needs the declarations, not a connection.
        CRegistryDb db;
        db.m_classes = c.classes;
        EXPECT_EQ(db.GetTableList(), QString::fromUtf8(c.tables));
    }
    // Each of the two registries with the cycle told of it once.
    QFile log(App().LogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The file is opened without text mode, so the line ends are still "\r\n" here.
    const QStringList lines = QString::fromUtf8(log.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const QStringList cycles = lines.filter(QStringLiteral("Cyklus"));
    // Two of the seven cases contain the cycle; the trees that refer to themselves must not be
    // reported as one.
    EXPECT_EQ(cycles.size(), 2) << lines.join('\n').toStdString();
    // The start of a line is left unchecked, and either order of names is accepted. RegA and RegB
    // must not appear: they are registered beside the cycle but are not part of it.
    for (const QString& line : cycles)
        EXPECT_TRUE(line.endsWith(QStringLiteral(" Cyklus odkazů mezi tabulkami: RegE, RegF")) ||
                    line.endsWith(QStringLiteral(" Cyklus odkazů mezi tabulkami: RegF, RegE")))
            << line.toStdString();
}

TEST_P(ZyrTableRegistryTest, TablesRegisteredChildFirstAreCreatedAndEmptiedAsTheirForeignKeysNeed)
{
    // PostgreSQL refuses a foreign key to a table not created yet; both kinds refuse deleting a
    // row that another refers to.
    m_db.m_classes = {kRegC, kRegB, kRegA};
    ASSERT_TRUE(m_db.CreateMissingTables()) << App().m_messages.Texts().join('\n').toStdString();
    for (const char* sql : {"INSERT INTO RegA (nRegA, gRegA) VALUES (1, 'G-A1')", "INSERT INTO RegB VALUES (1, 1)",
                            "INSERT INTO RegC VALUES (1, 1, NULL)"})
        Exec(QString::fromUtf8(sql));
    // Key 2 is free and there is no RegB row 99, so the refusal shows that the foreign key was
    // really created.
    EXPECT_THROW(Exec(QStringLiteral("INSERT INTO RegC VALUES (2, 99, NULL)")), CDBException);
    EXPECT_TRUE(m_db.EmptyDatabase(false)) << App().m_messages.Texts().join('\n').toStdString();
    // Counts() can't be used here, because RegD is not among the classes and its table doesn't
    // exist.
    for (const char* table : {"RegA", "RegB", "RegC"})
        EXPECT_EQ(Rows(QStringLiteral("SELECT count(*) FROM %1").arg(QString::fromUtf8(table))), QStringList({"0"}))
            << table;
}

TEST_P(ZyrTableRegistryTest, TablesInACycleOfReferencesAreCreatedWithEveryForeignKey)
{
    // PostgreSQL gets the reference to the table created later once both are there.
    m_db.m_classes = {ZyrRecordsetClassOf<CRsRegE>(), ZyrRecordsetClassOf<CRsRegF>(), kRegA};
    ASSERT_TRUE(m_db.CreateMissingTables()) << App().m_messages.Texts().join('\n').toStdString();
    Exec(QStringLiteral("INSERT INTO RegA (nRegA) VALUES (1)"));
    // nRegF is left NULL, the way into the cycle: E's row can exist before F has one, and F's row
    // then refers to it.
    Exec(QStringLiteral("INSERT INTO RegE (nRegE, nRegA) VALUES (1, 1)"));
    Exec(QStringLiteral("INSERT INTO RegF (nRegF, nRegE) VALUES (1, 1)"));
    // The three inserts try one foreign key each, F from E, E from F and A from E, with an unused
    // key and the other reference left out, so nothing else can cause the refusal.
    EXPECT_THROW(Exec(QStringLiteral("INSERT INTO RegE (nRegE, nRegF) VALUES (2, 99)")), CDBException);
    EXPECT_THROW(Exec(QStringLiteral("INSERT INTO RegF (nRegF, nRegE) VALUES (2, 99)")), CDBException);
    EXPECT_THROW(Exec(QStringLiteral("INSERT INTO RegE (nRegE, nRegA) VALUES (3, 99)")), CDBException);
}

TEST_P(ZyrTableRegistryTest, MissingTablesAreCreatedFromTheirDeclarationsWithTheirForeignKeys)
{
    // The existing table has a column the recordset doesn't declare, which would be lost if the
    // table were created anew. Its primary key is needed for RegB's foreign key to refer to.
    Exec(QStringLiteral("CREATE TABLE RegA (nRegA %1 NOT NULL PRIMARY KEY, gRegA %2, Puvodni %1)")
             .arg(Type("int"), Type("text")));
    Exec(QStringLiteral("INSERT INTO RegA (nRegA, Puvodni) VALUES (1, 5)"));
    ASSERT_TRUE(m_db.CreateMissingTables());
    EXPECT_TRUE(App().m_messages.m_messages.empty());
    EXPECT_EQ(Rows(QStringLiteral("SELECT Puvodni FROM RegA")), QStringList({"5"})); // an existing table stays
    // RegA row 1 is already there; inserting it again would break the primary key.
    Fill(false);
    EXPECT_EQ(Counts(), QStringList({"1", "1", "2", "1", "1", "1"}));
    EXPECT_THROW(Exec(QStringLiteral("INSERT INTO RegB VALUES (2, 99)")), CDBException);
    // RegB row 1 exists, so it is the parent 99 that is refused.
    EXPECT_THROW(Exec(QStringLiteral("INSERT INTO RegC VALUES (3, 1, 99)")), CDBException);
    EXPECT_TRUE(m_db.CreateMissingTables()); // nothing more to create
    EXPECT_TRUE(m_db.HasDeletionLog());
}

TEST_P(ZyrTableRegistryTest, EmptyingDeletesTheRegisteredTablesLastFirstThenTheLogTables)
{
    ASSERT_TRUE(m_db.CreateMissingTables());
    Fill();
    // Two confirmations; any answer but Yes deletes nothing.
    for (const std::deque<bool>& answers : {std::deque<bool>{false}, std::deque<bool>{true, false}}) {
        App().m_messages.m_answers = answers;
        // Cleared in each round so that the size counts this round's questions: a No to the first
        // question must prevent the second.
        App().m_messages.m_questions.clear();
        EXPECT_FALSE(m_db.EmptyDatabase(true));
        EXPECT_EQ(App().m_messages.m_questions.size(), qsizetype(answers.size()));
        EXPECT_EQ(Counts(), QStringList({"1", "1", "2", "1", "1", "1"}));
    }
    // These are the questions of the last round, the one that got as far as the second.
    EXPECT_EQ(App().m_messages.m_questions,
              QStringList({"Dojde k vymazání všech dat v databázi !\n\nJste si jist, že chcete kompletně vyprázdnit "
                           "databázi ?",
                           "Jste si zcela určitě jist, že chcete nenávratně odstranit všechny údaje z databáze ?"}));
    App().m_messages.m_answers = {true, true};
    // The foreign keys refuse any other order.
    EXPECT_TRUE(m_db.EmptyDatabase(true));
    EXPECT_EQ(Counts(), QStringList({"0", "0", "0", "0", "0", "0"}));
    // One text in the whole test: the two refused attempts showed no message of their own.
    EXPECT_EQ(App().m_messages.Texts(), QStringList({"Smazání všech tabulek OK !"}));
    EXPECT_FALSE(m_db.InTransaction());
}

TEST_P(ZyrTableRegistryTest, AFailingDeleteLeavesEveryTableAsItWas)
{
    ASSERT_TRUE(m_db.CreateMissingTables());
    Fill();
    // A table that nobody registered refers to B.
    Exec(QStringLiteral("CREATE TABLE Cizi (nCizi %1, nRegB %1 REFERENCES RegB (nRegB))").arg(Type("int")));
    // This row holds on to RegB row 1, so the delete from RegB is refused.
    Exec(QStringLiteral("INSERT INTO Cizi VALUES (1, 1)"));
    EXPECT_FALSE(m_db.EmptyDatabase(false));
    ASSERT_EQ(App().m_messages.m_messages.size(), 1u);
    EXPECT_EQ(App().m_messages.m_messages[0].first, EZyrMessage::Warning);
    // C and D were emptied before B failed: the transaction brings them back.
    EXPECT_EQ(Counts(), QStringList({"1", "1", "2", "1", "1", "1"}));
    // A transaction left open, or a changed timeout, would carry over into whatever the connection
    // does next.
    EXPECT_FALSE(m_db.InTransaction());
    EXPECT_EQ(m_db.GetQueryTimeout(), m_db.GetNormalQueryTimeout());
}

TEST_P(ZyrTableRegistryTest, OpeningAnEmptyDatabaseCreatesTheFrameworkTables)
{
    std::unique_ptr<CTestDataApp> app = ProductApp();
    ASSERT_TRUE(app->GetCore()->OpenDatabase());
    EXPECT_TRUE(app->m_messages.m_messages.empty());
    // The count returns one row whatever the table holds, so this tests that the table exists, not
    // what is in it.
    for (const char* table : {"ZyrSys", "ZyrEvent", "Uzle", "Typy", "ZyrExp", "ZyrDel"})
        EXPECT_EQ(Rows(QStringLiteral("SELECT count(*) FROM %1 WHERE 1 = 0").arg(QString::fromUtf8(table))).size(), 1)
            << table;
    EXPECT_EQ(Rows(QStringLiteral("SELECT count(*) FROM ZyrSys")), QStringList({"4"}));
    // ZyrExp and ZyrDel were created as well but are not registered tables, so the list leaves
    // them out.
    EXPECT_EQ(app->GetDatabase()->GetTableList(), QStringLiteral("ZyrSys;ZyrEvent;Uzle;Typy"));

    // An empty event log reads as an empty list.
    CRsZyrEvent events(app->GetDatabase());
    events.InitializeWithoutLookups();
    events.SetMultiFetch(10, QStringLiteral("ZyrEvent.TextEvent"));
    events.SetSort(QStringLiteral("ZyrEvent.nZyrEvent DESC"));
    ASSERT_TRUE(events.Open());
    EXPECT_TRUE(events.IsEOF());
}

// The TEST_P bodies run for no database until the suite is instantiated with its parameters.
ZYR_INSTANTIATE_DATABASE_TESTS(ZyrTableRegistryTest);

} // namespace ZYR_UNITY_ID
} // namespace
