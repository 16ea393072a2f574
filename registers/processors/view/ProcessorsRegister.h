#pragma once

// Registers everything the register of plan processors and solvers brings: its tables, classes and template
// rows.
void QelRegisterProcessorsRegister();
