#pragma once

#include "registers/persons/RsOsoby.h"
#include "sheets/view/base/ExcelSheetOf.h"

#include <optional>
#include <vector>

// The main data of the persons: found by the organisation's name and the person's identifier (the
// new identifier renames), the organisation made when the node lacks it, the permanent and the
// temporary address each the person's own.
class CExcelTableQelOsobyHlavni : public CExcelSheetOf<CRsOsoby>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    QString GetExportOrderBy() override;
    // The person's identifier within the organisation of the name, which is found first.
    std::optional<SRowMatch> GetRowMatch() override;
    // The organisations, which the rows find by name or make.
    std::vector<CZyrRecordset*> GetMemoLookups() override;
    void ReadRow(int row) override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsOsoby> CreateSet() override;
    void Store(CRsOsoby& set) override;

private:
    // The key of the own node's organisation of the row's name (the NULL stand-in for none).
    long FindRowOrg();
    // The memo found the row's organisation as the only one of its name.
    bool m_bRowOrgAlone = false;
};
