#pragma once

// Registers the tables of warehouses and record stores.
void QelRegisterWarehousesTables();
