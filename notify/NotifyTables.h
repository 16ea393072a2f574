#pragma once

// Registers the tables of situation parameters and message parameters.
void QelRegisterNotifyTables();
