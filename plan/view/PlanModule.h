#pragma once

// Registers everything the crisis-plan documents module brings; the shell calls it once at
// start, in building order.
void QelRegisterPlanModule();
