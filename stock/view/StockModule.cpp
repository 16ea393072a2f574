#include "stock/view/StockModule.h"

#include "stock/StockTables.h"

void QelRegisterStockModule()
{
    QelRegisterStockTables();
}
