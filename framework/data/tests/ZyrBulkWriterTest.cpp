#include "framework/data/recordset/ZyrBulkWriter.h"

#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/platform/db/DbFaultInjection.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/ZyrCurrency.h"
#include "framework/util/ZyrNumber.h"

#include <functional>
#include <optional>

namespace {
namespace ZYR_UNITY_ID {

constexpr int kBatchRows = 2;

// A table with a column of every value type the writer takes.
class CRsZapisy : public CZyrDynCreate<CRsZapisy>
{
public:
    explicit CRsZapisy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("Zapisy"));
        AddKeyColumn(QStringLiteral("nZapisy"), &m_nZapisy);
        AddColumn(QStringLiteral("NazZapisu"), &m_strNazZapisu, 100);
        AddNumericColumn(QStringLiteral("CenaZapisu"), &m_strCena, kZyrMoneyPrecision, kZyrMoneyScale);
        AddNumericColumn(QStringLiteral("MnoZapisu"), &m_strMno, 10, 2);
        AddColumn(QStringLiteral("KoefZapisu"), &m_dKoef);
        AddColumn(QStringLiteral("DatZapisu"), &m_datZapisu);
        AddColumn(QStringLiteral("nUzlu"), &m_nUzlu);
        AddColumn(QStringLiteral("DataZapisu"), &m_data);
    }

    long m_nZapisy = 0;
    QString m_strNazZapisu;
    QString m_strCena;
    QString m_strMno;
    double m_dKoef = 0;
    CZyrDateTime m_datZapisu;
    long m_nUzlu = 0;
    CLongBinary m_data;
};

const QStringList kColumns = {QStringLiteral("nZapisy"),   QStringLiteral("NazZapisu"),  QStringLiteral("CenaZapisu"),
                              QStringLiteral("MnoZapisu"), QStringLiteral("KoefZapisu"), QStringLiteral("DatZapisu"),
                              QStringLiteral("nUzlu")};

// A command whose work the test gives.
class CTrZapis : public CZyrTransaction
{
public:
    bool Exec() override { return m_exec(*GetDatabase()); }
    std::function<bool(CZyrDatabase&)> m_exec;
};

class ZyrBulkWriterTest : public ZyrDataTest
{
protected:
    void SetUp() override
    {
        ZyrDataTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CreateTable(CRsZapisy(&ZyrDb()));
    }
    // Writes rows of keys from 1 with a name each, in batches of kBatchRows.
    static void WriteNamed(CZyrDatabase& database, int rows)
    {
        CZyrBulkWriter writer(database, QStringLiteral("Zapisy"),
                              {QStringLiteral("nZapisy"), QStringLiteral("NazZapisu")}, CDbRowWriter::Mode::Insert,
                              QString(), kBatchRows);
        for (int key = 1; key <= rows; ++key) {
            writer << key << QStringLiteral("řádek %1").arg(key);
            writer.EndRow();
        }
        writer.Flush();
    }
};

