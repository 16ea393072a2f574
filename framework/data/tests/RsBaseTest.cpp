/*
 * Checks what the base recordset adds to an entity: the key, GUID, node and audit columns of a
 * row, the log of deleted rows, and the rules on which rows may be saved or deleted. SetUp leaves
 * three buildings, one of the own node 7, one of node 9 and one without a node, and the tests pick
 * among them by key. They act through Update, Delete or a transaction command and then compare the
 * members or the stored rows with exact texts, which a fixed clock makes possible for the dates.
 * The last suite runs without an application object and looks at how the own node comes into
 * being.
 */
#include "framework/data/system/RsBase.h"

#include "framework/data/recordset/ZyrRecordsetTransfer.h"
#include "framework/data/system/RsUzle.h"
#include "framework/data/system/RsZyrDel.h"
#include "framework/data/system/RsZyrSys.h"
#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/data/transaction/ZyrTransactionCopy.h"
#include "framework/data/transaction/ZyrTransactionDelete.h"
#include "framework/data/transaction/ZyrTransactionDeleteRows.h"
#include "framework/platform/db/DbFaultInjection.h"
#include "framework/util/ZyrMemoTables.h"

#include <functional>
#include <optional>

namespace {
namespace ZYR_UNITY_ID {

// Buildings, an entity with a GUID, a code and an owner that an OM-key may detach.
class CRsBudovy : public CZyrDynCreate<CRsBudovy, CRsBase>
{
public:
    // Binds only the entity's own four columns; the node and audit columns come from the base. A
    // building therefore has eleven columns, and the INSERT without a column list in SetUp depends
    // on their order.
    explicit CRsBudovy(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("Budovy"));
        AddKeyColumn(QStringLiteral("nBudovy"), &m_nBudovy);
        AddGuidColumn(QStringLiteral("gBudovy"), &m_gBudovy, 36);
        AddColumn(QStringLiteral("IdeBudovy"), &m_strIdeBudovy, 20);
        AddColumn(QStringLiteral("nVlastnik"), &m_nVlastnik);
    }
    void DefineUniqueKey() override
    {
        CZyrUniqFilter code(this);
        code.AddText(&m_strIdeBudovy, QStringLiteral("IdeBudovy"));
        AddUniqueFilter(code);
    }
    // Opens the building with the given key. Tests that only want to add a row pass 0, a key that
    // no fixture row has.
    bool OpenAt(long key)
    {
        InitializeWithoutLookups();
        SetKeyFilter(key);
        return Open();
    }

    long m_nBudovy = 0;
    QString m_gBudovy;
    QString m_strIdeBudovy;
    long m_nVlastnik = 0;
};

// Buildings whose copies get a code of their own.
class CRsBudovyCopied : public CZyrDynCreate<CRsBudovyCopied, CRsBudovy>
{
public:
    using CZyrDynCreate::CZyrDynCreate;
    // Changes the code before the base class prepares the copy: 'B002' becomes 'B002-kopie'.
    // Without it the copy would carry the code of its source, which is the unique key of the
    // entity.
    bool PrepareCopy() override
    {
        m_strIdeBudovy += QStringLiteral("-kopie");
        return CRsBudovy::PrepareCopy();
    }
};

// Notes, an entity without a GUID.
class CRsPoznamky : public CZyrDynCreate<CRsPoznamky, CRsBase>
{
public:
    // Declares no GUID column, which is the point of this entity: its deleted rows have nothing to
    // be logged by.
    explicit CRsPoznamky(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("Poznamky"));
        AddKeyColumn(QStringLiteral("nPoznamky"), &m_nPoznamky);
        AddColumn(QStringLiteral("TextPoznamky"), &m_strTextPoznamky, 100);
    }
    long m_nPoznamky = 0;
    QString m_strTextPoznamky;
};

// A command whose work the test gives.
class CTrWork : public CZyrTransaction
{
public:
    using CZyrTransaction::CZyrTransaction;
    // The work must be set before the command is executed, because calling an empty std::function
    // throws. What it returns is the result of the command's work.
    bool Exec() override { return m_work(); }
    std::function<bool()> m_work;
};

const QDateTime kInserted(QDate(2020, 3, 4), QTime(5, 6, 7));
// The time of each save made with the fixed clock. It is expected as '2024-01-31 13:45:00' in the
// stored rows and as '31.01.2024 13:45:00' in refusals.
const QDateTime kSaved(QDate(2024, 1, 31), QTime(13, 45, 0));

