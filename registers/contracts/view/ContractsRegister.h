#pragma once

// Registers everything the register of contracts, needs, supplies and service states brings: its tables, classes and
// template rows.
void QelRegisterContractsRegister();
