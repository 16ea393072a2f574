#pragma once

#include "sheets/view/base/ExcelTable.h"

class CRsAnZdroje;

// The base of the sheets of the node's resources of means and of forces: a resource is found by
// its identifier within its kind (the new identifier renumbers), its organisation, processor and
// contract are named by their texts, and a unit by its organisation and code below the root.
class CExcelTableQelZdroje : public CExcelTable
{
public:
    using CExcelTable::CExcelTable;

    void AddColumnsToFetch() override;
    QString GetRecordCondition() override;

protected:
    // The identifier's column and its rename's column beside it.
    static constexpr size_t kIdentColumn = 0;
    static constexpr size_t kIdentNewColumn = 1;

    // The lookups both sheets share: the group with inserts allowed, the organisation, the unit
    // under its organisation's root, the processor and the contract. Two resources of a kind may
    // share a name.
    void UseSharedLookups(CRsAnZdroje& set) const;
    // The unit of the organisation and its code, when the row names a unit by its tree name.
    void SetUnit(CRsAnZdroje& set, const CZyrMsExcelColumn* org, const CZyrMsExcelColumn* code,
                 const CZyrMsExcelColumn* treeName);
    // The quantities of the columns in their order: to hand, to hand required, to deliver, to
    // deliver required, to deliver by contract.
    static void SetQuantities(CRsAnZdroje& set, const CZyrMsExcelColumn* stav, const CZyrMsExcelColumn* stavPoz,
                              const CZyrMsExcelColumn* dod, const CZyrMsExcelColumn* dodPoz,
                              const CZyrMsExcelColumn* dodSml);
};