class RsBaseTest : public ZyrDataTest
{
protected:
    void SetUp() override
    {
        ZyrDataTest::SetUp();
        // A skip or a fatal failure in the base SetUp only leaves that function, so without this
        // check the code below would go on without a prepared database.
        if (IsSkipped() || HasFatalFailure())
            return;
        // These temporary recordsets serve only as declarations of their tables. The third table
        // is the log that deletes write to.
        CreateTable(CRsBudovy(&ZyrDb()));
        CreateTable(CRsPoznamky(&ZyrDb()));
        CreateTable(CRsZyrDel(&ZyrDb()));
        // Node 7 makes building 1 an own row and building 2 a foreign one. The account is set
        // because the real account of the process would otherwise appear in the audit columns.
        App().TestCore().TestParam().m_nOwnNode = 7;
        App().m_strWindowsAccount = QStringLiteral("jan");
        // Building 1 of the own node, 2 of node 9, 3 without a node.
        for (const char* sql :
             {"INSERT INTO Budovy VALUES (1, 'G-B1', 'B001', NULL, 7, 'N', 'A', 'spravce', 'zakladatel', {ts "
              "'2020-03-04 05:06:07'}, {ts '2020-03-04 05:06:07'})",
              "INSERT INTO Budovy VALUES (2, 'G-B2', 'B002', 1, 9, 'A', 'A', 'cizi', 'cizi', NULL, NULL)",
              "INSERT INTO Budovy (nBudovy, gBudovy, IdeBudovy) VALUES (3, 'G-B3', 'B003')"})
            Exec(QString::fromUtf8(sql));
    }

    // Gives the node and audit columns of one building as a single text, the values joined by '|'
    // and NULL shown as <NULL>. Building 1 starts as '7|N|A|spravce|zakladatel|2020-03-04
    // 05:06:07|2020-03-04 05:06:07'. The list is empty when no row has the key, so callers that
    // take element 0 need an existing row.
    QStringList Audit(long key)
    {
        return Rows(QStringLiteral("SELECT nUzlu, w_del, w_upd, w_osoupd, w_osoins, w_datupd, w_datins FROM Budovy "
                                   "WHERE nBudovy = %1")
                        .arg(key));
    }

    // Recordsets receive the address of this clock. As a member of the fixture it outlives the
    // recordsets that are local to a test body.
    CFixedClock m_clock{kSaved};
};

// The name in the audit columns is the logged-in user's if there is one, else the account of the
// process, else the fixed word 'Neuvedeno'. A new row gets the same name and time in its insert
// and its change columns.
TEST_P(RsBaseTest, ANewRowGetsItsKeyGuidNodeAndAuditColumns)
{
    struct Case
    {
        const char* title;
        QString login;
        QString account;
        QString who;
    };
    const std::vector<Case> cases = {
        {"the logged-in user", "novak", "jan", "novak"},
        {"the account of the program", "", "jan", "jan"},
        {"nobody", "", "", "Neuvedeno"},
    };
    // The fixture uses keys 1 to 3 and the added rows stay, so the three cases get 4, 5 and 6. The
    // codes N4, N5 and N6 are built from the key to stay unique.
    long expectedKey = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        App().TestCore().m_strUserName = c.login;
        App().m_strWindowsAccount = c.account;
        CRsBudovy rs(&ZyrDb());
        rs.SetClock(&m_clock);
        ASSERT_TRUE(rs.OpenAt(0));
        rs.AddNew();
        EXPECT_EQ(rs.m_nUzlu, 7); // the defaults of a new row
        rs.m_strIdeBudovy = QStringLiteral("N%1").arg(expectedKey);
        ASSERT_TRUE(rs.Update());
        EXPECT_EQ(rs.m_nBudovy, expectedKey);
        // 32 hexadecimal digits and 4 hyphens, without braces, which fills the declared length of
        // the column exactly.
        EXPECT_EQ(rs.m_gBudovy.size(), 36);
        EXPECT_EQ(Audit(expectedKey),
                  QStringList({QStringLiteral("7|A|A|%1|%1|2024-01-31 13:45:00|2024-01-31 13:45:00").arg(c.who)}));
        ++expectedKey;
    }
}

