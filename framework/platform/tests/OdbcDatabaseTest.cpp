/*
 * Runs the database layer against a real ODBC connection, once for each back-end the fixture is
 * instantiated with. Tests create their tables through Exec, with column types taken from Type
 * where back-ends differ, then write and read through COdbcStatement on the connection Db()
 * returns. They cover parameters and literals, rowsets, transactions and savepoints, catalog
 * calls, driver errors and Czech text. Where back-ends may answer differently, the test asks
 * IsSqlite or accepts either answer.
 */
#include "framework/platform/db/Database.h"
#include "framework/platform/odbc/OdbcStatement.h"
#include "framework/platform/tests/support/TestDatabase.h"

#include <QRandomGenerator>
#include <QStringList>

namespace {
namespace ZYR_UNITY_ID {

// Holds no apostrophe, so it can be pasted into an SQL literal without escaping.
const QString kCzech = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy");

// Column and InsertNames open statements of their own on Db(), so they leave the result sets of a
// test's statements alone.
class OdbcDatabaseTest : public DatabaseTest
{
protected:
    // Columns other than the key accept NULL, so tests insert only the ones they need. The data
    // types come from Type because their names depend on the back-end.
    void CreateGoods()
    {
        Exec(QStringLiteral("CREATE TABLE Zbozi (nZbozi INTEGER PRIMARY KEY, Naz %1, Cena %2, DatPrij %3, Data %4)")
                 .arg(Type("text"), Type("double"), Type("timestamp"), Type("blob")));
    }

    // Returns one column of all rows as text, counted from 0. NULL becomes "<NULL>", which keeps
    // it apart from an empty text.
    QStringList Column(const QString& sql, int column = 0)
    {
        COdbcStatement statement(Db());
        statement.ExecDirect(sql);
        QStringList values;
        while (statement.Fetch())
            values << statement.GetText(column).value_or(QStringLiteral("<NULL>"));
        return values;
    }

