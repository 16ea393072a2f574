#pragma once

// Registers the tables of threats, consequences and the code lists that grade and group them.
void QelRegisterRiskTables();
