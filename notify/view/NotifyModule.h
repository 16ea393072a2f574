#pragma once

// Registers everything the notifications module brings; the shell calls it once at
// start, in building order.
void QelRegisterNotifyModule();
