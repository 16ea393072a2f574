#pragma once

#include "risk/threats/RsOhrozPric.h"
#include "sheets/view/base/ExcelSheetOf.h"
#include "sheets/view/risk/ExcelTableOhrozeniBase.h"

// The causes of the threats: found by the threat (its processor and name) and the cause's name in
// the own node, the threat, the cause and the prevention measure named.
class CExcelTableQelOhrozPric : public CExcelSheetOf<CRsOhrozPric, CExcelTableOhrozeniBase>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    QString GetExportOrderBy() override;
    std::optional<SRowMatch> GetRowMatch() override;
    std::vector<CZyrRecordset*> GetMemoLookups() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsOhrozPric> CreateSet() override;
    void Store(CRsOhrozPric& set) override;
};
