#include "sheets/view/base/tests/ExcelSheetFixture.h"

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
    std::unique_ptr<CExcelTable> CreateSheet(int number) override
    {
        return number == 1 ? std::make_unique<CZkHodnotySheet>(this, number) : CExcelExchange::CreateSheet(number);
    }
};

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
    exchange.m_nExportNode = 5;
    exchange.m_nExportProcessor = 6;
    exchange.m_gExportCustodian = QStringLiteral("G-UZEL");
    exchange.Init();
    EXPECT_EQ(exchange.m_nExportNode, -1);
    EXPECT_EQ(exchange.m_nExportProcessor, -1);
    EXPECT_EQ(exchange.m_gExportCustodian, QString());
    // The railway before the outside code lists, those before the registers, the contracted
    // store's documents last.
    const std::vector<int> order = {
        2000, 2001, 1004, 1005, 1006, 1027, 1020, 1021, 1024, 1025, 1019, 1022, 1023, 1026, 1029, 1030, 1036, 1031,
        1034, 1035, 1008, 1009, 1028, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018, 1001, 1002, 16,   17,
        20,   21,   22,   23,   29,   24,   30,   25,   26,   27,   28,   14,   15,   1,    2,    3,    4,    8,
        9,    10,   18,   5,    6,    7,    11,   19,   31,   12,   13,   33,   34,   32,   40,   1032, 1033};
    ASSERT_EQ(order.size(), 71u);
    EXPECT_EQ(Numbers(exchange), order);
    exchange.Init();
    EXPECT_EQ(Numbers(exchange), order) << "a second Init adds none";
    for (const int absent : {0, 35, 36, 37, 38, 39, 1003, 1007})
        EXPECT_EQ(exchange.FindTable(absent), nullptr) << absent;

    const struct
    {
        int number;
        const char16_t* code;
        const char16_t* caption;
    } samples[] = {
        {2000, u"UzleZdrojeSilSkup", u"Přenos skupin zdrojů sil z uzlů"},
        {1027, u"CZ-CPA", u"Klasifikace produkce CZ-CPA"},
        {1028, u"ZEPO_STAVY", u"Stavy prostředků z ZEPO"},
        {1016, u"QbvKontaktyPovKom", u"Kontakty QBV z povodňových komisí"},
        {1, u"QelOrgHlavni", u"Hlavní údaje o organizacích"},
        {2, u"QelOrgSpojeni", u"Spojení na organizace"},
        {32, u"QelZepoStav", u"Stav ZEPO"},
        {1032, u"TPKV_CONT_PRI", u"Příjemky"},
        {1033, u"TPKV_CONT_VYD", u"Výdejky"},
    };
    for (const auto& sample : samples) {
        const CZyrMsExcelExchangeTemplate* found = exchange.FindTable(sample.number);
        ASSERT_NE(found, nullptr) << sample.number;
        EXPECT_EQ(found->m_strSheetName, QString::fromUtf16(sample.code));
        EXPECT_EQ(found->m_strCaption, QString::fromUtf16(sample.caption));
        EXPECT_EQ(exchange.FindTemplateByCode(QString::fromUtf16(sample.code)), found);
        EXPECT_EQ(exchange.FindTemplateByCode(QString::fromUtf16(sample.code).toLower()), nullptr)
            << "codes are matched byte for byte";
    }
}

TEST(ExcelExchangeTest, TheFactoryGivesOnlyLandedSheetsWithTheExportRestrictions)
{
    COneSheetExchange exchange(nullptr);
    exchange.Init();
    for (const int number : {0, 35, 1003, 1007})
        EXPECT_EQ(exchange.CreateTableObject(number), nullptr) << number;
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
