#pragma once

// Registers everything the register of services brings: its tables, classes and template
// rows.
void QelRegisterServicesRegister();
