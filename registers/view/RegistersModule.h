#pragma once

// Registers everything the registers module brings (its tables, and the recordset and view
// classes of the shared code lists, so that their templates open them); the shell calls it once
// at start, in building order.
void QelRegisterRegistersModule();
