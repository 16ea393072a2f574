#pragma once

// Registers the tables of map profiles, their files, layers and attributes, map icons and shape groups.
void QelRegisterMapsTables();
