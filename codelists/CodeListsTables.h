#pragma once

// Registers the tables of the shared code lists.
void QelRegisterCodeListsTables();
