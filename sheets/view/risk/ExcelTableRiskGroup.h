#pragma once

#include "framework/office/ZyrMsExcelColumn.h"
#include "sheets/view/base/ExcelExchange.h"
#include "sheets/view/base/ExcelTable.h"

// The columns of a group sheet: the name, its rename and the order.
struct SRiskGroupColumns
{
    const char* name;
    const char* nameHeader;
    const char* rename;
    const char* renameHeader;
    const char* order;
};

// A group of the risk analysis: found by name in the own node (the new name renames), with its
// order; an empty order leaves the numbering to the group's register.
template <class TGroup, QString TGroup::*Name, long TGroup::*Order> class CExcelTableRiskGroup : public CExcelTable
{
public:
    CExcelTableRiskGroup(CExcelExchange* exchange, int tableNumber, const SRiskGroupColumns& columns)
        : CExcelTable(exchange, tableNumber), m_names(columns)
    {
    }

    void DefineColumns() override
    {
        AddColumn(SheetColumn(m_names.name, m_names.nameHeader, 300, true));
        AddColumn(RenameColumn(m_names.rename, m_names.renameHeader, 100));
        AddColumn(SheetColumn(m_names.order, "Pořadí skupiny", 100, false, kZyrAlignCenter));
    }
    std::unique_ptr<CZyrRecordset> CreateRecordset() override
    {
        auto set = std::make_unique<TGroup>(GetExchange()->GetDatabase());
        set->InitializeWithoutLookups();
        return set;
    }
    QString GetExportOrderBy() override { return QLatin1StringView(m_names.name).toString(); }
    QString GetRecordCondition() override { return NodeTextCondition(m_names.name, At(0)); }
    void StoreRow() override
    {
        auto& set = static_cast<TGroup&>(*m_pRecordset);
        SetFieldRenamed(set.*Name, At(0), At(1));
        GetCellLong(set.*Order, At(2), set);
    }

private:
    SRiskGroupColumns m_names;
};
