#pragma once

// Registers the tables of threats, consequences and their coefficients.
void QelRegisterRiskTables();
