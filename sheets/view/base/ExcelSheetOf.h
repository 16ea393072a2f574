#pragma once

#include "framework/office/ZyrMsExcelExchange.h"
#include "sheets/view/base/ExcelSheetColumn.h"
#include "sheets/view/base/ExcelTable.h"

#include <memory>
#include <stdexcept>
#include <vector>

// A sheet of the recordset class TSet (on the sheet base TBase): its columns declared once, in
// heading order, each with the reader of the member it fills. Storing a row runs the declared
// readers in that order; a sheet's own rules (lookups found or made, clear-outs, questions) come in
// its Store, which calls ReadCells where they belong.
template <class TSet, class TBase = CExcelTable> class CExcelSheetOf : public TBase
{
public:
    using TBase::TBase;
    using Column = CExcelSheetColumn<TSet>;
    using Columns = std::vector<Column>;

    void DefineColumns() final
    {
        for (const Column& column : GetColumns())
            this->AddColumn(column.Shape().Make());
    }
    std::unique_ptr<CZyrRecordset> CreateRecordset() override
    {
        std::unique_ptr<TSet> set = CreateSet();
        m_pSet = set.get();
        return set;
    }
    void StoreRow() final { Store(Set()); }

    // The members of the recordset the sheet made last; a sheet whose export reads another recordset
    // declares no member there.
    std::vector<CExcelTable::SDeclaredMember> DeclaredMembers(CZyrRecordset& set) const final
    {
        std::vector<CExcelTable::SDeclaredMember> members;
        for (const Column& column : GetColumns()) {
            if (!column.GetAddress())
                continue;
            if (&set != m_pSet)
                throw std::logic_error("members declared of a recordset the sheet did not make");
            members.push_back({.field = QString::fromLatin1(column.Shape().field),
                               .bound = column.Shape().kind == EExcelColumnKind::Field,
                               .member = column.GetAddress()(*m_pSet)});
        }
        return members;
    }

protected:
    // The sheet's columns in heading order.
    virtual const Columns& GetColumns() const = 0;
    // The sheet's recordset, initialised, with the lookups the sheet uses.
    virtual std::unique_ptr<TSet> CreateSet() { return NewSet(); }
    // The row into the record: the declared readers, then the sheet's own rules.
    virtual void Store(TSet& set) { ReadCells(set); }

    // Runs the declared readers on the row's cells, in heading order.
    void ReadCells(TSet& set)
    {
        const Columns& columns = GetColumns();
        for (size_t index = 0; index < columns.size(); ++index) {
            if (columns[index].GetReader())
                columns[index].GetReader()(*this, set, this->m_columns.at(index).get());
        }
    }
    TSet& Set() const { return *m_pSet; }
    // Column lists of a sheet base's and the sheet's own, one after the other.
    static Columns Joined(std::initializer_list<Columns> parts)
    {
        Columns joined;
        for (const Columns& part : parts)
            joined.insert(joined.end(), part.begin(), part.end());
        return joined;
    }
    std::unique_ptr<TSet> NewSet() const
    {
        auto set = std::make_unique<TSet>(this->GetExchange()->GetDatabase());
        set->Initialize();
        return set;
    }
    // The same without its lookups, for a sheet that names none.
    std::unique_ptr<TSet> NewSetWithoutLookups() const
    {
        auto set = std::make_unique<TSet>(this->GetExchange()->GetDatabase());
        set->InitializeWithoutLookups();
        return set;
    }

private:
    // The recordset CreateRecordset made, which the exchange keeps as the sheet's.
    TSet* m_pSet = nullptr;
};

template <class TSet> CExcelSheetColumn<TSet>& CExcelSheetColumn<TSet>::Text(Member<QString> member)
{
    return Reads(member, [member](CExcelTable& sheet, TSet& set, const CZyrMsExcelColumn* cell) {
        sheet.GetCellText(member(set), cell);
    });
}

template <class TSet> CExcelSheetColumn<TSet>& CExcelSheetColumn<TSet>::Renamed(Member<QString> member)
{
    const QString rename = QString::fromLatin1(m_shape.field) + QStringLiteral("New");
    return Reads(member, [member, rename](CExcelTable& sheet, TSet& set, const CZyrMsExcelColumn* cell) {
        sheet.SetFieldRenamed(member(set), cell, sheet.Cell(rename));
    });
}

template <class TSet> CExcelSheetColumn<TSet>& CExcelSheetColumn<TSet>::CheckedText(Member<QString> member)
{
    return Reads(member, [member](CExcelTable&, TSet& set, const CZyrMsExcelColumn* cell) {
        CExcelTable::SetFieldCheckedText(member(set), cell, set);
    });
}

template <class TSet> CExcelSheetColumn<TSet>& CExcelSheetColumn<TSet>::Long(Member<long> member)
{
    return Reads(member, [member](CExcelTable&, TSet& set, const CZyrMsExcelColumn* cell) {
        CExcelTable::GetCellLong(member(set), cell, set);
    });
}

template <class TSet> CExcelSheetColumn<TSet>& CExcelSheetColumn<TSet>::Flag(Member<QString> member)
{
    return Reads(member, [member](CExcelTable& table, TSet& set, const CZyrMsExcelColumn* cell) {
        table.SetFlagField(member(set), cell);
    });
}

template <class TSet> CExcelSheetColumn<TSet>& CExcelSheetColumn<TSet>::Decimal(Member<QString> member)
{
    return Reads(member, [member](CExcelTable&, TSet& set, const CZyrMsExcelColumn* cell) {
        CExcelTable::GetCellDecimal(member(set), cell, set);
    });
}

template <class TSet> CExcelSheetColumn<TSet>& CExcelSheetColumn<TSet>::Decimal(Member<QString> member, int decimals)
{
    return Reads(member, [member, decimals](CExcelTable&, TSet& set, const CZyrMsExcelColumn* cell) {
        CExcelTable::GetCellDecimal(member(set), cell, decimals, set);
    });
}

template <class TSet> CExcelSheetColumn<TSet>& CExcelSheetColumn<TSet>::Date(Member<CZyrDateTime> member)
{
    return Reads(member, [member](CExcelTable&, TSet& set, const CZyrMsExcelColumn* cell) {
        CExcelTable::GetCellDate(member(set), cell, set);
    });
}

template <class TSet> CExcelSheetColumn<TSet>& CExcelSheetColumn<TSet>::TrimmedText(Member<QString> member)
{
    return Reads(member, [member](CExcelTable&, TSet& set, const CZyrMsExcelColumn* cell) {
        CExcelTable::SetTrimmedText(member(set), cell, set);
    });
}
