#pragma once

#include "exchange/transfer/TrWizPren.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/system/RsBase.h"
#include "framework/document/ZyrWorkbook.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/util/ZyrDateTime.h"
#include "registers/codes/RsMJ.h"
#include "sheets/view/base/ExcelExchange.h"
#include "sheets/view/base/ExcelTable.h"

#include <memory>
#include <vector>

// The fixture's values of every kind a sheet reads, each row with its unit of measure.
class CRsZkHodnoty : public CZyrDynCreate<CRsZkHodnoty, CRsBase>
{
public:
    explicit CRsZkHodnoty(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("ZkHodnoty"));
        SetGenerateKey();
        m_bDateOnly = false;
        AddKeyColumn(QStringLiteral("nZkHodnoty"), &m_nZkHodnoty);
        AddColumn(QStringLiteral("KodZk"), &m_strKod, 10);
        AddColumn(QStringLiteral("JmenoZk"), &m_strJmeno);
        AddColumn(QStringLiteral("PocetZk"), &m_nPocet);
        AddColumn(QStringLiteral("DatumZk"), &m_datum);
        AddColumn(QStringLiteral("CasZk"), &m_cas);
        AddNumericColumn(QStringLiteral("CastkaZk"), &m_strCastka, 12, 2);
        AddColumn(QStringLiteral("JeZk"), &m_strJe, 1);
        AddColumn(QStringLiteral("nMJ"), &m_nMJ);
        m_pMJ = AddLookup(&m_nMJ, QStringLiteral("nMJ"), std::make_unique<CRsMJ>(pDatabase));
    }

    long m_nZkHodnoty = 0;
    QString m_strKod;
    QString m_strJmeno;
    long m_nPocet = 0;
    CZyrDateTime m_datum;
    CZyrDateTime m_cas;
    QString m_strCastka;
    QString m_strJe;
    long m_nMJ = 0;
    CZyrLookup<CRsMJ> m_pMJ;
};

inline std::unique_ptr<CZyrMsExcelColumn> ZkColumn(const char* field, const char* header, bool mandatory = false,
                                                   bool computed = false)
{
    auto column = std::make_unique<CZyrMsExcelColumn>(QString::fromLatin1(field), QString::fromUtf8(header), 90,
                                                      kZyrAlignLeft, mandatory);
    column->m_bComputed = computed;
    return column;
}

// The sheet of the fixture's values: found by the code in the own node, renamed by the new code, a
// unit typed by its identifier found or added.
class CZkHodnotySheet : public CExcelTable
{
public:
    using CExcelTable::CExcelTable;

    void DefineColumns() override
    {
        AddColumn(ZkColumn("KodZk", "Kód", true));
        AddColumn(ZkColumn("KodZkNew", "Kód nový", false, true));
        AddColumn(ZkColumn("JmenoZk", "Jméno"));
        AddColumn(ZkColumn("PocetZk", "Počet"));
        AddColumn(ZkColumn("DatumZk", "Datum"));
        AddColumn(ZkColumn("CasZk", "Čas"));
        AddColumn(ZkColumn("CastkaZk", "Částka"));
        AddColumn(ZkColumn("JeZk", "Platí"));
        AddColumn(ZkColumn("MJ.IdeMJ", "Jednotka"));
    }
    std::unique_ptr<CZyrRecordset> CreateRecordset() override
    {
        auto set = std::make_unique<CRsZkHodnoty>(GetExchange()->GetDatabase());
        set->Initialize();
        set->m_pMJ->SetUsed();
        set->RemoveUnusedLookups();
        return set;
    }
    QString GetExportOrderBy() override { return QStringLiteral("KodZk"); }
    QString GetRecordCondition() override
    {
        return NodeCondition() + QStringLiteral(" AND KodZk = ") + SqlTextLiteral(At(0)->GetValue());
    }
    void StoreRow() override
    {
        auto& set = static_cast<CRsZkHodnoty&>(*m_pRecordset);
        SetFieldRenamed(set.m_strKod, At(0), At(1));
        GetCellText(set.m_strJmeno, At(2));
        GetCellLong(set.m_nPocet, At(3), set);
        GetCellDate(set.m_datum, At(4), set);
        GetCellDate(set.m_cas, At(5), set);
        SetFlagField(set.m_strJe, At(7));
        // The unit first, so that a later failure of the row has a lookup row to leave behind.
        GetCellText(set.m_pMJ->m_strIdeMJ, At(8));
        GetCellDecimal(set.m_strCastka, At(6), set);
    }
    // A row may fail after its record and its unit were written, as a child's write does.
    void AfterRowStored() override
    {
        if (At(2)->GetValue() == QStringLiteral("Selže"))
            ZyrThrowDbError(QStringLiteral("Podřízený záznam nelze uložit !"));
    }
    CZyrMsExcelColumn* At(size_t index) const { return m_columns.at(index).get(); }
};

// The sheet of units of measure: found by the identifier, which the new identifier renames.
class CZkMjSheet : public CExcelTable
{
public:
    using CExcelTable::CExcelTable;

    void DefineColumns() override
    {
        AddColumn(ZkColumn("IdeMJ", "Zkratka", true));
        AddColumn(ZkColumn("IdeMJNew", "Zkratka nová", false, true));
        AddColumn(ZkColumn("NazMJ", "Název"));
        AddColumn(ZkColumn("JeZruseno", "Zrušeno"));
    }
    std::unique_ptr<CZyrRecordset> CreateRecordset() override
    {
        auto set = std::make_unique<CRsMJ>(GetExchange()->GetDatabase());
        set->Initialize();
        return set;
    }
    QString GetExportOrderBy() override { return QStringLiteral("IdeMJ"); }
    QString GetRecordCondition() override
    {
        return NodeCondition() + QStringLiteral(" AND ") + SqlTextEquals(QStringLiteral("MJ.IdeMJ"), At(0)->GetValue());
    }
    void StoreRow() override
    {
        auto& set = static_cast<CRsMJ&>(*m_pRecordset);
        SetFieldRenamed(set.m_strIdeMJ, At(0), At(1));
        GetCellText(set.m_strNazMJ, At(2));
        SetFlagField(set.m_strJeZruseno, At(3));
    }
    CZyrMsExcelColumn* At(size_t index) const { return m_columns.at(index).get(); }
};

// The product's exchange with the fixture's sheets in place of the program's sheets of tables 1
// and 1020; every number the factory was asked for is kept.
class CZkExcelExchange : public CExcelExchange
{
public:
    static constexpr int kTableHodnoty = 1;
    static constexpr int kTableMj = 1020;

    using CExcelExchange::CExcelExchange;

    static std::vector<int>& Created()
    {
        static std::vector<int> numbers;
        return numbers;
    }
    // The transfer command's workbooks go through this exchange.
    static void Install()
    {
        CTrWizPren::SetWorkbookExchange([](const CTrWizPrenWorkbook& run) {
            CZkExcelExchange exchange(run.database);
            return exchange.RunFor(run);
        });
    }

protected:
    std::unique_ptr<CExcelTable> CreateSheet(int number) override
    {
        Created().push_back(number);
        if (number == kTableHodnoty)
            return std::make_unique<CZkHodnotySheet>(this, number);
        if (number == kTableMj)
            return std::make_unique<CZkMjSheet>(this, number);
        return CExcelExchange::CreateSheet(number);
    }
};
