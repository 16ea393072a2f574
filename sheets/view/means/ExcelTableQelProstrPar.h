#pragma once

#include "registers/resources/RsProstrPar.h"
#include "sheets/view/base/ExcelSheetOf.h"

#include <optional>
#include <vector>

// The parameters of the catalogue's means: found by the means, the parameter and the value, so
// that a changed value adds a row; a text parameter keeps the text, any other the number.
class CExcelTableQelProstrPar : public CExcelSheetOf<CRsProstrPar>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    void AddColumnsToFetch() override;
    QString GetExportOrderBy() override;
    // The means' parameter of the kind whose text is the row's value; for a number, the means'
    // parameters of the kind, among which the record condition finds the value.
    std::optional<SRowMatch> GetRowMatch() override;
    // The catalogue whose means the rows find or add.
    std::vector<CZyrRecordset*> GetMemoLookups() override;
    QString GetRecordCondition() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsProstrPar> CreateSet() override;
    void Store(CRsProstrPar& set) override;

private:
    bool IsTextValue(long parameterKind) const;

    // The parameter kind the row's match names.
    long m_nRowKind = 0;
};
