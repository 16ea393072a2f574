#pragma once

#include "stock/reserves/view/ExcelTableTPKVResource.h"

class CRsAnZdroje;

// The authority's own stock list ("TPKV_ZDROJE"): every row becomes a new resource of means with
// the identifier "*TPKV*" and the run's row number, its means of the catalogue, codes, record
// store and inventory group, and the totals of its unit price and quantity.
class CExcelTableTPKVZdroje : public CExcelTableTPKVResource
{
public:
    CExcelTableTPKVZdroje(CExcelExchange* exchange, int tableNumber);

    void DefineColumns() override;
    std::unique_ptr<CZyrRecordset> CreateRecordset() override;
    void StoreRow() override;

    // The inserted "." of the dotted CZ-CPA code: before a character other than "." whenever the
    // text built so far is 2 or 5 long.
    static QString NormaliseCzCpa(const QString& code);

protected:
    // The eighteen columns of the authority's stock list, from the position of the first.
    enum EStockColumn : size_t
    {
        kSkp1,
        kIndexMat,
        kSkladUcetni,
        kNazev,
        kMj,
        kMnozstvi,
        kCenaMj,
        kKodCpkw,
        kKodCnd,
        kJkpov,
        kManMj,
        kPomMj,
        kKoefManMj,
        kKoefPomMj,
        kInventSkup,
        kKodRezortu,
        kKodDz,
        kCzCpa,
    };
    CZyrMsExcelColumn* Stock(EStockColumn column) const { return At(m_nFirstStockColumn + column); }
    void AddStockColumns();
    // The stock-list lookups of the means, purpose, record store and inventory group used.
    void UseStockLookups(CRsAnZdroje& set) const;
    // The means of the catalogue with its units and codes, and the purpose of use.
    void StoreMeans(CRsAnZdroje& set);
    // The record store of the authority with its department and kind of stock, and the inventory
    // group of the symbol.
    void StoreRecordStore(CRsAnZdroje& set);
    // The cell as plain decimal text at the decimals; empty for an empty cell.
    static QString Decimal(const CZyrMsExcelColumn* column, int decimals);
    static void SetDecimal(QString& field, const CZyrMsExcelColumn* column, int decimals, CZyrRecordset& set);

    size_t m_nFirstStockColumn = 0;

private:
    long m_nRowCounter = 0;
};
