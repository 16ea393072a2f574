#pragma once

// Registers the tables of contracts, needs, supplies and service states.
void QelRegisterContractsTables();
