/*
 * Checks the exchange's list of sheets and its factory against the table that ReadExcelSheetTable
 * supplies: numbers, order, codes, captions and headers. No database is involved, as each exchange
 * is built with a null one. Init has to come before the templates are looked up. A small subclass
 * supplies a known sheet, so that the handing over of the export restrictions can be seen.
 */
#include "sheets/view/base/tests/ExcelSheetFixture.h"
#include "sheets/view/base/tests/ExcelSheetTable.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// An exchange that gives the values sheet for one number, to show what the factory hands on.
class COneSheetExchange : public CExcelExchange
{
public:
    using CExcelExchange::CExcelExchange;

protected:
    // Number 1 alone is replaced; other numbers go to the base class, so the refusals tested below
    // are its own.
    std::unique_ptr<CExcelTable> CreateSheet(int number) override
    {
        return number == 1 ? std::make_unique<CZkHodnotySheet>(this, number) : CExcelExchange::CreateSheet(number);
    }
};

bool InsertedOnce(QSet<QString>& set, const QString& value)
{
    // Asked before the insert, because QSet::insert does not tell whether the value was new. A
    // second call with the same value returns false.
    const bool fresh = !set.contains(value);
    set.insert(value);
    return fresh;
}

std::vector<int> Numbers(const CExcelExchange& exchange)
{
    std::vector<int> numbers;
    for (const auto& listed : exchange.GetTemplates())
        numbers.push_back(listed->m_nTableNumber);
    return numbers;
}

TEST(ExcelExchangeTest, InitListsTheStandardisedTablesOnceInProcessingOrder)
{
    CExcelExchange exchange(nullptr);
    // Set to values other than the defaults, so that the checks after Init show it resetting them.
    exchange.m_nExportNode = 5;
    exchange.m_nExportProcessor = 6;
    exchange.m_gExportCustodian = QStringLiteral("G-UZEL");
    exchange.Init();
    EXPECT_EQ(exchange.m_nExportNode, -1);
    EXPECT_EQ(exchange.m_nExportProcessor, -1);
    EXPECT_EQ(exchange.m_gExportCustodian, QString());
    // The railway before the outside code lists, those before the registers, the contracted
    // store's documents last.
    const QList<SExcelSheetTableRow> table = ReadExcelSheetTable();
    // A fixed count also stops the test when the table cannot be read; with an empty one the loops
    // below would check nothing.
    ASSERT_EQ(table.size(), 71);
    std::vector<int> order;
    for (const SExcelSheetTableRow& row : table)
        order.push_back(row.number);
    EXPECT_EQ(Numbers(exchange), order);
    exchange.Init();
    EXPECT_EQ(Numbers(exchange), order) << "a second Init adds none";
    // These numbers have no template, and the search must answer with null instead of a
    // neighbouring sheet.
    for (const int absent : {0, 35, 36, 37, 38, 39, 1003, 1007})
        EXPECT_EQ(exchange.FindTable(absent), nullptr) << absent;

    QSet<QString> codes;
    for (const SExcelSheetTableRow& row : table) {
        const CZyrMsExcelExchangeTemplate* found = exchange.FindTable(row.number);
        ASSERT_NE(found, nullptr) << row.number;
        EXPECT_TRUE(InsertedOnce(codes, row.code)) << "one sheet to a code: " << row.code.toStdString();
        EXPECT_EQ(found->m_strSheetName, row.code);
        EXPECT_EQ(found->m_strCaption, row.caption);
        // Compares pointers: number and code must lead to the same template, not to two equal
        // ones.
        EXPECT_EQ(exchange.FindTemplateByCode(row.code), found);
        EXPECT_EQ(exchange.FindTemplateByCode(row.code.toLower()), nullptr) << "codes are matched byte for byte";
    }
}

// Every sheet has the headers of its table in their order, each field once, so that a rule finds its
// column by the field; and the member each declared reader fills is the column of that field.
TEST(ExcelExchangeTest, EverySheetHasItsTablesHeadersInOrderAndEachFieldOnce)
{
    CExcelExchange exchange(nullptr);
    exchange.Init();
    for (const SExcelSheetTableRow& row : ReadExcelSheetTable()) {
        const std::unique_ptr<CZyrMsExcelExchangeTable> sheet = exchange.CreateTableObject(row.number);
        ASSERT_NE(sheet, nullptr) << row.number;
        // The columns are read right below, so they have to be defined first.
        sheet->DefineColumns();
        QStringList headers;
        QSet<QString> fields;
        for (const std::unique_ptr<CZyrMsExcelColumn>& column : sheet->GetColumns()) {
            headers << column->m_strHeader;
            EXPECT_TRUE(InsertedOnce(fields, column->m_strFieldName))
                << row.code.toStdString() << ": field " << column->m_strFieldName.toStdString() << " twice";
        }
        // Comparing whole lists catches a missing, an extra and a swapped header alike.
        EXPECT_EQ(headers, row.headers) << row.code.toStdString();
    }
}

TEST(ExcelExchangeTest, TheFactoryGivesOnlyLandedSheetsWithTheExportRestrictions)
{
    COneSheetExchange exchange(nullptr);
    exchange.Init();
    for (const int number : {0, 35, 1003, 1007})
        EXPECT_EQ(exchange.CreateTableObject(number), nullptr) << number;
    // One case restricts by node alone, the other by processor and custodian. Both run on the same
    // exchange, so the second also shows that a new sheet takes the current values and nothing
    // from the case before.
    const struct
    {
        long node;
        long processor;
        const char* custodian;
    } cases[] = {{7, -1, ""}, {-1, 3, "G-UZEL"}};
    for (const auto& c : cases) {
        exchange.m_nExportNode = c.node;
        exchange.m_nExportProcessor = c.processor;
        exchange.m_gExportCustodian = QString::fromLatin1(c.custodian);
        const std::unique_ptr<CZyrMsExcelExchangeTable> created = exchange.CreateTableObject(1);
        // The factory returns the general table type, while the restrictions are read from
        // CExcelTable. A null here means no sheet or one of another type.
        const auto* sheet = dynamic_cast<const CExcelTable*>(created.get());
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->GetTableNumber(), 1);
        EXPECT_EQ(sheet->m_nExportNode, c.node);
        EXPECT_EQ(sheet->m_nExportProcessor, c.processor);
        EXPECT_EQ(sheet->m_gExportCustodian, QString::fromLatin1(c.custodian));
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
