#pragma once

#include "sheets/view/authority/ExcelTableTPKV.h"

// The base of the authority's sheets that carry its stock list: the eighteen columns of a means,
// its codes, store, quantity and price, wherever they stand among the sheet's own.
class CExcelTableTPKVStockList : public CExcelTableTPKV
{
public:
    using CExcelTableTPKV::CExcelTableTPKV;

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
    // The standard inventory-group name of the symbol in "INVENT_SKUP"; an unknown symbol fails the
    // row, since it would file the stock under a group the authority does not know.
    QString InventSkupName() const;
    // The cell "Cz_Cpa" normalised, also as the row's value.
    QString NormalisedCzCpa() const;

    size_t m_nFirstStockColumn = 0;
};
