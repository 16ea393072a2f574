#include "app/QelShellRegistration.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/recordset/ZyrRecordsetTransfer.h"
#include "framework/util/ZyrMemoTables.h"
#include "product/core/testkit/ProductTestSupport.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The tables of every module, as the program's start registers them.
class ReferringRowsTest : public SeededProductTest
{
protected:
    void SetUp() override
    {
        QelRegisterShell();
        SeededProductTest::SetUp();
    }
};

// A row chosen for an export takes along the rows of every table that refers to it, each table of
// every register that owns such rows; one left out would be missing at the receiving node.
TEST_P(ReferringRowsTest, EveryReferringRowFollowsItsRowIntoTheKeyMemo)
{
    const struct
    {
        const char* table;
        const char* referring;
        const char* column;
    } cases[] = {
        {"MapPodkl", "MapPodklDat", "nMapPodkl"},
        {"MapPodkl", "MapPodklSoub", "nMapPodkl"},
        {"MapPodkl", "MapPodklZdroje", "nMapPodkl"},
        {"MapZakr", "MapZakrVrstvy", "nMapZakr"},
        {"MapZakrVrstvy", "MapZakrObj", "nMapZakrVrstvy"},
        {"AnPrj", "Udal", "nAnPrj"},
        {"Udal", "Hlas", "nUdal"},
        {"Udal", "UdalObr", "nUdal"},
        {"Udal", "UdalZakr", "nUdal"},
        {"Hlas", "HlasCast", "nHlas"},
        {"HlasCast", "HlasPar", "nHlasCast"},
        {"SitPar", "SitParHodn", "nSitPar"},
        {"OrgStrukt", "Funkce", "nOrgStrukt"},
        {"Osoby", "Spoje", "nOsoby"},
        {"Osoby", "OsobyFunkce", "nOsoby"},
        {"Zpr", "Spoje", "nZpr"},
        {"AnZdroje", "AnZdrojePar", "nAnZdroje"},
        {"AnZdroje", "ShpZdroje", "nAnZdroje"},
        {"AnZdroje", "AnZdrojeStru", "nAnZdrojeVys"},
        {"Sluzby", "SluzbyPar", "nSluzby"},
        {"Ohrozeni", "OhrozDusl", "nOhrozeni"},
        {"Ohrozeni", "OhrozPric", "nOhrozeni"},
        {"Ohrozeni", "OhrozBud", "nOhrozeni"},
    };
    const auto create = [this](const QString& table) -> std::unique_ptr<CZyrRecordset> {
        CZyrDatabase* database = Product().GetDatabase();
        const CZyrRecordsetClass* rows = database->FindRecordsetClass(table);
        EXPECT_NE(rows, nullptr) << table.toStdString();
        return rows ? rows->CreateObject(database) : nullptr;
    };
    // Keys of their own, so that no case finds the rows of another.
    long key = 100;
    for (const auto& c : cases) {
        const QString table = QString::fromLatin1(c.table);
        const QString referring = QString::fromLatin1(c.referring);
        SCOPED_TRACE((table + u" <- "_s + referring).toStdString());
        const std::unique_ptr<CZyrRecordset> row = create(table);
        const std::unique_ptr<CZyrRecordset> referringRow = create(referring);
        ASSERT_TRUE(row && referringRow);
        const long rowKey = ++key;
        const long referringKey = ++key;
        Exec(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(table, row->GetKeyColumn()).arg(rowKey));
        Exec(u"INSERT INTO %1 (%2, %3) VALUES (%4, %5)"_s
                 .arg(referring, referringRow->GetKeyColumn(), QString::fromLatin1(c.column))
                 .arg(referringKey)
                 .arg(rowKey));
        CZyrMemoTables memo;
        row->GetTransfer().FillPkInMemo(rowKey, memo, -1);
        EXPECT_TRUE(memo.Contains(referring, referringKey));
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ReferringRowsTest);

} // namespace ZYR_UNITY_ID
} // namespace