// A save that changes a value refreshes the change columns; one that changes none writes nothing, so that the next
// transfer does not send the row as changed.
TEST_P(RsBaseTest, ALaterSaveRefreshesTheChangeColumnsAndKeepsTheInsertColumns)
{
    App().TestCore().m_strUserName = QStringLiteral("novak");
    const struct
    {
        const char* title;
        QString identifier;
        QString audit;
    } cases[] = {
        {"a changed value", "B001a", "7|N|A|novak|zakladatel|2024-01-31 13:45:00|2020-03-04 05:06:07"},
        {"the same value again", "B001", "7|N|A|spravce|zakladatel|2020-03-04 05:06:07|2020-03-04 05:06:07"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Each case runs in a transaction that is rolled back. Otherwise the second case would
        // find 'B001a' in the row, and saving 'B001' would be a real change.
        ZyrDb().BeginTrans();
        CRsBudovy rs(&ZyrDb());
        rs.SetClock(&m_clock);
        ASSERT_TRUE(rs.OpenAt(1));
        rs.Edit();
        rs.m_strIdeBudovy = c.identifier;
        ASSERT_TRUE(rs.Update());
        // Has to be read before the rollback, which takes the saved values away again.
        EXPECT_EQ(Audit(1), QStringList({c.audit}));
        rs.Close();
        ZyrDb().Rollback();
    }
}

// A conflict is judged field by field. The save is refused only if a field changed here holds
// something else in the database than when it was read; changes of other fields by the other user
// stay beside this user's own.
TEST_P(RsBaseTest, OfTwoUsersWhoSaveOneFieldTheSecondIsRefusedAndDifferentFieldsBothStay)
{
    // The other user needs a connection of their own, so that their save happens independently of
    // the recordset already open on the first one.
    std::unique_ptr<CZyrDatabase> other = OtherConnection();
    struct Case
    {
        const char* title;
        // What a control puts in the row as the form shows it, before the edit begins.
        std::function<void(CRsBudovy&)> shown;
        // What the other user saves after this one read the row; nothing when empty.
        std::function<void(CRsBudovy&)> theirs;
        // What this user types once the edit has begun. Unlike the two functions above it must be
        // given, because it is called without a check.
        std::function<void(CRsBudovy&)> mine;
        QString refusal;
        QString stored;
    };
    const std::vector<Case> cases = {
        {"the same field",
         {},
         [](CRsBudovy& rs) { rs.m_strIdeBudovy = QStringLiteral("JEJICH"); },
         [](CRsBudovy& rs) { rs.m_strIdeBudovy = QStringLiteral("MOJE"); },
         QStringLiteral("Pole 'IdeBudovy' tohoto záznamu mezitím změnil uživatel 'eva' (31.01.2024 13:45:00). "
                        "Vaše změny nebyly uloženy !"),
         QStringLiteral("JEJICH|<NULL>")},
        {"the same field emptied, NULL against a value",
         {},
         [](CRsBudovy& rs) { rs.m_nVlastnik = 5; },
         [](CRsBudovy& rs) { rs.m_nVlastnik = 6; },
         QStringLiteral("Pole 'nVlastnik' tohoto záznamu mezitím změnil uživatel 'eva' (31.01.2024 13:45:00). "
                        "Vaše změny nebyly uloženy !"),
         QStringLiteral("B001|5")},
        {"different fields",
         {},
         [](CRsBudovy& rs) { rs.m_nVlastnik = 5; },
         [](CRsBudovy& rs) { rs.m_strIdeBudovy = QStringLiteral("MOJE"); },
         QString(),
         QStringLiteral("MOJE|5")},
        {"the same value twice",
         {},
         [](CRsBudovy& rs) { rs.m_strIdeBudovy = QStringLiteral("B001"); },
         [](CRsBudovy& rs) { rs.m_strIdeBudovy = QStringLiteral("MOJE"); },
         QString(),
         QStringLiteral("MOJE|<NULL>")},
        // A control that fills a field as the form shows it changes the row before the edit: the
        // row is still compared with what was read.
        {"a field a control filled before the edit, nobody else",
         [](CRsBudovy& rs) {
             // Both values enter the row before Edit and the owner is not touched again. The
             // expected row 'MOJE|<NULL>' shows that the 3 is not saved: only what changes after
             // Edit counts as this user's change.
             rs.m_strIdeBudovy = QStringLiteral("OVLADAC");
             rs.m_nVlastnik = 3;
         },
         {},
         [](CRsBudovy& rs) { rs.m_strIdeBudovy = QStringLiteral("MOJE"); },
         QString(),
         QStringLiteral("MOJE|<NULL>")},
        {"a field a control filled before the edit, the other user's change of it",
         [](CRsBudovy& rs) { rs.m_nVlastnik = 3; }, [](CRsBudovy& rs) { rs.m_nVlastnik = 5; },
         [](CRsBudovy& rs) { rs.m_nVlastnik = 6; },
         QStringLiteral("Pole 'nVlastnik' tohoto záznamu mezitím změnil uživatel 'eva' (31.01.2024 13:45:00). "
                        "Vaše změny nebyly uloženy !"),
         QStringLiteral("B001|5")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The saves of a case stay in the database, so the two columns compared here are put back
        // before the next one.
        Exec(QStringLiteral("UPDATE Budovy SET IdeBudovy = 'B001', nVlastnik = NULL WHERE nBudovy = 1"));
        App().TestCore().m_strUserName = QStringLiteral("jan");
        CRsBudovy mine(&ZyrDb());
        mine.SetClock(&m_clock);
        ASSERT_TRUE(mine.OpenAt(1));
        if (c.shown)
            c.shown(mine);
        // This user has read the row and begun the edit before the other one opens it. The other
        // save thus falls between this read and this save, which is what makes a conflict
        // possible.
        mine.Edit();
        if (c.theirs) {
            // The user name belongs to the application object, not to the connection, so it is
            // switched for the other user's save and back again afterwards. The expected refusals
            // name 'eva' for this reason.
            App().TestCore().m_strUserName = QStringLiteral("eva");
            CRsBudovy theirs(other.get());
            theirs.SetClock(&m_clock);
            ASSERT_TRUE(theirs.OpenAt(1));
            theirs.Edit();
            c.theirs(theirs);
            ASSERT_TRUE(theirs.Update());
            App().TestCore().m_strUserName = QStringLiteral("jan");
        }
        c.mine(mine);
        // An empty text means that the save was not refused.
        const QString refused = DbRefusal([&] { mine.Update(); });
        EXPECT_EQ(refused, c.refusal);
        EXPECT_EQ(Rows(QStringLiteral("SELECT IdeBudovy, nVlastnik FROM Budovy WHERE nBudovy = 1")),
                  QStringList{c.stored});
        if (!refused.isEmpty())
            continue;
        // What this save wrote is what the row holds now: saving the same field again is no conflict.
        mine.Edit();
        mine.m_strIdeBudovy = QStringLiteral("ZNOVU");
        EXPECT_EQ(DbRefusal([&] { mine.Update(); }), QString());
        // Only the code changes and the owner is kept from the first save: of 'MOJE|5' the part
        // from the bar on remains, which gives 'ZNOVU|5'.
        EXPECT_EQ(Rows(QStringLiteral("SELECT IdeBudovy, nVlastnik FROM Budovy WHERE nBudovy = 1")),
                  QStringList{QStringLiteral("ZNOVU") + c.stored.mid(c.stored.indexOf(u'|'))});
    }
}

// Saving a foreign row makes Update return false instead of throwing. A row without a node counts
// as foreign too, as long as the recordset is node-owned.
TEST_P(RsBaseTest, OnlyRowsOfTheOwnNodeAreSaved)
{
    struct Case
    {
        const char* title;
        long key;
        bool nodeOwned;
        bool own;
    };
    const std::vector<Case> cases = {
        {"another node's row", 2, true, false},
        {"a row without a node", 3, true, false},
        {"any row when the rows belong to no node", 2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        CRsBudovy rs(&ZyrDb());
        rs.SetClock(&m_clock);
        // With false the node plays no part: IsOwnRow is true even for building 2 of node 9, and
        // its save goes through.
        rs.SetNodeOwned(c.nodeOwned);
        ASSERT_TRUE(rs.OpenAt(c.key));
        EXPECT_EQ(rs.IsOwnRow(), c.own);
        const QStringList before = Audit(c.key);
        rs.Edit();
        rs.m_strIdeBudovy = QStringLiteral("ZMENA");
        EXPECT_EQ(rs.Update(), c.own);
        if (!c.own) {
            // Nothing was written and what was typed stays for the form to show.
            EXPECT_TRUE(rs.IsEditing());
            EXPECT_EQ(rs.m_strIdeBudovy, QStringLiteral("ZMENA"));
            EXPECT_EQ(Audit(c.key), before);
            continue;
        }
        EXPECT_EQ(Rows(QStringLiteral("SELECT IdeBudovy FROM Budovy WHERE nBudovy = %1").arg(c.key)),
                  QStringList({"ZMENA"}));
        EXPECT_EQ(Audit(c.key)[0].section(QLatin1Char('|'), 0, 0), QStringLiteral("9")); // its node stays
    }

    // A new row of a recordset without nodes stays without one.
    CRsBudovy rs(&ZyrDb());
    rs.SetNodeOwned(false);
    ASSERT_TRUE(rs.OpenAt(0));
    rs.AddNew();
    // The member holds the pseudo-null value, which reaches the table as a real NULL, as the query
    // below shows.
    EXPECT_EQ(rs.m_nUzlu, kPseudoNullLong);
    rs.m_strIdeBudovy = QStringLiteral("BEZ");
    ASSERT_TRUE(rs.Update());
    EXPECT_EQ(Rows(QStringLiteral("SELECT nUzlu FROM Budovy WHERE IdeBudovy = 'BEZ'")), QStringList({"<NULL>"}));
}

// Looks at a copy twice: first prepared by hand and not saved, to see what PrepareCopy leaves in
// the members, then made by the copy command, to see what is stored.
TEST_P(RsBaseTest, ACopyOfAnotherNodesRowBelongsToTheOwnNodeWithFreshAuditValues)
{
    CRsBudovy source(&ZyrDb());
    ASSERT_TRUE(source.OpenAt(2));
    // The order matters: the new row is begun, then filled with the values of building 2, and only
    // then prepared, because PrepareCopy replaces some of the loaded values, such as node 9 by 7.
    source.SetCopyMode(false);
    source.AddNew();
    source.LoadCopiedValues(false);
    ASSERT_TRUE(source.PrepareCopy());
    // Until it is saved the copy carries the own node and no audit dates.
    EXPECT_EQ(source.m_nUzlu, 7);
    EXPECT_TRUE(source.m_w_datupd.IsNullDate());
    EXPECT_TRUE(source.m_w_datins.IsNullDate());
    EXPECT_TRUE(source.m_w_osoins.isEmpty());
    EXPECT_TRUE(source.m_gBudovy.isEmpty());
    // The prepared copy is dropped without a save, so 4 is still the next free key for the command
    // below.
    source.Close();

    App().TestCore().m_strUserName = QStringLiteral("novak");
    // Uses the class that changes the code; the plain one would store a second 'B002'.
    CZyrTransactionCopy copy(static_cast<QObject*>(nullptr), ZyrRecordsetClassOf<CRsBudovyCopied>(), 2);
    ASSERT_TRUE(copy.Execute());
    EXPECT_EQ(copy.GetNewKey(), 4);
    const QStringList audit = Audit(4);
    ASSERT_EQ(audit.size(), 1);
    const QStringList fields = audit[0].split(QLatin1Char('|'));
    EXPECT_EQ(fields.mid(0, 5), QStringList({"7", "A", "A", "novak", "novak"}));
    // The command creates its own recordset, which does not get the fixed clock, so the two dates
    // can only be compared with each other.
    EXPECT_EQ(fields[5], fields[6]);
    EXPECT_EQ(Rows(QStringLiteral("SELECT IdeBudovy, nVlastnik FROM Budovy WHERE nBudovy = 4")),
              QStringList({"B002-kopie|1"}));
}

TEST_P(RsBaseTest, AResetRowOfAnotherNodeBecomesARowOfTheOwnNode)
{
    // Building 2 of node 9, 3 without a node.
    for (const auto& [key, node] : std::vector<std::pair<long, long>>{{2, 7}, {3, kPseudoNullLong}}) {
        SCOPED_TRACE(key);
        CRsBudovy rs(&ZyrDb());
        ASSERT_TRUE(rs.OpenAt(key));
        // A foreign node is replaced by the own one, 9 by 7, but a missing node is not filled in:
        // building 3 keeps the pseudo-null. The GUID is emptied in both cases.
        rs.ResetIdentity();
        EXPECT_EQ(rs.m_nUzlu, node);
        EXPECT_TRUE(rs.m_gBudovy.isEmpty());
    }
}

TEST_P(RsBaseTest, EveryDeletedRowWithAGuidLeavesOneLogRow)
{
    // The note belongs to node 7, so the delete command accepts it and only the missing GUID
    // decides about the log.
    Exec(QStringLiteral("INSERT INTO Poznamky (nPoznamky, TextPoznamky, nUzlu) VALUES (1, 'bez GUID', 7)"));
    CZyrTransactionDelete command(ZyrRecordsetClassOf<CRsBudovy>(), 1);
    ASSERT_TRUE(command.Execute()) << command.GetErrorText().toStdString();
    // A row without a node is no own row: only a command's own delete removes it.
    CTrWork work;
    work.m_work = [&] {
        // Opened on the command's own database object, so that the delete belongs to the command's
        // transaction.
        CRsBudovy rs(work.GetDatabase());
        EXPECT_TRUE(rs.OpenAt(3));
        rs.Delete();
        return true;
    };
    ASSERT_TRUE(work.Execute()) << work.GetErrorText().toStdString();
    CZyrTransactionDelete note(ZyrRecordsetClassOf<CRsPoznamky>(), 1);
    ASSERT_TRUE(note.Execute());
    EXPECT_EQ(Rows(QStringLiteral("SELECT nBudovy FROM Budovy")), QStringList({"2"}));
    EXPECT_TRUE(Rows(QStringLiteral("SELECT nPoznamky FROM Poznamky")).isEmpty());
    // The row without a node logs none; the note without a GUID logs nothing.
    const QStringList log = Rows(QStringLiteral("SELECT gDel, NazTabulky, nUzlu, w_datupd FROM ZyrDel ORDER BY gDel"));
    ASSERT_EQ(log.size(), 2);
    // Only the start of each log row is compared, because these deletes do not run on the fixed
    // clock. For the time stamp its length is checked instead.
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("G-B1|Budovy|7|"))) << log[0].toStdString();
    EXPECT_TRUE(log[1].startsWith(QStringLiteral("G-B3|Budovy|<NULL>|"))) << log[1].toStdString();
    EXPECT_EQ(log[0].section(QLatin1Char('|'), 3).size(), 19); // a time stamp to the second
}

TEST_P(RsBaseTest, AFailedLogRowFailsTheDeleteAndTheCallersStatementSurvives)
{
    // A log table whose rows need a value that the log does not write.
    Exec(QStringLiteral("DROP TABLE ZyrDel"));
    // The log's insert gives no value for the column Povinny, so NOT NULL makes it fail. The
    // placeholders take the type names of the tested database.
    Exec(QStringLiteral("CREATE TABLE ZyrDel (gDel %1, NazTabulky %1, nUzlu %2, w_datupd %3, Povinny %2 NOT NULL)")
             .arg(Type("text"), Type("int"), Type("timestamp")));
    CZyrTransactionDelete command(ZyrRecordsetClassOf<CRsBudovy>(), 1);
    EXPECT_FALSE(command.Execute());
    EXPECT_FALSE(command.GetErrorText().isEmpty());
    // The delete and its log row stand or fall together: building 1 is still there although its
    // own delete was not what failed.
    EXPECT_EQ(Rows(QStringLiteral("SELECT nBudovy FROM Budovy WHERE nBudovy = 1")), QStringList({"1"}));
    EXPECT_TRUE(Rows(QStringLiteral("SELECT gDel FROM ZyrDel")).isEmpty());

    // The log's statement leaves the table and columns the caller set.
    CTrWork work(&ZyrDb(), true);
    work.m_work = [&] {
        CRsBudovy rs(&ZyrDb());
        EXPECT_TRUE(rs.OpenAt(3));
        // Set after the row is opened and right before the delete, so that a changed table or
        // column list afterwards could only come from the delete and its log.
        ZyrDb().SetSqlTable(QStringLiteral("Poznamky"));
        ZyrDb().SetSqlColumns(QStringLiteral("nPoznamky, TextPoznamky"));
        // The exception is caught inside the work, which then returns true. The command around it
        // therefore succeeds although one statement in it failed.
        EXPECT_THROW(rs.Delete(), CDBException);
        return true;
    };
    EXPECT_TRUE(work.Execute());
    EXPECT_EQ(ZyrDb().GetSqlTable(), QStringLiteral("Poznamky"));
    EXPECT_EQ(ZyrDb().GetSqlColumns(), QStringLiteral("nPoznamky, TextPoznamky"));
}

// The right is checked before anything else reaches the database, then the node. Only a delete
// inside a running command's own work passes over the node check, which is how building 2 of node
// 9 can go.
TEST_P(RsBaseTest, EveryDeleteChecksTheRightAndTheNodeWhereverItStarts)
{
    enum class EStart
    {
        Form,          // the recordset's own delete, as a form or list calls it
        Command,       // a delete command
        Rows,          // the delete of several rows, as a list of selected rows runs it
        WithinCommand, // a command's own delete inside its work
    };
    struct Case
    {
        const char* title;
        EStart start;
        long key;
        bool denied;
        // The whole text of the refusal. When empty, the delete is expected to succeed.
        QString error;
        QStringList left;
        // The log as 'gDel|nUzlu'. The node is that of the deleted row, so building 2 logs 9 and
        // not the own node 7.
        QStringList log;
    };
    const QString foreign = QStringLiteral("Vybraný záznam nelze vymazat, protože patří cizímu uzlu!");
    const QString refusal = QStringLiteral("Uživatel 'dispecer' nemá k této funkci přístupové právo!");
    const std::vector<Case> cases = {
        {"a form deletes an own row", EStart::Form, 1, false, {}, {"2", "3"}, {"G-B1|7"}},
        {"a form refuses another node's row", EStart::Form, 2, false, foreign, {"1", "2", "3"}, {}},
        {"a row without a node is no own row", EStart::Form, 3, false, foreign, {"1", "2", "3"}, {}},
        {"a command refuses another node's row", EStart::Command, 2, false, foreign, {"1", "2", "3"}, {}},
        {"a command's own delete is the plain one", EStart::WithinCommand, 2, false, {}, {"1", "3"}, {"G-B2|9"}},
        {"a form without the right", EStart::Form, 1, true, refusal, {"1", "2", "3"}, {}},
        {"a command without the right", EStart::Command, 1, true, refusal, {"1", "2", "3"}, {}},
        {"rows without the right", EStart::Rows, 1, true, refusal, {"1", "2", "3"}, {}},
    };
    // The refusal names the user; the user of the connection stays where commands connect.
    const QString connectionUser = App().TestCore().GetUser();
    App().TestCore().m_strUserName = QStringLiteral("dispecer");
    const CZyrRecordsetClass* buildings = ZyrRecordsetClassOf<CRsBudovy>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The denied code is the one that the recordset and the commands get through SetRight
        // below; any other code would let the delete pass.
        App().m_nDeniedRight = c.denied ? std::optional<long>(3) : std::nullopt;
        App().TestCore().SetUser(c.denied ? QStringLiteral("dispecer") : connectionUser);
        CRsBudovy rs(&ZyrDb());
        rs.SetRight(3, -1);
        ASSERT_TRUE(rs.OpenAt(c.key));
        // Nothing may reach the database once the right is missing.
        std::optional<CDbFaultInjection> noStatement;
        // Armed only after OpenAt, whose own statements still have to work. HasFired tells
        // afterwards whether the delete reached the database in spite of the missing right.
        if (c.denied)
            noStatement.emplace(1, QStringLiteral("HY000"));
        QString error;
        switch (c.start) {
        case EStart::Form:
            // The recordset's own delete reports a refusal by an exception, whereas the commands
            // return false and keep the text for GetErrorText.
            try {
                rs.Delete();
            } catch (const CDBException& e) {
                error = e.m_strError;
            }
            break;
        case EStart::Command: {
            // The command opens the row itself from the class and the key, so the right set on the
            // recordset above does not reach it and is set again.
            CZyrTransactionDelete command(buildings, c.key);
            command.SetRight(3, -1);
            EXPECT_EQ(command.Execute(), c.error.isEmpty());
            // Lets the caller tell a foreign row from other refusals; for a missing right it is
            // false.
            EXPECT_EQ(command.IsForeignRow(), c.error == foreign);
            error = command.GetErrorText();
            break;
        }
        case EStart::Rows: {
            CZyrTransactionDeleteRows command(&ZyrDb(), buildings, {c.key});
            command.SetRight(3, -1);
            EXPECT_EQ(command.Execute(), c.error.isEmpty());
            error = command.GetErrorText();
            break;
        }
        case EStart::WithinCommand: {
            CTrWork work(&ZyrDb(), true);
            work.m_work = [&] {
                // The same call as in the form case. Only the surrounding command makes the
                // difference.
                rs.Delete();
                return true;
            };
            EXPECT_TRUE(work.Execute());
            error = work.GetErrorText();
            break;
        }
        }
        EXPECT_EQ(error, c.error);
        EXPECT_FALSE(noStatement.has_value() && noStatement->HasFired());
        // Taken away before the checks, which run statements of their own.
        noStatement.reset();
        EXPECT_EQ(Rows(QStringLiteral("SELECT nBudovy FROM Budovy ORDER BY nBudovy")), c.left);
        EXPECT_EQ(Rows(QStringLiteral("SELECT gDel, nUzlu FROM ZyrDel ORDER BY gDel")), c.log);
        // Restores the start for the next case. Buildings 1 and 2 are removed and inserted anew
        // whether or not they were deleted; no case deletes building 3, so it is left alone.
        Exec(QStringLiteral("DELETE FROM ZyrDel"));
        Exec(QStringLiteral("DELETE FROM Budovy WHERE nBudovy < 3"));
        Exec(QStringLiteral("INSERT INTO Budovy (nBudovy, gBudovy, IdeBudovy, nUzlu) VALUES (1, 'G-B1', 'B001', 7), "
                            "(2, 'G-B2', 'B002', 9)"));
    }
}

