#pragma once

#include "codelists/RsMJ.h"
#include "exchange/transfer/TrWizPren.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/system/RsBase.h"
#include "framework/document/ZyrWorkbook.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/util/ZyrDateTime.h"
#include "sheets/view/base/ExcelExchange.h"
#include "sheets/view/base/ExcelSheetOf.h"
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
class CZkHodnotySheet : public CExcelSheetOf<CRsZkHodnoty>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    QString GetExportOrderBy() override { return QStringLiteral("KodZk"); }
    QString GetRecordCondition() override
    {
        return NodeCondition() + QStringLiteral(" AND KodZk = ") + SqlTextLiteral(Cell("KodZk")->GetValue());
    }
    // A row may fail after its record and its unit were written, as a child's write does.
    void AfterRowStored() override
    {
        if (Cell("JmenoZk")->GetValue() == QStringLiteral("Selže"))
            ZyrThrowDbError(QStringLiteral("Podřízený záznam nelze uložit !"));
    }

protected:
    const Columns& GetColumns() const override
    {
        static const Columns columns{
            Column::Field("KodZk", "Kód", 90).Mandatory().Renamed(&CRsZkHodnoty::m_strKod),
            Column::Computed("KodZkNew", "Kód nový", 90),
            Column::Field("JmenoZk", "Jméno", 90).Text(&CRsZkHodnoty::m_strJmeno),
            Column::Field("PocetZk", "Počet", 90).Long(&CRsZkHodnoty::m_nPocet),
            Column::Field("DatumZk", "Datum", 90).Date(&CRsZkHodnoty::m_datum),
            Column::Field("CasZk", "Čas", 90).Date(&CRsZkHodnoty::m_cas),
            // Read after the unit, so that a failure of the amount has a lookup row to leave behind.
            Column::Field("CastkaZk", "Částka", 90),
            Column::Field("JeZk", "Platí", 90).Flag(&CRsZkHodnoty::m_strJe),
            Column::Field("MJ.IdeMJ", "Jednotka", 90).Text({&CRsZkHodnoty::m_pMJ, &CRsMJ::m_strIdeMJ}),
        };
        return columns;
    }
    std::unique_ptr<CRsZkHodnoty> CreateSet() override
    {
        auto set = NewSet();
        set->m_pMJ->SetUsed();
        set->RemoveUnusedLookups();
        return set;
    }
    void Store(CRsZkHodnoty& set) override
    {
        ReadCells(set);
        GetCellDecimal(set.m_strCastka, Cell("CastkaZk"), set);
    }
};

// The sheet of units of measure: found by the identifier, which the new identifier renames.
class CZkMjSheet : public CExcelSheetOf<CRsMJ>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    QString GetExportOrderBy() override { return QStringLiteral("IdeMJ"); }
    QString GetRecordCondition() override
    {
        return NodeCondition() + QStringLiteral(" AND ") +
               SqlTextEquals(QStringLiteral("MJ.IdeMJ"), Cell("IdeMJ")->GetValue());
    }

protected:
    const Columns& GetColumns() const override
    {
        static const Columns columns{
            Column::Field("IdeMJ", "Zkratka", 90).Mandatory().Renamed(&CRsMJ::m_strIdeMJ),
            Column::Computed("IdeMJNew", "Zkratka nová", 90),
            Column::Field("NazMJ", "Název", 90).Text(&CRsMJ::m_strNazMJ),
            Column::Field("JeZruseno", "Zrušeno", 90).Flag(&CRsMJ::m_strJeZruseno),
        };
        return columns;
    }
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