// Rows go in batches (a full one of mixed NULLs and values, then one row alone) and read back as
// they were written, NULLs as NULL columns: texts with quotes, backslashes, control characters and
// characters beyond the basic plane, doubles that need all their digits, every byte value.
TEST_P(ZyrBulkWriterTest, EveryValueTypeReadsBackAsWritten)
{
    struct Row
    {
        long key;
        QString name;
        QString money; // plain text, "" for a money value that is not valid
        QString decimal;
        double factor;
        CZyrDateTime date;
        long node;
        QByteArray data;
    };
    QByteArray everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte.append(char(byte));
    const Row rows[] = {
        {1, QStringLiteral("O'Brien \\ C:\\cesta\\ 'a' \"b\" \\u0041 \\x41"), QStringLiteral("12345678901.2345"),
         QStringLiteral("1234.5"), 0.1, CZyrDateTime(2024, 1, 31, 13, 45, 0), 7, everyByte},
        {2, QString(), QString(), QString(), kPseudoNullDouble, CZyrDateTime::NullDate(), kPseudoNullLong,
         QByteArray()},
        {3, QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy"), QStringLiteral("-0.0001"),
         QStringLiteral("-0.25"), -2.5e10, CZyrDateTime(1999, 12, 31, 23, 59, 59), 1, QByteArrayLiteral("\0")},
        {4, QStringLiteral("řádek\tdruhý\r\ntřetí\x01\x1f konec \U0001D11E {\"a\":[1]}"), QStringLiteral("0"),
         QStringLiteral("99999999.99"), 1.0 / 3.0, CZyrDateTime(1900, 1, 1, 0, 0, 1), 2147483647,
         QByteArrayLiteral("\\x00'\"")},
        {5, QStringLiteral("null"), QStringLiteral("7.5"), QStringLiteral("0.01"), -1e-300,
         CZyrDateTime(2100, 12, 31, 0, 0, 0), -1, QByteArray(70000, 'x')},
    };
    CZyrBulkWriter writer(ZyrDb(), QStringLiteral("Zapisy"), kColumns + QStringList{QStringLiteral("DataZapisu")},
                          CDbRowWriter::Mode::Insert, QString(), kBatchRows);
    for (const Row& row : rows) {
        CZyrCurrency money;
        if (row.money.isEmpty())
            money.SetStatus(COleCurrency::invalid);
        else
            money.SetText(row.money, false);
        CZyrNumber decimal(2);
        decimal.SetText(row.decimal);
        writer << row.key << row.name << money << decimal << row.factor << row.date << row.node;
        writer << (row.data.isEmpty() ? SqlValue(SqlNull{SqlType::LongVarBinary}) : SqlValue(row.data));
        writer.EndRow();
    }
    writer.Flush();
    EXPECT_EQ(writer.RowsSent(), 5);

    EXPECT_EQ(Rows(QStringLiteral("SELECT nZapisy FROM Zapisy WHERE NazZapisu IS NULL AND CenaZapisu IS NULL AND "
                                  "MnoZapisu IS NULL AND KoefZapisu IS NULL AND DatZapisu IS NULL AND nUzlu IS NULL "
                                  "AND DataZapisu IS NULL")),
              QStringList{QStringLiteral("2")});
    CRsZapisy rs(&ZyrDb());
    rs.Initialize();
    rs.SetSort(QStringLiteral("nZapisy"));
    ASSERT_TRUE(rs.Open());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        ASSERT_FALSE(rs.IsEOF());
        EXPECT_EQ(rs.m_nZapisy, row.key);
        EXPECT_EQ(rs.m_strNazZapisu, row.name);
        EXPECT_EQ(rs.m_strCena, row.money);
        EXPECT_EQ(rs.m_strMno, row.decimal);
        EXPECT_EQ(rs.m_dKoef, row.factor);
        EXPECT_EQ(rs.m_datZapisu.Format(), row.date.Format());
        EXPECT_EQ(rs.m_nUzlu, row.node);
        EXPECT_EQ(rs.m_data.GetData(), row.data);
        rs.MoveNext();
    }
    EXPECT_TRUE(rs.IsEOF());
}

