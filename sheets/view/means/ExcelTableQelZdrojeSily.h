#pragma once

#include "sheets/view/means/ExcelTableQelZdroje.h"

// The node's resources of forces: the owner's organisation and unit, a function in that unit, a
// person of the organisation, the workplace and the counts of persons.
class CExcelTableQelZdrojeSily : public CExcelTableQelZdroje
{
public:
    using CExcelTableQelZdroje::CExcelTableQelZdroje;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    QString GetExportOrderBy() override;
    void StoreRow() override;

private:
    void SetFunction(CRsAnZdroje& set);
    void SetPerson(CRsAnZdroje& set);
};
