#pragma once

// Registers the tables of persons, their functions and contacts.
void QelRegisterPersonsTables();
