#pragma once

#include "sheets/view/base/ExcelTable.h"

#include <optional>

class CRsAnZdroje;

// The base of the sheets of the node's resources of means and of forces: a resource is found by
// its identifier "IdeAnZdroje" within its kind (the new identifier renumbers), its organisation,
// processor and contract are named by their texts, and a unit by its organisation and code below
// the root.
class CExcelTableQelZdroje : public CExcelTable
{
public:
    using CExcelTable::CExcelTable;

    void AddColumnsToFetch() override;
    // The resource of the identifier within the node and the sheet's kind. A row writes its
    // resource alone: the lookups it names are other tables.
    std::optional<SRowMatch> GetRowMatch() override;

protected:
    // The lookups both sheets share: the group with inserts allowed, the organisation, the unit
    // under its organisation's root, the processor and the contract. Two resources of a kind may
    // share a name.
    void UseSharedLookups(CRsAnZdroje& set) const;
    // The unit of the organisation "Org.NazOrg" and its code, when the row names a unit by its
    // tree name.
    void SetUnit(CRsAnZdroje& set);
};
