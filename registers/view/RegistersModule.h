#pragma once

// Registers everything the registers module brings, register by register; the shell calls it once
// at start, in building order.
void QelRegisterRegistersModule();
