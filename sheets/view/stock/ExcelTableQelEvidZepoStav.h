#pragma once

#include "registers/resources/RsAnZdroje.h"
#include "sheets/view/base/ExcelSheetOf.h"

#include <optional>
#include <vector>

class CRsEvidInventSkup;

// The register's stock state of the node's resources of means: a row replaces the register's
// quantity, total price and price index of the resource of its identifier, empties its register
// unit price and fills only what the resource does not have yet; a new resource is made whole.
class CExcelTableQelEvidZepoStav : public CExcelSheetOf<CRsAnZdrojeProstr>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    QString GetExportOrderBy() override;
    // The resource of the identifier within the node and the means. A row writes its resource
    // alone: the catalogue, the record stores and the inventory groups are other tables.
    std::optional<SRowMatch> GetRowMatch() override;
    // The catalogue, the record stores and the inventory groups the rows find or add.
    std::vector<CZyrRecordset*> GetMemoLookups() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsAnZdrojeProstr> CreateSet() override;
    void Store(CRsAnZdrojeProstr& set) override;

private:
    // The resources' inventory group, which their register attaches by class name.
    CZyrLookup<CRsEvidInventSkup> m_pGroup;
};
