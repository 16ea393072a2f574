#pragma once

// Registers everything the node-exchange module brings; the shell calls it once at start, in building
// order.
void QelRegisterExchangeModule();
