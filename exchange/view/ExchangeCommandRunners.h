#pragma once

// Registers the exchange's routed commands and their runners: transfer, FTP sending and update, the node's keys,
// the history emptying, the node deletion, the plan sending and the repair; the module's entry point calls it.
void QelRegisterExchangeCommandRunners();
