#pragma once

// Registers the tables of stock documents, inventories, inventory groups and stock events.
void QelRegisterStockTables();