// A failing row in the middle of a batch fails the command, which keeps none of its rows, and
// the error names the table and the row; the rows are written again once the fault is gone.
TEST_P(ZyrBulkWriterTest, AFailingRowRollsTheCommandBackAndIsNamed)
{
    constexpr int kRows = 7;
    struct Case
    {
        const char* title;
        int failingRow;
        bool duplicate; // the row fails on the table's key, not by an injected fault
    };
    const Case cases[] = {
        {"an injected fault in the second batch", 4, false},
        {"an injected fault in the last, short batch", 7, false},
        {"the database refuses a duplicate key", 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        CTrZapis command;
        command.m_exec = [&](CZyrDatabase& database) {
            if (!c.duplicate) {
                WriteNamed(database, kRows);
                return true;
            }
            CZyrBulkWriter writer(database, QStringLiteral("Zapisy"), {QStringLiteral("nZapisy")},
                                  CDbRowWriter::Mode::Insert, QString(), kBatchRows);
            for (int row = 1; row <= kRows; ++row) {
                writer << (row == c.failingRow ? 1 : row);
                writer.EndRow();
            }
            writer.Flush();
            return true;
        };
        {
            std::optional<CDbFaultInjection> fault;
            if (!c.duplicate)
                fault.emplace(c.failingRow, QStringLiteral("40001"));
            EXPECT_FALSE(command.Execute());
        }
        EXPECT_TRUE(command.GetErrorText().contains(QStringLiteral("'Zapisy'")))
            << command.GetErrorText().toStdString();
        EXPECT_TRUE(command.GetErrorText().contains(QStringLiteral("řádku %1:").arg(c.failingRow)))
            << command.GetErrorText().toStdString();
        EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM Zapisy")), QStringList{QStringLiteral("0")});
    }
    CTrZapis command;
    command.m_exec = [](CZyrDatabase& database) {
        WriteNamed(database, kRows);
        return true;
    };
    EXPECT_TRUE(command.Execute());
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM Zapisy")), QStringList{QString::number(kRows)});
}

// Texts that a record or an array would read otherwise (empty, white space alone or around,
// parentheses, commas, braces, quotes, backslashes, the word NULL) read back exactly, from a writer
// whose columns stand in another order than the table's and leave some of its columns out.
TEST_P(ZyrBulkWriterTest, TextsOfTheRecordsOwnSyntaxReadBackAsWritten)
{
    const QString texts[] = {
        QString(""),
        QStringLiteral(" "),
        QStringLiteral("  okraje  "),
        QStringLiteral("(1,2)"),
        QStringLiteral("a,b"),
        QStringLiteral("{x,\"y\"}"),
        QStringLiteral("\"\""),
        QStringLiteral("\\\""),
        QStringLiteral("NULL"),
        QStringLiteral("\\x41"),
        QStringLiteral("konec\\"),
        QStringLiteral("\n"),
    };
    CZyrBulkWriter writer(ZyrDb(), QStringLiteral("Zapisy"),
                          {QStringLiteral("nUzlu"), QStringLiteral("NazZapisu"), QStringLiteral("nZapisy")},
                          CDbRowWriter::Mode::Insert, QString(), 5);
    QStringList expected;
    long key = 0;
    for (const QString& text : texts) {
        ++key;
        writer << key * 10 << SqlValue(text) << key;
        writer.EndRow();
        expected << QStringLiteral("%1|%2|%3|%4").arg(key).arg(text).arg(text.size()).arg(key * 10);
    }
    writer.Flush();
    EXPECT_EQ(Rows(QStringLiteral("SELECT nZapisy, NazZapisu, LENGTH(NazZapisu), nUzlu FROM Zapisy ORDER BY nZapisy")),
              expected);
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM Zapisy WHERE CenaZapisu IS NULL AND DatZapisu IS NULL")),
              QStringList{QString::number(std::size(texts))});
}

// A batch of a few hundred rows, whose array goes as one long text where the batch travels as one
// (PostgreSQL), reads back character for character: Czech letters, a character outside the basic
// plane, line ends and the record's and the array's own characters.
TEST_P(ZyrBulkWriterTest, TextsOfALongBatchReadBackAsWritten)
{
    constexpr int kRows = 400;
    const QString texts[] = {
        QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy"),
        QStringLiteral("\U0001F600 a \"uvozovky\" a \\ a (závorky, čárky)"),
        QStringLiteral("řádek\r\ndruhý\ttabulátor"),
        QStringLiteral(" "),
    };
    CZyrBulkWriter writer(ZyrDb(), QStringLiteral("Zapisy"), {QStringLiteral("nZapisy"), QStringLiteral("NazZapisu")},
                          CDbRowWriter::Mode::Insert, QString(), kRows);
    QStringList expected;
    for (int key = 1; key <= kRows; ++key) {
        const QString& text = texts[size_t(key) % std::size(texts)];
        writer << key << SqlValue(text);
        writer.EndRow();
        expected << QStringLiteral("%1|%2").arg(key).arg(text);
    }
    writer.Flush();
    EXPECT_EQ(Rows(QStringLiteral("SELECT nZapisy, NazZapisu FROM Zapisy ORDER BY nZapisy")), expected);
}

