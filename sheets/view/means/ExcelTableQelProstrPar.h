#pragma once

#include "registers/resources/RsProstrPar.h"
#include "sheets/view/base/ExcelSheetOf.h"

// The parameters of the catalogue's means: found by the means, the parameter and the value, so
// that a changed value adds a row; a text parameter keeps the text, any other the number.
class CExcelTableQelProstrPar : public CExcelSheetOf<CRsProstrPar>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    void AddColumnsToFetch() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsProstrPar> CreateSet() override;
    void Store(CRsProstrPar& set) override;

private:
    bool IsTextValue(long parameterKind) const;
};
