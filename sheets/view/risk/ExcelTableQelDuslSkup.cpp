/*
 * Hands the shared risk group sheet the field names and headings for consequence groups: the name,
 * its replacement on renaming, and the sort order.
 */
#include "sheets/view/risk/ExcelTableQelDuslSkup.h"

CExcelTableQelDuslSkup::CExcelTableQelDuslSkup(CExcelExchange* exchange, int tableNumber)
    : CExcelTableRiskGroup(exchange, tableNumber,
                           {.name = "NazDuslSkup",
                            .nameHeader = "Název skupiny důsledků",
                            .rename = "NazDuslSkupNew",
                            .renameHeader = "Nový název skupiny důsledku",
                            .order = "PorDuslSkup"})
{
}
