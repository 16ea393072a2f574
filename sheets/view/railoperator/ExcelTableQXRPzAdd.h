#pragma once

#include "sheets/view/railoperator/ExcelTableQXRResource.h"

// The railway operator's emergency stocks: every row is one resource of means in the store and
// record store that the stores sheet made under the identifier "VJ ÚL", with the unit named by
// that record store and the inventory group of the accounting kind "P".
class CExcelTableQXRPzAdd : public CExcelTableQXRResource
{
public:
    using CExcelTableQXRResource::CExcelTableQXRResource;

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    void StoreRow() override;

protected:
    QString ResourceName() const override;

private:
    QString StoreIdent() const;
    QString ResourceIdent() const;
};
