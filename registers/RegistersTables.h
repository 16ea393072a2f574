#pragma once

// Registers the tables of the registers of persons, organisations, processors, sites, contracts, services, resources,
// railway lines and record stores, and the shared code lists.
void QelRegisterRegistersTables();
