#pragma once

#include "sheets/view/risk/ExcelTableOhrozeniBase.h"

// The threats: found by processor and name in the own node (the new name renames), every related
// record named: the processor with its organisation, the type plan (which must exist), the place,
// group, map area, frequency, coefficients, measure and responsible person.
class CExcelTableQelOhrozeni : public CExcelTableOhrozeniBase
{
public:
    using CExcelTableOhrozeniBase::CExcelTableOhrozeniBase;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;
    void StoreRow() override;

private:
    // The key of the type plan of the filled cell; an unknown name fails the row.
    void SetTypOhrozeni();
    // Someone named needs an organisation, an identifier and a surname.
    void CheckPerson() const;
};
