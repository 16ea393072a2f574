#pragma once

#include "registers/contracts/RsSmlouvyProstr.h"
#include "sheets/view/base/ExcelSheetOf.h"

class CRsProstr;
class CRsSmlouvy;

// The items of the node's contracts: found by the contract's number and the means name, saved
// under the contract of that number. A means the catalogue lacks is added to it with the row's
// unit and codes; one already there is left as it is.
class CExcelTableQelSmlouvyProstr : public CExcelSheetOf<CRsSmlouvyProstr>
{
public:
    CExcelTableQelSmlouvyProstr(CExcelExchange* exchange, int tableNumber);
    ~CExcelTableQelSmlouvyProstr() override;

    QString GetExportOrderBy() override;
    // An item writes its row alone: its contract and the means it adds are other tables.
    std::optional<SRowMatch> GetRowMatch() override;
    // The contracts it names and the catalogue it adds means to.
    std::vector<CZyrRecordset*> GetMemoLookups() override;

protected:
    const Columns& GetColumns() const override;
    // None when the catalogue cannot be opened for adding means.
    std::unique_ptr<CRsSmlouvyProstr> CreateSet() override;
    void Store(CRsSmlouvyProstr& set) override;

private:
    void AddCatalogueMeans();

    std::unique_ptr<CRsProstr> m_pNewProstr;
    // The row's contract is looked for by its number in these.
    std::unique_ptr<CRsSmlouvy> m_pContracts;
};
