#pragma once

// Registers everything the measures module brings; the shell calls it once at
// start, in building order.
void QelRegisterMeasuresModule();
