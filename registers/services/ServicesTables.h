#pragma once

// Registers the tables of services.
void QelRegisterServicesTables();
