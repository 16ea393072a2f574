/*
 * Drives CRecordset against a live database, both through a derived class with bound members and
 * directly over a SELECT. With bound members, Open and the moves load the current row into them,
 * and Edit or AddNew followed by Update writes the changed ones back. Without them, values are
 * read as variants or as texts out of a rowset. The fixture creates one table per test, and its
 * Values helper reads that table with a statement of its own, so writes are checked apart from the
 * recordset's members.
 */
#include "framework/platform/db/Recordset.h"

#include "framework/platform/tests/support/TestDatabase.h"
#include "framework/platform/values/PseudoNull.h"

#include <QStringList>

namespace {
namespace ZYR_UNITY_ID {

// A row-by-row reader and writer of the goods table, keyed by nZbozi.
class CRsZbozi : public CRecordset
{
public:
    using CRecordset::CRecordset;

    // The table that Open uses when it is given no text.
    QString GetDefaultSQL() const override { return QStringLiteral("Zbozi"); }
    // Binds each column to a member. The order here is the order of the columns in the generated
    // SELECT, which the first test compares literally.
    void DoFieldExchange(CFieldExchange* pFX) override
    {
        RFX_Long(pFX, QStringLiteral("nZbozi"), m_nZbozi);
        RFX_Text(pFX, QStringLiteral("Naz"), m_strNaz);
        RFX_Long(pFX, QStringLiteral("nSkladu"), m_nSkladu);
        RFX_Double(pFX, QStringLiteral("Cena"), m_dCena);
        RFX_LongBinary(pFX, QStringLiteral("Data"), m_data);
    }

    // The bound members hold the current row and are overwritten by each move. Their addresses
    // also identify the fields in IsFieldNull and IsFieldDirty.
    long m_nZbozi = 0;
    QString m_strNaz;
    long m_nSkladu = 0;
    double m_dCena = 0;
    CLongBinary m_data;

protected:
    // Names the column by which Update and Delete find the row in the table.
    QString GetRowKeyColumn() const override { return QStringLiteral("nZbozi"); }
};

class RecordsetTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // After a skip or a fatal failure in the base SetUp there may be no database to create the
        // table in.
        if (IsSkipped() || HasFatalFailure())
            return;
        // DatPrij and Mno are not bound in CRsZbozi; the tests that read them use their own
        // SELECT. The types passed to Type() are spelled differently from one database to another.
        Exec(QStringLiteral("CREATE TABLE Zbozi (nZbozi INTEGER PRIMARY KEY, Naz %1, nSkladu INTEGER, Cena %2, "
                            "Data %3, DatPrij %4, Mno NUMERIC(19,4))")
                 .arg(Type("text"), Type("double"), Type("blob"), Type("timestamp")));
    }

    // Row i gets the name "zboží i", the price i.5 and the i-th of January 2024, so row 3 has 3.5
    // and 2024-01-03. The count must stay at 31 or below for the dates to exist. Data is left
    // NULL.
    void InsertRows(int count)
    {
        for (int i = 1; i <= count; ++i)
            Exec(QStringLiteral("INSERT INTO Zbozi (nZbozi, Naz, nSkladu, Cena, DatPrij, Mno) VALUES "
                                "(%1, 'zboží %1', %1, %1.5, {ts '2024-01-%2 08:30:00'}, 12.3456)")
                     .arg(i)
                     .arg(i, 2, 10, QLatin1Char('0')));
    }

    // Returns each row as its columns joined by a bar, with NULL written as <NULL> so that it
    // differs from empty text.
    QStringList Values(const QString& sql)
    {
        COdbcStatement statement(Db());
        statement.ExecDirect(sql);
        QStringList values;
        while (statement.Fetch()) {
            QStringList row;
            for (int c = 0; c < statement.ColumnCount(); ++c)
                row << statement.GetText(c).value_or(QStringLiteral("<NULL>"));
            values << row.join(QLatin1Char('|'));
        }
        return values;
    }
};