    // Numbers the rows from 1 in list order, so ORDER BY nZbozi returns the names as they were
    // given. The statement is prepared once and only its parameters, which count from 1, are bound
    // anew for each row.
    void InsertNames(const QStringList& names)
    {
        COdbcStatement insert(Db());
        insert.Prepare(QStringLiteral("INSERT INTO Zbozi (nZbozi, Naz) VALUES (?, ?)"));
        for (int i = 0; i < names.size(); ++i) {
            insert.BindParameter(1, qint64(i + 1));
            insert.BindParameter(2, names[i]);
            insert.Execute();
        }
    }
};

TEST_P(OdbcDatabaseTest, CzechTextRoundTripsAsParameterAndLiteral)
{
    CreateGoods();
    COdbcStatement insert(Db());
    insert.Prepare(QStringLiteral("INSERT INTO Zbozi (nZbozi, Naz) VALUES (?, ?)"));
    insert.BindParameter(1, qint64(1));
    insert.BindParameter(2, kCzech);
    insert.Execute();
    EXPECT_EQ(insert.RowCount(), 1);
    Exec(QStringLiteral("INSERT INTO Zbozi (nZbozi, Naz) VALUES (2, '%1')").arg(kCzech));

    EXPECT_EQ(Column(QStringLiteral("SELECT Naz FROM Zbozi ORDER BY nZbozi")), QStringList({kCzech, kCzech}));
    // Row 1 came from a parameter and row 2 from a literal. Comparing with a literal finds both
    // only if the two ways stored the same characters.
    EXPECT_EQ(Column(QStringLiteral("SELECT nZbozi FROM Zbozi WHERE Naz = '%1' ORDER BY nZbozi").arg(kCzech)),
              QStringList({QStringLiteral("1"), QStringLiteral("2")}));
}

// Texts around and far over the length from which a bound text counts as long read back as
// bound, character for character: Czech letters, a character outside the basic plane, line ends,
// tabs, quotes and backslashes.
TEST_P(OdbcDatabaseTest, LongTextsRoundTripAsParameters)
{
    const QString sample = kCzech + QStringLiteral("\r\n\t\"'\\ \U0001F600 ");
    const struct
    {
        const char* title;
        qsizetype length;
    } cases[] = {
        {"just short", 4000},
        {"just long", 4001},
        {"a hundred kilobytes", 100'000},
    };
    Exec(QStringLiteral("CREATE TABLE Texty (nTextu INTEGER PRIMARY KEY, Text TEXT)"));
    COdbcStatement insert(Db());
    insert.Prepare(QStringLiteral("INSERT INTO Texty (nTextu, Text) VALUES (?, ?)"));
    QStringList expected;
    QStringList lengths;
    qint64 key = 0;
    for (const auto& c : cases) {
        // The sample has 48 UTF-16 units. For 4000 units, 4000 / 48 + 1 = 84 repeats give 4032,
        // which are then cut; the added repeat makes up for the division rounding down.
        QString text = sample.repeated(c.length / sample.size() + 1).left(c.length);
        // The cut can fall between the two halves of the emoji. A lone first half is not valid
        // text and could not come back unchanged, so one ordinary letter takes its place and the
        // length stays the same.
        if (text.back().isHighSurrogate())
            text.back() = u'x';
        insert.BindParameter(1, ++key);
        insert.BindParameter(2, text);
        insert.Execute();
        expected << text;
        // LENGTH counts characters, while size() counts UTF-16 units. The emoji takes two units,
        // the first being D83D, so one is taken off for each: a whole sample is 48 units but 47
        // characters.
        lengths << QString::number(text.size() - text.count(QChar(0xD83D)));
    }
    const QStringList read = Column(QStringLiteral("SELECT Text FROM Texty ORDER BY nTextu"));
    // Must stop the test on a mismatch, since the loop indexes both lists and the cases by the
    // same number.
    ASSERT_EQ(read.size(), expected.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(cases[i].title);
        // A plain comparison keeps a failure from printing a hundred thousand characters.
        EXPECT_TRUE(read[i] == expected[i]);
    }
    EXPECT_EQ(Column(QStringLiteral("SELECT LENGTH(Text) FROM Texty ORDER BY nTextu")), lengths);
}

TEST_P(OdbcDatabaseTest, DateAndTimestampLiteralsMatchBoundValues)
{
    CreateGoods();
    Exec(QStringLiteral("INSERT INTO Zbozi (nZbozi, DatPrij) VALUES (1, {ts '2024-01-31 13:45:00'})"));
    Exec(QStringLiteral("INSERT INTO Zbozi (nZbozi, DatPrij) VALUES (2, {d '2024-02-29'})"));
    COdbcStatement insert(Db());
    insert.Prepare(QStringLiteral("INSERT INTO Zbozi (nZbozi, DatPrij) VALUES (?, ?)"));
    insert.BindParameter(1, qint64(3));
    insert.BindParameter(2, SqlTimestamp{2024, 1, 31, 13, 45, 0, 0});
    insert.Execute();

    // Rows 1 and 3 hold the same moment, one written as an escape literal and one bound. Both must
    // match, or a filter would miss rows depending on how they were saved.
    EXPECT_EQ(Column(QStringLiteral("SELECT nZbozi FROM Zbozi WHERE DatPrij = {ts '2024-01-31 13:45:00'} "
                                    "ORDER BY nZbozi")),
              QStringList({QStringLiteral("1"), QStringLiteral("3")}));
    // A date stored in the timestamp column has to equal the same date literal in a condition, so
    // both must get the same time of day.
    EXPECT_EQ(Column(QStringLiteral("SELECT nZbozi FROM Zbozi WHERE DatPrij = {d '2024-02-29'}")),
              QStringList({QStringLiteral("2")}));
    EXPECT_EQ(Column(QStringLiteral("SELECT nZbozi FROM Zbozi WHERE DatPrij > {d '2024-02-01'}")),
              QStringList({QStringLiteral("2")}));

    // Now the bound value is on the condition's side. The first match is read as a timestamp, the
    // second as text, which shows no fraction when that is zero.
    COdbcStatement select(Db());
    select.Prepare(QStringLiteral("SELECT DatPrij FROM Zbozi WHERE DatPrij = ? ORDER BY nZbozi"));
    select.BindParameter(1, SqlTimestamp{2024, 1, 31, 13, 45, 0, 0});
    select.Execute();
    EXPECT_EQ(select.Column(0).sqlType, SqlType::Timestamp);
    ASSERT_TRUE(select.Fetch());
    EXPECT_EQ(select.GetTimestamp(0), (SqlTimestamp{2024, 1, 31, 13, 45, 0, 0}));
    ASSERT_TRUE(select.Fetch());
    EXPECT_EQ(select.GetText(0), QStringLiteral("2024-01-31 13:45:00"));
    EXPECT_FALSE(select.Fetch());
}

TEST_P(OdbcDatabaseTest, BoundNullsReadBackAsNull)
{
    CreateGoods();
    COdbcStatement insert(Db());
    insert.Prepare(QStringLiteral("INSERT INTO Zbozi (nZbozi, Naz, Cena, DatPrij, Data) VALUES (?, ?, ?, ?, ?)"));
    // SqlNull carries the SQL type, because a null by itself does not tell the driver what kind of
    // parameter it stands for.
    insert.BindParameter(1, qint64(1));
    insert.BindParameter(2, SqlNull{SqlType::VarChar});
    insert.BindParameter(3, SqlNull{SqlType::Double});
    insert.BindParameter(4, SqlNull{SqlType::TypeTimestamp});
    insert.BindParameter(5, SqlNull{SqlType::LongVarBinary});
    insert.Execute();

    COdbcStatement select(Db());
    // The conditions find the row only if real nulls were stored; an empty text or a zero would
    // leave the result empty and fail the Fetch below.
    select.ExecDirect(QStringLiteral("SELECT Naz, Cena, DatPrij, Data FROM Zbozi WHERE Naz IS NULL AND Cena IS NULL "
                                     "AND DatPrij IS NULL AND Data IS NULL"));
    ASSERT_TRUE(select.Fetch());
    EXPECT_EQ(select.GetText(0), std::nullopt);
    EXPECT_EQ(select.GetDouble(1), std::nullopt);
    EXPECT_EQ(select.GetTimestamp(2), std::nullopt);
    EXPECT_EQ(select.GetBinary(3), std::nullopt);
}

TEST_P(OdbcDatabaseTest, LongBinaryOfOneMegabyteRoundTrips)
{
    CreateGoods();
    // The 17 extra bytes keep the size off a power of two, so a reader working in blocks of such a
    // size has to handle a short last block.
    QByteArray data(1024 * 1024 + 17, Qt::Uninitialized);
    // The fixed seed produces the same bytes in every run, so a failure can be repeated.
    QRandomGenerator generator(42);
    for (char& byte : data)
        byte = char(generator.bounded(256));
    data[10] = '\0'; // zero bytes inside binary data are content, not terminators

    COdbcStatement insert(Db());
    insert.Prepare(QStringLiteral("INSERT INTO Zbozi (nZbozi, Data) VALUES (?, ?)"));
    insert.BindParameter(1, qint64(1));
    insert.BindParameter(2, data);
    insert.Execute();

    COdbcStatement select(Db());
    select.ExecDirect(QStringLiteral("SELECT Data FROM Zbozi WHERE nZbozi = 1"));
    EXPECT_TRUE(select.Column(0).IsBinary());
    ASSERT_TRUE(select.Fetch());
    const auto read = select.GetBinary(0);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->size(), data.size());
    EXPECT_TRUE(*read == data);
}

TEST_P(OdbcDatabaseTest, RowsetFetchReadsAThousandRowsInRowsetsOfHundred)
{
    CreateGoods();
    // One transaction around the inserts spares a commit for each of the thousand rows.
    ASSERT_TRUE(Db().BeginTrans());
    COdbcStatement insert(Db());
    insert.Prepare(QStringLiteral("INSERT INTO Zbozi (nZbozi, Naz, Cena, DatPrij) VALUES (?, ?, ?, ?)"));
    for (int i = 1; i <= 1000; ++i) {
        insert.BindParameter(1, qint64(i));
        insert.BindParameter(2, QStringLiteral("položka %1").arg(i));
        insert.BindParameter(3, i + 0.5);
        // Every tenth row has no date. For the others the remainders keep the month in 1 to 12 and
        // the day in 1 to 28, valid in any month: row 13 gets month 2 and day 14. Both branches
        // are wrapped in SqlValue because the conditional operator needs a common type.
        insert.BindParameter(4, i % 10 == 0 ? SqlValue(SqlNull{SqlType::TypeTimestamp})
                                            : SqlValue(SqlTimestamp{2024, 1 + i % 12, 1 + i % 28, 8, 0, 0, 0}));
        insert.Execute();
    }
    ASSERT_TRUE(Db().CommitTrans());

    // The static cursor is needed for the backward and absolute moves at the end of the test.
    COdbcStatement select(Db(), COdbcStatement::Cursor::Static);
    select.ExecDirect(QStringLiteral("SELECT nZbozi, Naz, Cena, DatPrij FROM Zbozi ORDER BY nZbozi"));
    select.BindRowset(100);
    int rowsets = 0;
    int expected = 1;
    // FetchRowset returns the number of rows read, and 0 after the last one ends the loop. Rows
    // inside a rowset count from 0, while expected runs on across rowsets and must end one past
    // the last key.
    while (const int rows = select.FetchRowset()) {
        ++rowsets;
        EXPECT_EQ(rows, 100);
        for (int r = 0; r < rows; ++r, ++expected) {
            ASSERT_EQ(select.RowsetText(r, 0).toInt(), expected);
            EXPECT_EQ(select.RowsetText(r, 1), QStringLiteral("položka %1").arg(expected));
            EXPECT_DOUBLE_EQ(select.RowsetText(r, 2).toDouble(), expected + 0.5);
            EXPECT_EQ(select.RowsetIsNull(r, 3), expected % 10 == 0);
            // The timestamp is dereferenced, so rows with a null date have to be left out.
            if (expected % 10 != 0) {
                EXPECT_EQ(select.RowsetTimestamp(r, 3)->month, 1 + expected % 12);
            }
        }
    }
    EXPECT_EQ(rowsets, 10);
    EXPECT_EQ(expected, 1001);

    // A static cursor moves back: the prior rowset of the end is the last one.
    ASSERT_EQ(select.FetchRowset(FetchOrientation::Last), 100);
    EXPECT_EQ(select.RowsetText(99, 0), QStringLiteral("1000"));
    // Moves are by whole rowsets: from the one starting at 901 back to 801, then forward to 901
    // again.
    ASSERT_EQ(select.FetchRowset(FetchOrientation::Prior), 100);
    EXPECT_EQ(select.RowsetText(0, 0), QStringLiteral("801"));
    ASSERT_EQ(select.FetchRowset(FetchOrientation::Next), 100);
    EXPECT_EQ(select.RowsetText(0, 0), QStringLiteral("901"));
    // Moving past the end yields 0 rows and leaves the cursor behind the last row. The Prior that
    // follows therefore returns the rowset from 901 again, not the one from 801.
    EXPECT_EQ(select.FetchRowset(FetchOrientation::Next), 0);
    ASSERT_EQ(select.FetchRowset(FetchOrientation::Prior), 100);
    EXPECT_EQ(select.RowsetText(0, 0), QStringLiteral("901"));
    ASSERT_EQ(select.FetchRowset(FetchOrientation::First), 100);
    EXPECT_EQ(select.RowsetText(0, 0), QStringLiteral("1"));
    // The same holds at the start: before row 1 there is nothing to return.
    EXPECT_EQ(select.FetchRowset(FetchOrientation::Prior), 0);
    // The absolute position is a row number counted from 1, so 951 leaves rows 951 to 1000: a
    // short rowset of 50, with key 1000 at index 49.
    ASSERT_EQ(select.FetchRowset(FetchOrientation::Absolute, 951), 50);
    EXPECT_EQ(select.RowsetText(49, 0), QStringLiteral("1000"));
}

TEST_P(OdbcDatabaseTest, CommitKeepsAndRollbackDiscards)
{
    CreateGoods();
    ASSERT_TRUE(Db().CanTransact());
    ASSERT_TRUE(Db().BeginTrans());
    Exec(QStringLiteral("INSERT INTO Zbozi (nZbozi, Naz) VALUES (1, 'kept')"));
    ASSERT_TRUE(Db().CommitTrans());

    // The second transaction both adds a row and changes the committed one. Rollback must undo the
    // two together, so the single name left is the untouched 'kept'.
    ASSERT_TRUE(Db().BeginTrans());
    Exec(QStringLiteral("INSERT INTO Zbozi (nZbozi, Naz) VALUES (2, 'discarded')"));
    Exec(QStringLiteral("UPDATE Zbozi SET Naz = 'changed' WHERE nZbozi = 1"));
    ASSERT_TRUE(Db().Rollback());
    EXPECT_FALSE(Db().InTransaction());

    EXPECT_EQ(Column(QStringLiteral("SELECT Naz FROM Zbozi ORDER BY nZbozi")), QStringList({QStringLiteral("kept")}));
}

// Savepoints set, rolled back and released again and again, at two depths, in transactions one
// after another, after a release the back-end refused and on a connection opened anew: each round
// keeps what it released and drops what it rolled back.
TEST_P(OdbcDatabaseTest, SavepointsRepeatAcrossTransactionsAFailureAndAReconnect)
{
    CreateGoods();
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE(round);
        // Opens the same object again, so savepoints must also work after whatever it remembered
        // of the earlier connection.
        if (round == 4) {
            ASSERT_TRUE(Db().OpenEx(ConnectString()));
        }
        // Runs outside a transaction, so the deletion stays in force even when the round is rolled
        // back. Without it the keys of the previous round would collide.
        Exec(QStringLiteral("DELETE FROM Zbozi"));
        ASSERT_TRUE(Db().BeginTrans());
        const QString outer = Db().SetSavepoint();
        Exec(QStringLiteral("INSERT INTO Zbozi (nZbozi, Naz) VALUES (1, 'outer')"));
        const QString inner = Db().SetSavepoint();
        Exec(QStringLiteral("INSERT INTO Zbozi (nZbozi, Naz) VALUES (2, 'dropped')"));
        // Takes back row 2 only; row 1 was inserted before the inner savepoint and stays.
        Db().RollbackToSavepoint(inner);
        const QString again = Db().SetSavepoint();
        // After the rollback the next savepoint at the same depth gets the same name, so names do
        // not grow with repetition and the rolled back level must be given up.
        EXPECT_EQ(again, inner);
        Exec(QStringLiteral("INSERT INTO Zbozi (nZbozi, Naz) VALUES (3, 'kept')"));
        Db().ReleaseSavepoint(again);
        if (round == 2) {
            // The savepoint is gone behind the program's back: the server refuses its release.
            Exec(QStringLiteral("RELEASE SAVEPOINT ") + outer);
            EXPECT_THROW(Db().ReleaseSavepoint(outer), CDBException);
            // The whole transaction goes, rows 1 and 3 with it. Round 3 then repeats the normal
            // course and shows that the refused release left nothing behind to disturb later
            // savepoints.
            ASSERT_TRUE(Db().Rollback());
            EXPECT_EQ(Column(QStringLiteral("SELECT Naz FROM Zbozi ORDER BY nZbozi")), QStringList());
            continue;
        }
        // Savepoints are released from the inside out, and the rows become permanent only with the
        // commit.
        Db().ReleaseSavepoint(outer);
        ASSERT_TRUE(Db().CommitTrans());
        EXPECT_EQ(Column(QStringLiteral("SELECT Naz FROM Zbozi ORDER BY nZbozi")),
                  QStringList({QStringLiteral("outer"), QStringLiteral("kept")}));
    }
}

TEST_P(OdbcDatabaseTest, SecondConnectionWorksBesideAnOpenTransaction)
{
    CreateGoods();
    Exec(QStringLiteral("INSERT INTO Zbozi (nZbozi, Naz) VALUES (1, 'old')"));
    ASSERT_TRUE(Db().BeginTrans());
    Exec(QStringLiteral("UPDATE Zbozi SET Naz = 'new' WHERE nZbozi = 1"));

    // The second connection must be able to read while the first has an uncommitted change, and
    // must see the last committed value, 'old'.
    CDatabase second;
    second.OpenEx(ConnectString());
    COdbcStatement read(second);
    read.ExecDirect(QStringLiteral("SELECT Naz FROM Zbozi"));
    ASSERT_TRUE(read.Fetch());
    EXPECT_EQ(read.GetText(0), QStringLiteral("old"));
    // The read has to end before the commit, because in SQLite an open read can hold up the
    // writer. Closing also frees the statement for the second query, which must then see the new
    // value.
    read.CloseCursor();

    ASSERT_TRUE(Db().CommitTrans());
    read.ExecDirect(QStringLiteral("SELECT Naz FROM Zbozi"));
    ASSERT_TRUE(read.Fetch());
    EXPECT_EQ(read.GetText(0), QStringLiteral("new"));
}

TEST_P(OdbcDatabaseTest, ParenthesisedLeftOuterJoinChainWithAliases)
{
    Exec(QStringLiteral("CREATE TABLE Typy (nTypy INTEGER PRIMARY KEY, NazTypu %1)").arg(Type("text")));
    Exec(QStringLiteral("CREATE TABLE Org (nOrg INTEGER PRIMARY KEY, NazOrg %1, nTypy INTEGER)").arg(Type("text")));
    Exec(QStringLiteral("CREATE TABLE Osoby (nOsoby INTEGER PRIMARY KEY, Prijmeni %1, nOrg INTEGER, nTypy INTEGER)")
             .arg(Type("text")));
    Exec(QStringLiteral("INSERT INTO Typy VALUES (1, 'ministerstvo')"));
    Exec(QStringLiteral("INSERT INTO Typy VALUES (2, 'ředitel')"));
    Exec(QStringLiteral("INSERT INTO Org VALUES (10, 'Úřad', 1)"));
    Exec(QStringLiteral("INSERT INTO Osoby VALUES (100, 'Novák', 10, 2)"));
    Exec(QStringLiteral("INSERT INTO Osoby VALUES (101, 'Dvořák', NULL, NULL)"));

    COdbcStatement select(Db());
    // Typy is joined twice: C gives the type of the organisation, D the type of the person. For
    // Novák, Org 10 has type 1 and the person type 2, so the two names must differ.
    select.ExecDirect(QStringLiteral(
        "SELECT A.nOsoby, A.Prijmeni, B.NazOrg, C.NazTypu, D.NazTypu FROM "
        "(((Osoby AS A LEFT OUTER JOIN Org AS B ON A.nOrg=B.nOrg) LEFT OUTER JOIN Typy AS C ON B.nTypy=C.nTypy) "
        "LEFT OUTER JOIN Typy AS D ON A.nTypy=D.nTypy) ORDER BY A.nOsoby"));
    ASSERT_TRUE(select.Fetch());
    EXPECT_EQ(select.GetText(1), QStringLiteral("Novák"));
    EXPECT_EQ(select.GetText(2), QStringLiteral("Úřad"));
    EXPECT_EQ(select.GetText(3), QStringLiteral("ministerstvo"));
    EXPECT_EQ(select.GetText(4), QStringLiteral("ředitel"));
    // Dvořák has neither an organisation nor a type. The outer joins keep the row, and the missing
    // B also leaves C without a match, so all three names are null.
    ASSERT_TRUE(select.Fetch());
    EXPECT_EQ(select.GetText(1), QStringLiteral("Dvořák"));
    EXPECT_EQ(select.GetText(2), std::nullopt);
    EXPECT_EQ(select.GetText(3), std::nullopt);
    EXPECT_EQ(select.GetText(4), std::nullopt);
    EXPECT_FALSE(select.Fetch());

    // The same chain written with the {oj} escape.
    EXPECT_EQ(Column(QStringLiteral("SELECT B.NazOrg FROM {oj Osoby AS A LEFT OUTER JOIN Org AS B ON A.nOrg=B.nOrg} "
                                    "ORDER BY A.nOsoby")),
              QStringList({QStringLiteral("Úřad"), QStringLiteral("<NULL>")}));
}

TEST_P(OdbcDatabaseTest, CatalogCallsDescribeTwoTablesWithAForeignKey)
{
    Exec(QStringLiteral("CREATE TABLE Sklady (nSklady INTEGER PRIMARY KEY, NazSkladu %1 NOT NULL)").arg(Type("text")));
    Exec(QStringLiteral("CREATE TABLE Zasoby (nZasoby INTEGER PRIMARY KEY, nSklady INTEGER NOT NULL "
                        "REFERENCES Sklady (nSklady), Mno %1, DatInv %2)")
             .arg(Type("double"), Type("timestamp")));
    Exec(QStringLiteral("CREATE UNIQUE INDEX IX_Sklady_Naz ON Sklady (NazSkladu)"));

    // One statement serves all the catalog calls, each replacing the previous result set. Result
    // columns are counted from 0 in the order ODBC defines, so the table name of Tables is column
    // 2. Names are compared in lower case because PostgreSQL folds unquoted names and SQLite keeps
    // them as written.
    COdbcStatement catalog(Db());
    catalog.Tables(QString(), QStringLiteral("TABLE"));
    QStringList tables;
    while (catalog.Fetch())
        tables << catalog.GetText(2).value_or(QString()).toLower();
    EXPECT_TRUE(tables.contains(QStringLiteral("sklady")));
    EXPECT_TRUE(tables.contains(QStringLiteral("zasoby")));

    // Column 3 is the column name and column 4 its type code. The rows must come in the order in
    // which the table declares its columns.
    catalog.Columns(QStringLiteral("Zasoby"));
    QStringList columns;
    QList<int> types;
    while (catalog.Fetch()) {
        columns << catalog.GetText(3).value_or(QString()).toLower();
        types << int(catalog.GetLong(4).value_or(0));
    }
    EXPECT_EQ(columns, QStringList({QStringLiteral("nzasoby"), QStringLiteral("nsklady"), QStringLiteral("mno"),
                                    QStringLiteral("datinv")}));
    ASSERT_EQ(types.size(), 4);
    EXPECT_EQ(types[0], SqlType::Integer);
    // Drivers may report either code for the same kind of column, so both are accepted, here and
    // for the timestamp.
    EXPECT_TRUE(types[2] == SqlType::Double || types[2] == SqlType::Float) << types[2];
    EXPECT_TRUE(types[3] == SqlType::TypeTimestamp || types[3] == SqlType::Timestamp) << types[3];

    catalog.PrimaryKeys(QStringLiteral("Sklady"));
    ASSERT_TRUE(catalog.Fetch());
    EXPECT_EQ(catalog.GetText(3).value_or(QString()).toLower(), QStringLiteral("nsklady"));

    catalog.ForeignKeys(QStringLiteral("Sklady"), QStringLiteral("Zasoby"));
    ASSERT_TRUE(catalog.Fetch());
    EXPECT_EQ(catalog.GetText(2).value_or(QString()).toLower(), QStringLiteral("sklady"));  // PKTABLE_NAME
    EXPECT_EQ(catalog.GetText(3).value_or(QString()).toLower(), QStringLiteral("nsklady")); // PKCOLUMN_NAME
    EXPECT_EQ(catalog.GetText(6).value_or(QString()).toLower(), QStringLiteral("zasoby"));  // FKTABLE_NAME
    EXPECT_EQ(catalog.GetText(7).value_or(QString()).toLower(), QStringLiteral("nsklady")); // FKCOLUMN_NAME

    catalog.Statistics(QStringLiteral("Sklady"), true);
    QStringList indexedColumns;
    while (catalog.Fetch()) {
        // Statistics can include a row about the table itself, which has no column name and is
        // skipped.
        if (const auto column = catalog.GetText(8))
            indexedColumns << column->toLower();
    }
    EXPECT_TRUE(indexedColumns.contains(QStringLiteral("nazskladu"))) << indexedColumns.join(',').toStdString();
}

TEST_P(OdbcDatabaseTest, DriverErrorArrivesAsExceptionWithSqlState)
{
    CreateGoods();
    Exec(QStringLiteral("INSERT INTO Zbozi (nZbozi, Naz) VALUES (1, 'a')"));
    try {
        Exec(QStringLiteral("INSERT INTO Zbozi (nZbozi, Naz) VALUES (1, 'b')"));
        // FAIL returns from the test instead of throwing, so the handler below cannot swallow it.
        FAIL() << "duplicate key accepted";
    } catch (const CDBException& e) {
        EXPECT_EQ(e.m_strSqlState.size(), 5);
        // 23505 is PostgreSQL's state for a violated unique key. With SQLite only the length
        // common to all SQLSTATE codes is checked.
        if (!IsSqlite()) {
            EXPECT_EQ(e.m_strSqlState, QStringLiteral("23505"));
        }
        EXPECT_FALSE(e.m_strError.isEmpty());
    }
    try {
        Exec(QStringLiteral("SELEC nonsense"));
        FAIL() << "syntax error accepted";
    } catch (const CDBException& e) {
        EXPECT_EQ(e.m_strSqlState.size(), 5);
        // Class 42 covers syntax errors; HY000 is the general error of a driver that does not tell
        // them apart.
        EXPECT_TRUE(e.m_strSqlState.startsWith(QLatin1String("42")) || e.m_strSqlState == QLatin1String("HY000"))
            << e.m_strSqlState.toStdString();
    }
}

TEST_P(OdbcDatabaseTest, UpperCaseLikeFindsCzechText)
{
    CreateGoods();
    InsertNames({QStringLiteral("žluťoučký"), QStringLiteral("zlutý"), QStringLiteral("ŽLUŤÁSEK")});
    // Upper-casing has to reach the accented letters, which SQLite's built-in function leaves
    // alone. "zlutý" must stay out, since Z and Ž are different letters.
    EXPECT_EQ(Column(QStringLiteral("SELECT Naz FROM Zbozi WHERE {fn UCASE(Naz)} LIKE 'ŽLUŤ%' ORDER BY nZbozi")),
              QStringList({QStringLiteral("žluťoučký"), QStringLiteral("ŽLUŤÁSEK")}));
    EXPECT_EQ(Column(QStringLiteral("SELECT {fn UCASE(Naz)} FROM Zbozi WHERE nZbozi = 1")),
              QStringList({QStringLiteral("ŽLUŤOUČKÝ")}));
    // The escapes are nested: Á is first appended to "ŽLUŤÁSEK", then the whole is lowered, so the
    // appended letter changes as well.
    EXPECT_EQ(Column(QStringLiteral("SELECT {fn LCASE({fn CONCAT(Naz, 'Á')})} FROM Zbozi WHERE nZbozi = 3")),
              QStringList({QStringLiteral("žluťáseká")}));
}

TEST_P(OdbcDatabaseTest, OrderByNameSortsCzech)
{
    CreateGoods();
    InsertNames({QStringLiteral("hrad"), QStringLiteral("izba"), QStringLiteral("chléb"), QStringLiteral("dům"),
                 QStringLiteral("čaj"), QStringLiteral("cukr")});
    // Czech order puts č right after c and treats "ch" as a letter after h. Ordering by bytes
    // would put "chléb" first and "čaj" last.
    EXPECT_EQ(Column(QStringLiteral("SELECT Naz FROM Zbozi ORDER BY Naz")),
              QStringList({QStringLiteral("cukr"), QStringLiteral("čaj"), QStringLiteral("dům"), QStringLiteral("hrad"),
                           QStringLiteral("chléb"), QStringLiteral("izba")}));
}

TEST_P(OdbcDatabaseTest, DeletingAReferencedRowIsRefused)
{
    Exec(QStringLiteral("CREATE TABLE Sklady (nSklady INTEGER PRIMARY KEY, NazSkladu %1)").arg(Type("text")));
    Exec(QStringLiteral(
        "CREATE TABLE Zasoby (nZasoby INTEGER PRIMARY KEY, nSklady INTEGER REFERENCES Sklady (nSklady))"));
    Exec(QStringLiteral("INSERT INTO Sklady VALUES (1, 'Hlavní')"));
    Exec(QStringLiteral("INSERT INTO Zasoby VALUES (1, 1)"));
    // SQLite by default enforces foreign keys only on connections that switch them on, so this
    // also checks the connection's setup. Both directions are tried: removing a row still in use
    // and referring to store 99, which does not exist.
    EXPECT_THROW(Exec(QStringLiteral("DELETE FROM Sklady WHERE nSklady = 1")), CDBException);
    EXPECT_THROW(Exec(QStringLiteral("INSERT INTO Zasoby VALUES (2, 99)")), CDBException);
    EXPECT_EQ(Column(QStringLiteral("SELECT COUNT(*) FROM Sklady")), QStringList({QStringLiteral("1")}));
}

TEST_P(OdbcDatabaseTest, ConnectionReportsItsDriverAndHidesThePassword)
{
    EXPECT_EQ(Db().Kind(), IsSqlite() ? DbmsKind::Sqlite : DbmsKind::PostgreSql);
    EXPECT_FALSE(Db().GetDriverFileName().isEmpty());
    EXPECT_FALSE(Db().GetDbmsVersion().isEmpty());
    bool answered = false;
    // The capabilities are a bit mask, and answered tells a real reply from a mere lack of one.
    const quint32 outerJoins = Db().GetOuterJoinCapabilities(&answered);
    EXPECT_TRUE(answered);
    EXPECT_NE(outerJoins & SqlOuterJoin::Left, 0u);
    EXPECT_TRUE(Db().GetConnect().startsWith(QLatin1String("ODBC;")));
    EXPECT_FALSE(Db().GetConnect().contains(QStringLiteral("Pwd=") + QStringLiteral("x"), Qt::CaseInsensitive));
    if (!IsSqlite()) {
        EXPECT_TRUE(Db().GetConnect().contains(QLatin1String("=***"))) << Db().GetConnect().toStdString();
    }

    CDatabase wrong;
    // The semicolon ends the attribute and is not part of the text searched for in the error
    // message.
    const QString badPassword = QStringLiteral("Sup3rTajne;");
    try {
        // SQLite has no login to refuse, so there the failure comes from a folder that does not
        // exist, and the password is passed only to see whether the message repeats it.
        wrong.OpenEx(
            IsSqlite()
                ? QStringLiteral("Driver=SQLite3;Database=/nonexistent/dir/x.sqlite;NoCreat=1;PWD=%1").arg(badPassword)
                : ConnectString() + QStringLiteral(";Uid=nikdo;Pwd=") + badPassword);
        FAIL() << "connected with a wrong login";
    } catch (const CDBException& e) {
        EXPECT_FALSE(e.m_strError.contains(QStringLiteral("Sup3rTajne"))) << e.what();
    }
    // A failed open must leave the object closed.
    EXPECT_FALSE(wrong.IsOpen());
}

TEST_P(OdbcDatabaseTest, ColumnsMatchCaseInsensitively)
{
    CreateGoods();
    COdbcStatement select(Db());
    // The table is empty, yet the columns are known once the query has run, so no Fetch is needed.
    select.ExecDirect(QStringLiteral("SELECT nZbozi, Naz, DatPrij FROM Zbozi"));
    EXPECT_EQ(select.FindColumn(QStringLiteral("NAZ")), 1);
    EXPECT_EQ(select.FindColumn(QStringLiteral("datprij")), 2);
    // Cena exists in the table but not in the query; the search covers only the result's columns
    // and gives -1.
    EXPECT_EQ(select.FindColumn(QStringLiteral("Cena")), -1);
    EXPECT_EQ(select.Column(0).sqlType, SqlType::Integer);
    EXPECT_EQ(select.Column(1).sqlType, SqlType::VarChar);
    EXPECT_EQ(select.Column(2).sqlType, SqlType::Timestamp);
}

// The TEST_P bodies above are only patterns; without an instantiation none of them would run.
ZYR_INSTANTIATE_DATABASE_TESTS(OdbcDatabaseTest);

} // namespace ZYR_UNITY_ID
} // namespace
