#pragma once

// Registers the tables of the exchange module, once.
void QelRegisterExchangeTables();