// A batch asked larger than one statement may bind (here 42,000 values) still writes every row:
// the writer sends it in statements the connection takes.
TEST_P(ZyrBulkWriterTest, ABatchOfMoreValuesThanAStatementBindsWritesEveryRow)
{
    constexpr int kRows = 6000;
    CTrZapis command;
    command.m_exec = [](CZyrDatabase& database) {
        CZyrBulkWriter writer(database, QStringLiteral("Zapisy"), kColumns, CDbRowWriter::Mode::Insert, QString(),
                              kRows);
        for (int key = 1; key <= kRows; ++key) {
            writer << key << QStringLiteral("řádek %1").arg(key) << COleCurrency() << CZyrNumber() << 0.5
                   << CZyrDateTime() << 1L;
            writer.EndRow();
        }
        writer.Flush();
        return true;
    };
    EXPECT_TRUE(command.Execute()) << command.GetErrorText().toStdString();
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*), MAX(NazZapisu) FROM Zapisy WHERE nZapisy > 5998")),
              QStringList{QStringLiteral("2|řádek 6000")});
}

// An update writes the columns of the rows its keys name and leaves the others as they were.
TEST_P(ZyrBulkWriterTest, AnUpdateChangesTheRowsItsKeysName)
{
    WriteNamed(ZyrDb(), 5);
    CZyrBulkWriter writer(ZyrDb(), QStringLiteral("Zapisy"), {QStringLiteral("NazZapisu"), QStringLiteral("nUzlu")},
                          CDbRowWriter::Mode::Update, QStringLiteral("nZapisy"), kBatchRows);
    for (long key : {2L, 3L, 5L}) {
        writer << QStringLiteral("změněný %1").arg(key) << key * 10 << key;
        writer.EndRow();
    }
    // The first two rows went when their batch was full.
    EXPECT_EQ(writer.Flush(), 1);
    EXPECT_EQ(Rows(QStringLiteral("SELECT nZapisy, NazZapisu, nUzlu FROM Zapisy ORDER BY nZapisy")),
              (QStringList{QStringLiteral("1|řádek 1|<NULL>"), QStringLiteral("2|změněný 2|20"),
                           QStringLiteral("3|změněný 3|30"), QStringLiteral("4|řádek 4|<NULL>"),
                           QStringLiteral("5|změněný 5|50")}));
}

// Rows of large binary values do not wait for a full batch where the batch travels as one text
// (PostgreSQL): each such row goes once it ends, and every value reads back whole.
TEST_P(ZyrBulkWriterTest, RowsOfLargeBinaryValuesGoBeforeTheirBatchIsFull)
{
    constexpr int kRows = 3;
    constexpr qsizetype kBytes = qsizetype(CDbRowWriter::kMaxLiteralBytes / 2);
    CZyrBulkWriter writer(ZyrDb(), QStringLiteral("Zapisy"), {QStringLiteral("nZapisy"), QStringLiteral("DataZapisu")},
                          CDbRowWriter::Mode::Insert, QString(), 100);
    QStringList expected;
    for (int key = 1; key <= kRows; ++key) {
        writer << key << SqlValue(QByteArray(kBytes, char('a' + key)));
        writer.EndRow();
        expected << QStringLiteral("%1|%2|%3").arg(key).arg(kBytes).arg(QChar(u'a' + key));
    }
    if (ZyrDb().IsPostgreSql()) {
        EXPECT_EQ(writer.RowsSent(), kRows);
    }
    writer.Flush();
    EXPECT_EQ(writer.RowsSent(), kRows);
    const QString firstByte = ZyrDb().IsPostgreSql()
                                  ? QStringLiteral("convert_from(substring(DataZapisu from 1 for 1), 'UTF8')")
                                  : QStringLiteral("CAST(substr(DataZapisu, 1, 1) AS TEXT)");
    EXPECT_EQ(
        Rows(QStringLiteral("SELECT nZapisy, LENGTH(DataZapisu), %1 FROM Zapisy ORDER BY nZapisy").arg(firstByte)),
        expected);
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrBulkWriterTest);

} // namespace ZYR_UNITY_ID
} // namespace
