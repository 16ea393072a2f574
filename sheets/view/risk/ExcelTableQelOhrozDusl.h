#pragma once

#include "risk/threats/RsOhrozDusl.h"
#include "sheets/view/base/ExcelSheetOf.h"
#include "sheets/view/risk/ExcelTableOhrozeniBase.h"

// The consequences of the threats: found by the threat (its processor and name) and the
// consequence's name in the own node, the threat, the consequence, the coefficients and the
// liquidation measure named.
class CExcelTableQelOhrozDusl : public CExcelSheetOf<CRsOhrozDusl, CExcelTableOhrozeniBase>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    QString GetExportOrderBy() override;
    std::optional<SRowMatch> GetRowMatch() override;
    std::vector<CZyrRecordset*> GetMemoLookups() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsOhrozDusl> CreateSet() override;
    void Store(CRsOhrozDusl& set) override;
};
