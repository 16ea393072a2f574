#include "framework/data/recordset/ZyrColumn.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "sheets/view/base/ExcelExchange.h"
#include "sheets/view/base/ExcelTable.h"
#include "sheets/view/base/tests/ExcelSheetTable.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using ExcelSheetMembersTest = RegisterRecordsetTest;

// The member a declared reader fills is a column its recordset declares, and for a column bound to
// a fetched field, the column of that field: a reader given a neighbour's member would move every
// cell of the column into the wrong field.
TEST_P(ExcelSheetMembersTest, EveryDeclaredReaderFillsTheColumnOfItsField)
{
    for (const bool exporting : {false, true}) {
        CExcelExchange exchange(&ZyrDb());
        exchange.Init();
        exchange.SetImport(!exporting);
        for (const SExcelSheetTableRow& row : ReadExcelSheetTable()) {
            const std::unique_ptr<CZyrMsExcelExchangeTable> sheet = exchange.CreateTableObject(row.number);
            auto* declared = dynamic_cast<CExcelTable*>(sheet.get());
            ASSERT_NE(declared, nullptr) << row.number;
            const std::unique_ptr<CZyrRecordset> set = sheet->CreateRecordset();
            ASSERT_NE(set, nullptr) << row.code.toStdString();
            for (const CExcelTable::SDeclaredMember& member : declared->DeclaredMembers(*set)) {
                const CZyrColumn* column = CExcelTable::DeclaredColumnOf(*set, member.member);
                ASSERT_NE(column, nullptr) << row.code.toStdString() << ": " << member.field.toStdString()
                                           << " fills no column of its recordset";
                if (member.bound) {
                    EXPECT_EQ(member.field.section(u'.', -1).toLower(), column->name.toLower())
                        << row.code.toStdString();
                }
            }
        }
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ExcelSheetMembersTest);

} // namespace ZYR_UNITY_ID
} // namespace
