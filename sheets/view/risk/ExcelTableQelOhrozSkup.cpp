/*
 * Binds the shared group sheet to the columns NazOhrozSkup and PorOhrozSkup with their Czech
 * headers; finding, renaming and storing rows stay in the base classes.
 */
#include "sheets/view/risk/ExcelTableQelOhrozSkup.h"

CExcelTableQelOhrozSkup::CExcelTableQelOhrozSkup(CExcelExchange* exchange, int tableNumber)
    : CExcelTableRiskGroup(exchange, tableNumber,
                           {.name = "NazOhrozSkup",
                            .nameHeader = "Název skupiny ohrožení",
                            .rename = "NazOhrozSkupNew",
                            .renameHeader = "Nový název skupiny ohrožení",
                            .order = "PorOhrozSkup"})
{
}
