#pragma once

// Registers everything the register of persons, their functions and contacts brings: its tables, classes and template
// rows.
void QelRegisterPersonsRegister();
