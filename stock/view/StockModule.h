#pragma once

// Registers everything the stock records module brings; the shell calls it once at
// start, in building order.
void QelRegisterStockModule();
