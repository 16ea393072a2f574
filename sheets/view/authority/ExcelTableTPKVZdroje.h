#pragma once

#include "framework/data/recordset/ZyrLookup.h"
#include "sheets/view/authority/ExcelTableTPKVResource.h"

class CRsEvidInventSkup;

// The authority's own stock list ("TPKV_ZDROJE"): every row becomes a new resource of means with
// the identifier "*TPKV*" and the run's row number, its means of the catalogue, codes, record
// store and inventory group, and the totals of its unit price and quantity.
class CExcelTableTPKVZdroje : public CExcelTableTPKVResource
{
public:
    CExcelTableTPKVZdroje(CExcelExchange* exchange, int tableNumber);

    void AddColumnsToFetch() override;
    // Each row adds its resource alone: the means, the codes and the stores are other tables.
    bool AppendsThroughMemos() const override { return true; }

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsAnZdrojeProstr> CreateSet() override;
    void Store(CRsAnZdrojeProstr& set) override;

    // The stock-list lookups of the means, purpose, record store and inventory group used.
    void UseStockLookups(CRsAnZdroje& set);
    // The means of the catalogue with its units and codes, and the purpose of use.
    void StoreMeans(CRsAnZdroje& set);
    // The record store of the authority with its department and kind of stock, and the inventory
    // group of the symbol.
    void StoreRecordStore(CRsAnZdroje& set);

private:
    long m_nRowCounter = 0;
    // The resources' inventory group, which their register attaches by class name.
    CZyrLookup<CRsEvidInventSkup> m_pGroup;
};
