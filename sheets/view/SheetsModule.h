#pragma once

// Registers the exchange sheets: the transfer and update commands' workbook exchange runs on them.
// The shell calls it once at start, in building order.
void QelRegisterSheetsModule();
