#pragma once

#include "sheets/view/risk/ExcelTableOhrozeniBase.h"

// The consequences of the threats: found by the threat (its processor and name) and the
// consequence's name in the own node, the threat, the consequence, the coefficients and the
// liquidation measure named.
class CExcelTableQelOhrozDusl : public CExcelTableOhrozeniBase
{
public:
    using CExcelTableOhrozeniBase::CExcelTableOhrozeniBase;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;
    void StoreRow() override;
};
