#include "framework/data/recordset/ZyrRecordsetTransfer.h"
#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/data/testkit/ZyrFixtureRecordsets.h"
#include "framework/platform/odbc/OdbcStatement.h"
#include "framework/platform/values/TrimmedText.h"
#include "framework/platform/values/UserLocale.h"
#include "framework/util/ZyrFieldMemo.h"
#include "framework/util/ZyrMemoTables.h"

#include <cstdlib>
#include <limits>

namespace {
namespace ZYR_UNITY_ID {

class ZyrFieldTextTest : public ZyrFixtureTest
{
};

// A recordset whose number texts keep their trailing zeros.
class CRsOsobyZeros : public CZyrDynCreate<CRsOsobyZeros, CRsFixOsoby>
{
public:
    explicit CRsOsobyZeros(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase) { m_bTrimZeros = false; }
};

const QString kTextColumns =
    QStringLiteral("Osoby.DatNaroz,Osoby.MzdaOsoby,Osoby.UvazOsoby,Osoby.KoefOsoby,Osoby.JeAktivni,Osoby.Prijmeni");

QStringList Texts(CZyrRecordset& rs, bool raw)
{
    QStringList rows;
    for (rs.MoveFirstRow(); !rs.IsEOF(); rs.MoveNextRow()) {
        QStringList row;
        for (int field = 1; field <= 6; ++field)
            row << rs.GetFieldText(field, raw);
        row << rs.GetFieldText(-2, raw); // the yearly money pseudo-column
        rows << row.join(QLatin1Char('|'));
    }
    return rows;
}

TEST_P(ZyrFieldTextTest, DatesNumbersMoneyAndFlagsInDisplayAndRawForm)
{
    const CUserLocaleScope czech(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    const QString nbsp = QString(QChar(0x00a0));
    struct Case
    {
        const char* title;
        bool trimZeros;
        bool formatNumbers;
        bool raw;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"display",
         true,
         true,
         false,
         {"17.5.1980|1" + nbsp + "234,50|12,5|1,25|A|Novák|14" + nbsp + "814,00", "|||||O'Brien|",
          "|0,00|0,1|||Svoboda|0,00"}},
        {"raw",
         true,
         true,
         true,
         {"17.5.1980|1234.50|12.5|1.25|A|Novák|14814.00", "||||N|O'Brien|", "|0.00|0.1|||Svoboda|0.00"}},
        {"display, trailing zeros kept",
         false,
         true,
         false,
         {"17.5.1980|1" + nbsp + "234,50|12,50|1,25|A|Novák|14" + nbsp + "814,00", "|||||O'Brien|",
          "|0,00|0,10|||Svoboda|0,00"}},
        {"raw, trailing zeros kept",
         false,
         true,
         true,
         {"17.5.1980|1234.50|12.50|1.25|A|Novák|14814.00", "||||N|O'Brien|", "|0.00|0.10|||Svoboda|0.00"}},
        // Without number formatting money shows as it was read and a double with the column's scale.
        {"display, numbers not formatted",
         true,
         false,
         false,
         {"17.5.1980|1234.5|12,5|1|A|Novák|14" + nbsp + "814,00", "|||||O'Brien|", "|0|0,1|||Svoboda|0,00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        std::unique_ptr<CRsFixOsoby> rs =
            c.trimZeros ? std::make_unique<CRsFixOsoby>(&ZyrDb()) : std::make_unique<CRsOsobyZeros>(&ZyrDb());
        rs->InitializeWithoutLookups();
        rs->SetFormatNumbers(c.formatNumbers);
        rs->SetMultiFetch(2, kTextColumns);
        ASSERT_TRUE(rs->Open());
        QStringList expected = c.expected;
        // PostgreSQL returns a numeric as written with its scale, SQLite as the number it stored.
        if (!c.formatNumbers && !IsSqlite())
            expected[0].replace(QStringLiteral("|1234.5|"), QStringLiteral("|1234.5000|"));
        if (!c.formatNumbers && !IsSqlite())
            expected[2].replace(QStringLiteral("|0|0,1"), QStringLiteral("|0.0000|0,1"));
        EXPECT_EQ(Texts(*rs, c.raw), expected);
    }
}

// A field declared an amount shows its crowns and hellers, rounded, where a field declared with decimals drops its
// trailing zeros: 12.5 and 0.1 times 20 and times 2.0005.
TEST_P(ZyrFieldTextTest, AnAmountShowsItsHellersWhereADeclaredDecimalDropsItsZeros)
{
    const CUserLocaleScope czech(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    struct Case
    {
        const char* title;
        int decimals;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"amount", CZyrRecordset::kShownAsAmount, {"Novák|250,00|25,01", "Svoboda|2,00|0,20"}},
        {"decimals", 3, {"Novák|250|25,006", "Svoboda|2|0,2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        CRsFixOsoby rs(&ZyrDb());
        rs.InitializeWithoutLookups();
        rs.SetFieldDecimals(QStringLiteral("Celkem"), c.decimals);
        rs.SetFieldDecimals(QStringLiteral("Presne"), c.decimals);
        rs.SetMultiFetch(2, QStringLiteral("Osoby.Prijmeni,(Osoby.UvazOsoby * 20) AS Celkem,"
                                           "(Osoby.UvazOsoby * 2.0005) AS Presne"));
        rs.SetFilter(QStringLiteral("Osoby.UvazOsoby IS NOT NULL"));
        rs.SetSort(QStringLiteral("Osoby.Prijmeni"));
        ASSERT_TRUE(rs.Open());
        QStringList rows;
        for (rs.MoveFirstRow(); !rs.IsEOF(); rs.MoveNextRow())
            rows << rs.GetFieldText(1) + u'|' + rs.GetFieldText(2) + u'|' + rs.GetFieldText(3);
        EXPECT_EQ(rows, c.expected);
        EXPECT_EQ(rs.IsAmountField(QStringLiteral("celkem")), c.decimals == CZyrRecordset::kShownAsAmount);
        EXPECT_EQ(rs.GetFieldScaleByName(QStringLiteral("Celkem")), c.decimals < 0 ? 2 : c.decimals);
    }
}

TEST_P(ZyrFieldTextTest, FieldsByNameKeyColumnAndSelectListOnly)
{
    CRsFixOsoby rs(&ZyrDb());
    rs.InitializeWithoutLookups();
    rs.SetMultiFetch(5, kTextColumns);
    ASSERT_TRUE(rs.Open());
    EXPECT_EQ(rs.GetFieldText(0), QStringLiteral("1"));
    EXPECT_EQ(rs.GetFieldTextByName(QStringLiteral("Osoby.Prijmeni")), QStringLiteral("Novák"));
    EXPECT_EQ(rs.GetFieldTextByName(QStringLiteral("varCeleJmeno")), QStringLiteral(" Novák"));
    EXPECT_TRUE(rs.GetFieldTextByName(QStringLiteral("Osoby.Jmeno")).isEmpty()); // not fetched
    EXPECT_EQ(rs.GetFieldIndex(QStringLiteral("Osoby.Prijmeni")), 6);
    EXPECT_EQ(rs.GetFieldIndex(QStringLiteral("Chybi")), -1);
    EXPECT_EQ(rs.GetFieldName(-1), QStringLiteral("varCeleJmeno"));
    EXPECT_EQ(rs.GetFieldSqlType(2), CZyrRecordset::kSqlMoney);
    EXPECT_EQ(rs.GetFieldSqlType(3), SqlType::Numeric);
    EXPECT_EQ(rs.GetFieldSqlType(-2), CZyrRecordset::kSqlMoney);
    EXPECT_EQ(rs.GetFieldSqlType(-3), -1);
    EXPECT_EQ(rs.GetFieldSqlTypeByName(QStringLiteral("Osoby.DatNaroz")), SqlType::Timestamp);
    EXPECT_EQ(rs.GetFieldScaleByName(QStringLiteral("UvazOsoby")), 2);

    CRsFixOsoby list(&ZyrDb());
    list.InitializeWithoutLookups();
    list.SetFetchColumns(QStringLiteral("Osoby.Prijmeni, Osoby.Jmeno"));
    list.SetFilter(QStringLiteral("Osoby.nOsoby = 2"));
    ASSERT_TRUE(list.Open());
    EXPECT_EQ(list.GetFieldText(1), QStringLiteral("O'Brien"));
    EXPECT_EQ(list.GetFieldTextByName(QStringLiteral("Osoby.Jmeno")), QStringLiteral("Eva"));
    EXPECT_EQ(list.GetFieldName(1).compare(QStringLiteral("Prijmeni"), Qt::CaseInsensitive), 0);
    EXPECT_TRUE(list.GetFieldText(0).isEmpty()); // no key column in front
}

// An integer read from the rowset is what the key text gives: every column type, NULLs, texts
// that are no plain digits and integers too long for the rowset's own reading.
TEST_P(ZyrFieldTextTest, AFieldReadAsAnIntegerIsTheNumberOfItsRawText)
{
    const QString columns = QStringLiteral(
        "Osoby.nOrgStrukt, Osoby.nOsoby * -7, Osoby.nOsoby * 1000000000000000000, Osoby.nOsoby * 100000000000000000, "
        "' 7', '12.75', Osoby.Prijmeni, Osoby.MzdaOsoby, Osoby.UvazOsoby, Osoby.KoefOsoby, Osoby.DatNaroz");
    const struct
    {
        int field;
        long first; // the value on the first row
    } cases[] = {
        {0, 1},                   // the key
        {1, 2},                   // an integer column
        {2, -7},                  // a negative integer
        {3, 1000000000000000000}, // 19 digits
        {4, 100000000000000000},  // 18 digits
        {5, 7},                   // blanks before the digits
        {6, 12},                  // a decimal text
        {7, 0},                   // a name
        {8, 1234},                // money
        {9, 12},                  // a decimal column
        {10, 1},                  // a double
        {11, 17},                 // a date in the raw form
    };
    CRsFixOsoby rs(&ZyrDb());
    rs.InitializeWithoutLookups();
    rs.SetMultiFetch(2, columns);
    ASSERT_TRUE(rs.Open());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(rs.GetFieldLong(c.field), c.first);
    }
    int rows = 0;
    for (rs.MoveFirstRow(); !rs.IsEOF(); rs.MoveNextRow(), ++rows) {
        for (const auto& c : cases) {
            SCOPED_TRACE(QStringLiteral("row %1, field %2").arg(rows).arg(c.field).toStdString());
            EXPECT_EQ(rs.GetFieldLong(c.field), CZyrRecordset::TextToLong(rs.GetFieldText(c.field, true, true)));
        }
    }
    EXPECT_EQ(rows, 3); // the second rowset is read too
}

// A field said to read as the rowset's own text gives that text as its raw trimmed text on every
// row; a date, a decimal, money, a pseudo-column and a field outside the result do not say so.
TEST_P(ZyrFieldTextTest, AFieldReadAsTheRowsetTextIsItsRawText)
{
    const struct
    {
        int field;
        bool rowsetText;
    } cases[] = {
        {0, true},   // the key
        {1, false},  // a date
        {2, false},  // money
        {3, false},  // a decimal column
        {4, true},   // a double
        {5, true},   // a flag
        {6, true},   // a name
        {7, false},  // past the result
        {-1, false}, // a pseudo-column
    };
    CRsFixOsoby rs(&ZyrDb());
    rs.InitializeWithoutLookups();
    rs.SetMultiFetch(2, kTextColumns);
    EXPECT_FALSE(rs.IsRowsetTextField(6)); // not open
    ASSERT_TRUE(rs.Open());
    int rows = 0;
    for (rs.MoveFirstRow(); !rs.IsEOF(); rs.MoveNextRow(), ++rows) {
        for (const auto& c : cases) {
            SCOPED_TRACE(QStringLiteral("row %1, field %2").arg(rows).arg(c.field).toStdString());
            ASSERT_EQ(rs.IsRowsetTextField(c.field), c.rowsetText);
            if (c.rowsetText) {
                EXPECT_EQ(ZyrTrimmedRight(rs.RowsetText(rs.GetRowsetIndex(), c.field)),
                          rs.GetFieldText(c.field, true, true));
            }
        }
    }
    EXPECT_EQ(rows, 3);

    CRsFixOsoby single(&ZyrDb());
    single.InitializeWithoutLookups();
    ASSERT_TRUE(single.Open());
    EXPECT_FALSE(single.IsRowsetTextField(0)); // read row by row
}

// A generic reader of a table that the transfer export reads column by column.
class CRsSoub : public CZyrRecordset
{
public:
    explicit CRsSoub(CZyrDatabase* pDatabase, bool binaryData) : CZyrRecordset(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("Soub"));
        SetKeyColumn(QStringLiteral("nSoub"));
        if (binaryData)
            SetHasBinaryData();
    }
};

TEST_P(ZyrFieldTextTest, ExportTextsOfATableWithBinaryColumns)
{
    const CUserLocaleScope czech(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    Exec(QStringLiteral("CREATE TABLE Soub (nSoub INTEGER, NazSoub %1, DatSoub %2, Obsah %3, Velikost %4, Pozn %1)")
             .arg(Type("text"), Type("timestamp"), Type("blob"), Type("double")));
    const QByteArray content = QByteArray("P\xf8\xedli\x9a \x9elu\x9dou\xe8k\xfd");
    COdbcStatement insert(Db());
    insert.Prepare(
        QStringLiteral("INSERT INTO Soub VALUES (1, 'plán.doc', {ts '1980-05-17 08:30:00'}, ?, 1234.5678, NULL)"));
    insert.BindParameter(1, content);
    insert.Execute();

    CLongBinary field;
    field.SetData(content);
    QString memoText;
    QString codingText;
    _ZyrFieldMemoLongBinaryToStdString(field, memoText);
    _ZyrFieldMemoLongBinaryToStdCodingString(field, codingText);
    for (bool binaryData : {false, true}) {
        SCOPED_TRACE(binaryData);
        CRsSoub rs(&ZyrDb(), binaryData);
        rs.PrepareBulkRead();
        EXPECT_TRUE(rs.HasBinaryColumns());
        EXPECT_FALSE(rs.IsMultiFetch());
        ASSERT_TRUE(rs.Open());
        const QStringList expected = {"1",         "plán.doc", "17.5.1980 8:30:00", binaryData ? codingText : memoText,
                                      "1234.5678", ""};
        QStringList texts;
        for (int i = 0; i < 6; ++i)
            texts << rs.GetTransfer().GetStringValueForExport(i, 0);
        EXPECT_EQ(texts, expected);
        // The driver delivers a column once per row: a second request gets the kept text
        // (binary values are not kept).
        for (int i : {0, 1, 2, 4, 5})
            EXPECT_EQ(rs.GetTransfer().GetStringValueForExport(i, 0), expected[i]);
    }

    // Without binary columns the export text is the raw text of bulk reading.
    CRsFixOrgStrukt units(&ZyrDb());
    units.PrepareBulkRead();
    EXPECT_TRUE(units.IsMultiFetch());
    ASSERT_TRUE(units.Open());
    const QString nullOrder = ZyrDb().IsPostgreSql() ? QStringLiteral(" NULLS FIRST") : QString();
    EXPECT_EQ(units.m_strSQL,
              QStringLiteral("SELECT  * FROM OrgStrukt AS OrgStrukt ORDER BY WbsOrgStrukt") + nullOrder);
    EXPECT_EQ(units.GetTransfer().GetStringValueForExport(units.GetFieldIndex(QStringLiteral("NazOrgStrukt")) + 1, 0),
              QStringLiteral("Odbor krizového řízení"));
}

TEST_P(ZyrFieldTextTest, KeyMemoTakesEveryReferencedRowOnce)
{
    struct Case
    {
        int depth;
        bool cycle;
        std::map<QString, QList<long>> expected;
    };
    const std::vector<Case> cases = {
        {-1, false, {{"Osoby", {1}}, {"Org", {1}}, {"OrgStrukt", {2, 1}}}},
        {1, false, {{"Osoby", {1}}, {"Org", {1}}, {"OrgStrukt", {2}}}},
        {0, false, {{"Osoby", {1}}}},
        {-1, true, {{"Osoby", {1}}, {"Org", {1}}, {"OrgStrukt", {2, 1}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.depth << " " << c.cycle);
        ZyrDb().ExecuteSQL(c.cycle ? QStringLiteral("UPDATE OrgStrukt SET nOrgStruktVys = 2 WHERE nOrgStrukt = 1")
                                   : QStringLiteral("UPDATE OrgStrukt SET nOrgStruktVys = NULL WHERE nOrgStrukt = 1"));
        CZyrMemoTables memo;
        CRsFixOsoby rs(&ZyrDb());
        rs.GetTransfer().FillPkInMemo(1, memo, c.depth);
        for (const auto& [table, keys] : c.expected)
            EXPECT_EQ(memo.GetRecords(table).GetKeys(), keys) << table.toStdString();
        EXPECT_FALSE(memo.HasTable(QStringLiteral("Spoje")));
        EXPECT_TRUE(rs.GetFilter().isEmpty());
        EXPECT_TRUE(rs.GetBaseFilter().isEmpty());
    }
    CZyrMemoTables memo;
    CRsFixOsoby bulk(&ZyrDb());
    bulk.SetMultiFetch(10, QStringLiteral("Osoby.Prijmeni"));
    EXPECT_THROW(bulk.GetTransfer().FillPkInMemo(1, memo, -1), CDBException);
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrFieldTextTest);

namespace {

// A key text reads as strtol reads it: blanks before it, a sign, the digits up to the first other
// character, and the limits of a long beyond them.
TEST(ZyrTextToLongTest, AKeyTextReadsAsStrtolReadsIt)
{
    const struct
    {
        const char* text;
        long value;
    } cases[] = {
        {"", 0},
        {"42", 42},
        {" \t\n 17", 17},
        {"-305", -305},
        {"+8", 8},
        {"12.75", 12},
        {"7 kusů", 7},
        {"x12", 0},
        {"- 5", 0},
        {"9223372036854775807", std::numeric_limits<long>::max()},
        {"9223372036854775808", std::numeric_limits<long>::max()},
        {"123456789012345678901234", std::numeric_limits<long>::max()},
        {"-9223372036854775808", std::numeric_limits<long>::min()},
        {"-99999999999999999999", std::numeric_limits<long>::min()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CZyrRecordset::TextToLong(QString::fromUtf8(c.text)), c.value);
        EXPECT_EQ(CZyrRecordset::TextToLong(QString::fromUtf8(c.text)), std::strtol(c.text, nullptr, 10));
    }
}

} // namespace

} // namespace ZYR_UNITY_ID
} // namespace
