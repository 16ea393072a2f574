#pragma once

#include "registers/resources/RsAnZdroje.h"
#include "sheets/view/base/ExcelSheetOf.h"
#include "sheets/view/means/ExcelTableQelZdroje.h"

// The node's resources of forces: the owner's organisation and unit, a function in that unit, a
// person of the organisation, the workplace and the counts of persons.
class CExcelTableQelZdrojeSily : public CExcelSheetOf<CRsAnZdrojeSily, CExcelTableQelZdroje>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    QString GetExportOrderBy() override;
    // The groups, the functions, the persons, the workplaces and the contracts the rows find or add.
    std::vector<CZyrRecordset*> GetMemoLookups() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsAnZdrojeSily> CreateSet() override;
    void Store(CRsAnZdrojeSily& set) override;

private:
    void SetFunction(CRsAnZdroje& set);
    void SetPerson(CRsAnZdroje& set);
};