TEST_P(RecordsetTest, TableFormSelectsTheBoundColumnsWithFilterAndSort)
{
    InsertRows(3);
    CRsZbozi rs(&Db());
    rs.SetFilter(QStringLiteral("nZbozi > 1"));
    rs.SetOrderBy(QStringLiteral("nZbozi DESC"));
    // A text that is not a SELECT is taken as the table, here with an alias, and replaces the
    // default one.
    ASSERT_TRUE(rs.Open(CRecordset::dynaset, QStringLiteral("Zbozi AS Z")));
    // PostgreSQL would sort NULL highest.
    const QString nullOrder = Db().Kind() == DbmsKind::PostgreSql ? QStringLiteral(" NULLS LAST") : QString();
    EXPECT_EQ(
        rs.m_strSQL,
        QStringLiteral("SELECT nZbozi,Naz,nSkladu,Cena,Data FROM Zbozi AS Z WHERE nZbozi > 1 ORDER BY nZbozi DESC") +
            nullOrder);
    EXPECT_EQ(rs.m_strTableName, QStringLiteral("Zbozi AS Z"));
    // Open has already read the first row, which in descending order is key 3.
    EXPECT_EQ(rs.m_nZbozi, 3);
    EXPECT_EQ(rs.m_strNaz, QStringLiteral("zboží 3"));
    EXPECT_DOUBLE_EQ(rs.m_dCena, 3.5);

    CRecordset select(&Db());
    select.Open(CRecordset::snapshot, QStringLiteral("SELECT count(*) FROM Zbozi"));
    // A SELECT given whole names no table to write to, so the recordset cannot be updated.
    EXPECT_TRUE(select.m_strTableName.isEmpty());
    EXPECT_FALSE(select.CanUpdate());
}

// A recordset opened again runs the statement that its last close left with the connection: it
// reads the table as it is now, two open at once read apart, and a statement of the text kept
// already leaves the second one to go.
TEST_P(RecordsetTest, ARecordsetOpenedAgainReadsTheTableAsItIsNow)
{
    InsertRows(2);
    const auto names = [](CRsZbozi& rs) {
        QStringList read;
        for (; !rs.IsEOF(); rs.MoveNext())
            read << rs.m_strNaz;
        return read;
    };
    CRsZbozi first(&Db());
    CRsZbozi second(&Db());
    for (CRsZbozi* rs : {&first, &second})
        rs->SetOrderBy(QStringLiteral("nZbozi"));
    ASSERT_TRUE(first.Open());
    EXPECT_EQ(names(first), QStringList({QStringLiteral("zboží 1"), QStringLiteral("zboží 2")}));
    // Kept to ask the connection for the statement of this very text at the end.
    const QString sql = first.m_strSQL;
    first.Close();
    Exec(QStringLiteral("INSERT INTO Zbozi (nZbozi, Naz) VALUES (3, 'zboží 3')"));
    ASSERT_TRUE(first.Open());
    // Opened while the first is still open, so the two need separate statements: sharing one would
    // make each move skip rows for the other.
    ASSERT_TRUE(second.Open());
    QStringList both;
    for (; !first.IsEOF() && !second.IsEOF(); first.MoveNext(), second.MoveNext())
        both << first.m_strNaz + QLatin1Char('|') + second.m_strNaz;
    EXPECT_EQ(both, QStringList({QStringLiteral("zboží 1|zboží 1"), QStringLiteral("zboží 2|zboží 2"),
                                 QStringLiteral("zboží 3|zboží 3")}));
    first.Close();
    second.Close();
    Exec(QStringLiteral("UPDATE Zbozi SET Naz = 'nové' WHERE nZbozi = 1"));
    ASSERT_TRUE(second.Open());
    EXPECT_EQ(names(second),
              QStringList({QStringLiteral("nové"), QStringLiteral("zboží 2"), QStringLiteral("zboží 3")}));
    // Has to come before the checks below, because a statement goes back to the connection only on
    // close.
    second.Close();
    // The embedded library keeps one statement of the text; a server's driver none.
    EXPECT_EQ(Db().TakeKeptStatement(sql, DbCursor::ForwardOnly) != nullptr, IsSqlite());
    // Taking a statement removes it from the connection, so a second one found here would mean
    // that both closed recordsets had left theirs.
    EXPECT_EQ(Db().TakeKeptStatement(sql, DbCursor::ForwardOnly), nullptr);
}

TEST_P(RecordsetTest, NullColumnsReadAsPseudoNulls)
{
    Exec(QStringLiteral("INSERT INTO Zbozi (nZbozi) VALUES (1)"));
    CRsZbozi rs(&Db());
    ASSERT_TRUE(rs.Open());
    // A long or a double has no spare state for NULL, so a reserved value stands for it, while
    // text and binary members are simply empty.
    EXPECT_EQ(rs.m_nSkladu, kPseudoNullLong);
    EXPECT_EQ(rs.m_dCena, kPseudoNullDouble);
    EXPECT_TRUE(rs.m_strNaz.isEmpty());
    EXPECT_EQ(rs.m_data.GetLength(), 0);
    EXPECT_TRUE(rs.IsFieldNull(&rs.m_nSkladu));
    EXPECT_FALSE(rs.IsFieldNull(&rs.m_nZbozi));
}

