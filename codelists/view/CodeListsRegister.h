#pragma once

// Registers everything the register of the shared code lists brings: its tables, classes and template
// rows.
void QelRegisterCodeListsRegister();
