#pragma once

// Registers everything the map application module brings; the shell calls it once at
// start, in building order.
void QelRegisterMapsModule();