TEST_P(RsBaseTest, SelectedRowsAreDeletedInOneTransactionEachUndoneAloneWhenItFails)
{
    Exec(QStringLiteral("INSERT INTO Budovy (nBudovy, gBudovy, IdeBudovy, nUzlu) VALUES (4, 'G-B4', 'B004', 7)"));
    // Comes after the failing building 4 in the list, so its delete shows that the transaction is
    // still usable once a single row has been undone.
    Exec(QStringLiteral("INSERT INTO Budovy (nBudovy, gBudovy, IdeBudovy, nUzlu) VALUES (5, 'G-B5', 'B005', 7)"));
    // The log row of building 4 cannot be written: its delete is undone, the others stay.
    const CDbFaultInjection fault(QStringLiteral("'G-B4'"), QStringLiteral("23000"));
    // Building 2 is refused as foreign and building 4 by the injected failure. Building 3 is not
    // in the list and stays.
    CZyrTransactionDeleteRows command(&ZyrDb(), ZyrRecordsetClassOf<CRsBudovy>(), {1, 2, 4, 5});
    QStringList refused;
    // The handler gets the position in the list of keys, counted from 0, not the key: 1 is
    // building 2 and 2 is building 4. After its answer true the command goes on with the next row.
    command.SetRefusedHandler([&](size_t row, bool foreign, const QString& reason) {
        // Nothing is committed before every row has been tried.
        EXPECT_EQ(QueryRows(*OtherConnection(), QStringLiteral("SELECT COUNT(*) FROM Budovy")), QStringList({"5"}));
        refused << QStringLiteral("%1 %2 %3").arg(row).arg(foreign).arg(reason.contains(QLatin1String("23000")));
        return true;
    });
    ASSERT_TRUE(command.Execute()) << command.GetErrorText().toStdString();
    EXPECT_TRUE(fault.HasFired());
    EXPECT_EQ(refused, QStringList({"1 1 0", "2 0 1"})); // row, foreign, the injected failure
    // One flag for each key, in the order in which the keys were given.
    EXPECT_EQ(command.GetDeleted(), std::vector<bool>({true, false, false, true}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT nBudovy FROM Budovy ORDER BY nBudovy")), QStringList({"2", "3", "4"}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT gDel FROM ZyrDel ORDER BY gDel")), QStringList({"G-B1", "G-B5"}));
}

