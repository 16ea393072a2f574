#pragma once

#include "sheets/view/risk/ExcelTableOhrozeniBase.h"

// The causes of the threats: found by the threat (its processor and name) and the cause's name in
// the own node, the threat, the cause and the prevention measure named.
class CExcelTableQelOhrozPric : public CExcelTableOhrozeniBase
{
public:
    using CExcelTableOhrozeniBase::CExcelTableOhrozeniBase;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    QString GetExportOrderBy() override;
    QString GetRecordCondition() override;
    void StoreRow() override;
};
