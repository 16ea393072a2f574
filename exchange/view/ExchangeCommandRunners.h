#pragma once

// Registers the runners of the exchange's routed commands: transfer, FTP sending and update, the node's keys,
// the history emptying, the node deletion and the repair; the module's entry point calls it.
void QelRegisterExchangeCommandRunners();