// Detaching clears the owner column but keeps the row. The change is signed with the account of
// the process, 'jan', even though a user is logged in, and it also works on a row of another node.
TEST_P(RsBaseTest, ADetachedRowKeepsItsRowWithTheAccountAndTimeOfTheChange)
{
    App().TestCore().m_strUserName = QStringLiteral("novak"); // not used: nobody's form changed the row
    CRsBudovy rs(&ZyrDb());
    rs.SetClock(&m_clock);
    ASSERT_TRUE(rs.OpenAt(2));
    try {
        // Without a master column the recordset does not know which column to clear, so it throws
        // and names its table.
        rs.ClearOmKey();
        ADD_FAILURE() << "no exception";
    } catch (const CDBException& e) {
        EXPECT_EQ(e.m_strError, QStringLiteral("Nebyl zadán OM-key pro: 'Budovy' !"));
    }
    // Building 2 has owner 1 at the start, so the NULL below really comes from the detaching.
    rs.SetMasterColumn(QStringLiteral("nVlastnik"));
    rs.ClearOmKey();
    EXPECT_EQ(Rows(QStringLiteral("SELECT nVlastnik, w_osoupd, w_datupd FROM Budovy WHERE nBudovy = 2")),
              QStringList({"<NULL>|jan|2024-01-31 13:45:00"}));
}

