#pragma once

#include <memory>
#include <span>

class CExcelExchange;
class CExcelTable;

// One standardised table: its number, its sheet code (the worksheet's name), the caption the user
// sees, and the sheet class that exchanges it.
struct SExcelSheetRow
{
    int number;
    const char16_t* code;
    const char16_t* caption;
    std::unique_ptr<CExcelTable> (*make)(CExcelExchange* exchange, int number);
};

// The standardised tables in the order in which the exchange processes them.
std::span<const SExcelSheetRow> ExcelSheetRegistry();