TEST_P(RecordsetTest, MovesInBothDirectionsOverRowsAndRowsets)
{
    InsertRows(7);
    struct Case
    {
        long rowset; // 0: row by row
        std::vector<std::pair<FetchOrientation, long>> moves;
        QStringList expected; // first key of the position after each move; "BOF" / "EOF"
    };
    // With a rowset of 3 the seven rows split into parts starting at 1, 4 and 7, the last holding
    // one row. Next from 7 reaches EOF, and Prior from there returns to 7. With a rowset of 7
    // there is a single part, so Next gives EOF at once and Prior from the first part gives BOF.
    // Relative 0 stays where it is.
    const std::vector<Case> cases = {
        {0,
         {{FetchOrientation::Next, 1},
          {FetchOrientation::Last, -1},
          {FetchOrientation::Prior, -1},
          {FetchOrientation::Next, 1},
          {FetchOrientation::Next, 1},
          {FetchOrientation::Prior, -1},
          {FetchOrientation::First, 1},
          {FetchOrientation::Prior, -1},
          {FetchOrientation::Next, 1},
          {FetchOrientation::Relative, 3},
          {FetchOrientation::Relative, 0}},
         {"2", "7", "6", "7", "EOF", "7", "1", "BOF", "1", "4", "4"}},
        {3,
         {{FetchOrientation::Next, 1},
          {FetchOrientation::Next, 1},
          {FetchOrientation::Next, 1},
          {FetchOrientation::Prior, -1},
          {FetchOrientation::First, 1},
          {FetchOrientation::Last, -1},
          {FetchOrientation::Prior, -1},
          {FetchOrientation::Relative, 0}},
         {"4", "7", "EOF", "7", "1", "7", "4", "4"}},
        {7,
         {{FetchOrientation::Next, 1}, {FetchOrientation::Last, -1}, {FetchOrientation::Prior, -1}},
         {"EOF", "1", "BOF"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rowset);
        CRsZbozi rows(&Db());
        CRecordset bulk(&Db());
        // Only one of the two recordsets is opened in each case, and rs refers to that one.
        CRecordset& rs = c.rowset == 0 ? static_cast<CRecordset&>(rows) : bulk;
        if (c.rowset == 0) {
            ASSERT_TRUE(rows.Open(CRecordset::snapshot, QString()));
        } else {
            // The size is set before Open, which already fetches the first rowset.
            bulk.SetRowsetSize(c.rowset);
            bulk.SetOrderBy(QStringLiteral("nZbozi"));
            ASSERT_TRUE(bulk.Open(CRecordset::snapshot, QStringLiteral("SELECT nZbozi, Naz FROM Zbozi"),
                                  CRecordset::readOnly | CRecordset::useMultiRowFetch));
        }
        auto position = [&] {
            if (rs.IsBOF())
                return QStringLiteral("BOF");
            if (rs.IsEOF())
                return QStringLiteral("EOF");
            // The bulk recordset has no bound members, so the key is read from row 0, column 0 of
            // the current rowset.
            return c.rowset == 0 ? QString::number(rows.m_nZbozi) : bulk.RowsetText(0, 0);
        };
        EXPECT_EQ(position(), QStringLiteral("1"));
        QStringList reached;
        for (const auto& [type, count] : c.moves) {
            rs.Move(count, type);
            reached << position();
        }
        EXPECT_EQ(reached, c.expected);
    }
}

TEST_P(RecordsetTest, BulkRowsetsEndWithAShortOneAndBindTimestamps)
{
    InsertRows(5);
    CRecordset rs(&Db());
    rs.SetRowsetSize(2);
    ASSERT_TRUE(rs.Open(CRecordset::snapshot, QStringLiteral("SELECT nZbozi, DatPrij, Naz FROM Zbozi ORDER BY nZbozi"),
                        CRecordset::readOnly | CRecordset::useMultiRowFetch));
    QStringList rows;
    while (!rs.IsEOF()) {
        for (long r = 0; r < rs.GetRowsFetched(); ++r)
            rows << rs.RowsetText(r, 0) + QLatin1Char('/') + rs.RowsetText(r, 1);
        // Five rows in rowsets of two end with a single row, and the unused second place must not
        // show the row left from the rowset before.
        if (rs.GetRowsFetched() < 2) {
            EXPECT_EQ(rs.GetRowStatus(1), SqlRowStatus::NoRow);
            EXPECT_TRUE(rs.RowsetText(1, 0).isEmpty());
        }
        rs.MoveNext();
    }
    EXPECT_EQ(rows, QStringList({"1/2024-01-01 08:30:00", "2/2024-01-02 08:30:00", "3/2024-01-03 08:30:00",
                                 "4/2024-01-04 08:30:00", "5/2024-01-05 08:30:00"}));
    rs.MoveFirst();
    // Row 1 of the first rowset is the second record, and column 1 is DatPrij.
    EXPECT_EQ(rs.RowsetTimestamp(1, 1), (SqlTimestamp{2024, 1, 2, 8, 30, 0, 0}));
    EXPECT_FALSE(rs.RowsetTimestamp(1, 0)); // a text column has no timestamp

    CRecordset empty(&Db());
    ASSERT_TRUE(empty.Open(CRecordset::snapshot, QStringLiteral("SELECT nZbozi FROM Zbozi WHERE nZbozi < 0"),
                           CRecordset::useMultiRowFetch));
    EXPECT_TRUE(empty.IsBOF());
    EXPECT_TRUE(empty.IsEOF());
    // Moving within an empty result must not throw, and both ends stay set.
    empty.MoveLast();
    EXPECT_TRUE(empty.IsBOF() && empty.IsEOF());
}

TEST_P(RecordsetTest, EditWritesOnlyChangedFieldsAndPseudoNullsAsNull)
{
    InsertRows(2);
    CRsZbozi rs(&Db());
    rs.SetFilter(QStringLiteral("nZbozi = 2"));
    ASSERT_TRUE(rs.Open());
    rs.Edit();
    // A null pointer asks whether any field at all has changed.
    EXPECT_FALSE(rs.IsFieldDirty(nullptr));
    rs.m_nSkladu = kPseudoNullLong;
    // The apostrophe would end an SQL literal if the value were pasted into the statement
    // unquoted.
    rs.m_strNaz = QStringLiteral("O'Brien");
    EXPECT_TRUE(rs.IsFieldDirty(&rs.m_strNaz));
    EXPECT_FALSE(rs.IsFieldDirty(&rs.m_dCena));
    ASSERT_TRUE(rs.Update());
    EXPECT_EQ(Values(QStringLiteral("SELECT nZbozi, Naz, nSkladu, Cena FROM Zbozi ORDER BY nZbozi")),
              QStringList({"1|zboží 1|1|1.5", "2|O'Brien|<NULL>|2.5"}));

    rs.Edit();
    // With no changed field there is nothing to write, and Update reports this by false, not by an
    // exception.
    EXPECT_FALSE(rs.Update()); // nothing changed
    rs.CancelUpdate();

    // The row is found by the key as it was read, also when the edit changes the key.
    rs.Edit();
    rs.m_nZbozi = 20;
    // A pseudo-null in a double is written as NULL, just as in the long above.
    rs.m_dCena = kPseudoNullDouble;
    ASSERT_TRUE(rs.Update());
    EXPECT_EQ(Values(QStringLiteral("SELECT nZbozi, Cena FROM Zbozi ORDER BY nZbozi")),
              QStringList({"1|1.5", "20|<NULL>"}));
}

TEST_P(RecordsetTest, AddNewInsertsSetFieldsAndCancelRestores)
{
    InsertRows(1);
    CRsZbozi rs(&Db());
    ASSERT_TRUE(rs.Open());
    rs.AddNew();
    // AddNew clears the members to pseudo-nulls, and those do not count as changes.
    EXPECT_EQ(rs.m_nZbozi, kPseudoNullLong);
    EXPECT_FALSE(rs.IsFieldDirty(nullptr));
    rs.m_nZbozi = 9;
    // The length is given because the data begins with a zero byte, at which a plain C string
    // would end.
    rs.m_data.SetData(QByteArray("\x00\x01\xff", 3));
    EXPECT_TRUE(rs.IsFieldDirty(&rs.m_nZbozi));
    ASSERT_TRUE(rs.Update());
    EXPECT_EQ(rs.m_nZbozi, 9); // the members keep what was written
    EXPECT_EQ(Values(QStringLiteral("SELECT nZbozi, Naz, nSkladu FROM Zbozi ORDER BY nZbozi")),
              QStringList({"1|zboží 1|1", "9|<NULL>|<NULL>"}));
    // A second recordset reads the bytes from the table, since the members of the first would only
    // repeat what was assigned.
    CRsZbozi inserted(&Db());
    inserted.SetFilter(QStringLiteral("nZbozi = 9"));
    ASSERT_TRUE(inserted.Open());
    EXPECT_EQ(inserted.m_data.GetData(), QByteArray("\x00\x01\xff", 3));

    // The members still hold the inserted row, so the recordset returns to row 1 to have known
    // values to restore.
    rs.MoveFirst();
    rs.AddNew();
    rs.m_strNaz = QStringLiteral("zrušeno");
    rs.CancelUpdate();
    EXPECT_EQ(rs.m_nZbozi, 1);
    EXPECT_EQ(rs.m_strNaz, QStringLiteral("zboží 1"));

    rs.AddNew();
    EXPECT_FALSE(rs.Update()); // an empty row is not inserted
}

TEST_P(RecordsetTest, DeleteRemovesTheCurrentRowAndReadOnlyRefuses)
{
    InsertRows(3);
    CRsZbozi rs(&Db());
    rs.SetOrderBy(QStringLiteral("nZbozi"));
    ASSERT_TRUE(rs.Open());
    rs.MoveNext();
    rs.Delete();
    // The position stays on the deleted row until the next move, which then goes to key 3 without
    // skipping it.
    EXPECT_TRUE(rs.IsDeleted());
    rs.MoveNext();
    EXPECT_FALSE(rs.IsDeleted());
    EXPECT_EQ(rs.m_nZbozi, 3);
    EXPECT_EQ(Values(QStringLiteral("SELECT nZbozi FROM Zbozi ORDER BY nZbozi")), QStringList({"1", "3"}));

    CRsZbozi readOnly(&Db());
    ASSERT_TRUE(readOnly.Open(CRecordset::snapshot, QString(), CRecordset::readOnly));
    EXPECT_FALSE(readOnly.CanUpdate());
    // A read-only recordset refuses already at Edit, before any member can be changed.
    EXPECT_THROW(readOnly.Edit(), CDBException);
    EXPECT_THROW(readOnly.Delete(), CDBException);
}

TEST_P(RecordsetTest, UnboundColumnsReadAsVariantsAndNumericKeepsItsScale)
{
    InsertRows(1);
    CRecordset rs(&Db());
    ASSERT_TRUE(
        rs.Open(CRecordset::forwardOnly, QStringLiteral("SELECT nZbozi, Cena, DatPrij, Naz, Mno, nSkladu FROM Zbozi")));
    CODBCFieldInfo money;
    // Columns count from 0, so 4 is Mno, declared as NUMERIC(19,4).
    rs.GetODBCFieldInfo(4, money);
    EXPECT_EQ(money.m_nSQLType, SqlType::Numeric);
    EXPECT_EQ(money.m_nPrecision, 19u);
    EXPECT_EQ(money.m_nScale, 4);

    // One variant is reused for all the columns, so each read must replace the type left by the
    // one before.
    CDBVariant value;
    rs.GetFieldValue(0, value);
    EXPECT_EQ(value.m_dwType, CDBVariant::DBVT_LONG);
    EXPECT_EQ(value.m_lVal, 1);
    rs.GetFieldValue(1, value);
    EXPECT_EQ(value.m_dwType, CDBVariant::DBVT_DOUBLE);
    EXPECT_DOUBLE_EQ(value.m_dblVal, 1.5);
    rs.GetFieldValue(2, value);
    EXPECT_EQ(value.m_dwType, CDBVariant::DBVT_DATE);
    EXPECT_EQ(value.m_date, (SqlTimestamp{2024, 1, 1, 8, 30, 0, 0}));
    rs.GetFieldValue(3, value);
    EXPECT_EQ(value.m_dwType, CDBVariant::DBVT_ASTRING);
    EXPECT_EQ(value.m_strVal, QStringLiteral("zboží 1"));
    rs.GetFieldValue(4, value);
    // A NUMERIC arrives as text, not as a double, which keeps its decimal digits exact.
    EXPECT_EQ(value.m_dwType, CDBVariant::DBVT_ASTRING);
    EXPECT_EQ(value.m_strVal.toDouble(), 12.3456);
}

// TEST_P only defines the tests; they run for the databases that this line supplies as parameters.
ZYR_INSTANTIATE_DATABASE_TESTS(RecordsetTest);

} // namespace ZYR_UNITY_ID
} // namespace
