#pragma once

#include "registers/persons/RsOsobyFunkce.h"
#include "sheets/view/base/ExcelSheetOf.h"

#include <optional>
#include <vector>

// The persons in the functions: found by the function (organisation, unit code, name) and the
// person of the unit's organisation; the function, its unit and the person are made when missing.
class CExcelTableQelOsobyFunkce : public CExcelSheetOf<CRsOsobyFunkce>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    void AddColumnsToFetch() override;
    QString GetExportOrderBy() override;
    // The person's key within the function's: a link writes its row alone, and the function, its
    // unit and the person it makes are other tables.
    std::optional<SRowMatch> GetRowMatch() override;
    // The functions and the persons, which the rows find by name or make.
    std::vector<CZyrRecordset*> GetMemoLookups() override;
    // A link's unique checks ask of the person's links: answered by the memo, each person would
    // hold an entry of it, which every committed row reads again. The table's statements answer.
    void BeforeImport() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsOsobyFunkce> CreateSet() override;
    void Store(CRsOsobyFunkce& set) override;

private:
    // The keys of the own node's function of the row (in the unit of its organisation and code)
    // and of its person (of the unit's organisation), the NULL stand-in for none.
    long FindRowFunction();
    long FindRowPerson();
};