TEST_P(RsBaseTest, ListRowsAreNumberedAndTheKeyMemoTakesTheNode)
{
    CRsBudovy list(&ZyrDb());
    list.InitializeWithoutLookups();
    list.SetMultiFetch(2, QStringLiteral("Budovy.IdeBudovy"));
    ASSERT_TRUE(list.Open());
    QStringList numbers;
    // Joins the running number of each row, which ends with a point, to its code, so both the
    // order and the numbering are checked at once.
    for (; !list.IsEOF(); list.MoveNextRow())
        numbers << list.GetFieldTextByName(QStringLiteral("varNumberRowWithPoint")) + list.GetFieldText(1);
    EXPECT_EQ(numbers, QStringList({"1.B001", "2.B002", "3.B003"}));
    EXPECT_TRUE(list.GetTransfer().IsSharedTable(QStringLiteral("Uzle")));
    EXPECT_TRUE(list.GetTransfer().IsSharedTable(QStringLiteral("Doc")));
    // The names of shared tables are compared with regard to case.
    EXPECT_FALSE(list.GetTransfer().IsSharedTable(QStringLiteral("uzle")));

    // SetUp does not create the table of nodes. Node 9 is the node of building 2, which is put in
    // the memo below.
    CreateTable(CRsUzle(&ZyrDb()));
    Exec(QStringLiteral("INSERT INTO Uzle (nUzlu, gUzlu) VALUES (9, 'G-U9')"));
    CZyrMemoTables memo;
    CRsBudovy row(&ZyrDb());
    // Only the building is asked for; its node 9 is entered in the memo along with it, under the
    // table Uzle.
    row.GetTransfer().FillPkInMemo(2, memo, -1);
    EXPECT_EQ(memo.GetRecords(QStringLiteral("Budovy")).GetKeys(), QList<long>({2}));
    EXPECT_EQ(memo.GetRecords(QStringLiteral("Uzle")).GetKeys(), QList<long>({9}));
}

