#pragma once

// Registers everything the register of warehouses and record stores brings: its tables, classes and template
// rows.
void QelRegisterWarehousesRegister();
