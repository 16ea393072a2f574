#pragma once

#include "sheets/view/base/ExcelSheetOf.h"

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
template <class TGroup, QString TGroup::*Name, long TGroup::*Order>
class CExcelTableRiskGroup : public CExcelSheetOf<TGroup>
{
    using Base = CExcelSheetOf<TGroup>;

public:
    CExcelTableRiskGroup(CExcelExchange* exchange, int tableNumber, const SRiskGroupColumns& names)
        : Base(exchange, tableNumber),
          m_name(names.name), m_declared{
                                  Base::Column::Field(names.name, names.nameHeader, 300).Mandatory().Renamed(Name),
                                  Base::Column::ImportOnly(names.rename, names.renameHeader, 100),
                                  Base::Column::Field(names.order, "Pořadí skupiny", 100).Center().Long(Order),
                              }
    {
    }

    QString GetExportOrderBy() override { return QLatin1StringView(m_name).toString(); }
    // A row writes its group alone; the next order of the node's groups is only read.
    std::optional<typename Base::SRowMatch> GetRowMatch() override
    {
        return this->NodeTextMatch(m_name, this->Cell(m_name));
    }

protected:
    const typename Base::Columns& GetColumns() const override { return m_declared; }
    std::unique_ptr<TGroup> CreateSet() override { return this->NewSetWithoutLookups(); }

private:
    const char* m_name;
    typename Base::Columns m_declared;
};