// Without an application object the own node is the node of the system table's GUID.
class RsBaseWithoutApplicationTest : public DatabaseTest
{
};

// The first new row has to create the own node and the second must find it again. Both rows then
// carry node 1 and count as own rows.
TEST_P(RsBaseWithoutApplicationTest, TheNodeOfTheSystemTableIsCreatedOnceAndStaysTheSame)
{
    CZyrDatabase database;
    database.OpenEx(ConnectString());
    const EZyrSqlDialect dialect = IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql;
    // The system table and the table of nodes must exist before the first new row, because the own
    // node is looked up and stored there. The const recordsets only declare their tables.
    const CRsZyrSys system(&database);
    const CRsUzle nodeTable(&database);
    const CRsBudovy buildings(&database);
    for (const CZyrRecordset* recordset : std::initializer_list<const CZyrRecordset*>{&system, &nodeTable, &buildings})
        database.ExecuteSQL(CreateTableStatement(*recordset, dialect));
    std::vector<long> nodes;
    for (const char* code : {"B1", "B2"}) {
        CRsBudovy rs(&database);
        rs.OpenAt(0);
        rs.AddNew();
        rs.m_strIdeBudovy = QString::fromUtf8(code);
        ASSERT_TRUE(rs.Update());
        EXPECT_TRUE(rs.IsOwnRow());
        nodes.push_back(rs.m_nUzlu);
    }
    EXPECT_EQ(nodes, std::vector<long>({1, 1}));
    CRsZyrSys values(&database);
    const QString guid = values.GetValue(CRsZyrSys::kNodeGuid);
    EXPECT_EQ(guid.size(), 36);
    CRsUzle node(&database);
    node.SetKeyFilter(1);
    ASSERT_TRUE(node.Open());
    // The GUID links the two tables: the one kept in the system table is the one of node 1.
    EXPECT_EQ(node.m_gUzlu, guid);
    node.MoveNext();
    EXPECT_TRUE(node.IsEOF());
}

// Parameterised tests run only for the databases they are instantiated with, so each of the two
// suites needs its own line.
ZYR_INSTANTIATE_DATABASE_TESTS(RsBaseTest);
ZYR_INSTANTIATE_DATABASE_TESTS(RsBaseWithoutApplicationTest);

} // namespace ZYR_UNITY_ID
} // namespace
