#pragma once

#include "sheets/view/authority/ExcelTableTPKV.h"
#include "sheets/view/base/ExcelSheetColumn.h"

#include <vector>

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
    // The eighteen columns of the authority's stock list, for a sheet to place among its own; its
    // rules find them by their fields.
    template <class TSet> static std::vector<CExcelSheetColumn<TSet>> StockListColumns()
    {
        using Column = CExcelSheetColumn<TSet>;
        const auto value = [](const char* field, const char* caption, bool mandatory = true) {
            return Column::Computed(field, caption, 100).Mandatory(mandatory);
        };
        return {value("Skp1", "SKP_1"),
                value("IndexMat", "INDEX_MAT"),
                value("SkladUcetni", "SKLAD_UCETNI"),
                value("Nazev", "NAZEV"),
                value("Mj", "MJ"),
                value("Mnozstvi", "MNOZSTVI"),
                value("CenaMj", "CENA_MJ"),
                value("KodCpkw", "KOD_CPKW"),
                value("KodCnd", "KOD_CND"),
                value("Jkpov", "JKPOV"),
                value("ManMj", "MAN_MJ", false),
                value("PomMj", "POM_MJ", false),
                value("KoefManMj", "KOEF_MAN_MJ", false),
                value("KoefPomMj", "KOEF_POM_MJ", false),
                value("InventSkup", "INVENT_SKUP"),
                value("KodRezortu", "KOD_REZORTU"),
                value("KodDz", "KOD_DZ"),
                value("CzCpa", "Cz_Cpa")};
    }
    // The stock list's values under their columns' names, for the export: the means, its codes and
    // units, the record store, the inventory group's symbol, the accounting quantity and the unit
    // price of the given field.
    void FetchStockList(const QString& price);
    // The standard inventory-group name of the symbol in "INVENT_SKUP"; an unknown symbol fails the
    // row, since it would file the stock under a group the authority does not know.
    QString InventSkupName() const;
    // The cell "Cz_Cpa" normalised, also as the row's value.
    QString NormalisedCzCpa() const;
};
